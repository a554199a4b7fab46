#pragma once
// The menu after a finished play-through: a new play-through ("continue") or the title ("restart"). No entry is
// selected until the player moves.
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_PressToMove;

class Page_GameEndSelect : public ContentPage {
public:
    // Its items are Control_EndMenuItem.
    zn::Ref<Control_PressToMove> Menu;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("Menu", &Page_GameEndSelect::Menu);
    }

    void Init() override;
};

// An entry of the end menu; its object name says what it does.
class Control_EndMenuItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Text> text;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("text", &Control_EndMenuItem::text);
    }

    void OnClicked() override;
    // The selection mark grows across in 0.2 s of unscaled time.
    void SetSelected(bool isSelected) override;
};
