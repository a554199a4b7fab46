#pragma once
// The status engine's class-level operations on characters. This part holds the two readings that item rows make
// of the current player's statuses; the engine itself comes with its own part.
#include <any>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class Status {
public:
    // Whether the first status function row of that kind among the character's current statuses can run now;
    // false for no character, no status holder or no active status of the kind.
    static bool IsFuncTypeCanExecute(const zn::Ref<zn::SceneObject>& launcher, Entity::StatusFuncType funcType);
    // oldTime shortened by each runnable "LoadingAccelerator" function row of the character; 0 for no character.
    static float LoadingAccelerator(const zn::Ref<zn::SceneObject>& launcher, float oldTime);
    // Runs the character's status function rows of a counter kind (level-up, material, achievement ...).
    static void RoleStatusTrigger(const zn::Ref<zn::SceneObject>& launcher, Entity::StatusFuncType type,
                                  bool isTrigger);
    // The attack bonus of a "SoulCage" status that may run now: the archive's kills / 100, at most 999; else 0.
    static int SoulCageAttackAdd(const zn::Ref<zn::SceneObject>& character);
    // The value that the launcher's statuses of a kind give; for "DropPercent" a float, the largest percent.
    static std::any TriggerStatusByReturnValue(Entity::StatusFuncType kind, const zn::Ref<zn::SceneObject>& launcher,
                                               const zn::Ref<zn::SceneObject>& receiver,
                                               const std::vector<std::any>& paramets);
};

}  // namespace Model::Logic
