#include "Model/Logic/input/InputManager.h"

#include "Model/DAL/OtherStatusManager.h"
#include "engine/core/Check.h"

namespace Model::Logic {

void InputManager::RefreshKeyCodeCache() {
    auto settings = DAL::OtherStatusManager::Instance().OtherStatus;
    keyCodeList.clear();
    if (!settings) return;
    for (const auto& mapping : settings->KeyCodeList) {
        if (!mapping) continue;
        const int code = static_cast<int>(mapping->Code);
        // Each code is bound once; a second mapping ends the refresh with what was added before it.
        if (keyCodeList.contains(code)) zn::Fail("InputManager: the key bindings name input code {} twice", code);
        keyCodeList.emplace(code, mapping->InputList);
    }
}

std::shared_ptr<InstanceModel::InputItemList> InputManager::GetInputItemByInputCode(Entity::InputCode inputCode) {
    auto found = keyCodeList.find(static_cast<int>(inputCode));
    return found == keyCodeList.end() ? nullptr : found->second;
}

}  // namespace Model::Logic
