// Statuses reacting to hits, combo hits, interrupts, lethal changes, life loss, hit counts and pick-ups.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void Status::Aura(const Obj&, const Obj&) { NotBuilt("Status::Aura"); }

void Status::HitTrigger(const Obj&, const Obj&, int, const std::string&) { NotBuilt("Status::HitTrigger"); }

void Status::ComboHitTrigger(const Obj&, const Obj&, int) { NotBuilt("Status::ComboHitTrigger"); }

void Status::GetHitTrigger(const Obj&, const Obj&) { NotBuilt("Status::GetHitTrigger"); }

void Status::TriggerInterrupt(Entity::StatusFuncType, const Obj&, const Obj&) { NotBuilt("Status::TriggerInterrupt"); }

void Status::DeadTrigger(const Obj&, int) { NotBuilt("Status::DeadTrigger"); }

void Status::TriggerDeadDamageEvent(const Obj&, int) { NotBuilt("Status::TriggerDeadDamageEvent"); }

void Status::ClearHideStatus(const Obj&, const Obj&, const std::string&, float) { NotBuilt("Status::ClearHideStatus"); }

void Status::TriggerStealEffect(Entity::StatusFuncType, const Obj&, const Obj&, float) {
    NotBuilt("Status::TriggerStealEffect");
}

void Status::TriggerLoseLife(const Obj&, int) { NotBuilt("Status::TriggerLoseLife"); }

void Status::TriggerLifeRebound(const Obj&) { NotBuilt("Status::TriggerLifeRebound"); }

void Status::TriggerInjuredCountToDefend(const Obj&, Entity::AttackDistanceType) {
    NotBuilt("Status::TriggerInjuredCountToDefend");
}

void Status::TriggerPickProp() { NotBuilt("Status::TriggerPickProp"); }

}  // namespace Model::Logic
