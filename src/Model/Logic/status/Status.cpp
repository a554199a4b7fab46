/*
 * Each function here passes its own qualified name to NotBuilt and, if it has a result, answers
 * with a neutral one: zero, false, an empty value, a new record or the argument it was given. No
 * status record is read or changed in these bodies, and they share no state, so they can be called
 * in any order. Three of them test for a null character first and return before NotBuilt is
 * reached. The names passed are plain text, so renaming a function means changing its string too.
 */
#include "Model/Logic/status/Status.h"

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void Status::AddStatusForPassiveSkill(const zn::Ref<zn::SceneObject>&, int, int) {
    NotBuilt("Status::AddStatusForPassiveSkill");
}

void Status::AddStatusToChar(const zn::Ref<zn::SceneObject>&, const zn::Ref<zn::SceneObject>&, int, int, int, float,
                             int) {
    NotBuilt("Status::AddStatusToChar");
}

void Status::AutomaticInjection(const zn::Ref<zn::SceneObject>&) { NotBuilt("Status::AutomaticInjection"); }

void Status::CheckHPChange(const zn::Ref<zn::SceneObject>&) { NotBuilt("Status::CheckHPChange"); }

void Status::ClearAllDebuffer(const zn::Ref<zn::SceneObject>&) { NotBuilt("Status::ClearAllDebuffer"); }

void Status::ClearCharAllStatusAboutPassiveSkill(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("Status::ClearCharAllStatusAboutPassiveSkill");
}

void Status::ClearCurrentStatusFuncEventList(Entity::StatusFuncType, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("Status::ClearCurrentStatusFuncEventList");
}

// Builds a new set on each call, so a caller may change the result without affecting another
// character, and never receives null.
Status::AttributePtr Status::GetBufferAdd(const IMRolePtr&, const zn::Ref<CharInstanceModel>&, int) {
    NotBuilt("Status::GetBufferAdd");
    return std::make_shared<Entity::EFightRoleAttribute>();
}

// Like GetBufferAdd, the result is newly made for each call and never null, so its fields can be
// read without a test.
std::shared_ptr<Entity::EStatusAttributeScale> Status::GetBufferScale(const IMRolePtr&,
                                                                      const zn::Ref<CharInstanceModel>&, int) {
    NotBuilt("Status::GetBufferScale");
    return std::make_shared<Entity::EStatusAttributeScale>();
}

int Status::GetEnergyLimit(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("Status::GetEnergyLimit");
    return 0;
}

float Status::GetWeaponAttackScale(const zn::Ref<zn::SceneObject>&, int) {
    NotBuilt("Status::GetWeaponAttackScale");
    return 0;
}

// The answer is false with or without a launcher; the null test only decides whether NotBuilt is
// called.
bool Status::IsFuncTypeCanExecute(const zn::Ref<zn::SceneObject>& launcher, Entity::StatusFuncType) {
    if (!launcher) return false;
    NotBuilt("Status::IsFuncTypeCanExecute");
    return false;
}

// The two paths differ: no character gives 0, while a character gets oldTime back, so 2.5 stays
// 2.5. A caller must not read 0 as "unchanged".
float Status::LoadingAccelerator(const zn::Ref<zn::SceneObject>& launcher, float oldTime) {
    if (!launcher) return 0;
    NotBuilt("Status::LoadingAccelerator");
    return oldTime;
}

void Status::RoleStatusTrigger(const zn::Ref<zn::SceneObject>&, Entity::StatusFuncType, bool) {
    NotBuilt("Status::RoleStatusTrigger");
}

int Status::SoulCageAttackAdd(const zn::Ref<zn::SceneObject>& character) {
    if (!character) return 0;
    NotBuilt("Status::SoulCageAttackAdd");
    return 0;
}

// Returns the same pointer it was given, not a copy: changing the result changes the caller's sum,
// and a null sum comes back null.
Status::AttributePtr Status::TriggerEquipmentAdd(const zn::Ref<zn::SceneObject>&, const AttributePtr& sum) {
    NotBuilt("Status::TriggerEquipmentAdd");
    return sum;
}

void Status::TriggerLoseLife(const zn::Ref<zn::SceneObject>&, int) { NotBuilt("Status::TriggerLoseLife"); }

void Status::UpdateCharStatusForEquipment(const zn::Ref<zn::SceneObject>&, const zn::Ref<CharInstanceModel>&) {
    NotBuilt("Status::UpdateCharStatusForEquipment");
}

int Status::VarnikIsGloryAttackAdd(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("Status::VarnikIsGloryAttackAdd");
    return 0;
}

// Unlike VarnikIsGloryAttackAdd, which answers a bonus, this answers the whole defence, so the
// neutral result is the argument and not 0: 120 in gives 120 out.
int Status::VarnikIsGloryDefenseAdd(const zn::Ref<zn::SceneObject>&, int defense) {
    NotBuilt("Status::VarnikIsGloryDefenseAdd");
    return defense;
}

// The result holds no value, so a caller must test has_value() or use the pointer form of
// std::any_cast; the value form throws std::bad_any_cast on it.
std::any Status::TriggerStatusByReturnValue(Entity::StatusFuncType, const zn::Ref<zn::SceneObject>&,
                                            const zn::Ref<zn::SceneObject>&, const std::vector<std::any>&) {
    NotBuilt("Status::TriggerStatusByReturnValue");
    return {};
}

void Status::TriggerDropGoldNumAdd(const zn::Ref<zn::SceneObject>&) { NotBuilt("Status::TriggerDropGoldNumAdd"); }

// The result is an extra share, so 0 means nothing on top of the normal drop, for gold and items
// alike.
float Status::TriggerDropPropNumPercent(const zn::Ref<zn::SceneObject>&, bool) {
    NotBuilt("Status::TriggerDropPropNumPercent");
    return 0;
}

void Status::TriggerUseShortcutKey(const zn::Ref<zn::SceneObject>&) { NotBuilt("Status::TriggerUseShortcutKey"); }

void Status::UpdateStatusTime(const zn::Ref<zn::SceneObject>&, const zn::Ref<CharInstanceModel>&, bool) {
    NotBuilt("Status::UpdateStatusTime");
}

}  // namespace Model::Logic
