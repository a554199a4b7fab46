// Skill replacement, no-cost casts, heavy energy use, life-share damage bonuses, kills and linked statuses.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

int Status::ReplaceSkill(const Obj&, int skillID, bool, bool) {
    NotBuilt("Status::ReplaceSkill");
    return skillID;
}

bool Status::TriggerEnergyConservation(const Obj&, int, bool) {
    NotBuilt("Status::TriggerEnergyConservation");
    return false;
}

void Status::TriggerMoreEnergyConsume(const Obj&, int, bool, int) { NotBuilt("Status::TriggerMoreEnergyConsume"); }

int Status::TriggerHPTransformDamage(const Obj&, int currentDamage) {
    NotBuilt("Status::TriggerHPTransformDamage");
    return currentDamage;
}

int Status::TriggerTargetLowerHPIncreaseDamage(const Obj&, const Obj&, int currentDamage) {
    NotBuilt("Status::TriggerTargetLowerHPIncreaseDamage");
    return currentDamage;
}

void Status::TriggerKillEnemy(const Obj&) { NotBuilt("Status::TriggerKillEnemy"); }

void Status::CheckMoveAddStatus(const Obj&) { NotBuilt("Status::CheckMoveAddStatus"); }

void Status::TriggerMoveAddStatus(const Obj&) { NotBuilt("Status::TriggerMoveAddStatus"); }

}  // namespace Model::Logic
