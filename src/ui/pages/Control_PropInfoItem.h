#pragma once
// A list entry with an item card: a side weapon in a slot, a worn piece or an item row, shown as the item card
// shows it. Without an item (an empty slot) the card's content hides.
#include <any>
#include <string>
#include <vector>

#include "engine/ui/Visual.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_PropInfoItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> ImageIcon;
    zn::Ref<zn::Text> TextName;
    zn::Ref<zn::Text> TextIntroduction;
    zn::Ref<zn::Text> PassiveSkillIntroduction;
    zn::Ref<zn::Text> TextCost;
    zn::Ref<zn::SceneObject> AttrObjTemplate;
    zn::Ref<zn::SceneObject> ContentPanel;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        using T = Control_PropInfoItem;
        f("ImageIcon", &T::ImageIcon)("TextName", &T::TextName)("TextIntroduction", &T::TextIntroduction);
        f("PassiveSkillIntroduction", &T::PassiveSkillIntroduction)("TextCost", &T::TextCost);
        f("AttrObjTemplate", &T::AttrObjTemplate)("ContentPanel", &T::ContentPanel);
    }

    // An IMRoleOtherWeapon, an IMRoleEquipment or an EProps row.
    void LoadData(std::any data) override;
    void SetSelected(bool isSelected) override;
    void OnClicked() override {}
    void ShowInfo(const std::string& icon, const std::string& name, const std::vector<std::string>& attrs,
                  const std::string& introduction, const std::string& passiveSkill, int cost);
    void ClearAttrItems();
    void Hide();
};
