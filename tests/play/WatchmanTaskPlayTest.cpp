// Old Tam's task in StarRiver town, in the shipped game: the watch store's lock refuses Kessra without its key;
// Tam's tip gives her the task and sends the moth at his gate lamps; the moth's death finishes the task, whose reward
// is the key, and his plank appears across the bridge gap; the key then opens the store and is used up, and the store
// gives what it holds once. Set ZN_SHOT_DIR to keep pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Model/Entity/StoryRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/PlayFixture.h"
#include "support/SecondProcess.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "world/DoorObj.h"
#include "world/GateController.h"

namespace {

using Model::InstanceModel::IMRoleTaskState;
using Model::Logic::LPlayerStatus;

constexpr int kTask = 1800;
constexpr int kKey = 1800;
constexpr int kPotion = 6;
constexpr const char* kTown = "StarRiver town";
constexpr const char* kArchive = "SaveGameStatus_TamsTask";
// The second process is handed the first one's user folder and leaves this file behind when it passed.
constexpr const char* kSharedUser = "ZN_TAMSTASK_USER_DIR";
constexpr const char* kPassed = "second-run-passed";

class WatchmanTaskPlay : public zn::test::PlayFixture {
protected:
    static std::string Text(const char* key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(""); }
    static int Held(int item) {
        int n = 0;
        for (const auto& p : LPlayerStatus::GetCurrentPlayerStatus()->PropsList) n += p->PropID == item ? p->Num : 0;
        return n;
    }
    // In the bag and in the quick-use slots, where potions go first.
    static int Potions() {
        int n = Held(kPotion);
        for (const auto& slot : LPlayerStatus::GetCurrentPlayerStatus()->ShortcutKeyList)
            n += slot && slot->PropsID == kPotion ? slot->Num : 0;
        return n;
    }
    static const Model::InstanceModel::IMRoleTask* Task() {
        for (const auto& t : LPlayerStatus::GetCurrentPlayerStatus()->TaskList)
            if (t->TaskTemplateID == kTask) return t.get();
        return nullptr;
    }
    static zn::SceneObject* GateObject(const std::string& name) {
        return Model::Logic::LMapStatus::GateObjController->FindObj(name).Get();
    }
    static TipsBoxWindow& Tips() { return *AppUI::Instance->GetWindow<TipsBoxWindow>(); }
    // She walks up to the tip at x, lands, and presses the interaction key once it shows.
    static bool UseTipAt(float x) {
        Put({x, 0.1f, 0}, true);
        zn::Runtime::Frames(20);
        if (!zn::test::RunUntil([] { return Tips().Owner().ActiveInHierarchy(); }, 120)) return false;
        zn::test::Tap(zn::Key::R, 2);
        return true;
    }
};

TEST_F(WatchmanTaskPlay, TamsTaskIsFinishedByTheMothsDeathAndItsKeyOpensTheWatchStore) {
    ASSERT_TRUE(Enter(kTown));
    zn::Runtime::Frames(10);
    auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
    ASSERT_NE(hint, nullptr);

    // The store's lock without the key: the key hint, and the door stays shut.
    ASSERT_TRUE(UseTipAt(46.5f)) << "the store's lock offers nothing";
    DoorObj& door = *GateObject("Door_WatchStore")->GetComponent<DoorObj>();
    EXPECT_TRUE(hint->Owner().ActiveSelf());
    EXPECT_EQ(hint->LbMsg->text, Text("ui_1448"));
    EXPECT_EQ(door.CurrentStep, 0);
    Shot("watch-0-locked");

    // Before the task, no plank lies across the gap.
    zn::SceneObject* plank = GateObject("Plank_BridgeGap");
    ASSERT_NE(plank, nullptr);
    Put({38, 0.1f, 0}, true);
    zn::Runtime::Frames(30);
    EXPECT_FALSE(plank->ActiveSelf());

    // Tam's tip: he tells of the moth, gives the task, and the moth comes to his lamps.
    ASSERT_TRUE(UseTipAt(37.5f)) << "Tam's post offers nothing";
    auto* box = AppUI::Instance->GetWindow<SpeakBoxWindow>();
    ASSERT_TRUE(zn::test::RunUntil([box] { return box->Owner().ActiveInHierarchy(); }, 60)) << "Tam says nothing";
    ASSERT_NE(Task(), nullptr);
    EXPECT_EQ(Task()->State, IMRoleTaskState::Progress);
    CharCtr* moth = Creature("Moth_GateLamps");
    ASSERT_NE(moth, nullptr);
    zn::Runtime::Frames(40);
    Shot("watch-1-tam");
    for (int tap = 0; tap < 6 && box->Owner().ActiveInHierarchy(); ++tap) {
        zn::test::TapObject(box->Owner());
        zn::Runtime::Frames(30);
    }
    EXPECT_FALSE(box->Owner().ActiveInHierarchy());
    // His tip is not offered again once the task is hers.
    Put({37.5f, 0.1f, 0}, true);
    zn::Runtime::Frames(30);
    EXPECT_FALSE(Tips().Owner().ActiveInHierarchy());

    // The moth falls to her blade on the plaza, where what it drops lies clear of Tam's post and the store (an item
    // card near a tip takes the interaction key); the task is done, its reward taken: the key and gold.
    const double gold = LPlayerStatus::GetCurrentPlayerStatus()->Gold;
    moth->Owner().SetPosition({30, 2.5f, 0});
    Put({29, 1.6f, 0}, true);
    zn::Runtime::Frames(2);
    KeepHerAlive();
    Blow(Heroine().Owner(), moth->Owner(), 100000);
    ASSERT_TRUE(zn::test::RunUntil([this] { return Task() && Task()->State == IMRoleTaskState::GetRewards; }, 300))
        << "the moth's death did not finish the task";
    EXPECT_EQ(Held(kKey), 1);
    EXPECT_GE(LPlayerStatus::GetCurrentPlayerStatus()->Gold, gold + 100);

    // Tam thanks her at his post.
    ASSERT_TRUE(UseTipAt(37.5f)) << "Tam has nothing to say once the moth is gone";
    ASSERT_TRUE(zn::test::RunUntil([box] { return box->Owner().ActiveInHierarchy(); }, 60));
    ASSERT_TRUE(zn::test::RunUntil([box] { return box->dramaData && box->dramaData->Content == "ui_8033"; }, 10));
    for (int tap = 0; tap < 4 && box->Owner().ActiveInHierarchy(); ++tap) {
        zn::test::TapObject(box->Owner());
        zn::Runtime::Frames(30);
    }
    EXPECT_FALSE(box->Owner().ActiveInHierarchy());

    // Tam's plank lies across the gap and bears her.
    Put({41.5f, 1.5f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil([plank] { return plank->ActiveInHierarchy(); }, 120)) << "no plank appeared";
    zn::Runtime::Frames(60);
    EXPECT_NEAR(Heroine().Owner().Position().y, 0, 0.3f) << "she fell through the gap";
    Shot("watch-2-plank");

    // The key opens the store and is used up; the store gives its potions and coins once.
    const int potions = Potions();
    const double before = LPlayerStatus::GetCurrentPlayerStatus()->Gold;
    ASSERT_TRUE(UseTipAt(46.5f));
    EXPECT_EQ(door.CurrentStep, 1);
    EXPECT_EQ(Held(kKey), 0);
    ASSERT_TRUE(zn::test::RunUntil([&] { return door.IsOpened; }, 120))
        << "the store door did not open " << Model::Logic::LGame::IsStop << " " << door.Owner().ActiveInHierarchy()
        << " " << door.Enabled() << " " << door.OpendMinLastTime << " "
        << door.Owner().GetComponent<zn::Animator>()->GetCurrentStateInfo().normalizedTime << " " << door.CurrentStep
        << " ui " << Model::Logic::LGame::IsUIOpen;
    zn::Runtime::Frames(2);
    EXPECT_EQ(Potions(), potions + 2);
    // Its coins, with their notice (the moth's own drop may be picked up meanwhile).
    EXPECT_GE(LPlayerStatus::GetCurrentPlayerStatus()->Gold, before + 80);
    auto* bottom = AppUI::Instance->GetWindow<NotificationBoxWindow>("BottomNotificationBox");
    ASSERT_NE(bottom, nullptr);
    EXPECT_NE(bottom->LbMsg->text.find("+80##"), std::string::npos) << bottom->LbMsg->text;
    zn::Runtime::Frames(40);
    Shot("watch-3-store-open");
    // The opened store offers its lock no more.
    Put({46.5f, 0.1f, 0}, true);
    zn::Runtime::Frames(40);
    EXPECT_FALSE(Tips().Owner().ActiveInHierarchy());

    // All of it stays so after a save and a new start.
    Model::Logic::LMapStatus::SaveGame(kArchive, kTown);
    ASSERT_TRUE(Model::Logic::LMapStatus::WaitForArchiveSave(kArchive));
    std::ofstream(user.Path() / "potions.txt") << Potions();
    EXPECT_TRUE(zn::test::RunSecondProcess(
        user.Path(), kSharedUser, "WatchmanTaskPlay.DISABLED_ANewProcessFindsThePlankAndTheStoreOpen", kPassed));
}

// The second half, in a new process on the first one's user folder: the task stays rewarded and the key spent, the
// plank lies across the gap, and the store stands open without giving its potions a second time.
TEST_F(WatchmanTaskPlay, DISABLED_ANewProcessFindsThePlankAndTheStoreOpen) {
    const char* shared = std::getenv(kSharedUser);
    ASSERT_NE(shared, nullptr);
    const std::filesystem::path second = shared;
    zn::test::UseUserFolder(second);
    ASSERT_TRUE(zn::test::LoadShippedMainScene());
    ASSERT_TRUE(zn::test::EnterSavedGate(kTown, kArchive));
    int potions = -1;
    std::ifstream(second / "potions.txt") >> potions;

    ASSERT_NE(Task(), nullptr);
    EXPECT_EQ(Task()->State, IMRoleTaskState::GetRewards);
    EXPECT_EQ(Held(kKey), 0);
    // From the near bank she sees the plank, and steps onto it.
    Put({38, 0.1f, 0}, true);
    zn::SceneObject* plank = GateObject("Plank_BridgeGap");
    ASSERT_NE(plank, nullptr);
    ASSERT_TRUE(zn::test::RunUntil([plank] { return plank->ActiveInHierarchy(); }, 120));
    Put({41.5f, 1.5f, 0}, true);
    zn::Runtime::Frames(60);
    EXPECT_NEAR(Heroine().Owner().Position().y, 0, 0.3f) << "she fell through the gap";

    Put({46.5f, 0.1f, 0}, true);
    zn::Runtime::Frames(120);
    const DoorObj& door = *GateObject("Door_WatchStore")->GetComponent<DoorObj>();
    EXPECT_EQ(door.CurrentStep, 1);
    EXPECT_EQ(Potions(), potions);
    EXPECT_FALSE(Tips().Owner().ActiveInHierarchy());
    if (!HasFailure()) std::ofstream(second / kPassed) << "passed";
}

}  // namespace
