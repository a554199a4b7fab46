/*
 * Drives the smaller page controls through touches, key codes or direct handler calls and checks
 * what they report and how they look. Controls are built in code: objects are made under the root,
 * components added, and their fields assigned before the call that reads them. Key codes go
 * through TouchManager and take effect when a frame runs, whereas touches are injected at screen
 * positions. Several tests read a result without running a frame first, which requires the control
 * to apply it at once.
 */
#include <filesystem>
#include <fstream>

#include "Model/DAL/DStorage.h"
#include "Model/DAL/GameSettingManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/ui/Selectable.h"
#include "ui/UiRootFixture.h"
#include "ui/controls/Control_OptionalNum.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/controls/PageTitleControl.h"
#include "ui/controls/TabControl.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::TouchManager;
using uitest::UiRootTest;

namespace {

// Starts the shared UI root for each test and offers a helper for placing visible objects on it.
class ControlsTest : public UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        log.Expect("Sound::PlayUISoundClip");
        Start();
    }
    // Makes an object centred on a point measured from the root's zero corner. Its image is what
    // the pointer can hit, so a touch inside the box reaches the object.
    zn::SceneObject& Box(const char* name, zn::Vec2 centre, zn::Vec2 size) {
        zn::SceneObject& o = zn::SceneObject::Create(name, rootObject);
        auto& r = zn::UiRect::Of(o);
        r.SetAnchors(zn::Vec2(0), zn::Vec2(0));
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
        o.AddComponent<zn::Image>();
        return o;
    }
};

}  // namespace

TEST_F(ControlsTest, AStepperMovesByItsStepWithinItsBounds) {
    auto& stepper = Box("Volume", {500, 500}, {300, 50}).AddComponent<Control_OptionalNum>();
    // Starting at 0.95 with a step of 0.1, the first Right would give 1.05 and is held at 1. The
    // second changes nothing, and Left gives 0.9, which shows that no overshoot is kept.
    stepper.CurrentNum = 0.95f;
    stepper.SetFocus(true);
    const struct {
        InputCode code;
        float expected;
    } steps[] = {{InputCode::Right, 1}, {InputCode::Right, 1}, {InputCode::Left, 0.9f}};
    for (const auto& [code, expected] : steps) {
        // Each step is a press and a release with a frame for each, so the two Rights in a row
        // count as separate presses.
        TouchManager::SetTouch(code, KeyPressType::Down);
        zn::Runtime::Frame();
        TouchManager::SetTouch(code, KeyPressType::Up);
        zn::Runtime::Frame();
        EXPECT_FLOAT_EQ(stepper.GetNum(), expected);
    }
}

// A stepper whose bounds coincide shows a full gauge, not a broken one.
TEST_F(ControlsTest, AStepperWithoutRoomShowsAFullGauge) {
    auto& stepper = Box("Fixed", {500, 500}, {300, 50}).AddComponent<Control_OptionalNum>();
    // With both bounds at 2, a share worked out as (2 - 2) / (2 - 2) would be no number at all,
    // hence the full gauge as a case of its own.
    stepper.MinNum = stepper.MaxNum = 2;
    stepper.NumImage = zn::SceneObject::Create("Gauge", &stepper.Owner()).AddComponent<zn::Image>();
    stepper.SetNum(2);
    // The fill is read only after a third of a second, which leaves the gauge time to reach its
    // final value.
    zn::Runtime::Frames(20);
    EXPECT_FLOAT_EQ(stepper.NumImage->FillAmount(), 1.f);
}

TEST_F(ControlsTest, AnImageButtonClicksOnceOnReleaseAndNeverWhenSelectedByCode) {
    zn::SceneObject& o = Box("Attack", {400, 400}, {100, 100});
    auto& button = o.AddComponent<Control_TouchImageButton>();
    int clicks = 0;
    button.OnClicked = [&](zn::SceneObject&) { ++clicks; };
    button.SetSelected(true);
    zn::Runtime::Frames(20);
    // Selecting by code enlarges the button to 1.2 times its size over some frames, hence the
    // tolerance. Unselecting restores the size at once, since no frame runs before the next check.
    EXPECT_NEAR(o.LocalScale().x, 1.2f, 1e-4);
    button.SetSelected(false);
    EXPECT_EQ(o.LocalScale(), zn::Vec3(1));
    EXPECT_EQ(clicks, 0);

    zn::Input::InjectTouchDown(1, {400, 400});
    zn::Runtime::Frame();
    // The tint is visible from the press itself, before any click has been reported.
    EXPECT_NE(o.GetComponent<zn::Image>()->GetColor(), zn::Color::White());
    // The box spans 350 to 450 on both axes, so this point is far outside it.
    zn::Input::InjectTouchUp(1, {900, 900});  // released elsewhere: still a click
    zn::Runtime::Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(o.LocalScale(), zn::Vec3(1));
    EXPECT_EQ(o.GetComponent<zn::Image>()->GetColor(), zn::Color::White());
}

// The button component sits on a parent without an image. The touch hits the label's image, so the
// press has to reach the button from its child.
TEST_F(ControlsTest, ATextButtonShowsItsHighlightWhilePressed) {
    zn::SceneObject& o = zn::SceneObject::Create("Continue", rootObject);
    zn::SceneObject& label = Box("Label", {600, 300}, {200, 60});
    label.SetParent(&o);
    zn::SceneObject& mark = Box("Highlight", {600, 300}, {200, 60});
    // The highlight covers the very same area as the label and would take the touch if it caught
    // the pointer.
    mark.GetComponent<zn::Image>()->catchesPointer = false;
    auto& text = label.AddComponent<zn::Text>();
    auto& button = o.AddComponent<Control_TouchTextButton>();
    button.text = &text;
    button.SelectedImage = mark.GetComponent<zn::Image>();
    button.OnCreate();  // the scene file would have set the fields before it ran
    EXPECT_FALSE(button.GetSelected());
    int clicks = 0;
    button.OnClicked = [&](zn::SceneObject&) { ++clicks; };
    zn::Input::InjectTouchDown(1, {600, 300});
    zn::Runtime::Frame();
    EXPECT_TRUE(button.GetSelected());
    zn::Input::InjectTouchUp(1, {600, 300});
    zn::Runtime::Frame();
    EXPECT_FALSE(button.GetSelected());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ReloadingTheLanguageReachesLabelsOnHiddenPagesToo) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("zn_ui_lang_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "csv");
    // The settings table has a header and no rows, while the language table holds one tag with a
    // text in two languages.
    std::ofstream(dir / "csv" / "Config.csv") << "ID,Key,Value\n";
    std::ofstream(dir / "csv" / "LanguageInfo.csv") << "ID,Tag,en,ja\n1,ui_1675,Start,スタート\n";
    Model::DAL::DStorage::SetContentRoot(dir);
    Model::Logic::LConfig::Language = "en";

    zn::SceneObject& page = zn::SceneObject::Create("Page_Hidden", rootObject);
    zn::SceneObject& o = zn::SceneObject::Create("StartLabel", &page);
    auto& text = o.AddComponent<zn::Text>();
    o.AddComponent<Control_TextLanguage>().Tag = "ui_1675";
    zn::Runtime::Frame();
    EXPECT_EQ(text.text, "Start");
    // The page is hidden before the language changes, so the label cannot pick up the new text
    // through frames of its own.
    page.SetActive(false);
    *Model::DAL::GameSettingManager::Instance().GameSetting->Language = "ja";  // the player chose another language
    Control_TextLanguage::ReloadAll();
    // No frame has run since ReloadAll, so the call itself must have written the text.
    EXPECT_EQ(text.text, "スタート");
    // A label has to leave the shared cache when it is destroyed; otherwise a later ReloadAll
    // would go through an entry whose object is gone.
    zn::SceneObject::DestroyNow(o);
    zn::Runtime::Frame();
    EXPECT_TRUE(Control_TextLanguage::control_TextLanguagesCache.empty());
    // A failed EXPECT does not end the test, so the directory is removed in that case too.
    std::filesystem::remove_all(dir);
}

TEST_F(ControlsTest, TabsMarkTheChosenTabAndTheInitialTabCountsAsClicked) {
    zn::SceneObject& strip = zn::SceneObject::Create("Tabs", rootObject);
    // The order of parenting fixes the child indices used below: weapons 0, armour 1, chips 2.
    for (const char* name : {"weapons", "armour", "chips"}) Box(name, {0, 0}, {100, 40}).SetParent(&strip);
    auto& tabs = strip.AddComponent<TabControl>();
    tabs.TabItemList = &strip;
    // The initial tab must be set before Init, which reports it to the handler as if it had been
    // tapped.
    tabs.SelectedTab = &strip.Child(1);
    std::vector<std::string> clicked;
    const zn::Color gold{1, 0.8f, 0.2f, 1};
    tabs.Init([&](zn::SceneObject& tab) { clicked.push_back(tab.Name()); }, gold);
    EXPECT_EQ(clicked, std::vector<std::string>{"armour"});
    zn::PointerEvent tap;
    tabs.TabItem_OnClicked(strip.Child(2), tap);
    EXPECT_EQ(clicked.back(), "chips");
    EXPECT_EQ(tabs.SelectedTab.Get(), &strip.Child(2));
    // Choosing a tab also gives the previous one its plain colour back, so one tab at a time is
    // gold.
    EXPECT_EQ(strip.Child(1).GetComponent<zn::Image>()->GetColor(), zn::Color::White());
    EXPECT_EQ(strip.Child(2).GetComponent<zn::Image>()->GetColor(), gold);
}

// Each menu entry carries the name of the page it opens, so renaming an entry or a page breaks the
// link between them.
TEST_F(ControlsTest, AMenuEntryOpensThePageOfItsNameAsARootPage) {
    auto& weapons = AddPage("Page_Weapons");
    auto& chips = AddPage("Page_MChips");
    zn::SceneObject& bar = zn::SceneObject::Create("Menu", rootObject);
    zn::SceneObject& row = zn::SceneObject::Create("Row", &bar);
    for (const char* name : {"Page_Weapons", "Page_MChips"}) Box(name, {0, 0}, {100, 40}).SetParent(&row);
    auto& menu = bar.AddComponent<MenuControl>();
    menu.MenuItemList = &row;
    stack->ShowPage("Page_Weapons", true);
    zn::PointerEvent tap;
    menu.MenuItem_OnClicked(row.Child(1), tap);
    // Opening as a root page replaces what was there: the weapons page is freed once and the stack
    // holds one page, not two.
    EXPECT_EQ(weapons.frees, 1);
    EXPECT_EQ(chips.Owner().Parent(), stackObject);
    EXPECT_EQ(chips.inits, 1);
    EXPECT_EQ(stack->PageCount(), 1);
    // This moves the mark by name, and the chips entry loses its colour.
    menu.SetItemSelected("Page_Weapons");
    EXPECT_EQ(row.Child(1).GetComponent<zn::Image>()->GetColor(), zn::Color::White());
}

TEST_F(ControlsTest, ATitleBarShowsOnlyTheButtonsThatHaveAnEventAndAddsCopiesOfItsTemplate) {
    zn::SceneObject& bar = Box("Title", {960, 1000}, {1920, 80});
    auto& title = bar.AddComponent<PageTitleControl>();
    auto button = [&](const char* name) {
        zn::SceneObject& o = Box(name, {0, 0}, {80, 80});
        o.SetParent(&bar);
        return &o.AddComponent<zn::Button>();
    };
    title.BtnBack = button("Back");
    title.BtnMenu = button("Menu");
    zn::SceneObject& right = zn::SceneObject::Create("Right", &bar);
    zn::SceneObject& templ = Box("Extra", {0, 0}, {80, 80});
    templ.SetParent(&right);
    Box("Label", {0, 0}, {80, 30}).SetParent(&templ);
    templ.Child(0).AddComponent<zn::Text>();
    templ.AddComponent<zn::Button>();
    // The template stays hidden; AddButton has to switch each copy on.
    templ.SetActive(false);
    title.TitleRight = &right;
    title.BtnTemplated = &templ;
    title.LbTitle = &zn::SceneObject::Create("Caption", &bar).AddComponent<zn::Text>();

    int backs = 0, extras = 0;
    // The fourth argument belongs to the back button and the last to the menu button. An empty
    // function hides its button.
    title.Init("Skills", zn::Color::Black(), zn::Color::White(), [&] { ++backs; }, {});
    EXPECT_EQ(title.LbTitle->text, "Skills");
    EXPECT_TRUE(title.BtnBack->Owner().ActiveSelf());
    EXPECT_FALSE(title.BtnMenu->Owner().ActiveSelf());
    title.BtnBack->Press();
    EXPECT_EQ(backs, 1);
    title.AddButton("Sort", nullptr, [&] { ++extras; });
    // An ASSERT, because the next line takes child 1 and would have nothing to work with if the
    // copy were not there.
    ASSERT_EQ(right.ChildCount(), 2);
    zn::SceneObject& added = right.Child(1);
    EXPECT_TRUE(added.ActiveSelf());
    EXPECT_FALSE(added.GetComponent<zn::Image>()->Enabled());  // no picture given
    EXPECT_EQ(added.GetComponentInChildren<zn::Text>()->text, "Sort");
    added.GetComponent<zn::Button>()->Press();
    EXPECT_EQ(extras, 1);
    // A second Init drops the buttons added since the first. The count is read after a frame, once
    // their removal has gone through.
    title.Init("Skills", zn::Color::Black(), zn::Color::White(), {}, {});
    zn::Runtime::Frame();
    EXPECT_EQ(right.ChildCount(), 1);  // only the template stays
}
