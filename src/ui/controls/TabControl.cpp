/*
 * Makes the children of a strip object clickable and keeps one of them in the selection colour.
 * TabControl::Init and MenuControl::OnFirstFrame give each child a click handler, once, so
 * children added later get none from here. A click recolours the strip first and then acts: a tab
 * goes to the stored callback, a menu entry asks the page stack for the page that bears its name.
 */
#include "ui/controls/TabControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "ui/AppUI.h"
#include "ui/EventListener.h"
#include "ui/PagesWindow.h"

namespace {

// Every entry white, then the chosen one (if any) in the selection colour.
void Highlight(zn::SceneObject& strip, const zn::SceneObject* chosen, zn::Color color) {
    for (zn::SceneObject* entry : strip.Children())
        if (auto* image = entry->GetComponent<zn::Image>())
            image->SetColor(entry == chosen ? color : zn::Color::White());
}

}  // namespace

void TabControl::Init(std::function<void(zn::SceneObject&)> tabClicked, zn::Color selectedTabBgColor) {
    OnTabItemClicked = std::move(tabClicked);
    SelectedTabBgColor = selectedTabBgColor;
    zn::Ref<TabControl> self(this);
    if (zn::SceneObject* strip = TabItemList.Get()) {
        const auto tabs = strip->Children();
        for (zn::SceneObject* tab : tabs)
            EventListener::Get(*tab).onClick = [self](zn::SceneObject& t, zn::PointerEvent& e) {
                if (self) self->TabItem_OnClicked(t, e);
            };
    }
    // A tab already set as SelectedTab is clicked in code with an empty event, so the callback
    // runs once before Init returns.
    if (zn::SceneObject* first = SelectedTab.Get()) {
        zn::PointerEvent none;
        TabItem_OnClicked(*first, none);
    }
}

void TabControl::TabItem_OnClicked(zn::SceneObject& tab, zn::PointerEvent&) {
    SelectedTab = tab;
    if (zn::SceneObject* strip = TabItemList.Get()) Highlight(*strip, &tab, SelectedTabBgColor);
    // Needed when there is no strip, or when the tab is not one of its direct children.
    if (auto* image = tab.GetComponent<zn::Image>()) image->SetColor(SelectedTabBgColor);
    if (OnTabItemClicked) {
        // Runs a copy, so a callback that replaces OnTabItemClicked, say by calling Init again,
        // does not destroy the function being run.
        auto handler = OnTabItemClicked;
        handler(tab);
    }
}

void MenuControl::OnFirstFrame() {
    zn::SceneObject* row = MenuItemList.Get();
    if (!row) return;
    zn::Ref<MenuControl> self(this);
    const auto entries = row->Children();
    for (zn::SceneObject* entry : entries)
        EventListener::Get(*entry).onClick = [self](zn::SceneObject& item, zn::PointerEvent& e) {
            if (self) self->MenuItem_OnClicked(item, e);
        };
}

void MenuControl::MenuItem_OnClicked(zn::SceneObject& item, zn::PointerEvent&) {
    if (zn::SceneObject* row = MenuItemList.Get()) Highlight(*row, &item, SelectedItemBgColor);
    const std::string page = item.Name();
    if (AppUI* root = AppUI::Instance.Get())
        if (auto* stack = root->GetWindow<PagesWindow>()) stack->ShowPage(page, true);
}

// Only recolours and opens no page. A name that matches no entry leaves the strip white.
void MenuControl::SetItemSelected(const std::string& itemName) {
    zn::SceneObject* row = MenuItemList.Get();
    if (!row) return;
    for (zn::SceneObject* entry : row->Children())
        if (auto* image = entry->GetComponent<zn::Image>())
            image->SetColor(entry->Name() == itemName ? SelectedItemBgColor : zn::Color::White());
}
