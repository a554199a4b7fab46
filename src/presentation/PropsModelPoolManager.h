#pragma once
// The item-model pool: the world models of items, made from their templates at "Prefabs/Props/" + name.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class PropsModelPoolManager {
public:
    // An active model of that name at the scene root, or none (logged) when there is no such template.
    static zn::Ref<zn::SceneObject> CreatePropsModel(std::string_view name);
    // Rebuilds the pool of the fixed item models under the persistent pool root, for every gate.
    static void LoadAll();
};
