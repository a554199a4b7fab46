// The platform facade per edition, through the local publisher service and its real answer handlers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlatformKit.h"
#include "engine/core/Clock.h"
#include "engine/io/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "platform/BuildSettings.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"
#include "presentation/SoundStage.h"
#include "ui/AppUI.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"

namespace {

using zn::test::LogWatch;
using zn::test::PlatformKit;

using zn::SceneObject;

// Makes a scene object that already has its UiRect, which the layout checks read. A null parent
// makes it a root.
SceneObject& UiObject(const std::string& name, SceneObject* parent) {
    SceneObject& o = SceneObject::Create(name, parent);
    o.AddComponent<zn::UiRect>();
    return o;
}
// Builds the object and returns the new component itself, so it can be assigned directly to a
// window's field.
template <class T>
T& Part(const std::string& name, SceneObject* parent) {
    return UiObject(name, parent).AddComponent<T>();
}

// The UI root with the message box and the hint box, as the main scene holds them.
struct Boxes {
    // Members are initialised in the order they are declared, so the root must stay first: the two
    // boxes take its address as their parent.
    SceneObject& root = UiObject("UI Root", nullptr);
    AppUI& ui = root.AddComponent<AppUI>();
    SceneObject& dialogObj = UiObject("DialogBox", &root);
    DialogBoxWindow& dialog = dialogObj.AddComponent<DialogBoxWindow>();
    SceneObject& hintObj = UiObject("HintBox", &root);
    HintBoxWindow& hint = hintObj.AddComponent<HintBoxWindow>();

    Boxes() {
        // Both boxes start hidden, so a box seen later was opened by the code under test.
        dialogObj.SetActive(false);
        dialog.PageTitle = Part<zn::Text>("Title", &dialogObj);
        dialog.Content = UiObject("Content", &dialogObj);
        dialog.BtnSubmit = Part<Control_TouchTextButton>("Submit", &dialogObj);
        dialog.BtnCancel = Part<Control_TouchTextButton>("Cancel", &dialogObj);
        dialog.BoxContent = UiObject("Frame", &dialogObj);
        dialog.LbMsg = Part<zn::Text>("Label", &UiObject("Message", &dialogObj));
        dialog.Field = Part<zn::InputField>("Field", &dialogObj);
        hintObj.SetActive(false);
        hint.LbMsg = Part<zn::Text>("Label", &hintObj);
        hint._CanvasGroup = hintObj.AddComponent<zn::CanvasGroup>();
        // AppUI is given its windows through this list, so both boxes must be in it before a test
        // causes a message or a hint.
        ui.WindowsList = {&dialog, &hint};
    }

    // The message box shows exactly this text, 700 by 400 with an empty title and only a confirm button, and
    // the confirm hides it.
    void ExpectRefusal(const std::string& text) {
        // The assertion leaves only this helper when no box is shown; the calling test goes on.
        ASSERT_TRUE(DialogBoxWindow::IsShow) << text;
        EXPECT_EQ(dialog.LbMsg->text, text);
        EXPECT_EQ(dialog.PageTitle->text, "");
        EXPECT_TRUE(zn::NearlyEqual(dialog.BoxContent->GetComponent<zn::UiRect>()->SizeDelta(), zn::Vec2(700, 400)));
        EXPECT_TRUE(dialog.BtnSubmit->Owner().ActiveSelf());
        EXPECT_FALSE(dialog.BtnCancel->Owner().ActiveSelf());
        // Pressing confirm also clears up for the caller: the box is hidden again, so the next
        // case in a loop cannot mistake this message for its own.
        dialog.BtnSubmit->OnClicked(dialog.BtnSubmit->Owner());
        EXPECT_FALSE(DialogBoxWindow::IsShow);
    }
};

// Keeps each answer in order, so a test can tell no answer, one answer and a repeated one apart.
// The callback points back to this object, which must therefore outlive any call through it.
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
    // The pair holds success and user id. The silent login below gives the same id with false, so
    // an id alone does not mean that the player is logged in.
    EXPECT_EQ(login.got[0], std::make_pair(true, std::optional<std::string>("test001")));
    ASSERT_EQ(silent.got.size(), 1u);
    EXPECT_EQ(silent.got[0], std::make_pair(false, std::optional<std::string>("test001")));

    std::vector<std::string> prices;
    PlatformSdk::QueryGoods("novicepack", [&](const std::string& p) { prices.push_back(p); });
    // The editor answers with a fixed price before QueryGoods returns; no frame has run.
    EXPECT_EQ(prices, std::vector<std::string>{"HK$78.00"});

    std::vector<bool> shares, pays;
    PlatformSdk::OpenShare([&](bool ok) { shares.push_back(ok); });
    EXPECT_EQ(shares, std::vector<bool>{false});
    EXPECT_EQ(PlatformSdk::GetLanguage(), "zh");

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
    // All four calls share one counter. It must stay at zero, because these editions drop the
    // callbacks instead of answering false.
    PlatformSdk::OpenRewardedAd([&](bool) { ++answers; });
    PlatformSdk::Pay(500, [&](bool) { ++answers; });
    PlatformSdk::QueryGoods("x", [&](const std::string&) { ++answers; });
    PlatformSdk::SilentLogin([&](bool, const std::optional<std::string>&) { ++answers; });
    kit.Frames(10);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(PlatformSdk::GetLanguage(), "");
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on the empty list.
    EXPECT_TRUE(kit.Sdk().Requests().empty()) << kit.Sdk().Requests().front();
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(Facade, GlobalLoginAnswersOnALaterFrameAndKeepsTheUser) {
    LogWatch log;
    PlatformKit kit;
    LoginAnswers login;
    PlatformSdk::Login(true, login.Callback());
    // The request has been sent, but the local service holds its answer until a frame runs. A page
    // must not expect the answer inside the call.
    EXPECT_TRUE(login.got.empty());
    kit.Frames(1);
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_EQ(login.got[0], std::make_pair(true, std::optional<std::string>("player1")));
    EXPECT_EQ(PlatformSdk::UserID, "player1");
    EXPECT_EQ(kit.Sdk().Requests().front(), "Start");
    EXPECT_EQ(kit.Sdk().Requests()[1], "ServicesLogin local-device 99 zintel ");
    // The number tells the two kinds of login apart: Login sends 0, and ReLogin sends 1 in the
    // test of the answer codes.
    EXPECT_EQ(kit.Sdk().Requests().back(), "GameLogin 0");

    // The answer does not clear the slot: a later answer reaches the same callback.
    PlatformSdk::OnLoginCallBack(R"({"UserId":"other","Code":200})");
    // One call to Login has now led to two answers, and the second also replaced the stored user.
    EXPECT_EQ(login.got.size(), 2u);
    EXPECT_EQ(PlatformSdk::UserID, "other");
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(Facade, TheLocalServiceCanHoldOrDelayItsAnswers) {
    PlatformKit kit;
    LoginAnswers login;
    kit.Sdk().Settings().DelayFrames = 3;
    PlatformSdk::Login(true, login.Callback());
    // With a delay of three frames nothing may come after two; the third frame brings the answer.
    kit.Frames(2);
    EXPECT_TRUE(login.got.empty());
    kit.Frames(1);
    EXPECT_EQ(login.got.size(), 1u);

    // Holding keeps an answer back without losing it.
    kit.Sdk().Settings().Hold = true;
    PlatformSdk::Login(true, login.Callback());
    kit.Frames(10);
    EXPECT_EQ(login.got.size(), 1u);
    kit.Sdk().Settings().Hold = false;
    // One frame is enough although the delay is still three, because that delay ran out during the
    // ten held frames.
    kit.Frames(1);
    EXPECT_EQ(login.got.size(), 2u);
}

TEST(Facade, LoginAnswersByCode) {
    LogWatch log;
    log.Expect("the login answer does not read");
    PlatformKit kit;
    Boxes boxes;
    struct Case {
        const char* answer;
        bool ok;
        std::optional<std::string> user;
        const char* message;  // the refusal shown, if any
    };
    // Code 200 admits the player. Code 201 is a refusal whose words go to the message box, and an
    // answer that cannot be read is a failure without a box.
    const Case cases[] = {
        {R"({"UserId":"u7","Code":200,"Msg":""})", true, "u7", nullptr},
        {R"({"UserId":"u8","Code":201,"Msg":"The account is locked."})", false, std::nullopt, "The account is locked."},
        // An answer that does not read is a failed login, so the page that waits for it can be used again.
        {R"({"UserId":"u9","Code":"secret-token)", false, std::nullopt, nullptr},
        {"", false, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        // A marker that shows whether the handler wrote the user: only a successful answer may
        // replace it.
        PlatformSdk::UserID = "before";
        LoginAnswers login;
        // Fills the slot directly and then calls the answer handler, so each case is tested
        // without the service's own answer getting in between.
        PlatformSdk::OnLoginBackEvent = login.Callback();
        EXPECT_NO_THROW(PlatformSdk::OnLoginCallBack(c.answer));
        ASSERT_EQ(login.got.size(), 1u) << c.answer;
        EXPECT_EQ(login.got[0].first, c.ok) << c.answer;
        EXPECT_EQ(login.got[0].second, c.user) << c.answer;
        EXPECT_EQ(PlatformSdk::UserID, c.ok ? *c.user : "before") << c.answer;
        if (c.message)
            boxes.ExpectRefusal(c.message);
        else
            EXPECT_FALSE(DialogBoxWindow::IsShow) << c.answer;
    }
    // The bad text is not written to the log.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;

    // A refused local login goes the same way.
    kit.Sdk().Settings().RefuseLogin = true;
    LoginAnswers login;
    // The same refusal again, this time from the service through its registered handler, to show
    // that the whole path ends in the same box.
    PlatformSdk::ReLogin(true, login.Callback());
    kit.Frames(1);
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_FALSE(login.got[0].first);
    EXPECT_EQ(kit.Sdk().Requests().back(), "GameLogin 1");
    boxes.ExpectRefusal("The login was refused.");
}

TEST(Facade, PurchasesAskForTheProductOfTheirKind) {
    LogWatch log;
    PlatformKit kit;
    soundtest::Stage sounds;
    // The refusal at the end plays this clip, so its template must exist before the pool is built
    // and before any purchase is refused.
    sounds.Template("SoundClips/UISoundClips/", "UI_Error");
    sounds.Pool();
    Boxes boxes;
    std::vector<bool> pays;
    // The amount chooses the product: 800 stands for the novice pack and 500, further down, for
    // ten resurrection coins.
    PlatformSdk::Pay(800, [&](bool ok) { pays.push_back(ok); });
    EXPECT_EQ(PlatformSdk::GoodsID, "novicepack_purshase");
    // The purchase is asked for, then its opening is reported.
    const auto& asked = kit.Sdk().Requests();
    // The list is held by reference and grows with each call, so later checks see the new
    // requests. The size is asserted first because size() - 2 would wrap around on a shorter list.
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[asked.size() - 2], "BuyProduct com.zintel.varnik.novicepack_1.99 ");
    EXPECT_EQ(asked.back(), "CustomEvent open_novicepack_purshase userid=");
    EXPECT_TRUE(pays.empty());
    kit.Frames(1);
    EXPECT_EQ(pays, std::vector<bool>{true});

    // In debug mode a purchase of 500 asks for the test product and leaves GoodsID empty, whatever
    // the amount would normally select.
    PlatformSdk::IsDebug = true;
    PlatformSdk::Pay(500, [&](bool ok) { pays.push_back(ok); });
    EXPECT_EQ(PlatformSdk::GoodsID, "");
    EXPECT_EQ(asked[asked.size() - 2], "BuyProduct android.test.purchased ");

    kit.Sdk().Settings().RefusePurchase = true;
    kit.Frames(1);                             // the debug purchase was asked before the refusal
    EXPECT_FALSE(boxes.hintObj.ActiveSelf());  // bought: no hint
    PlatformSdk::IsDebug = false;
    // Starts as true, so the check below passes only if the callback really ran and found the hint
    // still hidden.
    bool hintBeforeAnswer = true;
    PlatformSdk::Pay(500, [&](bool ok) {
        pays.push_back(ok);
        hintBeforeAnswer = boxes.hintObj.ActiveSelf();
    });
    EXPECT_EQ(PlatformSdk::GoodsID, "resurrectioncoin10_purshase");
    kit.Frames(1);
    // In order: the novice pack, the debug purchase, and the refused coins.
    EXPECT_EQ(pays, (std::vector<bool>{true, true, false}));
    // The refusal answers first, then the hint shows with the error sound.
    EXPECT_FALSE(hintBeforeAnswer);
    EXPECT_TRUE(boxes.hintObj.ActiveSelf());
    EXPECT_EQ(boxes.hint.LbMsg->text, "ui_1702");
    // Collects the clips of the pooled sounds still in use. The list must hold exactly the error
    // sound, so the purchases that succeeded left none playing.
    std::vector<std::string> playing;
    for (const auto& o : AudioPoolManager::AudioPool.ListAllNotDespawnObject())
        playing.push_back(o->GetComponent<zn::AudioSource>()->clip->Name());
    EXPECT_EQ(playing, std::vector<std::string>{"UI_Error"});

    // An amount with no product must throw at the call and not send the service an empty request.
    EXPECT_THROW(PlatformSdk::Pay(600, [](bool) {}), std::exception);
}

TEST(Facade, ARewardedAdvertAnswersTrueOnTheRewardThenFalseWhenClosed) {
    LogWatch log;
    PlatformKit kit;
    std::vector<bool> answers;
    PlatformSdk::OpenRewardedAd([&](bool ok) { answers.push_back(ok); });
    kit.Frames(10);
    // One advert calls back twice, first for the reward and then for the closing. A caller has to
    // take the first true as the reward and must not read the later false as its withdrawal.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // The next advert's loading is reported and answers nothing.
    EXPECT_EQ(kit.Sdk().Requests().back(), "CustomEvent AdLoadComplated userid=");

    kit.Sdk().Settings().AdvertReady = false;
    answers.clear();
    PlatformSdk::OpenRewardedAd([&](bool ok) { answers.push_back(ok); });
    // With no advert loaded the answer comes inside the call, before any frame.
    EXPECT_EQ(answers, std::vector<bool>{false});

    kit.Sdk().Settings().AdvertReady = true;
    kit.Sdk().Settings().AdvertFails = true;
    answers.clear();
    PlatformSdk::OpenRewardedAd([&](bool ok) { answers.push_back(ok); });
    kit.Frames(10);
    // An advert that fails to show answers false once; there is no second answer for a closing.
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST(Facade, RemindersFallAtSevenOnEachOfTheNextThirtyDays) {
    PlatformKit kit;
    // 18:59 today: the first reminder is tomorrow at 19:00, not in one minute.
    zn::Clock::Set(zn::Clock::ToTicks({2026, 3, 14, 18, 59, 0, 0}));
    // Called twice on purpose: the second call must replace the first set, so the list holds 30
    // reminders and not 60.
    PlatformSdk::SetNotification();
    PlatformSdk::SetNotification();
    const auto& list = kit.Sdk().Notifications();
    ASSERT_EQ(list.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(list[i].Id, i + 1);
        // From 18:59 to 19:00 on the next day is 86400 + 60 = 86460 seconds, and each further day
        // adds 86400. The last one, for i = 29, is due after 2592060 seconds.
        EXPECT_EQ(list[i].DelaySeconds, 86400LL * (i + 1) + 60) << i;
    }
    EXPECT_EQ(list[0].Title, "Zintel Varnik");
    EXPECT_EQ(list[0].Body, "Kessra is waiting for you to continue exploring the mystery of the magic zintel!");
}

TEST(Facade, PriceQueriesAnswerTheFirstProductsPrice) {
    PlatformKit kit;
    std::vector<std::string> prices;
    PlatformSdk::QueryGoods("p", [&](const std::string& p) { prices.push_back(p); });
    // Delivers the service's own answer to the query, the first of the three prices below. The two
    // direct calls then reach the same callback, since the slot is not cleared.
    kit.Frames(1);
    PlatformSdk::MOnSkuDetailEvent("[]");
    PlatformSdk::MOnSkuDetailEvent(R"([{"price":"€1.99"},{"price":"€2.99"}])");
    // An empty list gives an empty price, and of two products only the first counts.
    EXPECT_EQ(prices, (std::vector<std::string>{"HK$0.00", "", "€1.99"}));

    // An absent list answers empty text too, and so does one that does not read: the page is not left waiting.
    LogWatch log;
    log.Expect("the product details do not read");
    prices.clear();
    for (const char* data : {"", "  ", "null", "[{\"price\":", "{}"})
        EXPECT_NO_THROW(PlatformSdk::MOnSkuDetailEvent(data));
    // Five inputs, five empty answers: nothing at all, blanks, a JSON null, a list cut short, and
    // an object where a list belongs.
    EXPECT_EQ(prices, std::vector<std::string>(5, ""));
    EXPECT_TRUE(log.Saw("the product details do not read"));
}

TEST(Facade, SharingAnswersWhetherTheImageWasShared) {
    PlatformKit kit;
    std::vector<bool> shares;
    PlatformSdk::OpenShare([&](bool ok) { shares.push_back(ok); });
    kit.Frames(1);
    // The image shared is cg2.jpg in the player's own folder.
    EXPECT_EQ(kit.Sdk().Requests().back(), "ShareImage " + kit.User().string() + "/cg2.jpg");
    PlatformSdk::MShareCompleteEvent("1");
    // The local service answered false on the frame; the text "1" is what counts as shared. Both
    // reach the one callback.
    EXPECT_EQ(shares, (std::vector<bool>{false, true}));
}

TEST(Facade, ChinaEditionLoginAdmitsAdultsAndPlayersOfUnknownAge) {
    LogWatch log;
    log.Expect("TorvaneSdk::Init");
    log.Expect("the login answer does not read");
    PlatformKit kit(4);
    // The refusals appear in the message box, so the UI has to exist before the first answer is
    // handled.
    Boxes boxes;
    struct Case {
        const char* answer;
        bool ok;
        const char* message;
    };
    // The limit lies between 17, refused with a message, and 18, admitted. An empty age is
    // admitted too. A status of 0 is refused with the memo as its text, even for a player aged 30.
    const Case cases[] = {
        {R"({"status":"1","userId":"a","age":""})", true, nullptr},
        {R"({"status":"1","userId":"b","age":"18"})", true, nullptr},
        {R"({"status":"1","userId":"c","age":"17"})", false, "未成年无法进入游戏，请切换账号！"},
        {R"({"status":"0","userId":"d","age":"30","memo":"banned"})", false, "banned"},
        {R"({"status":"1","token":"secret)", false, nullptr},
    };
    for (const auto& c : cases) {
        LoginAnswers login;
        EXPECT_NO_THROW(PlatformSdk::TorvaneLoginAnswer(c.answer, login.Callback()));
        ASSERT_EQ(login.got.size(), 1u) << c.answer;
        EXPECT_EQ(login.got[0].first, c.ok) << c.answer;
        // An id is handed over only with a success; a refused player yields none, although the
        // answer names one.
        EXPECT_EQ(login.got[0].second.has_value(), c.ok) << c.answer;
        if (c.message)
            boxes.ExpectRefusal(c.message);
        else
            EXPECT_FALSE(DialogBoxWindow::IsShow) << c.answer;
    }
    // The last player admitted was b. The refusals of c and d and the unreadable answer came later
    // and left both the user and the login state alone.
    EXPECT_EQ(PlatformSdk::UserID, "b");
    ASSERT_TRUE(LAntiAddictionSystem::LoginState);
    EXPECT_EQ(LAntiAddictionSystem::LoginState->userId, "b");

    // Without the agreement ticked the login is refused at once.
    LoginAnswers login;
    // The refusal arrives both as an answer and as a box, before any frame; a ReLogin without the
    // agreement shows only the box.
    PlatformSdk::Login(false, login.Callback());
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_FALSE(login.got[0].first);
    boxes.ExpectRefusal("你必须同意用户协议和隐私协议才能进入游戏！");
}

TEST(Facade, ChinaEditionReLoginLogsOutThenLogsInAgain) {
    LogWatch log;
    PlatformKit kit(4);
    Boxes boxes;
    auto& bridge = TorvaneSdk::Instance();

    // Without the agreement: the agreement box and no answer at all.
    LoginAnswers refused;
    PlatformSdk::ReLogin(false, refused.Callback());
    EXPECT_TRUE(refused.got.empty());
    // The slot is empty, so no logout was begun for a player who has not agreed.
    EXPECT_FALSE(bridge.logoutEvent);
    boxes.ExpectRefusal("你必须同意用户协议和隐私协议才能进入游戏！");

    LoginAnswers login;
    PlatformSdk::ReLogin(true, login.Callback());
    ASSERT_TRUE(bridge.logoutEvent);
    // The login must wait for the logout's answer; asking for both at once would let the old
    // session answer for the new one.
    EXPECT_FALSE(bridge.loginEvent);
    auto logout = bridge.logoutEvent;  // the bridge answers through its slot
    logout(R"({"status":"1"})");
    EXPECT_FALSE(bridge.logoutEvent);  // cleared once used
    ASSERT_TRUE(bridge.loginEvent);    // and the login asked again
    // The logout's answer only moves the sequence on. The page hears nothing until the second
    // login has been answered.
    EXPECT_TRUE(login.got.empty());
    auto answer = bridge.loginEvent;
    answer(R"({"status":"1","userId":"k8","age":"19"})");
    ASSERT_EQ(login.got.size(), 1u);
    EXPECT_EQ(login.got[0], std::make_pair(true, std::optional<std::string>("k8")));
    EXPECT_EQ(PlatformSdk::UserID, "k8");
}

TEST(Facade, TheGlobalEditionsOneWayCallsReachItsService) {
    LogWatch log;
    log.Expect("the browser could not be started");
    PlatformKit kit;
    // Every answer handler was registered when the service started.
    const auto& a = kit.Sdk().Answers;
    EXPECT_TRUE(a.GameLogin && a.PayResult && a.ReadStatus && a.SaveGame && a.RewardedVideoLoaded &&
                a.RewardedVideoFailed && a.RewardedVideoShown && a.RewardedVideoReward && a.RewardedVideoClosed &&
                a.UserLoginResponses && a.ShareComplete && a.SkuDetail);

    // Names a program that does not exist, so an attempt to open a link starts nothing and leaves
    // a line in the log, which serves as the sign that the browser was asked for.
    zn::Device::SetLinkOpener("zn-no-such-browser");
    BuildSettings::Current().communityLink = "";
    struct Case {
        const char* what;
        std::function<void()> call;
        // One case, the community page, goes to the browser and not to the publisher's service, so
        // it expects no request.
        const char* request;  // nullptr: nothing reaches the service
    };
    const Case cases[] = {
        {"HideSplash", [] { PlatformSdk::HideSplash(); }, "HideLoadingScreen"},
        {"Evaluate", [] { PlatformSdk::Evaluate(); }, "ReviewPrompt"},
        {"OpenFeedback", [] { PlatformSdk::OpenFeedback(); }, "FeedbackPage"},
        {"StartLevel", [] { PlatformSdk::StartLevel("Silent_Creek"); }, "LevelStart Silent_Creek"},
        {"FinishLevel", [] { PlatformSdk::FinishLevel("Silent_Creek"); }, "LevelFinish Silent_Creek"},
        {"FailLevel", [] { PlatformSdk::FailLevel("Silent_Creek"); }, "LevelFail Silent_Creek"},
        {"OpenBBS", [] { PlatformSdk::OpenBBS(); }, nullptr},
    };
    for (const auto& c : cases) {
        const size_t before = kit.Sdk().Requests().size();
        c.call();
        if (c.request) {
            // Exactly one request for each call. The assertion also guards the look at the last
            // request, which would otherwise be that of an earlier case.
            ASSERT_EQ(kit.Sdk().Requests().size(), before + 1) << c.what;
            EXPECT_EQ(kit.Sdk().Requests().back(), c.request) << c.what;
        } else {
            EXPECT_EQ(kit.Sdk().Requests().size(), before) << c.what;
        }
    }
    // No link: no browser is started. With one, the browser is asked for it.
    EXPECT_FALSE(log.Saw("the browser could not be started"));
    // The link is read at the time of the call, so setting it now is enough for the next OpenBBS
    // to reach the browser.
    BuildSettings::Current().communityLink = "https://community.example/zintel";
    PlatformSdk::OpenBBS();
    EXPECT_TRUE(log.Saw("the browser could not be started"));

    // The other editions send none of them.
    PlatformSdk::PlatformType = Model::Entity::PlatformType::steam;
    const size_t before = kit.Sdk().Requests().size();
    // Repeats the same calls under another edition, with the service still running and recording,
    // so an unchanged count means that the edition check stopped them.
    for (const auto& c : cases) c.call();
    EXPECT_EQ(kit.Sdk().Requests().size(), before);
}

}  // namespace
