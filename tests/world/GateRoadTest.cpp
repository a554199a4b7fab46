// The road of the shipped content: a new game enters "Silent_Creek" behind the real transition window, the battle
// page opens, a warp inside the gate keeps her paused until it ends, and a walk to the warp at the creek's far end
// brings her into "StarRiver town" with the page open and the camera following her.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Model/DAL/DBase.h"
#include "Model/DAL/DStorage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "app/SceneFlow.h"
#include "characters/CharCtr.h"
#include "characters/CharacterComponents.h"
#include "engine/audio/Audio.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformKit.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/RegisterPresentation.h"
#include "support/LogWatch.h"
#include "ui/AppUI.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/pages/Page_BattleUI.h"
#include "world/GateController.h"
#include "world/RegisterWorld.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

class GateRoad : public ::testing::Test {
protected:
    void SetUp() override {
        // Neighbours that later work builds.
        log.Expect("not built yet");
        zn::Paths::SetContent(std::string(ZN_SOURCE_DIR) + "/content");
        zn::Assets::ClearCache();
        zn::RegisterEngineComponents();
        RegisterUiComponents();
        RegisterWindowComponents();
        RegisterFrontPageComponents();
        RegisterPresentationComponents();
        RegisterCharacterComponents();
        RegisterAppComponents();
        RegisterWorldComponents();
        ASSERT_TRUE(zn::Scene::LoadNow("GateLoading"));
        zn::Runtime::Frames(2);
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }
    static SceneTransitionWindow& Window() { return *AppUI::Instance.Checked().GetWindow<SceneTransitionWindow>(); }
    static Page_BattleUI* BattlePage() { return AppUI::Instance.Checked().GetPage<Page_BattleUI>(); }
    // Frames until the gate of that name has loaded and its entry has ended, at most `cap`.
    static bool RunUntilIn(const std::string& gate, int cap = 1200) {
        for (int i = 0; i < cap; ++i) {
            zn::Runtime::Frame();
            GateController* controller = LMapStatus::GetCurrentGateController();
            if (LMapStatus::CurrentGateName == gate && controller && controller->IsAllLoadComplated &&
                !LMapStatus::InGateChange && !Window().Owner().ActiveSelf())
                return true;
        }
        return false;
    }
    static CharCtr* Heroine() {
        const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
        return player ? player->GetComponent<CharCtr>() : nullptr;
    }

    zn::test::PlatformKit kit;
    zn::test::LogWatch log;
};

// The entry fades the cover in over half a second with the sound muted (the gate changes), loads the gate behind
// it, opens the battle page and lifts the cover with the sound back.
TEST_F(GateRoad, TheEntryFadesInLoadsOpensTheBattlePageAndLiftsTheCover) {
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    SceneTransitionWindow& window = Window();
    EXPECT_TRUE(window.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(zn::Audio::MasterVolume(), 0) << "muted: the gate name changes";
    zn::Runtime::Frames(15);
    const float half = window.ImageBody->Alpha();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.9f);
    EXPECT_TRUE(LMapStatus::CurrentGateName.empty()) << "the begin action waits for the covered screen";
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    EXPECT_FLOAT_EQ(zn::Audio::MasterVolume(), 1);
    Page_BattleUI* page = BattlePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Model::Logic::LGateShare::Instance().IsOpened);
    ASSERT_NE(Heroine(), nullptr);

    // Entering the gate again does not mute: the name stays.
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    EXPECT_FLOAT_EQ(zn::Audio::MasterVolume(), 1);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
}

// A warp inside the gate goes behind a one-second cover; she stays paused by the hub until the warp ends.
TEST_F(GateRoad, AWarpInsideTheGateKeepsHerPausedUntilItEnds) {
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    CharCtr* heroine = Heroine();
    ASSERT_NE(heroine, nullptr);
    LMapStatus::WarpGateStart(LMapStatus::CurrentGate->ID, {20, 1, 0}, false, false, std::nullopt, "");
    EXPECT_TRUE(LGame::IsPaused);
    EXPECT_TRUE(heroine->IsPause);
    zn::Runtime::Frames(45);  // the cover is up and she has been moved
    EXPECT_TRUE(Window().Owner().ActiveSelf());
    EXPECT_NEAR(heroine->Owner().Position().x, 20, 0.01);
    EXPECT_TRUE(heroine->IsPause) << "kept paused until the warp ends";
    EXPECT_NE(LMapStatus::WarpGateID, 0);
    zn::Runtime::Frames(60);
    EXPECT_FALSE(Window().Owner().ActiveSelf());
    EXPECT_EQ(LMapStatus::WarpGateID, 0);
    EXPECT_FALSE(LGame::IsPaused);
    EXPECT_FALSE(heroine->IsPause);
}

// She steps into the warp at the creek's far end and arrives on the town's quay, the page open and the camera
// following her.
TEST_F(GateRoad, TheWarpAtTheCreeksFarEndLeadsIntoStarRiverTown) {
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    ASSERT_NE(Heroine(), nullptr);
    // She is driven to the warp's box at the far end, on the meadow's edge.
    Heroine()->Owner().SetPosition({98, 0.2f, 0});
    bool left = false;
    for (int i = 0; i < 600 && !left; ++i) {
        zn::Runtime::Frame();
        left = LMapStatus::InGateChange;
    }
    ASSERT_TRUE(left) << "the warp at the far end did not start; she stands at x "
                      << (Heroine() ? Heroine()->Owner().Position().x : NAN) << ", paused " << LGame::IsPaused;
    ASSERT_TRUE(RunUntilIn("StarRiver town"));
    zn::Runtime::Frames(60);
    CharCtr* heroine = Heroine();
    ASSERT_NE(heroine, nullptr);
    const zn::Vec3 at = heroine->Owner().Position();
    EXPECT_NEAR(at.x, -44, 1.5);
    EXPECT_NEAR(at.y, -1, 1) << "on the quay";
    Page_BattleUI* page = BattlePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Owner().ActiveInHierarchy());
    zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->GetComponent<GamePlayCameraCtr>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->m_TargetTransform.Get(), &heroine->Owner());
    EXPECT_NEAR(camera->Position().x, at.x, 6) << "the camera stands by her";
}

// Failures on the way must not leave the cover up: a begin action that throws (the gate table cannot be read once
// the screen is covered) is logged with the gate's name, the cover lifts and she stays in the old gate.
TEST_F(GateRoad, ABeginActionThatThrowsLiftsTheCover) {
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    const auto broken = std::filesystem::temp_directory_path() / ("zn-road-broken-" + std::to_string(::getpid()));
    std::filesystem::create_directories(broken / "csv");
    std::ofstream(broken / "csv" / "Gate.csv") << "ID,Name\nnot-a-number,Silent_Creek\n";
    std::ofstream(broken / "csv" / "Config.csv") << "ID,Key,Value\n";
    log.Expect("gate StarRiver town: entry: ");
    log.Expect("Gate");
    LMapStatus::EnterGate("StarRiver town", zn::Vec3(0), std::nullopt, false, false, false);
    // The table goes while the cover fades in.
    Model::DAL::DStorage::SetContentRoot(broken);
    Model::DAL::DBase::UnLoad<Model::Entity::EGate>();
    zn::Runtime::Frames(40);
    EXPECT_TRUE(log.Saw("gate StarRiver town: entry: "));
    EXPECT_FALSE(LMapStatus::InGateChange);
    EXPECT_FALSE(Window().Owner().ActiveSelf());
    EXPECT_EQ(zn::Scene::CurrentName(), "Silent_Creek");
    EXPECT_FLOAT_EQ(zn::Audio::MasterVolume(), 1);
    CharCtr* heroine = Heroine();
    ASSERT_NE(heroine, nullptr);
    EXPECT_TRUE(heroine->Owner().ActiveInHierarchy()) << "she stays where she was";
    Model::DAL::DStorage::SetContentRoot(zn::Paths::Content());
    Model::DAL::DBase::UnLoad<Model::Entity::EGate>();
    std::filesystem::remove_all(broken);
}

// Closing the run closes the tutorial window; keeping the status leaves it as it is.
TEST_F(GateRoad, OnlyCloseGateClosesTheTutorialWindow) {
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    Model::Logic::LGateShare::Instance().CloseGateNoNew();
    EXPECT_FALSE(log.Saw("TeachUI::Close"));
    Model::Logic::LGateShare::Instance().CloseGate();
    EXPECT_TRUE(log.Saw("TeachUI::Close"));
}

}  // namespace
