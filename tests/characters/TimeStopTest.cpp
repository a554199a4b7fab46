// The heroine's time stop: the world slows by the engine's time scale while she and the copies of her role keep
// their pace, and every character shows the screen effect while it lasts.
#include <gtest/gtest.h>

#include <memory>

#include "CharCtrStage.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "presentation/EffectCtr.h"
#include "presentation/EffectMgr.h"
#include "presentation/EffectPoolManager.h"
#include "world/SharedBattleCtr.h"

using namespace chartest;
using Model::Entity::StatusFuncType;

namespace {

class TimeStop : public Stage {
protected:
    // A time stop with the given seconds left on the heroine's holder; nothing ticks it down on this stage.
    static std::shared_ptr<Model::Logic::CharStatusRes> GiveTimeStop(CharCtr& heroine, float seconds) {
        auto res = OneRowStatus(StatusFuncType::TimeStop, 990, seconds);
        heroine.Owner().GetComponent<CharInstanceModel>()->m_CharStatusResList.push_back(res);
        return res;
    }
};

}  // namespace

TEST_F(TimeStop, TheWorldSlowsWhileTheHeroineAndHerRoleKeepTheirPace) {
    CharCtr& heroine = MakePlayer();
    CharCtr& slime = MakeChar("Slime_1", "Slime");
    CharCtr& copy = MakeChar("Zirireve_Player_Goust", "Zirireve");
    zn::Runtime::Frame();
    zn::Time::SetScale(0.25f);
    for (CharCtr* c : {&heroine, &slime, &copy}) EXPECT_FLOAT_EQ(c->GetTimeScale(), 1);
    EXPECT_FALSE(CharCtr::GetInTimeScale());
    EXPECT_FLOAT_EQ(CharCtr::GetTimeScaleNotChar(), 1);

    const auto stop = GiveTimeStop(heroine, 10);
    EXPECT_FLOAT_EQ(heroine.GetTimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(copy.GetTimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(slime.GetTimeScale(), 1);
    EXPECT_TRUE(CharCtr::GetInTimeScale());
    EXPECT_FLOAT_EQ(CharCtr::GetTimeScaleNotChar(), 0.25f);

    // Six real frames: the heroine's timers lose 0.1 s, the slowed world's a quarter of that.
    for (CharCtr* c : {&heroine, &slime, &copy}) c->m_ChangeForwordInSkillLastTime = 1;
    Frames(6);
    EXPECT_NEAR(heroine.m_ChangeForwordInSkillLastTime, 0.9f, 1e-4);
    EXPECT_NEAR(copy.m_ChangeForwordInSkillLastTime, 0.9f, 1e-4);
    EXPECT_NEAR(slime.m_ChangeForwordInSkillLastTime, 0.975f, 1e-4);
    // Her role's animation runs in real time; the others' slow with the world.
    EXPECT_TRUE(heroine.ani->UnscaledTime);
    EXPECT_TRUE(copy.ani->UnscaledTime);
    EXPECT_FALSE(slime.ani->UnscaledTime);

    // A stopped world (scale 0) does not divide by zero: everyone answers 1.
    zn::Time::SetScale(0);
    EXPECT_FLOAT_EQ(heroine.GetTimeScale(), 1);
    zn::Time::SetScale(0.25f);

    // Once the time stop has run out, she is as slow as the world again.
    stop->m_CurLastTime = 0;
    EXPECT_FLOAT_EQ(heroine.GetTimeScale(), 1);
    EXPECT_FALSE(CharCtr::GetInTimeScale());
    heroine.m_ChangeForwordInSkillLastTime = 1;
    Frames(4);
    EXPECT_NEAR(heroine.m_ChangeForwordInSkillLastTime, 1 - 4 * 0.25f / 60, 1e-4);
}

TEST_F(TimeStop, OnlyTheHeroinesOwnTimeStopCounts) {
    CharCtr& heroine = MakePlayer();
    CharCtr& slime = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    zn::Time::SetScale(0.5f);
    GiveTimeStop(slime, 10);  // a time stop on someone else slows nobody and shows nothing
    Frames(2);
    EXPECT_FLOAT_EQ(heroine.GetTimeScale(), 1);
    EXPECT_FLOAT_EQ(slime.GetTimeScale(), 1);
    EXPECT_FALSE(CharCtr::GetInTimeScale());
    EXPECT_FALSE(heroine.IsPlayTimeStopEffect);
    EXPECT_FALSE(slime.IsPlayTimeStopEffect);
    EXPECT_FALSE(heroine.TimeStopEffect);
    EXPECT_FALSE(slime.TimeStopEffect);
}

TEST_F(TimeStop, EveryCharacterShowsTheScreenEffectFadesItAtTheEndAndRemovesIt) {
    CharCtr& heroine = MakePlayer();
    CharCtr& slime = MakeChar("Slime_1", "Slime");
    // The screen effect rides on the camera's effect object, from the effect pool; the gate's registry lets the
    // copies end.
    zn::SceneObject::Create("CameraEffect");
    zn::SceneObject& hub = zn::SceneObject::Create("SharedBattle");
    hub.AddComponent<EffectMgr>();
    SharedBattleCtr::SharedSingleton = hub;
    zn::SceneObject& screenEffect = zn::SceneObject::Create("Zirireve_JXSW");
    screenEffect.AddComponent<EffectCtr>().lasttime = 30;
    EffectPoolManager::EffectPool.AddPool(EffectPoolManager::EffectPoolManagerName, 2, screenEffect);
    zn::Runtime::Frame();
    EXPECT_FALSE(heroine.TimeStopEffect);
    const auto stop = GiveTimeStop(heroine, 10);
    zn::Runtime::Frame();
    for (CharCtr* c : {&heroine, &slime}) {
        ASSERT_TRUE(c->TimeStopEffect);
        EXPECT_EQ(c->TimeStopEffect->Parent()->Name(), "CameraEffect");
        EXPECT_FLOAT_EQ(c->TimeStopEffect->GetComponent<EffectCtr>()->lasttime, 10) << "lives as long as the stop";
    }
    EXPECT_NE(heroine.TimeStopEffect, slime.TimeStopEffect);
    for (CharCtr* c : {&heroine, &slime}) {
        EXPECT_TRUE(c->IsPlayTimeStopEffect);
        EXPECT_FALSE(c->IsPlayTimeStopEndEffect);
    }

    // Each keeps its own copy of the effect; stand-ins here for what the effect layer hands back.
    auto giveEffect = [](CharCtr& c, const std::string& name) -> EffectCtr& {
        auto& effect = zn::SceneObject::Create(name).AddComponent<EffectCtr>();
        effect.lasttime = 100;
        effect.PoolTurn = 3;
        c.TimeStopEffect = &effect.Owner();
        c.TimeStopEffectTurn = 3;
        return effect;
    };
    EffectCtr& heroineEffect = giveEffect(heroine, "Zirireve_JXSW_a");
    EffectCtr& slimeEffect = giveEffect(slime, "Zirireve_JXSW_b");
    stop->m_CurLastTime = 2.6f;
    zn::Runtime::Frame();
    EXPECT_FALSE(heroineEffect.isFadeOut);
    stop->m_CurLastTime = 2.5f;  // the last 2.5 s fade it
    zn::Runtime::Frame();
    EXPECT_TRUE(heroineEffect.isFadeOut);
    EXPECT_TRUE(slimeEffect.isFadeOut);
    EXPECT_TRUE(heroine.IsPlayTimeStopEndEffect);

    // A copy already being destroyed, or one that went back to its pool and plays for someone else, is left alone.
    heroineEffect.isDestory = true;
    slimeEffect.PoolTurn = 4;
    stop->m_CurLastTime = 0;
    zn::Runtime::Frame();
    EXPECT_EQ(heroineEffect.PoolTurn, 3u) << "not ended a second time";
    EXPECT_FALSE(slimeEffect.isDestory) << "someone else's now";
    for (CharCtr* c : {&heroine, &slime}) {
        EXPECT_FALSE(c->IsPlayTimeStopEffect);
        EXPECT_FALSE(c->IsPlayTimeStopEndEffect);
        EXPECT_FALSE(c->TimeStopEffect);
    }
    // Her animation keeps running in real time: that is not set back.
    EXPECT_TRUE(heroine.ani->UnscaledTime);

    // The next time stop shows the effect again, and its end destroys a copy that is still the character's.
    stop->m_CurLastTime = 10;
    zn::Runtime::Frame();
    EXPECT_TRUE(slime.IsPlayTimeStopEffect);
    const zn::Ref<zn::SceneObject> again = giveEffect(slime, "Zirireve_JXSW_c").OwnerRef();
    stop->m_CurLastTime = 0;
    zn::Runtime::Frame();
    EXPECT_FALSE(again) << "a copy that no pool takes back is destroyed at its end";
    EXPECT_FALSE(slime.TimeStopEffect);
}

// Her gravity's limits under her time stop: the caps are divided by the time scale and read against it once she
// has entered the stop, and a second jump is slowed to the world's pace once.
TEST_F(TimeStop, GravityCapsFollowTheTimeScale) {
    CharCtr& heroine = MakePlayer();
    heroine.model->RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    heroine.model->RoleStatus->RoleID = 540;
    Frames(1);
    heroine.SetEnabled(false);  // only the calls below set her velocity
    zn::Time::SetScale(0.25f);
    const auto stop = GiveTimeStop(heroine, 10);
    const struct {
        bool stopped, entered;
        int state, jumps;
        zn::Vec3 v;
        zn::Vec3 want;
        bool enteredAfter;
    } cases[] = {
        {false, false, ASNH::StandBy, 0, {1, 20, 0}, {1, 14, 0}, false},
        {true, false, ASNH::StandBy, 0, {1, 20, 0}, {1, 56, 0}, true},  // over 14: the stop begins, cap 14 / ts
        {true, true, ASNH::StandBy, 0, {1, 20, 0}, {1, 20, 0}, true},   // in the stop the limit is 56
        {true, true, ASNH::StandBy, 0, {1, 60, 0}, {1, 56, 0}, true},
        {false, false, ASNH::Float, 0, {1, -20, 0}, {1, -14, 0}, false},
        {true, false, ASNH::Float, 0, {1, -20, 0}, {1, -56, 0}, false},
        {true, true, ASNH::Float, 0, {1, -20, 0}, {1, -20, 0}, true},
        {true, true, ASNH::Float, 0, {1, -60, 0}, {1, -56, 0}, true},
        {true, false, ASNH::StandBy, 2, {1, 2, 0}, {4, 8, 0}, true},  // a second jump slows to the world once
        {true, true, ASNH::StandBy, 2, {1, 2, 0}, {1, 2, 0}, true},
        {true, false, ASNH::StandBy, 2, {0, 0, 0}, {0, 0, 0}, false},
        {false, false, ASNH::StandBy, 2, {1, 2, 0}, {1, 2, 0}, true},
    };
    for (const auto& k : cases) {
        stop->m_CurLastTime = k.stopped ? 10 : 0;
        Show(heroine, k.state);
        S(heroine).m_IsEnterTimeStop = k.entered;
        S(heroine).m_JumpTimes = k.jumps;
        heroine.IsUseGravity = true;
        heroine.body->SetVelocity(k.v);
        heroine.UseGravity();
        const zn::Vec3 v = heroine.body->Velocity();
        const std::string where = testing::PrintToString(k.stopped) + testing::PrintToString(k.entered) +
                                  testing::PrintToString(k.jumps) + " vy " + testing::PrintToString(k.v.y);
        EXPECT_NEAR(v.x, k.want.x, 1e-4) << where;
        EXPECT_NEAR(v.y, k.want.y, 1e-4) << where;
        EXPECT_EQ(S(heroine).m_IsEnterTimeStop, k.enteredAfter) << where;
    }
}
