#pragma once
// The input questions every reader asks, and the cache of key and pad bindings by input code.
#include <memory>
#include <unordered_map>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/InstanceModel/IMOtherStatus.h"

namespace Model::Logic {

class InputManager {
public:
    // The binding cache: input code (as its number) to the very binding list of the stored settings.
    static inline std::unordered_map<int, std::shared_ptr<InstanceModel::InputItemList>> keyCodeList;

    // Whether the code is in that state this frame: Down (pressed this frame), Up (released this frame), or held
    // (Press, and None, which reads like Press). False during a gate change, and for the two attacks without a
    // weapon. A true Down answer with playSound plays the interface sound of the code.
    static bool HaveInput(Entity::InputCode inputCode, Entity::KeyPressType pressType, bool playSound);
    // The confirm press of a notice or a result card: the interface's enter code this frame, or either enter key
    // itself, so that a player who rebound the code can still go on.
    static bool EnterPressed();
    // Rebuilds the binding cache from the input settings record's working list (the lists themselves, shared).
    static void RefreshKeyCodeCache();
    // The cached bindings of a code, or none when the cache has no entry for it.
    static std::shared_ptr<InstanceModel::InputItemList> GetInputItemByInputCode(Entity::InputCode inputCode);
};

}  // namespace Model::Logic
