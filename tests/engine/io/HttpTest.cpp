/*
 * Checks Http from the caller's side against a TinyServer on the loopback address and against
 * files in a temporary folder. Route supplies the canned answers, and a test either waits for a
 * request or polls it, then looks at its status, text and error. The failure tests also count log
 * lines through LogWatch, expecting one for each refused or failed request. File addresses are
 * expected to be finished as soon as Get returns, so their test never waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "TinyServer.h"
#include "engine/core/Paths.h"
#include "engine/io/Http.h"
#include "support/LogWatch.h"

using namespace zn;
using test::TinyServer;

namespace {

// Several answers are built to fail under the options used below: /slow takes 3000 ms against a
// timeout of 0.3 s, /big sends 1000 bytes against a limit of 100, and /to-file redirects from the
// web to a local file.
TinyServer::Answer Route(const std::string& path) {
    if (path == "/hello") return {200, "hi there", "", 0};
    if (path == "/slow") return {200, "late", "", 3000};
    if (path == "/big") return {200, std::string(1000, 'x'), "", 0};
    if (path == "/to-file") return {302, "", "Location: file:///etc/hostname\r\n", 0};
    if (path == "/to-hello") return {302, "", "Location: /hello\r\n", 0};
    return {404, "nothing here", "", 0};
}

}  // namespace

TEST(Http, GetGivesStatusAndBodyAndFollowsRedirects) {
    test::LogWatch watch;
    TinyServer server(Route);
    for (const char* path : {"/hello", "/to-hello"}) {
        auto r = Http::Get(server.Url(path));
        r->Wait();
        EXPECT_TRUE(r->IsDone());
        EXPECT_TRUE(r->Succeeded()) << r->Error();
        EXPECT_EQ(r->Status(), 200);
        EXPECT_EQ(r->Text(), "hi there");
        EXPECT_EQ(r->Error(), "");
    }
}

TEST(Http, AnAnswerCanBePolledWhilePlayGoesOn) {
    TinyServer server([](const std::string&) { return TinyServer::Answer{200, "late hello", "", 300}; });
    auto r = Http::Get(server.Url("/x"));
    EXPECT_FALSE(r->IsDone());
    EXPECT_EQ(r->Status(), 0);
    EXPECT_TRUE(r->Body().empty());
    // The answer is held back for 300 ms, so about 30 polls of 10 ms are expected. More than 5
    // shows that Get did not block, and the cap of 500 ends the loop if no answer comes.
    int polls = 0;
    while (!r->IsDone() && polls < 500) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ++polls;
    }
    EXPECT_GT(polls, 5);
    EXPECT_TRUE(r->Succeeded());
    EXPECT_EQ(r->Text(), "late hello");
}

TEST(Http, FailuresTellTheCallerAndLogOneLineWithoutTheQuery) {
    test::LogWatch watch;
    watch.Expect("failed");
    TinyServer server(Route);
    HttpOptions small;
    small.maxBytes = 100;
    HttpOptions quick;
    quick.timeoutSeconds = 0.3f;
    const struct {
        std::string path;
        HttpOptions options;
        int status;
    } cases[] = {{"/missing?uid=secret", {}, 404}, {"/big", small, 0}, {"/slow", quick, 0}, {"/to-file", {}, 0}};
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        auto r = Http::Get(server.Url(c.path), c.options);
        r->Wait();
        // The bound lies below the 3000 ms delay of /slow, so that case passes only if the timeout
        // cut it short.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000)) << c.path;
        EXPECT_FALSE(r->Succeeded()) << c.path;
        EXPECT_EQ(r->Status(), c.status) << c.path;
        EXPECT_NE(r->Error(), "") << c.path;
    }
    EXPECT_EQ(watch.Lines().size(), std::size(cases));
    for (auto& line : watch.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST(Http, SendIsFireAndForgetAndAFailureIsOnlyANote) {
    test::LogWatch watch;
    {
        TinyServer server(Route);
        Http::Send(server.Url("/Stat/SetStringStat?uid=1&type=" + Http::Escape("dead at 3*4") +
                              "&v=" + Http::Escape("Silent_Creek")));
        ASSERT_TRUE(server.WaitForRequests(1));
        // The server records the path undecoded, so the escapes can be seen as they were sent: the
        // space as %20 and the star as %2A, with the underscore untouched.
        EXPECT_EQ(server.Seen()[0], "/Stat/SetStringStat?uid=1&type=dead%20at%203%2A4&v=Silent_Creek");
    }
    HttpOptions quick;
    quick.connectTimeoutSeconds = 0.5f;
    Http::Send("http://127.0.0.1:9/nobody", quick);
    // Waits up to about two seconds, well beyond the half-second connect timeout, for the failed
    // request to leave the pending count.
    for (int i = 0; i < 200 && Http::Pending() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Http::Pending(), 0);
}

TEST(Http, EscapeKeepsOnlyUnreservedCharacters) {
    const struct {
        const char *plain, *escaped;
    } cases[] = {{"abc-XYZ_0.9~", "abc-XYZ_0.9~"}, {"a b", "a%20b"}, {"1*2&3=4?", "1%2A2%263%3D4%3F"}, {"\xe9", "%E9"}};
    for (const auto& [plain, escaped] : cases) EXPECT_EQ(Http::Escape(plain), escaped);
}

TEST(Http, FileAddressesReadOnlyTheGamesOwnFiles) {
    test::LogWatch watch;
    watch.Expect("failed");
    const auto root = std::filesystem::temp_directory_path() / ("zn_http_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "content" / "csv dir");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // requested.
    std::ofstream(root / "content" / "csv dir" / "a.txt") << "row";
    std::ofstream(root / "outside.txt") << "private";
    Paths::SetContent(root / "content");
    Paths::SetUser(root / "user");
    // The test does not create the user folder itself; it relies on Paths for that, and the read
    // of shot.png below would not match otherwise.
    std::ofstream(Paths::User() / "shot.png") << "picture";

    auto ok = Http::Get(Http::ContentUrl("csv dir/a.txt"));
    ASSERT_TRUE(ok->IsDone());
    EXPECT_TRUE(ok->Succeeded());
    EXPECT_EQ(ok->Text(), "row");
    // A picture the game wrote into its own folder reads back too.
    auto own = Http::Get("file://" + (root / "user" / "shot.png").string());
    ASSERT_TRUE(own->IsDone());
    EXPECT_EQ(own->Text(), "picture");

    const std::string base = Http::ContentUrl("");
    const struct {
        std::string url;
        int status;
    } refused[] = {
        {Http::ContentUrl("csv dir/none.txt"), 404},
        {Http::ContentUrl("csv dir"), 404},
        {"file://" + (root / "outside.txt").string(), 403},
        {base + "/../outside.txt", 403},
        {base + "/%2e%2e/outside.txt", 403},
        {"file://relative/path", 403},
    };
    for (const auto& c : refused) {
        auto r = Http::Get(c.url);
        ASSERT_TRUE(r->IsDone());
        EXPECT_EQ(r->Status(), c.status) << c.url;
        EXPECT_TRUE(r->Body().empty()) << c.url;
        EXPECT_FALSE(r->Succeeded());
    }
    EXPECT_EQ(watch.Lines().size(), std::size(refused));
    std::filesystem::remove_all(root);
}
