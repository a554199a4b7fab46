// Operation reports per edition: custom events of the global edition and the report records of the China edition.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Model/Logic/data/LConfig.h"
#include "PlatformKit.h"
#include "engine/core/Log.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/LOperationalEvent.h"
#include "platform/LocalPublisherSdk.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"

namespace {

using zn::test::LogWatch;
using zn::test::PlatformKit;

// One row of the report table: a label for failure messages and filtering, the call that sends the
// report, and the event name expected from it.
struct Report {
    const char* name;
    std::function<void()> send;
    const char* event;  // the global edition's event
};

// Built once, on the first call, and shared by the tests of every edition. The Pay row expects the
// value of PlatformSdk::GoodsID, so a test that compares event names has to set GoodsID to that
// row's string first.
const std::vector<Report>& AllReports() {
    static const std::vector<Report> reports{
        {"Regist", [] { LOperationalEvent::Regist(); }, "Regist"},
        {"LoginIn", [] { LOperationalEvent::LoginIn(true); }, "LoginIn"},
        {"LoginOut", [] { LOperationalEvent::LoginOut(); }, "LoginOut"},
        {"GoZintel", [] { LOperationalEvent::GoZintel(); }, "GoZintel"},
        {"OpenResurrection", [] { LOperationalEvent::OpenResurrection(); }, "OpenResurrection"},
        {"ClickPlayAdButton", [] { LOperationalEvent::ClickPlayAdButton(); }, "ClickPlayAdButton"},
        {"AdLoadComplated", [] { LOperationalEvent::AdLoadComplated(); }, "AdLoadComplated"},
        {"AdResurrectionSuccess", [] { LOperationalEvent::AdResurrectionSuccess(); }, "AdResurrectionSuccess"},
        {"OpenPay", [] { LOperationalEvent::OpenPay("open_novicepack_purshase"); }, "open_novicepack_purshase"},
        // The product being bought names the event, whatever the kind and order given.
        {"Pay", [] { LOperationalEvent::Pay(800, "order-1"); }, "resurrectioncoin10_purshase"},
    };
    return reports;
}

// Filters the publisher's whole request log since the kit was made, oldest first. Callers
// therefore compare counts or look at the last entry.
std::vector<std::string> CustomEvents(PlatformKit& kit) {
    std::vector<std::string> out;
    for (const auto& r : kit.Sdk().Requests())
        if (r.starts_with("CustomEvent ")) out.push_back(r);
    return out;
}

TEST(Reports, TheGlobalEditionSendsEachAsACustomEventLabelledWithTheUser) {
    PlatformKit kit(5);
    LogWatch log;
    PlatformSdk::UserID = "player7";
    // Must equal the event in the Pay row. Pay(800, "order-1") passes neither of its arguments
    // into the event name.
    PlatformSdk::GoodsID = "resurrectioncoin10_purshase";
    for (const Report& r : AllReports()) {
        // Counting before and after each send proves that a report makes exactly one event. The
        // assertion on the count also keeps back() from being called on an empty vector.
        const size_t before = CustomEvents(kit).size();
        r.send();
        const auto events = CustomEvents(kit);
        ASSERT_EQ(events.size(), before + 1) << r.name;
        EXPECT_EQ(events.back(), std::string("CustomEvent ") + r.event + " userid=player7") << r.name;
    }
    // Before any login the label is empty.
    PlatformSdk::UserID.reset();
    // With the user id reset the event is still sent, and its text ends right after "userid=".
    LOperationalEvent::LoginOut();
    EXPECT_EQ(CustomEvents(kit).back(), "CustomEvent LoginOut userid=");
}

TEST(Reports, OtherEditionsSendNothing) {
    // Kinds 4 and 5 are left out because they are the China and global editions, which the other
    // tests cover.
    for (int kind : {1, 2, 3, 6}) {
        PlatformKit kit(kind);
        LogWatch log;
        // A login is present, so the silence comes from the edition and not from a missing player.
        LAntiAddictionSystem::LoginState = std::make_shared<LoginBackData>();
        for (const Report& r : AllReports()) r.send();
        EXPECT_TRUE(CustomEvents(kit).empty()) << kind;
        EXPECT_TRUE(log.Lines().empty()) << kind;
        // The login state is static and outlives the loop, so it is cleared for the next kind and
        // for later tests.
        LAntiAddictionSystem::LoginState.reset();
    }
}

// The host app of the China edition, keeping the calls the bridge posts to it.
struct Host : LocalPublisherSdk {
    using LocalPublisherSdk::LocalPublisherSdk;
    std::vector<std::vector<std::string>> posted;
    // Stores the call as one list, method first and then its arguments, before forwarding it to
    // the base class so that the local host still handles it.
    void PostToHost(const std::string& method, const std::vector<std::string>& args) override {
        std::vector<std::string> call{method};
        call.insert(call.end(), args.begin(), args.end());
        posted.push_back(std::move(call));
        LocalPublisherSdk::PostToHost(method, args);
    }
};

// Watches each report in two places: the log line, collected in reports, and the call posted to
// the host, read through Sent(). The host is a different object from the kit's publisher, which
// CustomEvents(kit) reads.
class ChinaReports : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<Host>(LocalPublisherSdk::Options{});
        auto bridge = std::make_unique<TorvaneSdkAndroid>();
        // The lambda holds its own shared pointer, so the host lives as long as the installed
        // bridge, even after the fixture is gone.
        bridge->jc = [h = host] { return h; };
        bridge->Init();
        TorvaneSdk::SetInstance(std::move(bridge));
        // Keeps Info lines with the report prefix and drops all other logging. The sink captures
        // this, so TearDown has to remove it before the fixture is destroyed.
        sink = zn::Log::AddSink([this](zn::LogLevel level, std::string_view text) {
            if (level == zn::LogLevel::Info && text.starts_with("EventReport ")) reports.emplace_back(text);
        });
        // Appears as clientVer at the end of each expected record.
        Model::Logic::LConfig::Version = "1.0.7";
    }
    void TearDown() override {
        zn::Log::RemoveSink(sink);
        LAntiAddictionSystem::LoginState.reset();
    }
    // The records join channel and user id into the account name: "110001" and "k8s3nout6" give
    // "110001k8s3nout6".
    static void LogIn() {
        auto login = std::make_shared<LoginBackData>();
        login->status = "1";
        login->channelNo = "110001";
        login->userId = "k8s3nout6";
        LAntiAddictionSystem::LoginState = login;
    }
    // Mode is 1 for a login and 2 for a logout; newAccount is 1 for a first login and 2 otherwise.
    // So LoginIn(true) gives (1, 1), LoginIn(false) gives (1, 2) and the logout (2, 2).
    static std::string LoginRecord(int mode, int newAccount) {
        return "{\"accountName\":\"110001k8s3nout6\",\"loginMode\":" + std::to_string(mode) +
               ",\"loginType\":1,\"newAccount\":" + std::to_string(newAccount) +
               ",\"creditAccount\":2,\"timeUsed\":\"\",\"diamondAmount\":0,\"goldAmount\":0,\"physicalValue\":0,"
               "\"vipLevel\":0,\"lastLoginDate\":\"\",\"roleName\":\"kessra\",\"roleId\":\"1\",\"roleLevel\":1,"
               "\"serverName\":\"001\",\"serverId\":\"001\",\"extend\":\"\",\"clientVer\":\"1.0.7\"}";
    }

    // The reports as the host received them: category, key and record.
    std::vector<std::vector<std::string>> Sent() const {
        std::vector<std::vector<std::string>> out;
        // The first element is the method name, which PostToHost puts into every stored call, so
        // skipping it leaves just the arguments.
        for (const auto& call : host->posted)
            if (call[0] == "EventReport") out.emplace_back(call.begin() + 1, call.end());
        return out;
    }

    PlatformKit kit{4};
    LogWatch log;
    std::shared_ptr<Host> host;
    int sink = 0;
    std::vector<std::string> reports;
};

TEST_F(ChinaReports, AFirstLoginRegistersCreatesTheRoleAndLogsIn) {
    LogIn();
    LOperationalEvent::Regist();
    LOperationalEvent::LoginIn(true);
    // LoginIn(true) adds two records, the role's creation and then the login. Comparing the whole
    // list fixes both their order and their number.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "EventReport Regist......{\"accountName\":\"110001k8s3nout6\",\"accountId\":\"k8s3nout6\","
                           "\"extend\":\"\",\"clientVer\":\"1.0.7\"}",
                           "EventReport createRole......{\"accountName\":\"110001k8s3nout6\",\"roleName\":\"kessra\","
                           "\"roleId\":\"1\",\"serverName\":\"001\",\"serverId\":\"001\",\"extend\":\"\","
                           "\"clientVer\":\"1.0.7\"}",
                           "EventReport LoginIn......" + LoginRecord(1, 1),
                       }));
    // The China edition sends no custom events.
    EXPECT_TRUE(CustomEvents(kit).empty());
}

TEST_F(ChinaReports, ALaterLoginIsNoNewAccountAndALogoutNeedsALogin) {
    // Quitting without a login reports nothing.
    LOperationalEvent::LoginOut();
    EXPECT_TRUE(reports.empty());
    LogIn();
    LOperationalEvent::LoginIn(false);
    LOperationalEvent::LoginOut();
    EXPECT_EQ(reports, (std::vector<std::string>{"EventReport LoginIn......" + LoginRecord(1, 2),
                                                 "EventReport LoginOut......" + LoginRecord(2, 2)}));
    // The funnel events belong to the global edition only.
    for (const Report& r : AllReports())
        if (std::string(r.name) != "Regist" && !std::string(r.name).starts_with("Login")) r.send();
    // The loop sent the seven rows that are neither Regist nor a login or logout, and the count
    // stays at the two reports from before.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_TRUE(CustomEvents(kit).empty());
}

TEST_F(ChinaReports, WithoutALoginThereIsNobodyToRegister) {
    // Registering without a login logs this line, so it is announced to the log watch before the
    // calls.
    log.Expect("no login to report");
    LOperationalEvent::Regist();
    LOperationalEvent::LoginIn(true);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
