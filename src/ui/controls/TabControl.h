#pragma once
// A strip of tabs: the selected tab takes the selection colour.
#include <functional>
#include <string>

#include "engine/ui/Events.h"
#include "ui/ObjectBase.h"

class TabControl : public ObjectBase {
public:
    zn::Ref<zn::SceneObject> SelectedTab;
    zn::Ref<zn::SceneObject> TabItemList;
    zn::Color SelectedTabBgColor = zn::Color::White();
    std::function<void(zn::SceneObject&)> OnTabItemClicked;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("SelectedTab", &TabControl::SelectedTab)("TabItemList", &TabControl::TabItemList);
        f("SelectedTabBgColor", &TabControl::SelectedTabBgColor);
    }

    using ObjectBase::Init;
    void Init(std::function<void(zn::SceneObject&)> tabClicked, zn::Color selectedTabBgColor);
    void TabItem_OnClicked(zn::SceneObject& tab, zn::PointerEvent& eventData);
};

// A page's menu bar: each entry is named after the page it opens as a root page.
class MenuControl : public ObjectBase {
public:
    zn::Ref<zn::SceneObject> MenuItemList;
    zn::Color SelectedItemBgColor = zn::Color::White();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("MenuItemList", &MenuControl::MenuItemList)("SelectedItemBgColor", &MenuControl::SelectedItemBgColor);
    }

    void OnFirstFrame() override;
    void MenuItem_OnClicked(zn::SceneObject& item, zn::PointerEvent& eventData);
    void SetItemSelected(const std::string& itemName);
};
