#pragma once
// The skill layer's callbacks on a character: the object through which skill events run for it.
#include "engine/scene/Component.h"

class CharActionCallBacks : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
