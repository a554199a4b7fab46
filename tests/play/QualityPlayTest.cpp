// The gate camera's look follows the quality level the player chose and what the graphics device can do.
#include <gtest/gtest.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/GraphicsCardDistinguish.h"
#include "presentation/QualitySetup.h"
#include "support/PlayFixture.h"

namespace {

using Model::Logic::LMapStatus;

class QualityPlay : public zn::test::PlayFixture {
protected:
    static zn::Camera& GateCamera() { return *Model::Logic::LWeather::GateCameraObj->GetComponent<zn::Camera>(); }
    // The gate's camera set-up of that name, through the gate's quality set-up.
    static zn::SceneObject* SetUp(const std::string& name) {
        for (QualitySetup* q : zn::Scene::FindComponents<QualitySetup>()) {
            zn::SceneObject* s = name == "HighQualityCamera" ? q->highQualityCamera.Get() : q->lowQualityCamera.Get();
            if (s && s->Name() == name) return s;
        }
        return nullptr;
    }
    // The player's quality, applied as the settings page and the login apply it.
    static void ChooseQuality(int level) {
        Model::DAL::GameSettingManager::Instance().GameSetting->GraphicsQuality = level;
        Model::Logic::LGameSetting::ReadSetting();
    }
};

TEST_F(QualityPlay, TheCameraSetUpFollowsTheQualityLevelAndTheCard) {
    // A mid-range card of level 3 with shader model 5.
    zn::Device::PretendGraphics(zn::Device::GraphicsInfo{"NVIDIA GeForce GTX 750", 2048, 50});
    EXPECT_EQ(GraphicsCardDistinguish::GetLevel(), 3);
    ASSERT_TRUE(zn::test::LoadShippedMainScene());
    ChooseQuality(0);
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    ASSERT_NE(SetUp("HighQualityCamera"), nullptr);
    EXPECT_FALSE(SetUp("HighQualityCamera")->ActiveSelf());
    EXPECT_TRUE(SetUp("LowQualityCamera")->ActiveSelf());
    EXPECT_FALSE(GateCamera().fog);
    EXPECT_EQ(GateCamera().clearMode, zn::CameraClear::SolidColor);
    Shot("quality-0-fastest");

    // The player picks "Good"; the next time the gate opens it draws with fog and sky.
    ChooseQuality(3);
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, true, false);
    ASSERT_TRUE(zn::test::RunUntil([] { return LMapStatus::InGateChange; }, 60));
    ASSERT_TRUE(zn::test::RunUntil(
        [] {
            return !LMapStatus::InGateChange && SetUp("HighQualityCamera") && zn::test::TopPage() == "Page_BattleUI";
        },
        900));
    EXPECT_TRUE(SetUp("HighQualityCamera")->ActiveSelf());
    EXPECT_FALSE(SetUp("LowQualityCamera")->ActiveSelf());
    EXPECT_TRUE(GateCamera().fog);
    EXPECT_EQ(GateCamera().clearMode, zn::CameraClear::Sky);
    Shot("quality-3-good");

    // The same choice on a card without shader model 5 keeps the plain look.
    zn::Device::PretendGraphics(zn::Device::GraphicsInfo{"Intel HD Graphics 4000", 1024, 45});
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, true, false);
    ASSERT_TRUE(zn::test::RunUntil([] { return LMapStatus::InGateChange; }, 60));
    ASSERT_TRUE(zn::test::RunUntil(
        [] { return !LMapStatus::InGateChange && SetUp("LowQualityCamera") && zn::test::TopPage() == "Page_BattleUI"; },
        900));
    EXPECT_TRUE(SetUp("LowQualityCamera")->ActiveSelf());
    EXPECT_FALSE(GateCamera().fog);
    zn::Device::PretendGraphics(std::nullopt);
}

}  // namespace
