#pragma once
// The pool of attack areas and skill objects.
#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

class SkillAreaPoolManager {
public:
    // Returns the object to the attack-area pool.
    static void Destroy(const zn::Ref<zn::SceneObject>& transform);
};
