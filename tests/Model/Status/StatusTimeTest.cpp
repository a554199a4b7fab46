// The status tick: countdown in game or real time, charges, trigger windows, loop events (poison and burn),
// derating layers, linked ends and the removal pass.
#include <gtest/gtest.h>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Status/StatusFixture.h"
#include "engine/core/Time.h"

namespace zn::test {
namespace {

// Drives the status tick over records set up from small text tables and checks what passing time
// does to them. A test writes its rows, gives statuses to a character, runs frames through Tick or
// TickFor, then reads the records and the role's life. Frame time, time scale and the LGame flags
// are static state, so they must be set before the tick that should see them.
class StatusTime : public StatusFixture {
protected:
    // One tick of the character's statuses, as its holder runs it, with a frame of `dt` seconds.
    static void Tick(const Obj& o, double dt = 1.0 / 60) {
        Time::BeginFrame(dt);
        Status::UpdateStatusTime(o, &Holder(o), true);
    }
    // Ticks of 1/16 s keep the sums exact.
    static void TickFor(const Obj& o, float seconds, double dt = 0.0625) {
        // Adding 0.5 before the cast rounds to the nearest number of ticks: 0.375 s at 0.0625 s
        // gives 6.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i) Tick(o, dt);
    }
};

// Venom has two rows of 30, so one layer costs 60 a strike and three layers 180. Strikes at 0, 1,
// 2 and 3 s fit into 3.5 s: 1000 falls to 940, 880, 820 and 760.
TEST_F(StatusTime, PoisonStrikesAtOnceAndThenEachPeriodKillingMonstersButNotTheHeroine) {
    // Poison of 30 twice a row, every second, for 3.5 seconds; a burn of 10.
    Statuses(
        "1,Venom,3.5,false,,1,0,0,false,100,None,5,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Burn,3.5,false,,1,0,0,false,100,None,5,0,false,Bottom,0,false,0,false,0,,100\n",
        "1,1,1,NervePoison,30\n2,2,1,NervePoison,30\n3,1,2,Combustion,10\n");
    const struct {
        int status, layers, life;
        bool player;
        std::vector<int> lifeAfterEachStrike;
    } cases[] = {
        {1, 1, 1000, false, {940, 880, 820, 760}},
        {2, 1, 1000, false, {990, 980, 970, 960}},
        {1, 3, 100, false, {0, 0, 0, 0}},  // 180 a strike kills a monster
        {1, 3, 100, true, {1, 1, 1, 1}},   // and leaves the heroine at 1
        {1, 1, 0, true, {0, 0, 0, 0}},     // at 0 the poison does not heal her back to 1
    };
    for (const auto& c : cases) {
        auto& character = c.player ? Player() : Monster();
        const Obj o = &character;
        Role(o).CurHP = c.life;
        Give(o, c.status, c.layers);
        // auto copies the pointer, which keeps the record readable after the tick drops it at
        // about frame 210 of the 240 run here.
        const auto res = Records(o).front();
        // A strike restarts the loop timer; the life is read after each one.
        std::vector<int> seen;
        std::vector<int> strikeFrames;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            const float before = res->m_loopDeltTime;
            Tick(o);
            // The loop timer counts down, so a value higher than before the tick means that it was
            // restarted, the mark of a strike. Watching life instead would miss strikes that leave
            // it at 0 or 1.
            if (res->m_loopDeltTime > before) {
                seen.push_back(Role(o).CurHP);
                strikeFrames.push_back(frame);
            }
        }
        EXPECT_EQ(seen, c.lifeAfterEachStrike) << c.status << " " << c.layers << " " << c.life;
        ASSERT_EQ(strikeFrames.size(), 4u);
        EXPECT_EQ(strikeFrames[0], 0);
        // A second apart, give or take the frame that single-precision sums of frame times lose.
        for (size_t i = 1; i < strikeFrames.size(); ++i) EXPECT_NEAR(strikeFrames[i] - strikeFrames[i - 1], 60, 1);
        EXPECT_EQ(Role(o).CurHP, c.lifeAfterEachStrike.back());
        EXPECT_TRUE(Records(o).empty());
        SceneObject::DestroyNow(character);
        Model::Logic::LPlayerStatus::ClearCurrentPlayer();
    }
}

TEST_F(StatusTime, NoLoopEventsDuringAStoryButTimeRunsOn) {
    Statuses("1,Venom,3,false,,1,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n",
             "1,1,1,NervePoison,30\n");
    const Obj o = &Monster();
    const auto res = Give(o, 1);
    Model::Logic::LGame::InStory = true;
    TickFor(o, 1);
    EXPECT_EQ(Role(o).CurHP, kLife);
    EXPECT_EQ(res->m_CurLastTime, 2);
    // The loop timer ran on through the story; the next strike comes at its time.
    Model::Logic::LGame::InStory = false;
    // The timer restarted on the first of the 16 story ticks, so the next strike falls due on tick
    // 17. The loss is 30, not 60: the strike that fell into the story is not made up.
    TickFor(o, 0.0625f);
    EXPECT_EQ(Role(o).CurHP, kLife - 30);
}

TEST_F(StatusTime, ImmunityStopsPoisonButNotBurn) {
    Statuses(
        "1,Venom,3,false,,1,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Burn,3,false,,1,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n",
        "1,1,1,NervePoison,30\n2,1,2,Combustion,20\n");
    const Obj o = &Monster();
    GiveBuilt(o, Kind::ImmunePoisoning, 10);
    Give(o, 1);
    Give(o, 2);
    Tick(o);
    EXPECT_EQ(Role(o).CurHP, kLife - 20);
}

// With the scale at 0 game time stands still. Records ahead of the time stop keep their 10 s,
// while the stop and the record added after it lose a real second, so the order of the Give calls
// decides the outcome.
TEST_F(StatusTime, FromATimeStopRecordOnRealTimeCounts) {
    Statuses("1,Slow,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n");
    const Obj o = &Player();
    const auto first = Give(o, 1);
    const auto second = Give(o, 1);
    const auto stop = GiveBuilt(o, Kind::TimeStop, 10);
    const auto after = Give(o, 1);
    Time::SetScale(0);
    TickFor(o, 1);
    Time::SetScale(1);
    EXPECT_EQ(first->m_CurLastTime, 10);
    EXPECT_EQ(second->m_CurLastTime, 10);
    EXPECT_NEAR(stop->m_CurLastTime, 9, 1e-3);
    EXPECT_NEAR(after->m_CurLastTime, 9, 1e-3);
}

TEST_F(StatusTime, WhatCountsDown) {
    // 1 plain; 2 counted charges that do not count down; 3 counted and counting down; 4 never ends by time.
    Statuses(
        "1,Plain,5,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Charges,5,false,,0,3,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "3,Timed,5,false,,0,3,0,true,100,None,1,0,false,Bottom,0,true,0,false,0,,100\n"
        "4,Lasting,5,false,,0,-1,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "5,Sleep,5,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n",
        "1,1,5,Sleep,\n");
    const Obj o = &Monster();
    const auto plain = Give(o, 1);
    const auto charges = Give(o, 2);
    const auto timed = Give(o, 3);
    const auto lasting = Give(o, 4);
    const auto passive = Give(o, 1);
    passive->PassiveSkillID = 31;
    const auto sleep = Give(o, 5);
    // Sleep is held by this flag on the character; once cleared, it goes on from 5 without
    // catching up.
    o->GetComponent<CharCtr>()->m_CharStatesParams->m_StopSleepTime = true;
    plain->m_CurrentAddStatusCoolingTime = 0.5f;
    TickFor(o, 1);
    EXPECT_EQ(plain->m_CurLastTime, 4);
    // Cooling runs on below zero: 0.5 - 1 = -0.5. Another second would give -1.5, which the last
    // check expects to be held at -1.
    EXPECT_EQ(plain->m_CurrentAddStatusCoolingTime, -0.5f);
    EXPECT_EQ(charges->m_CurLastTime, 5);
    EXPECT_NEAR(timed->m_CurLastTime, 4, 1e-4);
    EXPECT_EQ(lasting->m_CurLastTime, 5);
    EXPECT_EQ(passive->m_CurLastTime, 5);
    EXPECT_EQ(sleep->m_CurLastTime, 5);
    o->GetComponent<CharCtr>()->m_CharStatesParams->m_StopSleepTime = false;
    TickFor(o, 1);
    EXPECT_EQ(sleep->m_CurLastTime, 4);
    // No timer falls below -1.
    EXPECT_EQ(plain->m_CurrentAddStatusCoolingTime, -1);
}

// Shield has no charge cooling and Guard has one. With the charges at 0, the first ends by having
// its time set to 0, while the second waits and refills to its full two.
TEST_F(StatusTime, ChargesComeBackAfterTheirCoolingOrEndTheStatusWithout) {
    Statuses(
        "1,Shield,9,false,,0,2,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Guard,9,false,,0,2,1,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n");
    const Obj o = &Monster();
    const auto once = Give(o, 1);
    const auto recharging = Give(o, 2);
    once->m_CurLastCount = 0;
    recharging->m_CurLastCount = 0;
    recharging->m_CountCoolingTime = 0.5f;
    Tick(o, 0.0625);
    EXPECT_EQ(once->m_CurLastTime, 0);
    EXPECT_EQ(recharging->m_CurLastCount, 0);
    // The tick before and these six make 0.4375 s of the 0.5 s cooling, so the charges are still
    // out. The next tick completes it.
    TickFor(o, 0.375f);
    EXPECT_EQ(recharging->m_CurLastCount, 0);
    Tick(o, 0.0625);
    EXPECT_EQ(recharging->m_CurLastCount, 2);
    EXPECT_EQ(Records(o), (Status::ResList{recharging}));
}

TEST_F(StatusTime, AnOpenTriggerWindowKeepsAnExpiredRecordAlive) {
    Statuses("1,Swap,0.125,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n");
    const Obj o = &Monster();
    const auto res = Give(o, 1);
    res->m_isTrigger = true;
    // The window lasts five ticks and the status two. After four ticks the time is up but the
    // window is open, so the record stays; after six the window has closed and removal may follow.
    res->TriggerValidTime = 0.3125f;
    TickFor(o, 0.25f);
    EXPECT_EQ(Records(o).size(), 1u);
    EXPECT_TRUE(res->m_isTrigger);
    TickFor(o, 0.125f);
    EXPECT_FALSE(res->m_isTrigger);
    TickFor(o, 0.25f);
    EXPECT_TRUE(Records(o).empty());
}

TEST_F(StatusTime, ADeratingStatusLosesOneLayerAtEachExpiry) {
    Statuses("1,Fading,1,true,,0,0,0,true,100,None,3,0,true,Bottom,0,false,0,false,0,,100\n");
    const Obj o = &Monster();
    const auto res = Give(o, 1, 3);
    std::vector<int> layers;
    for (int i = 0; i < 4; ++i) {
        TickFor(o, 1);
        // The list is asked first, because a removed record can still be read through res and its
        // layer count need not show that it has gone.
        layers.push_back(Records(o).empty() ? 0 : res->m_AddBufferCount);
    }
    EXPECT_EQ(layers, (std::vector<int>{2, 1, 0, 0}));
    // Clearing one takes a layer only, too.
    const auto again = Give(o, 1, 2);
    // The effect shows after the next tick: 2 layers become 1 and the time is back at a full 1 s.
    Status::ClearCurrentStatus(1, o);
    Tick(o);
    EXPECT_EQ(again->m_AddBufferCount, 1);
    EXPECT_EQ(again->m_CurLastTime, 1);
}

TEST_F(StatusTime, ALinkedStatusEndsWithItsOwnerAndCountersGoBack) {
    Statuses(
        "1,Owner,1,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Linked,50,true,,0,0,0,true,100,None,9,0,false,Bottom,0,false,0,false,0,,100\n",
        "1,1,1,LevelUpTrigger,2\n2,1,2,CharIllustrationTrigger,\n");
    const Obj o = &Monster();
    const auto linked = Give(o, 2, 3);
    const auto owner = Give(o, 1);
    // A second record of the linked status, to show that the owner's end takes one record of it
    // and not the whole status.
    const auto bystander = Give(o, 2);
    // This field is the link: when the owner ends, a record of status 2 is taken out too, although
    // it has about 49 s left.
    owner->m_ExtrasStatusID = 2;
    Role(o).LevelUpCount = 3;
    Role(o).CharIllustrationCount = 4;
    auto transform = std::make_shared<Model::Logic::CharStatusEventTransformRes>();
    transform->ID = "t";
    Holder(o).m_CharEnergyTransformList.push_back(transform);
    owner->m_TransformID = "t";
    TickFor(o, 1);
    EXPECT_EQ(Records(o), (Status::ResList{bystander}));
    EXPECT_EQ(Role(o).LevelUpCount, 0);
    EXPECT_EQ(Role(o).CharIllustrationCount, 4);  // the linked record's counters end only when it ends itself
    EXPECT_TRUE(Holder(o).m_CharEnergyTransformList.empty());
    EXPECT_GE(linked->m_CurLastTime, 49);
}

TEST_F(StatusTime, AnExpiredRecordLeavesTheListAndStaysUsableThroughItsPointer) {
    Statuses("1,Slow,5,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n");
    const Obj o = &Monster();
    Give(o, 1);
    auto res = Records(o).front();
    res->m_CurLastTime = 0.01f;
    // This record stands behind the expiring one, so its 0.9 s shows that dropping an entry does
    // not make the same pass skip the next one or count it twice.
    const auto late = GiveBuilt(o, Kind::Decelerate, 1);
    Tick(o, 0.1);
    EXPECT_EQ(Records(o), (Status::ResList{late}));
    EXPECT_NEAR(late->m_CurLastTime, 0.9f, 1e-5);
    EXPECT_LE(res->m_CurLastTime, 0);
}

TEST_F(StatusTime, AStoppedGameStopsTheTickUnlessAskedNotToCheck) {
    Statuses("1,Slow,5,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n");
    const Obj o = &Monster();
    const auto res = Give(o, 1);
    Model::Logic::LGame::IsStop = true;
    Tick(o, 1);
    EXPECT_EQ(res->m_CurLastTime, 5);
    Time::BeginFrame(1);
    Status::UpdateStatusTime(o, &Holder(o), false);
    EXPECT_EQ(res->m_CurLastTime, 4);
}

// At 99 percent 400 tries of 400 must fire, at 0 none. For 50 about 200 are expected with a
// deviation of about 10, so 150 and 250 lie some five deviations out.
TEST_F(StatusTime, TheChanceOfARowFollowsItsRecord) {
    Statuses(
        "1,Sure,5,false,,0,0,0,true,99,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Never,5,false,,0,0,0,true,0,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "3,Half,5,false,,0,0,0,true,50,None,1,0,false,Bottom,0,false,0,false,0,,100\n",
        "1,1,1,Decelerate,\n2,1,2,Decelerate,\n3,1,3,Decelerate,\n");
    const Obj o = &Monster();
    const auto sure = Give(o, 1);
    const auto never = Give(o, 2);
    const auto half = Give(o, 3);
    int fired[3] = {0, 0, 0};
    for (int i = 0; i < 400; ++i) {
        fired[0] += Status::IsExecuteEvent(sure->statusFuncEventList[Kind::Decelerate][0], o);
        fired[1] += Status::IsExecuteEvent(never);
        fired[2] += Status::IsExecuteEvent(half);
    }
    EXPECT_EQ(fired[0], 400);
    EXPECT_EQ(fired[1], 0);
    EXPECT_GT(fired[2], 150);
    EXPECT_LT(fired[2], 250);
    // A row whose record has run out does not fire.
    sure->m_CurLastTime = 0;
    EXPECT_FALSE(Status::IsExecuteEvent(sure->statusFuncEventList[Kind::Decelerate][0], o));
    EXPECT_FALSE(Status::IsExecuteEvent(Status::ResPtr{}));
}

// To be kept, a name needs a true last argument and a record of that status on the character; the
// literal text "name" is not kept even so. JS_3 is, although its position differs from the one in
// the status row.
TEST_F(StatusTime, HitEffectsAreRecordedOnTheirRecordByName) {
    Statuses("1,Spark,5,false,,0,0,0,true,100,None,1,0,false,Top,0,false,0,false,0,,100\n");
    const Obj o = &Monster();
    const auto res = Give(o, 1);
    using Position = Model::Entity::EffectPlayPositionType;
    Status::PlayStatusEffect(o, "eff_spark", 1, Position::Top, 1, true);
    Status::PlayStatusEffect(o, "JS_3", 1, Position::Bottom, 1, true);
    Status::PlayStatusEffect(o, "eff_glow", 1, Position::Top, 1, false);
    Status::PlayStatusEffect(o, "name", 1, Position::Top, 1, true);
    Status::PlayStatusEffect(o, "", 1, Position::Top, 1, true);
    Status::PlayStatusEffect(o, "eff_lost", 2, Position::Top, 1, true);  // no record of that status
    EXPECT_EQ(res->HitEffect, (std::vector<std::string>{"eff_spark", "JS_3"}));
}

TEST_F(StatusTime, LoopEventsRunForTheHighestLayerCountThatHasRows) {
    // A pulse every second with up to three layers; it has loop events for two layers only.
    Statuses("1,Pulse,100,true,,1,0,0,true,100,None,3,0,false,Bottom,0,false,0,false,0,,100\n", "",
             "1,2,StatusLoopEvent,1,ChangeHP,Nobody\n");
    // The event aims at an object that does not exist, so this info line is the trace that events
    // ran.
    constexpr const char* kEventsRun = "ChangeHP Can not find Obj Nobody";
    const Obj o = &Monster();
    const auto pulse = Give(o, 1, 1);
    Tick(o);  // the first period starts at once: one layer has no events
    EXPECT_EQ(InfoLinesWith(kEventsRun), 0);
    // Layer count and cap work together: 3 layers capped at 1 look for rows of one layer and find
    // none. Capped at 3 they find none for three either, but fall back to the rows for two.
    pulse->m_AddBufferCount = 3;
    pulse->MaxTriggerLayer = 1;  // three layers, but no more than one counts
    TickFor(o, 1);
    EXPECT_EQ(InfoLinesWith(kEventsRun), 0);
    pulse->MaxTriggerLayer = 3;  // three layers have no events, two do
    TickFor(o, 1);
    EXPECT_GT(InfoLinesWith(kEventsRun), 0);
}

}  // namespace
}  // namespace zn::test
