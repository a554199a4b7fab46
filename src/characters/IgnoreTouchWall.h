#pragma once
// A marker for level geometry: a collider that carries it does not count as a wall for the wall sensor's stay
// contacts.
#include "engine/scene/Component.h"

class IgnoreTouchWall : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
