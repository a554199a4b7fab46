#pragma once
// A breakable object of a gate (layer 13).
#include "engine/scene/Component.h"

class BreakItemCtr : public zn::Component {
public:
    // The object does not block characters.
    bool IsIgnoreCharCollider = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("IsIgnoreCharCollider", &BreakItemCtr::IsIgnoreCharCollider);
    }
};
