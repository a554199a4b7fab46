// The jump impulse: a tap, a held input and its cut-off, air jumps, and landing.
#include <gtest/gtest.h>

#include "Model/Logic/input/TouchManager.h"
#include "characters/CharacterFixture.h"
#include "skills/CharSkillCtr.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::TouchManager;

namespace {

// Most of these tests call the jump code of CharCtr by hand instead of letting frames drive it.
// InitJumpState arms a jump, each UpdateJump call may then renew the upward speed depending on the
// input table and the playing state, and SetJumpState records take-off or landing. The jump count,
// the skill flag and the animation state are set directly beforehand, since they decide which
// branch runs. A few tests step real frames to check the frame stamp, the height reached and the
// landing.
class Jump : public CharacterFixture {
protected:
    // One frame runs before the character is handed out, so each test starts with one that has
    // already been through an update on the floor.
    CharCtr& Jumper() {
        Floor(-20, 20);
        CharCtr& c = MakeChar(kHeroine, {0, 0, 0});
        Runtime::Frame();
        return c;
    }
    // One call of the impulse with the jump input held or not, from a standing start.
    static float Impulse(CharCtr& c, bool held) {
        // The velocity is cleared first, so the returned speed comes from this call alone and 0
        // means that it gave no impulse.
        TouchManager::SetTouch(InputCode::Jump, held ? KeyPressType::Press : KeyPressType::None);
        c.SetVelocity(0, 0, 0);
        c.UpdateJump();
        return Velocity(c).y;
    }
};

}  // namespace

// The first held call gives 11.2 - 0.2 * 1 / 22 = 11.1909, and eight tenths of that is 8.9527.
// With a jump count of 0 there is no impulse even in Jump4, yet CanAddForce stays set until the
// release.
TEST_F(Jump, ATapGivesOneImpulseAndAirJumpsHaveEightTenthsOfIt) {
    CharCtr& c = Jumper();
    const struct {
        int jumps;
        const char* state;
        float first;
    } cases[] = {{1, "Jump1", 11.190909f}, {2, "Jump2", 8.952727f}, {3, "Jump3", 8.952727f}, {0, "Jump4", 0}};
    for (const auto& k : cases) {
        Play(c, k.state);
        c.m_CharStatesParams->m_JumpTimes = k.jumps;
        // Arms the jump again for each row, because the row before ended with CanAddForce cleared.
        c.InitJumpState();
        EXPECT_NEAR(Impulse(c, true), k.first, 1e-4) << k.state;
        EXPECT_TRUE(c.CanAddForce);
        EXPECT_FLOAT_EQ(Impulse(c, false), 0) << "released: the impulse ends";
        EXPECT_FALSE(c.CanAddForce);
        EXPECT_FLOAT_EQ(Impulse(c, true), 0) << "and does not come back";
    }
}

TEST_F(Jump, HoldingRenewsTheImpulseTwentyOneTimesEachALittleWeaker) {
    CharCtr& c = Jumper();
    Play(c, "Jump1");
    c.m_CharStatesParams->m_JumpTimes = 1;
    c.InitJumpState();
    // Starts above the first expected value, 11.19, so the falling comparison holds from the first
    // pass.
    float last = 12;
    for (int n = 1; n <= 21; ++n) {
        const float v = Impulse(c, true);
        // The loss grows with the square of the call number: 0.009 at n = 1, 0.909 at n = 10 and
        // 4.009 at n = 21, which leaves 7.1909.
        EXPECT_NEAR(v, 11.2f - 0.2f * static_cast<float>(n * n) / 22, 1e-4) << n;
        EXPECT_LT(v, last);
        last = v;
    }
    EXPECT_NEAR(last, 7.1909f, 1e-4);
    EXPECT_FLOAT_EQ(Impulse(c, true), 0) << "the 22nd held call ends it";
    EXPECT_FALSE(c.CanAddForce);
    EXPECT_EQ(c.CurrentJumpPressAddForceFrameCount, 22);
}

// Without the input the single impulse is the full 11.2, not the 11.1909 of a first held call, and
// the second call gives nothing.
TEST_F(Jump, AJumpStartedWithoutTheInputGetsOneFullImpulse) {
    CharCtr& c = Jumper();
    Play(c, "Jump1");
    c.m_CharStatesParams->m_JumpTimes = 1;
    c.InitJumpState();
    EXPECT_FLOAT_EQ(Impulse(c, false), 11.2f);
    EXPECT_FLOAT_EQ(Impulse(c, false), 0);
}

TEST_F(Jump, NoImpulseOutsideTheJumpStatesUnlessInASkill) {
    CharCtr& c = Jumper();
    c.m_CharStatesParams->m_JumpTimes = 1;
    c.InitJumpState();
    // A call in Float is refused without using anything up: once the skill flag is set, the next
    // one still gives the first-call value.
    Play(c, "Float");
    EXPECT_FLOAT_EQ(Impulse(c, true), 0);
    EXPECT_EQ(c.CurrentJumpAutoOnceAddForceFrameCount, 0);
    c.m_CharStatesParams->m_InSkill = true;
    EXPECT_NEAR(Impulse(c, true), 11.1909f, 1e-4);
}

TEST_F(Jump, AStartKeepsTheRunAndStampsTheFrame) {
    CharCtr& c = Jumper();
    c.SetVelocity(4, -3, 0);
    Runtime::Frames(3);
    // The frames in between change the velocity, so it is set again; only then does the result
    // show that the start clears y and keeps x.
    c.SetVelocity(4, -3, 0);
    c.InitJumpState();
    EXPECT_EQ(Velocity(c), Vec3(4, 0, 0));
    EXPECT_EQ(c.InitJumpFrameCount, static_cast<int>(Time::FrameCount()));
    Runtime::Frames(5);
    EXPECT_EQ(c.GetJumpFrameCount(), 5);
}

TEST_F(Jump, ATappedJumpOnRealPhysicsRisesAboutOneAndAHalfAndLands) {
    CharCtr& c = Jumper();
    CharStatesParams& s = *c.m_CharStatesParams;
    Runtime::Frames(10);
    s.m_JumpTimes = 1;
    s.m_FloatPara = 1;
    Play(c, "Jump1");
    c.InitJumpState();
    // The input is held for one hand-made call only. Left pressed, it would let the following
    // frames renew the impulse and she would rise higher.
    TouchManager::SetTouch(InputCode::Jump, KeyPressType::Press);
    c.UpdateJump();
    TouchManager::SetTouch(InputCode::Jump, KeyPressType::None);
    float top = 0;
    // At 11.19 up and 37 down the flight lasts 2 * 11.19 / 37, about 0.6 s or 36 frames, so 90
    // frames cover the rise, the fall and the rest on the floor.
    for (int i = 0; i < 90; ++i) {
        Runtime::Frame();
        top = std::max(top, c.Owner().Position().y);
    }
    // v² / 2g with v = 11.19 and g = 37, within a step's worth.
    EXPECT_NEAR(top, 11.19f * 11.19f / 74, 0.12f);
    EXPECT_NEAR(c.Owner().Position().y, 0, 0.02f) << "back on the floor";
}

TEST_F(Jump, LandingResetsTheCountAndEndsAnOrdinarySkill) {
    CharCtr& c = Jumper();
    CharStatesParams& s = *c.m_CharStatesParams;
    s.m_JumpTimes = 3;
    s.m_IsContinueJump = true;
    c.SetJumpState(true, 2);
    EXPECT_EQ(s.m_JumpTimes, 2);
    EXPECT_TRUE(s.m_IsContinueJump) << "still in the air";
    c.SetJumpState(false, 0);
    EXPECT_EQ(s.m_JumpTimes, 0);
    EXPECT_TRUE(s.m_IsContinueJump) << "without a skill controller the rest is skipped";
    // SetJumpState reaches the skill part through this pointer, so the same landing call now also
    // clears the continue flag.
    c.skillCtr = &c.Owner().AddComponent<CharSkillCtr>();
    c.SetJumpState(false, 0);
    EXPECT_FALSE(s.m_IsContinueJump);
}

// Landing in a skill plays its landing part ("_End") unless the skill goes on through the ground, and a skill
// that ends on the ground goes to Landing2; a knocked-up character loses control for a second instead.
TEST_F(Jump, LandingInASkillPlaysItsEndOrLanding2ByTheSkillRow) {
    // The rows cover neither flag, the first alone and both. Row 3 has both set and still ends in
    // Landing2, so IsTouchGroundToStandby outweighs GroundNotInterrupted.
    WriteTable("Skills",
               "ID,SkillCode,ClipName,GroundNotInterrupted,IsTouchGroundToStandby\n"
               "1,9101,CS_Land_1,false,false\n2,9102,CS_Land_2,true,false\n3,9103,CS_Land_3,true,true\n");
    CharCtr& c = Jumper();
    c.skillCtr = &c.Owner().AddComponent<CharSkillCtr>();
    CharStatesParams& s = *c.m_CharStatesParams;
    const struct {
        const char* playing;
        bool inSkill;
        const char* after;
    } cases[] = {
        {"CS_Land_1", true, "CS_Land_1_End"},  // its landing part
        {"CS_Land_2", true, "CS_Land_2"},      // goes on through the ground
        {"CS_Land_3", true, "Landing2"},       // ends on the ground
        {"CS_Land_1", false, "CS_Land_1"},     // out of the skill only the skill is ended
        {"CS_Land_1_End", true, "CS_Land_1_End"},
    };
    for (const auto& k : cases) {
        Play(c, k.playing);
        Runtime::Frame();  // the clip a frame plays is read once a frame
        // Played again because the frame may have moved the state machine on from the state under
        // test.
        Play(c, k.playing);
        s.m_InSkill = k.inSkill;
        s.m_IsContinueJump = true;
        c.SetJumpState(false, 0);
        // Brings the requested state into effect; without it the state info could still show the
        // one before the landing.
        c.ani->Evaluate();
        EXPECT_EQ(c.ani->GetCurrentStateInfo().nameHash, Animator::StringToHash(k.after)) << k.playing << k.inSkill;
        EXPECT_FALSE(s.m_IsContinueJump);
    }
    EXPECT_FLOAT_EQ(s.m_DisableLastTime, 0);
    // The last row left the skill flag set. Cleared, it leaves the knockdown state as the reason
    // for the lost control.
    s.m_InSkill = false;
    Play(c, "FloatKnockdown");
    c.SetJumpState(false, 0);
    EXPECT_FLOAT_EQ(s.m_DisableLastTime, 1) << "a second without control";
}

TEST_F(Jump, LandingWithoutAStateMachineIsLogged) {
    Floor(-5, 5);
    CharCtr& c = MakeChar(kHeroine, {0, 0, 0});
    SceneObject::DestroyNow(*c.ani);
    // The animator is gone, so the pointer must be cleared as well: the landing code tests it for
    // null and would otherwise follow a dangling one.
    c.ani = nullptr;
    c.m_CharStatesParams->m_IsContinueJump = true;
    c.SetJumpState(false, 0);
    EXPECT_EQ(InfoLinesWith("Zirireve_Player has no animation state machine"), 1);
    EXPECT_TRUE(c.m_CharStatesParams->m_IsContinueJump) << "the rest is skipped";
}

TEST_F(Jump, TheWallJumpFlagIsSetAsGiven) {
    CharCtr& c = Jumper();
    c.SetJumpFromWallState(1);
    EXPECT_EQ(c.m_CharStatesParams->m_JumpFromWall, 1);
    c.SetJumpFromWallState(0);
    EXPECT_EQ(c.m_CharStatesParams->m_JumpFromWall, 0);
}
