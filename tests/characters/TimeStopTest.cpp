// The heroine's time stop: the world slows by the engine's time scale while she and the copies of her role keep
// their pace, and every character shows the screen effect while it lasts.
#include <gtest/gtest.h>

#include <memory>

#include "CharCtrStage.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "presentation/EffectCtr.h"

using namespace chartest;
using Model::Entity::StatusFuncType;

namespace {

class TimeStop : public Stage {
protected:
    // A time stop with the given seconds left on the heroine's holder; nothing ticks it down on this stage.
    static std::shared_ptr<Model::Logic::CharStatusRes> GiveTimeStop(CharCtr& heroine, float seconds) {
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->OwnerID = 990;
        row->EventName = StatusFuncType::TimeStop;
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = 990;
        res->m_CurLastTime = seconds;
        res->statusFuncEventList[StatusFuncType::TimeStop] = {row};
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
    EXPECT_FALSE(log.Saw("Effect::PlayEffectByBindObj"));
}

TEST_F(TimeStop, EveryCharacterShowsTheScreenEffectFadesItAtTheEndAndRemovesIt) {
    CharCtr& heroine = MakePlayer();
    CharCtr& slime = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    EXPECT_FALSE(log.Saw("Effect::PlayEffectByBindObj"));
    const auto stop = GiveTimeStop(heroine, 10);
    zn::Runtime::Frame();
    EXPECT_TRUE(log.Saw("Effect::PlayEffectByBindObj"));
    for (CharCtr* c : {&heroine, &slime}) {
        EXPECT_TRUE(c->IsPlayTimeStopEffect);
        EXPECT_FALSE(c->IsPlayTimeStopEndEffect);
    }

    // Each keeps its own copy of the effect; stand-ins here for what the effect layer hands back.
    auto giveEffect = [](CharCtr& c, const std::string& name) -> EffectCtr& {
        auto& effect = zn::SceneObject::Create(name).AddComponent<EffectCtr>();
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
    EXPECT_FALSE(log.Saw("EffectCtr::DestoryThisEff"));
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
    giveEffect(slime, "Zirireve_JXSW_c");
    stop->m_CurLastTime = 0;
    zn::Runtime::Frame();
    EXPECT_TRUE(log.Saw("EffectCtr::DestoryThisEff"));
    EXPECT_FALSE(slime.TimeStopEffect);
}
