#pragma once
// A part of an effect that shows after a delay. The effect's starter marks whether the effect is the player's.
#include "engine/scene/Component.h"

class Delay : public zn::Component {
public:
    bool IsPlayerEffect = false;
    bool IsRoot = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("IsPlayerEffect", &Delay::IsPlayerEffect)("IsRoot", &Delay::IsRoot);
    }
    void DelayStart();
};
