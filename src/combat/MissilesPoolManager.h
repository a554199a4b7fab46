#pragma once
// The pool of missiles: 15 ready copies of each child of the gate's "MissilesResourcePool". A missile that ends
// loses its behaviours at once, so that a copy handed out again in the same frame starts clean; the next Create
// rebuilds them from the template.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "utility/ObjectPoolManager.h"

namespace zn {
class SceneObject;
}

class MissilesPoolManager {
public:
    static inline ObjectPoolManager pool;
    static inline std::string poolName = "MissilesPoolManager";
    static inline int poolSize = 15;

    // Builds the pool from the scene object "MissilesResourcePool" when there is one.
    static void LoadToPool();
    // A missile at that place, active and with the template's behaviours; none when there is no such pool.
    static zn::Ref<zn::SceneObject> Create(const std::string& name, zn::Vec3 position, zn::Quat rotation);
    // The pool's template of that name, or none.
    static zn::Ref<zn::SceneObject> GetTemplate(const std::string& name);
    // Takes a missile back; one of no pool is destroyed.
    static void Destroy(const zn::Ref<zn::SceneObject>& obj);
    // Returns every missile in use to the pool.
    static void DestroyAll();
};
