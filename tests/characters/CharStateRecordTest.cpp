// The state record's jump flag, the late copy into the animation parameters, and playing states.
#include <gtest/gtest.h>

#include "CharCtrStage.h"
#include "Model/Entity/MoveType.h"
#include "npc/AIContorller.h"

using namespace chartest;
using Model::Entity::MoveType;

namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) zn::Runtime::Frame();
}

}  // namespace

// The flag's age in frames decides, differently for each way of ending it. SetJumping(false) is
// refused while the flag is young: 5 frames after SetJumping(true) it still stands, at 6 it falls.
// UpdateJumping clears it at ages 1 and 10 and leaves it up at 11. The cases sit on both sides of
// each limit, so a limit moved by one frame fails here.
TEST(CharStatesParams, AJumpFlagLivesSixFramesAndSurvivesTheFrameTickOnlyAfterTen) {
    const struct {
        int framesLater;
        bool viaUpdate;  // UpdateJumping, else SetJumping(false)
        bool stillJumping;
    } cases[] = {{5, false, true}, {6, false, false}, {1, true, false}, {10, true, false}, {11, true, true}};
    for (const auto& c : cases) {
        CharStatesParams s;
        s.SetJumping(true);
        Frames(c.framesLater);
        if (c.viaUpdate)
            s.UpdateJumping();
        else
            s.SetJumping(false);
        EXPECT_EQ(s.m_InJumpping, c.stillJumping) << c.framesLater << " frames, update " << c.viaUpdate;
    }
}

// SetMoving treats its two flags unevenly: Walk raises both, Run leaves m_IsWalk up, and None
// drops m_IsMoving alone. After Walk, Run, None the record reads walking but not moving, so
// m_IsWalk is no proof of movement.
TEST(CharStatesParams, WalkingIsNeverClearedBySetMoving) {
    CharStatesParams s;
    s.SetMoving(MoveType::Walk);
    s.SetMoving(MoveType::Run);
    EXPECT_TRUE(s.m_IsMoving);
    EXPECT_TRUE(s.m_IsWalk);
    s.SetMoving(MoveType::None);
    EXPECT_FALSE(s.m_IsMoving);
    EXPECT_TRUE(s.m_IsWalk);
}

class LateStep : public Stage {};

// Moving is worked out from three fields: 0 for still, 1 for running, 2 for walking.
// m_bLastFreamBound wins over m_IsMoving, so a bound character with its moving flag up gets Moving
// 0 and StandBy 1.
TEST_F(LateStep, CopiesTheMovingStateWithTheBoundHoldShownStanding) {
    const struct {
        bool moving, walk, bound;
        int moving_, standBy;
    } cases[] = {
        {true, false, false, 1, 0},   // run
        {true, true, false, 2, 0},    // walk
        {true, false, true, 0, 1},    // bound: shown standing
        {false, false, false, 0, 7},  // idle: StandBy left as it was
    };
    CharCtr& c = MakeChar("Slime_1", "Slime");
    for (const auto& k : cases) {
        // A marker, set again for each case. Running and walking turn it to 0 and the bound case
        // to 1, so a 7 found afterwards shows that the idle case left the parameter alone.
        c.ani->SetInt(APNH::StandBy, 7);
        S(c).m_IsMoving = k.moving;
        S(c).m_IsWalk = k.walk;
        S(c).m_bLastFreamBound = k.bound;
        c.OnLateFrame();
        EXPECT_EQ(c.ani->GetInt(APNH::Moving), k.moving_) << k.moving << k.walk << k.bound;
        EXPECT_EQ(c.ani->GetInt(APNH::StandBy), k.standBy) << k.moving << k.walk << k.bound;
    }
}

// Some values change on the way: a m_ClimbingPara of 2 arrives as Climbing 1, and a
// m_BoundFloatLastTime of 0.5 becomes a plain true.
TEST_F(LateStep, CopiesTheRecordFieldsIntoTheirParameters) {
    CharCtr& c = MakeChar("Slime_1", "Slime");
    CharStatesParams& s = S(c);
    s.m_InJumpping = true;
    s.m_ClimbingPara = 2;
    s.MoveBoxPrepare = 1;
    s.PushBox = true;
    s.m_BoundFloatLastTime = 0.5f;
    s.m_JumpTimes = 3;
    s.m_FloatPara = 1;
    s.m_MoveSpeedAbs = 4.5f;
    s.m_IsDisable = true;
    s.StandbyState = 2;
    s.m_HandController = 0;
    s.m_IsTouchWall = true;
    s.InRunLastTime = 1.25f;
    c.ani->SetBool(APNH::Sprint, true);
    // DownSpeed comes from the body, not from the record, and keeps its sign. No frame runs before
    // OnLateFrame, so gravity cannot alter the -3.
    c.body->SetVelocity({0, -3, 0});
    c.OnLateFrame();

    zn::Animator& a = *c.ani;
    EXPECT_EQ(a.GetInt(APNH::Jumping), 1);
    EXPECT_EQ(a.GetInt(APNH::Climbing), 1);
    EXPECT_EQ(a.GetInt(APNH::StandBy), 0);
    EXPECT_EQ(a.GetInt(APNH::PushPara), 1);
    EXPECT_TRUE(a.GetBool(APNH::PushBox));
    EXPECT_TRUE(a.GetBool(APNH::BoundFloat));
    EXPECT_EQ(a.GetInt(APNH::JumpTimes), 3);
    EXPECT_EQ(a.GetInt(APNH::Float), 1);
    EXPECT_FLOAT_EQ(a.GetFloat(APNH::MoveSpeedAbs), 4.5f);
    EXPECT_TRUE(a.GetBool(APNH::Disable));
    EXPECT_FLOAT_EQ(a.GetFloat(APNH::StandbyState), 2);
    EXPECT_EQ(a.GetInt(APNH::HandController), 0);
    EXPECT_TRUE(a.GetBool(APNH::TouchWall));
    EXPECT_FLOAT_EQ(a.GetFloat(APNH::DownSpeed), -3);
    EXPECT_FLOAT_EQ(a.Speed, 1);
    // Outside "Sprint" the dash flag drops; only the heroine's run time is shown.
    EXPECT_FALSE(a.GetBool(APNH::Sprint));
    EXPECT_FLOAT_EQ(a.GetFloat(APNH::InRunLastTime), 0);

    CharCtr& hero = MakePlayer();
    S(hero).InRunLastTime = 1.25f;
    hero.OnLateFrame();
    EXPECT_FLOAT_EQ(hero.ani->GetFloat(APNH::InRunLastTime), 1.25f);
}

// TimeOut has two effects. The freeze applies in every case: speed 0, and Jumping and Moving 0
// although the record has both flags up. Forcing StandBy depends on what is showing: Run at tilt 0
// is replaced, while tilt 360, Warp_in and Dead2 keep their state. 360 is the tilt PlayStandBy
// stores for a walker, which is how a walking stand-by escapes being replaced.
TEST_F(LateStep, AHoldFreezesThePoseAndForcesTheStandByUnlessAWalkingStandByOrAWarpOwnsIt) {
    const struct {
        int state;
        float tilt;
        bool forced;
    } cases[] = {{ASNH::Run, 0, true}, {ASNH::Run, 360, false}, {ASNH::Warp_in, 0, false}, {ASNH::Dead2, 0, false}};
    for (const auto& k : cases) {
        CharCtr& c = MakeChar("Slime", "Slime");
        Show(c, k.state);
        S(c).TimeOut = true;
        S(c).GroundTiltAngle = k.tilt;
        S(c).m_InJumpping = true;
        S(c).m_IsMoving = true;
        c.OnLateFrame();
        c.ani->Evaluate();
        EXPECT_EQ(StateOf(c) == ASNH::StandBy, k.forced) << k.tilt;
        EXPECT_FLOAT_EQ(c.ani->Speed, 0);
        EXPECT_EQ(c.ani->GetInt(APNH::Jumping), 0);
        EXPECT_EQ(c.ani->GetInt(APNH::Moving), 0);
    }
}

// The record holds 2, so a 0 read afterwards means the copy was skipped.
TEST_F(LateStep, DoesNothingWhileTheGameIsStopped) {
    CharCtr& c = MakeChar("Slime_1", "Slime");
    S(c).m_JumpTimes = 2;
    Model::Logic::LGame::IsStop = true;
    c.OnLateFrame();
    EXPECT_EQ(c.ani->GetInt(APNH::JumpTimes), 0);
}

class PlayingStates : public Stage {};

// PlayAnimator is a gate in front of the animator. In Warp_in it drops StandBy but lets Warp_out
// through; with IsInDeading set it drops StandBy, Run and Warp_in but takes Dead2. A refused call
// leaves the current state as it was, so a caller that must know has to look at the state.
TEST_F(PlayingStates, AWarpEndsOnlyWithItsEndAndTheDyingPlayOnlyTheirDeath) {
    CharCtr& c = MakeChar("Slime_1", "Slime");
    Show(c, ASNH::Warp_in);
    c.PlayAnimator(ASNH::StandBy);
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::Warp_in);
    c.PlayAnimator(ASNH::Warp_out);
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::Warp_out);

    c.IsInDeading = true;
    for (int refused : {ASNH::StandBy, ASNH::Run, ASNH::Warp_in}) {
        c.PlayAnimator(refused);
        c.ani->Evaluate();
        EXPECT_EQ(StateOf(c), ASNH::Warp_out);
    }
    // The last argument is the starting point as a fraction of the state, so 0.5 begins halfway.
    // No frame runs before the read, so normalizedTime has not moved on.
    c.PlayAnimator(ASNH::Dead2, 0, 0.5f);
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::Dead2);
    EXPECT_FLOAT_EQ(c.ani->GetCurrentStateInfo().normalizedTime, 0.5f);
    // A state the machine lacks, or another layer, is refused without a word.
    c.PlayAnimator(ASNH::Dead, 1, 0);
    c.PlayAnimator(zn::Animator::StringToHash("NoSuchState"));
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::Dead2);
    EXPECT_TRUE(log.Unexpected().empty());
}

// The character decides the state: m_IsWalk gives StandByWalk, an enabled AIContorller gives
// NPCStandBy, and with neither it is StandBy. Having the component is not enough, as switching it
// off shows.
TEST_F(PlayingStates, TheStandByFitsWalkersAndNpcs) {
    CharCtr& walker = MakeChar("Walker", "Slime");
    S(walker).m_IsWalk = true;
    walker.PlayStandBy();
    walker.ani->Evaluate();
    EXPECT_EQ(StateOf(walker), ASNH::StandByWalk);
    EXPECT_FLOAT_EQ(S(walker).GroundTiltAngle, 360);
    EXPECT_FLOAT_EQ(walker.ani->GetFloat(APNH::GroundTiltAngle), 360);

    CharCtr& npc = MakeChar("Npc", "Slime");
    auto& ai = npc.Owner().AddComponent<AIContorller>();
    Show(npc, ASNH::Run);
    npc.PlayStandBy();
    npc.ani->Evaluate();
    EXPECT_EQ(StateOf(npc), ASNH::NPCStandBy);
    ai.SetEnabled(false);
    npc.PlayStandBy();
    npc.ani->Evaluate();
    EXPECT_EQ(StateOf(npc), ASNH::StandBy);
}

TEST_F(PlayingStates, TheCurrentClipIsNamedOnlyForStatesNamedAfterTheirClip) {
    CharCtr& c = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    Show(c, ASNH::Run);
    zn::Runtime::Frame();
    EXPECT_EQ(c.GetCurrentPlayingAnimationClip(), "Run");
    // Worked out once a frame: a play later in the frame shows in the next one.
    Show(c, zn::Animator::StringToHash("Borrowed"));
    EXPECT_EQ(c.GetCurrentPlayingAnimationClip(), "Run");
    zn::Runtime::Frame();
    EXPECT_EQ(c.GetCurrentPlayingAnimationClip(), "");
}

// A change with time 0 lands at once; one without a time runs on and owns StandbyState until it
// ends. The request for 9 is dropped, not queued, so the target stays 5. Three frames in, the
// value lies strictly between 3 and 5; after nine it rests on 5 and has not run past it.
TEST_F(PlayingStates, TheIdleVariantBlendsOrChangesAtOnceAndIgnoresRequestsDuringAChange) {
    CharCtr& c = MakePlayer();
    CharStatesParams& s = S(c);
    c.SetStandbyState(3, 0.f);
    EXPECT_FLOAT_EQ(s.StandbyState, 3);

    c.SetStandbyState(5);  // over StandbyStateChangeTime, 0.1 s
    EXPECT_FLOAT_EQ(c.StandbyStateChangeLastTime, 0.1f);
    c.SetStandbyState(9, 0.f);  // refused while the change runs
    EXPECT_FLOAT_EQ(c.StandbyStateTargetValue, 5);
    zn::Runtime::Frame();
    zn::Runtime::Frame();
    zn::Runtime::Frame();
    EXPECT_GT(s.StandbyState, 3);
    EXPECT_LT(s.StandbyState, 5);
    for (int i = 0; i < 6; ++i) zn::Runtime::Frame();
    EXPECT_FLOAT_EQ(s.StandbyState, 5);

    c.IsPlayDownSound = true;
    c.SetStandbyState(5, 0.f);  // already held: nothing, not even the sound flag
    EXPECT_TRUE(c.IsPlayDownSound);
}

// StandBy has to be shown here, since playing it through is what ends variant 300. One frame in,
// 300 still holds; 61 frames later the role's 2 is back.
TEST_F(PlayingStates, AOneShotIdleFallsBackToTheRolesRestingVariantOnceTheStandByPlayedThrough) {
    CharCtr& c = MakePlayer();
    zn::Runtime::Frame();
    // The heroine's role rests with one knife in her hand.
    EXPECT_FLOAT_EQ(S(c).StandbyState, 2);
    c.SetStandbyState(300, 0.f);
    Show(c, ASNH::StandBy);
    zn::Runtime::Frame();
    EXPECT_FLOAT_EQ(S(c).StandbyState, 300);
    for (int i = 0; i < 61; ++i) zn::Runtime::Frame();
    EXPECT_FLOAT_EQ(S(c).StandbyState, 2);
}

// Everything Init must reset is first given another value, so a lost reset shows up here. Init
// also plays the state it is given by name, so the character begins in Jump1.
TEST_F(PlayingStates, InitResetsTheParametersAndThePerLifeFlags) {
    CharCtr& c = MakeChar("Slime_1", "Slime");
    zn::Runtime::Frame();
    c.ani->SetInt(APNH::JumpTimes, 3);
    c.ani->SetFloat(APNH::StandbyState, 2);
    c.ani->SetBool(APNH::InSkill, true);
    c.IsInDeading = c.InLanding2 = c.IsTouchMriiorWall = c.isCaster = true;
    c.Owner().GetComponent<zn::BoxCollider>()->SetEnabled(false);
    c.Init("Jump1");
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::Jump1);
    EXPECT_EQ(c.ani->GetInt(APNH::JumpTimes), 0);
    EXPECT_FLOAT_EQ(c.ani->GetFloat(APNH::StandbyState), 0);
    EXPECT_FALSE(c.ani->GetBool(APNH::InSkill));
    EXPECT_FALSE(c.IsInDeading || c.InLanding2 || c.IsTouchMriiorWall || c.isCaster);
    EXPECT_TRUE(c.Owner().GetComponent<zn::BoxCollider>()->Enabled());
}
