// The title road on a small root: the logo page, the title's opening, its login step and its main menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Layout.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformKit.h"
#include "platform/TorvaneSdk.h"
#include "ui/Front/Page_Logo.h"
#include "ui/Front/Page_Main.h"
#include "ui/Front/Page_User.h"
#include "ui/Front/Page_Vedio.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"
#include "ui/UiRootFixture.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/WindowStage.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"

using Model::Logic::LGame;

namespace {

// The application object lets the publisher's service answer once a frame.
struct ServicePump : zn::Component {
    // Without this call in each frame a login would stay unanswered and the title would wait at
    // its loading sign.
    void OnFrame() override { PlatformSdk::Update(); }
};

// Gives the new object a UiRect, as interface objects need, and returns it for wiring into the
// page.
zn::SceneObject& Child(const std::string& name, zn::SceneObject& parent) {
    zn::SceneObject& o = zn::SceneObject::Create(name, &parent);
    o.AddComponent<zn::UiRect>();
    return o;
}

Model::InstanceModel::IMGameSetting& Settings() { return *Model::DAL::GameSettingManager::Instance().GameSetting; }

// Builds the title page by hand, so that each test chooses the step it starts from by setting
// Page_Main::PageState before Start.
class TitleRoad : public uitest::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        RegisterUiComponents();
        RegisterFrontPageComponents();
    }

    // The title page as its layout file places it, with the menu entries the tests name.
    Page_Main& AddTitle() {
        // Wires every reference before Start, because the title binds its entries and sets what is
        // shown when it opens. Tests that need other pages add them before Start as well.
        Page_Main& title = AddPage<Page_Main>("Page_Main");
        zn::SceneObject& o = title.Owner();
        back = &Child("UIBack", *rootObject);
        back->SetActive(false);
        root->UIBack = back;
        title.UIStartEffectObj = Child("StartEffect", o);
        title.Title_Start = Child("Title_Start", o);
        title.UserAuth = Child("UserAuth", o);
        title.LoginBtn = Child("LoginBtn", *title.UserAuth);
        title.LoginLoading = Child("LoginLoading", *title.UserAuth);
        // Off at first: the loading sign replaces the login button while an answer is awaited.
        title.LoginLoading->SetActive(false);
        title.ProcessAnyKeyObj = Child("ProcessAnyKey", *title.UserAuth);
        title.ChangeUser = Child("ChangeUser", *title.UserAuth);
        title.LoginXY = Child("Agreement", *title.UserAuth).GetComponent<zn::UiRect>();
        title.Health = Child("Health", o);
        title.MenuObj = Child("Menu", o);
        // All but "other" are names the title knows. "other" stands for an entry that must lead
        // nowhere.
        for (const char* name : {"start", "tiaozhan", "user", "option", "credits", "gamepv", "exit", "other"}) {
            zn::SceneObject& entry = Child(name, *title.MenuObj);
            entry.AddComponent<Control_TouchTextButton>();
        }
        // The same object as the "user" entry made above, so hiding one hides the other.
        title.MenuItemUser = title.MenuObj->FindChild("user");
        title.TiaoZhanNew = Child("New", *title.MenuObj->FindChild("tiaozhan"));
        title.Version = Child("Version", o).AddComponent<zn::Text>();
        return title;
    }

    // Reads the object's own flag and not those of its parents: a child of a hidden object can
    // count as shown. An empty reference counts as not shown.
    bool Shown(const zn::Ref<zn::SceneObject>& o) const { return o && o->ActiveSelf(); }
    // The last page in the list is the one on top; an empty stack gives "".
    std::string Top() const { return stack->_PageList.empty() ? "" : stack->_PageList.back()->Owner().Name(); }

    zn::SceneObject* back = nullptr;
};

// Follows the whole road on one root: logo, opening, login step, menu, a second login and the
// freeing of the title. The later parts build on the state that the earlier ones leave.
TEST_F(TitleRoad, TheLogoLeadsToTheTitleWhoseLoginStepComesAfterFourSecondsAndItsMenuAfterTheCloud) {
    zn::test::PlatformKit kit;
    log.Expect("cg2.jpg");
    rootObject->AddComponent<ServicePump>();
    AddPage<Page_Logo>("Page_Logo");
    Page_Main& title = AddTitle();
    // The state is static and outlives the page, so a value left by another test has to be
    // overwritten before the title opens.
    Page_Main::PageState = 0;
    Start("Page_Logo");

    // The logo page stays for 60 frames: after 58 it is still on top, and after 58 + 3 = 61 the
    // title has taken its place.
    zn::Runtime::Frames(58);
    EXPECT_EQ(Top(), "Page_Logo");
    zn::Runtime::Frames(3);
    ASSERT_EQ(Top(), "Page_Main");
    // The title replaced the logo page and does not lie on top of it.
    EXPECT_EQ(stack->PageCount(), 1);
    EXPECT_EQ(Page_Main::PageState, 0);
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_TRUE(LGame::IsUIOpen);
    EXPECT_FALSE(Shown(title.MenuObj) || Shown(title.UserAuth) || Shown(title.Title_Start));
    // ui_1675 is a text tag. This test writes no language table, so the tag itself appears in the
    // label.
    EXPECT_EQ(title.Version->text, "ui_1675  ()");
    // The global edition hides the China edition's extras, and the challenge waits for a finished play-through.
    EXPECT_FALSE(Shown(title.Health) || Shown(title.MenuItemUser) || Shown(title.ChangeUser));
    EXPECT_FALSE(title.LoginXY->Owner().ActiveSelf());
    EXPECT_FALSE(title.MenuObj->FindChild("tiaozhan")->ActiveSelf());
    // The marker's own flag is on although its entry was just found hidden, so it will be seen as
    // soon as the challenge is offered.
    EXPECT_TRUE(Shown(title.TiaoZhanNew));

    // The opening lasts 4 * 60 = 240 frames: 235 leave the title in state 0, and 10 more, 245 in
    // all, have brought it to the login step.
    zn::Runtime::Frames(4 * 60 - 5);
    EXPECT_EQ(Page_Main::PageState, 0);
    zn::Runtime::Frames(10);
    EXPECT_EQ(Page_Main::PageState, 1);
    EXPECT_TRUE(Shown(title.UserAuth));
    EXPECT_FALSE(Shown(title.Title_Start) || Shown(title.MenuObj));

    title.LoginBtnClicked();
    // Read before any frame has run: the swap of button and loading sign happens in the click
    // itself, not with the answer.
    EXPECT_FALSE(Shown(title.LoginBtn));
    EXPECT_TRUE(Shown(title.LoginLoading));
    zn::Runtime::Frames(10);
    EXPECT_EQ(Page_Main::PageState, 2);
    EXPECT_TRUE(Shown(title.MenuObj));
    EXPECT_FALSE(Shown(title.UserAuth) || Shown(title.ProcessAnyKeyObj) || Shown(title.LoginLoading));
    // The button's flag is on again although the login group around it is hidden, so the next
    // login step finds it ready.
    EXPECT_TRUE(Shown(title.LoginBtn));
    EXPECT_EQ(Settings().RegistedUsers, std::vector<std::string>{"player1"});
    EXPECT_EQ(kit.Sdk().Notifications().size(), 30u);

    // A second login of the same user registers nobody new.
    Page_Main::PageState = 1;
    // The step was set back to 1 by hand, so the same user logs in again. The list has to keep a
    // single "player1".
    title.LoginBtnClicked();
    zn::Runtime::Frames(10);
    EXPECT_EQ(Settings().RegistedUsers, std::vector<std::string>{"player1"});

    // Play opening as the main page frees the title: the next title starts from its opening again.
    title.Invoke("CanPressKey", 1);
    // With true the page opens as the main page and those that were open are freed. With false, as
    // elsewhere in these tests, it goes on top of them.
    stack->ShowPage("Page_Logo", true);
    EXPECT_EQ(Page_Main::PageState, 0);
    EXPECT_FALSE(LGame::IsUIOpen);
    EXPECT_FALSE(Shown(title.UIStartEffectObj));
    zn::Runtime::Frames(120);
    EXPECT_EQ(Page_Main::PageState, 0);
}

// The refusal undoes what the click did: the loading sign goes, the button returns and the state
// stays 1, so the player can try again.
TEST_F(TitleRoad, ARefusedLoginShowsTheButtonAgainAndStaysAtTheLoginStep) {
    zn::test::PlatformKit kit;
    kit.Sdk().Settings().RefuseLogin = true;
    // This root has no dialog window, so the attempt to show a message is logged, and the log
    // watch has to expect it.
    log.Expect("no message box");
    rootObject->AddComponent<ServicePump>();
    Page_Main& title = AddTitle();
    Page_Main::PageState = 1;
    Start("Page_Main");
    EXPECT_TRUE(Shown(title.UserAuth));
    title.LoginBtnClicked();
    zn::Runtime::Frames(10);
    EXPECT_EQ(Page_Main::PageState, 1);
    EXPECT_TRUE(Shown(title.LoginBtn));
    EXPECT_FALSE(Shown(title.LoginLoading) || Shown(title.MenuObj));
}

TEST_F(TitleRoad, WithoutALoginServiceAnyKeyAtTheLoginStepLogsInTheLocalUser) {
    // This kit comes without a login service, so the title asks for any key where it otherwise
    // shows the login button.
    zn::test::PlatformKit kit(6);
    Page_Main& title = AddTitle();
    Page_Main::PageState = 0;
    Start("Page_Main");
    // The first key falls in the opening and does nothing.
    zn::Input::InjectKey(zn::Key::Space, true);
    // Press and release get a frame each, so that the second press further down counts as a new
    // one.
    zn::Runtime::Frame();
    zn::Input::InjectKey(zn::Key::Space, false);
    zn::Runtime::Frame();
    EXPECT_EQ(Page_Main::PageState, 0);
    EXPECT_FALSE(Shown(title.Health) || Shown(title.MenuItemUser));

    // Called directly to end the opening at once, instead of running its four seconds.
    title.CanPressKey();
    EXPECT_TRUE(Shown(title.Title_Start));
    EXPECT_FALSE(Shown(title.UserAuth));
    zn::Input::InjectKey(zn::Key::Space, true);
    zn::Runtime::Frame();
    zn::Input::InjectKey(zn::Key::Space, false);
    zn::Runtime::Frame();
    EXPECT_EQ(Page_Main::PageState, 2);
    EXPECT_TRUE(Shown(title.MenuObj));
    // With no account to name the player, the title registers its own fixed local user.
    EXPECT_EQ(Settings().RegistedUsers, std::vector<std::string>{Page_Main::kLocalUser});
}

TEST_F(TitleRoad, MenuEntriesOpenTheirPagesOnTopOfTheTitle) {
    zn::test::PlatformKit kit;
    Page_Main& title = AddTitle();
    // Each entry's object name with the name of the page it has to open.
    const struct {
        const char* entry;
        const char* page;
    } cases[] = {{"start", "Page_Archive"},      {"tiaozhan", "Page_TiaoZhanArchive"}, {"user", "Page_User"},
                 {"option", "Page_StartSystem"}, {"credits", "Page_Producer"},         {"gamepv", "Page_Vedio"}};
    // Plain pages are enough, since the title opens them by name. They are added before Start so
    // that the root knows them, and the settings entry would be hidden without its page.
    for (const auto& c : cases) AddPage(c.page);
    Page_Main::PageState = 2;
    Start("Page_Main");
    EXPECT_TRUE(title.MenuObj->FindChild("option")->ActiveSelf());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Touch reaches an entry through the handler the title bound to its button.
        auto& button = *title.MenuObj->FindChild(c.entry)->GetComponent<Control_TouchTextButton>();
        ASSERT_TRUE(button.OnClicked);
        button.OnClicked(button.Owner());
        EXPECT_EQ(Top(), c.page);
        // Two pages: the title stays below, so closing the opened page leads back to it.
        EXPECT_EQ(stack->PageCount(), 2);
        stack->ClosePage();
        EXPECT_EQ(Top(), "Page_Main");
    }
    // Opening the challenge once marks it as seen in the settings and takes the "new" marker away.
    EXPECT_TRUE(Settings().TiaoZhanIsOld);
    EXPECT_FALSE(title.TiaoZhanNew->ActiveSelf());

    // An entry of no known name opens nothing, and "exit" asks to quit.
    title.OnMenuItemClicked(*title.MenuObj->FindChild("other"));
    EXPECT_EQ(stack->PageCount(), 1);
    EXPECT_FALSE(zn::Runtime::QuitRequested());
    // Quitting is just requested; the runtime goes on and the test can still read the flag.
    title.OnMenuItemClicked(*title.MenuObj->FindChild("exit"));
    EXPECT_TRUE(zn::Runtime::QuitRequested());
}

TEST_F(TitleRoad, TheTrailerPageMutesTheSoundAndLeavesItAtFullWhenClosed) {
    zn::test::PlatformKit kit;
    AddTitle();
    Page_Vedio& trailer = AddPage<Page_Vedio>("Page_Vedio");
    trailer.SkipBtn = Child("Skip", trailer.Owner()).AddComponent<Control_TouchTextButton>();
    Page_Main::PageState = 2;
    Start("Page_Main");
    // A volume that is neither 0 nor 1 tells the outcomes apart: closing the trailer sets 1.0 and
    // does not bring the 0.4 back.
    Settings().MainVolume = 0.4;
    stack->ShowPage("Page_Vedio", false);
    EXPECT_EQ(Settings().MainVolume, 0);
    trailer.SkipBtn->OnClicked(trailer.SkipBtn->Owner());
    EXPECT_EQ(Top(), "Page_Main");
    EXPECT_EQ(Settings().MainVolume, 1.0);

    // Without a touch screen the cancel input skips it.
    stack->ShowPage("Page_Vedio", false);
    // This way out bypasses the skip button: one frame with the cancel input down has to close the
    // page.
    Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::UICancel, Model::Entity::KeyPressType::Down);
    zn::Runtime::Frame();
    EXPECT_EQ(Top(), "Page_Main");
}

TEST_F(TitleRoad, TheChallengeIsOfferedOnceSomeArchiveHasFinishedAPlayThrough) {
    zn::test::PlatformKit kit;
    auto archive = std::make_shared<Model::InstanceModel::IMGameTable>();
    archive->ID = "SaveGameStatus_20260101000000";
    // An archive without a finished play-through exists from the start, so the entry stays hidden
    // for want of WeeklyNum and not for want of archives.
    ASSERT_TRUE(Model::DAL::StatusManager::Instance().SaveGameList(archive, "GameStatusTable"));
    Page_Main& title = AddTitle();
    AddPage("Page_Other");
    Page_Main::PageState = 2;
    Start("Page_Main");
    EXPECT_FALSE(title.MenuObj->FindChild("tiaozhan")->ActiveSelf());

    archive->WeeklyNum = 1;
    // Copied with its WeeklyNum of 1 and then given an ID of its own, so that it is saved as a
    // second archive beside the first.
    auto finished = std::make_shared<Model::InstanceModel::IMGameTable>(*archive);
    finished->ID = "SaveGameStatus_20260102000000";
    ASSERT_TRUE(Model::DAL::StatusManager::Instance().SaveGameList(finished, "GameStatusTable"));
    // The title looks again whenever it becomes the top page.
    stack->ShowPage("Page_Other", false);
    stack->ClosePage();
    EXPECT_TRUE(title.MenuObj->FindChild("tiaozhan")->ActiveSelf());
}

// Without a settings page in the holder the settings entry would lead nowhere, so it is not offered. The keys
// start on the first entry, so that Enter starts the game at once.
TEST_F(TitleRoad, TheSettingsEntryNeedsItsPageAndTheKeysStartOnTheFirstEntry) {
    zn::test::PlatformKit kit;
    Page_Main& title = AddTitle();
    auto& keys = title.MenuObj->AddComponent<Control_PressToMove>();
    // The key control walks the children of this object, so it has to be the menu itself. Both
    // fields are set before Start, when the selection is made.
    keys.ContentObj = *title.MenuObj;
    keys.IsFocus = true;
    Page_Main::PageState = 2;
    Start("Page_Main");
    EXPECT_FALSE(title.MenuObj->FindChild("option")->ActiveSelf());
    EXPECT_TRUE(title.MenuObj->FindChild("start")->ActiveSelf());
    EXPECT_EQ(keys.GetSelectedItem(), title.MenuObj->FindChild("start"));
}

TEST_F(TitleRoad, TheChinaEditionShowsItsHealthNoticeForFiveSecondsBeforeTheTitle) {
    zn::test::PlatformKit kit(4);
    log.Expect("cg2.jpg");
    AddPage<Page_Logo>("Page_Logo");
    AddPage<Page_Health>("Page_Health");
    Page_Main& title = AddTitle();
    Start("Page_Logo");
    // The logo page ends after 60 frames, so 62 are enough to reach the health notice.
    zn::Runtime::Frames(62);
    EXPECT_EQ(Top(), "Page_Health");
    // The notice lasts 5 * 60 = 300 frames from about frame 60. After 62 + 296 = 358 it is still
    // up, and after 6 more, at 364, the title has followed.
    zn::Runtime::Frames(5 * 60 - 4);
    EXPECT_EQ(Top(), "Page_Health");
    zn::Runtime::Frames(6);
    EXPECT_EQ(Top(), "Page_Main");
    EXPECT_EQ(stack->PageCount(), 1);
    // The three extras that the other edition hides are on here.
    EXPECT_TRUE(Shown(title.Health) && Shown(title.MenuItemUser) && Shown(title.ChangeUser));
    EXPECT_TRUE(title.LoginXY->Owner().ActiveSelf());
}

// Logging out asks for the login step, but opening the title as the main page frees the title that was open, and
// freeing starts it from its opening again.
TEST_F(TitleRoad, LoggingOutFromTheAccountPageOpensTheTitleAgain) {
    zn::test::PlatformKit kit(4);
    Page_Main& title = AddTitle();
    AddPage<Page_User>("Page_User");
    Page_Main::PageState = 2;
    Start("Page_Main");
    stack->ShowPage("Page_User", false);
    // Any login state will do: it is there so that the logout can be seen to clear it.
    LAntiAddictionSystem::LoginState = std::make_shared<LoginBackData>();
    Control_UserMenuItem::OnLoggedOut("{}");
    EXPECT_EQ(Top(), "Page_Main");
    EXPECT_EQ(stack->PageCount(), 1);
    EXPECT_EQ(LAntiAddictionSystem::LoginState, nullptr);
    // State 0 and not 1, because the freeing of the old title comes last and resets it.
    EXPECT_EQ(Page_Main::PageState, 0);
    EXPECT_FALSE(Shown(title.UserAuth) || Shown(title.MenuObj));
    // Called on its own, with no page opened afterwards, the reset does leave the title at the
    // login step.
    Page_Main::ClearState();
    EXPECT_EQ(Page_Main::PageState, 1);
}

TEST_F(TitleRoad, TheAccountPageClosesOnTheBackKeyUnlessAMessageBoxShows) {
    zn::test::PlatformKit kit;
    AddTitle();
    AddPage<Page_User>("Page_User");
    Page_Main::PageState = 2;
    Start("Page_Main");
    stack->ShowPage("Page_User", false);
    // The flag is set by hand, without a real box. It is static, so it has to be false again
    // before the test ends or the back key would stay blocked for later tests.
    DialogBoxWindow::IsShow = true;
    windowtest::PressKey(zn::Key::Escape);
    EXPECT_EQ(Top(), "Page_User");
    DialogBoxWindow::IsShow = false;
    windowtest::PressKey(zn::Key::Escape);
    EXPECT_EQ(Top(), "Page_Main");
}

}  // namespace
