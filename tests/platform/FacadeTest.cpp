// The platform facade per edition, through the local publisher service and its real answer handlers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlatformKit.h"
#include "engine/core/Clock.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"

namespace {

using zn::test::LogWatch;
using zn::test::PlatformKit;

struct LoginAnswers {
    std::vector<std::pair<bool, std::optional<std::string>>> got;
    PlatformSdk::LoginBack Callback() {
        return [this](bool ok, const std::optional<std::string>& id) { got.emplace_back(ok, id); };
    }
};

TEST(Facade, EditorRunsOfTheGlobalEditionAnswerAtOnce) {
    LogWatch log;
    PlatformKit kit(5, true);
    LoginAnswers login, silent;
    PlatformSdk::Login(true, login.Callback());
    PlatformSdk::SilentLogin(silent.Callback());
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_EQ(login.got[0], std::make_pair(true, std::optional<std::string>("test001")));
    ASSERT_EQ(silent.got.size(), 1u);
    EXPECT_EQ(silent.got[0], std::make_pair(false, std::optional<std::string>("test001")));

    std::vector<std::string> prices;
    PlatformSdk::QueryGoods("novicepack", [&](const std::string& p) { prices.push_back(p); });
    EXPECT_EQ(prices, std::vector<std::string>{"HK$78.00"});

    std::vector<bool> shares, pays;
    PlatformSdk::OpenShare([&](bool ok) { shares.push_back(ok); });
    EXPECT_EQ(shares, std::vector<bool>{false});
    EXPECT_EQ(PlatformSdk::GetLanguage(), "zh");

    log.Expect("LOperationalEvent::OpenPay");
    PlatformSdk::Pay(800, [&](bool ok) { pays.push_back(ok); });
    EXPECT_EQ(pays, std::vector<bool>{true});
    // The editor's purchase is not answered a second time later.
    kit.Frames(5);
    EXPECT_EQ(pays, std::vector<bool>{true});
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(Facade, EditionsWithoutThePublishersServicesLogInAtOnceAndAnswerNothingElse) {
    LogWatch log;
    PlatformKit kit(1);
    LoginAnswers login;
    PlatformSdk::Login(true, login.Callback());
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_EQ(login.got[0], std::make_pair(true, std::optional<std::string>("test001")));

    int answers = 0;
    PlatformSdk::OpenRewardedAd([&](bool) { ++answers; });
    PlatformSdk::Pay(500, [&](bool) { ++answers; });
    PlatformSdk::QueryGoods("x", [&](const std::string&) { ++answers; });
    PlatformSdk::SilentLogin([&](bool, const std::optional<std::string>&) { ++answers; });
    kit.Frames(10);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(PlatformSdk::GetLanguage(), "");
    EXPECT_TRUE(kit.Sdk().Requests().empty()) << kit.Sdk().Requests().front();
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(Facade, GlobalLoginAnswersOnALaterFrameAndKeepsTheUser) {
    LogWatch log;
    PlatformKit kit;
    LoginAnswers login;
    PlatformSdk::Login(true, login.Callback());
    EXPECT_TRUE(login.got.empty());
    kit.Frames(1);
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_EQ(login.got[0], std::make_pair(true, std::optional<std::string>("player1")));
    EXPECT_EQ(PlatformSdk::UserID, "player1");
    EXPECT_EQ(kit.Sdk().Requests().front(), "Start");
    EXPECT_EQ(kit.Sdk().Requests()[1], "ServicesLogin local-device 99 zintel ");
    EXPECT_EQ(kit.Sdk().Requests().back(), "GameLogin 0");

    // The answer does not clear the slot: a later answer reaches the same callback.
    PlatformSdk::OnLoginCallBack(R"({"UserId":"other","Code":200})");
    EXPECT_EQ(login.got.size(), 2u);
    EXPECT_EQ(PlatformSdk::UserID, "other");
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(Facade, TheLocalServiceCanHoldOrDelayItsAnswers) {
    PlatformKit kit;
    LoginAnswers login;
    kit.Sdk().Settings().DelayFrames = 3;
    PlatformSdk::Login(true, login.Callback());
    kit.Frames(2);
    EXPECT_TRUE(login.got.empty());
    kit.Frames(1);
    EXPECT_EQ(login.got.size(), 1u);

    kit.Sdk().Settings().Hold = true;
    PlatformSdk::Login(true, login.Callback());
    kit.Frames(10);
    EXPECT_EQ(login.got.size(), 1u);
    kit.Sdk().Settings().Hold = false;
    kit.Frames(1);
    EXPECT_EQ(login.got.size(), 2u);
}

TEST(Facade, LoginAnswersByCode) {
    LogWatch log;
    log.Expect("no message box to show");
    PlatformKit kit;
    struct Case {
        const char* answer;
        bool ok;
        std::optional<std::string> user;
    };
    const Case cases[] = {
        {R"({"UserId":"u7","Code":200,"Msg":""})", true, "u7"},
        {R"({"UserId":"u8","Code":201,"Msg":"The account is locked."})", false, std::nullopt},
    };
    for (const auto& c : cases) {
        PlatformSdk::UserID = "before";
        LoginAnswers login;
        PlatformSdk::OnLoginBackEvent = login.Callback();
        PlatformSdk::OnLoginCallBack(c.answer);
        ASSERT_EQ(login.got.size(), 1u) << c.answer;
        EXPECT_EQ(login.got[0].first, c.ok) << c.answer;
        EXPECT_EQ(login.got[0].second, c.user) << c.answer;
        EXPECT_EQ(PlatformSdk::UserID, c.ok ? *c.user : "before") << c.answer;
    }
    // A refused local login goes the same way.
    kit.Sdk().Settings().RefuseLogin = true;
    LoginAnswers login;
    PlatformSdk::ReLogin(true, login.Callback());
    kit.Frames(1);
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_FALSE(login.got[0].first);
    EXPECT_EQ(kit.Sdk().Requests().back(), "GameLogin 1");
}

TEST(Facade, PurchasesAskForTheProductOfTheirKind) {
    LogWatch log;
    log.Expect("LOperationalEvent::OpenPay");
    PlatformKit kit;
    std::vector<bool> pays;
    PlatformSdk::Pay(800, [&](bool ok) { pays.push_back(ok); });
    EXPECT_EQ(PlatformSdk::GoodsID, "novicepack_purshase");
    EXPECT_EQ(kit.Sdk().Requests().back(), "BuyProduct com.zintel.varnik.novicepack_1.99 ");
    EXPECT_TRUE(pays.empty());
    kit.Frames(1);
    EXPECT_EQ(pays, std::vector<bool>{true});

    PlatformSdk::IsDebug = true;
    PlatformSdk::Pay(500, [&](bool ok) { pays.push_back(ok); });
    EXPECT_EQ(PlatformSdk::GoodsID, "");
    EXPECT_EQ(kit.Sdk().Requests().back(), "BuyProduct android.test.purchased ");

    kit.Sdk().Settings().RefusePurchase = true;
    kit.Frames(1);  // the debug purchase was asked before the refusal
    PlatformSdk::IsDebug = false;
    PlatformSdk::Pay(500, [&](bool ok) { pays.push_back(ok); });
    EXPECT_EQ(PlatformSdk::GoodsID, "resurrectioncoin10_purshase");
    kit.Frames(1);
    EXPECT_EQ(pays, (std::vector<bool>{true, true, false}));

    EXPECT_THROW(PlatformSdk::Pay(600, [](bool) {}), std::exception);
}

TEST(Facade, ARewardedAdvertAnswersTrueOnTheRewardThenFalseWhenClosed) {
    LogWatch log;
    log.Expect("LOperationalEvent::AdLoadComplated");
    PlatformKit kit;
    std::vector<bool> answers;
    PlatformSdk::OpenRewardedAd([&](bool ok) { answers.push_back(ok); });
    kit.Frames(10);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    kit.Sdk().Settings().AdvertReady = false;
    answers.clear();
    PlatformSdk::OpenRewardedAd([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});

    kit.Sdk().Settings().AdvertReady = true;
    kit.Sdk().Settings().AdvertFails = true;
    answers.clear();
    PlatformSdk::OpenRewardedAd([&](bool ok) { answers.push_back(ok); });
    kit.Frames(10);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST(Facade, RemindersFallAtSevenOnEachOfTheNextThirtyDays) {
    PlatformKit kit;
    // 18:59 today: the first reminder is tomorrow at 19:00, not in one minute.
    zn::Clock::Set(zn::Clock::ToTicks({2026, 3, 14, 18, 59, 0, 0}));
    PlatformSdk::SetNotification();
    PlatformSdk::SetNotification();
    const auto& list = kit.Sdk().Notifications();
    ASSERT_EQ(list.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(list[i].Id, i + 1);
        EXPECT_EQ(list[i].DelaySeconds, 86400LL * (i + 1) + 60) << i;
    }
    EXPECT_EQ(list[0].Title, "Zintel Varnik");
    EXPECT_EQ(list[0].Body, "Kessra is waiting for you to continue exploring the mystery of the magic zintel!");
}

TEST(Facade, PriceQueriesAnswerTheFirstProductsPrice) {
    PlatformKit kit;
    std::vector<std::string> prices;
    PlatformSdk::QueryGoods("p", [&](const std::string& p) { prices.push_back(p); });
    kit.Frames(1);
    PlatformSdk::MOnSkuDetailEvent("[]");
    PlatformSdk::MOnSkuDetailEvent(R"([{"price":"€1.99"},{"price":"€2.99"}])");
    EXPECT_EQ(prices, (std::vector<std::string>{"HK$0.00", "", "€1.99"}));
}

TEST(Facade, SharingAnswersWhetherTheImageWasShared) {
    PlatformKit kit;
    std::vector<bool> shares;
    PlatformSdk::OpenShare([&](bool ok) { shares.push_back(ok); });
    kit.Frames(1);
    EXPECT_EQ(kit.Sdk().Requests().back(), "ShareImage " + kit.User().string() + "/cg2.jpg");
    PlatformSdk::MShareCompleteEvent("1");
    EXPECT_EQ(shares, (std::vector<bool>{false, true}));
}

TEST(Facade, ChinaEditionLoginAdmitsAdultsAndPlayersOfUnknownAge) {
    LogWatch log;
    log.Expect("no message box to show");
    log.Expect("TorvaneSdk::Init");
    PlatformKit kit(4);
    struct Case {
        const char* answer;
        bool ok;
    };
    const Case cases[] = {
        {R"({"status":"1","userId":"a","age":""})", true},
        {R"({"status":"1","userId":"b","age":"18"})", true},
        {R"({"status":"1","userId":"c","age":"17"})", false},
        {R"({"status":"0","userId":"d","age":"30","memo":"banned"})", false},
    };
    for (const auto& c : cases) {
        LoginAnswers login;
        PlatformSdk::TorvaneLoginAnswer(c.answer, login.Callback());
        ASSERT_EQ(login.got.size(), 1u) << c.answer;
        EXPECT_EQ(login.got[0].first, c.ok) << c.answer;
        EXPECT_EQ(login.got[0].second.has_value(), c.ok) << c.answer;
    }
    EXPECT_EQ(PlatformSdk::UserID, "b");
    ASSERT_TRUE(LAntiAddictionSystem::LoginState);
    EXPECT_EQ(LAntiAddictionSystem::LoginState->userId, "b");

    // Without the agreement ticked the login is refused at once.
    LoginAnswers login;
    PlatformSdk::Login(false, login.Callback());
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_FALSE(login.got[0].first);
}

}  // namespace
