#pragma once
// The skill-event component of a character's object: the skill events of the character run through it.
#include "engine/scene/Component.h"

class CharActionCallBacks : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
