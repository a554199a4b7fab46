#pragma once
// The running state of an NPC: its current action and where it looks.
#include <memory>
#include <optional>

#include "engine/core/Math.h"

// One action an NPC runs (patrol, fight, talk ...).
class NPCAction {
public:
    virtual ~NPCAction() = default;
    // Ends the action.
    virtual void EndAction();
};

class IMNPC {
public:
    std::shared_ptr<NPCAction> CurrentAction;
    std::optional<zn::Vec3> CurrentLookAt;
};
