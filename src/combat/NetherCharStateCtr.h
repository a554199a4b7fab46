#pragma once
// The state of a summoned nether imp: its life left, the factors on the damage it deals and takes, and whether its
// attacks count as the player's. When its life runs out it dies (or fires its dead-trigger status) every frame
// until the death sequence takes it away.
#include "engine/scene/Component.h"

class CharInstanceModel;

class NetherCharStateCtr : public zn::Component {
public:
    float m_LifeTime = 10000;
    float m_AttackPer = 1;
    float m_DamagePer = 1;
    bool IsPlayerAttack = false;
    zn::Ref<CharInstanceModel> model;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("IsPlayerAttack", &NetherCharStateCtr::IsPlayerAttack);
    }

    void OnFirstFrame() override;
    void OnFrame() override;
};
