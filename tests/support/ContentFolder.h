#pragma once
// A content folder of its own for each test: the engine reads from it until the test ends, and it is removed then.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Paths.h"
#include "engine/io/Assets.h"

namespace zn::test {

class ContentFolder {
public:
    ContentFolder() {
        dir_ =
            std::filesystem::temp_directory_path() / ("zn-content-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        zn::Paths::SetContent(dir_);
        zn::Assets::ClearCache();
    }
    ~ContentFolder() { std::filesystem::remove_all(dir_); }
    void Write(const std::string& relative, const std::string& text) const {
        auto p = dir_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace zn::test
