#include "world/LevelTriggers.h"
#include "utility/NotBuilt.h"

void NormalTriger::Load(const std::shared_ptr<Model::Entity::EGateObject>&) { NotBuilt("NormalTriger::Load"); }
