// The shipped main scene holds every page and window that the game's code looks up without checking.
#include <gtest/gtest.h>

#include "app/RegisterGame.h"
#include "app/SceneFlow.h"
#include "characters/CharacterComponents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRect.h"
#include "platform/PlatformKit.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/GlobalSoundSettings.h"
#include "presentation/RegisterPresentation.h"
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/DataLoadingWindow.h"
#include "ui/Front/Page_Gift.h"
#include "ui/Front/Page_Logo.h"
#include "ui/Front/Page_Main.h"
#include "ui/Front/Page_Producer.h"
#include "ui/Front/Page_User.h"
#include "ui/Front/Page_Vedio.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/PagesWindow.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/CommandLineWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "ui/Windows/RegisterWindows.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/pages/GameSaveArchiveTips.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"

namespace {

// ASSERT_TRUE returns from the function it stands in and therefore needs one that returns void.
void LoadMainScene() { ASSERT_TRUE(zn::test::LoadShippedMainScene()); }

void Tap(zn::SceneObject& obj) { zn::test::TapObject(obj); }
using zn::test::TopPage;

}  // namespace

// Each lookup uses the exact type, and for pages the name too, so an object that was renamed or
// given another component in the scene shows up here as null.
TEST(GateLoadingScene, HoldsEveryPageAndWindowThatTheGameFindsUnchecked) {
    zn::test::PlatformKit kit;
    zn::test::LogWatch log;
    LoadMainScene();

    AppUI& ui = AppUI::Instance.Checked();
    EXPECT_NE(ui.UIBack.Get(), nullptr);
    auto* stack = ui.GetWindow<PagesWindow>();
    ASSERT_NE(stack, nullptr);
    // The count is checked first because the next line reads element 0.
    ASSERT_EQ(stack->PageCount(), 1);
    EXPECT_EQ(stack->_PageList[0]->Owner().Name(), "Page_Logo");

    EXPECT_NE(ui.GetPage<Page_Logo>("Page_Logo"), nullptr);
    EXPECT_NE(ui.GetPage<Page_Health>("Page_Health"), nullptr);
    EXPECT_NE(ui.GetPage<Page_Main>("Page_Main"), nullptr);
    EXPECT_NE(ui.GetPage<Page_User>("Page_User"), nullptr);
    EXPECT_NE(ui.GetPage<Page_Producer>("Page_Producer"), nullptr);
    EXPECT_NE(ui.GetPage<Page_Vedio>("Page_Vedio"), nullptr);
    EXPECT_NE(ui.GetPage<Page_Gift>("Page_Gift"), nullptr);
    const Page_Main& title = *ui.GetPage<Page_Main>("Page_Main");
    // The title's click handler tells its entries apart by these object names, so a renamed entry
    // would no longer open its page.
    for (const char* entry : {"start", "tiaozhan", "user", "option", "credits", "gamepv", "exit"})
        EXPECT_NE(title.MenuObj->FindChild(entry), nullptr) << entry;

    EXPECT_NE(ui.GetWindow<DialogBoxWindow>(), nullptr);
    EXPECT_NE(ui.GetWindow<HintBoxWindow>(), nullptr);
    // Both boxes are of one type, so the object name has to tell them apart.
    EXPECT_NE(ui.GetWindow<NotificationBoxWindow>("BottomNotificationBox"), nullptr);
    EXPECT_NE(ui.GetWindow<NotificationBoxWindow>("TopNotificationBox"), nullptr);
    EXPECT_NE(ui.GetWindow<TipsBoxWindow>(), nullptr);
    EXPECT_NE(ui.GetWindow<PropInfoBoxWindow>(), nullptr);
    EXPECT_NE(ui.GetWindow<DataLoadingWindow>(), nullptr);
    EXPECT_NE(ui.GetWindow<CommandLineWindow>(), nullptr);
    // Asserted in two steps, window and then animator, because the state check below goes through
    // both pointers.
    auto* transition = ui.GetWindow<SceneTransitionWindow>();
    ASSERT_NE(transition, nullptr);
    ASSERT_NE(transition->animator.Get(), nullptr);
    // States are looked up by the hash of their name, so the name has to match exactly.
    EXPECT_TRUE(transition->animator->HasState(zn::Animator::StringToHash("DataLoading")));
    // The boxes that the dialogue and the gates bring stand in their places already.
    for (const char* name : {"SpeakBoxWindow", "StoryBoxWindow", "GameSaveArchiveTips"})
        EXPECT_NE(ui.Owner().FindChild(name), nullptr) << name;

    EXPECT_NE(GlobalSoundSettings::GetSoundSettings(), nullptr);
    // The audio pool was built from the templates named by their full addresses.
    EXPECT_TRUE(AudioPoolManager::AudioPool.FindPool("SoundClips/UISoundClips/UI_click"));
    EXPECT_NE(zn::Scene::Find("MultiObjectManager"), nullptr);
    zn::Runtime::Quit();
}

// Walks the shipped scene from the logo to the credits and back by taps on the objects themselves.
// Every step depends on the one before, hence the assertions that end the test at the first wrong
// page.
TEST(GateLoadingScene, TheTitleIsPassedAndItsCreditsOpenedAndClosedByTouch) {
    zn::test::PlatformKit kit;
    zn::test::LogWatch log;
    LoadMainScene();
    // 60 frames for the logo page, 4 * 60 for the title's opening and 10 to spare: 310 frames, a
    // little over five seconds at 60 frames a second.
    zn::Runtime::Frames(60 + 4 * 60 + 10);
    ASSERT_EQ(TopPage(), "Page_Main");
    // 1 is the login step and 2, checked after the tap, is the main menu.
    ASSERT_EQ(Page_Main::PageState, 1);
    // GetPage returns a pointer; the index 0 dereferences it.
    const Page_Main& title = AppUI::Instance.Checked().GetPage<Page_Main>("Page_Main")[0];
    Tap(*title.LoginBtn);
    // The login is answered some frames later and not inside the tap, so the state is read after a
    // short run.
    zn::Runtime::Frames(5);
    ASSERT_EQ(Page_Main::PageState, 2);
    ASSERT_TRUE(title.MenuObj->ActiveInHierarchy());

    // The tap goes to the label inside the entry, where a finger would land, and still has to open
    // the entry's page.
    Tap(*title.MenuObj->FindChild("credits/Label"));
    ASSERT_EQ(TopPage(), "Page_Producer");
    // The roll of the player's language rises through the credits window.
    zn::SceneObject& credits = AppUI::Instance.Checked().GetPage<Page_Producer>("Page_Producer")->Owner();
    const AboutMeCtr* roll = credits.FindChild("Credits")->GetComponent<AboutMeCtr>();
    ASSERT_NE(roll, nullptr);
    // Lets the roll get under way before its height is read.
    zn::Runtime::Frames(30);
    EXPECT_TRUE(roll->IsPlaying);
    ASSERT_TRUE(roll->CurrentAnimator);
    // The running animator has to be the very one of the other languages' roll, not just any
    // animator.
    EXPECT_EQ(roll->CurrentAnimator.Get(), roll->AboutMeAnimatorEN.Get());
    EXPECT_TRUE(roll->AboutMeAnimatorEN->Owner().ActiveInHierarchy());
    EXPECT_FALSE(roll->AboutMeAnimatorCH->Owner().ActiveSelf());
    // The height is compared with itself one second later, so the test does not depend on where
    // the layout places the roll: from a start of -200, for example, it must be above -170 after
    // 60 frames.
    const float start = roll->AboutMeAnimatorEN->Owner().LocalPosition().y;
    zn::Runtime::Frames(60);
    EXPECT_GT(roll->AboutMeAnimatorEN->Owner().LocalPosition().y, start + 30);
    // Closing the credits uncovers the title without starting it anew: the menu is still open and
    // no second login is needed.
    Tap(*credits.FindChild("Back"));
    EXPECT_EQ(TopPage(), "Page_Main");
    EXPECT_TRUE(title.MenuObj->ActiveInHierarchy());
    zn::Runtime::Quit();
}
