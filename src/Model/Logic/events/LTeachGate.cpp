#include "Model/Logic/events/LTeachGate.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void LTeachGate::PlayerTeachData() { NotBuilt("LTeachGate::PlayerTeachData"); }
void LTeachGate::PlayerBeforeTeachData() { NotBuilt("LTeachGate::PlayerBeforeTeachData"); }

TeachSystem& TeachSystem::Instance() {
    static TeachSystem instance;
    return instance;
}

}  // namespace Model::Logic
