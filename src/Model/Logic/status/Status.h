#pragma once
// The status engine's class-level operations on characters. This part holds the two readings that item rows make
// of the current player's statuses; the engine itself comes with its own part.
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
    // The attack bonus of a "SoulCage" status that may run now: the archive's kills / 100, at most 999; else 0.
    static int SoulCageAttackAdd(const zn::Ref<zn::SceneObject>& character);
};

}  // namespace Model::Logic
