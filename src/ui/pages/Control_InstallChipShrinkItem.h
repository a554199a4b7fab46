#pragma once
// A small icon of an installed magic chip with its count, on the battle page; a changed one pulses.
#include <string>

#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_InstallChipShrinkItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> Icon;
    zn::Ref<zn::Text> Num;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("Icon", &Control_InstallChipShrinkItem::Icon)("Num", &Control_InstallChipShrinkItem::Num);
    }
    void Show(const std::string& icon, int num, bool isHaveChange);
};
