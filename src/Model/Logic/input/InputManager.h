#pragma once
// The input questions every reader asks, and the cache of key and pad bindings by input code.
#include <memory>

#include "Model/Entity/InputCode.h"
#include "Model/InstanceModel/IMOtherStatus.h"

namespace Model::Logic {

class InputManager {
public:
    // Rebuilds the binding cache from the input settings record's working list (the lists themselves, shared).
    static void RefreshKeyCodeCache();
    // The cached bindings of a code, or none when the cache has no entry for it.
    static std::shared_ptr<InstanceModel::InputItemList> GetInputItemByInputCode(Entity::InputCode inputCode);
};

}  // namespace Model::Logic
