/*
 * Checks the device queries and the link opener against a real process environment. The link tests
 * put a small script, or a path that does not exist, in place of the browser and judge the outcome
 * by the file the script writes or by the log. The remaining tests cover the language, graphics
 * and quality values, mostly as tables of input and expected result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/io/Device.h"
#include "support/LogWatch.h"

using namespace zn;

namespace {

// Waits up to 300 times 10 ms for the file, because the opener runs as a process of its own. If
// the file never appears, the result is empty and the caller's comparison fails.
std::string ReadWhenThere(const std::filesystem::path& p) {
    for (int i = 0; i < 300 && !std::filesystem::exists(p); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates the file before printf fills it, so its existence alone does not mean the
    // text is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Device, OpenLinkHandsTheExactAddressToTheOpenerWithoutAShell) {
    const auto dir = std::filesystem::temp_directory_path() / ("zn_link_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "opener";
    // The temporary stream closes at the end of this statement, which has to happen before the
    // script can be executed.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir / "opened").string() << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Device::SetLinkOpener(script.string());

    // A shell would run the parts in backticks and $( ) and create the file x. The address must
    // arrive unchanged and x must not exist.
    const std::string url = "https://example.org/store?a=1&b=`touch${IFS}" + (dir / "x").string() + "`;$(id)|y";
    ASSERT_TRUE(Device::OpenLink(url));
    EXPECT_EQ(ReadWhenThere(dir / "opened"), url);
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
    // Without this, the next wait would find the old file and return the previous address.
    std::filesystem::remove(dir / "opened");
    EXPECT_TRUE(Device::OpenLink("HTTP://Example.org/"));
    EXPECT_EQ(ReadWhenThere(dir / "opened"), "HTTP://Example.org/");
    std::filesystem::remove_all(dir);
}

TEST(Device, OpenLinkRefusesAnythingButWebPages) {
    test::LogWatch watch;
    watch.Expect("not a web address");
    Device::SetLinkOpener("/nonexistent/opener");
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "http://",
                             "https:///path",      "https://a b",         "ftp://example.org",
                             "-x http://a",        "https://a\nb",        ""};
    for (const char* url : refused) EXPECT_FALSE(Device::OpenLink(url)) << url;
    // One log line for each refused address, the empty one included.
    EXPECT_EQ(watch.Lines().size(), std::size(refused));
}

TEST(Device, OpenLinkWithoutABrowserSaysSo) {
    test::LogWatch watch;
    watch.Expect("browser could not be started");
    Device::SetLinkOpener("/nonexistent/opener");
    EXPECT_FALSE(Device::OpenLink("https://example.org/"));
    EXPECT_EQ(watch.Lines().size(), 1u);
}

TEST(Device, LanguagesMapToTheGamesCodes) {
    // Encoding and modifier are cut off, and the region too, except for Chinese, where it picks
    // the script: HK goes with TW, while SG and a bare zh go with CN. C, POSIX and an empty locale
    // fall back to English.
    const struct {
        const char *locale, *code;
    } cases[] = {{"ja_JP.UTF-8", "ja"},    {"en_US.UTF-8", "en"},
                 {"zh_CN.UTF-8", "zh_CN"}, {"zh_TW.Big5", "zh_TW"},
                 {"zh_HK", "zh_TW"},       {"zh_SG.GBK", "zh_CN"},
                 {"zh", "zh_CN"},          {"ko_KR", "ko"},
                 {"sr_RS@latin", "sr"},    {"C", "en"},
                 {"POSIX", "en"},          {"", "en"},
                 {"DE_de", "de"}};
    for (const auto& [locale, code] : cases) EXPECT_EQ(Device::LanguageOf(locale), code) << locale;
}

TEST(Device, SystemLanguageReadsLcAllBeforeLang) {
    setenv("LANG", "ja_JP.UTF-8", 1);
    // With both cleared, LANG alone decides.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(Device::SystemLanguage(), "ja");
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(Device::SystemLanguage(), "zh_CN");
    unsetenv("LC_ALL");
    unsetenv("LANG");
    EXPECT_EQ(Device::SystemLanguage(), "en");
}

TEST(Device, HeadlessGraphicsIsSoftwareAndMemoryIsKnown) {
    EXPECT_EQ(Device::GraphicsDeviceName(), "software");
    EXPECT_EQ(Device::GraphicsShaderLevel(), 0);
    EXPECT_EQ(Device::GraphicsMemoryMB(), 0);
    EXPECT_GT(Device::SystemMemoryMB(), 64);
    EXPECT_TRUE(Device::GamepadNames().empty());
}

TEST(Device, ShaderLevelFollowsTheDriversVersion) {
    // The same number means different things with and without the ES prefix: ES 3.1 gives 45,
    // while plain 3.3 gives 46. A text without a version gives 0.
    const struct {
        const char* version;
        int level;
    } cases[] = {{"OpenGL ES 3.2 Mesa 22.3.6", 50},
                 {"OpenGL ES 3.1", 45},
                 {"OpenGL ES 3.0 Mesa", 35},
                 {"OpenGL ES 2.0", 30},
                 {"4.6 (Core Profile) Mesa 22.3.6", 50},
                 {"3.3", 46},
                 {"", 0}};
    for (const auto& [version, level] : cases) EXPECT_EQ(Device::ShaderLevelOf(version), level) << version;
}

TEST(Device, AnotherCardCanBePretendedAndTheQualityStaysInItsRange) {
    Device::PretendGraphics(Device::GraphicsInfo{"NVIDIA GeForce GTX 1060", 6144, 50});
    EXPECT_EQ(Device::GraphicsDeviceName(), "NVIDIA GeForce GTX 1060");
    EXPECT_EQ(Device::GraphicsMemoryMB(), 6144);
    EXPECT_EQ(Device::GraphicsShaderLevel(), 50);
    // An empty optional ends the pretence and brings the real values back.
    Device::PretendGraphics(std::nullopt);
    EXPECT_EQ(Device::GraphicsDeviceName(), "software");
    EXPECT_EQ(Device::QualityLevel(), 0);
    // Pairs of level asked for and level kept: 9 is cut to 5 and -2 raised to 0. The last pair
    // restores the level found at the start.
    const int cases[][2] = {{3, 3}, {5, 5}, {9, 5}, {-2, 0}, {0, 0}};
    for (const auto& c : cases) {
        Device::SetQualityLevel(c[0]);
        EXPECT_EQ(Device::QualityLevel(), c[1]) << c[0];
    }
}
