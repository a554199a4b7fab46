// The camera's scripted shake: it goes to the gate camera's rig, and without a rig nothing happens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "support/LogWatch.h"

using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::Logic::EventManager;

namespace {

void Shake(std::vector<std::string> params) {
    auto row = std::make_shared<EGateGameEvent>();
    row->EventName = GameEventType::ScreenShake;
    row->Paramet1 = params.at(0);
    row->Paramet2 = params.at(1);
    row->Paramet3 = params.at(2);
    row->Paramet4 = params.at(3);
    EventManager::ExcuteAllEvent(std::vector{row}, zn::Ref<zn::SceneObject>{});
}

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

}  // namespace
