#pragma once
// The doors and switches mounted so far in this run. Never cleared, so they may hold destroyed objects, which
// readers skip.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class LGameObjectManager {
public:
    static inline std::vector<zn::Ref<zn::SceneObject>> AllDoorList;
    static inline std::vector<zn::Ref<zn::SceneObject>> AllSwitchList;
};
