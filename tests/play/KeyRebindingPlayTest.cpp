// The controls page in the shipped game: a key rebound on it by keys alone drives her in the creek, the battle
// page's key hints show the new key, and the binding is read back from the stored settings. The rows wait for a
// key or pad control after their confirm, refuse one another input has, swap a pad control only when the player
// agrees, and leave the navigation free again whichever way they end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "play/PageChecks.h"
#include "support/PlayFixture.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/settings/Page_KeySetting.h"
#include "ui/settings/RebindItems.h"

namespace zn::test {
namespace {

using Model::DAL::OtherStatusManager;
using Model::Entity::InputCode;
using Model::InstanceModel::InputType;

constexpr int kPad = 0;
// The pad buttons by their number.
constexpr int kPadConfirm = 0;  // the confirm button of the usual layout
constexpr int kPadCancel = 1;

class KeyRebindingPlay : public PlayFixture {
protected:
    static Model::InstanceModel::IMOtherStatus& Status() { return *OtherStatusManager::Instance().OtherStatus; }
    static Page_KeySetting& Page() { return *AppUI::Instance->GetPage<Page_KeySetting>(); }
    static SceneObject& Row(const char* panel, const char* code) {
        SceneObject* row = Page().Owner().FindChild(std::string("Panel/") + panel + "/Rows/" + code);
        EXPECT_NE(row, nullptr) << code;
        return *row;
    }
    static Control_KeyBoardItem& KeyRow(const char* code) {
        return *Row("KeyboardPanel", code).GetComponent<Control_KeyBoardItem>();
    }
    static Control_HandleItem& PadRow(const char* code) {
        return *Row("HandlePanel", code).GetComponent<Control_HandleItem>();
    }
    static std::string Shown(SceneObject& row) { return row.FindChild("Key/Name")->GetComponent<Text>()->text; }
    static bool Waiting(SceneObject& row) { return row.FindChild("Selected/Text")->ActiveSelf(); }
    static std::string SettableName(InputCode code, bool pad) {
        for (const auto& item : *rebind::MappingOf(code)->InputList)
            if (item->CanSet && item->IsHandle() == pad) return item->Name + (item->Invert ? "-invert" : "");
        return "";
    }
    static std::string HintText() {
        auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
        return hint && hint->Owner().ActiveInHierarchy() && hint->LbMsg ? hint->LbMsg->text : "";
    }
    // Opens the controls page over play, as the settings page's bindings row does.
    static void OpenPage() {
        FrontPageKit::ShowPage("Page_KeySetting", false);
        Runtime::Frames(3);
        ASSERT_EQ(TopPage(), "Page_KeySetting");
    }
    // Moves the selection with the arrow keys.
    static void Move(Key key, int times) {
        for (int i = 0; i < times; ++i) Tap(key, 2);
    }
    static void Confirm() { Tap(Key::Return, 2); }
    // Longer than a row's guard delay.
    static void WaitOutGuard() { Runtime::Frames(40); }
    static void PadButton(int button) {
        Input::InjectPadButton(kPad, button, true);
        Runtime::Frame();
        Input::InjectPadButton(kPad, button, false);
        Runtime::Frames(2);
    }
    static void PadAxis(PadAxis axis, float value) {
        Input::InjectPadAxis(kPad, axis, value);
        Runtime::Frames(2);
        Input::InjectPadAxis(kPad, axis, 0);
        Runtime::Frames(2);
    }
    // A pad of the usual layout, taken up by the game's check of the connected pads.
    static void PlugInPad() {
        Input::InjectPadAdded(kPad, "Arcade Pad");
        ASSERT_TRUE(RunUntil([] { return Status().HandlePlan == 2; }, 120));
    }
};

TEST_F(KeyRebindingPlay, AKeyReboundByKeysDrivesHerAndTheHintsShowItAndItIsStored) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(30);
    SceneObject* jumpHint = nullptr;
    for (auto* hint : Scene::FindComponents<Control_KeyHints>())
        if (hint->InputCode == InputCode::Jump && hint->Owner().ActiveInHierarchy()) jumpHint = &hint->Owner();
    ASSERT_NE(jumpHint, nullptr);
    EXPECT_EQ(jumpHint->GetComponent<Control_KeyHints>()->TextKeyName->text, "Space");

    // The menu key, a tap on the settings tab, down to the bindings row and confirm.
    Tap(Key::Home, 5);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    TapObject(*AppUI::Instance->GetWindow<PagesWindow>()->Owner().FindChild("Page_PlayerInfo/MenuBar/system"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_System");
    for (int i = 0; i < 8; ++i) Tap(Key::DownArrow, 2);
    Tap(Key::Return, 3);
    ASSERT_EQ(TopPage(), "Page_KeySetting");
    EXPECT_TRUE(KeyRow("Up").IsSelected()) << "the first row is selected on opening";
    EXPECT_EQ(Shown(KeyRow("Jump").Owner()), "Space");
    // Jump is the fifth row of the first column.
    Move(Key::DownArrow, 4);
    ASSERT_TRUE(KeyRow("Jump").IsSelected());
    Confirm();
    EXPECT_TRUE(Waiting(KeyRow("Jump").Owner()));
    EXPECT_FALSE(Control_PressToMove::CanPressMove);
    const int signal = Status().UIKeyUpdateSignal;
    WaitOutGuard();
    Tap(Key::G, 2);
    EXPECT_FALSE(Waiting(KeyRow("Jump").Owner()));
    EXPECT_TRUE(Control_PressToMove::CanPressMove);
    EXPECT_EQ(SettableName(InputCode::Jump, false), "G");
    EXPECT_EQ(Status().UIKeyUpdateSignal, signal + 1);
    EXPECT_EQ(Shown(KeyRow("Jump").Owner()), "G");
    // The navigation moves again at once.
    Tap(Key::DownArrow, 2);
    EXPECT_TRUE(KeyRow("Dodge").IsSelected());

    // Back to the settings, to her card and to play.
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_System");
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_FALSE(Model::Logic::LGame::IsUIOpen);
    Runtime::Frames(10);
    EXPECT_EQ(jumpHint->GetComponent<Control_KeyHints>()->TextKeyName->text, "G") << "the hint redrew";

    CharCtr& her = Heroine();
    Runtime::Frames(30);
    const float ground = her.Owner().Position().y;
    Tap(Key::Space, 14);
    EXPECT_LT(her.Owner().Position().y, ground + 0.3f) << "the old key no longer jumps";
    Tap(Key::G, 14);
    EXPECT_GT(her.Owner().Position().y, ground + 1) << "the new key does";

    // The stored settings read back with the new key.
    OtherStatusManager::Instance().OtherStatus.reset();
    OtherStatusManager::Instance().Read();
    Status().SetHandlePlan(0);
    EXPECT_EQ(SettableName(InputCode::Jump, false), "G");
    EXPECT_EQ(Model::Logic::LGameSetting::GetInputKeyboardKey(InputCode::Jump), "G");
}

TEST_F(KeyRebindingPlay, AKeyboardRowKeepsWaitingForAFreeKeyAndLeavesOnConfirm) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(30);
    OpenPage();
    Move(Key::RightArrow, 1);
    ASSERT_TRUE(KeyRow("Attack1").IsSelected());
    Confirm();
    // The confirming press does not leave at once, and the row's own key changes nothing.
    Confirm();
    EXPECT_TRUE(Waiting(KeyRow("Attack1").Owner()));
    WaitOutGuard();
    Tap(Key::J, 2);
    EXPECT_TRUE(Waiting(KeyRow("Attack1").Owner()));
    EXPECT_EQ(HintText(), "");
    // A key another input has is refused with the hint.
    Tap(Key::K, 2);
    EXPECT_TRUE(Waiting(KeyRow("Attack1").Owner()));
    EXPECT_EQ(HintText(), "This one is already in use.");
    EXPECT_EQ(SettableName(InputCode::Attack1, false), "J");
    EXPECT_EQ(SettableName(InputCode::Attack2, false), "K");
    // Two keys in one frame: the earlier of the offered order is taken.
    Input::InjectKey(Key::Alpha3, true);
    Input::InjectKey(Key::Z, true);
    Runtime::Frame();
    Input::InjectKey(Key::Alpha3, false);
    Input::InjectKey(Key::Z, false);
    Runtime::Frames(2);
    EXPECT_EQ(SettableName(InputCode::Attack1, false), "Z");
    EXPECT_FALSE(Waiting(KeyRow("Attack1").Owner()));

    // Once more, and leaving by confirm after the guard changes nothing.
    Runtime::Frames(40);
    Confirm();
    EXPECT_TRUE(Waiting(KeyRow("Attack1").Owner()));
    WaitOutGuard();
    Confirm();
    EXPECT_FALSE(Waiting(KeyRow("Attack1").Owner()));
    EXPECT_TRUE(Control_PressToMove::CanPressMove);
    EXPECT_EQ(SettableName(InputCode::Attack1, false), "Z");

    // Escape while a row waits binds it rather than closing the page; a digit row key keeps its row name.
    Runtime::Frames(40);
    Confirm();
    WaitOutGuard();
    Tap(Key::Escape, 2);
    EXPECT_EQ(TopPage(), "Page_KeySetting");
    EXPECT_EQ(SettableName(InputCode::Attack1, false), "Escape");
    Runtime::Frames(40);
    Confirm();
    WaitOutGuard();
    Tap(Key::Alpha1, 2);
    EXPECT_EQ(SettableName(InputCode::Attack1, false), "Alpha1");
    EXPECT_EQ(Shown(KeyRow("Attack1").Owner()), "1");

    // A tap on a row selects it and starts its wait; closing the page while it waits frees the navigation.
    Runtime::Frames(40);
    TapObject(KeyRow("Jump").Owner());
    Runtime::Frames(2);
    EXPECT_TRUE(KeyRow("Jump").IsSelected());
    EXPECT_FALSE(KeyRow("Attack1").IsSelected());
    EXPECT_TRUE(Waiting(KeyRow("Jump").Owner()));
    ASSERT_FALSE(Control_PressToMove::CanPressMove);
    TapObject(*Page().BackObj->Owner().FindChild("Label"));
    Runtime::Frames(2);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_TRUE(Control_PressToMove::CanPressMove);
}

TEST_F(KeyRebindingPlay, PadRowsWaitForAPadControlAndSwapOnlyWhenThePlayerAgrees) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(30);
    OpenPage();
    // Without a pad the tab says how to get one, and the rows do not react.
    Tap(Key::E, 3);
    EXPECT_EQ(Page().CurrentTab, Page_KeySetting::HandleTab);
    EXPECT_FALSE(Page().HandlePanel->ActiveSelf());
    EXPECT_TRUE(Page().NoPadTips->ActiveSelf());
    PadRow("Jump").OnClicked();
    EXPECT_FALSE(PadRow("Jump").canEdit);

    PlugInPad();
    Runtime::Frames(2);
    ASSERT_TRUE(Page().HandlePanel->ActiveSelf()) << "the page follows the pad";
    EXPECT_FALSE(Page().NoPadTips->ActiveSelf());
    ASSERT_TRUE(PadRow("Jump").IsSelected());
    EXPECT_EQ(Shown(PadRow("Jump").Owner()), "A");

    // The pad's confirm opens the row; its own button again closes it unchanged.
    PadButton(kPadConfirm);
    ASSERT_TRUE(PadRow("Jump").canEdit);
    EXPECT_TRUE(Waiting(PadRow("Jump").Owner()));
    Runtime::Frames(25);
    PadButton(kPadConfirm);
    EXPECT_FALSE(PadRow("Jump").canEdit);
    EXPECT_TRUE(Control_PressToMove::CanPressMove);
    EXPECT_EQ(SettableName(InputCode::Jump, true), "JoystickButton0");

    // A tap on another row while one waits ends that wait and begins the tapped row's: a row waits only while the
    // lists are held.
    PadButton(kPadConfirm);
    ASSERT_TRUE(PadRow("Jump").canEdit);
    Runtime::Frames(25);
    TapObject(PadRow("Skill1").Owner());
    EXPECT_FALSE(PadRow("Jump").canEdit);
    ASSERT_TRUE(PadRow("Skill1").IsSelected());
    ASSERT_TRUE(PadRow("Skill1").canEdit);
    EXPECT_FALSE(Control_PressToMove::CanPressMove) << "a wait with the lists free";

    // Skill 1 is on the left trigger: a half pull is ignored, a full right pull binds the trigger axis as it is.
    Runtime::Frames(25);
    PadAxis(PadAxis::Axis3, 0.5f);
    EXPECT_TRUE(PadRow("Skill1").canEdit);
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    // Fully right is Skill 2's: the player is asked, refuses, and the row keeps waiting.
    PadAxis(PadAxis::Axis3, 1);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    auto* box = AppUI::Instance->GetWindow<DialogBoxWindow>();
    EXPECT_EQ(box->LbMsg->text, "This one is already in use. Swap them?");
    PageChecks::ExpectReadable(box->Owner(), "swap question");
    PadButton(kPadCancel);
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    EXPECT_TRUE(PadRow("Skill1").canEdit);
    EXPECT_EQ(SettableName(InputCode::Skill1, true), "Axis3-invert");
    // Asked again, the player agrees: the two swap, each keeping the type.
    PadAxis(PadAxis::Axis3, 1);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    PadButton(kPadConfirm);
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    EXPECT_FALSE(PadRow("Skill1").canEdit);
    EXPECT_EQ(SettableName(InputCode::Skill1, true), "Axis3");
    EXPECT_EQ(SettableName(InputCode::Skill2, true), "Axis3-invert");
    EXPECT_EQ(*Status().Plan2Mapping.Find(InputCode::Skill2), "Axis3-invert") << "stored at once";

    // A button another input has, swapped: Skill 1 takes the dodge button and dodge the trigger.
    PadButton(kPadConfirm);
    Runtime::Frames(25);
    PadButton(kPadCancel);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    TapObject(box->BtnSubmit->Owner());
    Runtime::Frames(2);
    EXPECT_EQ(SettableName(InputCode::Skill1, true), "JoystickButton1");
    EXPECT_EQ(SettableName(InputCode::Dodge, true), "Axis3");
    for (const auto& item : *rebind::MappingOf(InputCode::Dodge)->InputList)
        if (item->CanSet && item->IsHandle()) {
            EXPECT_EQ(item->Type, InputType::Axis);
        }
    // A free control is taken at once. The left trigger also turns the tab to the left: held while it is taken, the
    // navigation waits a moment, so the pull does not turn the tab.
    for (const auto& item : *rebind::MappingOf(InputCode::Skill2)->InputList)
        if (item->CanSet && item->IsHandle()) Control_HandleItem::Assign(*item, "JoystickButton10", false);
    PadButton(kPadConfirm);
    Runtime::Frames(25);
    Input::InjectPadButton(kPad, 10, true);
    Runtime::Frame();
    Input::InjectPadButton(kPad, 10, false);
    Runtime::Frame();
    EXPECT_TRUE(PadRow("Skill1").canEdit) << "button 10 is not offered";
    Input::InjectPadAxis(kPad, PadAxis::Axis3, -1);
    Runtime::Frame();
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    EXPECT_FALSE(PadRow("Skill1").canEdit);
    EXPECT_EQ(SettableName(InputCode::Skill1, true), "Axis3-invert");
    Runtime::Frames(20);
    EXPECT_FALSE(Control_PressToMove::CanPressMove) << "the held trigger does not turn the tab";
    EXPECT_EQ(Page().CurrentTab, Page_KeySetting::HandleTab);
    Input::InjectPadAxis(kPad, PadAxis::Axis3, 0);
    Runtime::Frames(25);
    EXPECT_TRUE(Control_PressToMove::CanPressMove);

    // A tap turns the tab; back in play the battle page's hints show the pad's marks, the map button by its picture.
    TapObject(Page().KeyboardTabItem->Owner());
    Runtime::Frames(2);
    EXPECT_EQ(Page().CurrentTab, Page_KeySetting::KeyboardTab);
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_BattleUI");
    Runtime::Frames(3);
    for (auto* hint : Scene::FindComponents<Control_KeyHints>()) {
        if (!hint->Owner().ActiveInHierarchy() || !hint->TextKeyName) continue;
        if (hint->InputCode == InputCode::Jump) {
            EXPECT_EQ(hint->TextKeyName->text, "A");
        }
        if (hint->InputCode == InputCode::MiniMap) {
            EXPECT_EQ(hint->TextKeyName->text, "");
            EXPECT_NE(hint->ImageBg->sprite, nullptr);
        }
    }

    // A row waiting for the pad when it is unplugged stops waiting, and the keys move the page again.
    OpenPage();
    Tap(Key::E, 3);
    ASSERT_TRUE(PadRow("Jump").IsSelected());
    PadButton(kPadConfirm);
    ASSERT_TRUE(PadRow("Jump").canEdit);
    Input::InjectPadRemoved(kPad);
    ASSERT_TRUE(RunUntil([] { return Status().HandlePlan == 0; }, 120));
    Runtime::Frames(2);
    EXPECT_FALSE(PadRow("Jump").canEdit);
    EXPECT_TRUE(Control_PressToMove::CanPressMove);
    EXPECT_TRUE(Page().NoPadTips->ActiveSelf());
    Tap(Key::Q, 3);
    EXPECT_EQ(Page().CurrentTab, Page_KeySetting::KeyboardTab);
    Tap(Key::Escape, 3);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
}

}  // namespace
}  // namespace zn::test

namespace zn::test {
namespace {

using zn::test::PageChecks::Look;

// The page in English and in Chinese, on a 16:9 and a 19.5:9 screen: both tabs, a row waiting for its key, the
// gamepad tab without and with a pad, and the swap question. Set ZN_SHOT_DIR to keep a picture of each.
class KeyPageLook : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        Window::RequestResolution(GetParam().width, 720, false);
        ASSERT_TRUE(OpenTestWindow(GetParam().width, 720));
        ASSERT_TRUE(LoadShippedMainScene() && EnterGateAsNewGame("Silent_Creek"));
        Model::DAL::GameSettingManager::Instance().GameSetting->Language = GetParam().language;
        Control_TextLanguage::ReloadAll();
        // The notices of what she carries from the start have faded.
        Runtime::Frames(360);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        Window::Close();
    }
    void Check(const std::string& name) const {
        Runtime::Frames(3);
        SceneObject& page = AppUI::Instance->GetPage<Page_KeySetting>()->Owner();
        const std::string where = name + "-" + GetParam().language + "-" + std::to_string(GetParam().width);
        PageChecks::ExpectReadable(page, where);
        for (Text* text : page.GetComponentsInChildren<Text>())
            if (text->Owner().GetComponent<Control_TextLanguage>()) {
                EXPECT_FALSE(text->text.empty()) << where << ": " << text->Owner().Name();
            }
        EXPECT_TRUE(KeepShot(std::string("keys-") + where + ".png"));
    }

    UserFolder user;
    LogWatch log;
};

TEST_P(KeyPageLook, BothTabsReadWell) {
    FrontPageKit::ShowPage("Page_KeySetting", false);
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_KeySetting");
    Tap(Key::DownArrow, 2);
    Tap(Key::Return, 3);
    Check("keyboard");
    Runtime::Frames(40);
    Tap(Key::Return, 3);
    Tap(Key::E, 3);
    Check("nopad");
    Input::InjectPadAdded(0, "Arcade Pad");
    ASSERT_TRUE(RunUntil([] { return OtherStatusManager::Instance().OtherStatus->HandlePlan == 2; }, 120));
    Check("pad");
    Tap(Key::Return, 2);
    Runtime::Frames(25);
    Input::InjectPadButton(0, 1, true);
    Runtime::Frame();
    Input::InjectPadButton(0, 1, false);
    Runtime::Frames(3);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    SceneObject& box = AppUI::Instance->GetWindow<DialogBoxWindow>()->Owner();
    PageChecks::ExpectReadable(box, std::string("swap-") + GetParam().language);
    Check("swap");

    // Back in play with the pad: the battle page's hints show its marks.
    AppUI::Instance->GetWindow<DialogBoxWindow>()->OnCancel(box);
    Page_KeySetting* page = AppUI::Instance->GetPage<Page_KeySetting>();
    page->Close();
    Runtime::Frames(5);
    ASSERT_EQ(TopPage(), "Page_BattleUI");
    for (auto* hint : Scene::FindComponents<Control_KeyHints>())
        if (hint->Owner().ActiveInHierarchy() && hint->TextKeyName) {
            EXPECT_FALSE(PageChecks::LooksLikeTextKey(hint->TextKeyName->text));
            EXPECT_NE(hint->TextKeyName->text, "MinMap");
            EXPECT_NE(hint->TextKeyName->text, "OpenUI");
        }
    EXPECT_TRUE(KeepShot(std::string("keys-battle-pad-") + GetParam().language + "-" +
                         std::to_string(GetParam().width) + ".png"));
}

// The other three languages once, on the narrower screen.
INSTANTIATE_TEST_SUITE_P(Looks, KeyPageLook,
                         ::testing::Values(Look{"en", 1280}, Look{"zh_CN", 1280}, Look{"en", 1560}, Look{"zh_CN", 1560},
                                           Look{"zh_TW", 1280}, Look{"ja", 1280}, Look{"ko", 1280}),
                         zn::test::PageChecks::LookName);

}  // namespace
}  // namespace zn::test
