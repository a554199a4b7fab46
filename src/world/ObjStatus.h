#pragma once
// The saved state of a gate object that can die or be triggered.
#include "engine/scene/Component.h"

class ObjStatus : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Stores the object as triggered, which raises the gate's object-death occasions.
    void Die();
};
