// The shipped game as the China edition and as the editions without a login service: the health notice, the
// agreement, the login through the service of the host app, the play-time notices of a guest with a set clock, a
// restart in a new process, and the service logging the player out during play.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Visual.h"
#include "platform/BuildSettings.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/LocalPublisherSdk.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Front/Page_Main.h"
#include "ui/Front/Page_User.h"
#include "ui/PlayTime/AntiAddictionTipsWindows.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TextLanguage.h"

namespace {

using zn::test::RunUntil;
using zn::test::Tap;
using zn::test::TopPage;

const char* kAgreement = "你必须同意用户协议和隐私协议才能进入游戏！";
const char* kMinor = "未成年无法进入游戏，请切换账号！";

bool Shown(const zn::Ref<zn::SceneObject>& obj) { return obj && obj->ActiveInHierarchy(); }

class ChinaEdition : public ::testing::Test {
protected:
    void SetUp() override {
        shots_ = zn::test::ShotDir();
        log.Expect("Materials/");
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        if (started_) zn::Runtime::Quit();
        if (shots_ && started_) zn::Window::Close();
    }

    // Starts the shipped game with the build settings as shipped but for the edition and what `adjust` changes.
    void Start(int kind, const std::function<void(BuildSettings&)>& adjust = {}) {
        if (shots_) {
            ASSERT_TRUE(zn::test::OpenTestWindow(1280, 720));
        }
        zn::test::UseShippedContent();
        BuildSettings::Load();
        BuildSettings::Current().platformType = kind;
        if (adjust) adjust(BuildSettings::Current());
        PlatformSdk::PlatformType = static_cast<Model::Entity::PlatformType>(kind);
        started_ = true;
        ASSERT_TRUE(zn::Scene::LoadNow("GateLoading"));
        zn::Runtime::Frames(2);
    }
    // The stored settings name the language, so that the login reads it; the platform's language was seen
    // before, so that it does not replace the player's choice.
    static void UseLanguage(const std::string& language) {
        auto& settings = Model::DAL::GameSettingManager::Instance();
        settings.GameSetting->Language = language;
        settings.GameSetting->PlatformLanguage =
            Model::Logic::LLanguageInfo::GoogleToGameLanguage(PlatformSdk::GetLanguage());
        ASSERT_TRUE(settings.Save());
    }
    static Page_Main& Title() { return *zn::Scene::Find("Page_Main")->GetComponent<Page_Main>(); }
    static LocalPublisherSdk& Host() { return dynamic_cast<LocalPublisherSdk&>(PlatformSdk::Sdk()); }
    static bool HostWasAsked(const std::string& request) {
        for (const auto& r : Host().Requests())
            if (r == request) return true;
        return false;
    }
    // Waits for the health notice, then for the title's login step; true when both came in that order.
    static bool ReachLoginStep() {
        if (!RunUntil([] { return TopPage() == "Page_Health"; }, 200)) return false;
        const zn::SceneObject* notice = zn::Scene::Find("Page_Health");
        if (!notice || !notice->ActiveInHierarchy()) return false;
        if (!RunUntil([] { return TopPage() == "Page_Main" && Shown(Title().UserAuth); }, 800)) return false;
        return true;
    }
    static void Agree() {
        zn::Toggle& toggle = *Title().ToggleXY;
        // A drawn frame lays the row out; without a window the test does it.
        zn::LayoutRebuilder::ForceRebuild(*Title().LoginXY);
        zn::test::TapObject(toggle.Owner());
        ASSERT_TRUE(toggle.IsOn());
    }
    static void PressLogin() { Tap(zn::Key::Return, 10); }
    static AntiAddictionGuestTipsWindow& GuestNotice() {
        return *zn::Scene::Find("AntiAddictionGuestTipsWindow")->GetComponent<AntiAddictionGuestTipsWindow>();
    }
    static bool GuestNoticeShows() {
        const zn::SceneObject* w = zn::Scene::Find("AntiAddictionGuestTipsWindow");
        return w && w->ActiveInHierarchy();
    }
    void Shot(const std::string& name) {
        if (shots_) zn::test::KeepShot(name + ".png");
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
    const char* shots_ = nullptr;
    bool started_ = false;
};

TEST_F(ChinaEdition, ShowsTheHealthNoticeAndTheAgreementThenLogsInThroughTheHostAndPlays) {
    Start(4);
    ASSERT_TRUE(ReachLoginStep());
    Page_Main& title = Title();
    EXPECT_TRUE(title.LoginXY->Owner().ActiveInHierarchy());  // the agreement's row
    EXPECT_FALSE(title.ToggleXY->IsOn());
    Agree();
    PressLogin();
    ASSERT_TRUE(RunUntil([&] { return Shown(title.MenuObj); }, 60));
    EXPECT_TRUE(HostWasAsked("Host Login (0 texts)"));
    ASSERT_TRUE(LAntiAddictionSystem::LoginState);
    EXPECT_EQ(LAntiAddictionSystem::LoginState->userId, BuildSettings::Current().localUser);
    EXPECT_EQ(PlatformSdk::UserID, BuildSettings::Current().localUser);

    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    zn::Ref<zn::SceneObject> heroine = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    ASSERT_TRUE(heroine);
    zn::Runtime::Frames(30);  // she lands first
    const float x0 = heroine->Position().x;
    zn::Input::InjectKey(zn::Key::D, true);
    zn::Runtime::Frames(60);
    zn::Input::InjectKey(zn::Key::D, false);
    EXPECT_GT(std::abs(heroine->Position().x - x0), 1.f);
    // An adult plays without limits.
    zn::Runtime::Frames(120);
    EXPECT_FALSE(LAntiAddictionSystem::InShowTipsWindows);
}

TEST_F(ChinaEdition, RefusesTheLoginWithoutTheAgreementOrForAMinor) {
    log.Expect("LoginEvent object is null");  // a login that the agreement stopped has no answer to wait for
    Start(4, [](BuildSettings& s) { s.localAge = "17"; });
    ASSERT_TRUE(ReachLoginStep());
    Page_Main& title = Title();
    auto* box = AppUI::Instance->GetWindow<DialogBoxWindow>();

    PressLogin();
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    EXPECT_EQ(box->LbMsg->text, kAgreement);
    EXPECT_FALSE(HostWasAsked("Host Login (0 texts)"));
    box->Hide();

    Agree();
    PressLogin();
    ASSERT_TRUE(RunUntil([] { return DialogBoxWindow::IsShow; }, 60));
    EXPECT_EQ(box->LbMsg->text, kMinor);
    EXPECT_TRUE(HostWasAsked("Host Login (0 texts)"));
    zn::Runtime::Frames(30);
    EXPECT_FALSE(LAntiAddictionSystem::LoginState);
    EXPECT_FALSE(Shown(title.MenuObj));
    EXPECT_EQ(Page_Main::PageState, 1);
}

// The service logs the player out on its own: the logout is reported while the login is still known, and while a
// page is open over play the title comes back at its login step; at the title itself only the report goes out.
class ServiceLogout : public ChinaEdition {
protected:
    void LogIn() {
        Start(4);
        ASSERT_TRUE(ReachLoginStep());
        Agree();
        PressLogin();
        ASSERT_TRUE(RunUntil([] { return Shown(Title().MenuObj); }, 60));
        log.Expect("LogoutEvent object is null");
        sink_ = zn::Log::AddSink([this](zn::LogLevel, std::string_view text) {
            // The report: its line until it is built, then its event to the host's service.
            if (text.find("LOperationalEvent::LoginOut") != std::string_view::npos ||
                text.find("Host EventReport") != std::string_view::npos)
                reportedWhileLoggedIn.push_back(LAntiAddictionSystem::LoginState != nullptr);
        });
    }
    void TearDown() override {
        if (sink_ >= 0) zn::Log::RemoveSink(sink_);
        ChinaEdition::TearDown();
    }
    static void LogOutByTheService() { Host().SendHostMessage("LogoutCallBack", R"({"status":"1"})"); }

    std::vector<bool> reportedWhileLoggedIn;
    int sink_ = -1;
};

TEST_F(ServiceLogout, DuringPlayItIsReportedAndTheTitleComesBack) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    FrontPageKit::ShowPage("Page_System", false);
    zn::Runtime::Frames(5);
    ASSERT_EQ(TopPage(), "Page_System");
    LogOutByTheService();
    ASSERT_TRUE(RunUntil([] { return TopPage() == "Page_Main"; }, 30));
    EXPECT_EQ(reportedWhileLoggedIn, std::vector<bool>{true});
    EXPECT_FALSE(LAntiAddictionSystem::LoginState);
    ASSERT_TRUE(RunUntil([] { return Shown(Title().UserAuth); }, 600));
}

TEST_F(ServiceLogout, AtTheTitleItIsOnlyReported) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    LogOutByTheService();
    zn::Runtime::Frames(5);
    EXPECT_EQ(reportedWhileLoggedIn, std::vector<bool>{true});
    EXPECT_TRUE(LAntiAddictionSystem::LoginState);
    EXPECT_TRUE(Shown(Title().MenuObj));
    EXPECT_EQ(TopPage(), "Page_Main");
    // Quitting afterwards is no second logout of the same login.
    zn::Runtime::Quit();
    started_ = false;
    EXPECT_EQ(reportedWhileLoggedIn, std::vector<bool>{true});
}

// The account page's own logout ends with its answer; logged in again, a logout the service makes in play is
// reported like any other.
TEST_F(ServiceLogout, AfterTheAccountPagesLogoutALaterOneInPlayIsStillReported) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    PlatformSdk::LoginOut(&Control_UserMenuItem::OnLoggedOut);  // what the account page's "exit" entry does
    ASSERT_TRUE(RunUntil([] { return !LAntiAddictionSystem::LoginState && Shown(Title().UserAuth); }, 600));
    if (!Title().ToggleXY->IsOn()) Agree();
    PressLogin();
    ASSERT_TRUE(RunUntil([] { return Shown(Title().MenuObj); }, 60));
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    FrontPageKit::ShowPage("Page_System", false);
    zn::Runtime::Frames(5);
    reportedWhileLoggedIn.clear();  // the second login's own reports
    LogOutByTheService();
    ASSERT_TRUE(RunUntil([] { return TopPage() == "Page_Main"; }, 30));
    EXPECT_EQ(reportedWhileLoggedIn, std::vector<bool>{true});
    EXPECT_FALSE(LAntiAddictionSystem::LoginState);
}

// The notices as the limits show them after a login, for a guest with a little time left and for minors by age and
// hour; their texts are the Chinese ones in the Chinese game.
TEST_F(ChinaEdition, TheNoticesSayWhatIsLeftForTheAgeAndTheHour) {
    zn::Clock::Set(zn::Clock::ToTicks({2026, 12, 30, 10, 0, 0}));
    Start(4);
    UseLanguage("zh_CN");
    Model::DAL::GameSettingManager::Instance().Read();
    ASSERT_TRUE(ReachLoginStep());
    auto& limits = *zn::Scene::FindComponent<AntiAddictionObj>();
    ASSERT_TRUE(limits.MinorTips);
    auto& minor = *limits.MinorTips;
    auto logIn = [&](const char* age, bool guest) {
        auto login = std::make_shared<LoginBackData>();
        login->status = "1";
        login->age = age;
        login->isGuest = guest ? "1" : "0";
        LAntiAddictionSystem::SetLoginState(login);
        limits.IsLoginChecked = false;
        zn::Runtime::Frames(2);
    };

    LAntiAddictionSystem::State->VisitorBeginDateTime = {2026, 12, 29};
    LAntiAddictionSystem::State->VisitorGameTime = 3475;
    logIn("", true);
    ASSERT_TRUE(GuestNoticeShows());
    EXPECT_EQ(GuestNotice().LevelTimeText->text, "你的剩余游戏时长<color=red>还有2分钟5秒钟</color>");
    Tap(zn::Key::Return, 2);
    EXPECT_FALSE(GuestNoticeShows());
    EXPECT_FALSE(zn::Runtime::QuitRequested());
    EXPECT_EQ(TopPage(), "Page_Main");  // the key went to the notice, not to the menu behind it

    logIn("12", false);
    ASSERT_TRUE(minor.Owner().ActiveInHierarchy());
    EXPECT_EQ(minor.LevelTimeText->text, "你的年龄12岁,今日的剩余游戏时长<color=red>还有60分钟0秒钟</color>");
    EXPECT_EQ(minor.CZText->text, "16周岁以下不能付费。");
    Shot("play-time-minor-zh_CN");
    zn::test::TapObject(minor.SureBtn->Owner());
    EXPECT_FALSE(minor.Owner().ActiveInHierarchy());
    EXPECT_FALSE(LAntiAddictionSystem::InShowTipsWindows);

    // The same notice in the English game, a day later: the day's hour is whole again.
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
    Control_TextLanguage::ReloadAll();  // as the settings page does
    LAntiAddictionSystem::State->UnderageGameTime = 1000;
    zn::Clock::Set(zn::Clock::ToTicks({2026, 12, 31, 10, 0, 0}));
    logIn("15", false);
    ASSERT_TRUE(minor.Owner().ActiveInHierarchy());
    EXPECT_EQ(minor.LevelTimeText->text, "You are 15. Play time left today: <color=red>60 min 0 s</color>");
    EXPECT_EQ(minor.CZText->text, "Players under 16 cannot make payments.");
    Shot("play-time-minor-en");
    Tap(zn::Key::Return, 2);
    EXPECT_FALSE(minor.Owner().ActiveInHierarchy());
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "zh_CN";
    Control_TextLanguage::ReloadAll();

    zn::Clock::Set(zn::Clock::ToTicks({2026, 12, 30, 7, 30, 0}));
    logIn("7", false);
    ASSERT_TRUE(minor.Owner().ActiveInHierarchy());
    EXPECT_EQ(minor.LevelTimeText->text, "你的年龄7岁,<color=red>当前时间段不能登录游戏！</color>");
    EXPECT_EQ(minor.CZText->text, "8周岁以下不能付费。");
    EXPECT_TRUE(Model::Logic::LGame::IsStop);
    Shot("play-time-minor-not-now-zh_CN");
    Tap(zn::Key::Return, 1);
    EXPECT_TRUE(zn::Runtime::QuitRequested());
}

class OtherEditions : public ChinaEdition, public ::testing::WithParamInterface<int> {};

TEST_P(OtherEditions, ReachTheMenuWithAnyKey) {
    Start(GetParam());
    bool sawHealth = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            sawHealth = sawHealth || TopPage() == "Page_Health";
            return TopPage() == "Page_Main" && Shown(Title().Title_Start);
        },
        800));
    EXPECT_FALSE(sawHealth);
    EXPECT_FALSE(Shown(Title().UserAuth));
    Tap(zn::Key::Space, 5);
    EXPECT_TRUE(Shown(Title().MenuObj));
    EXPECT_FALSE(HostWasAsked("Host Login (0 texts)"));  // no service was asked
    EXPECT_EQ(PlatformSdk::UserID, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OtherEditions, ::testing::Values(1, 2, 3, 6),
                         [](const auto& info) { return "Kind" + std::to_string(info.param); });

// Runs `part` in a process of its own, as a new start of the game would; its failures and unexpected log lines
// fail the test.
void InNewProcess(zn::test::LogWatch& log, const std::function<void()>& part) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        part();
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Ten in the morning; the state file then holds this day as the guest window's first.
const int64_t kMorning = zn::Clock::ToTicks({2026, 12, 30, 10, 0, 0});

// A guest with half a second of the hour left, logged in and past the first notice.
class GuestAtTheLimit : public ChinaEdition {
protected:
    void LogInAsGuest() {
        zn::Clock::Set(kMorning);
        Start(4, [](BuildSettings& s) { s.localGuest = true; });
        ASSERT_TRUE(ReachLoginStep());
        Agree();
        PressLogin();
        ASSERT_TRUE(RunUntil(GuestNoticeShows, 60));
        Tap(zn::Key::Return, 2);
        ASSERT_FALSE(GuestNoticeShows());
        zn::Runtime::Frames(3);
    }
    static void RunPastTheHour() {
        LAntiAddictionSystem::State->VisitorGameTime = 3599.5;
        ASSERT_TRUE(RunUntil(GuestNoticeShows, 120));
        ASSERT_EQ(GuestNotice().LevelTime, 0);
        ASSERT_TRUE(Model::Logic::LGame::IsStop);
    }
};

// The world map's key and the back key that closes it run the game again; the notice keeps it still.
TEST_F(GuestAtTheLimit, PlayStaysStoppedWhenAPageClosesBehindTheNotice) {
    ASSERT_NO_FATAL_FAILURE(LogInAsGuest());
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    zn::Runtime::Frames(10);
    ASSERT_NO_FATAL_FAILURE(RunPastTheHour());
    Tap(zn::Key::Tab, 5);
    Tap(zn::Key::Escape, 5);
    EXPECT_TRUE(GuestNoticeShows());
    EXPECT_TRUE(Model::Logic::LGame::IsStop);
}

// The controls page waits for a key on its own; a notice over it takes no key for the selected row, and the
// controls page takes no back key either.
TEST_F(GuestAtTheLimit, ANoticeOverTheControlsPageRebindsNothing) {
    ASSERT_NO_FATAL_FAILURE(LogInAsGuest());
    FrontPageKit::ShowPage("Page_KeySetting", false);
    zn::Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_KeySetting");
    using Model::Entity::InputCode;
    const auto up = Model::Logic::LGameSetting::GetInputKeyboardKey(InputCode::Up);
    ASSERT_TRUE(up);
    ASSERT_NO_FATAL_FAILURE(RunPastTheHour());
    for (zn::Key key : {zn::Key::G, zn::Key::Escape, zn::Key::DownArrow}) Tap(key, 3);
    EXPECT_EQ(Model::Logic::LGameSetting::GetInputKeyboardKey(InputCode::Up), up) << "the first row is selected";
    EXPECT_EQ(TopPage(), "Page_KeySetting");
    EXPECT_TRUE(Control_PressToMove::CanPressMove) << "no row was set waiting";
}

TEST_F(ChinaEdition, AGuestSeesTheTimeLeftIsStoppedPastTheLimitAndTheStateSurvivesARestart) {
    const std::string stateFile = user.Path().string() + "/PlayerPrefs/AntiAddiction.prefs";
    // The first run: a whole hour is left; ten seconds are played, and quitting keeps them.
    InNewProcess(log, [&] {
        zn::Clock::Set(kMorning);
        Start(4, [](BuildSettings& s) { s.localGuest = true; });
        UseLanguage("zh_CN");
        ASSERT_TRUE(ReachLoginStep());
        Agree();
        PressLogin();
        ASSERT_TRUE(RunUntil(GuestNoticeShows, 60));
        EXPECT_EQ(GuestNotice().LevelTimeText->text, "你的剩余游戏时长<color=red>还有60分钟0秒钟</color>");
        Shot("play-time-guest-zh_CN");
        Tap(zn::Key::Return, 2);
        EXPECT_FALSE(GuestNoticeShows());
        EXPECT_EQ(TopPage(), "Page_Main");  // the key went to the notice, not to the menu behind it
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
        zn::Runtime::Frames(600);
        zn::Runtime::Quit();
        started_ = false;
    });
    std::string text;
    ASSERT_TRUE(zn::Files::TryReadText(stateFile, text));
    const zn::Json saved = zn::Json::Parse(text);
    const double played = saved["VisitorGameTime"].AsDouble();
    EXPECT_GT(played, 9.0);
    EXPECT_LT(played, 30.0);  // the title's seconds count too, the gate's loading does not stop them
    EXPECT_EQ(saved["VisitorBeginDateTimeTick"].AsInt(), zn::Clock::ToTicks({2026, 12, 30}));

    // The next start, a day later: the counter goes on from what the first run kept, in English this time, and
    // once the hour is used up the game stands until the notice ends it.
    InNewProcess(log, [&] {
        zn::Clock::Set(kMorning + zn::Clock::kTicksPerDay);
        Start(4, [](BuildSettings& s) { s.localGuest = true; });
        UseLanguage("en");
        ASSERT_TRUE(ReachLoginStep());
        Agree();
        PressLogin();
        ASSERT_TRUE(RunUntil(GuestNoticeShows, 60));
        const int left = 3600 - static_cast<int>(played);
        EXPECT_EQ(GuestNotice().LevelTimeText->text, "Play time left: <color=red>" + std::to_string(left / 60) +
                                                         " min " + std::to_string(left % 60) + " s</color>");
        Shot("play-time-guest-en");
        Tap(zn::Key::Return, 2);
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
        // Long frames bring the end of the hour near.
        ASSERT_TRUE(RunUntil(
            [] {
                zn::Runtime::Frame(1.0);
                return GuestNoticeShows();
            },
            4000));
        EXPECT_EQ(GuestNotice().LevelTime, 0);
        EXPECT_EQ(GuestNotice().LevelTimeText->text, "Play time left: <color=red>0 min 0 s</color>");
        EXPECT_TRUE(Model::Logic::LGame::IsStop);
        EXPECT_FALSE(zn::Runtime::QuitRequested());
        Tap(zn::Key::Return, 1);
        EXPECT_TRUE(zn::Runtime::QuitRequested());
        zn::Runtime::Quit();
        started_ = false;
    });
    ASSERT_TRUE(zn::Files::TryReadText(stateFile, text));
    EXPECT_GT(zn::Json::Parse(text)["VisitorGameTime"].AsDouble(), 3600.0);
}

}  // namespace
