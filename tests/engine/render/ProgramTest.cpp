// The program itself: flags, its one-line failures, the frame count with a screenshot, and SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The program sits beside the tests' folder in the build tree.
fs::path Program() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "zintel"; }

struct Result {
    int code;
    std::string output;
};

// The graphics driver keeps a few allocations until exit, which a sanitizer build of the program would report
// as leaks; the drawing tests check this module's own memory in-process.
constexpr const char* kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

Result RunProgram(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=offscreen") {
    const std::string cmd = std::string(kNoLeakCheck) + " " + env + " " + Program().string() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 512> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// A content folder without the game: the program opens the engine's showcase from it.
fs::path Content() { return fs::path(ZN_TEST_DATA) / "showcase"; }

fs::path EmptyContent() {
    auto dir = fs::path(::testing::TempDir()) / "program-content";
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(RenderProgram, HelpAndVersionAnswerAndExitCleanly) {
    const auto help = RunProgram("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* flag : {"--content", "--user-dir", "--windowed", "--seed", "--frames", "--screenshot"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
    const auto version = RunProgram("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_NE(version.output.find('.'), std::string::npos);
    EXPECT_NE(RunProgram("--frames -3").code, 0);
}

TEST(RenderProgram, MissingContentOrDisplayIsOneClearLineAndAFailure) {
    const auto noContent = RunProgram("--content /nonexistent/zintel-content --frames 1");
    EXPECT_NE(noContent.code, 0);
    EXPECT_EQ(Lines(noContent.output), 1) << noContent.output;
    EXPECT_NE(noContent.output.find("content"), std::string::npos);

    // A folder with neither the game's first scene nor the showcase is no better.
    const auto noScene = RunProgram("--content " + EmptyContent().string() + " --frames 1");
    EXPECT_NE(noScene.code, 0);
    EXPECT_EQ(Lines(noScene.output), 1) << noScene.output;
    EXPECT_NE(noScene.output.find("Scenes/"), std::string::npos);

    const auto noDisplay =
        RunProgram("--content " + Content().string() + " --frames 1", "DISPLAY= SDL_VIDEODRIVER=x11");
    EXPECT_NE(noDisplay.code, 0);
    EXPECT_EQ(Lines(noDisplay.output), 1) << noDisplay.output;
    EXPECT_NE(noDisplay.output.find("display"), std::string::npos);
}

TEST(RenderProgram, FramesWithAScreenshotSaveTheLastPicture) {
    const auto shot = fs::path(::testing::TempDir()) / "program-shot.png";
    fs::remove(shot);
    const auto r = RunProgram("--content " + Content().string() + " --user-dir " + ::testing::TempDir() +
                              " --windowed --frames 5 --screenshot " + shot.string());
    EXPECT_EQ(r.code, 0) << r.output;
    ASSERT_TRUE(fs::exists(shot));
    std::ifstream in(shot, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    // No frame means no picture: a failure, not a silent success; so is a screenshot that cannot be written.
    EXPECT_NE(RunProgram("--content " + Content().string() + " --frames 0 --screenshot " + shot.string()).code, 0);
    EXPECT_NE(RunProgram("--content " + Content().string() + " --frames 2 --screenshot /nonexistent/dir/x.png").code,
              0);
}

TEST(RenderProgram, PacedFramesRunNoFasterThanSixtyASecond) {
    const auto start = std::chrono::steady_clock::now();
    const auto r = RunProgram("--content " + Content().string() + " --windowed --frames 30");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_GE(seconds, 0.45);
}

TEST(RenderProgram, SigtermQuitsCleanly) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string content = Content().string();
        execl(Program().c_str(), "zintel", "--content", content.c_str(), "--windowed", static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(WIFEXITED(status)) << "still running or killed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
