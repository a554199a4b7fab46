// The game killed at random moments of play and saving. A second run of this program plays the shipped game on a
// user folder of the test's own: it continues the archive it finds (or starts a new game in the creek), walks,
// fights and jumps, and saves the archive, the settings, the achievements and the key plans over and over. The
// test kills it without warning, at random moments from its start-up to deep in its saving, many times; after each
// kill every stored file reads, the archive list names archives that load with her record in them, the progress
// the archive keeps never goes back, and the next run continues from it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Model/DAL/AchievementManager.h"
#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMAchievement.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformSdk.h"
#include "support/SecondProcess.h"
#include "support/ShippedGame.h"

extern char** environ;

namespace zn::test {
namespace {

namespace fs = std::filesystem;
using Model::DAL::StatusManager;
using Model::DAL::StoredRecord;
using namespace Model::InstanceModel;

constexpr const char* kUserVariable = "ZN_KILLED_USER_DIR";
constexpr const char* kPlayingMark = "playing";
constexpr const char* kArchiveId = "SaveGameStatus_20261230080000";

void UseUserFolder(const fs::path& dir) {
    Paths::SetUser(dir);
    PlatformSdk::WriteAblePath = dir.string() + "/";
    StatusManager::Instance().WriteAblePath = PlatformSdk::WriteAblePath;
}

// The played game: continues the stored archive or starts a new one, then plays and saves until it is killed.
TEST(KilledWhileSaving, DISABLED_PlaysAndSavesUntilKilled) {
    const char* dir = std::getenv(kUserVariable);
    if (!dir) GTEST_SKIP() << "run by the test below";
    UseUserFolder(dir);
    ASSERT_TRUE(LoadShippedMainScene());
    auto& store = StatusManager::Instance();
    const auto list = store.GetGameList();
    if (list.empty()) {
        ASSERT_TRUE(EnterGateAsNewGame("Silent_Creek"));
        store.GStatus->ID = kArchiveId;
    } else {
        ASSERT_TRUE(EnterSavedGate(list.front()->MapName, list.front()->ID));
    }
    // The records the title reads at start, so that each has something to store.
    Model::DAL::AchievementManager::Instance().Read();
    Model::DAL::GameSettingManager::Instance().Read();
    std::ofstream(fs::path(dir) / kPlayingMark) << ::getpid();
    const Key moves[] = {Key::D, Key::A, Key::Space, Key::J};
    for (int frame = 0; frame < 200000; ++frame) {
        const Key key = moves[(frame / 30) % 4];
        if (frame % 30 == 0) Input::InjectKey(key, true);
        if (frame % 30 == 20) Input::InjectKey(key, false);
        Runtime::Frame();
        if (frame % 6 == 0) {
            // Each save counts one more, so that an archive read later shows how far the saving got.
            ++store.GStatus->KilledTotalNum;
            Model::Logic::LMapStatus::SaveGame(store.GStatus->ID, Scene::CurrentName());
        }
        if (frame % 20 == 7) Model::DAL::GameSettingManager::Instance().Save();
        if (frame % 20 == 13) Model::DAL::AchievementManager::Instance().Save();
        if (frame % 20 == 17) Model::DAL::OtherStatusManager::Instance().Save();
    }
}

// Starts the played game in a process of its own.
pid_t StartGame(const fs::path& user) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=KilledWhileSaving.DISABLED_PlaysAndSavesUntilKilled";
    const std::string variable = std::string(kUserVariable) + "=" + user.string();
    std::vector<std::string> env{variable};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind(kUserVariable, 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string a0 = self, a1 = "--gtest_also_run_disabled_tests", a2 = filter;
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (user.parent_path() / (user.filename().string() + ".out")).string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Every stored file of the user folder reads as its record; the list's archives load with her record. Answers
// the archive's progress, or -1 when nothing is stored yet.
int CheckEverythingReads(const fs::path& user, const std::string& round) {
    const fs::path prefs = user / "PlayerPrefs";
    if (fs::exists(user / Prefs::kFileName)) {
        EXPECT_NO_THROW(Json::Parse(Files::ReadText(user / Prefs::kFileName))) << round << ": the preferences";
    }
    auto readsAs = [&]<class T>(const std::string& key, T*) {
        if (!fs::exists(prefs / (key + ".prefs"))) return std::shared_ptr<T>();
        std::string error;
        auto record = StoredRecord::FromText<T>(PlatformSdk::ReadFile(key, false), key, &error);
        EXPECT_TRUE(record) << round << ": " << key << " does not read: " << error;
        return record;
    };
    readsAs("GameSetting", static_cast<IMGameSetting*>(nullptr));
    readsAs("Achievement", static_cast<IMAchievementData*>(nullptr));
    readsAs("OtherStatus", static_cast<IMOtherStatus*>(nullptr));
    auto list = readsAs("GameStatusTable", static_cast<IMGameTableList*>(nullptr));
    if (!list) return -1;
    EXPECT_EQ(list->List.size(), 1u) << round;
    int progress = -1;
    for (const auto& entry : list->List) {
        auto game = readsAs(entry->ID + "_GStatus", static_cast<IMGame*>(nullptr));
        if (!game) {
            ADD_FAILURE() << round << ": the list names " << entry->ID << ", which is not stored";
            continue;
        }
        EXPECT_FALSE(game->RoleStatusList.empty()) << round << ": the archive holds no record of her";
        progress = game->KilledTotalNum;
    }
    return progress;
}

TEST(KilledWhileSaving, EveryKillLeavesArchivesThatLoadAndTheNextRunContinues) {
    const fs::path user = fs::temp_directory_path() / ("zn-killed-" + std::to_string(::getpid()));
    fs::remove_all(user);
    fs::create_directories(user);
    // The reading side's own stores look at the played game's folder.
    UseUserFolder(user);

    std::mt19937 random(20261230);
    int last = -1, continued = 0;
    constexpr int kRounds = 16;
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = "round " + std::to_string(round);
        fs::remove(user / kPlayingMark);
        const auto started = std::chrono::steady_clock::now();
        const pid_t game = StartGame(user);
        ASSERT_GT(game, 0);
        // A third of the kills fall anywhere from the start-up on, the others while it plays and saves.
        const bool duringStart = round % 3 == 0;
        if (!duringStart) {
            while (!fs::exists(user / kPlayingMark)) {
                int status = 0;
                ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << name << ": the game ended before it played";
                ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(5)) << name;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (round > 0 && last >= 0) ++continued;
        }
        std::uniform_int_distribution<int> delay(duringStart ? 0 : 50, duringStart ? 4000 : 2500);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        ASSERT_EQ(kill(game, SIGKILL), 0) << name;
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status)) << name << ": the game ended on its own";

        const int progress = CheckEverythingReads(user, name);
        if (::testing::Test::HasFailure()) break;
        // What was stored stays stored: a later run continued from it and never went back.
        EXPECT_GE(progress, last) << name;
        last = std::max(last, progress);
    }
    EXPECT_GT(last, 0) << "no save was ever stored";
    EXPECT_GT(continued, 0) << "no run continued a stored archive";
    // A killed writer's scratch files are the only thing left over; they are few and never read as saves.
    int scratch = 0;
    for (const auto& e : fs::recursive_directory_iterator(user))
        if (e.path().extension() == ".tmp" || e.path().extension() == ".staged") ++scratch;
    RecordProperty("scratch_files_left", scratch);
    fs::remove_all(user);
    fs::remove(user.parent_path() / (user.filename().string() + ".out"));
}

}  // namespace
}  // namespace zn::test
