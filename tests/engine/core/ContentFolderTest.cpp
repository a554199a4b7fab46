#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/core/ContentFolder.h"

using namespace zn;
using zn::test::TempFolder;

namespace {

// Runs in `dir` for the length of a scope, then goes back.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~WorkingFolder() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

}  // namespace

// An installed program: bin/ beside share/zintel/content. Started from anywhere, even from a folder that has a
// "content" of its own, it reads the content beside itself.
TEST(ContentFolder, AnInstalledProgramFindsTheContentBesideItselfFromAnyFolder) {
    TempFolder prefix;
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share/zintel/content/Scenes");
    TempFolder elsewhere;
    std::filesystem::create_directories(elsewhere / "content");
    WorkingFolder in(elsewhere.Path());

    const auto found = ContentFolder::Find(prefix / "bin", "../share/zintel/content");
    EXPECT_EQ(found, (prefix / "share/zintel/content").lexically_normal());
    EXPECT_TRUE(found.is_absolute());
    EXPECT_TRUE(std::filesystem::is_directory(found / "Scenes"));
}

// Without installed content (a program in its build folder, or no folder known for it) the working folder's
// "content" is the one, as an absolute path, whether or not it exists; the program says so when it does not.
TEST(ContentFolder, WithoutInstalledContentTheWorkingFoldersContentIsRead) {
    TempFolder build;
    TempFolder source;
    WorkingFolder in(source.Path());
    const auto here = std::filesystem::current_path() / "content";
    EXPECT_EQ(ContentFolder::Find(build.Path(), "../share/zintel/content"), here);
    EXPECT_EQ(ContentFolder::Find({}, "../share/zintel/content"), here);
    EXPECT_EQ(ContentFolder::Find(build.Path(), ""), here);
    // A file where the folder should be is no content folder.
    std::filesystem::create_directories(build / "share/zintel");
    { std::ofstream(build / "share/zintel/content") << "not a folder"; }
    EXPECT_EQ(ContentFolder::Find(build / "bin", "../share/zintel/content"), here);
}

TEST(ContentFolder, TheProgramFolderHoldsTheRunningProgram) {
    const auto folder = ContentFolder::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::exists(folder / "test_engine_core"));
}
