/*
 * Writes a debugging text about one character into a label cloned under the UI root.
 * ShowStatusInfo makes the label on first use, stores the character in charObj and fills in the
 * text from Describe. OnFrame calls it again with that stored object, so the figures stay current,
 * and a hidden label is kept for reuse until OnDestroy.
 */
#include "ui/controls/CharAttributeCtr.h"

#include <fmt/format.h>

#include <string>

#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Visual.h"
#include "utility/ZkrvResource.h"

namespace {

constexpr const char* kLabelTemplate = "Prefabs/UI/UIStatusLable";
constexpr const char* kUiRoot = "UI Root";
constexpr int kShowAttack = 1;
constexpr int kShiftRight = 2;
constexpr float kShift = 500;

// The pointer is borrowed from the model's RoleStatus; it is null when the object, its model or
// the role is missing.
const Model::InstanceModel::IMRole* RoleOf(const zn::Ref<zn::SceneObject>& o) {
    const auto* holder = o ? o->GetComponent<CharInstanceModel>() : nullptr;
    return holder ? holder->RoleStatus.get() : nullptr;
}

// The attack against the examined character, or who it is.
std::string Describe(const CharAttributeCtr& c) {
    const auto* target = RoleOf(c.charObj);
    if (!target) return {};
    // Needed in both modes, although only the attack text reads it.
    const auto& t = zn::Deref(target->FightAttribute.get(), "fight attribute");
    if (c.ShowType != kShowAttack) return fmt::format("{} Lv{}", target->Name, target->Level);
    std::string text = fmt::format("{} x {} ({})\n", c.attackValue, c.attackScale, c.attackType);
    // The attacker is optional; without one its line is left out.
    if (const auto* attacker = RoleOf(c.AttackCharObj)) {
        const auto& a = zn::Deref(attacker->FightAttribute.get(), "fight attribute");
        text += fmt::format("ATK {} PEN {} CRI {} x{}\n", a.Attack, a.Penetrate, a.CriticalStrikeOdds, a.Critical);
    }
    text += fmt::format("HP {}/{} DEF {} TOL {}", target->CurHP, t.LifeLimit, t.Defend, t.Tolerance);
    return text;
}

}  // namespace

void CharAttributeCtr::ShowStatusInfo(const zn::Ref<zn::SceneObject>& shown) {
    if (!lab) {
        const auto templ = ZkrvResource::Load(kLabelTemplate);
        zn::SceneObject* root = zn::Scene::Find(kUiRoot);
        // Returning before charObj is set leaves the examined character as it was, and the next
        // call tries again.
        if (!templ || !root) return;
        zn::SceneObject& made = zn::SceneObject::Clone(*templ, root);
        zn::Vec3 at = templ->LocalPosition();
        // The shift is applied only at creation, so a later change of ShowType does not move an
        // existing label.
        if (ShowType == kShiftRight) at.x += kShift;
        made.SetLocalPosition(at);
        made.SetLocalScale(zn::Vec3(1));
        lab = zn::Ref<zn::SceneObject>(&made);
    }
    lab->SetActive(true);
    charObj = shown;
    // charObj has to be set before this, as Describe reads it from the component.
    if (auto* text = lab->GetComponentInChildren<zn::Text>(true)) text->text = Describe(*this);
}

void CharAttributeCtr::OnFrame() {
    const zn::SceneObject* o = charObj.Get();
    if (o && o->ActiveInHierarchy() && o->GetComponent<CharInstanceModel>())
        ShowStatusInfo(charObj);
    else if (lab)
        lab->SetActive(false);
}

void CharAttributeCtr::OnDestroy() {
    if (lab) zn::SceneObject::Destroy(*lab);
}
