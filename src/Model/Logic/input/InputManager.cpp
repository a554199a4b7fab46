#include "Model/Logic/input/InputManager.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

void InputManager::RefreshKeyCodeCache() { NotBuilt("InputManager::RefreshKeyCodeCache"); }

std::shared_ptr<InstanceModel::InputItemList> InputManager::GetInputItemByInputCode(Entity::InputCode) {
    NotBuilt("InputManager::GetInputItemByInputCode");
    return nullptr;
}

}  // namespace Model::Logic
