// Playing the effects of statuses, keeping them alive and showing one per position by priority.
#include "Model/Logic/status/Status.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void Status::PlayStatusEffect(const Obj&, const std::string&, int, Entity::EffectPlayPositionType, int, bool) {
    NotBuilt("Status::PlayStatusEffect");
}

void Status::UpdateStatusEffect(const Obj&, const ResPtr&) { NotBuilt("Status::UpdateStatusEffect"); }

void Status::UpdateStatusEffect(const Obj&, const ResPtr&, int) { NotBuilt("Status::UpdateStatusEffect"); }

void Status::UpdateBoneEffect(const Obj&, const ResPtr&) { NotBuilt("Status::UpdateBoneEffect"); }

void Status::ComparePositionEffectPriority(const Obj&) { NotBuilt("Status::ComparePositionEffectPriority"); }

}  // namespace Model::Logic
