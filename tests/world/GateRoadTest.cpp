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
#include "app/RegisterGame.h"
#include "app/SceneFlow.h"
#include "characters/CharCtr.h"
#include "characters/CharacterComponents.h"
#include "engine/animation/Animator.h"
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
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/pages/BattlePanels.h"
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
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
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

// With the warp motions on, the shipped heroine shrinks away, is moved behind the cover, grows back and is given
// back at the target at her full size, even though the pause holds her animator.
TEST_F(GateRoad, AWarpWithMotionsGivesTheShippedHeroineBackAtTheTargetAtFullSize) {
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    CharCtr* heroine = Heroine();
    ASSERT_NE(heroine, nullptr);
    zn::Animator* animator = heroine->Owner().GetComponentInChildren<zn::Animator>();
    ASSERT_NE(animator, nullptr);
    zn::SceneObject* figure = animator->Owner().FindChild("Bip001");
    ASSERT_NE(figure, nullptr);
    LMapStatus::WarpGateStart(LMapStatus::CurrentGate->ID, {20, 1, 0}, true, false, std::nullopt, "");
    EXPECT_TRUE(heroine->IsPause);
    zn::Runtime::Frames(25);
    EXPECT_LT(figure->LocalScale().y, 0.9f) << "the in motion shrinks her away";
    bool back = false;
    for (int i = 0; i < 400 && !back; ++i) {
        zn::Runtime::Frame();
        back = LMapStatus::WarpGateID == 0 && !heroine->IsPause && !Window().Owner().ActiveSelf();
    }
    ASSERT_TRUE(back) << "warp " << LMapStatus::WarpGateID << ", paused " << heroine->IsPause;
    zn::Runtime::Frames(60);
    EXPECT_FALSE(LGame::IsPaused);
    EXPECT_FALSE(heroine->IsPause);
    EXPECT_NEAR(heroine->Owner().Position().x, 20, 0.5);
    EXPECT_NEAR(figure->LocalScale().y, 1, 0.01) << "the out motion grows her back";
    EXPECT_EQ(animator->GetCurrentStateInfo().nameHash, zn::Animator::StringToHash("StandBy"));

    // An animator that does not move on (here switched off) holds neither the warp nor her: the motion's time
    // bounds the wait for its event, and the out motion's time bounds her pause.
    animator->SetEnabled(false);
    LMapStatus::WarpGateStart(LMapStatus::CurrentGate->ID, {30, 1, 0}, true, false, std::nullopt, "");
    back = false;
    for (int i = 0; i < 400 && !back; ++i) {
        zn::Runtime::Frame();
        back = LMapStatus::WarpGateID == 0 && !heroine->IsPause && !Window().Owner().ActiveSelf();
    }
    ASSERT_TRUE(back) << "warp " << LMapStatus::WarpGateID << ", paused " << heroine->IsPause;
    EXPECT_NEAR(heroine->Owner().Position().x, 30, 0.5);
    animator->SetEnabled(true);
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
    // The broken folder has none of the templates that the town's map asks for while it is laid.
    log.Expect("no SceneObject asset at address \"Prefabs/Other/MapMaskBlock\"");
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

// An entry abandoned after its begin action (the pools parked, the gate fields naming the new gate) enters the old
// gate again: the pooled heroine stands where she stood, the gate fields name the old gate and play goes on.
TEST_F(GateRoad, AnEntryWhoseSceneDoesNotLoadGivesPlayBackInTheOldGate) {
    // The same content, but the town's scene is broken.
    const auto root = std::filesystem::temp_directory_path() / ("zn-road-noscene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Scenes");
    const std::filesystem::path content = zn::Paths::Content();
    for (const auto& entry : std::filesystem::directory_iterator(content))
        if (entry.path().filename() != "Scenes")
            std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator(content / "Scenes"))
        if (entry.path().filename() != "StarRiver town.scene")
            std::filesystem::create_symlink(entry.path(), root / "Scenes" / entry.path().filename());
    std::ofstream(root / "Scenes" / "StarRiver town.scene") << "{\"objects\": [";
    zn::Paths::SetContent(root.string());
    Model::DAL::DStorage::SetContentRoot(root);

    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    ASSERT_NE(Heroine(), nullptr);
    Heroine()->Owner().SetPosition({6, 1, 0});
    zn::Runtime::Frames(30);
    const zn::Vec3 stood = Heroine()->Owner().Position();
    log.Expect("cannot load scene");
    log.Expect("gate StarRiver town: the scene did not load; entering \"Silent_Creek\" again");
    LMapStatus::EnterGate("StarRiver town", zn::Vec3(0), std::nullopt, false, false, false);
    bool abandoned = false;
    for (int i = 0; i < 200 && !abandoned; ++i) {
        zn::Runtime::Frame();
        abandoned = log.Saw("gate StarRiver town: the scene did not load");
    }
    ASSERT_TRUE(abandoned);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    zn::Runtime::Frames(10);
    CharCtr* heroine = Heroine();
    ASSERT_NE(heroine, nullptr) << "the pooled heroine is back";
    EXPECT_TRUE(heroine->Owner().ActiveInHierarchy());
    EXPECT_NEAR(heroine->Owner().Position().x, stood.x, 0.5);
    EXPECT_FALSE(heroine->IsPause);
    EXPECT_FALSE(LGame::IsPaused);
    EXPECT_EQ(LMapStatus::CurrentGateName, "Silent_Creek");
    ASSERT_TRUE(LMapStatus::CurrentGate);
    EXPECT_EQ(LMapStatus::CurrentGate->Name, "Silent_Creek");
    EXPECT_EQ(LMapStatus::LoadingAndLoadedGateList, std::vector<std::string>{"Silent_Creek"});
    zn::SceneObject* gateObj = zn::Scene::Find("Silent_Creek");
    ASSERT_NE(gateObj, nullptr);
    EXPECT_EQ(LMapStatus::GetCurrentGateController(), gateObj->GetComponent<GateController>());
    EXPECT_FALSE(Window().Owner().ActiveSelf());
    zn::Paths::SetContent(content.string());
    Model::DAL::DStorage::SetContentRoot(content);
    std::filesystem::remove_all(root);
}

// Closing the run closes the tutorial window; keeping the status leaves it as it is.
TEST_F(GateRoad, OnlyCloseGateClosesTheTutorialWindow) {
    LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, false, false);
    ASSERT_TRUE(RunUntilIn("Silent_Creek"));
    TeachUI* teach = TeachUI::Instance.Get();
    ASSERT_NE(teach, nullptr);
    teach->Open(0, "ui_3036", "");
    Model::Logic::LGateShare::Instance().CloseGateNoNew();
    EXPECT_TRUE(teach->Owner().ActiveSelf());
    Model::Logic::LGateShare::Instance().CloseGate();
    EXPECT_FALSE(teach->Owner().ActiveSelf());
}

}  // namespace
