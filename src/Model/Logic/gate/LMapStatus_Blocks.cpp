#include "Model/Logic/gate/LMapStatus.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LMapStatus::LoadBlocks(const std::shared_ptr<Entity::EGate>&) { NotBuilt("LMapStatus::LoadBlocks"); }

}  // namespace Model::Logic
