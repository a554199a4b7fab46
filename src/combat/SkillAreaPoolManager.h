#pragma once
// The pool of attack areas and skill objects, filled once per run under the persistent pool root.
#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

class SkillAreaPoolManager {
public:
    // Returns the object to the attack-area pool.
    static void Destroy(const zn::Ref<zn::SceneObject>& transform);
    // Later calls do nothing.
    static void LoadToPools();
    // Returns every attack area in use to the pool (layer 9).
    static void DestroyAll();
};
