/*
 * Builds an item card in two stages: ShowProps gathers the texts from the item, attribute and
 * passive skill tables, and ShowInfo puts them on the card. ShowInfo can also be called directly
 * with ready values. Each showing first turns everything on and removes the attribute lines of the
 * previous item, then hides the lines that have nothing to say. SetEmpty and Hide both take the
 * card off the screen, and the next ShowInfo brings it back from either.
 */
#include "ui/pages/Control_PropInfo.h"

#include <filesystem>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/ModelType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"

using Model::Entity::EProps;
using Model::Logic::LBase;
using Model::Logic::LLanguageInfo;

namespace {

constexpr float kFadeInTime = 0.06f;

std::string Localised(const std::string& key) { return LLanguageInfo::GetValue(key).value_or(""); }

// An empty string counts as blank too, since the search finds nothing in it.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// A text line shows its text, or hides when there is nothing to say.
void ShowLine(zn::Text* label, const std::string& text) {
    if (!label) return;
    label->text = text;
    label->Owner().SetActive(!Blank(text));
}

}  // namespace

void Control_PropInfo::ShowProps(int propsid) {
    const auto item = LBase::Get<EProps>(propsid);
    if (!item) {
        SetEmpty();
        return;
    }
    std::vector<std::string> attrs;
    const auto sets = LBase::Query<Model::Entity::EPropsFightAttribute>(
        [propsid](const auto& row) { return row.OwnerID == propsid && row.Type == Model::Entity::ModelType::Props; });
    // Only the first matching attribute row is used; without one the list stays empty and the
    // attribute block is hidden.
    if (!sets.empty()) attrs = sets.front()->ListAttrValue(item);

    const auto skill = PassiveSkillOf(*item);
    const std::string passive = skill ? Localised(skill->Description) : std::string();

    ShowInfo(item->Icon, item->GetName(), attrs, Localised(item->Description), passive, item->Pow);
}

std::shared_ptr<Model::Entity::EPassiveSkills> Control_PropInfo::PassiveSkillOf(const EProps& item) {
    // The number is read only if the cell isn't empty, and a failed conversion falls through to
    // null.
    if (int skillId = 0; !item.SkillIDs.empty() && Utility::TryToInt(item.SkillIDs, skillId))
        return LBase::Get<Model::Entity::EPassiveSkills>(skillId);
    return nullptr;
}

void Control_PropInfo::ShowInfo(const std::string& icon, const std::string& name, const std::vector<std::string>& attrs,
                                const std::string& introduction, const std::string& passiveSkill, int cost) {
    Owner().SetActive(true);
    // Undoes the hiding done by SetEmpty. It must come before the ShowLine calls, or it could
    // switch blank lines that are direct children back on.
    ShowAllChild(true);
    ClearAttrItems();

    if (zn::Image* image = ImageIcon.Get())
        image->sprite = ZkrvResource::Load<zn::Sprite>("PropsIcon/" + std::filesystem::path(icon).stem().string());
    if (zn::Text* label = TextName.Get()) label->text = name;
    ShowLine(TextIntroduction.Get(), introduction);
    ShowLine(PassiveSkillIntroduction.Get(), passiveSkill);

    if (zn::SceneObject* tmpl = AttrObjTemplate.Get()) {
        zn::SceneObject* list = tmpl->Parent();
        for (const std::string& line : attrs) {
            zn::SceneObject& copy = zn::SceneObject::Clone(*tmpl, list);
            copy.SetActive(true);
            if (auto* text = copy.GetComponent<zn::Text>()) text->text = line;
        }
        // The whole block goes, not just its lines, so no empty frame or heading stays behind for
        // an item without attributes.
        if (zn::SceneObject* block = list ? list->Parent() : nullptr) block->SetActive(!attrs.empty());
    }

    // Any cost other than 0 is written after the localised label, a negative one included.
    ShowLine(TextCost.Get(), cost != 0 ? Localised("ui_22") + ":" + std::to_string(cost) : std::string());

    if (zn::Image* panel = GetComponent<zn::Image>()) {
        // Starts the panel white and fully transparent; the tween then brings its alpha to 1 in
        // 0.06 s. Only this image fades, the texts and the icon on the card are not touched.
        panel->SetColor({1, 1, 1, 0});
        const zn::Ref<zn::Image> ref(panel);
        // The panel can be gone while the tween still runs, so both functions test the reference;
        // without a panel the alpha reads as the end value.
        zn::Tween::To([ref] { return ref ? ref->Alpha() : 1.f; },
                      [ref](float a) {
                          if (ref) ref->SetAlpha(a);
                      },
                      1.f, kFadeInTime)
            .SetUpdate(true)
            .SetTarget(zn::Ref<zn::Object>(panel));
    }
}

void Control_PropInfo::SetEmpty() {
    ShowAllChild(false);
    Owner().SetActive(false);
}

void Control_PropInfo::Hide() { Owner().SetActive(false); }

void Control_PropInfo::ShowAllChild(bool show) {
    // Reaches direct children only; deeper objects keep their own active flag.
    const auto children = Owner().Children();
    for (zn::SceneObject* child : children) child->SetActive(show);
}

void Control_PropInfo::ClearAttrItems() {
    zn::SceneObject* tmpl = AttrObjTemplate.Get();
    zn::SceneObject* list = tmpl ? tmpl->Parent() : nullptr;
    if (!list) return;
    // Copied, because DestroyNow changes the parent's own list during the loop.
    const auto children = list->Children();
    for (zn::SceneObject* child : children)
        if (child != tmpl) zn::SceneObject::DestroyNow(*child);
}
