#pragma once
// The item-model pool: the world models of items, made from their templates at "Prefabs/Props/" + name.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class PropsModelPoolManager {
public:
    static inline std::string PoolName = "PropsModelPoolManager";
    // Template name -> the ready, inactive copies, taken from the front.
    static inline std::vector<std::pair<std::string, std::vector<zn::Ref<zn::SceneObject>>>> gameobjectPool;

    // An active model of that name at the scene root, or none (logged) when there is no such template.
    static zn::Ref<zn::SceneObject> CreatePropsModel(std::string_view name);
    // Rebuilds the pool of the fixed item models under the persistent pool root, for every gate.
    static void LoadAll();
};
