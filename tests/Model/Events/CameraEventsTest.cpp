// The camera's scripted events: shake, focus, framing and their cancelling go to the gate camera's rig; without a
// camera or a rig they say so or fail, and nothing else changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "support/LogWatch.h"
#include "world/SharedBattleCtr.h"

using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::Logic::EventManager;

namespace {

void RunRow(GameEventType type, std::vector<std::string> params) {
    auto row = std::make_shared<EGateGameEvent>();
    row->EventName = type;
    std::string* cells[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3, &row->Paramet4};
    for (size_t i = 0; i < params.size(); ++i) *cells[i] = params[i];
    EventManager::ExcuteAllEvent(std::vector{row}, zn::Ref<zn::SceneObject>{});
}

void Shake(std::vector<std::string> params) { RunRow(GameEventType::ScreenShake, std::move(params)); }

TEST(CameraEvents, AShakeRowShakesTheGateCameraAndWithoutARigDoesNothing) {
    zn::test::LogWatch log;
    // No camera at all, then a camera without its rig: no failure, nothing to shake.
    Shake({"0.5", "0.4", "0.1", "2"});
    zn::SceneObject& camera = zn::SceneObject::Create("GateCamera");
    Model::Logic::LWeather::GateCameraObj = camera;
    Shake({"0.5", "0.4", "0.1", "2"});

    auto& rig = camera.AddComponent<GamePlayCameraCtr>();
    const struct {
        std::vector<std::string> params;
        float time, range, offsetY, decay;
    } cases[] = {
        {{"0.5", "0.4", "0.1", "2"}, 0.5f, 0.4f, 0.1f, 2},
        // The rows of the game leave the offset and the decay out.
        {{"0.6", "0.5", "", ""}, 0.6f, 0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        Shake(c.params);
        EXPECT_FLOAT_EQ(rig.m_ShakeChangeLastTime, c.time);
        EXPECT_FLOAT_EQ(rig.m_CameraShakeRange, c.range);
        EXPECT_FLOAT_EQ(rig.m_CameraShakeOffsetY, c.offsetY);
        EXPECT_FLOAT_EQ(rig.m_ShakeLostParam, c.decay);
    }
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    zn::Runtime::Quit();
}

TEST(CameraEvents, FocusFramingAndTheirCancellingReachTheRig) {
    zn::test::LogWatch log;
    log.Expect("执行游戏事件出错");
    // Without a gate camera the focus says so; without a rig the framing events fail and change nothing.
    RunRow(GameEventType::CameraFocus, {"1*2*3", "0.5", "4"});
    zn::SceneObject& camera = zn::SceneObject::Create("GateCamera");
    Model::Logic::LWeather::GateCameraObj = camera;
    RunRow(GameEventType::CameraMiddleOffset, {"0*1*2"});
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    EXPECT_TRUE(log.Saw("CameraMiddleOffset"));

    auto& rig = camera.AddComponent<GamePlayCameraCtr>();
    // A plain vector needs all three parts: the focus fails before it moves anything.
    RunRow(GameEventType::CameraFocus, {"1*2", "0.5", "4"});
    EXPECT_EQ(rig.m_MaxCameraMoveSpeed, 0);
    RunRow(GameEventType::CameraFocus, {"1*2*3", "0.5", "4"});
    EXPECT_TRUE(rig.m_IsCameraFocusSmoothMoving);
    EXPECT_FLOAT_EQ(rig.m_MaxCameraMoveSpeed, 4);
    EXPECT_FLOAT_EQ(rig.m_PositionChangeLastTime, 0.5f);
    RunRow(GameEventType::CancelCameraFocus, {});
    EXPECT_EQ(rig.PositionState, CameraPositionChangeState::Follow);

    // Focus on an object at an offset; a name that finds nothing fails.
    zn::SceneObject& statue = zn::SceneObject::Create("Statue");
    RunRow(GameEventType::CameraFocusObj, {"Statue", "0*1*-5", "2", "3"});
    EXPECT_EQ(rig.m_FocusObjectTransform.Get(), &statue);
    EXPECT_EQ(rig.m_SmoothFocusRelativePos, zn::Vec3(0, 1, -5));
    RunRow(GameEventType::CancelCameraFocus, {});
    RunRow(GameEventType::CameraFocusObj, {"Nobody", "0*1*-5", "2", "3"});
    EXPECT_FALSE(rig.m_FocusObjectTransform);

    // The framing keeps x at 0.25; a typed vector of two parts reads as zero.
    const struct {
        const char* offset;
        zn::Vec3 expected;
    } framings[] = {{"9*1*2", {0.25f, 1, 2}}, {"1*2", {0.25f, 0, 0}}, {"", {0.25f, 0, 0}}};
    for (const auto& f : framings) {
        RunRow(GameEventType::CameraMiddleOffset, {f.offset});
        EXPECT_EQ(rig.m_MiddleOffset, f.expected) << f.offset;
    }
    RunRow(GameEventType::CameraNotPlayerYSpeed, {"1.5"});
    EXPECT_FLOAT_EQ(rig.IgnorePlayerYSpeedLastTime, 1.5f);
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    zn::Runtime::Quit();
}

TEST(CameraEvents, RadialBlurGoesToTheHubWithItsCentreInTheMiddle) {
    zn::test::LogWatch log;
    RunRow(GameEventType::RadialBlur, {"0.8", "2", "1", "0.2"});  // no hub yet: only reported
    zn::SceneObject& shared = zn::SceneObject::Create("SharedBattleCtr");
    auto& hub = shared.AddComponent<SharedBattleCtr>();
    ASSERT_EQ(SharedBattleCtr::GetSharedBattleCtr(), &hub);
    RunRow(GameEventType::RadialBlur, {"0.8", "2", "1", "0.2"});
    EXPECT_FLOAT_EQ(hub.m_RadialBlurMaxStrench, 0.8f);
    EXPECT_FLOAT_EQ(hub.m_CurRadialBlurSpread, 2);
    EXPECT_FLOAT_EQ(hub.m_RadialBlurChangeTime, 0.2f);
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    zn::Runtime::Quit();
}

// The camera's animations play and stop on its rig; without a camera or a rig both rows do nothing.
TEST(CameraEvents, CameraAnimationsPlayAndStopOnTheRigAndAreNothingWithoutIt) {
    zn::test::LogWatch log;
    RunRow(GameEventType::CameraPlay, {"Pan_Left"});
    RunRow(GameEventType::CancelCameraPlay, {});
    zn::SceneObject& camera = zn::SceneObject::Create("GateCamera");
    Model::Logic::LWeather::GateCameraObj = camera;
    RunRow(GameEventType::CameraPlay, {"Pan_Left"});
    RunRow(GameEventType::CancelCameraPlay, {});
    EXPECT_FALSE(log.Saw("执行游戏事件出错"));

    camera.AddComponent<zn::Animator>();
    auto& rig = camera.AddComponent<GamePlayCameraCtr>();
    RunRow(GameEventType::CameraPlay, {"Pan_Left"});
    EXPECT_TRUE(rig.IsAnimatorControl);
    EXPECT_EQ(rig.CurrentAnimatorStateName, std::optional<std::string>("Pan_Left"));
    EXPECT_TRUE(camera.GetComponent<zn::Animator>()->Enabled());
    RunRow(GameEventType::CancelCameraPlay, {});
    EXPECT_FALSE(rig.IsAnimatorControl);
    EXPECT_FALSE(rig.CurrentAnimatorStateName);
    EXPECT_FALSE(camera.GetComponent<zn::Animator>()->Enabled());
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    zn::Runtime::Quit();
}

}  // namespace
