#pragma once
// Marks a moving platform of a gate; it has no fields and no behaviour of its own.
#include "engine/scene/Component.h"

class MovePlatform : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
