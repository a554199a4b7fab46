// Tolerance interrupts, equipment bonuses, counter and defence skills, clone values, silence and hit counters.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

bool Status::IsEnforeInterruptOnTorlence(const Obj&) {
    NotBuilt("Status::IsEnforeInterruptOnTorlence");
    return false;
}

std::vector<Status::Obj> Status::GetEnforeInterruptObjsOnTorlence(const Obj&, const std::vector<Obj>& Receviers) {
    NotBuilt("Status::GetEnforeInterruptObjsOnTorlence");
    return Receviers;
}

Status::AttributePtr Status::TriggerEquipmentAdd(const Obj&, const AttributePtr& sum) {
    NotBuilt("Status::TriggerEquipmentAdd");
    return sum;
}

void Status::TriggerSkillSpecialEvent(const Obj&, int) { NotBuilt("Status::TriggerSkillSpecialEvent"); }

void Status::TriggerSkillEmphasis(const Obj&, int, int) { NotBuilt("Status::TriggerSkillEmphasis"); }

void Status::TriggerKillEnemyBaseOnTorlence(const Obj&, const Obj&, const std::vector<Obj>&) {
    NotBuilt("Status::TriggerKillEnemyBaseOnTorlence");
}

bool Status::TriggerDefendQE(const Obj&, const Obj&) {
    NotBuilt("Status::TriggerDefendQE");
    return false;
}

float Status::TriggerAddIterruptInvincibleTime(const Obj&) {
    NotBuilt("Status::TriggerAddIterruptInvincibleTime");
    return 0;
}

void Status::TriggerLoseLifeValueDefend(const Obj&, int&, const std::string&) {
    NotBuilt("Status::TriggerLoseLifeValueDefend");
}

void Status::TriggerLoseLifeDefend(const Obj&, int&, const std::string&) { NotBuilt("Status::TriggerLoseLifeDefend"); }

int Status::GetEnergyLimit(const Obj&) {
    NotBuilt("Status::GetEnergyLimit");
    return 0;
}

float Status::GetReplisomeState(const Obj&, int) {
    NotBuilt("Status::GetReplisomeState");
    return 0;
}

float Status::GetReplisomeAddTime(const Obj&, const Obj&) {
    NotBuilt("Status::GetReplisomeAddTime");
    return 0;
}

float Status::GetCharComboValidTime(const Obj&) {
    NotBuilt("Status::GetCharComboValidTime");
    return 0;
}

bool Status::IsSilenceReboundKnife(const Obj&, bool) {
    NotBuilt("Status::IsSilenceReboundKnife");
    return false;
}

bool Status::IsSilenceDefendSkill(const Obj&, bool) {
    NotBuilt("Status::IsSilenceDefendSkill");
    return false;
}

void Status::TriggerEquipmentEffect(const Obj&, const Obj&, zn::Vec3, bool) {
    NotBuilt("Status::TriggerEquipmentEffect");
}

void Status::TriggerSpecialInjuredCount(const Obj&) { NotBuilt("Status::TriggerSpecialInjuredCount"); }

void Status::UpdateSpecialInjuredCountEffect(const Obj&, int) { NotBuilt("Status::UpdateSpecialInjuredCountEffect"); }

}  // namespace Model::Logic
