// The NPC controller: its motions, its birth, its frame and its physics step.
#include <gtest/gtest.h>

#include "NpcFixture.h"
#include "npc/IMNPC.h"

using namespace npctest;

class Controller : public NpcFixture {
protected:
    static void Evaluate(AIContorller& ai) { ai.charCtr->ani->Evaluate(); }
    static int NpcState(AIContorller& ai) { return ai.charCtr->ani->GetInt("NPCState"); }
};

TEST_F(Controller, AMotionByParameterStopsTheBodyUnlessItRunsOrWalks) {
    AIContorller& ai = MakeNpc(kGuard);
    CharCtr& c = *ai.charCtr;
    c.SetVelocity({2, 0, 0});
    ai.PlayMotion(NPCAnimatorState::NPCRun);
    EXPECT_EQ(c.body->Velocity(), zn::Vec3(2, 0, 0));
    EXPECT_EQ(NpcState(ai), 2);
    ai.PlayMotion(NPCAnimatorState::NPCTalk);
    EXPECT_EQ(c.body->Velocity(), zn::Vec3(0));
    EXPECT_EQ(NpcState(ai), 12);
    EXPECT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::NPCTalk);
    Evaluate(ai);
    EXPECT_TRUE(ai.IsMotionPlay("NPCStandBy")) << "the parameter alone plays no state";
}

TEST_F(Controller, AForcedMotionPlaysByNameAndTheStandbyDoesNotCutAWalk) {
    AIContorller& ai = MakeNpc(kGuard);
    CharCtr& c = *ai.charCtr;
    ai.ForcePlayMotion("NPCWalk", NPCAnimatorState::NPCWalk);
    Evaluate(ai);
    EXPECT_TRUE(ai.IsMotionPlay("NPCWalk"));
    EXPECT_EQ(NpcState(ai), 3);

    ai.ForcePlayMotion("NPCStandBy", NPCAnimatorState::NPCStandBy);
    Evaluate(ai);
    EXPECT_TRUE(ai.IsMotionPlay("NPCWalk")) << "the walk clip plays on; the parameter asks for standby";
    EXPECT_EQ(NpcState(ai), 1);
    EXPECT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::NPCStandBy);

    // A state played anew without a time starts from 0; the same state again plays on.
    ai.ForcePlayMotion("NPCWorkBegin", NPCAnimatorState::NPCWorkBegin);
    Evaluate(ai);
    c.ani->Update(0.5f);
    ai.ForcePlayMotion("NPCWorkBegin", NPCAnimatorState::NPCWorkBegin);
    Evaluate(ai);
    EXPECT_NEAR(c.ani->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4);
    EXPECT_FALSE(ai.IsMotionComplated("NPCWorkBegin"));
    ai.ForcePlayMotion("NPCWorkBegin", NPCAnimatorState::NPCWorkBegin, 0.25f);
    Evaluate(ai);
    EXPECT_NEAR(c.ani->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-4);
    c.ani->Update(0.75f);
    EXPECT_TRUE(ai.IsMotionComplated("NPCWorkBegin"));
    EXPECT_FALSE(ai.IsMotionComplated("NPCWalk"));
}

TEST_F(Controller, AForcedMotionStopsAFlyerAndAGroundNpcThatIsNotAirborne) {
    struct Case {
        int role;
        int floatPara;
        bool stops;
    };
    for (const Case k : {Case{kGuard, 0, true}, Case{kGuard, 1, false}, Case{kBat, 1, true}}) {
        AIContorller& ai = MakeNpc(k.role);
        CharCtr& c = *ai.charCtr;
        c.m_CharStatesParams->m_FloatPara = k.floatPara;
        c.SetVelocity({1, -2, 0});
        ai.ForcePlayMotion("Idle", NPCAnimatorState::NPCXiuXian1);
        EXPECT_EQ(c.body->Velocity() == zn::Vec3(0), k.stops) << "role " << k.role << " float " << k.floatPara;
        c.SetVelocity({1, -2, 0});
        ai.ForcePlayMotion("NPCRun", NPCAnimatorState::NPCRun);
        EXPECT_EQ(c.body->Velocity(), zn::Vec3(1, -2, 0)) << "a run keeps its velocity";
    }
}

TEST_F(Controller, AMissingStateOrAnimatorIsLoggedAndTheFrameGoesOn) {
    AIContorller& ai = MakeNpc(kGuard, zn::Vec3(0), "Mute");
    ai.ForcePlayMotion("NoSuchState", NPCAnimatorState::NPCTalk);
    EXPECT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::NPCTalk);
    ai.charCtr->ani = nullptr;
    ai.ForcePlayMotion("NPCWalk", NPCAnimatorState::NPCWalk);
    EXPECT_EQ(InfoLinesWith("缺少动画状态 NPCWalk"), 1);
    EXPECT_FALSE(ai.IsMotionPlay("NPCWalk"));
    ai.SetForcePlayMotionState();
    EXPECT_TRUE(ai.InForcePlayMotionState);
    ai.CancelForcePlayMotionState();
    EXPECT_FALSE(ai.InForcePlayMotionState);
}
