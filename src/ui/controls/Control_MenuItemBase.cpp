/*
 * Selecting a menu item updates the base mark first, then shows its name and swaps its icon; unset
 * parts are skipped.
 */
#include "ui/controls/Control_MenuItemBase.h"

#include "engine/scene/SceneObject.h"

void Control_MenuItemBase::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    if (zn::Text* name = TextName.Get()) name->Owner().SetActive(isSelected);
    if (zn::Image* icon = ImageIcon.Get()) icon->sprite = isSelected ? SelectedSprite : NormalSprite;
}
