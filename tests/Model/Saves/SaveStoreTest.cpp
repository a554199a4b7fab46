/*
 * Checks the save store from the encoded files up to the status manager: keys, time stamps,
 * archives with their list, deletion, failed writes and the copying of shipped files. An archive
 * has a file of its own named after its id, and the entry in GameStatusTable makes it known, so
 * most tests compare both on disk with what the manager holds. SaveStore collects the info lines
 * of the log for this. FirstRunCopies adds a content folder and a scene object to run the copies
 * on. Saves may also be posted to the worker, and a deletion has to wait for those.
 */
#include <gtest/gtest.h>

#include "Model/DAL/AchievementManager.h"
#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/RunMode.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Saves/SaveFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Worker.h"
#include "engine/io/Http.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "utility/ZipHelper.h"

#include <sys/resource.h>
#include <csignal>
#include <thread>

using namespace Model::InstanceModel;
using Model::DAL::StatusManager;
using Quarn::Security::CryptoHelper;

namespace {

class SaveStore : public zn::test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        infoSink = zn::Log::AddSink([this](zn::LogLevel level, std::string_view text) {
            // Keeps a copy of the text, as the view passed to the sink need not outlive the call.
            if (level == zn::LogLevel::Info) info.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captured this fixture, so it has to go before the fixture does. Otherwise later
        // log lines would be written into a destroyed object.
        zn::Log::RemoveSink(infoSink);
        SaveFixture::TearDown();
    }
    bool SawInfo(std::string_view part) const {
        for (auto& l : info)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // The grade matters when an id is saved again: the archive test passes None to see that the
    // stored grade is kept.
    static std::shared_ptr<IMGameTable> Entry(const std::string& id, DifficultType grade = DifficultType::E) {
        auto e = std::make_shared<IMGameTable>();
        e->ID = id;
        e->NewDifficultyType = grade;
        e->Screenshot = id + ".png";
        e->SaveTime = zn::Clock::Now();  // as the save task fills it
        return e;
    }
    // Keeps the order of the list, so comparing the result also checks where a new entry went.
    static std::vector<std::string> ListIds() {
        std::vector<std::string> ids;
        for (auto& e : StatusManager::Instance().GetGameList()) ids.push_back(e->ID);
        return ids;
    }
    std::vector<std::string> info;
    int infoSink = 0;
};

}  // namespace

TEST_F(SaveStore, AStoredTextIsItsEncodedFormAndReadsBackUnchanged) {
    // Holds characters outside ASCII, so the round trip is checked on the bytes of multi-byte
    // characters too.
    const std::string text = "{\"Name\":\"Kessra 凯斯拉\",\"n\":1}";
    PlatformSdk::SaveFile("Some", text, false);
    EXPECT_EQ(Raw("Some"), CryptoHelper::HttpBase64Encode(text));
    EXPECT_EQ(PlatformSdk::ReadFile("Some", false), text);
    // Empty data leaves the file; a missing file reads as nothing.
    PlatformSdk::SaveFile("Some", "", false);
    EXPECT_EQ(PlatformSdk::ReadFile("Some", false), text);
    EXPECT_EQ(PlatformSdk::ReadFile("Missing", false), "");
    // Cloud copies have a folder of their own.
    PlatformSdk::SaveFile("Some", "cloud", true);
    EXPECT_EQ(PlatformSdk::ReadFile("Some", true), "cloud");
    EXPECT_EQ(PlatformSdk::ReadFile("Some", false), text);
    // Text that is no base64 fails the read and is logged by the store's reader.
    WriteRaw("Broken", "not*base64!");
    EXPECT_THROW(PlatformSdk::ReadFile("Broken", false), zn::Error);
    EXPECT_EQ(PlatformSdk::ReadStatus("Broken"), "");
    EXPECT_TRUE(SawInfo("Read Achievement Error:"));
}

TEST_F(SaveStore, KeysThatCouldLeaveTheSaveFolderTouchNoFile) {
    // Created beforehand because is_empty below throws for a path that does not exist.
    std::filesystem::create_directories(user / "PlayerPrefs");
    // Lies just where the key "../victim" would lead from the PlayerPrefs folder.
    std::ofstream(user / "victim.prefs") << "keep";
    // The key with a zero byte is built with its length of 7, as a string made from the plain
    // literal would end after "vi". "x..y" is no step upwards, but is refused all the same.
    const std::string keys[] = {"../victim", "a/b", "a\\b", "..", "x..y", std::string("vi\0ctim", 7), "/tmp/x"};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_THROW(PlatformSdk::SaveFile(key, "data", false), zn::Error);
        EXPECT_THROW(PlatformSdk::SaveFile(key, "data", true), zn::Error);
        EXPECT_THROW(PlatformSdk::ReadFile(key, false), zn::Error);
        // The status reader turns the refusal into an empty text, just as it does for a file it
        // cannot decode.
        EXPECT_EQ(PlatformSdk::ReadStatus(key), "");
    }
    // The stamped write logs the refusal as any other failed write.
    log.Expect("excute save achievement error:");
    EXPECT_FALSE(PlatformSdk::StorageStatus("../victim", "data", false));
    EXPECT_TRUE(std::filesystem::is_empty(user / "PlayerPrefs"));
    std::ifstream in(user / "victim.prefs");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
    // Joining an absolute path to a folder drops the folder, so without the refusal this key would
    // have written straight to /tmp.
    EXPECT_FALSE(std::filesystem::exists("/tmp/x.prefs"));
}

TEST_F(SaveStore, AStampedWriteNotesTheTimeAndAnArchiveWriteLeavesStampAndUploadToItsTask) {
    const int64_t t1 = zn::Clock::ToTicks({2021, 2, 26, 16, 33, 23});
    // A set clock makes the stamp a known number.
    zn::Clock::Set(t1);
    EXPECT_TRUE(PlatformSdk::StorageStatus("GameSetting", "{}", false));
    EXPECT_EQ(PlatformSdk::StatusVersion(), std::to_string(t1));
    EXPECT_EQ(zn::Prefs::Get(PlatformSdk::StatusDateticksKey), std::to_string(t1));
    // The global edition's copy went to the publisher's cloud save (the local one keeps it as a file), and the
    // new stamp followed it.
    EXPECT_TRUE(std::filesystem::exists(user / "LocalCloud" / "GameSetting.txt"));
    std::ifstream stamp(user / "LocalCloud" / "savestatus_dateticks.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stamp), {}), std::to_string(t1));
    std::vector<std::string> uploads;
    // Cuts off whatever the log line has in front, so the whole list can be compared: the data
    // first and its stamp second, with nothing else uploaded.
    for (const auto& l : info)
        if (l.find("SaveNamedText ") != std::string::npos) uploads.push_back(l.substr(l.find("SaveNamedText ")));
    EXPECT_EQ(uploads, (std::vector<std::string>{"SaveNamedText GameSetting", "SaveNamedText savestatus_dateticks"}));

    // Five ticks later an archive write moves the version to t1 + 5, while the stored stamp stays
    // at t1 until the task writes it.
    zn::Clock::Advance(5);
    EXPECT_TRUE(PlatformSdk::StorageStatus("X_GStatus", "{}", true));
    EXPECT_EQ(PlatformSdk::StatusVersion(), std::to_string(t1 + 5));
    EXPECT_EQ(zn::Prefs::Get(PlatformSdk::StatusDateticksKey), std::to_string(t1));
}

TEST_F(SaveStore, TheAuthoringRunKeepsItsCloudCopiesAsFiles) {
    Model::DAL::RunMode::InEditor = true;
    zn::Clock::Set(12345);
    EXPECT_TRUE(PlatformSdk::StorageStatus("Achievement", "{\"AchievementList\":[]}", false));
    // The cloud copy of a record is compressed, whereas the stamp below is kept as plain text.
    EXPECT_EQ(ZipHelper::GZipDeCompress(PlatformSdk::ReadFile("Achievement", true)), "{\"AchievementList\":[]}");
    EXPECT_EQ(PlatformSdk::ReadFile(PlatformSdk::StatusDateticksKey, true), "12345");
    // An upload without a name writes nothing, so the folder holds just the record and the stamp.
    PlatformSdk::UploadCloud("", "x", false);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(user / "Cloud"), {}), 2);
}

TEST_F(SaveStore, SavingAnArchiveTwiceKeepsOneEntryAndASecondProcessReadsItBack) {
    auto& store = StatusManager::Instance();
    // The id of a new status is made from this time.
    zn::Clock::Set(zn::Clock::ToTicks({2020, 7, 3, 15, 5, 10}));
    store.CreateNewStatus();
    const std::string id = store.GStatus->ID;
    EXPECT_EQ(id, "SaveGameStatus_20200703150510");
    store.GStatus->KilledTotalNum = 12;
    // 61.25 can be held exactly in a float, so the second process can compare it for equality.
    store.GStatus->GameTimeLength = 61.25f;
    ASSERT_TRUE(store.SaveAllStatus(Entry(id, DifficultType::C)));
    const int64_t first = store.GetGameList().at(0)->SaveTime;

    zn::Clock::Advance(zn::Clock::kTicksPerMinute);
    store.GStatus->KilledTotalNum = 13;
    // Saving a known id updates its entry: time and map name are taken over, but the grade None
    // does not overwrite the stored C.
    auto second = Entry(id, DifficultType::None);
    second->MapName = "gate_2";
    ASSERT_TRUE(store.SaveAllStatus(second));
    auto list = store.GetGameList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->SaveTime, first + zn::Clock::kTicksPerMinute);
    EXPECT_EQ(list[0]->NewDifficultyType, DifficultType::C);
    EXPECT_EQ(list[0]->MapName, "gate_2");
    EXPECT_EQ(store.GStatusKey(), id + "_GStatus");
    // The manager keeps the texts of the last save for the cloud copies, and they must match the
    // files.
    EXPECT_EQ(store.GStatusContent(), Decoded(id + "_GStatus"));
    EXPECT_EQ(store.GTableContent(), Decoded("GameStatusTable"));

    // Another archive goes after it; the stamp is the task's own business.
    ASSERT_TRUE(store.SaveAllStatus(Entry("SaveGameStatus_20200703153221")));
    EXPECT_EQ(ListIds(), (std::vector<std::string>{id, "SaveGameStatus_20200703153221"}));
    // SaveAllStatus on its own neither stamps nor uploads.
    EXPECT_FALSE(zn::Prefs::Has(PlatformSdk::StatusDateticksKey));
    EXPECT_FALSE(log.Saw("UploadCloud"));

    // Runs before TearDown, while both archives are still in the folder.
    EXPECT_TRUE(RunSecondProcess("SaveStore.DISABLED_ASecondProcessReadsTheArchive"));
}

TEST_F(SaveStore, DISABLED_ASecondProcessReadsTheArchive) {
    ASSERT_TRUE(InSecondProcess());
    auto& store = StatusManager::Instance();
    // Relies on the folder left by the test above, including the order in which the two archives
    // were saved.
    EXPECT_EQ(ListIds(), (std::vector<std::string>{"SaveGameStatus_20200703150510", "SaveGameStatus_20200703153221"}));
    store.LoadAllStatus("SaveGameStatus_20200703150510");
    EXPECT_EQ(store.GStatus->ID, "SaveGameStatus_20200703150510");
    // 13 is the value of the second save, so the archive was replaced and not left at 12.
    EXPECT_EQ(store.GStatus->KilledTotalNum, 13);
    EXPECT_EQ(store.GStatus->GameTimeLength, 61.25f);
}

TEST_F(SaveStore, DeletingRemovesEntryAndFileAndAnUnknownIdChangesNothing) {
    auto& store = StatusManager::Instance();
    ASSERT_TRUE(store.SaveAllStatus(Entry("A")));
    ASSERT_TRUE(store.SaveAllStatus(Entry("B")));
    // Compares the stored bytes, so even writing the same list in a different form would show.
    const std::string before = Raw("GameStatusTable");
    store.DeleteGameSave("C");
    EXPECT_TRUE(SawInfo("not find will delete save"));
    EXPECT_EQ(Raw("GameStatusTable"), before);

    // Takes away the list entry together with the archive file, and leaves the other archive
    // alone.
    store.DeleteGameSave("A");
    EXPECT_EQ(ListIds(), std::vector<std::string>{"B"});
    EXPECT_FALSE(std::filesystem::exists(Stored("A_GStatus")));
    EXPECT_TRUE(std::filesystem::exists(Stored("B_GStatus")));
    // The deletion is a stamped write.
    EXPECT_TRUE(zn::Prefs::Has(PlatformSdk::StatusDateticksKey));
}

TEST_F(SaveStore, AnIdFromAStoredListThatLeavesTheFolderOnlyLosesItsEntry) {
    // With "_GStatus" added, the id "../victim" would lead from the save folder to this file.
    std::ofstream(user / "victim_GStatus.prefs") << "keep";
    WriteRecordText("GameStatusTable", R"({"List":[{"ID":"../victim"},{"ID":"B"}]})");
    auto& store = StatusManager::Instance();
    // The entry can be removed by its id alone. The archive key made from that id is refused, so
    // the file outside stays.
    store.DeleteGameSave("../victim");
    EXPECT_EQ(ListIds(), std::vector<std::string>{"B"});
    EXPECT_TRUE(std::filesystem::exists(user / "victim_GStatus.prefs"));
    // Loading it reads nothing and keeps the current status.
    auto current = store.GStatus;
    store.LoadAllStatus("../victim");
    EXPECT_EQ(store.GStatus, current);
}

TEST_F(SaveStore, LoadingKeepsTheStatusWhenDisabledMissingOrDamaged) {
    auto& store = StatusManager::Instance();
    store.GStatus->KilledTotalNum = 3;
    ASSERT_TRUE(store.SaveAllStatus(Entry("A")));
    auto current = store.GStatus;
    // An id without an archive file leaves the current status in place.
    store.LoadAllStatus("Nothing");
    EXPECT_EQ(store.GStatus, current);
    // While disabled, a load does nothing and a save reports failure without writing a file.
    store.Enable = false;
    store.LoadAllStatus("A");
    EXPECT_EQ(store.GStatus, current);
    EXPECT_FALSE(store.SaveAllStatus(Entry("Z")));
    EXPECT_FALSE(std::filesystem::exists(Stored("Z_GStatus")));
    store.Enable = true;
    // A text where a number belongs makes the read fail as a whole. The half-read record does not
    // replace the current one.
    WriteRecordText("D_GStatus", R"({"KilledTotalNum":"many"})");
    store.LoadAllStatus("D");
    EXPECT_EQ(store.GStatus, current);
    EXPECT_TRUE(SawInfo("Read Achievement Error:"));
    store.LoadAllStatus("A");
    // A successful load puts a new object in place, so pointers taken before it still show the old
    // status.
    EXPECT_NE(store.GStatus, current);
    EXPECT_EQ(store.GStatus->KilledTotalNum, 3);
}

TEST_F(SaveStore, AFailedArchiveWriteLeavesTheListAndCountsAsFailed) {
    log.Expect("excute save achievement error:");
    auto& store = StatusManager::Instance();
    ASSERT_TRUE(store.SaveAllStatus(Entry("A")));
    const std::string list = Raw("GameStatusTable");
    // A folder where the archive should go: the file cannot be replaced.
    std::filesystem::create_directories(Stored("B_GStatus") / "x");
    EXPECT_FALSE(store.SaveAllStatus(Entry("B")));
    // The list must not name an archive that could not be written, so a failed archive leaves it
    // untouched byte for byte.
    EXPECT_EQ(Raw("GameStatusTable"), list);
    // The key of the last save moves on only when a save has succeeded.
    EXPECT_EQ(store.GStatusKey(), "A_GStatus");
    // A list that cannot be written fails the save too.
    std::filesystem::remove(Stored("GameStatusTable"));
    std::filesystem::create_directories(Stored("GameStatusTable") / "x");
    EXPECT_FALSE(store.SaveAllStatus(Entry("C")));
    EXPECT_EQ(store.GStatusKey(), "A_GStatus");
}

TEST_F(SaveStore, AFolderThatCannotBeWrittenLosesNothing) {
    log.Expect("excute save achievement error:");
    auto& store = StatusManager::Instance();
    store.GStatus->KilledTotalNum = 1;
    ASSERT_TRUE(store.SaveAllStatus(Entry("A")));
    auto& settings = Model::DAL::GameSettingManager::Instance();
    ASSERT_TRUE(settings.Save());
    const std::string archive = Raw("A_GStatus"), list = Raw("GameStatusTable"), setting = Raw("GameSetting");

    // No byte can be written, as on a full disk (the limit holds for root too).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit none = old;
    // Lowers only the soft limit. The hard limit stays, so the old value can be restored below.
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    store.GStatus->KilledTotalNum = 2;
    // The results are kept and checked after the limit is lifted, because a failure message going
    // to a file would hit the same limit.
    const bool saved = store.SaveAllStatus(Entry("A"));
    const bool savedOther = store.SaveAllStatus(Entry("B"));
    settings.GameSetting->MusicVolume = 0.25;
    const bool settingSaved = settings.Save();
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedOther);
    EXPECT_FALSE(settingSaved);
    EXPECT_EQ(Raw("A_GStatus"), archive);
    EXPECT_EQ(Raw("GameStatusTable"), list);
    EXPECT_EQ(Raw("GameSetting"), setting);
    // B was never stored, so the failed save must not leave an empty or partial archive behind.
    EXPECT_FALSE(std::filesystem::exists(Stored("B_GStatus")));
    // The texts for the cloud copies are still those of the last written save.
    EXPECT_EQ(store.GStatusContent(), Decoded("A_GStatus"));
    // Any other extension would be a working file that the failed writes did not remove.
    for (auto& f : std::filesystem::directory_iterator(user / "PlayerPrefs"))
        EXPECT_EQ(f.path().extension(), ".prefs") << "left behind: " << f.path();
}

TEST_F(SaveStore, ADeletionWaitsForTheSavesAskedBeforeIt) {
    auto& store = StatusManager::Instance();
    ASSERT_TRUE(store.SaveAllStatus(Entry("A")));
    // The task is busy, so both saves are still pending when the deletions are asked for.
    zn::Worker::Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    // Taken on this thread, so the queued saves write this fixed text and do not read the live
    // status later.
    const std::string snapshot = store.Snapshot();
    zn::Worker::Post([&store, snapshot] { store.SaveAllStatus(Entry("B"), snapshot); });
    zn::Worker::Post([&store, snapshot] { store.SaveAllStatus(Entry("A"), snapshot); });
    // If the deletion did not wait, the queued save of B would run after it and bring the entry
    // and its file back.
    store.DeleteGameSave("B");
    // Checked without draining the worker first: when the deletion returns, the saves asked for
    // before it are done.
    EXPECT_EQ(ListIds(), std::vector<std::string>{"A"});
    EXPECT_FALSE(std::filesystem::exists(Stored("B_GStatus")));
    zn::Worker::Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    // The other half of the rule: deleting A must not lose the entry that a pending save adds for
    // C. A deletion working from an older list would drop it.
    zn::Worker::Post([&store, snapshot] { store.SaveAllStatus(Entry("C"), snapshot); });
    store.DeleteGameSave("A");
    zn::Worker::Drain();
    EXPECT_EQ(ListIds(), std::vector<std::string>{"C"});
    EXPECT_FALSE(std::filesystem::exists(Stored("A_GStatus")));
}

TEST_F(SaveStore, ANewPlayThroughKeepsOnlyThePlayerAndTheGatesWithoutTheirObjects) {
    auto& store = StatusManager::Instance();
    // The reference stays good throughout, because the clearing changes the current status in
    // place.
    IMGame& g = *store.GStatus;
    g.GameTimeLength = 100;
    g.WeatherStatus = std::make_shared<IMStageWeather>();
    g.RandomLockList.push_back(std::make_shared<IMRandomLock>());
    g.GuideAlreadyList.push_back("guide");
    // Two other roles, both of which must give way to the player passed in below.
    g.RoleStatusList = {std::make_shared<IMRole>(), std::make_shared<IMRole>()};
    g.KilledTotalNum = 9;
    g.WeeklyNum = 2;
    auto stage = std::make_shared<IMStage>();
    stage->Name = "gate";
    stage->DropPropsList.push_back(std::make_shared<IMStageProps>());
    stage->BlockList.push_back(std::make_shared<IMStageMapBlock>());
    g.MapStatusList = {stage};
    auto player = std::make_shared<IMRole>();
    store.ClearRoundStatus(player);
    EXPECT_EQ(g.GameTimeLength, 0);
    EXPECT_EQ(g.WeatherStatus, nullptr);
    EXPECT_TRUE(g.RandomLockList.empty());
    EXPECT_TRUE(g.GuideAlreadyList.empty());
    ASSERT_EQ(g.RoleStatusList.size(), 1u);
    EXPECT_EQ(g.RoleStatusList[0], player);
    ASSERT_EQ(g.MapStatusList.size(), 1u);
    // The gate is still the same object. Only the lists of things in it are emptied.
    EXPECT_EQ(g.MapStatusList[0], stage);
    EXPECT_TRUE(stage->DropPropsList.empty());
    EXPECT_TRUE(stage->BlockList.empty());
    // Totals that run across play-throughs are kept, while the playing time starts again at 0.
    EXPECT_EQ(g.KilledTotalNum, 9);
    EXPECT_EQ(g.WeeklyNum, 2);
}

TEST_F(SaveStore, ADamagedAchievementListKeepsWhatTheRunHolds) {
    auto& a = Model::DAL::AchievementManager::Instance();
    a.Read();
    ASSERT_NE(a.AchievementData, nullptr);
    // Without a file the read gives an empty list and not null.
    EXPECT_TRUE(a.AchievementData->AchievementList.empty());
    WriteRecordText("Achievement", R"({"AchievementList":[{"ID":4,"Value":"3","IsFinished":true}]})");
    a.Read();
    ASSERT_EQ(a.AchievementData->AchievementList.size(), 1u);
    auto held = a.AchievementData;
    // The id is no number, so the read fails, and the pointer check shows that the list in memory
    // was not replaced.
    WriteRecordText("Achievement", R"({"AchievementList":[{"ID":"four"}]})");
    a.Read();
    EXPECT_EQ(a.AchievementData, held);
    EXPECT_TRUE(SawInfo("成就读取出错，请检查成就存档文件！"));
    // A missing file is not a damaged one: it replaces the held list with a new empty one.
    std::filesystem::remove(Stored("Achievement"));
    a.Read();
    EXPECT_NE(a.AchievementData, held);
    EXPECT_TRUE(a.AchievementData->AchievementList.empty());
}

namespace {

// Shipped files in a content folder of the test's own, and an object to run the copies on.
class FirstRunCopies : public SaveStore {
protected:
    void SetUp() override {
        SaveStore::SetUp();
        // Lies beside the user folder and not in it, so the base TearDown does not remove it and
        // this class has to.
        content = user.parent_path() / (user.filename().string() + "-content");
        std::filesystem::create_directories(content / "PlayerPrefs");
        zn::Paths::SetContent(content);
        runner = &zn::SceneObject::Create("logo");
    }
    void TearDown() override {
        std::filesystem::remove_all(content);
        SaveStore::TearDown();
    }
    // Writes the bytes as they are. The folder must already exist, and SetUp creates only
    // PlayerPrefs.
    void Ship(const std::string& relative, const std::string& bytes) const {
        std::ofstream(content / relative, std::ios::binary) << bytes;
    }
    static void RunUntilCopied() {
        // Runs frames until no request is pending, but gives up after 600 rounds of at least 2
        // milliseconds each, so a stuck request cannot hang the test.
        for (int i = 0; i < 600 && zn::Http::Pending() > 0; ++i) {
            zn::Runtime::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Gives code that waits for a finished request two more frames to act on it. If nothing
        // was requested, these are the only frames run.
        zn::Runtime::Frames(2);
    }
    std::filesystem::path content;
    zn::Ref<zn::SceneObject> runner;
};

}  // namespace

TEST_F(FirstRunCopies, TheSampleArchivesAreCopiedOnceWithTheDebugFlag) {
    log.Expect("failed");  // the samples not shipped here
    Ship("PlayerPrefs/GameStatusTable.prefs", CryptoHelper::HttpBase64Encode(R"({"List":[{"ID":"S"}]})"));
    // This text is no encoded record, which shows that the files are copied byte for byte and not
    // decoded on the way.
    Ship("PlayerPrefs/SaveGameStatus_20200703150510_GStatus.prefs", "archive one");
    auto& settings = Model::DAL::GameSettingManager::Instance();
    settings.AutoCreate(runner);  // without the flag nothing happens
    RunUntilCopied();
    EXPECT_FALSE(std::filesystem::exists(Stored("GameStatusTable")));

    PlatformSdk::IsDebug = true;
    settings.AutoCreate(runner);
    RunUntilCopied();
    EXPECT_EQ(ListIds(), std::vector<std::string>{"S"});
    EXPECT_EQ(Raw("SaveGameStatus_20200703150510_GStatus"), "archive one");
    // A request that fails writes nothing, so the next start copies again.
    EXPECT_FALSE(std::filesystem::exists(Stored("SaveGameStatus_20200703153221_GStatus")));

    // Once the list is there, nothing is copied over the player's files.
    WriteRaw("SaveGameStatus_20200703150510_GStatus", "played");
    settings.AutoCreate(runner);
    RunUntilCopied();
    EXPECT_EQ(Raw("SaveGameStatus_20200703150510_GStatus"), "played");
}

TEST_F(FirstRunCopies, TheSharePictureIsCopiedOnlyWhenShippedAndMissing) {
    log.Expect("failed");
    auto& settings = Model::DAL::GameSettingManager::Instance();
    // Nothing is shipped yet, so the request fails and must not leave an empty picture behind. The
    // second call then finds the picture still missing and copies it.
    settings.AutoCopyFacebookShareImage(runner);
    RunUntilCopied();
    EXPECT_FALSE(std::filesystem::exists(user / "cg2.jpg"));
    Ship("cg2.jpg", "picture");
    settings.AutoCopyFacebookShareImage(runner);
    RunUntilCopied();
    std::ifstream in(user / "cg2.jpg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "picture");
}
