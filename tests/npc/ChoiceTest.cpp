// The common work of every action, and the chooser that runs, breaks, resumes and switches them.
#include <gtest/gtest.h>

#include "Model/Logic/npc/LNPCAI.h"
#include "NpcFixture.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "npc/ActionTimeLine.h"
#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"

using namespace npctest;
using Model::Entity::MoveType;
using Model::Entity::NPCActionType;

class Choice : public NpcFixture {};

TEST_F(Choice, AnActionCountsItsTimeDownAndStartsItsTimeLineOnceARunAndEndsItOnExit) {
    WriteTable("ActionEvent", "ID,IndexID,Type,OwnerID,Frame\n1,1,ShowTips,12,0\n");
    log.Expect("ActionTimeLine::SetAction");
    log.Expect("ActionTimeLine::OnFrame");
    log.Expect("ActionTimeLine::OnDestroy");
    AIContorller& ai = MakeNpc(kGuard);
    NPCAction owned(ai.Owner());
    NPCAction plain(ai.Owner());
    owned.ActionID = 12;
    plain.ActionID = 13;
    EXPECT_EQ(owned.SelfAICtr.Get(), &ai);
    EXPECT_EQ(owned.State, NPCActionState{});
    owned.Init();
    EXPECT_EQ(owned.State, NPCActionState::Run);
    EXPECT_FALSE(owned.CanAction());

    zn::Runtime::Frame();
    owned.CurrentLastTime = plain.CurrentLastTime = 1;
    owned.Action(*ai.imNPC);
    plain.Action(*ai.imNPC);
    EXPECT_FLOAT_EQ(owned.CurrentLastTime, 1 - zn::Time::Delta());
    EXPECT_GT(zn::Time::Delta(), 0);
    ASSERT_TRUE(owned.TimeLine) << "its event rows give it a time line";
    EXPECT_EQ(owned.TimeLine->Owner().Name(), "StoryObj");
    EXPECT_FALSE(plain.TimeLine);
    const zn::Ref<zn::SceneObject> holder = owned.TimeLine->OwnerRef();
    owned.Action(*ai.imNPC);
    EXPECT_EQ(owned.TimeLine->OwnerRef(), holder) << "the entry work runs once a run";

    owned.BreakAction();
    EXPECT_EQ(owned.State, NPCActionState::Break);
    owned.EndAction();
    EXPECT_EQ(owned.State, NPCActionState::End);
    EXPECT_FALSE(owned.IsEnterAction);
    EXPECT_FALSE(owned.TimeLine);
    zn::Runtime::Frame();
    EXPECT_FALSE(holder) << "the time line's object went";
}

TEST_F(Choice, MovingHeadsForThePointWithTheRunOrTheLastWalkToMotion) {
    WriteTable("CharActionModel", "ID,ModelName\n1,Town\n");
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1\n"
               "1,1,WalkTo,1,1,True,Sneak\n");
    AIContorller& ai = MakeNpc(kGuard);
    IMNPC& m = *ai.imNPC;
    NPCAction a(ai.Owner());
    a.MoveTo({4, 0, 0}, MoveType::Run);
    ai.charCtr->ani->Evaluate();
    EXPECT_EQ(m.CurrentLookAt, zn::Vec3(4, 0, 0));
    EXPECT_EQ(m.MoveType, MoveType::Run);
    EXPECT_EQ(m.NPCAnimatorState, NPCAnimatorState::NPCRun);
    EXPECT_TRUE(ai.IsMotionPlay("NPCRun"));

    // No walk-to: the plain walk.
    a.MoveTo({5, 0, 0}, MoveType::Walk);
    ai.charCtr->ani->Evaluate();
    EXPECT_TRUE(ai.IsMotionPlay("NPCWalk"));
    EXPECT_EQ(m.NPCAnimatorState, NPCAnimatorState::NPCWalk);
    EXPECT_EQ(ai.charCtr->ani->GetInt("NPCState"), static_cast<int>(NPCAnimatorState::NPCWalk));

    // The row's walk-to is level 1, the appended one level 2: the last in the list is the row's own.
    m.LoadActionModel(ai, "Town");
    ASSERT_EQ(m.ActionList.size(), 2u);
    a.MoveTo({6, 0, 0}, MoveType::Walk);
    ai.charCtr->ani->Evaluate();
    EXPECT_TRUE(ai.IsMotionPlay("Sneak"));

    // Stopped in the last frame: nothing changes.
    ai.charCtr->m_CharStatesParams->bLastFreamStop = true;
    a.MoveTo({9, 0, 0}, MoveType::Run);
    EXPECT_EQ(m.CurrentLookAt, zn::Vec3(6, 0, 0));
    EXPECT_EQ(m.MoveType, MoveType::Walk);
}

TEST_F(Choice, ArrivingIsWithinAThirdOfAUnitAndAPointAtDepthZeroPullsTheNpcOntoIt) {
    AIContorller& ai = MakeNpc(kGuard);
    NPCAction a(ai.Owner());
    struct Case {
        zn::Vec3 at, target;
        bool arrived;
        zn::Vec3 after;
    };
    for (const Case c :
         {Case{{0, 0, 0.1f}, {0.2f, 0, 0}, true, {0, 0, 0}}, Case{{0, 0, 0.1f}, {0.2f, 0, 0.01f}, true, {0, 0, 0.1f}},
          Case{{0, 0, 0}, {0.3f, 0, 0}, false, {0, 0, 0}}, Case{{1, 1, 0.2f}, {1, 1.31f, 0}, false, {1, 1, 0.2f}}}) {
        ai.Owner().SetPosition(c.at);
        EXPECT_EQ(a.IsMoveTo(c.target), c.arrived) << c.target.x << "," << c.target.y << "," << c.target.z;
        EXPECT_EQ(ai.Owner().Position(), c.after);
    }
}

TEST_F(Choice, AStayIsDrawnBetweenItsBounds) {
    bool low = false, high = false;
    for (int i = 0; i < 400; ++i) {
        const float t = NPCAction::RandomLastTime(3, 6);
        ASSERT_GE(t, 3);
        ASSERT_LE(t, 6);
        low = low || t < 3.5f;
        high = high || t > 5.5f;
    }
    EXPECT_TRUE(low && high);
    EXPECT_FLOAT_EQ(NPCAction::RandomLastTime(2, 2), 2);
}

TEST_F(Choice, EndingAScriptedActionCallsItsCallbackOnceAndClearsIt) {
    AIContorller& ai = MakeNpc(kGuard);
    NPCAction a(ai.Owner());
    int calls = 0;
    ai.StoryActionID = "77";
    ai.OnComplatedEvent = [&] { ++calls; };
    a.EndAction();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ai.StoryActionID.empty());
    EXPECT_FALSE(ai.OnComplatedEvent);
    EXPECT_TRUE(ai.Enabled()) << "an NPC keeps its controller";
    // Without a scripted action nothing is called.
    ai.OnComplatedEvent = [&] { ++calls; };
    a.EndAction();
    EXPECT_EQ(calls, 1);
}
