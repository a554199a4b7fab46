#pragma once
// A box of a gate that the heroine pushes and pulls.
#include "engine/scene/Component.h"

class MoveBoxObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // True when the box moves along x faster than 0.1 a second into an object beyond its centre; it then stops.
    bool CheckCollisionChar();
};
