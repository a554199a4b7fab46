// The China edition's bridge: calls by name to the host app, answers as messages to the receiver object, the
// answer slots, the offline and the silent variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PlatformKit.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/BuildSettings.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"

namespace {

using zn::test::LogWatch;
using zn::test::PlatformKit;

struct Answers {
    std::vector<std::string> got;
    TorvaneSdk::Callback Callback() {
        return [this](const std::string& text) { got.push_back(text); };
    }
};

TEST(ChinaBridge, EachCallReachesTheHostByNameWithItsTexts) {
    PlatformKit kit(4);
    auto& bridge = dynamic_cast<TorvaneSdkAndroid&>(TorvaneSdk::Instance());
    ASSERT_TRUE(bridge.androidJavaObject);  // Init found the host
    struct Case {
        std::function<void()> call;
        const char* request;
    };
    const Case cases[] = {
        {[&] { bridge.Pay("order", nullptr); }, "Host Pay (1 texts)"},
        {[&] { bridge.QQLogin(nullptr); }, "Host QQLogin (0 texts)"},
        {[&] { bridge.WxLogin(nullptr); }, "Host WxLogin (0 texts)"},
        {[&] { bridge.Logout(nullptr); }, "Host Logout (0 texts)"},
        {[&] { bridge.Quit(nullptr); }, "Host Quit (0 texts)"},
        {[&] { bridge.AccountCenter(); }, "Host AccountCenter (0 texts)"},
        {[&] { bridge.SwitchAccount(); }, "Host SwitchAccount (0 texts)"},
        {[&] { bridge.Helper(); }, "Host Helper (3 texts)"},
        {[&] { bridge.ShowHelpPage(); }, "Host ShowHelpPage (0 texts)"},
        {[&] { bridge.CreateRoleReport("{}"); }, "Host CreateRoleReport (1 texts)"},
        {[&] { bridge.LevelUpReport("{}"); }, "Host LevelUpReport (1 texts)"},
        {[&] { bridge.LoginReport("{}"); }, "Host LoginReport (1 texts)"},
        {[&] { bridge.EventReport("p", "2", "{}"); }, "Host EventReport (3 texts)"},
        {[&] { bridge.ShowWebView("w"); }, "Host ShowWebView (1 texts)"},
        {[&] { bridge.Start("License", "", ""); }, "Host Start (3 texts)"},
        {[&] { bridge.ShowPermissionTip("p", "c"); }, "Host ShowPermissionTip (2 texts)"},
        {[&] { bridge.GetChannelExtInfo("p", "q", "c"); }, "Host GetChannelExtInfo (3 texts)"},
        {[&] { bridge.QuitGame(); }, "Host QuitGame (0 texts)"},
        {[&] { EXPECT_EQ(bridge.GetProperties(PropEnum::imei), ""); }, "Host GetProperties imei"},
        {[&] { EXPECT_EQ(bridge.GetProperties(PropEnum::osVer), "local"); }, "Host GetProperties osVer"},
        {[&] { EXPECT_EQ(bridge.GetDeviceInfo("utf8"), "local-device"); }, "Host GetDeviceInfo utf8"},
        {[&] { EXPECT_EQ(bridge.GetDeviceInfo(), "local-device"); }, "Host GetDeviceInfo "},
        {[&] { bridge.HideSplash(); }, "Host hideSplash "},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(kit.Sdk().Requests().back(), c.request);
    }
    // What the base keeps: nothing reaches the host, and the phone binding has no answer.
    const size_t before = kit.Sdk().Requests().size();
    bridge.InitWithZoneId("1");
    bridge.InitWithBlock();
    bridge.SwitchAccountWithType("qq");
    bridge.ShowStoreReview();
    EXPECT_EQ(bridge.GetPhoneBindMessage(), std::nullopt);
    EXPECT_EQ(kit.Sdk().Requests().size(), before);
}

TEST(ChinaBridge, AnswersComeAsMessagesToTheReceiverAndGoToTheNewestCallback) {
    LogWatch log;
    log.Expect("LogoutEvent object is null");
    PlatformKit kit(4);
    kit.Sdk().Settings().HostToken = "t0k3n";
    auto& bridge = TorvaneSdk::Instance();
    ASSERT_TRUE(zn::Scene::Find("TorvaneSdk"));
    Answers first, second;
    bridge.Login(first.Callback());
    bridge.Login(second.Callback());
    EXPECT_TRUE(second.got.empty());  // the host answers on its own thread, later
    kit.Frames(1);
    EXPECT_TRUE(first.got.empty());
    ASSERT_EQ(second.got.size(), 2u);
    LoginBackData login;
    ASSERT_TRUE(zn::FromJsonText(login, second.got[0], nullptr, zn::RecordReadOptions{.ignoreUnknownKeys = true}));
    EXPECT_EQ(login.status, "1");
    EXPECT_EQ(login.age, "19");
    EXPECT_EQ(login.userId, "player1");
    EXPECT_NE(second.got[0].find("\"token\":\"t0k3n\""), std::string::npos);
    // The slot keeps its callback after the answer.
    EXPECT_TRUE(bridge.loginEvent);

    Answers paid;
    bridge.Pay("order", paid.Callback());
    kit.Frames(1);
    ASSERT_EQ(paid.got.size(), 1u);
    EXPECT_NE(paid.got[0].find("\"status\":\"1\""), std::string::npos);

    // A logout that nobody asked for is reported; at the title page nothing else changes.
    LAntiAddictionSystem::LoginState = std::make_shared<LoginBackData>();
    kit.Sdk().SendHostMessage("LogoutCallBack", R"({"status":"1"})");
    kit.Frames(1);
    EXPECT_TRUE(log.Saw("LogoutEvent object is null"));
    EXPECT_EQ(kit.Sdk().Requests().back(), "Host EventReport (3 texts)");
    EXPECT_TRUE(LAntiAddictionSystem::LoginState);
}

TEST(ChinaBridge, CallsThatTheHostCannotTakeAreLoggedAndDropped) {
    LogWatch log;
    log.Expect("no host app");
    PlatformKit kit(4);
    TorvaneSdkAndroid notStarted;
    Answers login;
    notStarted.Login(login.Callback());
    EXPECT_EQ(notStarted.GetProperties(PropEnum::game), "");
    EXPECT_TRUE(log.Saw("no host app is held for the call Login"));
    EXPECT_TRUE(log.Saw("no host app is held for the call GetProperties"));

    // The host takes only the methods it has, each with its own number of texts.
    EXPECT_THROW(kit.Sdk().PostToHost("Nope", {}), zn::Error);
    EXPECT_THROW(kit.Sdk().PostToHost("Pay", {}), zn::Error);
    EXPECT_THROW(kit.Sdk().CallHost("GetProperties", {"colour"}), zn::Error);

    const size_t asked = kit.Sdk().Requests().size();
    kit.Sdk().Settings().HostPresent = false;  // a run outside any host app
    TorvaneSdkAndroid outside;
    outside.Init();
    EXPECT_FALSE(outside.androidJavaObject);
    outside.HideSplash();
    EXPECT_TRUE(log.Saw("no host app takes the call hideSplash"));
    kit.Frames(3);
    EXPECT_TRUE(login.got.empty());
    EXPECT_EQ(kit.Sdk().Requests().size(), asked);
}

TEST(ChinaBridge, EachPropertyReadsAndReplacesItsOwnSlot) {
    TorvaneSdkIos bridge;
    using Slot = TorvaneEvent::Answer;
    using Member = Slot TorvaneEvent::*;
    struct Property {
        Member slot;
        std::function<void(Slot)> set;
        std::function<const Slot&()> get;
    };
    const Property properties[] = {
        {&TorvaneEvent::payEvent, [&](Slot s) { bridge.PayEvent(s); }, [&]() -> auto& {return bridge.PayEvent();
}
}  // namespace
, {&TorvaneEvent::loginEvent, [&](Slot s) { bridge.LoginEvent(s); }, [&]() -> auto& {return bridge.LoginEvent();
}
}
, {&TorvaneEvent::logoutEvent, [&](Slot s) { bridge.LogoutEvent(s); }, [&]() -> auto& {return bridge.LogoutEvent();
}
}
, {&TorvaneEvent::quitEvent, [&](Slot s) { bridge.QuitEvent(s); }, [&]() -> auto& {return bridge.QuitEvent();
}
}
, {&TorvaneEvent::adEvent, [&](Slot s) { bridge.AdEvent(s); }, [&]() -> auto& {return bridge.AdEvent();
}
}
, {&TorvaneEvent::bindIdcardEvent,
   [&](Slot s) { bridge.BindIdcardEvent(s); }, [&]() -> auto& {return bridge.BindIdcardEvent();
}
}
, {&TorvaneEvent::dismissGMContractEvent,
   [&](Slot s) { bridge.DismissGMContractEvent(s); }, [&]() -> auto& {return bridge.DismissGMContractEvent();
}
}
, {&TorvaneEvent::locateEvent, [&](Slot s) { bridge.LocateEvent(s); }, [&]() -> auto& {return bridge.LocateEvent();
}
}
, {&TorvaneEvent::redeemEvent, [&](Slot s) { bridge.RedeemEvent(s); }, [&]() -> auto& {return bridge.RedeemEvent();
}
}
,
}
;
for (size_t i = 0; i < std::size(properties); ++i) {
    for (const auto& p : properties) bridge.*(p.slot) = nullptr;
    std::string got;
    properties[i].set([&](const std::string& text) { got = text; });
    for (size_t j = 0; j < std::size(properties); ++j)
        EXPECT_EQ(static_cast<bool>(bridge.*(properties[j].slot)), i == j) << i << " " << j;
    properties[i].get()("answer");
    EXPECT_EQ(got, "answer") << i;
}
// Handlers added one by one all answer, in order, until removed.
Slot slot;
std::vector<int> order;
const int a = slot.Add([&](const std::string&) { order.push_back(1); });
slot.Add([&](const std::string&) { order.push_back(2); });
EXPECT_EQ(slot.Add(nullptr), 0);
slot("x");
slot.Remove(a);
slot("x");
EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

TEST(ChinaBridge, TheReceiverLogsAnswersThatNobodyWaitsFor) {
    LogWatch log;
    log.Expect("object is null");
    PlatformKit kit(4);
    TorvaneSdk::Instance();
    auto* receiver = zn::Scene::Find("TorvaneSdk")->GetComponent<TorvaneSdkCallBack>();
    ASSERT_TRUE(receiver);
    struct Case {
        void (TorvaneSdkCallBack::*method)(const std::string&);
        const char* line;
    };
    const Case cases[] = {
        {&TorvaneSdkCallBack::LoginCallBack, "LoginEvent object is null"},
        {&TorvaneSdkCallBack::PayCallBack, "PayEvent object is null"},
        {&TorvaneSdkCallBack::QuitCallBack, "QuitEvent object is null"},
        {&TorvaneSdkCallBack::BindIdCallBack, "BindIdcardEvent object is null"},
        {&TorvaneSdkCallBack::DisMisGMContractCallBack, "DismissGMContractEvent object is null"},
        {&TorvaneSdkCallBack::DidLocateUserCallBack, "LocateEvent object is null"},
        {&TorvaneSdkCallBack::RedeemCallBack, "RedeemEvent object is null"},
    };
    for (const auto& c : cases) {
        (receiver->*c.method)("{}");
        EXPECT_TRUE(log.Saw(c.line)) << c.line;
    }
    // The host names these by text; they only log what came.
    std::vector<std::string> info;
    const int sink = zn::Log::AddSink([&](zn::LogLevel, std::string_view text) { info.emplace_back(text); });
    for (const char* name : {"GetChannelExtInfo", "EventReportCallBack", "StartCallBack"}) {
        EXPECT_TRUE(zn::Scene::Find("TorvaneSdk")->SendMessage(name, std::string("{\"code\":7}"))) << name;
        EXPECT_NE(std::find(info.begin(), info.end(), std::string(name) + " {\"code\":7}"), info.end()) << name;
    }
    zn::Log::RemoveSink(sink);
    // With a callback stored the answer reaches it instead.
    Answers bound;
    TorvaneSdk::Instance().BindIdcardEvent(bound.Callback());
    EXPECT_TRUE(zn::Scene::Find("TorvaneSdk")->SendMessage("BindIdCallBack", std::string("{\"ok\":1}")));
    EXPECT_EQ(bound.got, std::vector<std::string>{"{\"ok\":1}"});
}

TEST(ChinaBridge, TheReceiverIsMadeOnceAndSurvivesSceneLoads) {
    zn::SceneObject& placed = zn::SceneObject::Create("TorvaneSdk");
    TorvaneSdkCallBack::Init();
    TorvaneSdkCallBack::Init();
    EXPECT_EQ(zn::Scene::Find("TorvaneSdk"), &placed);
    EXPECT_EQ(placed.GetComponents<TorvaneSdkCallBack>().size(), 1u);
    EXPECT_TRUE(placed.KeptOnLoad());
}

// The offline bridge answers at once as for a logged-in adult; its session token is a setting and reaches no log.
TEST(ChinaBridge, TheOfflineBridgeLogsInAnAdultWithTheTokenOfItsSetting) {
    PlatformKit kit(4);
    BuildSettings::Current().chinaBridge = "offline";
    BuildSettings::Current().offlineLoginToken = "s3cr3t-t0k3n";
    TorvaneSdk::SetInstance(nullptr);
    auto& bridge = TorvaneSdk::Instance();
    ASSERT_TRUE(dynamic_cast<TorvaneSdkDefault*>(&bridge));
    std::vector<std::string> lines;
    const int sink = zn::Log::AddSink([&](zn::LogLevel, std::string_view text) { lines.emplace_back(text); });

    Answers login;
    bridge.Login(login.Callback());
    ASSERT_EQ(login.got.size(), 1u);
    const zn::Json answer = zn::Json::Parse(login.got[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.AsObject()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"memo", "status", "age", "game", "adult", "type", "channelNo",
                                              "timestamp", "statusCode", "isGuest", "token", "nickName", "userId",
                                              "userName", "bind", "registTime"}));
    EXPECT_EQ(answer["token"].AsString(), "s3cr3t-t0k3n");
    EXPECT_EQ(answer["userId"].AsString(), "k8s3nout6");

    // Through the facade the answer admits the player.
    std::optional<std::string> user;
    PlatformSdk::Login(true, [&](bool ok, const std::optional<std::string>& id) {
        if (ok) user = id;
    });
    EXPECT_EQ(user, "k8s3nout6");
    ASSERT_TRUE(LAntiAddictionSystem::LoginState);
    EXPECT_EQ(LAntiAddictionSystem::LoginState->age, "19");
    EXPECT_TRUE(LAntiAddictionSystem::IsZC());

    Answers out, quit, paid;
    bridge.Logout(out.Callback());
    bridge.Quit(quit.Callback());
    bridge.Pay("order", paid.Callback());
    EXPECT_EQ(out.got, std::vector<std::string>{R"({"status":"1"})"});
    EXPECT_EQ(quit.got, std::vector<std::string>{R"({"status":"1"})"});
    ASSERT_EQ(paid.got.size(), 1u);
    const zn::Json pay = zn::Json::Parse(paid.got[0]);
    EXPECT_EQ(pay["status"].AsString(), "1");
    EXPECT_EQ(pay["resultMsg"].AsString(), "充值成功");
    EXPECT_EQ(pay["torvaneNo"].AsString(), TorvaneSdkDefault::kOrderNumber);
    EXPECT_EQ(bridge.GetProperties(PropEnum::mac), "");
    EXPECT_EQ(bridge.GetPhoneBindMessage(), std::string());
    bridge.Login(nullptr);  // without a callback nothing answers and nothing fails
    zn::Log::RemoveSink(sink);
    for (const auto& line : lines) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
    EXPECT_TRUE(kit.Sdk().Requests().empty());
}

TEST(ChinaBridge, TheSilentBridgeAnswersNothing) {
    PlatformKit kit(4);
    BuildSettings::Current().chinaBridge = "silent";
    TorvaneSdk::SetInstance(nullptr);
    auto& bridge = TorvaneSdk::Instance();
    ASSERT_TRUE(dynamic_cast<TorvaneSdkIos*>(&bridge));
    Answers any;
    bridge.Login(any.Callback());
    bridge.Logout(any.Callback());
    bridge.Pay("x", any.Callback());
    bridge.Quit(any.Callback());
    kit.Frames(3);
    EXPECT_TRUE(any.got.empty());
    EXPECT_EQ(bridge.GetProperties(PropEnum::osVer), "");
    EXPECT_EQ(bridge.GetDeviceInfo("x"), "");
    EXPECT_EQ(bridge.GetPhoneBindMessage(), std::string());
    EXPECT_TRUE(kit.Sdk().Requests().empty());
}

}  // namespace
