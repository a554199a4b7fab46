// The stone block and the old crate at the west end of the first gate, in the shipped game: Kessra grips the
// block and drags it away from the wall, her blows break the crate, whose row shakes the bank as it goes, and after
// a save a new process finds the block where she left it and the crate gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "support/LogWatch.h"
#include "support/SecondProcess.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "world/BreakItemCtr.h"
#include "world/GateController.h"
#include "world/MoveBoxObj.h"

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr const char* kCreek = "Silent_Creek";
constexpr const char* kArchive = "SaveGameStatus_WestBank";
constexpr const char* kBox = "PushBox_West";
constexpr const char* kCrate = "BreakItem_1_West";

class WestBank : public ::testing::Test {
protected:
    void SetUp() override {
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::OpenShotWindowWhenAsked());
        ASSERT_TRUE(zn::test::LoadShippedMainScene(0));
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        if (user.IsSecond() && !HasFailure()) user.MarkPassed();
        zn::Runtime::Quit();
    }

    bool EnterSavedCreek() { return zn::test::EnterSavedGate(kCreek, kArchive); }
    bool RunSecondProcess(const std::string& test) const { return user.RunSecond(test); }

    static CharCtr& Heroine() { return *LPlayerStatus::GetCurrentPlayer()->GetComponent<CharCtr>(); }
    // She stands at x, facing west or east, and the camera comes to her.
    static void Put(float x, bool facingEast) {
        Heroine().Owner().SetPosition({x, 0.1f, 0});
        Heroine().m_CharStatesParams->IsCharForword = facingEast;
        Heroine().Owner().SetLocalEuler({0, facingEast ? 0.f : 180.f, 0});
        zn::Runtime::Frames(20);
    }
    static zn::SceneObject* Find(const char* name) {
        zn::SceneObject* creek = zn::Scene::Find(kCreek);
        return creek ? creek->FindChild(name) : nullptr;
    }
    // A pooled sound of that address (its copies carry a number after it) is playing.
    static bool Playing(const std::string& address) {
        for (zn::AudioSource* source : zn::Scene::FindComponents<zn::AudioSource>())
            if (source->Owner().Name().starts_with(address + "_") && source->IsPlaying()) return true;
        return false;
    }
    static GamePlayCameraCtr* Rig() {
        zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
        return camera ? camera->GetComponent<GamePlayCameraCtr>() : nullptr;
    }
    static void Shot(const char* name) { zn::test::KeepShot(name); }

    // The second half is handed the first half's user folder.
    zn::test::SharedUserFolder user{"ZN_WEST_BANK_USER_DIR", "west"};
    zn::test::LogWatch log;
};

TEST_F(WestBank, SheDragsTheBlockAndBreaksTheCrateAndBothStaySoAfterASaveAndANewProcess) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kCreek));

    // The rows mount the block and the crate with their settings.
    Put(-13.3f, false);
    zn::SceneObject* box = Find(kBox);
    zn::SceneObject* crateObj = Find(kCrate);
    ASSERT_TRUE(box && crateObj);
    auto* block = box->GetComponent<MoveBoxObj>();
    auto* crate = crateObj->GetComponent<BreakItemCtr>();
    ASSERT_TRUE(block && crate) << "the gate rows mount them";
    EXPECT_TRUE(block->SaveStatus);
    EXPECT_EQ(crate->HP, 3);
    EXPECT_FLOAT_EQ(crate->BreakPow, 20000);
    EXPECT_EQ(crate->EntityID, 1160);

    // At the block, facing the wall, she grips it with the interaction key and walks back east: it comes along.
    const float boxStart = box->Position().x;
    ASSERT_TRUE(zn::test::RunUntil([] { return static_cast<bool>(Heroine().NearMoveBox); }, 120))
        << "she is not at the block";
    const zn::Key interact = zn::Input::KeyFromName("R"), east = zn::Input::KeyFromName("D");
    zn::Input::InjectKey(interact, true);
    zn::Runtime::Frames(5);
    zn::Input::InjectKey(east, true);
    zn::test::RunUntil([&] { return box->Position().x > boxStart + 1.5f; }, 240);
    EXPECT_TRUE(block->IsPlayMoveSound) << "it grinds over the ground as it comes";
    Shot("westbank-0-drag.png");
    zn::Input::InjectKey(east, false);
    zn::Input::InjectKey(interact, false);
    zn::Runtime::Frames(60);
    const float boxLeft = box->Position().x;
    EXPECT_GT(boxLeft, boxStart + 1) << "she dragged it east";
    zn::Runtime::Frames(60);
    EXPECT_FLOAT_EQ(box->Position().x, boxLeft) << "let go, it stays";
    EXPECT_FALSE(block->IsPlayMoveSound);

    // East of the crate, facing it, her chain breaks it in three blows; the bank shakes as it goes.
    Put(-8.7f, false);
    ASSERT_NE(Rig(), nullptr);
    Rig()->CancelCameraShake();
    const zn::Key attack = zn::Input::KeyFromName("J");
    int blows = 0;
    const bool broke = zn::test::RunUntil(
        [&] {
            if (crate->m_HasBeenBreak) return true;
            if (zn::Time::FrameCount() % 12 == 0) {
                zn::Input::InjectKey(attack, true);
                ++blows;
            } else {
                zn::Input::InjectKey(attack, false);
            }
            return false;
        },
        600);
    zn::Input::InjectKey(attack, false);
    ASSERT_TRUE(broke) << "after " << blows << " presses the crate has " << crate->HP << " hits left";
    EXPECT_TRUE(Playing("SoundClips/Scene/Crate_Crack")) << "it cracks under her blows";
    Shot("westbank-1-broken.png");
    ASSERT_TRUE(zn::test::RunUntil([&] { return Find(kCrate) == nullptr; }, 60)) << "the pieces fly, then it is gone";
    EXPECT_FLOAT_EQ(Rig()->m_RawShakeChangeLastTime, 0.25f) << "its row's events shook the bank";

    LMapStatus::SaveGame(kArchive, kCreek);
    ASSERT_TRUE(LMapStatus::WaitForArchiveSave(kArchive));
    std::ofstream(user.Path() / "box.txt") << boxLeft;
    EXPECT_TRUE(RunSecondProcess("WestBank.DISABLED_ANewProcessFindsTheBlockWhereSheLeftItAndNoCrate"));
}

TEST_F(WestBank, DISABLED_ANewProcessFindsTheBlockWhereSheLeftItAndNoCrate) {
    ASSERT_TRUE(EnterSavedCreek());
    float boxLeft = 0;
    std::ifstream(user.Path() / "box.txt") >> boxLeft;
    ASSERT_NE(boxLeft, 0);
    Put(-9.3f, false);
    zn::SceneObject* box = Find(kBox);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->Position().x, boxLeft, 1e-3f);
    EXPECT_EQ(Find(kCrate), nullptr) << "the crate broke for good";
    Shot("westbank-2-reloaded.png");
}

}  // namespace
