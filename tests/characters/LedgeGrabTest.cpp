// The ledge grab of the player controller: when an edge is in reach, the climb, its end and giving it up.
#include <gtest/gtest.h>

#include "Model/Logic/input/TouchManager.h"
#include "characters/CharacterFixture.h"
#include "characters/PlayerController.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::TouchManager;

namespace {

// A wall of level geometry whose face is at x = 1 and whose top is at `top`.
class LedgeGrab : public CharacterFixture {
protected:
    // Wires the controller by hand to the character's state, body and animator, then sets the
    // conditions of a grab: wall contact, airborne, in Float. They are set after the frame so that
    // its updates cannot overwrite them. From here on a test needs only a wall and a position.
    void SetUp() override {
        CharacterFixture::SetUp();
        Floor(-20, 20);
        c = &MakeChar(kHeroine, {0, 0, 0});
        pc = &c->Owner().AddComponent<PlayerController>();
        // Both controllers share this one object, so what a test writes through s() is what the
        // grab code reads.
        pc->m_CharStatesParams = c->m_CharStatesParams;
        pc->TheCharCtr = c;
        pc->animator = c->ani;
        Runtime::Frame();
        s().m_IsTouchWall = true;
        s().m_FloatPara = 1;
        Play(*c, "Float");
    }
    CharStatesParams& s() { return *c->m_CharStatesParams; }
    static SceneObject& Wall(float top) {
        SceneObject& w = SceneObject::Create("Wall");
        w.SetLayer(15);
        // The box is 5 high and 1 wide, so a centre 2.5 below `top` puts its upper side at `top`,
        // and a centre at x = 1.5 puts its face at 1.
        w.SetPosition({1.5f, top - 2.5f, 0});
        w.SetLocalScale({1, 5, 4});
        w.AddComponent<BoxCollider>();
        return w;
    }
    // Places her, feet at (0.75, y), against the wall and runs one grab test.
    bool TryGrab(float y) {
        c->Owner().SetPosition({0.75f, y, 0});
        // A grab left from an earlier call would count as a new one, so the flag is cleared first.
        // The cancel flag is left alone, which lets a test see the grab itself clear it.
        s().m_InClimbing = false;
        pc->ClimbingStartUpdate();
        return s().m_InClimbing;
    }
    // Both components belong to the character's scene object; the fixture only points at them.
    CharCtr* c = nullptr;
    PlayerController* pc = nullptr;
};

}  // namespace

TEST_F(LedgeGrab, GrabsWhenTheTopIsBelowTheHeadAndWithinReach) {
    Wall(3);
    // The head point is the feet plus 1.628, and the top at 3 must lie below it but not too far.
    // Feet at 1.2 put it at 2.828, still in front of the wall; feet at 3.0 put it at 4.628, with
    // the top level with her feet.
    const struct {
        float feet;
        bool grabs;
    } cases[] = {
        {1.5f, true},   // the top 0.128 below the head point
        {2.8f, true},   // 1.428 below
        {3.0f, false},  // 1.628 below: out of reach
        {1.2f, false},  // the wall goes on in front of the head
        {1.0f, false},
    };
    for (const auto& k : cases) EXPECT_EQ(TryGrab(k.feet), k.grabs) << k.feet;
    TryGrab(2);
    // The target is the wall's top plus 0.1, so the climb carries her feet slightly over the edge.
    EXPECT_NEAR(pc->ClimbingTargetY, 3.1f, 1e-4);
    EXPECT_FALSE(s().m_CancelInClimbing);
    EXPECT_TRUE(c->ani->GetBool("InClimbing"));
    // The grab stops her outright; otherwise the speed of the fall would carry on into the climb.
    EXPECT_EQ(Velocity(*c), Vec3(0));
}

TEST_F(LedgeGrab, NeverGrabsFromTheGroundInASkillOrWithoutAWall) {
    Wall(3);
    // One condition is broken at a time and restored before the next, so each refusal has a single
    // cause.
    s().m_FloatPara = 0;
    EXPECT_FALSE(TryGrab(2));
    s().m_FloatPara = 1;
    s().m_InSkill = true;
    EXPECT_FALSE(TryGrab(2));
    s().m_InSkill = false;
    s().m_IsTouchWall = false;
    EXPECT_FALSE(TryGrab(2));
    // The mirror contact is kept on the character, not in the shared state, and is enough while
    // the ordinary wall flag is off.
    c->IsTouchMriiorWall = true;
    EXPECT_TRUE(TryGrab(2)) << "a mirror wall counts";
}

TEST_F(LedgeGrab, AJumpThatHasJustBegunDoesNotGrab) {
    Wall(3);
    c->Owner().SetPosition({0.75f, 2, 0});
    Play(*c, "Jump1");
    const float frame = 1 / 60.f;
    const struct {
        float played;
        // The limit is strict: exactly 6 frames, 0.1 s, still refuses, and the seventh allows the
        // grab.
        bool grabs;
    } cases[] = {{5 * frame, false}, {6 * frame, false}, {7 * frame, true}};
    for (const auto& k : cases) {
        c->ani->Play("Jump1", k.played);  // the clip lasts 1 s, so normalised time is seconds
        // Applies the new start time, so the grab test reads the time of this row and not the one
        // before.
        c->ani->Evaluate();
        EXPECT_EQ(TryGrab(2), k.grabs) << k.played * 60 << " frames";
    }
}

TEST_F(LedgeGrab, TheClimbEndsJustAboveTheTargetAndThenPushesHerOntoTheLedge) {
    Wall(3);
    ASSERT_TRUE(TryGrab(2));
    s().m_JumpTimes = 2;
    c->Owner().SetPosition({0.75f, 3.1f, 0});
    pc->ClimbingDoingUpdate();
    EXPECT_TRUE(s().m_InClimbing) << "exactly at the target goes on";
    c->Owner().SetPosition({0.75f, 3.1001f, 0});
    pc->ClimbingDoingUpdate();
    EXPECT_FALSE(s().m_InClimbing);
    EXPECT_EQ(s().m_JumpTimes, 0);
    // Reaching the top arms a count of 13 push steps, which the calls below use up.
    EXPECT_FLOAT_EQ(pc->climbingEndMoveFrameCount, 13);

    Play(*c, "Climbing");
    // Each call in the Climbing state takes one step of 0.023 the way she faces: five give 0.115.
    // All 13 would give 0.299 and bring her from 0.75 to 1.049, just past the wall's face.
    for (int i = 0; i < 5; ++i) pc->ClimbingDoingUpdate();
    EXPECT_FLOAT_EQ(pc->climbingEndMoveFrameCount, 8);
    EXPECT_NEAR(c->Owner().Position().x, 0.75f + 0.023f * 5, 1e-4);
    Play(*c, "StandBy");
    pc->ClimbingDoingUpdate();
    EXPECT_FLOAT_EQ(pc->climbingEndMoveFrameCount, 8) << "the push stops with the climbing state";
}

TEST_F(LedgeGrab, PressingAwayFromTheWallGivesTheClimbUpOnThePressOnly) {
    Wall(3);
    ASSERT_TRUE(TryGrab(2));
    s().m_JumpTimes = 1;
    // Press stands for an input already held and Down for the frame it is pressed; only Down on
    // the side away from the wall gives up.
    TouchManager::SetTouch(InputCode::Left, KeyPressType::Press);
    pc->ClimbingDoingUpdate();
    EXPECT_TRUE(s().m_InClimbing) << "held, not pressed";
    TouchManager::SetTouch(InputCode::Right, KeyPressType::Down);
    pc->ClimbingDoingUpdate();
    EXPECT_TRUE(s().m_InClimbing) << "towards the wall";
    TouchManager::SetTouch(InputCode::Left, KeyPressType::Down);
    pc->ClimbingDoingUpdate();
    EXPECT_FALSE(s().m_InClimbing);
    EXPECT_TRUE(s().m_CancelInClimbing);
    EXPECT_EQ(s().m_JumpTimes, 0);
    // Giving up arms no push, unlike a finished climb, so she is not moved towards the ledge
    // afterwards.
    EXPECT_FLOAT_EQ(pc->climbingEndMoveFrameCount, 0);
    EXPECT_TRUE(TryGrab(2));
    EXPECT_FALSE(s().m_CancelInClimbing) << "the next grab clears it";
}

TEST_F(LedgeGrab, OnRealPhysicsTheStepLiftsHerOverTheTop) {
    Wall(2);
    // Feet at 1.2 put the head point at 2.828, which is 0.828 above the top at 2 and within reach.
    // The frames now call the grab test themselves.
    c->Owner().SetPosition({0.75f, 1.2f, 0});
    c->SetVelocity(0, 0, 0);
    for (int i = 0; i < 60 && !s().m_InClimbing; ++i) Runtime::Frame();
    ASSERT_TRUE(s().m_InClimbing) << "grabbed while falling against the wall";
    // The push onto the ledge runs only in this state, so it is played explicitly before the climb
    // ends.
    Play(*c, "Climbing");
    for (int i = 0; i < 60 && s().m_InClimbing; ++i) Runtime::Frame();
    EXPECT_FALSE(s().m_InClimbing);
    EXPECT_GT(c->Owner().Position().y, 2);
    // Enough frames for the 13 push steps and the short drop from above the target onto the top.
    Runtime::Frames(30);
    EXPECT_GT(c->Owner().Position().x, 1) << "on the ledge";
    EXPECT_NEAR(c->Owner().Position().y, 2, 0.05f);
}

// Facing left everything is mirrored: the probes look to -x, Right gives the climb up, the push goes to -x.
TEST_F(LedgeGrab, FacingLeftTheGrabTheGiveUpAndThePushAreMirrored) {
    SceneObject& w = Wall(3);
    // Moves the wall to the other side, with its face at x = -1 and its top still at 3.
    w.SetPosition({-1.5f, 3 - 2.5f, 0});
    s().IsCharForword = false;
    const struct {
        float feet;
        bool grabs;
    } cases[] = {{1.5f, true}, {3.0f, false}, {1.0f, false}};
    for (const auto& k : cases) {
        // TryGrab places her at x = +0.75, so its steps are repeated here for the mirrored
        // position.
        c->Owner().SetPosition({-0.75f, k.feet, 0});
        s().m_InClimbing = false;
        pc->ClimbingStartUpdate();
        EXPECT_EQ(s().m_InClimbing, k.grabs) << k.feet;
    }
    c->Owner().SetPosition({-0.75f, 2, 0});
    s().m_InClimbing = false;
    pc->ClimbingStartUpdate();
    ASSERT_TRUE(s().m_InClimbing);
    EXPECT_NEAR(pc->ClimbingTargetY, 3.1f, 1e-4);
    TouchManager::SetTouch(InputCode::Left, KeyPressType::Down);
    pc->ClimbingDoingUpdate();
    EXPECT_TRUE(s().m_InClimbing) << "towards the wall";
    TouchManager::SetTouch(InputCode::Left, KeyPressType::None);
    TouchManager::SetTouch(InputCode::Right, KeyPressType::Down);
    pc->ClimbingDoingUpdate();
    EXPECT_FALSE(s().m_InClimbing);
    EXPECT_TRUE(s().m_CancelInClimbing);
    // No frame runs to age the table, so a Down left here would give up the next climb as well.
    TouchManager::SetTouch(InputCode::Right, KeyPressType::None);

    c->Owner().SetPosition({-0.75f, 2, 0});
    s().m_InClimbing = false;
    pc->ClimbingStartUpdate();
    ASSERT_TRUE(s().m_InClimbing);
    c->Owner().SetPosition({-0.75f, 3.2f, 0});
    pc->ClimbingDoingUpdate();
    ASSERT_FALSE(s().m_InClimbing);
    Play(*c, "Climbing");
    // Three steps of 0.023 move her 0.069 to the left, to -0.819.
    for (int i = 0; i < 3; ++i) pc->ClimbingDoingUpdate();
    EXPECT_NEAR(c->Owner().Position().x, -0.75f - 0.023f * 3, 1e-4);
}
