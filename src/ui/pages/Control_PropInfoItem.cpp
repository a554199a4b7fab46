/*
 * Fills one list entry's item card from whichever of three kinds of data it is given. LoadData
 * reduces the data to one item row, gathers its attribute lines and passive skill, and hands plain
 * values to ShowInfo, which does the drawing. Attribute lines are clones of a template object that
 * sits in the same list as its copies, so ShowInfo calls ClearAttrItems before it adds new ones.
 * Labels without text are switched off together with their objects.
 */
#include "ui/pages/Control_PropInfoItem.h"

#include <filesystem>
#include <memory>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/ModelType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "engine/scene/SceneObject.h"
#include "ui/pages/CharacterPagesKit.h"
#include "ui/pages/Control_PropInfo.h"
#include "utility/ZkrvResource.h"

using Model::Entity::EProps;
using Model::Logic::LBase;

namespace {

// An empty string counts as blank too, since the search then finds nothing and returns npos.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Switches the label's whole object and not just its text, so a blank line is inactive instead of
// showing as an empty label.
void ShowLine(zn::Text* label, const std::string& text) {
    if (!label) return;
    label->text = text;
    label->Owner().SetActive(!Blank(text));
}

}  // namespace

void Control_PropInfoItem::LoadData(std::any data) {
    Control_ListViewItem::LoadData(data);
    std::shared_ptr<EProps> item;
    // Three ranges steer the rest: -1 means the data named no ID (an item row, or an unknown
    // type), 0 is an empty slot, and a positive ID is looked up in the table.
    int propsID = -1;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. It matches
    // the stored type exactly, so callers must pass a shared_ptr to one of these three classes.
    if (const auto* weapon = std::any_cast<std::shared_ptr<Model::InstanceModel::IMRoleOtherWeapon>>(&data))
        propsID = *weapon ? (*weapon)->PropsID : 0;
    else if (const auto* piece = std::any_cast<std::shared_ptr<Model::InstanceModel::IMRoleEquipment>>(&data))
        propsID = *piece ? (*piece)->PropsID : 0;
    else if (const auto* row = std::any_cast<std::shared_ptr<EProps>>(&data))
        item = *row;
    if (propsID == 0) {
        charpages::SetShown(ContentPanel, false);
        return;
    }
    if (propsID > 0) {
        // An entry that showed an empty slot before has its content hidden, so it is shown again
        // here.
        charpages::SetShown(ContentPanel, true);
        item = LBase::Get<EProps>(propsID);
    }
    if (!item) return;
    std::vector<std::string> attrs;
    const auto sets = LBase::Query<Model::Entity::EPropsFightAttribute>(
        [&](const auto& r) { return r.OwnerID == item->ID && r.Type == Model::Entity::ModelType::Props; });
    // Only the first matching attribute set is used; without one the list stays empty and ShowInfo
    // hides the attribute block.
    if (!sets.empty()) attrs = sets.front()->ListAttrValue(item);
    const auto skill = Control_PropInfo::PassiveSkillOf(*item);
    const std::string passive = skill ? charpages::Text(skill->Description) : std::string();
    ShowInfo(item->Icon, item->GetName(), attrs, charpages::Text(item->Description), passive, item->Pow);
}

void Control_PropInfoItem::ShowInfo(const std::string& icon, const std::string& name,
                                    const std::vector<std::string>& attrs, const std::string& introduction,
                                    const std::string& passiveSkill, int cost) {
    ClearAttrItems();
    // Only the bare file name of the icon path counts: "a/b/sword.png" loads "PropsIcon/sword".
    if (zn::Image* image = ImageIcon.Get())
        image->sprite = ZkrvResource::Load<zn::Sprite>("PropsIcon/" + std::filesystem::path(icon).stem().string());
    charpages::SetText(TextName, name);
    ShowLine(TextIntroduction.Get(), introduction);
    ShowLine(PassiveSkillIntroduction.Get(), passiveSkill);
    if (zn::SceneObject* tmpl = AttrObjTemplate.Get()) {
        zn::SceneObject* list = tmpl->Parent();
        for (const std::string& line : attrs) {
            zn::SceneObject& copy = zn::SceneObject::Clone(*tmpl, list);
            copy.SetActive(true);
            if (auto* text = copy.GetComponent<zn::Text>()) text->text = line;
        }
        // The block is the list's parent, so whatever else it holds is hidden with the lines when
        // there are no attributes.
        if (zn::SceneObject* block = list ? list->Parent() : nullptr) block->SetActive(!attrs.empty());
    }
    // A cost of 0 gives an empty string, which makes ShowLine hide the label; a cost of 5 ends in
    // ":5".
    ShowLine(TextCost.Get(), cost != 0 ? charpages::Text("ui_22") + ":" + std::to_string(cost) : std::string());
}

void Control_PropInfoItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    if (zn::Image* mark = SelectedImage.Get()) mark->Owner().SetActive(isSelected);
}

void Control_PropInfoItem::ClearAttrItems() {
    zn::SceneObject* tmpl = AttrObjTemplate.Get();
    zn::SceneObject* list = tmpl ? tmpl->Parent() : nullptr;
    if (!list) return;
    const auto children = list->Children();
    for (zn::SceneObject* child : children)
        if (child != tmpl) zn::SceneObject::DestroyNow(*child);
}

void Control_PropInfoItem::Hide() { Owner().SetActive(false); }
