// The start-up scenes on the game's own content, the application object's gamepad plan and the opening.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/data/LConfig.h"
#include "app/App.h"
#include "app/RegisterGame.h"
#include "app/SceneFlow.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformKit.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"
#include "presentation/RegisterPresentation.h"
#include "support/LogWatch.h"
#include "ui/AppUI.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/PagesWindow.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "world/RegisterWorld.h"

namespace {

using zn::SceneObject;
using zn::test::LogWatch;

// The game's content folder and a user folder of the test's own.
class GameFolders {
public:
    GameFolders() {
        user_ =
            std::filesystem::temp_directory_path() / ("zn-user-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(user_);
        zn::Paths::SetUser(user_);
        zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
        RegisterGameComponents();
    }
    ~GameFolders() { std::filesystem::remove_all(user_); }

private:
    std::filesystem::path user_;
};

TEST(Startup, TheLogosLeadToTheMainSceneWhoseHostSurvivesLoads) {
    LogWatch log;
    log.Expect("Materials/");  // the shipped content lacks two materials of the material pool
    GameFolders folders;
    ASSERT_TRUE(zn::Scene::LoadNow("Logo_qv"));
    zn::Runtime::Frames(60);
    EXPECT_EQ(zn::Scene::CurrentName(), "Logo_qv");
    zn::Runtime::Frames(120);
    EXPECT_EQ(zn::Scene::CurrentName(), "Logo_jt");
    zn::Runtime::Frames(160);
    ASSERT_EQ(zn::Scene::CurrentName(), "GateLoading");

    App* app = App::Instance.Get();
    ASSERT_NE(app, nullptr);
    ASSERT_NE(GameApp::Instance.Get(), nullptr);
    EXPECT_EQ(Model::Logic::LConfig::Language, "en");  // read when the application object was created
    EXPECT_EQ(app->UI.Get(), AppUI::Instance.Get());
    EXPECT_NE(app->UI.Get(), nullptr);
    ASSERT_NE(app->WeatherObj.Get(), nullptr);
    EXPECT_EQ(app->WeatherObj->Name(), "Weather");

    // A later scene, the title's, replaces the main scene but not the host and what stands under it.
    zn::Scene::Load("main");
    zn::Runtime::Frames(2);
    EXPECT_EQ(zn::Scene::CurrentName(), "main");
    EXPECT_EQ(App::Instance.Get(), app);
    EXPECT_NE(zn::Scene::Find("objectpool"), nullptr);
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(Startup, TheConfigurationIsReadWhenTheApplicationIsCreatedBeforeTheLogoPageOpens) {
    LogWatch log;
    log.Expect("Materials/");  // the shipped content lacks two materials of the material pool
    GameFolders folders;
    Model::Logic::LConfig::Language.clear();
    ASSERT_TRUE(zn::Scene::LoadNow("GateLoading"));
    // The scene's objects are created, no frame has run: the configuration is there and no page is open yet.
    ASSERT_NE(App::Instance.Get(), nullptr);
    EXPECT_EQ(Model::Logic::LConfig::Language, "en");
    ASSERT_NE(AppUI::Instance.Get(), nullptr);
    EXPECT_EQ(AppUI::Instance->GetWindow<PagesWindow>(), nullptr);  // the root has not collected its windows
    EXPECT_FALSE(zn::Scene::Find("Page_Logo") && zn::Scene::Find("Page_Logo")->ActiveInHierarchy());
    // The first frame opens the logo page, whose set-up reads the tables.
    zn::Runtime::Frame();
    auto* stack = AppUI::Instance->GetWindow<PagesWindow>();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->PageCount(), 1);
    EXPECT_TRUE(zn::Scene::Find("Page_Logo") && zn::Scene::Find("Page_Logo")->ActiveInHierarchy());
}

TEST(Startup, TheGamepadPlanFollowsTheFirstNamedPad) {
    LogWatch log;
    log.Expect("Materials/");  // the shipped content lacks two materials of the material pool
    auto& status = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    status = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    auto& obj = SceneObject::Create("App");
    App& app = obj.AddComponent<App>();

    status->HandlePlan = 5;
    app.CheckJoystick();  // no pad at all
    EXPECT_EQ(status->HandlePlan, 0);

    zn::Input::InjectPadAdded(0, "");
    zn::Input::InjectPadAdded(1, "   ");
    zn::Runtime::Frame();
    status->HandlePlan = 5;
    app.CheckJoystick();  // only pads without a name
    EXPECT_EQ(status->HandlePlan, 0);
    EXPECT_EQ(app.GetCurJoystickName(), "");

    struct Case {
        const char* name;
        int plan;
    };
    const Case cases[] = {{"Wireless Controller", 1}, {"Controller (Xbox One For Windows)", 2}, {"Arcade Stick", 2}};
    std::vector<int> connected = {0, 1};
    int next = 2;
    for (const auto& c : cases) {
        for (int d : connected) zn::Input::InjectPadRemoved(d);
        connected = {next};
        zn::Input::InjectPadAdded(next++, c.name);
        zn::Runtime::Frame();
        app.CheckJoystick();
        EXPECT_EQ(status->HandlePlan, c.plan) << c.name;
        EXPECT_EQ(app.GetCurJoystickName(), c.name);
        // The same pad seen again changes nothing.
        status->HandlePlan = 9;
        app.CheckJoystick();
        EXPECT_EQ(status->HandlePlan, 9) << c.name;
    }
}

// Each step is seen where it acts: the service's quit and the logout's report reach the host, and the play time
// reaches its file, so the host notes for each call whether the file was there yet.
TEST(Startup, QuittingClosesThePlatformThenSavesThePlayTimeThenReportsTheLogout) {
    LogWatch log;
    log.Expect("Materials/");  // the shipped content lacks two materials of the material pool
    log.Expect("文件不存在");
    zn::test::PlatformKit kit(4);  // the edition whose quit reaches its publisher's bridge
    zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    const std::string stateFile = LAntiAddictionSystem::StatePath();
    std::vector<std::pair<std::string, bool>> seen;  // what acted, and whether the play time was saved by then
    struct Host : LocalPublisherSdk {
        using LocalPublisherSdk::LocalPublisherSdk;
        std::function<void(const std::string&)> onCall;
        void PostToHost(const std::string& method, const std::vector<std::string>& args) override {
            onCall(method);
            LocalPublisherSdk::PostToHost(method, args);
        }
    };
    auto host = std::make_shared<Host>(LocalPublisherSdk::Options{});
    host->onCall = [&](const std::string& method) { seen.emplace_back(method, zn::Files::Exists(stateFile)); };
    auto bridge = std::make_unique<TorvaneSdkAndroid>();
    bridge->jc = [host] { return host; };
    bridge->Init();
    TorvaneSdk::SetInstance(std::move(bridge));
    // Until the logout's report is built it shows as its not-built line.
    const int sink = zn::Log::AddSink([&](zn::LogLevel, std::string_view text) {
        if (text.find("LOperationalEvent::LoginOut") != std::string_view::npos)
            seen.emplace_back("EventReport", zn::Files::Exists(stateFile));
    });
    LAntiAddictionSystem::LoginState = std::make_shared<LoginBackData>();
    LAntiAddictionSystem::Load();
    SceneObject::Create("App").AddComponent<App>();
    PlatformSdk::PlatformType = Model::Entity::PlatformType::torvane;  // the App read the build settings
    zn::Runtime::Quit();
    zn::Log::RemoveSink(sink);
    using Step = std::pair<std::string, bool>;
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), Step("Quit", false));
    EXPECT_EQ(seen.back(), Step("EventReport", true));
}

TEST(Startup, TheOpeningSceneHidesTheMainSceneUntilItsSkipButtonIsPressed) {
    LogWatch log;
    log.Expect("Materials/");  // the shipped content lacks two materials of the material pool
    GameFolders folders;
    ASSERT_TRUE(zn::Scene::LoadNow("GateLoading"));
    zn::Runtime::Frames(2);
    zn::Scene::Load("startop");
    zn::Runtime::Frames(3);
    ASSERT_EQ(zn::Scene::CurrentName(), "startop");
    EXPECT_FALSE(AppUI::Instance->Owner().ActiveSelf());
    EXPECT_FALSE(App::Instance->WeatherObj->ActiveSelf());
    auto* op = zn::Scene::FindComponent<StartOPScene>();
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(op->SkipTips->OnClicked);
    op->SkipTips->OnClicked(op->SkipTips->Owner());
    EXPECT_TRUE(AppUI::Instance->Owner().ActiveSelf());
    EXPECT_TRUE(App::Instance->WeatherObj->ActiveSelf());
    EXPECT_FALSE(op->SkipTips->Owner().ActiveSelf());
    EXPECT_TRUE(log.Unexpected().empty());
}

// The opening's world: the application object with its weather object, the UI root and the skip button.
struct Opening {
    SceneObject& weather = SceneObject::Create("Weather");
    SceneObject& ui = SceneObject::Create("UI Root");
    SceneObject& skip = SceneObject::Create("Skip");
    SceneObject& script = SceneObject::Create("startop");
    StartOPScene* op = nullptr;

    Opening() {
        auto& appObj = SceneObject::Create("App");
        appObj.AddComponent<App>().WeatherObj = &weather;
        ui.AddComponent<AppUI>();
        auto& button = skip.AddComponent<Control_TouchTextButton>();
        op = &script.AddComponent<StartOPScene>();
        op->SkipTips = &button;
    }
};

TEST(Startup, TheOpeningHidesTheWorldUntilItIsSkipped) {
    LogWatch log;
    log.Expect("Materials/");  // the shipped content lacks two materials of the material pool
    log.Expect("文件不存在");
    // The gate's components are not registered on this small stage: the first gate's scene does not load.
    log.Expect("cannot load scene \"Silent_Creek\"");
    log.Expect("gate Silent_Creek: the scene did not load");  // and the entry ends without it
    zn::RegisterEngineComponents();
    RegisterAppComponents();
    Opening o;
    zn::Runtime::Frame();
    EXPECT_FALSE(o.weather.ActiveSelf());
    EXPECT_FALSE(o.ui.ActiveSelf());
    EXPECT_TRUE(o.op->IsInvoking("OnComplated"));

    auto clicked = o.op->SkipTips->OnClicked;
    ASSERT_TRUE(clicked);
    clicked(o.skip);
    EXPECT_FALSE(o.script.ActiveSelf());
    EXPECT_FALSE(o.op->IsInvoking());
    EXPECT_FALSE(o.skip.ActiveSelf());
    EXPECT_TRUE(o.weather.ActiveSelf());
    EXPECT_TRUE(o.ui.ActiveSelf());
    // Nothing is left to end it a second time.
    o.ui.SetActive(false);
    zn::Runtime::Frames(31 * 60);
    EXPECT_FALSE(o.ui.ActiveSelf());
}

TEST(Startup, TheOpeningEndsByItselfAfterThirtySeconds) {
    LogWatch log;
    log.Expect("Materials/");  // the shipped content lacks two materials of the material pool
    log.Expect("文件不存在");
    // The gate's components are not registered on this small stage: the first gate's scene does not load.
    log.Expect("cannot load scene \"Silent_Creek\"");
    log.Expect("gate Silent_Creek: the scene did not load");  // and the entry ends without it
    zn::RegisterEngineComponents();
    RegisterAppComponents();
    Opening o;
    zn::Runtime::Frames(29 * 60);
    EXPECT_FALSE(o.ui.ActiveSelf());
    EXPECT_TRUE(o.skip.ActiveSelf());
    zn::Runtime::Frames(62);
    EXPECT_TRUE(o.ui.ActiveSelf());
    EXPECT_TRUE(o.weather.ActiveSelf());
    EXPECT_FALSE(o.skip.ActiveSelf());
    EXPECT_FALSE(o.op->IsInvoking());
}

}  // namespace
