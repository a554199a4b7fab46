#pragma once
// An obstacle effect attached under a character by a skill.
#include "engine/scene/Component.h"

class TriggerObstacleEffectCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
