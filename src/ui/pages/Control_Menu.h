#pragma once
// The tab bar of the character menu and its focus-navigable twin. Each tab is named after what it opens:
// "mchip", "equipment", "skills", "license", "system", and "exit", which asks whether to leave play for the title.
// Every character page marks its own tab when it opens.
#include <string>

#include "ui/ObjectBase.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_ListViewItem;

class Control_Menu : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }

    // Gives every tab's click to OnItemClicked.
    void OnCreate() override;
    // The previous and next tab keys step along the page tabs.
    void OnFrame() override;

    // One character page replaces the other: with more than two pages stacked the top one closes first.
    void OnItemClicked(zn::SceneObject& sender);
    // Every tab is selected exactly when it is `item`; with none, the first tab is.
    void SetItemSelected(const Control_ListViewItem* item);
    void SetItemSelected(const std::string& name);

    // The page a tab opens; empty for "exit" and for names that open nothing.
    static std::string PageOfTab(const std::string& tabName);
    // Asks whether to leave play; on yes the gate closes and the title comes back.
    static void ShowExitDialog(bool withFocusSwitch);

private:
    void StepTab(int delta);
};

// A menu entry that opens its tab's page on top of the current one, by a click or by Enter from the focus list.
class Control_MenuItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Text> TextName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("TextName", &Control_MenuItem::TextName);
    }

    void OnClicked() override;
};
