// The controller's timed states, the heroine's time-shift record, pausing and scripted control.
#include <gtest/gtest.h>

#include <string>

#include "CharCtrStage.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "npc/AIContorller.h"

using namespace chartest;
using Model::Entity::StatusFuncType;
using Model::Logic::LMapStatus;

// Each case sets the controller's state fields directly and then steps whole frames. A frame is
// 1/60 s, so a count such as 30 frames reads as half a second.
class TimedStates : public Stage {
protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
    // Puts a one-layer, one-row status on the character. The returned record is the same object
    // the holder's list keeps, so a change made through it reaches the character.
    static std::shared_ptr<Model::Logic::CharStatusRes> Give(CharCtr& c, StatusFuncType kind, float time) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        // The id grows with the list's length, so statuses given in turn differ as long as none is
        // removed between calls.
        res->MoldeID = 910000 + static_cast<int>(c.model->m_CharStatusResList.size());
        res->m_AddBufferCount = 1;
        res->m_CurLastTime = time;
        res->SuccessScale = 100;
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->OwnerID = res->MoldeID;
        row->EventName = kind;
        res->statusFuncEventList[kind] = {row};
        c.model->m_CharStatusResList.push_back(res);
        return res;
    }
    // Swaps in a fresh role record, so anything set on the earlier one is lost. The limit of 1000
    // leaves room for the hp values used here, which reach 500.
    static void WithRole(CharCtr& c, int hp) {
        c.model->RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        c.model->RoleStatus->CurHP = hp;
        c.model->RoleStatus->FightAttribute->LifeLimit = 1000;
    }
};

TEST_F(TimedStates, ABlackScreenHoldsThePoseThenRefusesANewHoldForASecond) {
    MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    zn::Runtime::Frame();
    S(c).m_CanBlack = false;
    S(c).m_BlackTime = 0.5f;
    S(c).m_BlackStopAction = "Run";
    S(c).m_BlackStopTime = 0.25f;
    Frames(3);
    EXPECT_EQ(StateOf(c), ASNH::Run) << "the pose is held";
    EXPECT_LT(c.ani->GetCurrentStateInfo().normalizedTime, 0.4f);
    // 33 frames, 0.55 s, have now passed, so the 0.5 s hold is over and its action is cleared
    // while new holds are still refused.
    Frames(30);
    EXPECT_TRUE(S(c).m_BlackStopAction.empty());
    EXPECT_FALSE(S(c).m_CanBlack);
    // The refusal should end at 0.5 + 1 = 1.5 s, which is frame 90. This stops at frame 88, just
    // before it, and the next step stops at frame 96, just after.
    Frames(55);
    EXPECT_FALSE(S(c).m_CanBlack) << "still recovering";
    Frames(8);
    EXPECT_TRUE(S(c).m_CanBlack);
}

TEST_F(TimedStates, TheTimeShiftRecordCoversThreeSecondsOrOneAndAHalfUnderItsStatus) {
    CharCtr& hero = MakePlayer();
    WithRole(hero, 500);
    LMapStatus::CurrentGateName = "Cave";
    zn::Runtime::Frame();
    EXPECT_EQ(hero.GetVec(), hero.Owner().Position()) << "an empty record answers the present place";
    // More frames than the record can hold: at one sample a frame, 3 s are 180 samples, and the
    // oldest 20 or so must have been dropped.
    Frames(200);
    EXPECT_EQ(hero.vecQue.size(), 180u);
    EXPECT_EQ(hero.LifeQue.size(), 180u);
    Give(hero, StatusFuncType::TimeShiftStatus, 100);
    // Two frames are enough to go from 180 samples to 90, so the surplus is dropped together and
    // not one a frame.
    Frames(2);
    EXPECT_EQ(hero.GateQue.size(), 90u);

    // Samples of the gate she left are passed over.
    hero.Owner().SetPosition({7, 3, 0});
    // Three hp values tell the samples apart: 500 in Cave, 400 in the first Tower sample and 100
    // at present. Getting 400 back shows that the oldest sample of the current gate was used.
    hero.model->RoleStatus->CurHP = 400;
    LMapStatus::CurrentGateName = "Tower";
    zn::Runtime::Frame();
    const zn::Vec3 firstInTower = hero.vecQue.back();
    hero.model->RoleStatus->CurHP = 100;
    Frames(5);
    EXPECT_EQ(hero.GetVec(), firstInTower);
    hero.GetTimeShiftStaus();
    EXPECT_EQ(hero.model->RoleStatus->CurHP, 400);

    // A reset keeps one sample in the queues, not none.
    hero.ResetTimeShiftStaus();
    EXPECT_EQ(hero.vecQue.size(), 1u);
    EXPECT_EQ(hero.EnergyQue.size(), 1u);
}

TEST_F(TimedStates, WithoutItsStatusTheTimeShiftGivesNoHpBack) {
    CharCtr& hero = MakePlayer();
    WithRole(hero, 500);
    Frames(3);
    // The samples hold 500, so an hp of 10 after the shift shows that the status, not the record,
    // decides whether hp is given back.
    hero.model->RoleStatus->CurHP = 10;
    hero.GetTimeShiftStaus();
    EXPECT_EQ(hero.model->RoleStatus->CurHP, 10);
}

TEST_F(TimedStates, PauseFreezesTheCharacterAndResumeAlwaysFreesIt) {
    MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    zn::Runtime::Frame();
    // Resuming a character that was never paused must leave the flags clear as well.
    c.Resume();
    EXPECT_FALSE(S(c).TimeOut);
    EXPECT_FALSE(S(c).m_IsDisable);
    c.body->SetVelocity({3, 0, 0});
    c.Pause();
    EXPECT_TRUE(c.IsPause);
    EXPECT_TRUE(S(c).TimeOut);
    EXPECT_TRUE(S(c).m_IsDisable);
    EXPECT_EQ(c.body->Velocity(), zn::Vec3(0));
    c.Resume();
    EXPECT_FALSE(c.IsPause || S(c).TimeOut || S(c).m_IsDisable);
}

// Starting from Run shows which calls change the pose: drama control during a story leaves it
// alone, while outside one it picks the standing pose by the walking flag.
TEST_F(TimedStates, ScriptedControlSetsTheHandAndStandsTheCharacterUp) {
    const struct {
        bool drama, inStory, walking;
        int expected;
    } cases[] = {{true, false, false, ASNH::StandBy},
                 {true, false, true, ASNH::StandByWalk},
                 {true, true, false, ASNH::Run},
                 {false, true, false, ASNH::NPCStandBy}};
    MakePlayer();
    int n = 0;
    for (const auto& k : cases) {
        CharCtr& c = MakeChar("Actor" + std::to_string(n++), "Slime");
        Show(c, ASNH::Run);
        Model::Logic::LGame::InStory = k.inStory;
        S(c).m_IsWalk = k.walking;
        if (k.drama)
            c.ChangeToDramaController(true);
        else
            c.ChangeToSelfController(true);
        // The requested state can be read only once the animator has been evaluated.
        c.ani->Evaluate();
        EXPECT_EQ(StateOf(c), k.expected) << n;
        EXPECT_EQ(S(c).m_HandController, k.drama ? 1 : 0);
        EXPECT_EQ(c.ani->GetInt("HandController"), k.drama ? 1 : 0);
    }
    // The story flag is static and would carry over into later tests. The checks in the loop are
    // EXPECTs, which do not return early, so a failed one still reaches this line.
    Model::Logic::LGame::InStory = false;
}

TEST_F(TimedStates, LookingAtASpeakerTurnsTheBodyForASecondAndCancellingSquaresIt) {
    MakePlayer();
    CharCtr& c = MakeChar("Listener", "Slime");
    zn::Runtime::Frame();
    zn::SceneObject& above = zn::SceneObject::Create("Above");
    above.SetPosition(c.Owner().Position() + zn::Vec3(0, 2, 0));
    c.LookAtSomeOneTalk(&above, false);
    // The speaker is straight overhead, with no sideways offset, so the angle is 90 and the facing
    // has no reason to change.
    EXPECT_FLOAT_EQ(c.LookAtSomeOneAngle, 90);
    EXPECT_TRUE(S(c).IsCharForword);

    // With an NPC controller, its record looks at the speaker as well.
    auto& npc = c.Owner().AddComponent<AIContorller>();
    ASSERT_FALSE(npc.imNPC->CurrentLookAt.has_value());
    c.LookAtSomeOneTalk(&above, false);
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(npc.imNPC->CurrentLookAt.has_value());
    EXPECT_EQ(*npc.imNPC->CurrentLookAt, above.Position());

    zn::SceneObject& left = zn::SceneObject::Create("Left");
    left.SetPosition(c.Owner().Position() + zn::Vec3(-3, 0, 0));
    // Starts the turn from a known angle, so that 0 right after the call and 180 later measure the
    // turn alone.
    c.Owner().SetLocalEuler({0, 0, 0});
    c.LookAtSomeOneTalk(&left, false);
    EXPECT_FALSE(S(c).IsCharForword);
    EXPECT_NEAR(c.Owner().LocalEuler().y, 0, 1e-3f) << "the body turns afterwards, not at once";
    // 70 frames are about 1.17 s, enough for the one-second turn. The tolerance is 1.5 degrees
    // here, and cancelling then has to bring the angle to exactly 180.
    Frames(70);
    EXPECT_NEAR(c.Owner().LocalEuler().y, 180, 1.5f);

    c.CancelLookAtSomeOne();
    EXPECT_FALSE(S(c).IsCharForword);
    EXPECT_NEAR(c.Owner().LocalEuler().y, 180, 1e-3f);
    EXPECT_EQ(c.LookAtSomeOneLastTime, 0);
}

TEST_F(TimedStates, AForcedMotionOfAMissingStateIsLoggedAndStaysForced) {
    MakePlayer();
    CharCtr& c = MakeChar("Dancer", "Slime");
    zn::Runtime::Frame();
    bool done = false;
    // The callback writes to a local by reference, so the motion has to finish within this test.
    // Its end both calls back and clears the forced flag.
    c.ForcePlayMotion("Sprint", 0.f, [&] { done = true; });
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::Sprint);
    EXPECT_TRUE(c.InForcePlayMotion);
    Frames(70);
    EXPECT_TRUE(done);
    EXPECT_FALSE(c.InForcePlayMotion);

    // The flag is raised even though the animator has no such state, and the miss is logged once.
    c.ForcePlayMotion("NoSuchDance");
    EXPECT_TRUE(c.InForcePlayMotion);
    EXPECT_EQ(InfoLinesWith("缺少动画状态 NoSuchDance"), 1);
}

TEST_F(TimedStates, ARecoveryStandsTheCharacterStill) {
    MakePlayer();
    CharCtr& c = MakeChar("Monster", "Slime");
    zn::Runtime::Frame();
    Show(c, ASNH::Run);
    // Sets the moving flag first, so that the recovery has both a pose and a flag to clear.
    S(c).SetMoving(Model::Entity::MoveType::Run);
    c.RecoveryMode();
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::StandBy);
    EXPECT_FALSE(S(c).m_IsMoving);
}

// The delay of 0.2 s runs before the first cooling time of 0.5 s, so the drops fall at 0.7 s and
// 1.2 s, frames 42 and 72. The checks at frames 10, 43 and 73 see 3, 2 and 1. Two of them come
// only one frame after a drop, so changing any of the times means working out the frame counts
// again.
TEST_F(TimedStates, TheSpecialCountDropsAfterItsDelayThenOnePerCoolingTime) {
    MakePlayer();
    CharCtr& c = MakeChar("Guard", "Slime");
    zn::Runtime::Frame();
    S(c).m_SpecialCountCoolingTime = 0.5f;
    S(c).m_CurrentSpecialCountCoolingDeltaTime = 0.2f;
    S(c).m_CurrentSpecialCountCoolingTime = 0.5f;
    S(c).m_CurrentSpecialCount = 3;
    Frames(10);
    EXPECT_EQ(S(c).m_CurrentSpecialCount, 3);
    Frames(33);
    EXPECT_EQ(S(c).m_CurrentSpecialCount, 2);
    Frames(30);
    EXPECT_EQ(S(c).m_CurrentSpecialCount, 1);
}
