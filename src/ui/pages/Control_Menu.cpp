/*
 * Turns the name of a clicked or stepped-to tab into a page on the pages window, or into the
 * question whether to leave play. Control_Menu and Control_MenuItem both end in RouteTab, which
 * looks the page up in kTabs; they differ in the flags they pass. Control_Menu gets there from
 * clicks wired in OnCreate and from the tab keys, which StepTab turns into the same call as a
 * click. StepTab reads the current tab from the selection marks, so stepping depends on
 * SetItemSelected having been called for the open page.
 */
#include "ui/pages/Control_Menu.h"

#include <array>

#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/pages/CharacterPagesKit.h"
#include "ui/pages/Page_GameOver.h"

namespace {

struct TabRoute {
    const char* tab;
    const char* page;
};

constexpr std::array<TabRoute, 5> kTabs{{
    {"mchip", "Page_Mchip"},
    {"equipment", "Page_Equipment"},
    {"skills", "Page_Skill"},
    {"license", "Page_License"},
    {"system", "Page_System"},
}};

// Kept out of kTabs so that PageOfTab finds no page for it and StepTab can't land on it.
constexpr const char* kExitTab = "exit";

PagesWindow* Stack() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<PagesWindow>() : nullptr;
}

Control_ListViewItem* ItemOf(zn::SceneObject& child) { return child.GetComponent<Control_ListViewItem>(); }

// Opens the tab's page, or the exit question; `replaceTop` lets one character page replace the other.
void RouteTab(const std::string& name, bool replaceTop, bool focusSwitch) {
    if (name == kExitTab) {
        Control_Menu::ShowExitDialog(focusSwitch);
        return;
    }
    const std::string page = Control_Menu::PageOfTab(name);
    if (page.empty()) return;
    PagesWindow* stack = Stack();
    if (!stack) return;
    // With 3 pages stacked the top one closes before the new one is shown; with 2 the new page
    // simply goes on top.
    if (replaceTop && stack->PageCount() > 2) stack->ClosePage();
    stack->ShowPage(page, false);
}

}  // namespace

std::string Control_Menu::PageOfTab(const std::string& tabName) {
    for (const TabRoute& route : kTabs)
        if (tabName == route.tab) return route.page;
    return {};
}

void Control_Menu::ShowExitDialog(bool withFocusSwitch) {
    AppUI* ui = AppUI::Instance.Get();
    DialogBoxWindow* box = ui ? ui->GetWindow<DialogBoxWindow>() : nullptr;
    if (!box) return;
    // Set only once the dialog is known to exist, because the two answers below are what switch it
    // back on.
    if (withFocusSwitch) Control_PressToMove::CanPressMove = false;
    const zn::Ref<DialogBoxWindow> boxRef(*box);
    box->Show(
        "", "", FrontPageKit::Text("ui_1601"), 700, 400,
        [withFocusSwitch](zn::SceneObject&, zn::PointerEvent&) {
            if (withFocusSwitch) Control_PressToMove::CanPressMove = true;
            Page_GameOver::BackToTitle();
        },
        [withFocusSwitch, boxRef](zn::SceneObject&, zn::PointerEvent&) {
            if (withFocusSwitch) Control_PressToMove::CanPressMove = true;
            if (DialogBoxWindow* b = boxRef.Get()) b->Hide();
        });
}

void Control_Menu::OnCreate() {
    const zn::Ref<Control_Menu> self(this);
    for (zn::SceneObject* child : Owner().Children()) {
        Control_ListViewItem* item = ItemOf(*child);
        if (!item) continue;
        item->onclick = [self](zn::SceneObject& sender) {
            if (Control_Menu* menu = self.Get()) menu->OnItemClicked(sender);
        };
    }
}

void Control_Menu::OnFrame() {
    if (const int step = charpages::TabStep()) StepTab(step);
}

void Control_Menu::StepTab(int delta) {
    // Only the tabs that open pages take part; leaving play stays a deliberate tap.
    std::string current;
    for (zn::SceneObject* child : Owner().Children())
        if (Control_ListViewItem* item = ItemOf(*child); item && item->IsSelected()) current = child->Name();
    // Stays -1 when no tab is selected or when the selected one is "exit"; stepping then starts at
    // the first tab, whatever the direction.
    int at = -1;
    for (int i = 0; i < static_cast<int>(kTabs.size()); ++i)
        if (current == kTabs[i].tab) at = i;
    const int n = static_cast<int>(kTabs.size());
    // The remainder of a negative number is negative in C++, so n is added before the second one:
    // from "mchip" (0) a step of -1 gives (-1 + 5) % 5 = 4, "system".
    int next = at < 0 ? 0 : ((at + delta) % n + n) % n;
    // Skip tabs that this bar does not carry.
    for (int tries = 0; tries < n; ++tries, next = ((next + delta) % n + n) % n) {
        if (zn::SceneObject* tab = Owner().FindChild(kTabs[next].tab); tab && tab->ActiveSelf()) {
            OnItemClicked(*tab);
            return;
        }
    }
}

void Control_Menu::OnItemClicked(zn::SceneObject& sender) { RouteTab(sender.Name(), true, false); }

void Control_Menu::SetItemSelected(const Control_ListViewItem* item) {
    int index = 0;
    for (zn::SceneObject* child : Owner().Children()) {
        if (Control_ListViewItem* tab = ItemOf(*child)) tab->SetSelected(item ? tab == item : index == 0);
        ++index;
    }
}

void Control_Menu::SetItemSelected(const std::string& name) {
    for (zn::SceneObject* child : Owner().Children())
        if (Control_ListViewItem* tab = ItemOf(*child)) tab->SetSelected(child->Name() == name);
}

// Unlike a click on the tab bar, this closes no page first, and it holds focus movement while the
// exit question is open.
void Control_MenuItem::OnClicked() { RouteTab(Owner().Name(), false, true); }
