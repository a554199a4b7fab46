#pragma once
// Hashes of the animation state names of layer 0, worked out once. A character's state is compared by hash.
#include "engine/animation/Animator.h"

class ASNH {
public:
    static inline const int Knockdown = zn::Animator::StringToHash("Knockdown");
};
