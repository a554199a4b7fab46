#pragma once
// The pool of launch areas: boxes, children of the gate's "MissilesAreaResourcePool", inside which a launch draws
// its start points.
#include <string>

#include "engine/core/Ref.h"
#include "utility/ObjectPoolManager.h"

namespace zn {
class SceneObject;
}

class MissilesAreaPoolManager {
public:
    static inline ObjectPoolManager MissilesAreaPool;
    static inline std::string MissilesAreaPoolName = "MissilesAreaPoolManager";
    static inline int MissilesAreaPoolSize = 15;

    // Builds the pool from the scene object "MissilesAreaResourcePool" when there is one.
    static void LoadAreaToPool();
    // A launch area at its template's local pose, under no parent; none when there is no such pool.
    static zn::Ref<zn::SceneObject> CreateArea(const std::string& name);
    // Takes an area back; one of no pool is destroyed.
    static void DestroyArea(const zn::Ref<zn::SceneObject>& obj);
    // Returns every missile area in use to the pool.
    static void DestroyAll();
};
