// Usage statistics as a web server on the loopback receives them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "PlatformKit.h"
#include "engine/core/Guid.h"
#include "engine/core/Prefs.h"
#include "engine/io/Http.h"
#include "engine/scene/Runtime.h"
#include "platform/BuildSettings.h"
#include "platform/StatManager.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using zn::test::LogWatch;
using zn::test::LoopbackServer;
using zn::test::PlatformKit;

bool AllDone(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (zn::Http::Pending() > 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
    return zn::Http::Pending() == 0;
}

TEST(Statistics, ReachTheServerInTheirExactFormWithEveryValueEncoded) {
    PlatformKit kit;
    LogWatch log;
    LoopbackServer server;
    BuildSettings::Current().statisticsAddress = server.Address();
    ASSERT_FALSE(zn::Prefs::Has(StatManager::kIdPreference));

    StatManager::SetIntStat("OneMasteryNum", 3, "");
    StatManager::SetFloatStat("PlayHours", 12.25f, "a b");
    // A gate name with a blank, and an "&" and a "#" that would otherwise cut the query.
    StatManager::SetStringStat("playerdead_dress_20261230120000", "StarRiver town", "1.5*-2.25");
    StatManager::SetStringStat("odd&type=x", "A#B", "c&d=e");
    ASSERT_TRUE(server.WaitFor(4, 5s));

    // A fresh install makes the device id once and keeps it.
    const std::string id = zn::Prefs::Get(StatManager::kIdPreference);
    EXPECT_TRUE(zn::Guid::IsValid(id)) << id;
    EXPECT_EQ(id, StatManager::guid());
    auto got = server.Requests();
    std::sort(got.begin(), got.end());
    std::vector<std::string> want{
        "GET /Stat/SetFloatStat?uid=" + id + "&type=PlayHours&floatValue=12.25&otherInfo=a%20b HTTP/1.1",
        "GET /Stat/SetIntStat?uid=" + id + "&type=OneMasteryNum&intValue=3&otherInfo= HTTP/1.1",
        "GET /Stat/SetStringStat?uid=" + id + "&type=odd%26type%3Dx&stringValue=A%23B&otherInfo=c%26d%3De HTTP/1.1",
        "GET /Stat/SetStringStat?uid=" + id +
            "&type=playerdead_dress_20261230120000&stringValue=StarRiver%20town&otherInfo=1.5%2A-2.25 HTTP/1.1",
    };
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    EXPECT_TRUE(AllDone(5s));
}

TEST(Statistics, AStoredDeviceIdIsSentAsItIs) {
    PlatformKit kit;
    LogWatch log;
    LoopbackServer server;
    BuildSettings::Current().statisticsAddress = server.Address().substr(0, server.Address().size() - 1);
    zn::Prefs::Set(StatManager::kIdPreference, "0f4c2a9e-1b7d-4e2a-9c3b-5d6e7f8a9b0c");
    StatManager::SetIntStat("TwoMasteryNum", 0, "");
    ASSERT_TRUE(server.WaitFor(1, 5s));
    EXPECT_EQ(server.Requests()[0],
              "GET /Stat/SetIntStat?uid=0f4c2a9e-1b7d-4e2a-9c3b-5d6e7f8a9b0c&type=TwoMasteryNum&intValue=0&otherInfo= "
              "HTTP/1.1");
}

TEST(Statistics, WithoutAWebAddressNothingIsSent) {
    PlatformKit kit;
    LogWatch log;
    LoopbackServer server;
    for (const char* address : {"", "file:///etc/passwd", "127.0.0.1"}) {
        BuildSettings::Current().statisticsAddress = address;
        if (*address) log.Expect("the statistics address is no web address");
        StatManager::SetStringStat("playerdead_dress_x", "Silent_Creek", "1*2");
        StatManager::SetIntStat("OneMasteryNum", 1, "");
        EXPECT_EQ(zn::Http::Pending(), 0) << address;
    }
    EXPECT_FALSE(server.WaitFor(1, 300ms));
    // Nothing was sent, so no device id was made either.
    EXPECT_FALSE(zn::Prefs::Has(StatManager::kIdPreference));
}

TEST(Statistics, AServerThatNeverAnswersCostsNoFrame) {
    PlatformKit kit;
    LogWatch log;
    LoopbackServer silent(false);
    BuildSettings::Current().statisticsAddress = silent.Address();
    StatManager::TimeoutSeconds = 1;
    // The device id's file and the network thread are made at the first statistic, and the frame loop at its
    // first frame: neither is what is measured.
    StatManager::SetStringStat("playerdead_dress_x", "Silent_Creek", "1*2");
    zn::Runtime::Frame();

    // A frame that waited for the answer would come back with its request ended by the time-out; each comes back
    // with the request it just made still open.
    for (int frame = 0; frame < 30; ++frame) {
        StatManager::SetStringStat("playerdead_dress_x", "Silent_Creek", "1*2");
        zn::Runtime::Frame();
        ASSERT_GT(zn::Http::Pending(), 0) << "frame " << frame << " waited for the network";
    }
    ASSERT_TRUE(silent.WaitFor(1, 5s));
    EXPECT_GT(zn::Http::Pending(), 0);  // still unanswered, and nobody waits for them
    // The time-out ends them on the network thread; the game only notes it.
    EXPECT_TRUE(AllDone(5s));
}

}  // namespace
