#pragma once
// The player's own controller on the heroine's object.
#include "engine/scene/Component.h"

class PlayerController : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}
};
