#pragma once
// The nether state of a character. This part holds whether its attacks count as the player's.
#include "engine/scene/Component.h"

class NetherCharStateCtr : public zn::Component {
public:
    bool IsPlayerAttack = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("IsPlayerAttack", &NetherCharStateCtr::IsPlayerAttack);
    }
};
