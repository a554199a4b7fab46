// Statuses that shape skills: the facing test, shields, enabled and emphasised skills, replacement windows,
// silence, energy transforms, longer statuses from the player, caster damage, combo count, hot-bar refill.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

bool Status::JudgeFoward(const Obj&, const Obj&, Entity::DirectionType) {
    NotBuilt("Status::JudgeFoward");
    return false;
}

bool Status::IsJudgeForward(Entity::StatusFuncType, const Obj&, const Obj&) {
    NotBuilt("Status::IsJudgeForward");
    return false;
}

int Status::TriggerCurrentStatusFunc(Entity::StatusFuncType, const Obj&, const Obj&, int damage) {
    NotBuilt("Status::TriggerCurrentStatusFunc");
    return damage;
}

void Status::TriggerEnableSkill(const Obj&, const ResPtr&) { NotBuilt("Status::TriggerEnableSkill"); }

void Status::RemoveEnableSkill(const Obj&, const ResPtr&) { NotBuilt("Status::RemoveEnableSkill"); }

void Status::SelfSkillEmphasis(const RowPtr&, const Obj&) { NotBuilt("Status::SelfSkillEmphasis"); }

void Status::TriggerReplaceSkillWaitingTime(const Obj&, const std::string&) {
    NotBuilt("Status::TriggerReplaceSkillWaitingTime");
}

bool Status::IsSilenceSkill(const Obj&, int, bool) {
    NotBuilt("Status::IsSilenceSkill");
    return false;
}

bool Status::TriggerEnergyTransformTime(const Obj&, const ResPtr&, int) {
    NotBuilt("Status::TriggerEnergyTransformTime");
    return false;
}

bool Status::TriggerEnergyTransform(const Obj&) {
    NotBuilt("Status::TriggerEnergyTransform");
    return false;
}

void Status::TriggerCastStatusChangeTime(int, const Obj&) { NotBuilt("Status::TriggerCastStatusChangeTime"); }

void Status::TriggerStatusCasterDamege(const Obj&, const Obj&, const ResPtr&) {
    NotBuilt("Status::TriggerStatusCasterDamege");
}

int Status::GetCharComboCount(const Obj&) {
    NotBuilt("Status::GetCharComboCount");
    return 0;
}

void Status::TriggerAddHotBarNum(const Obj&) { NotBuilt("Status::TriggerAddHotBarNum"); }

std::vector<Status::Obj> Status::GetTriggerReplisomeEventObjs(const Obj&, const ResPtr&) {
    NotBuilt("Status::GetTriggerReplisomeEventObjs");
    return {};
}

}  // namespace Model::Logic
