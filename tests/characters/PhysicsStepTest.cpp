// The controller's physics step on real physics: speeds, ground and air moves, stopping, gravity, ladders, edges,
// the body box, regeneration and platforms.
#include <gtest/gtest.h>

#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "StatusRecord.h"
#include "characters/CharacterFixture.h"
#include "characters/ClimbTriggerCtr.h"
#include "engine/physics/Physics.h"
#include "world/SharedBattleCtr.h"

using namespace zn;
using namespace zn::test;

namespace {

// Tests here either call OnStep directly, which shows what the controller alone writes in one
// step, or run Runtime frames, where physics also integrates gravity and moves the body. Inputs
// are set straight into the state fields, so a field left over from an earlier row or step can
// change a later expectation.
class PhysicsStep : public CharacterFixture {
protected:
    // The heroine standing on a long floor at x = 0, settled for a frame. Her landing state is what a landing
    // sensor would report.
    CharCtr& Heroine(float movePower = 3000) {
        Floor(-20, 60);
        CharCtr& c = MakeChar(kHeroine, {0, 0, 0}, movePower);
        // Set by hand because this character gets no landing sensor of its own unless a test adds
        // one.
        c.m_CharStatesParams->m_LandingTriggerState = true;
        Runtime::Frame();
        // Written after the frame, so she counts as grounded (0) whatever the settling frame made
        // of it; 1 means in the air.
        c.m_CharStatesParams->m_FloatPara = 0;
        return c;
    }
};

}  // namespace

TEST_F(PhysicsStep, SpeedsFollowPowerAttributesAndWhatSheRunsInto) {
    Floor(-20, 20);
    CharCtr& heroine = MakeChar(kHeroine, {0, 0, 0});
    CharCtr& soft = MakeChar(kGhost, {5, 0, 0}, 1000, "Ghost");
    CharCtr& solid = MakeChar(kMonster, {-5, 0, 0}, 1000, "Scarecrow");
    // Running is the move power times 1 + MoveSpeed, so 3000 at 0.1 gives 3300, and 0.4 of that
    // against a solid character, 1200. Walking uses its own power with the same bonus, 1000 to
    // 1100, or without one a quarter of the run: 461 gives 115.25 and the slowed 1200 gives 300.
    // The ghost slows nothing.
    const struct {
        float move, walk;
        double moveSpeed;
        const CharCtr* crash;
        float run, walkSpeed;
    } cases[] = {
        {461, 0, 0, nullptr, 461, 115.25f},  {3000, 1000, 0.1, nullptr, 3300, 1100}, {3000, 0, 0.1, nullptr, 3300, 825},
        {3000, 1000, 0, &solid, 1200, 1000},  // a walk power of its own is not slowed
        {3000, 0, 0, &solid, 1200, 300},     {3000, 1000, 0, &soft, 3000, 1000},
    };
    // One heroine serves the whole table, so each pass writes every input again, including a null
    // crash object; otherwise the slowdown of an earlier row would carry over.
    for (const auto& k : cases) {
        heroine.m_MovePower = k.move;
        heroine.m_WalkPower = k.walk;
        heroine.model->RoleStatus->FightAttribute->MoveSpeed = k.moveSpeed;
        heroine.IsCrashToNpc = k.crash != nullptr;
        heroine.CrashToNpcObj = k.crash ? k.crash->OwnerRef() : nullptr;
        EXPECT_FLOAT_EQ(heroine.GetMoveSpeed(), k.run) << k.move << " " << k.moveSpeed;
        EXPECT_FLOAT_EQ(heroine.GetWalkSpeed(), k.walkSpeed) << k.move << " " << k.walk;
        // Pushing is taken from the final run speed, bonus and slowdown included: 3300 gives 495
        // and 1200 gives 180.
        EXPECT_FLOAT_EQ(heroine.GetPushPullSpeed(), k.run * 0.15f);
    }
    // Without a status holder the powers are the speeds.
    SceneObject::DestroyNow(*heroine.model);
    // The pointer must be cleared by hand to reach the branch without a holder. The move power is
    // still 3000 from the last row, whose crash partner was the ghost, so no slowdown mixes in.
    heroine.model = nullptr;
    heroine.m_WalkPower = 700;
    EXPECT_FLOAT_EQ(heroine.GetMoveSpeed(), 3000);
    EXPECT_FLOAT_EQ(heroine.GetWalkSpeed(), 700);
}

TEST_F(PhysicsStep, RunsAtPowerOver461EitherWayAndStopsDeadOnRelease) {
    // Speed in units per second is power over 461, so 2305 runs at 5.
    CharCtr& c = Heroine(2305);
    CharStatesParams& s = *c.m_CharStatesParams;
    // A negative value means the landing ignore has run out, which a standing character needs
    // before the step stops her.
    s.m_LastIgloreLandingTime = -1;
    // Facing alone gives the direction of the run. The second pass begins where the first one
    // ended, so the distance is measured from a fresh start position.
    for (const bool right : {true, false}) {
        s.IsCharForword = right;
        s.m_IsMoving = true;
        Play(c, "Run");
        const float startX = c.Owner().Position().x;
        // Sixty frames are one second. The distance tolerance of 0.1 leaves room for a little more
        // than one step of travel, 5 / 60 or about 0.083.
        Runtime::Frames(60);
        const float side = right ? 1.f : -1.f;
        EXPECT_NEAR(Velocity(c).x, side * 5, 1e-4);
        EXPECT_NEAR(c.Owner().Position().x - startX, side * 5, 0.1f) << "one second of running";
        s.m_IsMoving = false;
        Play(c, "StandBy");
        // A single frame has to be enough: the speed is cleared rather than slowed down, and
        // gravity is switched off while she stands.
        Runtime::Frame();
        EXPECT_LT(glm::length(Velocity(c)), 1e-3f);
        EXPECT_FALSE(c.IsUseGravity);
    }
}

TEST_F(PhysicsStep, GroundMoveWaitsForStatesThatAllowIt) {
    // A power of 461 gives exactly 1 unit per second, so the expected speeds read as moved or not
    // moved.
    CharCtr& c = Heroine(461);
    CharStatesParams& s = *c.m_CharStatesParams;
    s.m_LastIgloreLandingTime = 1;  // keeps the stop out of the way
    // The first six rows vary only the animation state. The last two repeat Run, which is allowed
    // to move, with one blocker each: a running disable timer, then the time-out flag.
    const struct {
        const char* state;
        bool disabled, timeOut;
        float expectX;
    } cases[] = {
        {"Run", false, false, 1},     {"Walk", false, false, 1},     {"StandBy", false, false, 1},
        {"RunTurn", false, false, 0}, {"PushPara", false, false, 0}, {"Getup", false, false, 0},
        {"Run", true, false, 0},      {"Run", false, true, 0},
    };
    for (const auto& k : cases) {
        // Without this reset the speed of the row before would remain, and a blocked row could not
        // show 0.
        c.SetVelocity(0, 0, 0);
        s.m_IsMoving = true;
        s.m_DisableLastTime = k.disabled ? 1.f : 0.f;
        s.TimeOut = k.timeOut;
        Play(c, k.state);
        c.OnStep();
        EXPECT_FLOAT_EQ(Velocity(c).x, k.expectX) << k.state << " disabled " << k.disabled << " time out " << k.timeOut;
    }
}

TEST_F(PhysicsStep, StandingStillIsNotStoppedWhileTheLandingIgnoreRuns) {
    CharCtr& c = Heroine();
    CharStatesParams& s = *c.m_CharStatesParams;
    // Zero still counts as running: the stop needs a value below zero, so only the -1 pass clears
    // the speed of 3.
    for (const float ignore : {0.f, 0.2f, -1.f}) {
        c.SetVelocity(3, 0, 0);
        s.m_LastIgloreLandingTime = ignore;
        c.OnStep();
        EXPECT_EQ(Velocity(c).x == 0, ignore < 0) << ignore;
    }
}

TEST_F(PhysicsStep, GravityPullsGroundRolesAndCapsTheirFall) {
    Floor(-20, 20, -100);
    // She starts 120 above the floor, far enough that no one lands during the test and the speeds
    // stay those of free fall.
    CharCtr& heroine = MakeChar(kHeroine, {0, 20, 0});
    CharCtr& bat = MakeChar(kBat, {5, 20, 0}, 1000, "Bat");
    for (CharCtr* c : {&heroine, &bat}) c->m_CharStatesParams->m_FloatPara = 1;
    // Half a second at 37 gives -18.5. The tolerance is one and a half steps of gravity, about
    // 0.93, so it does not matter whether the last step has been counted.
    Runtime::Frames(30);
    EXPECT_NEAR(Velocity(heroine).y, -37 * 0.5f, 37 / 60.f * 1.5f) << "free fall for half a second";
    // She is already falling faster than 14, so the change to Float shows the cap at work. The
    // controller cuts the speed to -14 first and physics then adds 37 / 60, which leaves about
    // -14.62.
    Play(heroine, "Float");
    Runtime::Frame();
    EXPECT_NEAR(Velocity(heroine).y, -14 + (-37 / 60.f), 1e-3) << "capped in Float, then one step of gravity";
    EXPECT_NEAR(Velocity(bat).y, 0, 1e-4) << "flying roles have no gravity";
    EXPECT_NEAR(bat.Owner().Position().y, 20, 1e-3);

    // Upward speed is capped at MaxDropSpeed while the controller's gravity acts.
    heroine.SetVelocity(0, 30, 0);
    // A direct step involves no integration, so the capped value is exact, unlike the falling
    // speed above.
    heroine.OnStep();
    EXPECT_FLOAT_EQ(Velocity(heroine).y, 14);
}

TEST_F(PhysicsStep, OnlyTheHeroineStepsWhileTheWorldWaits) {
    Floor(-20, 20);
    CharCtr& heroine = MakeChar(kHeroine, {0, 0, 0}, 461);
    CharCtr& monster = MakeChar(kMonster, {5, 0, 0}, 461);
    Runtime::Frame();
    for (CharCtr* c : {&heroine, &monster}) {
        c->m_CharStatesParams->m_IsMoving = true;
        // A running landing ignore keeps the stop from clearing the speed that the run sets.
        c->m_CharStatesParams->m_LastIgloreLandingTime = 1;
        Play(*c, "Run");
        c->SetVelocity(0, 0, 0);
    }
    // Any wait time above zero holds the monster's whole step back, while the heroine still gets
    // her speed of 461 / 461 = 1.
    SharedBattleCtr::FixWaitTime = 1;
    heroine.OnStep();
    // The timer serves as a witness: a step that ran would have taken time off it, so an unchanged
    // 1 proves the step returned before its timers.
    monster.m_CharStatesParams->m_DisableLastTime = 1;
    monster.OnStep();
    EXPECT_FLOAT_EQ(Velocity(heroine).x, 1);
    EXPECT_FLOAT_EQ(Velocity(monster).x, 0);
    EXPECT_FLOAT_EQ(monster.m_CharStatesParams->m_DisableLastTime, 1) << "no timers either";
    // The wait is a static value shared by all characters, so it has to be cleared before the
    // monster's timer can run again.
    SharedBattleCtr::FixWaitTime = 0;
    monster.OnStep();
    EXPECT_LT(monster.m_CharStatesParams->m_DisableLastTime, 1);
}

TEST_F(PhysicsStep, NoStepWithoutAPlayerWithAHolderOrWhileStopped) {
    Floor(-20, 20);
    // The monster must be created and stepped before the heroine exists, since the first check
    // depends on there being no player.
    CharCtr& monster = MakeChar(kMonster, {5, 0, 0});
    CharStatesParams& s = *monster.m_CharStatesParams;
    // Each step that really runs takes Time::Step() off this timer, so its value tells whether the
    // step was skipped.
    s.m_DisableLastTime = 1;
    monster.OnStep();
    EXPECT_FLOAT_EQ(s.m_DisableLastTime, 1) << "no player yet";
    CharCtr& heroine = MakeChar(kHeroine, {0, 0, 0});
    Model::Logic::LGame::IsStop = true;
    monster.OnStep();
    EXPECT_FLOAT_EQ(s.m_DisableLastTime, 1) << "stopped";
    // The stop flag is global. With it cleared and a player present, exactly one step's time is
    // gone, which also shows that the two skipped steps took nothing.
    Model::Logic::LGame::IsStop = false;
    monster.OnStep();
    EXPECT_NEAR(s.m_DisableLastTime, 1 - Time::Step(), 1e-6);
    (void)heroine;
}

TEST_F(PhysicsStep, EnergyAndLifeComeBackOnlyWhileAlive) {
    CharCtr& c = Heroine();
    // This is the value the life interval restarts from after life has been added, hence the 2
    // expected in the second row.
    Model::Logic::LConfig::LifeRecoverDeltaTime = 2;
    auto& role = *c.model->RoleStatus;
    role.FightAttribute->EnergyRevertSpeed = 0.5;
    role.FightAttribute->EnergyLimit = 10;
    role.FightAttribute->LifeRevertSpeed = 3.9;
    // Energy gains 0.5 a step up to the limit, so 9.8 would reach 10.3 and ends at 10. Life gains
    // the truncated 3.9, from 50 to 53, only when the interval stands at 0. An interval of 1 comes
    // out of the step as 1, so the step does not count it down itself. At 0 HP even an expired
    // interval is not restarted.
    const struct {
        int hp;
        double mp;
        float interval;
        double expectMP;
        int expectHP;
        float expectInterval;
    } cases[] = {
        {50, 2, 1, 2.5, 50, 1},   // energy every step; life waits for its interval
        {50, 9.8, 0, 10, 53, 2},  // energy capped at the limit; life adds its whole part, the interval restarts
        {0, 2, 0, 2, 0, 0},       // nothing at 0 HP
    };
    for (const auto& k : cases) {
        role.CurHP = k.hp;
        role.CurMP = k.mp;
        c.m_CharStatesParams->m_LastLifeAddInterval = k.interval;
        c.OnStep();
        EXPECT_DOUBLE_EQ(role.CurMP, k.expectMP) << k.hp << " " << k.mp;
        EXPECT_EQ(role.CurHP, k.expectHP);
        EXPECT_FLOAT_EQ(c.m_CharStatesParams->m_LastLifeAddInterval, k.expectInterval);
    }
}

TEST_F(PhysicsStep, LadderSensorsSnapBesideTheLadderAndFindItsTop) {
    CharCtr& c = Heroine();
    CharStatesParams& s = *c.m_CharStatesParams;
    SceneObject& ladder = SceneObject::Create("Ladder");
    ladder.SetLayer(11);
    // The scale is the ladder's size: 0.6 wide, so its side lies 0.3 from its centre, and 4 high,
    // from 0 to 4 once it is placed at y 2.
    ladder.SetLocalScale({0.6f, 4, 1});
    // The snap puts her body box against the near side of the ladder: centre 1, less 0.3 for half
    // the ladder and 0.25 for half her width, gives x 0.45. The climbing value follows her facing,
    // 1 for right and 2 for left, and 0 means she is not climbing.
    const struct {
        bool right;
        float ladderX, expectX;
        int para;
    } cases[] = {
        {true, 1, 1 - 0.3f - 0.25f, 1},
        {false, -1, -1 + 0.3f + 0.25f, 2},
        {false, 1, 0, 2},  // the ladder behind her: no snap, but on it
    };
    for (const auto& k : cases) {
        c.Owner().SetPosition({0, 0, 0});
        ladder.SetPosition({k.ladderX, 2, 0});
        c.CurrentLadder = &ladder;
        s.IsCharForword = k.right;
        // The first entry is the upper sensor and the second the lower one; both touching means
        // she is fully on the ladder.
        s.m_ClimbTriggerState = {true, true};
        // Starts at 1 so that the check below proves the step clears an old ladder-top mark.
        s.m_ClimbEnd = 1;
        c.OnStep();
        EXPECT_NEAR(c.Owner().Position().x, k.expectX, 1e-5) << k.right << " " << k.ladderX;
        EXPECT_EQ(s.m_ClimbingPara, k.para);
        EXPECT_EQ(s.m_ClimbEnd, 0);
        EXPECT_FALSE(c.IsUseGravity);
    }
    // Climbing moves along the ladder at the climb force.
    c.m_ClimbForce = 3;
    // The input is the sign of the vertical speed: 3, -3 and 0. With gravity off, 0 keeps her
    // hanging where she is.
    for (const int input : {1, -1, 0}) {
        s.m_ClimbMovingPara = input;
        c.OnStep();
        EXPECT_EQ(Velocity(c), Vec3(0, 3.f * static_cast<float>(input), 0)) << input;
    }
    // The upper sensor left the ladder: the top when nothing is above, else nothing changes.
    c.Owner().SetPosition({0, 0.5f, 0});
    s.m_ClimbTriggerState = {false, true};
    s.m_ClimbMovingPara = 1;
    c.OnStep();
    EXPECT_EQ(s.m_ClimbEnd, 1);
    EXPECT_EQ(s.m_ClimbingPara, 0);
    EXPECT_EQ(s.m_ClimbMovingPara, 0);
    // This block lies above her head, feet at 0.5 plus 1.6 of body making 2.1, so losing the upper
    // sensor no longer means the top has been reached.
    Floor(-2, 2, 2.5f);
    // The step before cleared the climbing value and set the end mark. Both are put back so that
    // an unchanged result can be told from a cleared one.
    s.m_ClimbingPara = 2;
    s.m_ClimbEnd = 0;
    c.OnStep();
    EXPECT_EQ(s.m_ClimbEnd, 0);
    EXPECT_EQ(s.m_ClimbingPara, 2);
    // In a skill nobody climbs.
    s.m_ClimbTriggerState = {true, true};
    // Both sensors touch again, so the skill alone explains why the climbing value drops to 0.
    s.m_InSkill = true;
    c.OnStep();
    EXPECT_EQ(s.m_ClimbingPara, 0);
}

TEST_F(PhysicsStep, AHangingHeroineHoldsTheEdgeWithHerHandUntilSomethingIsAbove) {
    CharCtr& c = Heroine();
    CharStatesParams& s = *c.m_CharStatesParams;
    // The hand at the end of the arm chain, 1.9 above the feet and 0.1 ahead.
    SceneObject* parent = &c.Owner();
    // Each bone becomes the child of the one before, so after the loop `parent` is the hand, and
    // moving her moves it along.
    for (const char* bone : {"Bip001", "Bip001 Pelvis", "Bip001 Spine", "Bip001 Spine1", "Bip001 Spine2", "Bip001 Neck",
                             "Bip001 R Clavicle", "Bip001 R UpperArm", "Bip001 R Forearm", "Bip001 R Hand"})
        parent = &SceneObject::Create(bone, parent);
    parent->SetPosition({0.1f, 1.9f, 0});
    SceneObject& edge = SceneObject::Create("Edge");
    edge.SetLayer(19);
    // Half of this size, 0.1, enters both expected hand coordinates below.
    edge.SetLocalScale({0.2f, 0.2f, 4});
    LandingTriggerCtr& sensor = AddLandingSensor(c);
    for (const bool right : {true, false}) {
        const float side = right ? 1.f : -1.f;
        c.Owner().SetPosition({0, 1, 0});
        edge.SetPosition({side * 2, 4, 0});
        s.IsCharForword = right;
        s.m_IsHoldingEdge = true;
        s.m_ClimbTrigger1TouchObj = &edge;
        sensor.SetEnabled(false);  // as the grab leaves it
        // A speed in both directions, so that the zero afterwards shows that the hold cancels
        // rising as well as running.
        c.SetVelocity(1, 1, 0);
        c.OnStep();
        const Vec3 hand = parent->Position();
        // The hand goes 0.04 short of the edge's near side: 2 - 0.1 - 0.04 = 1.86, mirrored when
        // she faces left. Its height is 0.1 below the edge's top at 4.1, so 4. Her whole body is
        // shifted to bring it there, which leaves her feet near 2.1.
        EXPECT_NEAR(hand.x, side * (2 - 0.1f - 0.04f), 1e-4) << right;
        EXPECT_NEAR(hand.y, 4 + 0.1f - 0.1f, 1e-4);
        EXPECT_TRUE(s.m_IsHoldingEdge);
        EXPECT_FALSE(c.IsUseGravity);
        EXPECT_EQ(Velocity(c), Vec3(0));
        EXPECT_FALSE(sensor.Enabled()) << "held";
    }
    // A block over her head, half a unit behind her, ends the hold, and the landing sensor works again.
    SceneObject& block = Floor(-4, 4, 4.5f);
    // She still holds the edge from the left-facing pass, so this step has a real hold to release.
    c.OnStep();
    EXPECT_FALSE(s.m_IsHoldingEdge);
    EXPECT_TRUE(sensor.Enabled());
    SceneObject::DestroyNow(block);
}

// Only the releases of a hold switch the landing sensor on; a step without one leaves it as it is.
TEST_F(PhysicsStep, AStepWithoutAReleasedHoldLeavesTheLandingSensorAlone) {
    CharCtr& c = Heroine();
    CharStatesParams& s = *c.m_CharStatesParams;
    LandingTriggerCtr& sensor = AddLandingSensor(c);
    s.m_IsHoldingEdge = false;
    sensor.SetEnabled(false);
    // With no hold to end, repeated steps must not turn the sensor on. The second half checks the
    // other direction, that a step does not turn it off either.
    for (int i = 0; i < 3; ++i) c.OnStep();
    EXPECT_FALSE(sensor.Enabled());
    sensor.SetEnabled(true);
    c.OnStep();
    EXPECT_TRUE(sensor.Enabled());
}

TEST_F(PhysicsStep, TheClimbUpMoveRunsOnAKinematicBodyToTheClimbTarget) {
    CharCtr& c = Heroine();
    CharStatesParams& s = *c.m_CharStatesParams;
    LandingTriggerCtr& sensor = AddLandingSensor(c);
    SceneObject& target = SceneObject::Create("ClimbTarget", &c.Owner());
    // The target is her own child, so its place depends on hers: from (1, 0.5) an offset of (0.4,
    // 2) leads to (1.4, 2.5).
    target.SetLocalPosition({0.4f, 2, 0});
    SceneObject& ladderSensor = SceneObject::Create("ClimbTrigger1", &c.Owner());
    auto& climb = ladderSensor.AddComponent<ClimbTriggerCtr>();
    climb.m_ClimbTriggerState = true;
    c.Owner().SetPosition({1, 0.5f, 0});
    // Begin and end form a pair. The body is kinematic in between, so gravity and collisions do
    // not disturb the move, and the landing sensor is off until the end call restores both.
    c.ClimbEndBegin();
    EXPECT_EQ(c.ClimbEndState, 1);
    EXPECT_TRUE(c.body->IsKinematic);
    EXPECT_FALSE(sensor.Enabled());
    EXPECT_NEAR(c.Owner().Position().x, 1.4f, 1e-5);
    EXPECT_NEAR(c.Owner().Position().y, 2.5f, 1e-5);

    // These are set as if the climb had come from a hold and a ladder, so the end call has
    // something to clear in each of them.
    s.m_IsHoldingEdge = true;
    s.m_ClimbEnd = 1;
    s.m_ClimbingPara = 1;
    c.ClimbEndEnd();
    EXPECT_EQ(c.ClimbEndState, 0);
    EXPECT_FALSE(c.body->IsKinematic);
    EXPECT_TRUE(sensor.Enabled());
    EXPECT_FALSE(s.m_IsHoldingEdge);
    EXPECT_EQ(s.m_ClimbEnd, 0);
    EXPECT_EQ(s.m_ClimbingPara, 0);
    // No step has run since the end call, so both timers still show their exact starting values.
    EXPECT_FLOAT_EQ(s.m_IgnoreHoldingEdgeTime, 0.5f);
    EXPECT_FLOAT_EQ(s.m_HoldEdgeLastTime, 0.1f);
    EXPECT_FALSE(s.m_ClimbTrigger1TouchObj);
}

TEST_F(PhysicsStep, AClimbUpWithoutItsTargetIsLoggedAndStopsThere) {
    CharCtr& c = Heroine();
    AddLandingSensor(c);
    // She has no ClimbTarget child here. The missing target costs only the move: the climb state
    // still becomes 1.
    c.ClimbEndBegin();
    EXPECT_EQ(InfoLinesWith("ClimbEnd move to dummy point faild!"), 1);
    EXPECT_EQ(c.ClimbEndState, 1);
    Model::Logic::LGame::ShowLogInfo = false;
    // The same failure happens again with logging off, so the count stays at the one line from the
    // first call.
    c.ClimbEndBegin();
    EXPECT_EQ(InfoLinesWith("ClimbEnd move to dummy point faild!"), 1);
}

TEST_F(PhysicsStep, TheHeroinesBodyBoxCrouchesInLowStates) {
    CharCtr& c = Heroine();
    auto* box = c.Owner().GetComponent<BoxCollider>();
    // Low states and a standby value of 1 give 0.8, while 0.5 still counts as standing at 1.6. A
    // requested height applies only while its timer runs: 1.2 with 0.3 s left, but 1.6 again in
    // the last row, where the time is 0 and the height is still set.
    const struct {
        const char* state;
        float standby, changeTime, changeHeight, height;
    } cases[] = {
        {"CS_Squat_60021", 0, 0, 0, 0.8f}, {"Getup", 0, 0, 0, 0.8f},     {"StandBy", 1, 0, 0, 0.8f},
        {"StandBy", 0.5f, 0, 0, 1.6f},     {"Run", 0, 0.3f, 1.2f, 1.2f}, {"Run", 0, 0, 1.2f, 1.6f},
    };
    for (const auto& k : cases) {
        Play(c, k.state);
        c.m_CharStatesParams->StandbyState = k.standby;
        c.BoundingBoxChangeLastTime = k.changeTime;
        c.BoundingBoxChangeHeight = k.changeHeight;
        c.OnStep();
        EXPECT_FLOAT_EQ(box->Size.y, k.height) << k.state << " " << k.standby;
        EXPECT_FLOAT_EQ(box->Size.x, 0.5f);
        // The centre has to move with the height, to 0.4 for a box of 0.8 and to 0.8 for one of
        // 1.6; otherwise the box would leave the floor or sink into it.
        EXPECT_FLOAT_EQ(box->Center.y - box->Size.y * 0.5f, 0) << "the bottom stays at the feet";
    }
}

TEST_F(PhysicsStep, FastMonstersSweepTheirBodiesButThePlayerKeepsHerMode) {
    Floor(-20, 20);
    // She takes no part in the checks but must exist, because no character steps without a player.
    MakeChar(kHeroine, {0, 0, 0});
    CharCtr& monster = MakeChar(kMonster, {5, 0, 0});
    CharCtr& boss = MakeChar(kBoss, {-5, 0, 0});
    for (CharCtr* c : {&monster, &boss}) {
        // The ignore keeps the step from stopping a standing character, which would clear the
        // speed before it could count as fast.
        c->m_CharStatesParams->m_LastIgloreLandingTime = 1;
        c->SetVelocity(4, 0, 0);
        c->OnStep();
    }
    EXPECT_TRUE(monster.body->ContinuousDetection);
    EXPECT_FALSE(boss.body->ContinuousDetection);
    // The mode is decided anew in each step: 4 switches the sweep on for the monster and 3
    // switches it off again. The boss does not get it even at 4.
    monster.SetVelocity(3, 0, 0);
    monster.OnStep();
    EXPECT_FALSE(monster.body->ContinuousDetection);
}

TEST_F(PhysicsStep, ASleeperFallsHardInTheAirAndStandsStillOnTheGround) {
    CharCtr& c = Heroine();
    CharStatesParams& s = *c.m_CharStatesParams;
    s.m_bSleepStatus = true;
    s.m_FloatPara = 0;
    c.SetVelocity(2, 0, 0);
    c.OnStep();
    EXPECT_EQ(Velocity(c), Vec3(0));
    EXPECT_FALSE(c.IsUseGravity);
    // Both the air flag and the position change, so she is in the air by state and by place when
    // gravity has to return.
    s.m_FloatPara = 1;
    c.Owner().SetPosition({0, 10, 0});
    c.OnStep();
    EXPECT_TRUE(c.IsUseGravity);
}

TEST_F(PhysicsStep, AMovingPlatformCarriesHerUntilSheLeavesIt) {
    CharCtr& c = Heroine();
    SceneObject& carrier = SceneObject::Create("Carrier");
    SceneObject& deck = SceneObject::Create("Deck", &carrier);
    deck.SetLayer(22);
    SceneObject& plain = SceneObject::Create("Plain", &carrier);
    // This is the parent she is handed back to when she leaves a platform, so null puts her at the
    // top of the scene.
    c.OldParent = nullptr;
    // She is attached to the deck's parent, not to the deck itself. Layer 22 is what makes the
    // deck count as a platform; the plain object under the same carrier lacks it and releases her.
    c.SetTouchPlatform(&deck);
    EXPECT_EQ(c.Owner().Parent(), &carrier);
    // No frame runs here, so only the parent link can have moved her.
    carrier.Translate({3, 0, 0});
    EXPECT_NEAR(c.Owner().Position().x, 3, 1e-5) << "carried";
    c.SetTouchPlatform(&plain);
    EXPECT_EQ(c.Owner().Parent(), nullptr);
    // She gets on again first, so that touching nothing is tested as a release of its own.
    c.SetTouchPlatform(&deck);
    c.SetTouchPlatform(nullptr);
    EXPECT_EQ(c.Owner().Parent(), nullptr);
}

TEST_F(PhysicsStep, AGrabbedBoxIsPushedAtHerPaceAndPulledOnlyWhileSheMoves) {
    CharCtr& c = Heroine(4610);
    CharStatesParams& s = *c.m_CharStatesParams;
    // The crate spans x 0.3 to 1.3, just ahead of her box, which ends at 0.25, and lies on layer
    // 13.
    SceneObject& crate = Floor(0.3f, 1.3f, 1, 13);
    auto& crateBody = crate.AddComponent<Rigidbody>();
    crateBody.Mass = 900;
    s.MoveBoxPrepare = 1;
    s.m_LastIgloreLandingTime = -1;
    const float own = 4610 * 0.15f / 461;  // 1.5 a second

    Play(c, "PushBox");
    c.OnStep();
    EXPECT_FLOAT_EQ(Velocity(c).x, own) << "without a box in reach she still leans in, and is not stopped";
    c.NearMoveBox = &crate;
    c.OnStep();
    EXPECT_FLOAT_EQ(Velocity(c).x, own);
    EXPECT_FLOAT_EQ(crateBody.Velocity().x, own);

    Play(c, "PullBox");
    // The step compares her position with this stored one to see whether she moved. Equal values
    // mean she is standing still, so the crate is not pulled although she already has her own
    // speed.
    c.CharPreXPosition = c.Owner().Position().x;
    c.OnStep();
    EXPECT_FLOAT_EQ(Velocity(c).x, -own) << "pulling backs away from the facing";
    EXPECT_FLOAT_EQ(crateBody.Velocity().x, 0) << "she has not moved yet";
    // A difference of 0.05 counts as having moved. The crate then gets a quarter of her run, 4610
    // * 0.25 / 461 = 2.5, more than her own 1.5, and the step stores her position for the next
    // comparison.
    c.CharPreXPosition = c.Owner().Position().x + 0.05f;
    c.OnStep();
    EXPECT_FLOAT_EQ(crateBody.Velocity().x, -4610 * 0.25f / 461) << "the box follows at her walk speed";
    EXPECT_FLOAT_EQ(c.CharPreXPosition, c.Owner().Position().x);

    Play(c, "PushPara");
    // Gripping without pushing or pulling must hold her in place, so the leftover speed has to go.
    c.SetVelocity(2, 0, 0);
    c.OnStep();
    EXPECT_EQ(Velocity(c), Vec3(0));
}

TEST_F(PhysicsStep, AirControlAndTheLockAfterAWallJump) {
    CharCtr& c = Heroine(461);
    CharStatesParams& s = *c.m_CharStatesParams;
    c.Owner().SetPosition({0, 10, 0});
    s.m_FloatPara = 1;
    s.m_IsMoving = true;
    Play(c, "Float");
    c.OnStep();
    EXPECT_FLOAT_EQ(Velocity(c).x, 1) << "air control";

    // A wall jump away from a wall on her right: for 59 frames she may not steer.
    c.EnableOperatingMove = false;
    // The wall was on her right and she now faces left, so steering would lead away from it. The
    // lock holds even so, until its frames have passed.
    s.m_LastClimbCharForword = true;
    s.IsCharForword = false;
    s.m_JumpFloatMoveTrun = false;
    c.jumpFrmWallEndFrameCount = static_cast<int>(Time::FrameCount());
    c.SetVelocity(3, 0, 0);
    c.OnStep();
    EXPECT_FLOAT_EQ(Velocity(c).x, 3) << "locked";
    // Moving the start of the lock back 60 frames ends it without running those frames, in which
    // she would go on falling.
    c.jumpFrmWallEndFrameCount = static_cast<int>(Time::FrameCount()) - 60;
    c.OnStep();
    EXPECT_FLOAT_EQ(Velocity(c).x, -1);
    EXPECT_TRUE(s.m_JumpFloatMoveTrun);
    EXPECT_TRUE(c.justIsLeftOrRightMove);
    // Letting go of the direction after an air move stops the drift.
    s.m_IsMoving = false;
    c.OnStep();
    EXPECT_FLOAT_EQ(Velocity(c).x, 0);
    EXPECT_FALSE(c.justIsLeftOrRightMove);
}

TEST_F(PhysicsStep, AForcedMoveThatRunsOutFinishesItsLastFractionByHand) {
    CharCtr& c = Heroine();
    CharStatesParams& s = *c.m_CharStatesParams;
    s.m_InSkill = true;
    s.m_FloatPara = 1;
    c.IsUseGravity = false;
    c.CanAddForce = false;
    // The 0.01 s left is shorter than a step of 1 / 60 s, so a full step at speed 3 would carry
    // her 0.05. The step moves her by 3 * 0.01 = 0.03 directly and then clears the speed.
    s.MoveState.MoveXTime = 0.01f;
    s.MoveState.MoveYTime = 0.01f;
    c.Owner().SetPosition({0, 5, 0});
    c.SetVelocity(3, 2, 0);
    c.OnStep();
    EXPECT_NEAR(c.Owner().Position().x, 0.03f, 1e-5);
    EXPECT_FLOAT_EQ(s.MoveState.MoveXTime, 0);
    EXPECT_FLOAT_EQ(Velocity(c).x, 0);
    EXPECT_FLOAT_EQ(Velocity(c).y, 0);
    EXPECT_TRUE(c.IsUseGravity) << "a skill in the air falls again";
}

// Sliding down a wall ("JumpCrushWall") a character falls under four tenths of its gravity.
TEST_F(PhysicsStep, SlidingDownAWallFallsUnderFourTenthsOfGravity) {
    Floor(-20, 20, -100);
    CharCtr& sliding = MakeChar(kHeroine, {0, 20, 0});
    // The monster falls from the same height in Float and serves as the measure for full gravity.
    CharCtr& falling = MakeChar(kMonster, {5, 20, 0});
    for (CharCtr* c : {&sliding, &falling}) c->m_CharStatesParams->m_FloatPara = 1;
    Runtime::Frame();
    Play(sliding, "JumpCrushWall");
    Play(falling, "Float");
    // Cleared speeds make the next reading the gain of a single step: about 0.247 for the slide
    // against 0.617 for the free fall.
    for (CharCtr* c : {&sliding, &falling}) c->SetVelocity(0, 0, 0);
    Runtime::Frame();
    EXPECT_NEAR(Velocity(sliding).y, -37 * 0.4f / 60, 1e-3);
    EXPECT_NEAR(Velocity(falling).y, -37.f / 60, 1e-3);
}

// Under her own time stop at a scale of 0.25 her gravity is strengthened by 1 / (0.45 × 0.25), so that she does
// not hang in the slowed world.
TEST_F(PhysicsStep, UnderHerTimeStopHerGravityIsStrengthenedByTheScale) {
    Floor(-20, 20, -100);
    CharCtr& c = MakeChar(kHeroine, {0, 20, 0});
    c.m_CharStatesParams->m_FloatPara = 1;
    Runtime::Frame();
    // The time stop has to be her own status; the strengthening belongs to it and not to a slow
    // world alone.
    c.model->m_CharStatusResList.push_back(chartest::OneRowStatus(Model::Entity::StatusFuncType::TimeStop, 990, 10));
    Time::SetScale(0.25f);
    ASSERT_FLOAT_EQ(c.GetTimeScale(), 0.25f);
    Play(c, "Float");
    c.SetVelocity(0, 0, 0);
    // In slowed time not every frame contains a physics step, so the loop runs until the first one
    // shows and reads exactly one step of gravity: 37 / 0.1125 / 60, about 5.48.
    for (int i = 0; i < 8 && Velocity(c).y == 0; ++i) Runtime::Frame();
    EXPECT_NEAR(Velocity(c).y, -37 / (0.45f * 0.25f) / 60, 1e-3);
    EXPECT_FALSE(c.m_CharStatesParams->m_IsEnterTimeStop) << "within the cap";
    // The scale is global, so it is set back before anything else runs.
    Time::SetScale(1);
}
