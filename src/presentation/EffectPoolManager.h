#pragma once
// The pool of effect objects.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

class EffectPoolManager {
public:
    // An effect taken from the pool under parent at position; none when the name is unknown.
    static zn::Ref<zn::SceneObject> CreateEffect(const std::string& name, const zn::Ref<zn::SceneObject>& parent,
                                                 zn::Vec3 position, bool isPlayerEffect);
    // Returns the effect to the pool.
    static void DestroyEffect(const zn::Ref<zn::SceneObject>& transform);
};
