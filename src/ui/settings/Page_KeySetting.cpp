/*
 * Switches between the keyboard and gamepad binding lists, and holds back the page's own commands
 * while a row waits for input. Opening, tab clicks, tab inputs and a change of pad all go through
 * ShowTab, which sets highlights, panels and navigation focus together. The static
 * Control_PressToMove::CanPressMove is the shared wait state: OnFrame obeys it and StopWaiting
 * sets it back to true.
 */
#include "ui/settings/Page_KeySetting.h"

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/MenuHold.h"
#include "ui/settings/RebindItems.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::InputManager;

namespace {

int HandlePlan() {
    // Zero counts as no pad, and is also the answer while there is no stored status.
    const auto& status = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    return status ? status->HandlePlan : 0;
}

void SetShown(const zn::Ref<zn::SceneObject>& object, bool shown) {
    if (zn::SceneObject* o = object.Get()) o->SetActive(shown);
}

template <class Item>
void ForEachItem(zn::SceneObject* panel, void (*fn)(Item&)) {
    if (!panel) return;
    for (Item* item : panel->GetComponentsInChildren<Item>(true)) fn(*item);
}

}  // namespace

void Page_KeySetting::Init() {
    const zn::Ref<Page_KeySetting> self(this);
    if (Control_TouchTextButton* back = BackObj.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    if (Control_SystemTabItem* tab = KeyboardTabItem.Get())
        tab->SetClickedEvent([self](zn::SceneObject&) {
            if (self) self->ShowTab(KeyboardTab);
        });
    if (Control_SystemTabItem* tab = HandleTabItem.Get())
        tab->SetClickedEvent([self](zn::SceneObject&) {
            if (self) self->ShowTab(HandleTab);
        });
    Control_PressToMove::CanPressMove = true;
    // A value kept from an earlier visit would make the first frame ignore its input.
    frozenLastFrame_ = false;
    ShowTab(IsNewOpen ? KeyboardTab : CurrentTab);
}

void Page_KeySetting::Free() { StopWaiting(); }

void Page_KeySetting::ShowTab(int tab) {
    // A wait for a binding ends with the tab it belongs to.
    StopWaiting();
    // Any value other than HandleTab falls back to the keyboard tab.
    CurrentTab = tab == HandleTab ? HandleTab : KeyboardTab;
    // Remembered so that OnFrame can notice a change of pad and lay the tab out again.
    shownPlan_ = HandlePlan();
    const bool keyboard = CurrentTab == KeyboardTab;
    const bool pad = shownPlan_ != 0;
    if (Control_SystemTabItem* item = KeyboardTabItem.Get()) item->SetSelected(keyboard);
    if (Control_SystemTabItem* item = HandleTabItem.Get()) item->SetSelected(!keyboard);
    SetShown(KeyboardPanel, keyboard);
    SetShown(HandlePanel, !keyboard && pad);
    // On the gamepad tab with plan 0, this hint is shown, both panels are hidden and neither
    // navigation has focus.
    SetShown(NoPadTips, !keyboard && !pad);
    if (Control_PressToMove* move = KeyboardMove.Get()) move->SetFocus(keyboard);
    if (Control_PressToMove* move = HandleMove.Get()) move->SetFocus(!keyboard && pad);
}

void Page_KeySetting::StopWaiting() {
    ForEachItem<Control_KeyBoardItem>(KeyboardPanel.Get(), [](Control_KeyBoardItem& item) { item.StopWaiting(); });
    ForEachItem<Control_HandleItem>(HandlePanel.Get(), [](Control_HandleItem& item) {
        if (item.canEdit) item.CloseEdit();
    });
    // Set even if no row was waiting, since a false left here would keep OnFrame frozen.
    Control_PressToMove::CanPressMove = true;
}

void Page_KeySetting::OnFrame() {
    // A pad plugged in or out while the page is open; a row waiting for the pad that went away stops waiting.
    if (HandlePlan() != shownPlan_ && !DialogBoxWindow::IsShow) ShowTab(CurrentTab);
    // If a row takes the cancel key and ends its wait before this runs, CanPressMove is true again
    // but frozenLastFrame_ still holds, so the same press does not close the page.
    const bool frozen =
        !Control_PressToMove::CanPressMove || MenuHold::byNotice || frozenLastFrame_ || DialogBoxWindow::IsShow;
    // Stored from the present state, not from frozen: that already includes the last frame's value
    // and would keep itself true forever.
    frozenLastFrame_ = !Control_PressToMove::CanPressMove || MenuHold::byNotice;
    if (frozen) return;
    // Returns with the close, so a tab input in the same frame cannot switch tabs on a closing
    // page.
    if (InputManager::HaveInput(InputCode::UICancel, KeyPressType::Down, true)) return Close();
    if (InputManager::HaveInput(InputCode::TabLeft, KeyPressType::Down, true) && CurrentTab != KeyboardTab)
        ShowTab(KeyboardTab);
    else if (InputManager::HaveInput(InputCode::TabRight, KeyPressType::Down, true) && CurrentTab != HandleTab)
        ShowTab(HandleTab);
}

void Page_KeySetting::Close() {
    StopWaiting();
    FrontPageKit::ClosePage();
}
