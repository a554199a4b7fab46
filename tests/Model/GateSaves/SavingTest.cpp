// Saving archives: the automatic save, the filling of the archive's list entry, the saves that store nothing,
// and the archive list that each save builds on the one before, stored or not.
#include <gtest/gtest.h>
#include <algorithm>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/TableFixture.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Worker.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/PlatformSdk.h"
#include "world/SharedBattleCtr.h"

using Model::DAL::StatusManager;
using Model::Entity::GameModelType;
using Model::InstanceModel::IMGame;
using Model::InstanceModel::IMGameTable;
using Model::InstanceModel::IMRole;
using Model::Logic::LMapStatus;

namespace {

// Saves archives through LMapStatus and checks what reaches the files, the archive list and the
// cloud. A save captures the game state at the call, while the writing waits its turn on
// zn::Worker; the stamp and the cloud copy follow in a later zn::Runtime::Frame. Tests therefore
// drain the worker before they look at files, and run a frame before they look at stamps or
// uploads. Hold and Release put a blocked task in front of the saves, which makes the time between
// call and store testable. The game state lives in the StatusManager singleton, which SetUp fills
// with one living player.
class SavingTest : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        user = root / "user";
        std::filesystem::create_directories(user);
        zn::Paths::SetUser(user);
        PlatformSdk::WriteAblePath = user.string() + "/";
        PlatformSdk::PlatformType = Model::Entity::PlatformType::steam;
        StatusManager::Instance().WriteAblePath = PlatformSdk::WriteAblePath;
        StatusManager::Instance().GStatus = std::make_shared<IMGame>();
        // The scene object and the role record carry the same name, and a save needs both;
        // SavesWithoutALivingRealPlayerStoreNothing takes them away one at a time.
        zn::SceneObject::Create("Zirireve_Player");
        player = std::make_shared<IMRole>();
        player->Name = "Zirireve_Player";
        player->RoleID = 540;
        player->CurHP = 80;
        player->Level = 7;
        // The fraction shows how the list entry converts gold: 123.9 is expected there as 123,
        // where rounding would give 124.
        player->Gold = 123.9;
        StatusManager::Instance().GStatus->RoleStatusList.push_back(player);
    }
    void TearDown() override {
        // Saves still queued are finished before the base fixture is torn down, so none of them
        // runs into the next test.
        zn::Worker::Drain();
        TableFixture::TearDown();
    }

    // Keeps the save task busy until Release, so that saves made meanwhile are not stored yet.
    void Hold() {
        // A promise can be set only once, so each Hold makes a new one. A test that holds must
        // open the gate before TearDown, whose Drain would otherwise wait for a task that cannot
        // end.
        gate = std::make_shared<std::promise<void>>();
        // The task owns a copy of the shared future and so does not depend on the gate member,
        // which the next Hold replaces.
        auto opened = gate->get_future().share();
        zn::Worker::Post([opened] { opened.wait(); });
    }
    void Release() {
        // The gate opens before the drain; the other way round, Drain would wait for the blocked
        // task forever.
        gate->set_value();
        zn::Worker::Drain();
    }
    std::vector<std::string> StoredIDs() {
        std::vector<std::string> ids;
        for (const auto& e : StatusManager::Instance().GetGameList()) ids.push_back(e->ID);
        return ids;
    }
    // Archive "A" is the file PlayerPrefs/A_GStatus.prefs in the user folder.
    bool ArchiveStored(const std::string& id) {
        return std::filesystem::exists(user / "PlayerPrefs" / (id + "_GStatus.prefs"));
    }

    std::filesystem::path user;
    std::shared_ptr<IMRole> player;
    std::shared_ptr<std::promise<void>> gate;
};

TEST_F(SavingTest, SavesInQuickSuccessionKeepEachOthersEntries) {
    using V = std::vector<std::string>;
    // Neither save is stored when the next one is made, so B's list has to build on the list made
    // for A. Built from the files, it would hold B alone and overwrite A's entry.
    Hold();
    LMapStatus::SaveGame("A", "Silent_Creek");
    LMapStatus::SaveGame("B", "StarRiver town");  // e.g. the entry of a challenge gate
    EXPECT_EQ(StoredIDs(), V{});                  // nothing has reached the files yet
    Release();
    EXPECT_EQ(StoredIDs(), (V{"A", "B"}));
    EXPECT_TRUE(ArchiveStored("A") && ArchiveStored("B"));

    // An update of A made while B's store waits keeps B and carries A's new gate.
    Hold();
    // The list is A, B at this point. Saving A again changes its entry in place, so there are
    // still two entries and A stays at index 0.
    LMapStatus::SaveGame("B", "StarRiver town");
    LMapStatus::SaveGame("A", "StarRiver town");
    Release();
    auto list = StatusManager::Instance().GetGameList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->MapName, "StarRiver town");

    // A deletion between saves stays deleted, also when the next save waits.
    StatusManager::Instance().DeleteGameSave("A");
    EXPECT_FALSE(ArchiveStored("A"));
    // After the deletion the chain has to continue from B alone. If it continued from the list
    // built before, A would come back with the next store.
    Hold();
    LMapStatus::SaveGame("B", "Silent_Creek");
    LMapStatus::SaveGame("C", "Silent_Creek");
    Release();
    EXPECT_EQ(StoredIDs(), (V{"B", "C"}));

    // A list written directly joins the chain as well.
    auto direct = std::make_shared<IMGameTable>();
    direct->ID = "D";
    // D enters the list without SaveGame. The save of E must start from B, C, D; starting from the
    // last list SaveGame built would drop D.
    ASSERT_TRUE(StatusManager::Instance().SaveGameList(direct, "GameStatusTable"));
    Hold();
    LMapStatus::SaveGame("E", "Silent_Creek");
    Release();
    EXPECT_EQ(StoredIDs(), (V{"B", "C", "D", "E"}));
}

TEST_F(SavingTest, TheEntryRecordsTheMomentOfTheSave) {
    auto& game = *StatusManager::Instance().GStatus;
    game.WeeklyNum = 2;
    game.NewDifficultyType = Model::InstanceModel::DifficultType::C;
    game.GameModel = GameModelType::Story;
    // The Copper licence comes first, so an entry filled from the first licence would fail the
    // check for Gold.
    auto bronze = std::make_shared<Model::InstanceModel::IMRoleLicense>();
    bronze->LicenseID = 1;
    bronze->CupType = Model::Entity::LicenseCupType::Copper;
    auto gold = std::make_shared<Model::InstanceModel::IMRoleLicense>();
    gold->LicenseID = 3;
    gold->CupType = Model::Entity::LicenseCupType::Gold;
    player->LicenseList = {bronze, gold};
    LMapStatus::SaveGame("A", "Silent_Creek");
    // The archive holds the state at the call, not at the store.
    player->Level = 99;
    zn::Worker::Drain();
    auto list = StatusManager::Instance().GetGameList();
    ASSERT_EQ(list.size(), 1u);
    const IMGameTable& e = *list[0];
    EXPECT_EQ(e.MapName, "Silent_Creek");
    EXPECT_EQ(e.Screenshot, "A.png");
    EXPECT_EQ(e.PlayerHp, 80);
    EXPECT_EQ(e.PlayerLevel, 7);
    EXPECT_EQ(e.Gold, 123);
    EXPECT_EQ(e.WeeklyNum, 2);
    EXPECT_EQ(e.CupType, Model::Entity::LicenseCupType::Gold);
    EXPECT_EQ(e.GameModel, GameModelType::Story);
    EXPECT_EQ(e.NewDifficultyType, Model::InstanceModel::DifficultType::C);
    // Loading replaces the live state, whose level is 99 by now, so the 7 read next comes from the
    // archive itself and not just from its list entry.
    StatusManager::Instance().LoadAllStatus("A");
    EXPECT_EQ(Model::Logic::LPlayerStatus::GetCurrentPlayerStatus()->Level, 7);
    EXPECT_EQ(InfoLinesWith("save game >>>>>>>>>>>>>>>>>>>>>>>>>>>>>"), 1);
}

TEST_F(SavingTest, LoadingAnArchiveReadsTheSaveThatIsStillOnItsWay) {
    // This first save leaves an archive with level 7 on disk. A load that did not wait for the
    // second save would find that one and show 7 instead of 8.
    LMapStatus::SaveGame("A", "Silent_Creek");
    zn::Worker::Drain();
    // The rest point saves again and the slot is tapped at once, while the save task is still busy.
    Hold();
    player->Level = 8;
    LMapStatus::SaveGame("A", "StarRiver town");
    // LoadAllStatus blocks this thread until the waiting save is stored, so another thread has to
    // open the gate. The delay lets the load begin while the worker is still held.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gate->set_value();
    });
    // An empty status takes the place of the live one, so level 8 can only come from the archive.
    StatusManager::Instance().GStatus = std::make_shared<IMGame>();
    StatusManager::Instance().LoadAllStatus("A");
    // The join comes before the assertion, since leaving the test with a joinable thread would end
    // the program.
    opener.join();
    const auto loaded = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Level, 8);
}

TEST_F(SavingTest, SavesWithoutALivingRealPlayerStoreNothing) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        // The tutorial's boosted stand-in; the record says so, whatever the tutorial's flags say.
        {"tutorial copy", [this] { player->IsTeachCopy = true; }},
        {"dead", [this] { player->CurHP = 0; }},
        {"no record", [] { StatusManager::Instance().GStatus->RoleStatusList.clear(); }},
        {"no object", [] { zn::SceneObject::DestroyNow(*zn::Scene::Find("Zirireve_Player")); }},  // last
    };
    // Each turn restores the flag, the health and the role list, but not the scene object. A case
    // placed after "no object" would store nothing for that reason alone and prove nothing of its
    // own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->IsTeachCopy = false;
        player->CurHP = 80;
        StatusManager::Instance().GStatus->RoleStatusList = {player};
        c.arrange();
        // Log lines add up over the cases, so the difference is compared. The line is expected
        // even from a save that stores nothing.
        const int before = InfoLinesWith("save game >");
        LMapStatus::SaveGame("A", "Silent_Creek");
        EXPECT_EQ(InfoLinesWith("save game >") - before, 1);
        zn::Worker::Drain();
        EXPECT_FALSE(ArchiveStored("A"));
        EXPECT_TRUE(StoredIDs().empty());
        // The next save would build on this list, so a refused save must leave no entry in it.
        EXPECT_FALSE(StatusManager::Instance().LastBuiltGameList);
    }
}

TEST_F(SavingTest, TheAutomaticSaveWritesOnlyRoguelikeRunsOutsideChallengeGates) {
    auto& game = *StatusManager::Instance().GStatus;
    game.ID.clear();  // a status without an archive yet
    // Each of the two calls fails one condition: first a story game outside a challenge gate, then
    // a roguelike run inside one. The ID stays empty, as it is made only when a save goes ahead.
    game.GameModel = GameModelType::Story;
    LMapStatus::SaveCurrentStatus("StarRiver town");
    game.GameModel = GameModelType::Roguelike;
    LMapStatus::IsTiaoZhanGate = true;
    LMapStatus::SaveCurrentStatus("StarRiver town");
    zn::Worker::Drain();
    EXPECT_TRUE(game.ID.empty());
    EXPECT_TRUE(StoredIDs().empty());

    LMapStatus::IsTiaoZhanGate = false;
    LMapStatus::SaveCurrentStatus("StarRiver town");
    // The ID is copied here, so the comparison after the second save notices a change. Keeping the
    // ID is what makes that save update the one entry instead of adding another.
    const std::string id = game.ID;
    const std::string prefix = "SaveGameStatus_";
    ASSERT_EQ(id.size(), prefix.size() + 14) << id;
    EXPECT_EQ(id.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(std::all_of(id.begin() + prefix.size(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) << id;
    LMapStatus::SaveCurrentStatus("Silent_Creek");
    zn::Worker::Drain();
    EXPECT_EQ(game.ID, id);
    EXPECT_EQ(StoredIDs(), std::vector<std::string>{id});
    EXPECT_TRUE(ArchiveStored(id));
}

TEST_F(SavingTest, AStoredSaveIsStampedAndCopiedToTheCloudOnTheMainThread) {
    PlatformSdk::PlatformType = Model::Entity::PlatformType::brimlow;
    zn::SceneObject::Create("SharedBattleCtr").AddComponent<SharedBattleCtr>();
    zn::Prefs::Set(PlatformSdk::StatusDateticksKey, "");
    Hold();
    LMapStatus::SaveGame("A", "Silent_Creek");
    // A frame alone must not stamp anything while the store is still held back.
    zn::Runtime::Frame();
    EXPECT_EQ(zn::Prefs::Get(PlatformSdk::StatusDateticksKey), "");  // still waiting for the store
    Release();
    zn::Runtime::Frame();
    EXPECT_NE(zn::Prefs::Get(PlatformSdk::StatusDateticksKey), "");
    std::vector<std::string> uploads;
    // The prefix is 21 characters long; the name runs from there to the next space, giving for
    // example "A_GStatus".
    for (const auto& line : info)
        if (line.rfind("upload to the cloud: ", 0) == 0) uploads.push_back(line.substr(21, line.find(' ', 21) - 21));
    EXPECT_EQ(uploads, (std::vector<std::string>{"A_GStatus", "GameStatusTable", "savestatus_dateticks"}));
}

TEST_F(SavingTest, AStoreThatFailsIsLoggedAndNeitherStampedNorCopied) {
    log.Expect("excute save achievement error:");
    log.Expect("excute save game error:");
    PlatformSdk::PlatformType = Model::Entity::PlatformType::brimlow;
    zn::SceneObject::Create("SharedBattleCtr").AddComponent<SharedBattleCtr>();
    zn::Prefs::Set(PlatformSdk::StatusDateticksKey, "");
    // The save folder is a file, so no archive can be written.
    std::filesystem::remove_all(user / "PlayerPrefs");
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // save starts.
    std::ofstream(user / "PlayerPrefs") << "not a folder";
    LMapStatus::SaveGame("A", "Silent_Creek");
    zn::Worker::Drain();
    // The frame gives a stamp or an upload the chance to happen, so that their absence below means
    // something.
    zn::Runtime::Frame();
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.find("excute save game error:") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(zn::Prefs::Get(PlatformSdk::StatusDateticksKey), "");
    for (const auto& line : info) EXPECT_EQ(line.rfind("upload to the cloud: ", 0), std::string::npos) << line;
    // After a failed store the built list is dropped, so the next save does not carry on an entry
    // whose archive was never written.
    EXPECT_FALSE(StatusManager::Instance().LastBuiltGameList);
}

}  // namespace
