/*
 * Exercises the file helpers, the content and user folders, and the saved preferences against a
 * real file system. Tests work in a TempFolder, so names are checked relative to that root. The
 * Paths and Prefs tests share state that is global to the process: a test first points the user
 * folder at its TempFolder, then calls Prefs, which reads its file on first use and writes it on
 * Save. One test starts the test program a second time to prove that values survive the process.
 * Another lowers a process-wide limit on file size.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>

#include "TempFolder.h"
#include "engine/core/Check.h"
#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "support/LogWatch.h"

using namespace zn;
using zn::test::TempFolder;

namespace {

// The folder holds exactly these names: no temporary file was left behind.
void ExpectOnly(const std::filesystem::path& dir, std::vector<std::string> names) {
    // The comparison is ordered, so callers must give the names in the sorted order that List
    // returns, where capitals come before small letters, as in "GameSetting.prefs" before "b.bin".
    EXPECT_EQ(Files::List(dir), names);
}

}  // namespace

TEST(Files, WriteReadListAndDelete) {
    TempFolder dir;
    const auto file = dir / "PlayerPrefs/GameSetting.prefs";
    // Nothing has made the PlayerPrefs folder yet, so the write has to create the parent folder
    // itself.
    Files::WriteSafely(file, std::string_view("first"));
    EXPECT_EQ(Files::ReadText(file), "first");
    Files::WriteSafely(file, std::string_view("second, longer"));
    EXPECT_EQ(Files::ReadText(file), "second, longer");
    // A zero byte, a byte above the ASCII range and a line feed show that content is written by
    // length and without text translation.
    Files::WriteSafely(dir / "PlayerPrefs/b.bin", std::vector<uint8_t>{0, 255, 10});
    EXPECT_EQ(Files::ReadBytes(dir / "PlayerPrefs/b.bin"), (std::vector<uint8_t>{0, 255, 10}));
    Files::WriteSafely(dir / "PlayerPrefs/empty", std::string_view());
    EXPECT_EQ(Files::ReadText(dir / "PlayerPrefs/empty"), "");
    Files::CreateDirectories(dir / "PlayerPrefs/sub");
    ExpectOnly(dir / "PlayerPrefs", {"GameSetting.prefs", "b.bin", "empty", "sub"});
    // With true as second argument List leaves folders out, so "sub" is missing here although the
    // call above reported it.
    EXPECT_EQ(Files::List(dir / "PlayerPrefs", true),
              (std::vector<std::string>{"GameSetting.prefs", "b.bin", "empty"}));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(Files::IsDirectory(dir / "PlayerPrefs/sub"));
    EXPECT_TRUE(Files::Delete(file));
    // Deleting a file that is already gone is an answer of false, not an error.
    EXPECT_FALSE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::List(dir / "nowhere").empty());
}

TEST(Files, ReadingWhatIsNotThereThrowsOrAnswersFalse) {
    TempFolder dir;
    EXPECT_THROW(Files::ReadText(dir / "missing"), Error);
    EXPECT_THROW(Files::ReadBytes(dir / "missing"), Error);
    // The preset text shows that a failed TryReadText leaves the caller's string untouched instead
    // of clearing it.
    std::string out = "kept";
    EXPECT_FALSE(Files::TryReadText(dir / "missing", out));
    EXPECT_FALSE(Files::TryReadText(dir.Path(), out));  // a folder is not a file
    EXPECT_EQ(out, "kept");
    try {
        Files::ReadText(dir / "missing");
    } catch (const Error& e) {
        // The message has to carry the file name, so that a log line tells which file could not be
        // read.
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
}

// A disk that fills up in the middle of the write: the old content stays whole.
TEST(Files, FailedWriteLeavesTheOldContent) {
    TempFolder dir;
    const auto file = dir / "GameStatusTable.prefs";
    Files::WriteSafely(file, std::string_view("old content"));
    // Going over RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, write returns an error instead, which WriteSafely can turn into an Error.
    std::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit become 1000 bytes. An ordinary process cannot raise its
    // hard limit again, so whatever runs later in this process, or in a child it starts, must keep
    // its files within that size.
    rlimit limit{1000, 1000};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // 5000 bytes against a limit of 1000 make the write fail partway through, after some of the
    // data may already have reached the disk.
    EXPECT_THROW(Files::WriteSafely(file, std::string(5000, 'n')), Error);
    EXPECT_EQ(Files::ReadText(file), "old content");
    ExpectOnly(dir.Path(), {"GameStatusTable.prefs"});
    // A file that did not exist stays absent.
    EXPECT_THROW(Files::WriteSafely(dir / "new.prefs", std::string(5000, 'n')), Error);
    ExpectOnly(dir.Path(), {"GameStatusTable.prefs"});
}

TEST(Files, NamesNearTheLengthLimitCanBeWritten) {
    TempFolder dir;
    // 255 bytes is the usual longest file name on Linux. A temporary name built by adding a suffix
    // to the full name would be too long, so WriteSafely must not depend on one.
    const std::string name(255, 'k');
    Files::WriteSafely(dir / name, std::string_view("long"));
    EXPECT_EQ(Files::ReadText(dir / name), "long");
    ExpectOnly(dir.Path(), {name});
}

TEST(Files, WriteOverAFolderFailsAndLeavesIt) {
    TempFolder dir;
    Files::CreateDirectories(dir / "taken/inner");
    EXPECT_THROW(Files::WriteSafely(dir / "taken", std::string_view("x")), Error);
    EXPECT_TRUE(Files::IsDirectory(dir / "taken/inner"));
    ExpectOnly(dir.Path(), {"taken"});
    // A folder that cannot be made, because a file is in the way.
    Files::WriteSafely(dir / "plain", std::string_view("p"));
    // "plain" is a regular file, so it cannot become the parent folder of "child". The write must
    // fail without replacing it.
    EXPECT_THROW(Files::WriteSafely(dir / "plain/child", std::string_view("x")), Error);
    EXPECT_EQ(Files::ReadText(dir / "plain"), "p");
}

TEST(Files, SafeNamesStayInsideTheirFolder) {
    // A name is refused if it is empty, has a slash of either kind or contains two dots in a row.
    // That last rule is wider than path climbing needs: "x..y" is refused too, while the single
    // dot in "a.b" is fine.
    const struct {
        const char* name;
        bool safe;
    } cases[] = {{"GameSetting", true}, {"SaveGameStatus_20200703150510_GStatus", true},
                 {"a.b", true},         {"", false},
                 {".", false},          {"..", false},
                 {"../x", false},       {"a/b", false},
                 {"a\\b", false},       {"x..y", false},
                 {"/abs", false}};
    for (const auto& c : cases) EXPECT_EQ(Files::IsSafeName(c.name), c.safe) << c.name;
    // The length of 3 is given because a plain literal would end at the zero byte and be tested as
    // "a", which is what a C file call would see as well.
    EXPECT_FALSE(Files::IsSafeName(std::string_view("a\0b", 3)));
    EXPECT_EQ(Files::Inside("/data", "key"), std::filesystem::path("/data/key"));
    EXPECT_THROW(Files::Inside("/data", "../etc/passwd"), Error);
}

TEST(Paths, UserFolderIsMadeOnFirstUse) {
    TempFolder dir;
    Paths::SetUser(dir / "user/deeper");
    // SetUser only remembers the path. The folder, with its missing parents, is made by the first
    // call of User below.
    EXPECT_FALSE(Files::Exists(dir / "user"));
    EXPECT_EQ(Paths::User(), dir / "user/deeper");
    EXPECT_TRUE(Files::IsDirectory(dir / "user/deeper"));
    Paths::SetContent(dir / "content");
    EXPECT_EQ(Paths::Content(), dir / "content");
}

TEST(Paths, UserFolderDefaultsToTheDataHome) {
    TempFolder dir;
    ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    EXPECT_EQ(Paths::User(), dir / "zintel");
    EXPECT_TRUE(Files::IsDirectory(dir / "zintel"));
}

TEST(Paths, WithoutDataHomeTheUserFolderIsUnderHome) {
    TempFolder dir;
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", dir.Path().c_str(), 1);
    // Without XDG_DATA_HOME the base is .local/share under HOME, and the missing folders in
    // between are made as well.
    EXPECT_EQ(Paths::User(), dir / ".local/share/zintel");
    EXPECT_TRUE(Files::IsDirectory(dir / ".local/share/zintel"));
}

TEST(Prefs, ValuesPersistWhenSaved) {
    TempFolder dir;
    Paths::SetUser(dir.Path());
    EXPECT_FALSE(Prefs::Has("ZKRVUserID"));
    EXPECT_EQ(Prefs::Get("ZKRVUserID", "none"), "none");
    // This number has 18 digits, too many for an int or a float, so it is kept as text.
    Prefs::Set("savestatus_dateticks", "637300000000000001");
    Prefs::Set("ZKRVUserID", "u1");
    Prefs::Set("ZKRVUserID", "u2");
    Prefs::SetInt("Volume", -3);
    Prefs::SetFloat("Speed", 0.1f);
    EXPECT_EQ(Prefs::Get("ZKRVUserID"), "u2");
    // Set changes only the values in memory. Nothing reaches the disk before Save.
    EXPECT_FALSE(Files::Exists(dir / Prefs::kFileName));
    Prefs::Save();
    const std::string text = Files::ReadText(dir / Prefs::kFileName);
    // Insertion order, text values, locale-free numbers.
    EXPECT_LT(text.find("savestatus_dateticks"), text.find("ZKRVUserID"));
    // The float is stored as the short text "0.1" inside quotes, and that text must read back as
    // exactly 0.1f.
    EXPECT_NE(text.find("\"0.1\""), std::string::npos);
    EXPECT_EQ(Prefs::GetInt("Volume"), -3);
    EXPECT_EQ(Prefs::GetFloat("Speed"), 0.1f);
    EXPECT_EQ(Prefs::GetInt("ZKRVUserID", 7), 7);  // not a number
    Prefs::Delete("Volume");
    EXPECT_FALSE(Prefs::Has("Volume"));
    EXPECT_EQ(Prefs::GetInt("Volume", 4), 4);
}

// The file written by one run is read by the next: the test program runs again, on the same user folder, with
// only the reading half.
TEST(Prefs, ASecondRunReadsWhatTheFirstSaved) {
    TempFolder dir;
    Paths::SetUser(dir.Path());
    Prefs::Set("a", "1");
    Prefs::Set("b", "x \"quoted\" \xe4\xb8\xad");
    Prefs::Save();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The variable is set for the child alone, and single quotes let the paths contain spaces. The
    // filter matches the suite PrefsSecondRun but not Prefs, so the child cannot start this test
    // again.
    const std::string command = "ZN_SECOND_RUN_USER='" + dir.Path().string() + "' '" + self +
                                "' --gtest_filter=PrefsSecondRun.* >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(PrefsSecondRun, ReadsTheSavedValues) {
    const char* user = std::getenv("ZN_SECOND_RUN_USER");
    // In an ordinary run the variable is absent and the test is skipped. A skip still ends with
    // exit code 0, so the variable name must stay the same here and in the command that starts the
    // second run.
    if (!user) GTEST_SKIP() << "runs only as the second half of Prefs.ASecondRunReadsWhatTheFirstSaved";
    Paths::SetUser(user);
    EXPECT_EQ(Prefs::Get("a"), "1");
    EXPECT_EQ(Prefs::Get("b"), "x \"quoted\" \xe4\xb8\xad");
}

TEST(Prefs, ABrokenFileIsReportedAndReplacedOnSave) {
    TempFolder dir;
    Paths::SetUser(dir.Path());
    Files::WriteSafely(dir / Prefs::kFileName, std::string_view("{\"a\": \"1\", broken"));
    test::LogWatch log;
    // The expectation is set before Has, because Has triggers the first read and with it the
    // message.
    log.Expect("cannot be read");
    EXPECT_FALSE(Prefs::Has("a"));
    EXPECT_TRUE(log.Saw("cannot be read"));
    Prefs::Set("b", "2");
    Prefs::Save();
    // Only "b" is written. The pair for "a" stood before the damage, yet nothing from a file that
    // fails to parse is kept.
    EXPECT_EQ(Files::ReadText(dir / Prefs::kFileName), "{\n \"b\": \"2\"\n}");
}

TEST(Prefs, ExistingFileIsReadOnFirstUse) {
    TempFolder dir;
    Paths::SetUser(dir.Path());
    // The file has to be in place before the first Prefs call, since that call is what loads it.
    Files::WriteSafely(dir / Prefs::kFileName, std::string_view(R"({"savestatus_dateticks":"5","n":"0.25"})"));
    EXPECT_EQ(Prefs::Get("savestatus_dateticks"), "5");
    EXPECT_EQ(Prefs::GetFloat("n"), 0.25f);
    Prefs::DeleteAll();
    Prefs::Save();
    // Saving with no values left writes an empty object; the file is not removed.
    EXPECT_EQ(Files::ReadText(dir / Prefs::kFileName), "{}");
}
