#pragma once
// A user folder of its own for each test: the store writes its files there, and it is removed at the end. The
// folder can be handed to a second run of the test program, which reads what the first one saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Quarn/Security/CryptoHelper.h"
#include "engine/core/Check.h"
#include "engine/core/Paths.h"
#include "platform/PlatformSdk.h"
#include "support/LogWatch.h"

namespace zn::test {

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A second run is given the first run's folder and leaves it in place.
        if (const char* shared = std::getenv("ZN_SAVES_USER_DIR")) {
            user = shared;
            keep = true;
        } else {
            user = std::filesystem::temp_directory_path() /
                   ("zn-saves-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::remove_all(user);
            std::filesystem::create_directories(user);
        }
        zn::Paths::SetUser(user);
        PlatformSdk::WriteAblePath = user.string() + "/";
    }
    void TearDown() override {
        // The first run learns from this mark that the second one ran the test and passed it.
        if (keep && !HasFailure()) std::ofstream(user / kPassedMark) << "passed";
        if (!keep) std::filesystem::remove_all(user);
    }
    std::filesystem::path Stored(const std::string& key) const { return user / "PlayerPrefs" / (key + ".prefs"); }
    std::string Raw(const std::string& key) const {
        std::ifstream in(Stored(key), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Decoded(const std::string& key) const {
        return Quarn::Security::CryptoHelper::HttpBase64Decode(Raw(key));
    }
    void WriteRaw(const std::string& key, const std::string& bytes) const {
        std::filesystem::create_directories(Stored(key).parent_path());
        std::ofstream(Stored(key), std::ios::binary) << bytes;
    }
    void WriteRecordText(const std::string& key, const std::string& json) const {
        WriteRaw(key, Quarn::Security::CryptoHelper::HttpBase64Encode(json));
    }
    // Runs this test program again on the same user folder, with only the named test; true when it passed.
    bool RunSecondProcess(const std::string& test) const {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string command = "ZN_SAVES_USER_DIR='" + user.string() + "' '" + self +
                                    "' --gtest_also_run_disabled_tests --gtest_filter='" + test + "' >/dev/null 2>&1";
        std::filesystem::remove(user / kPassedMark);
        return std::system(command.c_str()) == 0 && std::filesystem::exists(user / kPassedMark);
    }
    static constexpr const char* kPassedMark = "second-run-passed";
    static bool InSecondProcess() { return std::getenv("ZN_SAVES_USER_DIR") != nullptr; }

    std::filesystem::path user;
    bool keep = false;
    LogWatch log;
};

}  // namespace zn::test
