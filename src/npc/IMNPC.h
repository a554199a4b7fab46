#pragma once
// The running state of an NPC: its current action and where it looks.
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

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

    // The NPC is on its way back to where it was born; a hit or heal calls it back into the fight.
    bool IsBackToBorn = false;

    // What skill events ask of an NPC.
    // Adds the attacker to the NPC's hostility list (that of its fight action, which the NPC's behaviour brings);
    // without a fight action only IsBackToBorn is cleared.
    void AddToFightHostilityList(const zn::Ref<zn::SceneObject>& target);
    // With a fight action: that action ends its skill, counts its timer down, changes state at once and, when
    // the new state is a skill, attacks with it.
    void DoAiNextCommand();
};
