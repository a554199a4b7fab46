#pragma once
// The card of one item row: its icon, name, description, the passive skill it brings, its attribute lines and its
// cost. The item box on the play field shows one, as do the pages that change weapons and chips.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

namespace Model::Entity {
class EPassiveSkills;
class EProps;
}  // namespace Model::Entity

class Control_PropInfo : public ObjectBase {
public:
    zn::Ref<zn::Image> ImageIcon;
    zn::Ref<zn::Text> TextName;
    zn::Ref<zn::Text> TextIntroduction;
    zn::Ref<zn::Text> PassiveSkillIntroduction;
    zn::Ref<zn::Text> TextCost;
    // One attribute line, copied once per line under its own parent; the parent's parent is the attribute block.
    zn::Ref<zn::SceneObject> AttrObjTemplate;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_PropInfo;
        f("ImageIcon", &T::ImageIcon)("TextName", &T::TextName)("TextIntroduction", &T::TextIntroduction);
        f("PassiveSkillIntroduction", &T::PassiveSkillIntroduction)("TextCost", &T::TextCost);
        f("AttrObjTemplate", &T::AttrObjTemplate);
    }
    // Fills the card from the item row; an id without a row leaves the card empty and hidden.
    void ShowProps(int propsid);
    // Shows the card with these values; a cost of 0 hides the cost line, empty texts hide their lines.
    void ShowInfo(const std::string& icon, const std::string& name, const std::vector<std::string>& attrs,
                  const std::string& introduction, const std::string& passiveSkill, int cost);
    // Hides the card and everything on it.
    void SetEmpty();
    void Hide();
    void ShowAllChild(bool show);
    // Removes the copied attribute lines, keeping the template.
    void ClearAttrItems();
    // The passive skill the item brings: the row its SkillIDs cell names, read as a number as table cells are.
    // None when the cell is empty, names no row, or is no number at all (a list of several skills): a card is
    // never kept from showing by its item's skill cell.
    static std::shared_ptr<Model::Entity::EPassiveSkills> PassiveSkillOf(const Model::Entity::EProps& item);
};
