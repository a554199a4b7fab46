#pragma once
// The pool of missiles.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

class MissilesPoolManager {
public:
    // Builds the pool from the scene object "MissilesResourcePool" when there is one.
    static void LoadToPool();
    // A missile at that place, active and with the template's behaviours; none when there is no such pool.
    static zn::Ref<zn::SceneObject> Create(const std::string& name, zn::Vec3 position, zn::Quat rotation);
    // Returns every missile in use to the pool.
    static void DestroyAll();
};
