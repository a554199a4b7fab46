// The NPC controller: its motions, its birth, its frame and its physics step.
#include <gtest/gtest.h>

#include <cmath>
#include "NpcFixture.h"

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "npc/IMNPC.h"
#include "support/ContentFolder.h"

using namespace npctest;

namespace {

// Stands for a running fight: the controller looks only at its kind and state.
class HeldFight : public NPCAction {
public:
    // The kind and the state are set at construction because the tests put the object straight
    // into ActionList. Nothing starts it first, so it has to count as running from the outset.
    explicit HeldFight(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::Fight;
        State = NPCActionState::Run;
    }
    // Does nothing, so a velocity seen on the body during the fight was set by the test or left by
    // the controller, not made by the action.
    void Action(IMNPC&) override {}
};

}  // namespace

class Controller : public NpcFixture {
protected:
    // Settles the animator after a motion request without moving its clock: a clip at normalized
    // time 0.5 still reads 0.5 afterwards. The state queries below are made after this call.
    static void Evaluate(AIContorller& ai) { ai.charCtr->ani->Evaluate(); }
    // Reads back the parameter that a motion request writes. The tests compare it with plain
    // numbers: 1 for standby, 2 for run, 3 for walk and 12 for talk.
    static int NpcState(AIContorller& ai) { return ai.charCtr->ani->GetInt("NPCState"); }
};

TEST_F(Controller, AMotionByParameterStopsTheBodyUnlessItRunsOrWalks) {
    AIContorller& ai = MakeNpc(kGuard);
    CharCtr& c = *ai.charCtr;
    // The body gets a speed first, so that a motion that stops it can be told from one that leaves
    // it alone.
    c.SetVelocity({2, 0, 0});
    ai.PlayMotion(NPCAnimatorState::NPCRun);
    EXPECT_EQ(c.body->Velocity(), zn::Vec3(2, 0, 0));
    EXPECT_EQ(NpcState(ai), 2);
    ai.PlayMotion(NPCAnimatorState::NPCTalk);
    EXPECT_EQ(c.body->Velocity(), zn::Vec3(0));
    EXPECT_EQ(NpcState(ai), 12);
    EXPECT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::NPCTalk);
    // The parameter is already 12 here, yet the animator stays in standby after evaluating.
    // Whoever needs the talk clip itself must name the state through ForcePlayMotion.
    Evaluate(ai);
    EXPECT_TRUE(ai.IsMotionPlay("NPCStandBy")) << "the parameter alone plays no state";
}

TEST_F(Controller, AForcedMotionPlaysByNameAndTheStandbyDoesNotCutAWalk) {
    AIContorller& ai = MakeNpc(kGuard);
    CharCtr& c = *ai.charCtr;
    // The name picks the animator state and the enum value sets the parameter, so the two can be
    // checked apart.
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
    // Half a second of update brings the clip to 0.5, so it takes one second to play through. The
    // repeated request below must leave that progress alone.
    c.ani->Update(0.5f);
    ai.ForcePlayMotion("NPCWorkBegin", NPCAnimatorState::NPCWorkBegin);
    Evaluate(ai);
    EXPECT_NEAR(c.ani->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4);
    EXPECT_FALSE(ai.IsMotionComplated("NPCWorkBegin"));
    // An explicit start time overrides the play-on rule: the same state jumps back from 0.5 to
    // 0.25.
    ai.ForcePlayMotion("NPCWorkBegin", NPCAnimatorState::NPCWorkBegin, 0.25f);
    Evaluate(ai);
    EXPECT_NEAR(c.ani->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-4);
    // 0.25 plus 0.75 reaches 1.0, the point at which the motion counts as complete. Asking about
    // the walk still gives false, because the question is about the named state and the walk is
    // not the one playing.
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
    // The guard stops with a float value of 0 and keeps its speed with 1, while the bat stops even
    // with 1. The float value therefore protects a ground NPC's fall or jump, but not a flyer's
    // drift.
    for (const Case k : {Case{kGuard, 0, true}, Case{kGuard, 1, false}, Case{kBat, 1, true}}) {
        AIContorller& ai = MakeNpc(k.role);
        CharCtr& c = *ai.charCtr;
        // No frame runs between this line and the request, so the value set by hand is the one the
        // controller reads.
        c.m_CharStatesParams->m_FloatPara = k.floatPara;
        // The speed has a part along x and a part downward, so comparing with the zero vector
        // shows whether both were cleared.
        c.SetVelocity({1, -2, 0});
        ai.ForcePlayMotion("Idle", NPCAnimatorState::NPCXiuXian1);
        EXPECT_EQ(c.body->Velocity() == zn::Vec3(0), k.stops) << "role " << k.role << " float " << k.floatPara;
        // The idle motion may have cleared the velocity, so it is set again before the run is
        // tried.
        c.SetVelocity({1, -2, 0});
        ai.ForcePlayMotion("NPCRun", NPCAnimatorState::NPCRun);
        EXPECT_EQ(c.body->Velocity(), zn::Vec3(1, -2, 0)) << "a run keeps its velocity";
    }
}

TEST_F(Controller, AMissingStateOrAnimatorIsLoggedAndTheFrameGoesOn) {
    AIContorller& ai = MakeNpc(kGuard, zn::Vec3(0), "Mute");
    // The model takes the new motion even though the animator has no such state, so logic that
    // reads NPCAnimatorState goes on as if the clip had played.
    ai.ForcePlayMotion("NoSuchState", NPCAnimatorState::NPCTalk);
    EXPECT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::NPCTalk);
    // With the animator gone the request must write one log line and return, and the query must
    // answer false instead of reaching through the null reference.
    ai.charCtr->ani = nullptr;
    ai.ForcePlayMotion("NPCWalk", NPCAnimatorState::NPCWalk);
    EXPECT_EQ(InfoLinesWith("缺少动画状态 NPCWalk"), 1);
    EXPECT_FALSE(ai.IsMotionPlay("NPCWalk"));
    // The forced-motion hold is a flag of the controller itself, so it can be set and cleared with
    // no animator present.
    ai.SetForcePlayMotionState();
    EXPECT_TRUE(ai.InForcePlayMotionState);
    ai.CancelForcePlayMotionState();
    EXPECT_FALSE(ai.InForcePlayMotionState);
}

TEST_F(Controller, CreationMakesTheCharacterStaticWithARandomMovePowerUnderScriptedControl) {
    // The move power is drawn at random, so one creation would show little. Twenty draws test the
    // range: 3001 * 0.85 is cut to 2550 and 3001 * 1.15 to 3451.
    for (int i = 0; i < 20; ++i) {
        CharCtr& c = MakeChar(kGuard, {0, 0, 0});
        // Has to be set before the component is added, because creation scales the value it finds.
        // 3001 is not round, so most factors leave a fraction and the whole-number check has
        // something to catch.
        c.m_MovePower = 3001;
        auto& ai = c.Owner().AddComponent<AIContorller>();
        EXPECT_EQ(ai.charCtr.Get(), &c);
        EXPECT_TRUE(c.IsStatic);
        EXPECT_GE(c.m_MovePower, std::trunc(3001 * 0.85f));
        EXPECT_LE(c.m_MovePower, std::trunc(3001 * 1.15f));
        EXPECT_EQ(c.m_MovePower, std::trunc(c.m_MovePower));
        EXPECT_EQ(c.m_CharStatesParams->m_HandController, 1);
        EXPECT_GT(c.IgnoreCharColliderLastTime, 1e30f) << "a static NPC ignores the other characters";
        EXPECT_TRUE(ai.IsAfterBorn);
        EXPECT_TRUE(ai.IsGuideModeLoop);
        EXPECT_EQ(ai.InitSideNum, Model::Entity::CampType::None);
    }
    // Without a character the creation only logs.
    auto& bare = zn::SceneObject::Create("Bare").AddComponent<AIContorller>();
    // The reference to the character stays empty, and creation goes through without it.
    EXPECT_FALSE(bare.charCtr);
    EXPECT_EQ(InfoLinesWith("Bare has no character controller"), 1);
}

TEST_F(Controller, TheFirstActivationFillsTheModelWritesTheSideAndShowsThePartMeshes) {
    // Entries of PartMeshList are separated by a bar, and the last field of an entry says whether
    // the mesh is shown: false for the helmet, true for the cape.
    WriteTable("Role",
               "ID,RoleName,Type,Species,ActivityRange,PartMeshList\n"
               "540,Zirireve,Player,Animal,Ground,\n"
               "541,Guard,NPC,Animal,Ground,Helmet*x*false|Cape*x*true\n"
               "542,Bat,NPC,Animal,Air,\n");
    WriteTable("CharActionModel",
               "ID,ModelName,IsGuideMode,IsGuideModeLoop,GuidModelActions\n1,Guard,True,True,Talk\n");
    // Built as the bat but renamed to Guard below. The space range still comes from the bat, Air,
    // while the action model and the part list follow the name.
    CharCtr& c = MakeChar(kBat, {1, 2, 0});
    // Both children start in the opposite of their listed state, the helmet active and the cape
    // inactive, so each check proves that the controller switched the mesh.
    zn::SceneObject::Create("Helmet", &c.Owner());
    zn::SceneObject::Create("Cape", &c.Owner()).SetActive(false);
    c.m_RoleName = "Guard";  // the role's model by name
    auto& ai = c.Owner().AddComponent<AIContorller>();
    // Set after the component is added but before the first frame, since the side is written to
    // the role on first activation.
    ai.InitSideNum = Model::Entity::CampType::Player;
    zn::Runtime::Frame();
    IMNPC& m = *ai.imNPC;
    EXPECT_EQ(m.AICtr.Get(), &ai);
    EXPECT_EQ(m.BornPosition, zn::Vec3(1, 2, 0));
    // The model keeps the character's speeds divided by 461, so a move speed of 922 would give a
    // run speed of 2.
    EXPECT_FLOAT_EQ(m.RunSpeed, c.GetMoveSpeed() / 461);
    EXPECT_FLOAT_EQ(m.WalkSpeed, c.GetWalkSpeed() / 461);
    EXPECT_EQ(m.ActionRange, Model::Entity::SpaceRange::Air);
    EXPECT_FALSE(c.body->UseGravity) << "the controller applies gravity itself";
    EXPECT_EQ(ai.GetComponent<CharInstanceModel>()->RoleStatus->SideNum, Model::Entity::CampType::Player);
    EXPECT_EQ(ai.CurrentActionModel, "Guard");
    EXPECT_TRUE(ai.RawIsGuideMode && ai.RawIsGuideModeLoop);
    EXPECT_EQ(ai.RawGuideActions, "Talk");
    EXPECT_FALSE(c.Owner().FindChild("Helmet")->ActiveSelf());
    EXPECT_TRUE(c.Owner().FindChild("Cape")->ActiveSelf()) << "the role's list names the meshes of its parts";
}

TEST_F(Controller, AScenePlacesAnNpcWithTheSideItTakesWhenItFirstBecomesActive) {
    zn::test::ContentFolder content;
    content.Write("Scenes/Camp.scene", R"({
        "objects": [
            {"name": "Sentry", "components": [
                {"component": "AIContorller", "InitSideNum": "ZYZX", "WarnDistanceX": 4},
            ]},
            {"name": "Drifter", "components": [{"component": "AIContorller"}]},
        ],
    })");
    // No frame runs after loading, so the checks read the fields just as the scene text set them.
    // The side is given by its enum name, not by a number.
    ASSERT_TRUE(zn::Scene::LoadNow("Camp"));
    const auto* sentry = zn::Scene::Find("Sentry")->GetComponent<AIContorller>();
    ASSERT_TRUE(sentry);
    EXPECT_EQ(sentry->InitSideNum, Model::Entity::CampType::ZYZX);
    EXPECT_FLOAT_EQ(sentry->WarnDistanceX, 4);
    EXPECT_EQ(zn::Scene::Find("Drifter")->GetComponent<AIContorller>()->InitSideNum, Model::Entity::CampType::None)
        << "left out, the role's own side stands";
}

TEST_F(Controller, TheBirthHoldsTheNpcAtDepthZeroUntilTheBornStateHasPlayed) {
    MakePlayer();
    WriteTable("CharActionModel", "ID,ModelName\n1,Guard\n");
    Floor(-5, 5);
    AIContorller& ai = MakeNpc(kGuard, {0, 0, 0.4f});
    // This frame fills the model and picks an action model. The name is cleared next, so that its
    // return can mark the end of the birth.
    zn::Runtime::Frame();
    ai.CurrentActionModel.clear();
    ai.Born();
    EXPECT_FALSE(ai.IsAfterBorn);
    EXPECT_FLOAT_EQ(ai.MinBornTime, 0.08f);
    int held = 0;
    // The limit of 120 frames makes a birth that never ends fail the checks below instead of
    // hanging the test.
    for (int i = 0; i < 120 && !ai.IsAfterBorn; ++i) {
        // Pushes the NPC off the plane again before every frame. Without this, one correction
        // would leave the depth at 0 and the count would not show that it is held throughout.
        ai.Owner().SetPosition({0, ai.Owner().Position().y, 0.4f});
        zn::Runtime::Frame();
        // Counts the frames that brought the depth back from 0.4 to exactly 0.
        held += ai.Owner().Position().z == 0;
        if (!ai.IsAfterBorn) {
            EXPECT_TRUE(ai.CurrentActionModel.empty()) << "no model before the birth ends";
        }
    }
    EXPECT_TRUE(ai.IsAfterBorn);
    // A second is 60 frames in these tests, so the count has to lie near 60, with a margin on both
    // sides.
    EXPECT_GT(held, 50) << "about a second of birth";
    EXPECT_LT(held, 70);
    EXPECT_EQ(ai.Owner().Position().z, 0);
    EXPECT_EQ(ai.CurrentActionModel, "Guard");
}

TEST_F(Controller, ItWalksTowardWhereItLooksAndFacesIt) {
    MakePlayer();
    Floor(-20, 20);
    AIContorller& ai = MakeNpc(kGuard, {0, 0, 0});
    CharCtr& c = *ai.charCtr;
    // The first frames fill the model and let the body settle on the floor, so the speeds below
    // come from walking.
    zn::Runtime::Frames(5);
    IMNPC& m = *ai.imNPC;
    // The look-at point, the move type and the motion work together: the point gives the
    // direction, and the other two say that it walks and how fast.
    m.CurrentLookAt = zn::Vec3(-8, 0, 0);
    m.MoveType = Model::Entity::MoveType::Walk;
    m.NPCAnimatorState = NPCAnimatorState::NPCWalk;
    zn::Runtime::Frames(30);
    EXPECT_FALSE(c.m_CharStatesParams->IsCharForword);
    EXPECT_NEAR(c.body->Velocity().x, -m.WalkSpeed, 1e-3);
    EXPECT_LT(ai.Owner().Position().x, -0.2f);
    EXPECT_GT(ai.Owner().LocalEuler().y, 150) << "the body turns toward the point over the steps";

    m.MoveType = Model::Entity::MoveType::Run;
    // The extra speed multiplies the run speed, so with 2 the body must move at twice RunSpeed.
    m.AdditionSpeed = 2;
    m.NPCAnimatorState = NPCAnimatorState::NPCRun;
    m.CurrentLookAt = zn::Vec3(8, 0, 0);
    zn::Runtime::Frames(30);
    EXPECT_TRUE(c.m_CharStatesParams->IsCharForword);
    EXPECT_NEAR(c.body->Velocity().x, 2 * m.RunSpeed, 1e-3);
    // Any other motion stands still on the ground.
    m.NPCAnimatorState = NPCAnimatorState::NPCTalk;
    zn::Runtime::Frames(3);
    EXPECT_NEAR(c.body->Velocity().x, 0, 1e-4);
}

TEST_F(Controller, AWalkerTurnsAboutAtACliffUnlessItFights) {
    MakePlayer({-15, 0, 0});
    // The floor ends at x = 2 and the guard starts at 1.9, so running forward would take it over
    // the edge almost at once.
    Floor(-20, 2);
    AIContorller& ai = MakeNpc(kGuard, {1.9f, 0, 0});
    CharCtr& c = *ai.charCtr;
    zn::Runtime::Frames(5);
    IMNPC& m = *ai.imNPC;
    const CharStatesParams& s = *c.m_CharStatesParams;
    // Running with its back to the floor and its front over the edge, and nowhere to look.
    m.NPCAnimatorState = NPCAnimatorState::NPCRun;
    // The facing is set by hand because no look-at point is given here, and this is what aims the
    // guard at the drop.
    c.SetCharForword(true, true, false, true);
    zn::Runtime::Frames(2);
    EXPECT_FALSE(s.IsCharForword) << "it turned about at the edge";
    // Thirty more frames would show a guard that flips back and forth at the edge, since its
    // facing would change again.
    zn::Runtime::Frames(30);
    EXPECT_FALSE(s.IsCharForword) << "once: the floor lies ahead now";
    EXPECT_GT(ai.Owner().Position().y, -0.1f);

    // Running towards the edge it stops there.
    ai.Owner().SetPosition({0, 0, 0});
    // Now there is a point to run to, beyond the edge at x = 8. The guard has to stop near x = 2
    // and not turn away from its goal.
    m.CurrentLookAt = zn::Vec3(8, 0, 0);
    zn::Runtime::Frames(240);
    EXPECT_LT(ai.Owner().Position().x, 2.1f) << "it stopped at the edge";
    EXPECT_GT(ai.Owner().Position().y, -0.1f);

    // A running fight keeps going over the edge.
    m.ActionList.push_back(std::make_shared<HeldFight>(ai.Owner()));
    // Checked first, because the fall below proves something only if the controller takes the held
    // action for a running fight.
    EXPECT_TRUE(ai.IsInFighting());
    zn::Runtime::Frames(120);
    EXPECT_LT(ai.Owner().Position().y, -1) << "it fell";
}

TEST_F(Controller, APlantWithoutTurningNeitherFacesNorMovesButFallsAndAFlyerMovesInDepthAndHeight) {
    MakePlayer();
    // No floor is made here, so the flower is free to fall from height 3 while the bat has to hold
    // itself up.
    AIContorller& flower = MakeNpc(kFlower, {0, 3, 0});
    AIContorller& bat = MakeNpc(kBat, {5, 3, 0});
    zn::Runtime::Frames(3);
    for (AIContorller* ai : {&flower, &bat}) {
        // The point lies up and to the left of each NPC, so a move toward it shows in x and y at
        // once.
        ai->imNPC->CurrentLookAt = ai->Owner().Position() + zn::Vec3(-3, 3, 0);
        ai->imNPC->NPCAnimatorState = NPCAnimatorState::NPCRun;
    }
    // The flower's facing is recorded, not assumed, because the check is that it stays the same,
    // whichever way it began.
    const bool facing = flower.charCtr->m_CharStatesParams->IsCharForword;
    zn::Runtime::Frames(20);
    EXPECT_EQ(flower.charCtr->m_CharStatesParams->IsCharForword, facing);
    EXPECT_NEAR(flower.charCtr->body->Velocity().x, 0, 1e-4);
    EXPECT_LT(flower.Owner().Position().y, 2.8f) << "gravity still pulls a plant";
    const zn::Vec3 v = bat.charCtr->body->Velocity();
    EXPECT_LT(v.x, 0);
    EXPECT_GT(v.y, 0) << "a flyer climbs toward the point";
    // The speed is measured along the whole direction. Flying at 45 degrees gives each axis about
    // 0.71 of RunSpeed, not the full speed on both.
    EXPECT_NEAR(glm::length(v), bat.imNPC->RunSpeed, 1e-3);
    EXPECT_FALSE(bat.charCtr->m_CharStatesParams->IsCharForword);
}

TEST_F(Controller, ADisabledControllerStillStartsButNeitherChoosesNorMoves) {
    MakePlayer();
    WriteTable("CharActionModel",
               "ID,ModelName,IsGuideMode,IsGuideModeLoop,GuidModelActions\n1,Guard,True,True,Talk\n");
    CharCtr& c = MakeChar(kGuard, {0, 0, 0});
    auto& ai = c.Owner().AddComponent<AIContorller>();
    // Set before the first frame: the start must still link the model and choose the action model,
    // while the guide pass and the movement wait.
    ai.DisableAI = true;
    zn::Runtime::Frame();
    EXPECT_EQ(ai.imNPC->AICtr.Get(), &ai);
    EXPECT_EQ(ai.CurrentActionModel, "Guard");
    ai.imNPC->CurrentLookAt = zn::Vec3(5, 0, 0);
    ai.imNPC->NPCAnimatorState = NPCAnimatorState::NPCRun;
    zn::Runtime::Frames(10);
    EXPECT_NEAR(c.body->Velocity().x, 0, 1e-4);
    EXPECT_FALSE(ai.IsGuideModeStart) << "the guide pass never started";
    // Nothing is set up again after enabling. The look-at point, the run and the guide text given
    // earlier take effect within two frames.
    ai.DisableAI = false;
    zn::Runtime::Frames(2);
    EXPECT_TRUE(ai.IsGuideModeStart);
    EXPECT_GT(c.body->Velocity().x, 0);
}

TEST_F(Controller, AGuidePassCopiesTheTextAndALoopingOneStartsOverWhenItRunsOut) {
    MakePlayer();
    AIContorller& ai = MakeNpc(kGuard);
    zn::Runtime::Frame();
    ai.IsGuideMode = true;
    ai.GuideActions = "Talk|WalkTo";
    // This one frame starts the pass, copies the two words and already uses up the first, which
    // leaves WalkTo.
    zn::Runtime::Frame();
    EXPECT_TRUE(ai.IsGuideModeStart);
    // Neither kind is in the list: one word goes per frame, and the looping pass refills at once.
    EXPECT_EQ(ai.CurrentGuideActions, "WalkTo");
    // Takes the last word, and the looping pass refills the text within the same frame, so it is
    // not seen empty between rounds.
    zn::Runtime::Frame();
    EXPECT_EQ(ai.CurrentGuideActions, "Talk|WalkTo");
    ai.IsGuideModeLoop = false;
    // Two frames use up the two words, and the third shows that without the loop the text stays
    // empty.
    zn::Runtime::Frames(3);
    EXPECT_EQ(ai.CurrentGuideActions, "");
}

TEST_F(Controller, AConfusedNpcFightsForThePlayerAndReturnsToItsRowsSide) {
    WriteTable("Role",
               "ID,RoleName,Type,Species,ActivityRange,SideNum\n540,Zirireve,Player,Animal,Ground,Player\n"
               "541,Guard,NPC,Animal,Ground,Monster\n");
    WriteTable("StatusFuncEvent", "ID,OwnerID,EventName\n1,900,Confuse\n");
    MakePlayer();
    AIContorller& ai = MakeNpc(kGuard);
    auto& role = *ai.GetComponent<CharInstanceModel>()->RoleStatus;
    // The side differs from the guard's row before the confusion starts. Ending as Monster
    // therefore shows that the row is read again and that the earlier side is not remembered.
    role.SideNum = Model::Entity::CampType::NonStandPoint;  // changed by a scripted event
    zn::Runtime::Frame();
    auto confusion = std::make_shared<Model::Logic::CharStatusRes>();
    // Matches the OwnerID of the event row above, so the status and its Confuse event belong
    // together.
    confusion->MoldeID = 900;
    confusion->m_CurLastTime = 100;
    confusion->m_AddBufferCount = 1;
    confusion->statusFuncEventList[Model::Entity::StatusFuncType::Confuse].push_back(
        Model::Logic::LBase::Get<Model::Entity::EStatusFuncEvent>(1));
    auto& list = ai.GetComponent<CharInstanceModel>()->m_CharStatusResList;
    list.push_back(confusion);
    zn::Runtime::Frame();
    EXPECT_EQ(role.SideNum, Model::Entity::CampType::Player);
    EXPECT_TRUE(ai.m_IsConfuse);
    // Removing the status is enough: the controller notices its absence in the next frame and
    // gives the side back.
    list.clear();
    zn::Runtime::Frame();
    EXPECT_EQ(role.SideNum, Model::Entity::CampType::Monster);
    EXPECT_FALSE(ai.m_IsConfuse);
}

TEST_F(Controller, AStuckNpcGoesBackToItsBornPointOnceThePlayerIsFar) {
    CharCtr& player = MakePlayer({3, 0, 0});
    AIContorller& ai = MakeNpc(kGuard, {0, 0, 0});
    zn::Runtime::Frame();
    ai.imNPC->CanNotBackToBorn = true;
    // Two units from the born point and one from the player, who therefore still keeps the NPC
    // where it is.
    ai.Owner().SetPosition({2, 0, 0});
    zn::Runtime::Frames(2);
    EXPECT_TRUE(ai.imNPC->CanNotBackToBorn) << "the player is near";
    // Now 38 units away. Within two frames the NPC must be back at x = 0 and the flag cleared.
    player.Owner().SetPosition({40, 0, 0});
    zn::Runtime::Frames(2);
    EXPECT_FALSE(ai.imNPC->CanNotBackToBorn);
    EXPECT_NEAR(ai.Owner().Position().x, 0, 0.05f);
}

class SavedNpc : public Controller {
protected:
    // Switches saving on and gives the store a new game for each test, so records left by one test
    // cannot be found by the next.
    void SetUp() override {
        Controller::SetUp();
        auto& store = Model::DAL::StatusManager::Instance();
        store.Enable = true;
        store.GStatus = std::make_shared<Model::InstanceModel::IMGame>();
    }
    // Returns the store's own list by reference, so a record pushed here is what the controller
    // finds. It needs the game made in SetUp and must not be called before it.
    static std::vector<std::shared_ptr<Model::InstanceModel::IMRole>>& Saved() {
        return Model::DAL::StatusManager::Instance().GStatus->RoleStatusList;
    }
};

TEST_F(SavedNpc, ANewSavedNpcIsRegisteredAndItsPositionAndRecordFollowIt) {
    MakePlayer();
    Floor(-10, 10);
    AIContorller& ai = MakeNpc(kGuard, {2, 0, 0}, "Sentry");
    // Like the side, this must be set before the first frame, which is when the NPC looks for its
    // record or adds one.
    ai.SaveStatus = true;
    ai.InitSideNum = Model::Entity::CampType::NonStandPoint;
    auto role = ai.GetComponent<CharInstanceModel>()->RoleStatus;
    role->Name = "Sentry";  // as the gate's loading names it
    zn::Runtime::Frame();
    ASSERT_EQ(Saved().size(), 1u);
    // Compares pointers: the store holds the role object itself, not a copy, so later changes to
    // the role are changes to the saved record.
    EXPECT_EQ(Saved()[0], role);
    EXPECT_EQ(role->SideNum, Model::Entity::CampType::NonStandPoint);
    EXPECT_DOUBLE_EQ(role->PositionX, 2);

    ai.Owner().SetPosition({3, 0, 0});
    zn::Runtime::Frames(3);
    EXPECT_NEAR(role->PositionX, 3, 0.01) << "a physics step records the new position";
    while (zn::Time::FrameCount() % 120 != 119) zn::Runtime::Frame();
    // The loop above stops at a count such as 239, so the next frame is number 240, a multiple of
    // 120. The false name shows that the full write took place.
    role->Name = "renamed";
    zn::Runtime::Frame();
    EXPECT_EQ(role->Name, "Sentry") << "every 120th frame the whole record is written under the object's name";
    // The full write updates the entry that is there and must not add a second one.
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(SavedNpc, ASavedNpcWhoseRecordHasNoLifeLeftGoesAsSoonAsItIsActive) {
    MakePlayer();
    auto dead = std::make_shared<Model::InstanceModel::IMRole>();
    // Name and role match the NPC made below, which is how the stored record becomes its own. It
    // must be in the store before the first frame.
    dead->Name = "Sentry";
    dead->RoleID = kGuard;
    dead->CurHP = 0;
    dead->Level = 1;
    dead->FightAttribute->LifeLimit = 100;  // as stored
    Saved().push_back(dead);
    AIContorller& ai = MakeNpc(kGuard, {2, 0, 0}, "Sentry");
    ai.SaveStatus = true;
    // The controller is gone after the frames, so ai must not be used then. The checks go through
    // this reference to the object instead.
    const zn::Ref<zn::SceneObject> npc = ai.OwnerRef();
    zn::Runtime::Frames(2);
    // Released to the character pool: its body is held and its controller goes (an object the pool did not make
    // stays where it is).
    ASSERT_TRUE(npc);
    EXPECT_TRUE(npc->GetComponent<zn::Rigidbody>()->IsKinematic);
    EXPECT_FALSE(npc->GetComponent<AIContorller>());
}

TEST_F(Controller, WithoutAMotionOrAtWorkItFallsUntilItFirstLandsThenHoldsStillButAFightMovesItself) {
    MakePlayer();
    AIContorller& ai = MakeNpc(kGuard, {0, 5, 0});
    CharCtr& c = *ai.charCtr;
    zn::Runtime::Frame();
    ASSERT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::Unknown);
    // There is no floor, so this flag alone tells the controller whether the NPC has landed. While
    // it is false, the body drops at about 10.
    c.isFristTouchGround = false;
    zn::Runtime::Frame();
    EXPECT_NEAR(c.body->Velocity().y, -10, 0.5f);
    ai.imNPC->NPCAnimatorState = NPCAnimatorState::NPCWorkBegin;
    // The NPC is still in mid-air, but once the flag says it has landed, a working NPC is held
    // still and no longer falls.
    c.isFristTouchGround = true;
    zn::Runtime::Frame();
    EXPECT_NEAR(glm::length(c.body->Velocity()), 0, 0.3f);

    auto fight = std::make_shared<HeldFight>(ai.Owner());
    ai.imNPC->ActionList.push_back(fight);
    // The fight is both in the list and the current action, and the motion is Unknown again, the
    // case that stood still or fell a moment ago.
    ai.imNPC->CurrentAction = fight;
    ai.imNPC->NPCAnimatorState = NPCAnimatorState::Unknown;
    c.SetVelocity({4, 0, 0});
    zn::Runtime::Frame();
    EXPECT_GT(c.body->Velocity().x, 1) << "the fight's own velocity is left alone";
}

TEST_F(Controller, AForcedMotionHoldsTheBodyAndTheChoiceAndStopEndsOnlyARunOrWalk) {
    MakePlayer();
    Floor(-10, 10);
    AIContorller& ai = MakeNpc(kGuard);
    CharCtr& c = *ai.charCtr;
    zn::Runtime::Frame();
    ai.IsGuideMode = true;
    ai.GuideActions = "Talk";
    ai.imNPC->CurrentLookAt = zn::Vec3(5, 0, 0);
    ai.imNPC->NPCAnimatorState = NPCAnimatorState::NPCRun;
    // Both the guide pass and the run are ready to go by now, so the hold is what keeps them back
    // for five frames.
    ai.SetForcePlayMotionState();
    zn::Runtime::Frames(5);
    EXPECT_NEAR(c.body->Velocity().x, 0, 1e-4);
    EXPECT_FALSE(ai.IsGuideModeStart);
    ai.CancelForcePlayMotionState();
    zn::Runtime::Frames(2);
    EXPECT_GT(c.body->Velocity().x, 0);
    EXPECT_TRUE(ai.IsGuideModeStart);

    ai.Stop();
    EXPECT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::NPCStandBy);
    // Talk is neither a run nor a walk, so the second Stop must leave it as it is.
    ai.imNPC->NPCAnimatorState = NPCAnimatorState::NPCTalk;
    ai.Stop();
    EXPECT_EQ(ai.imNPC->NPCAnimatorState, NPCAnimatorState::NPCTalk);
}
