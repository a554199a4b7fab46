// The cloud copies of the save files: what an upload stores, and a sync that replaces every local record named
// in the cloud or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMAchievement.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "PlatformKit.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/core/Records.h"
#include "support/Damage.h"
#include "utility/ZipHelper.h"

namespace {

using namespace Model::InstanceModel;
using zn::test::LogWatch;
using zn::test::PlatformKit;

// Uploads and their expected texts pass through this one writer with the same options, so a test
// can compare a file with Stored(...) as plain strings.
template <class T>
std::string Stored(const T& record) {
    return zn::ToJsonText(record, zn::RecordWriteOptions{.absentAsDefault = true});
}

// Keeps the order of the ids and drops no duplicates. The order matters because the sync fetches
// the archives in the order of this list.
std::string ListOf(const std::vector<std::string>& ids) {
    IMGameTableList list;
    for (const auto& id : ids) {
        auto entry = std::make_shared<IMGameTable>();
        entry->ID = id;
        list.List.push_back(entry);
    }
    return Stored(list);
}

// One text per id: a new game record draws new ids of its own.
std::string ArchiveOf(const std::string& id) {
    static std::map<std::string, std::string> texts;
    // try_emplace adds an empty text only for an id not seen before, so the record is built once.
    // Later calls return the same text, which lets a test hold a synced file against ArchiveOf(id)
    // long after the upload.
    auto [at, added] = texts.try_emplace(id);
    if (added) {
        IMGame game;
        game.ID = id;
        at->second = Stored(game);
    }
    return at->second;
}

// A whole cloud set: the records, the list and its archives, and the stamp.
void FillCloud(const std::vector<std::string>& ids, const std::string& stamp) {
    IMGameSetting setting;
    // A language that the test can look for afterwards, to tell the cloud's settings from the
    // device's own.
    setting.Language = "ja";
    PlatformSdk::UploadCloud("GameSetting", Stored(setting), true);
    PlatformSdk::UploadCloud("Achievement", Stored(IMAchievementData{}), true);
    PlatformSdk::UploadCloud("OtherStatus", Stored(IMOtherStatus{}), true);
    // The list goes up under one fixed name; each archive below goes up as its id plus "_GStatus",
    // which is the name the sync builds from a list entry.
    PlatformSdk::UploadCloud("GameStatusTable", ListOf(ids), true);
    for (const auto& id : ids) PlatformSdk::UploadCloud(id + "_GStatus", ArchiveOf(id), true);
    // The stamp is uploaded uncompressed, unlike the records.
    PlatformSdk::UploadCloud(PlatformSdk::StatusDateticksKey, stamp, false);
}

// Names every download asked for since the kit started, oldest first; the prefix cut off is 14
// characters long. Nothing is reset between syncs, so a test that runs several compares the count
// before and after.
std::vector<std::string> Downloads(PlatformKit& kit) {
    std::vector<std::string> names;
    for (const auto& r : kit.Sdk().Requests())
        if (r.rfind("LoadNamedText ", 0) == 0) names.push_back(r.substr(14));
    return names;
}

// Runs a sync to its end and answers how often it finished.
int Sync(PlatformKit& kit) {
    // Counting, rather than setting a flag, tells a sync that never ends (0) from one that reports
    // its end twice (2).
    int finished = 0;
    PlatformSdk::SyncCloud([&] { ++finished; });
    // The service answers on later frames, one download after another. All of them must fit in
    // these 20 frames, because the callback refers to the counter of this call.
    kit.Frames(20);
    return finished;
}

TEST(Cloud, AnUploadStoresThePlainTextOrItsCompressedForm) {
    PlatformKit kit;
    const std::string json = Stored(IMGameSetting{});
    PlatformSdk::UploadCloud("savestatus_dateticks", "638000000000000000", false);
    PlatformSdk::UploadCloud("GameSetting", json, true);
    // An upload without a name must be dropped before it reaches the service; otherwise the
    // request count at the end would be five.
    PlatformSdk::UploadCloud("", "ignored", false);
    EXPECT_EQ(zn::Files::ReadText(kit.CloudFolder() / "savestatus_dateticks.txt"), "638000000000000000");
    const std::string zipped = zn::Files::ReadText(kit.CloudFolder() / "GameSetting.txt");
    EXPECT_NE(zipped, json);
    // Only the third argument differs between the two uploads: true stores a compressed text that
    // unpacks to exactly what was given, false stores the text itself.
    EXPECT_EQ(ZipHelper::GZipDeCompress(zipped), json);
    EXPECT_EQ(kit.Sdk().Requests().size(), 4u);  // start, services login and the two saves
}

TEST(Cloud, ANewerCloudReplacesEveryRecordAndTheArchivesInListOrder) {
    PlatformKit kit;
    // The ids are out of alphabetical order on purpose, so a sync that sorted them would fail the
    // check of the download order.
    FillCloud({"c", "a", "b"}, "500");
    EXPECT_EQ(Sync(kit), 1);
    // The stamp comes first because it decides whether anything else is fetched, and the list
    // comes before the archives because it names them.
    EXPECT_EQ(Downloads(kit),
              (std::vector<std::string>{"savestatus_dateticks", "GameSetting", "Achievement", "OtherStatus",
                                        "GameStatusTable", "c_GStatus", "a_GStatus", "b_GStatus"}));
    // The local copy is the unpacked text, equal to what was given to the upload before
    // compression.
    EXPECT_EQ(PlatformSdk::ReadFile("GameStatusTable", false), ListOf({"c", "a", "b"}));
    for (const std::string id : {"a", "b", "c"})
        EXPECT_EQ(PlatformSdk::ReadFile(id + "_GStatus", false), ArchiveOf(id));
    EXPECT_NE(PlatformSdk::ReadFile("GameSetting", false).find("\"ja\""), std::string::npos);
    // The sync leaves the local stamp as it was, so the next login downloads again.
    EXPECT_FALSE(zn::Prefs::Has(PlatformSdk::StatusDateticksKey));
}

TEST(Cloud, ASaveAfterTheSyncBuildsOnTheCloudsList) {
    PlatformKit kit;
    // The store keeps its game list between calls, so the sync has to replace that list as well as
    // the file on disk.
    auto& store = Model::DAL::StatusManager::Instance();
    const auto entry = [](const char* id) {
        auto e = std::make_shared<IMGameTable>();
        e->ID = id;
        return e;
    };
    store.BuildGameListText(entry("local"));  // a save made before the login
    FillCloud({"c", "a"}, "500");
    EXPECT_EQ(Sync(kit), 1);
    // Adds one more save after the sync. The store must start from the cloud's c and a and append
    // d; if it still held its earlier list, "local" would turn up here.
    const auto list = Model::DAL::StoredRecord::FromText<IMGameTableList>(store.BuildGameListText(entry("d")), "list");
    ASSERT_TRUE(list);
    std::vector<std::string> ids;
    for (const auto& e : list->List) ids.push_back(e->ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "d"}));
}

TEST(Cloud, AnOlderOrEqualCloudDownloadsNothingMore) {
    PlatformKit kit;
    FillCloud({"a"}, "500");
    // The cloud's stamp is 500, so the first round is a tie and in the second the device is one
    // ahead. Neither may replace local records.
    for (const char* local : {"500", "501"}) {
        zn::Prefs::Set(PlatformSdk::StatusDateticksKey, local);
        const auto before = Downloads(kit).size();
        EXPECT_EQ(Sync(kit), 1) << local;
        // The one extra download is the stamp itself, which has to be read before the two can be
        // compared.
        EXPECT_EQ(Downloads(kit).size(), before + 1) << local;
    }
    // An absent file reads as empty text, so this shows that the list was never written.
    EXPECT_EQ(PlatformSdk::ReadFile("GameStatusTable", false), "");
}

TEST(Cloud, AnyTextThatFailsLeavesEveryLocalFileAsItWas) {
    LogWatch log;
    log.Expect("cloud download failed");
    PlatformKit kit;
    struct Case {
        const char* what;
        std::vector<std::string> ids;
        // Runs after the cloud has been filled, so an upload made here replaces the good text of
        // the same name.
        std::function<void(PlatformKit&)> spoil;
    };
    const std::vector<Case> cases = {
        {"an archive missing", {"a", "b"}, [](PlatformKit& k) { k.Sdk().Settings().RefusedDownloads = {"b_GStatus"}; }},
        {"text that is no base64", {"a"}, [](PlatformKit&) { PlatformSdk::UploadCloud("Achievement", "%%%", false); }},
        {"an empty record", {"a"}, [](PlatformKit&) { PlatformSdk::UploadCloud("OtherStatus", "", false); }},
        {"a stamp that is no number",
         {"a"},
         [](PlatformKit&) { PlatformSdk::UploadCloud("savestatus_dateticks", "12x", false); }},
        {"an archive that is no game",
         {"a"},
         [](PlatformKit&) { PlatformSdk::UploadCloud("a_GStatus", R"({"ID":[1]})", true); }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(kit.CloudFolder());
        // The first case refuses a download through the service's settings, which outlive the
        // round; without this the later cases would fail for that reason instead of their own.
        kit.Sdk().Settings().RefusedDownloads.clear();
        PlatformSdk::SaveFile("GameSetting", "the device's own", false);
        // The device has no stamp of its own here, so the cloud counts as newer and the sync goes
        // on to the spoilt text.
        FillCloud(c.ids, "900");
        c.spoil(kit);
        const auto before = kit.PlayerFiles();
        // A failed sync still has to report its end once, or the page waiting for it would hang.
        EXPECT_EQ(Sync(kit), 1) << c.what;
        EXPECT_EQ(kit.PlayerFiles(), before) << c.what;
    }
    // In the first case the settings, the other records and a's archive have all arrived before
    // b's is refused. The local settings survive because nothing is written until every text has
    // been fetched and read.
    EXPECT_EQ(PlatformSdk::ReadFile("GameSetting", false), "the device's own");
}

TEST(Cloud, ADeviceThatRefusesOneFileKeepsAllItsOwnRecords) {
    LogWatch log;
    log.Expect("cloud download failed");
    PlatformKit kit;
    const auto prefs = kit.User() / "PlayerPrefs";
    // A folder stands where the last archive's file, or its staged copy, would be written.
    for (const char* blocked : {"b_GStatus.prefs.staged", "b_GStatus.prefs"}) {
        std::filesystem::remove_all(kit.CloudFolder());
        // Also clears away the blocking folder of the round before, so each round has one obstacle
        // only.
        std::filesystem::remove_all(prefs);
        PlatformSdk::SaveFile("GameSetting", "the device's own", false);
        // The cloud names an archive "a" too, and it comes before the blocked "b". If files were
        // replaced one by one, this text would already be gone when b fails.
        PlatformSdk::SaveFile("a_GStatus", "the device's archive", false);
        std::filesystem::create_directories(prefs / blocked);
        // An empty folder could be cleared by a plain remove; the file inside makes it stay in the
        // way.
        zn::Files::WriteSafely(prefs / blocked / "inside", "x");
        FillCloud({"a", "b"}, "900");
        const auto before = kit.PlayerFiles();
        int finished = 0;
        PlatformSdk::SyncCloud([&] { ++finished; });
        kit.Frames(20);
        EXPECT_EQ(finished, 1) << blocked;
        // Nothing was replaced, not even the files before the one refused, and no staged copy is left.
        EXPECT_EQ(kit.PlayerFiles(), before) << blocked;
        EXPECT_EQ(PlatformSdk::ReadFile("GameSetting", false), "the device's own") << blocked;
        EXPECT_EQ(PlatformSdk::ReadFile("a_GStatus", false), "the device's archive") << blocked;
    }
    EXPECT_TRUE(log.Saw("cloud download failed"));
}

TEST(Cloud, ArchiveIdsThatCouldLeaveTheSaveFolderEndTheSyncBeforeAnyWrite) {
    LogWatch log;
    log.Expect("cloud download failed");
    PlatformKit kit;
    // The ids climb to the parent folder, hold either kind of separator, are the parent folder
    // itself, or hold a null character. The last needs its length given, since a plain literal
    // would end at the null and leave a harmless "a".
    const std::vector<std::string> bad = {"../escape", "a/b", "a\\b", "..", std::string("a\0b", 3)};
    for (const auto& id : bad) {
        std::filesystem::remove_all(kit.CloudFolder());
        FillCloud({"good"}, "900");
        // Replaces the list just uploaded by one with the good id first, so the bad id is met only
        // after an acceptable one.
        PlatformSdk::UploadCloud("GameStatusTable", ListOf({"good", id}), true);
        const auto before = kit.PlayerFiles();
        // Five downloads follow in each round: the stamp, the three single records and the list. A
        // sixth would be an archive fetched before the whole list had been checked.
        const auto asked = Downloads(kit).size();
        EXPECT_EQ(Sync(kit), 1);
        EXPECT_EQ(kit.PlayerFiles(), before);
        // Not even the good archive was fetched: the list was refused whole.
        EXPECT_EQ(Downloads(kit).size(), asked + 5);
    }
    EXPECT_FALSE(std::filesystem::exists(kit.User().parent_path() / "escape_GStatus"));
}

TEST(Cloud, AListThatReadsAsNothingEndsTheSyncWithoutWriting) {
    PlatformKit kit;
    FillCloud({"a"}, "900");
    // The text unpacks and parses, but to a JSON null instead of a list. The sync must end here as
    // it does for a cloud without saves.
    PlatformSdk::UploadCloud("GameStatusTable", "null", true);
    const auto before = kit.PlayerFiles();
    EXPECT_EQ(Sync(kit), 1);
    EXPECT_EQ(kit.PlayerFiles(), before);
}

TEST(Cloud, OtherEditionsFinishAtOnce) {
    PlatformKit kit(3);
    int finished = 0;
    PlatformSdk::SyncCloud([&] { ++finished; });
    // No frame has run, so the callback was called before SyncCloud returned.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(kit.Sdk().Requests().empty());
}

TEST(Cloud, InTheEditorTheCloudIsAFolderBesideTheSaves) {
    PlatformKit kit(5, true);
    FillCloud({"a"}, "700");
    // The second argument of ReadFile chooses the place: true reads the cloud's copy, false the
    // device's.
    EXPECT_EQ(PlatformSdk::ReadFile("savestatus_dateticks", true), "700");
    int finished = 0;
    int stray = 0;
    // Puts a handler in the slot by hand, to see whether the sync uses or replaces it.
    PlatformSdk::OnLoadGameBackEvent = [&](const BrmLoadGameBackData&) { ++stray; };
    PlatformSdk::SyncCloud([&] { ++finished; });
    EXPECT_EQ(finished, 1);  // every answer came at once
    // The editor's downloads answer their own callbacks and leave the pending slot alone.
    ASSERT_TRUE(PlatformSdk::OnLoadGameBackEvent);
    // Called once by hand, so the count of 1 proves both halves: 2 would mean the sync had called
    // the handler, and 0 that it had put another in its place.
    PlatformSdk::OnLoadGameBackEvent(BrmLoadGameBackData{});
    EXPECT_EQ(stray, 1);
    EXPECT_EQ(PlatformSdk::ReadFile("a_GStatus", false), ArchiveOf("a"));
    EXPECT_TRUE(Downloads(kit).empty());
}

// A local record reads as its kind, as the store reads it at the next start.
bool ReadsAsItsRecord(const std::string& name, const std::string& text) {
    using Model::DAL::StoredRecord;
    if (name == "GameSetting") return StoredRecord::FromText<IMGameSetting>(text, name, nullptr) != nullptr;
    if (name == "Achievement") return StoredRecord::FromText<IMAchievementData>(text, name, nullptr) != nullptr;
    if (name == "OtherStatus") return StoredRecord::FromText<IMOtherStatus>(text, name, nullptr) != nullptr;
    if (name == "GameStatusTable") return StoredRecord::FromText<IMGameTableList>(text, name, nullptr) != nullptr;
    // Every name that is not one of the four fixed records is taken for a game archive.
    return StoredRecord::FromText<IMGame>(text, name, nullptr) != nullptr;
}

// Cloud texts damaged in every way (cut short, flipped, of the wrong type, their compressed bytes spoilt): every
// sync ends, and either each record it stored reads as its kind again or it stored nothing and said why; the
// device's archive that the cloud does not name is never touched.
TEST(Cloud, DamagedCloudTextsAreStoredOnlyWhenTheyReadAsTheirRecords) {
    LogWatch log;
    log.Expect("cloud download failed");
    log.Expect("holds no valid record");
    PlatformKit kit;
    zn::test::Damage damage(29);
    const std::vector<std::string> names = {"GameSetting",     "Achievement", "OtherStatus",
                                            "GameStatusTable", "a_GStatus",   "b_GStatus"};
    int stored = 0, refused = 0;
    for (int round = 0; round < 150; ++round) {
        std::filesystem::remove_all(kit.CloudFolder());
        // Without this, records stored in an earlier round would still be there and pass for the
        // work of this one.
        std::filesystem::remove_all(kit.User() / "PlayerPrefs");
        PlatformSdk::SaveFile("GameSetting", Stored(IMGameSetting{}), false);
        // The device lists only "mine" while the cloud lists a and b, so the sync has no reason to
        // touch this archive.
        PlatformSdk::SaveFile("GameStatusTable", ListOf({"mine"}), false);
        PlatformSdk::SaveFile("mine_GStatus", ArchiveOf("mine"), false);
        FillCloud({"a", "b"}, "900");
        // The round picks both the record and the kind of damage: round 3 spoils the compressed
        // bytes of GameStatusTable, round 4 the plain text of a_GStatus.
        const std::string& name = names[static_cast<size_t>(round) % names.size()];
        const std::string what = "round " + std::to_string(round) + ", " + name;
        std::string spoilt;
        if (round % 3 == 0) {
            // The compressed bytes themselves.
            const auto file = kit.CloudFolder() / (name + ".txt");
            spoilt = damage.Apply(zn::Files::ReadText(file));
            // Written straight to the cloud's file, because UploadCloud would compress the spoilt
            // bytes again and so make them a valid upload.
            zn::Files::WriteSafely(file, spoilt);
            spoilt = ZipHelper::GZipDeCompress(spoilt);
        } else {
            // Unpacks, damages and compresses again, so the packing is sound and only the record
            // inside is bad.
            spoilt = damage.Apply(ZipHelper::GZipDeCompress(zn::Files::ReadText(kit.CloudFolder() / (name + ".txt"))));
            PlatformSdk::UploadCloud(name, spoilt, true);
        }
        const auto before = kit.PlayerFiles();
        const auto linesBefore = log.Lines().size();
        ASSERT_EQ(Sync(kit), 1) << what;
        const auto after = kit.PlayerFiles();
        EXPECT_EQ(after.at("PlayerPrefs/mine_GStatus.prefs"), before.at("PlayerPrefs/mine_GStatus.prefs")) << what;
        // The cloud's list and archives differ from the local ones, so equal snapshots mean that
        // the sync wrote nothing.
        if (after == before) {
            ++refused;
            // A list that reads as nothing is an empty cloud, which ends the sync without a word.
            bool emptyList = false;
            // Parse throws on text that is not JSON. Such a list is a failure and not an empty
            // cloud, so the flag stays false and a message is required.
            try {
                emptyList = name == "GameStatusTable" && zn::Json::Parse(spoilt).IsNull();
            } catch (const std::exception&) {
            }
            EXPECT_TRUE(emptyList || log.Lines().size() > linesBefore) << what << ": refused without a message";
            continue;
        }
        ++stored;
        for (const auto& [file, bytes] : after) {
            if (file.rfind("PlayerPrefs/", 0) != 0 || file.find(".staged") != std::string::npos) continue;
            // Cuts "PlayerPrefs/" (12 characters) and ".prefs" (6) from the path.
            // "PlayerPrefs/a_GStatus.prefs" has 27 characters, so 9 are left: "a_GStatus".
            const std::string key = file.substr(12, file.size() - 12 - 6);
            EXPECT_TRUE(ReadsAsItsRecord(key, PlatformSdk::ReadFile(key, false)))
                << what << ": the sync stored " << key << ", which no longer reads";
        }
    }
    // The damage left some texts readable and spoilt others.
    EXPECT_GT(stored, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
