#pragma once
// A user folder of its own, the edition and flags a test asks for, and the local publisher service installed and
// started, so that the facade's real answer handlers run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Model/DAL/RunMode.h"
#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "platform/LocalPublisherSdk.h"
#include "platform/PlatformSdk.h"
#include "support/ContentFolder.h"
#include "support/LogWatch.h"

namespace zn::test {

class PlatformKit {
public:
    explicit PlatformKit(int platformType = 5, bool editor = false) {
        user_ =
            std::filesystem::temp_directory_path() / ("zn-user-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(user_);
        std::filesystem::create_directories(user_);
        zn::Paths::SetUser(user_);
        PlatformSdk::WriteAblePath = user_.string() + "/";
        PlatformSdk::PlatformType = static_cast<Model::Entity::PlatformType>(platformType);
        Model::DAL::RunMode::InEditor = editor;
        LocalPublisherSdk::Options options;
        options.CloudFolder = CloudFolder();
        auto sdk = std::make_unique<LocalPublisherSdk>(options);
        sdk_ = sdk.get();
        PlatformSdk::SetSdk(std::move(sdk));
        PlatformSdk::InitServices();
    }
    ~PlatformKit() { std::filesystem::remove_all(user_); }

    LocalPublisherSdk& Sdk() { return *sdk_; }
    std::filesystem::path CloudFolder() const { return user_ / "LocalCloud"; }
    const std::filesystem::path& User() const { return user_; }
    // Every file of the player's folder with its bytes, but the publisher's own cloud folder.
    std::map<std::string, std::string> PlayerFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(user_)) {
            if (!e.is_regular_file()) continue;
            const auto rel = std::filesystem::relative(e.path(), user_).string();
            if (rel.rfind("LocalCloud", 0) == 0) continue;
            files[rel] = zn::Files::ReadText(e.path());
        }
        return files;
    }
    // One frame of the publisher's service per call.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) PlatformSdk::Update();
    }

private:
    ContentFolder content_;
    std::filesystem::path user_;
    LocalPublisherSdk* sdk_ = nullptr;
};

}  // namespace zn::test
