/*
 * Extends the list item's selection, so that one SetSelected call drives the mark, the icon and
 * the name together.
 */
#pragma once
// A menu list item whose icon and name show its selection.
#include "ui/controls/Control_ListViewItem.h"

class Control_MenuItemBase : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> ImageIcon;
    std::shared_ptr<zn::Sprite> NormalSprite;
    // Shown while selected, NormalSprite otherwise; a null sprite is assigned to the icon as it
    // is.
    std::shared_ptr<zn::Sprite> SelectedSprite;
    zn::Ref<zn::Text> TextName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("ImageIcon", &Control_MenuItemBase::ImageIcon)("NormalSprite", &Control_MenuItemBase::NormalSprite);
        f("SelectedSprite", &Control_MenuItemBase::SelectedSprite)("TextName", &Control_MenuItemBase::TextName);
    }

    void SetSelected(bool isSelected) override;
};
