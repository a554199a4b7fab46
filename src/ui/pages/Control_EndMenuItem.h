#pragma once
// An entry of the end menu as a list item: "continue" starts a new play-through, "restart" goes back to the title.
#include "engine/ui/Visual.h"
#include "ui/controls/Control_ListViewItem.h"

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
