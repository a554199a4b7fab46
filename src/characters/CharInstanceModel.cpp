/*
 * Runs the per-character bookkeeping that the status engine, the skills and the clones share
 * through one component. Each frame the cooldowns go down first, then the status engine advances
 * the records, and only then are the status strip and the character's life looked at, so both see
 * the result of that tick. Between frames, other code adds cooldowns, energy bonuses and clones to
 * the lists here and queries them by name, id or type. Lookups return an empty pointer when
 * nothing matches, and references to scene objects are checked before use because their targets
 * can vanish at any time.
 */
#include "characters/CharInstanceModel.h"

#include <algorithm>

#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/skills/LSkills.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "skills/SkillCoolTimeInfo.h"
#include "ui/controls/Control_MonstersBufferStrip.h"

using Model::Entity::StatusFuncType;
using Model::InstanceModel::IMRoleAttribute;
using Model::Logic::Status;

namespace {

// Waits, then tells every clone of the list as it is then to end itself on its next update.
zn::Routine ClearReplisomesLater(zn::Ref<CharInstanceModel> holder, float time) {
    // The character may be gone after the wait, so the routine carries a reference instead of a
    // plain pointer and tests it before touching the list.
    co_await zn::WaitSeconds(time);
    if (!holder) co_return;
    const auto snapshot = holder->allReplisomeList;
    for (const auto& clone : snapshot)
        if (clone)
            if (auto* rep = clone->GetComponent<ReplisomeObj>()) rep->LifeTime = 0;
}

}  // namespace

void CharInstanceModel::OnFirstFrame() { Weapon = "weapon_knife_01"; }

void CharInstanceModel::OnFrame() {
    // Leaving play by a tap parks the characters during the frame's pointer events: a holder that goes at the
    // frame's end has nothing more to count.
    if (IsDestroyed() || !Model::Logic::LWeather::GateCameraObj) return;
    // The controller is looked up until it is found, so it may be added to the object later than
    // this component.
    if (!charCtr) charCtr = GetRef<CharCtr>();
    if (!charCtr) return;
    if (!charCtr->roleEntity) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("没找到角色{}的实体数据!", Owner().Name());
        return;
    }
    // For a caster the tick ends here: no cooldown, status or death is handled for it.
    if (charCtr->isCaster) return;

    // From here on a role record is required, so RoleStatus has to be set before a controller with
    // a role entity is ticked.
    auto& role = zn::Deref(RoleStatus.get(), "role record");
    const float dt = zn::Time::Delta();
    // A cooldown can end slightly below 0, for example 0.01 - 0.02 = -0.01, and then stays there.
    // Readers should therefore test for above 0, not for equality with 0.
    for (const auto& cooling : role.InteractionCoolingList)
        if (cooling && cooling->Cooling > 0) cooling->Cooling -= dt;
    for (const auto& cooling : allNoMotionSkillCoolingTimeList)
        if (cooling && cooling->currentCoolingTime > 0) cooling->currentCoolingTime -= dt;

    const zn::Ref<zn::SceneObject> self = OwnerRef();
    // Closing play destroys the characters within the frame; a holder on its way out counts no more time.
    const zn::Ref<CharInstanceModel> holder = GetRef<CharInstanceModel>();
    if (!holder) return;
    // The references are taken before this call and passed to it, so the status engine can tell
    // when the object goes away during the tick.
    Status::UpdateStatusTime(self, holder, true);
    // Tested after the tick, so a character whose last record was just removed does not ask for a
    // strip.
    if (!m_CharStatusResList.empty()) Control_MonstersBufferStrip::CreateBufferStripByMonster(self);

    // The death sequence ignores the calls that come while it runs.
    if (role.CurHP == 0 && charCtr) charCtr->CharDead(nullptr, zn::Vec3(0), 0, true);
}

bool CharInstanceModel::IsHaveCurrentStatus(StatusFuncType kind) const {
    return Status::IsHaveCurrentStatusFunc(kind, this);
}

// Empty entries are skipped and the first match wins.
CharInstanceModel::TransformPtr CharInstanceModel::GetEnergyTransformInfo(int skillID) const {
    for (const auto& info : m_CharEnergyTransformList)
        if (info && info->m_SkillID == skillID) return info;
    return nullptr;
}

CharInstanceModel::TransformPtr CharInstanceModel::GetEnergyTransformAddInfo(int skillID) const {
    const std::string id = std::to_string(skillID);
    for (const auto& info : m_CharEnergyTransformList)
        if (info && info->m_AddBufferSkill.find(id) != std::string::npos) return info;
    return nullptr;
}

// The sums go straight into the caller's record, so applying the same bonus twice counts it twice.
// Each whole-point bonus is truncated on its own before it is added: two bonuses of 0.6 Attack add
// 0, not 1. The rates from Critical on are added unrounded.
std::shared_ptr<IMRoleAttribute> CharInstanceModel::SetRoleTransformAttribute(
    const std::shared_ptr<IMRoleAttribute>& attr, const TransformPtr& cSet) {
    if (!cSet) return attr;
    auto& a = zn::Deref(attr.get(), "attribute record");
    a.Attack += zn::ToInt(cSet->m_AttackTransformAdd);
    a.Defend += zn::ToInt(cSet->m_DefendTransformAdd);
    a.Penetrate += zn::ToInt(cSet->m_PenetrateTransformAdd);
    a.Sunder += zn::ToInt(cSet->m_SunderTransformAdd);
    a.Tolerance += zn::ToInt(cSet->m_ToleranceTransformAdd);
    a.Critical += cSet->m_CriticalTransformAdd;
    a.CriticalStrikeOdds += cSet->m_CriticalStrikeTransformAdd;
    a.SwordDamageAdd += cSet->m_SwordDamageAddTransformAdd;
    a.SwordDamageDerate += cSet->m_SwordDamageDerateTransformAdd;
    a.BlowDamageAdd += cSet->m_BlowDamageAddTransformAdd;
    a.BlowDamageDerate += cSet->m_BlowDamageDerateTransformAdd;
    a.EnergyDamageAdd += cSet->m_EnergyDamageAddTransformAdd;
    a.EnergyDamageDerate += cSet->m_EnergyDamageDerateTransformAdd;
    return attr;
}

// Removes at most one bonus, the first with this ID; an unknown ID changes nothing.
void CharInstanceModel::RemoveTransformInfo(const std::string& ID) {
    const auto found = std::find_if(m_CharEnergyTransformList.begin(), m_CharEnergyTransformList.end(),
                                    [&](const TransformPtr& info) { return info && info->ID == ID; });
    if (found != m_CharEnergyTransformList.end()) m_CharEnergyTransformList.erase(found);
}

std::vector<zn::Ref<zn::SceneObject>> CharInstanceModel::GetSpecialReplisomeList() const {
    std::vector<zn::Ref<zn::SceneObject>> special;
    for (const auto& clone : allReplisomeList) {
        // Stale references remain in the list until the next AddReplisome, so each clone is
        // checked before its type is read.
        const auto* rep = clone ? clone->GetComponent<ReplisomeObj>() : nullptr;
        if (rep && (rep->ReplisomeType == 2 || rep->ReplisomeType == 4)) special.push_back(clone);
    }
    return special;
}

// Cleaning up here keeps the list from growing with ended clones. Repeats are not filtered: a
// clone added twice is listed twice, and RemoveReplisome takes out one of the two.
void CharInstanceModel::AddReplisome(const zn::Ref<zn::SceneObject>& repObj) {
    std::erase_if(allReplisomeList, [](const zn::Ref<zn::SceneObject>& clone) {
        return !clone || !clone->ActiveInHierarchy() || !clone->GetComponent<ReplisomeObj>();
    });
    allReplisomeList.push_back(repObj);
}

void CharInstanceModel::RemoveReplisome(const zn::Ref<zn::SceneObject>& repObj) {
    const auto found = std::find(allReplisomeList.begin(), allReplisomeList.end(), repObj);
    if (found != allReplisomeList.end()) allReplisomeList.erase(found);
}

void CharInstanceModel::DelayClearReplisome(float time) {
    StartRoutine(ClearReplisomesLater(GetRef<CharInstanceModel>(), time));
}

// An entry stays in the list after its time has run out, so finding one is not enough; its time
// must also be above 0.
bool CharInstanceModel::IsCoolingTimeOfNoMotionTime(const std::string& name) const {
    const auto info = GetOne(allNoMotionSkillCoolingTimeList, name);
    return info && info->currentCoolingTime > 0;
}

CharInstanceModel::CoolTimePtr CharInstanceModel::GetOne(const std::vector<CoolTimePtr>& list,
                                                         const std::string& name) {
    for (const auto& info : list)
        if (info && info->skillName == name) return info;
    return nullptr;
}

// The skill record is looked up by name and role together, so "dash" cast by a role named "hero"
// needs the key "dash_hero". The cooldown itself is stored under the bare name, which is what
// IsCoolingTimeOfNoMotionTime expects. A key without a record starts no cooldown.
void CharInstanceModel::AddCoolingTimeOfNoMotionInfo(const std::string& name,
                                                     const zn::Ref<zn::SceneObject>& Launcher) {
    const auto& launcherCtr = zn::Deref(Launcher.Get(), "launcher").GetComponent<CharCtr>();
    const std::string key = name + "_" + zn::Deref(launcherCtr, "character controller").GetRealRoleName();
    const auto& motions = Model::Logic::LSkills::AllMotionList(false);
    const auto found = motions.find(key);
    if (found == motions.end() || !found->second) return;
    const auto& skill = *found->second;
    // The percentage is a fraction added to 1: 8 seconds with 0.25 gives 8 * 1.25 = 10 seconds.
    const double cooling =
        skill.SkillCoolingTime * (1 + static_cast<double>(Status::GetSkillCoolingTimePercent(Launcher, skill.ID)));
    // A second cast restarts the existing entry at the full time instead of adding to what is
    // left, which also keeps one entry per name.
    if (auto info = GetOne(allNoMotionSkillCoolingTimeList, name)) {
        info->currentCoolingTime = cooling;
        return;
    }
    auto info = std::make_shared<SkillCoolTimeInfo>();
    info->skillName = name;
    info->currentCoolingTime = cooling;
    allNoMotionSkillCoolingTimeList.push_back(info);
}

// The entries are shared with the source list, not copied, so a countdown in one shows in the
// other. Names are not compared; for a repeated name GetOne returns the earlier entry.
void CharInstanceModel::SetNoMotionSkillCoolingTimeInfoList(const std::vector<CoolTimePtr>& list) {
    allNoMotionSkillCoolingTimeList.insert(allNoMotionSkillCoolingTimeList.end(), list.begin(), list.end());
}
