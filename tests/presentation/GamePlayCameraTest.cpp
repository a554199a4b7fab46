/*
 * Drives a GamePlayCameraCtr through real engine frames and checks where its scene object ends up,
 * with a heroine who moves or turns only when a test says so. The shared fixture builds both
 * objects, and each test then places her, calls the rig's methods and steps Runtime. Some tests
 * call FollowPosition directly, which gives the wanted position without any glide. Others run
 * enough frames for the glide to settle, or for a focus, shot or shake to take its course. Physics
 * blocks, touch input and the game's pause state are set up only by the tests that need them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/TouchManager.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "support/LogWatch.h"

using namespace zn;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::LGame;
using Model::Logic::TouchManager;

namespace {

// The heroine (a controller that does not run, and a body) and the camera rig that follows her.
class CameraRig : public ::testing::Test {
protected:
    // Kinematic and without gravity, the body stays where a test puts it, so each expected rig
    // position can be worked out from her position alone. No frame runs after the target is set,
    // so a test that needs the rig already following steps one itself.
    void SetUp() override {
        heroine = &SceneObject::Create("Kessra");
        ctr = &heroine->AddComponent<CharCtr>();
        ctr->SetEnabled(false);
        auto& body = heroine->AddComponent<Rigidbody>();
        body.UseGravity = false;
        body.IsKinematic = true;
        rigObject = &SceneObject::Create("Main Camera");
        rig = &rigObject->AddComponent<GamePlayCameraCtr>();
        // Distance 1000 puts the camera one unit in front along the depth vector; angle 0 keeps it level.
        rig->m_Distance = 1000;
        rig->m_Angle = 0;
        // The rig lives before any heroine: it takes its resting x at its first frame, and the gate hands it
        // her later.
        Runtime::Frame();
        rig->m_TargetTransform = *heroine;
    }
    void TearDown() override {
        // Every test also fails on a log entry that the watch did not expect. The check comes
        // before the runtime is shut down.
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
    }
    // Dereferences the state parameters, so a test that has cleared them must install new ones
    // before calling this.
    void Face(bool forward) { ctr->GetCharStateParams()->IsCharForword = forward; }
    // Makes a solid box around the given centre. The default layer 22 is one the camera stops at,
    // while layer 5 is passed through in the tests below.
    SceneObject& Block(const std::string& tag, Vec3 centre, Vec3 size, int layer = 22) {
        SceneObject& b = SceneObject::Create("Block");
        b.SetTag(tag);
        b.SetLayer(layer);
        b.SetPosition(centre);
        b.SetLocalScale(size);
        b.AddComponent<BoxCollider>();
        return b;
    }
    Vec3 Rig() const { return rigObject->Position(); }

    test::LogWatch log;
    SceneObject* heroine = nullptr;
    CharCtr* ctr = nullptr;
    SceneObject* rigObject = nullptr;
    GamePlayCameraCtr* rig = nullptr;
};

// Compares axis by axis, so a failure names the coordinate that is off. The tolerance absorbs what
// is left of a glide after many frames.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(CameraRig, LeadsHerAndSwapsSideWhenSheTurns) {
    EXPECT_EQ(rig->OldOffsetX, 2.5f);
    rig->CameraFollowStart();
    ExpectNear(Rig(), {2.5f, 0, -1});

    Face(false);
    Runtime::Frame();
    // Following glides: one step covers m_SmoothX x dt of the way.
    EXPECT_GT(Rig().x, -2.5f);
    EXPECT_LT(Rig().x, 2.5f);
    Runtime::Frames(120);
    ExpectNear(Rig(), {-2.5f, 0, -1});

    // She runs on; the camera keeps leading on her side.
    heroine->SetPosition({10, 3, 0});
    Runtime::Frames(120);
    // She still faces back, so the lead is subtracted: 10 - 2.5 = 7.5. Height follows her y of 3.
    ExpectNear(Rig(), {7.5f, 3, -1});
}

TEST_F(CameraRig, TheAngleTermIsTakenAsRadiansWithoutPi) {
    rig->m_Angle = 90;
    rig->OldOffsetX = 2.5f;
    const Vec3 p = rig->FollowPosition();
    // An angle of 90 enters as 90 / 180 = 0.5 radians, so at distance one y is about 0.479 and z
    // about -0.878. A conversion with pi would give 1 and 0 instead.
    EXPECT_NEAR(p.y, std::sin(0.5f), 1e-6f);
    EXPECT_NEAR(p.z, -std::cos(0.5f), 1e-6f);
}

TEST_F(CameraRig, StopsAtCameraBlocks) {
    rig->OldOffsetX = 2.5f;
    rigObject->SetPosition({1, 2, -1});
    struct Case {
        const char* tag;
        Vec3 expected;
        float offsetX;
    };
    // Blocks centred at (3, 0.5) with size 4 x 6; the candidate position is (2.5, 0, -1).
    const Case cases[] = {
        {"CameraBlockXStopRight", {5, 0, -1}, 0},
        {"CameraBlockXStopLeft", {1, 0, -1}, 0},
        {"CameraBlockYStopTop", {2.5f, 3.5f, -1}, 2.5f},
        {"CameraBlockYStopBottom", {2.5f, -2.5f, -1}, 2.5f},
        {"CameraBlockStopRightTop", {5, 3.5f, -1}, 0},
        {"CameraBlockXStop", {1, 0, -1}, 2.5f},
        {"Untagged", {1, 2, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        SceneObject& block = Block(c.tag, {3, 0.5f, 0}, {4, 6, 1});
        // Some cases zero the x offset, so both offsets are restored before each one; otherwise a
        // result would depend on the case before it.
        rig->m_MiddleOffset = rig->m_CurrentMiddleOffset = {2.5f, 0, 0};
        ExpectNear(rig->FollowPosition(), c.expected);
        EXPECT_EQ(rig->m_MiddleOffset.x, c.offsetX);
        SceneObject::DestroyNow(block);
        Runtime::Frame();
        // The frame above may move the rig, and the Untagged case reads its current position.
        rigObject->SetPosition({1, 2, -1});
    }
    // A solid on another layer, or a trigger, does not stop the camera.
    SceneObject& other = Block("CameraBlockXStopRight", {3, 0.5f, 0}, {4, 6, 1}, 5);
    ExpectNear(rig->FollowPosition(), {2.5f, 0, -1});
    SceneObject::DestroyNow(other);
    SceneObject& trigger = Block("CameraBlockXStopRight", {3, 0.5f, 0}, {4, 6, 1});
    trigger.GetComponent<BoxCollider>()->IsTrigger = true;
    ExpectNear(rig->FollowPosition(), {2.5f, 0, -1});
}

TEST_F(CameraRig, TheLaterBlockInHitOrderDecides) {
    rig->OldOffsetX = 2.5f;
    Block("CameraBlockXStopRight", {3, 0, -0.2f}, {2, 2, 0.2f});
    Block("CameraBlockXStopLeft", {3, 0, 0.5f}, {2, 2, 0.2f});
    // Both boxes span x 2 to 4. The right stop, nearer to the camera's z of -1, would give 4, but
    // the left stop behind it wins with 2.
    EXPECT_NEAR(rig->FollowPosition().x, 2, 1e-5f);
}

TEST_F(CameraRig, AShotKeepsTheRigWhereItPutItAcrossPhysicsSteps) {
    rigObject->AddComponent<Animator>();
    Runtime::Frame();
    rig->Play("Intro");
    EXPECT_TRUE(rig->IsAnimatorControl);
    EXPECT_EQ(rig->CurrentAnimatorStateName, "Intro");
    rigObject->SetPosition({40, 5, -3});
    heroine->SetPosition({-3, 0, 0});
    Runtime::Frames(30);
    // Following would have drawn the rig towards her at x -3 + 2.5 = -0.5, which it reaches only
    // after the shot is cancelled.
    ExpectNear(Rig(), {40, 5, -3});

    rig->CancelAnimatorPlay();
    EXPECT_FALSE(rig->IsAnimatorControl);
    EXPECT_FALSE(rig->GetComponent<Animator>()->Enabled());
    Runtime::Frames(180);
    ExpectNear(Rig(), {-0.5f, 0, -1});
}

TEST_F(CameraRig, APointFocusMovesAgainAfterAnEarlierFocusArrived) {
    Runtime::Frame();
    rig->SetCameraFocus(Vec3(0, 10, -1), 5, true, 60, false);
    EXPECT_EQ(rig->PositionState, CameraPositionChangeState::FocusObj);
    Runtime::Frames(30);
    EXPECT_TRUE(rig->FocusIsEnd);
    ExpectNear(Rig(), {0, 10, -1});

    rig->SetCameraFocus(Vec3(20, 10, -1), 5, true, 60, false);
    // The flag left by the first arrival has to be cleared by the new call, or the second focus
    // would look finished before it moved.
    EXPECT_FALSE(rig->FocusIsEnd);
    Runtime::Frames(30);
    ExpectNear(Rig(), {20, 10, -1});
}

TEST_F(CameraRig, AFocusThatRunsOutOrIsCancelledGivesBackOnlyItsOwnPause) {
    Runtime::Frame();
    SceneObject& door = SceneObject::Create("Door");
    door.SetPosition({6, 1, 0});
    rig->SetCameraFocus(Ref<SceneObject>(door), 0.5f, Vec3(0, 0, -4), false, 0);
    EXPECT_TRUE(LGame::IsPaused);
    Runtime::Frame();
    // The offset is added to the door's position, (6, 1, 0) + (0, 0, -4), and the rig gets there
    // although the game is paused.
    ExpectNear(Rig(), {6, 1, -4});
    // A followed object keeps being followed.
    door.SetPosition({7, 1, 0});
    Runtime::Frame();
    ExpectNear(Rig(), {7, 1, -4});
    Runtime::Frames(40);
    EXPECT_EQ(rig->PositionState, CameraPositionChangeState::Follow);
    EXPECT_FALSE(LGame::IsPaused);

    rig->SetCameraFocus(Ref<SceneObject>(door), 5, Vec3(0), false, 0);
    EXPECT_TRUE(LGame::IsPaused);
    rig->CancelCameraFocus();
    Runtime::Frames(3);
    EXPECT_EQ(rig->PositionState, CameraPositionChangeState::Follow);
    EXPECT_FALSE(LGame::IsPaused) << "a cancelled focus left the game held for good";

    // A pause that another sender owns outlives the focus and its cancelling.
    SceneObject& box = SceneObject::Create("SpeakBox");
    LGame::Pause(Ref<SceneObject>(box), true, true);
    // The box already holds the pause, so this focus must neither take over as sender nor release
    // it when cancelled.
    rig->SetCameraFocus(Ref<SceneObject>(door), 5, Vec3(0), false, 0);
    rig->CancelCameraFocus();
    Runtime::Frames(3);
    EXPECT_TRUE(LGame::IsPaused);
    EXPECT_EQ(LGame::PauseSender.Get(), &box);
}

TEST_F(CameraRig, ShakeSwingsAlternateAndShrinkPerFrame) {
    Runtime::Frame();
    // Without a body the follow step leaves the rig to the shake.
    SceneObject::DestroyNow(*heroine->GetComponent<Rigidbody>());
    Runtime::Frame();
    // Taken once the rig is no longer pulled by following, so the swings below are measured from a
    // fixed point: 1, -0.5, 0.25, -0.125, each half the last with its sign flipped.
    const Vec3 rest = Rig();
    rig->SetCameraShake(1, 1, 0, 0.5f);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        Runtime::Frame();
        xs.push_back(Rig().x - rest.x);
    }
    // Fatal on purpose, since the lines below index the vector.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs[0], 1, 1e-5f);
    EXPECT_NEAR(xs[1], -0.5f, 1e-5f);
    EXPECT_NEAR(xs[2], 0.25f, 1e-5f);
    EXPECT_NEAR(xs[3], -0.125f, 1e-5f);
}

TEST_F(CameraRig, TheLookOffsetStaysWithinTwoAndComesBackInSteps) {
    Runtime::Frame();
    auto hold = [](InputCode code) { TouchManager::SetTouch(code, KeyPressType::Press); };
    // Thirty frames exceed the twenty steps that would reach the limit sideways, while upward they
    // add only 30 x 0.02 = 0.6.
    for (int i = 0; i < 30; ++i) {
        hold(InputCode::CameraLeft);
        hold(InputCode::CameraUp);
        Runtime::Frame();
    }
    // Twenty float steps of 0.1 land a hair beyond 2, so the last one is dropped.
    EXPECT_GE(rig->CurrentCameraOffset.x, -2.f);
    EXPECT_NEAR(rig->CurrentCameraOffset.x, -1.9f, 1e-4f);
    // Up is five times slower than down.
    EXPECT_NEAR(rig->CurrentCameraOffset.y, 0.6f, 1e-4f);
    TouchManager::SetTouch(InputCode::CameraLeft, KeyPressType::Up);
    TouchManager::SetTouch(InputCode::CameraUp, KeyPressType::Up);
    Runtime::Frame();
    TouchManager::SetTouch(InputCode::CameraLeft, KeyPressType::None);
    TouchManager::SetTouch(InputCode::CameraUp, KeyPressType::None);
    Runtime::Frames(25);
    // Compared exactly: the way back must finish on zero itself, not on a small float remainder.
    EXPECT_EQ(rig->CurrentCameraOffset.x, 0);
    EXPECT_EQ(rig->CurrentCameraOffset.y, 0);
}

TEST_F(CameraRig, SetMiddleOffsetIgnoresTheXItIsGiven) {
    rig->SetMiddleOffset({9, 1, 2});
    // The 9 is dropped and x becomes 0.25, which OldOffsetX takes too, while y and z pass through.
    EXPECT_EQ(rig->m_MiddleOffset, Vec3(0.25f, 1, 2));
    EXPECT_EQ(rig->OldOffsetX, 0.25f);
}

TEST_F(CameraRig, ARigWhoseFirstFrameAlreadyHasHerStillLeads) {
    // A second rig that starts with her already set, facing back.
    Face(false);
    SceneObject& other = SceneObject::Create("Late Camera");
    auto& late = other.AddComponent<GamePlayCameraCtr>();
    late.m_Distance = 1000;
    late.m_Angle = 0;
    late.m_TargetTransform = *heroine;
    Runtime::Frame();
    // The stored lead stays positive although she faces back; the sign comes from her facing when
    // the position is worked out. The rig is in place after one frame, without a glide.
    EXPECT_EQ(late.OldOffsetX, 2.5f);
    ExpectNear(other.Position(), {-2.5f, 0, -1});
    Face(true);
    Runtime::Frames(120);
    ExpectNear(other.Position(), {2.5f, 0, -1});
}

TEST_F(CameraRig, WithoutStateParametersSheCountsAsFacingForwardWhenAShakeEnds) {
    Runtime::Frame();
    SceneObject::DestroyNow(*heroine->GetComponent<Rigidbody>());
    ctr->m_CharStatesParams = nullptr;
    Runtime::Frame();
    // The pass without parameters must run first, because the second installs them for good. Both
    // must leave the same flag, which shows that missing parameters count as facing forward.
    for (bool withParams : {false, true}) {
        SCOPED_TRACE(withParams);
        if (withParams) ctr->m_CharStatesParams = std::make_shared<CharStatesParams>();
        if (withParams) Face(true);
        rig->SetCameraShake(1, 1, 0, 0.05f);
        // Ten frames outlast the short shake, so the flag is read after it has ended.
        Runtime::Frames(10);
        // Facing forward: the next shake's first swing goes right.
        EXPECT_FALSE(rig->m_LastShakeForword);
    }
}
