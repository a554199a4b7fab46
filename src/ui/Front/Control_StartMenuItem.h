#pragma once
// A title-menu entry as a list item: its object name says what it starts.
#include "engine/ui/Visual.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_StartMenuItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Text> text;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("text", &Control_StartMenuItem::text);
    }

    void OnClicked() override;
};
