// The shipped game played through by touches and keys alone, from the first logo: the title, a new game, the
// opening, the training yard, the creek and the town, where she saves and leaves by the game's own menu; then a new
// process continues the saved game to the end of the road. No console, no state written by the test: it only reads
// what the game shows to choose its next touch or key. Played twice with the same seed, the last archives match.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "engine/core/Paths.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "platform/PlatformSdk.h"
#include "support/LogWatch.h"
#include "support/PlayThroughRoute.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "utility/ZipHelper.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUserVariable = "ZN_PLAYTHROUGH_USER";
constexpr const char* kPassed = "half-passed";
// The seed of both runs; ZN_PLAYTHROUGH_SEED plays another.
uint32_t Seed() {
    const char* given = std::getenv("ZN_PLAYTHROUGH_SEED");
    return given ? static_cast<uint32_t>(std::strtoul(given, nullptr, 10)) : 8;
}

// One half of the play-through, run by the whole test in a process of its own on the user folder it is handed.
class PlayThroughHalf : public ::testing::Test {
protected:
    void SetUp() override {
        const char* shared = std::getenv(kUserVariable);
        if (!shared) GTEST_SKIP() << "a half runs only in the process the whole play-through starts";
        user = shared;
        zn::Paths::SetUser(user);
        PlatformSdk::WriteAblePath = user.string() + "/";
        Model::DAL::StatusManager::Instance().WriteAblePath = PlatformSdk::WriteAblePath;
        zn::test::UseShippedContent();
        // Pictures of the places on the way: set ZN_SHOT_DIR to keep them.
        if (zn::test::ShotDir()) {
            ASSERT_TRUE(zn::test::OpenTestWindow(1280, 720));
            const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            const std::string half = test.find("FirstLogo") != std::string::npos ? "a" : "b";
            zn::test::playthrough::OnMilestone([half](const std::string& name) {
                zn::test::KeepShot(half + std::to_string(++pictures) + " " + name + ".png");
            });
        }
    }
    void TearDown() override {
        if (user.empty()) return;
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        if (!HasFailure()) std::ofstream(user / kPassed) << "passed";
        zn::Runtime::Quit();
        if (zn::test::ShotDir()) zn::Window::Close();
    }

    static inline int pictures = 0;
    fs::path user;
    zn::test::LogWatch log;
};

TEST_F(PlayThroughHalf, DISABLED_FromTheFirstLogoToTheQuit) {
    EXPECT_EQ(zn::test::playthrough::PlayToTheQuit(Seed()), "");
}

TEST_F(PlayThroughHalf, DISABLED_FromTheSavedGameToTheEnd) {
    EXPECT_EQ(zn::test::playthrough::PlayFromTheSaveToTheEnd(Seed()), "");
}

// The archives a user folder holds, by file name.
std::vector<fs::path> Archives(const fs::path& user) {
    std::vector<fs::path> out;
    for (const auto& f : fs::directory_iterator(user / "PlayerPrefs"))
        if (f.path().filename().string().starts_with("SaveGameStatus_")) out.push_back(f.path());
    return out;
}

bool IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// An archive's record as text, with the stored-text encoding undone. Two things are new in every run by design
// and are put as words: the archive's name, which holds the time of its first save, and the ids of the records,
// drawn fresh; each id becomes its number in the order met, so that what refers to what is still compared.
std::string RecordOf(const fs::path& file) {
    std::ifstream in(file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (char& c : text) c = c == '~' ? '+' : c == '@' ? '/' : c == '$' ? '=' : c;
    ZipHelper::Bytes bytes;
    if (!ZipHelper::FromBase64(text, bytes)) return "not decodable: " + file.string();
    std::string record(bytes.begin(), bytes.end());
    const std::string name = file.filename().string();
    const std::string id = name.substr(0, name.size() - std::string("_GStatus.prefs").size());
    for (size_t at = record.find(id); at != std::string::npos; at = record.find(id, at))
        record.replace(at, id.size(), "ARCHIVE");
    std::map<std::string, int> ids;
    for (size_t at = record.find('"'); at != std::string::npos; at = record.find('"', at + 1)) {
        const size_t end = record.find('"', at + 1);
        if (end == std::string::npos) break;
        const std::string word = record.substr(at + 1, end - at - 1);
        if (IsGuid(word)) {
            const std::string number = "ID" + std::to_string(ids.emplace(word, ids.size()).first->second);
            record.replace(at + 1, word.size(), number);
            at += number.size() + 1;
        } else {
            at = end;
        }
    }
    return record;
}

class PlayThrough : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ignored;
        for (const auto& u : users) fs::remove_all(u, ignored);
    }
    // The two halves on a fresh user folder, each in a process of its own; what a half that failed said, or
    // nothing when both got through.
    std::string PlayOnce(const std::string& name) {
        const fs::path user = fs::temp_directory_path() / ("zn-playthrough-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(user);
        fs::create_directories(user);
        users.push_back(user);
        for (const char* half : {"DISABLED_FromTheFirstLogoToTheQuit", "DISABLED_FromTheSavedGameToTheEnd"}) {
            const fs::path said = user / "half.log";
            const std::string self = fs::read_symlink("/proc/self/exe").string();
            const std::string command = std::string(kUserVariable) + "='" + user.string() + "' '" + self +
                                        "' --gtest_also_run_disabled_tests --gtest_filter='PlayThroughHalf." + half +
                                        "' >'" + said.string() + "' 2>&1";
            fs::remove(user / kPassed);
            if (std::system(command.c_str()) == 0 && fs::exists(user / kPassed)) continue;
            // The half's failures, without the rest of its log.
            std::ifstream in(said);
            std::string failures, line;
            int keep = 0;
            while (std::getline(in, line)) {
                if (line.find("Failure") != std::string::npos) keep = 6;
                if (keep-- > 0) failures += line + "\n";
            }
            return std::string(half) + " of the " + name + " play-through failed:\n" + failures;
        }
        return "";
    }
    std::vector<fs::path> users;
};

TEST_F(PlayThrough, FromTheFirstLogoToTheEndByTouchesAndKeysTwiceToTheSameArchive) {
    ASSERT_EQ(PlayOnce("first"), "");
    ASSERT_EQ(PlayOnce("second"), "");
    const auto first = Archives(users[0]);
    const auto second = Archives(users[1]);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(RecordOf(first[0]), RecordOf(second[0]));
}

}  // namespace
