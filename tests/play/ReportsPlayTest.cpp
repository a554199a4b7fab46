// The shipped game's reports and statistics: the title's logins, and a fall in the first gate reaching a
// statistics server on the loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "characters/CharCtr.h"
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "fmt/format.h"
#include "platform/BuildSettings.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/LocalPublisherSdk.h"
#include "platform/PlatformSdk.h"
#include "platform/StatManager.h"
#include "platform/TorvaneSdk.h"
#include "support/LoopbackServer.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/Front/Page_Main.h"

namespace {

using namespace std::chrono_literals;
using zn::test::RunUntil;

class ReportsPlay : public zn::test::PlayFixture {
protected:
    static LocalPublisherSdk& Publisher() { return dynamic_cast<LocalPublisherSdk&>(PlatformSdk::Sdk()); }
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& r : Publisher().Requests())
            if (r.starts_with("CustomEvent ")) out.push_back(r);
        return out;
    }
    // Presses the title's login button once the title asks for a login, and waits for its menu.
    static bool LogIn() {
        if (!RunUntil([] { return Page_Main::PageState == 1 && zn::test::TopPage() == "Page_Main"; }, 900))
            return false;
        Page_Main* title = AppUI::Instance.Checked().GetPage<Page_Main>("Page_Main");
        if (!title || !title->LoginBtn) return false;
        zn::test::TapObject(*title->LoginBtn);
        return RunUntil([] { return Page_Main::PageState == 2; }, 300);
    }
};

TEST_F(ReportsPlay, TheFirstLoginRegistersThenLogsInAndLaterOnesOnlyLogIn) {
    ASSERT_TRUE(zn::test::LoadShippedMainScene());
    ASSERT_TRUE(LogIn());
    const std::string user = PlatformSdk::UserID.value_or("");
    ASSERT_FALSE(user.empty());
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"CustomEvent Regist userid=" + user, "CustomEvent LoginIn userid=" + user}));

    // The title is shown anew and the same player logs in again.
    Page_Main::PageState = 1;
    AppUI::Instance.Checked().GetPage<Page_Main>("Page_Main")->LoginBtnClicked();
    ASSERT_TRUE(RunUntil([] { return Page_Main::PageState == 2; }, 300));
    EXPECT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events().back(), "CustomEvent LoginIn userid=" + user);

    // Quitting reports the logout.
    zn::Runtime::Quit();
    quitRuntime = false;
    EXPECT_EQ(Events().back(), "CustomEvent LoginOut userid=" + user);
}

TEST_F(ReportsPlay, TheChinaEditionReportsTheAccountItsRoleAndItsLoginsToTheHost) {
    std::vector<std::string> reports;
    const int sink = zn::Log::AddSink([&](zn::LogLevel level, std::string_view text) {
        if (level == zn::LogLevel::Info && text.starts_with("EventReport ")) reports.emplace_back(text);
    });
    zn::test::UseShippedContent();
    BuildSettings::Load();
    BuildSettings::Current().platformType = 4;
    PlatformSdk::PlatformType = Model::Entity::PlatformType::torvane;
    ASSERT_TRUE(zn::Scene::LoadNow("GateLoading"));
    // The health notice, then the title's login step; the agreement is ticked and the login pressed.
    ASSERT_TRUE(RunUntil([] { return zn::test::TopPage() == "Page_Main" && Page_Main::PageState == 1; }, 1200));
    Page_Main& title = *AppUI::Instance.Checked().GetPage<Page_Main>("Page_Main");
    zn::LayoutRebuilder::ForceRebuild(*title.LoginXY);
    zn::test::TapObject(title.ToggleXY->Owner());
    ASSERT_TRUE(title.ToggleXY->IsOn());
    zn::test::Tap(zn::Key::Return, 10);
    ASSERT_TRUE(RunUntil([] { return Page_Main::PageState == 2; }, 300));
    ASSERT_TRUE(LAntiAddictionSystem::LoginState);
    const std::string account = LAntiAddictionSystem::LoginState->channelNo + LAntiAddictionSystem::LoginState->userId;
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_TRUE(reports[0].starts_with("EventReport Regist......{\"accountName\":\"" + account + "\"")) << reports[0];
    EXPECT_TRUE(reports[1].starts_with("EventReport createRole......{\"accountName\":\"" + account +
                                       "\",\"roleName\":\"kessra\",\"roleId\":\"1\""))
        << reports[1];
    EXPECT_NE(reports[2].find("\"loginMode\":1,\"loginType\":1,\"newAccount\":1,"), std::string::npos) << reports[2];
    // The host got each of them.
    int toHost = 0;
    for (const auto& r : Publisher().Requests()) toHost += r == "Host EventReport (3 texts)";
    EXPECT_EQ(toHost, 3);

    // A later login of the same account is only a login, and no new account.
    Page_Main::PageState = 1;
    title.LoginBtnClicked();
    ASSERT_TRUE(RunUntil([] { return Page_Main::PageState == 2; }, 300));
    zn::Log::RemoveSink(sink);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_TRUE(reports[3].starts_with("EventReport LoginIn......")) << reports[3];
    EXPECT_NE(reports[3].find("\"loginMode\":1,\"loginType\":1,\"newAccount\":2,"), std::string::npos) << reports[3];
}

TEST_F(ReportsPlay, HerFallInTheFirstGateReachesTheStatisticsServerInItsExactForm) {
    zn::test::LoopbackServer server;
    ASSERT_TRUE(Enter("Silent_Creek"));
    BuildSettings::Current().statisticsAddress = server.Address();
    Put({3.5f, 0.1f, 0}, true);
    zn::Runtime::Frames(10);
    const zn::Vec3 at = Heroine().Owner().Position();
    // The stamp is the game's clock, not the machine's.
    zn::Clock::Set(zn::Clock::ToTicks({2024, 2, 29, 23, 58, 7}));
    // A fall that nothing survives, as into the creek's depths.
    Heroine().CharDead({}, at, 0, true);
    ASSERT_TRUE(server.WaitFor(1, 5s)) << "no statistic arrived";
    const std::string request = server.Requests()[0];
    const std::string id = StatManager::guid();
    EXPECT_TRUE(zn::Guid::IsValid(id));
    const std::string head = "GET /Stat/SetStringStat?uid=" + id + "&type=playerdead_dress_";
    ASSERT_TRUE(request.starts_with(head)) << request;
    // The local time as yyyyMMddHHmmss, then the gate's name and where she fell, x and y joined by "*".
    EXPECT_EQ(request.substr(head.size()),
              "20240229235807&stringValue=Silent_Creek&otherInfo=" + fmt::format("{}%2A{}", at.x, at.y) + " HTTP/1.1");
    zn::Runtime::Frames(30);
    EXPECT_EQ(server.Requests().size(), 1u) << "one fall, one statistic";
}

}  // namespace
