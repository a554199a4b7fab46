#pragma once
// The doors and switches mounted so far in this run. Never cleared, so they may hold destroyed objects, which
// readers skip.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SkillEventAnalysisInfo;

class LGameObjectManager {
public:
    static inline std::vector<zn::Ref<zn::SceneObject>> AllDoorList;
    static inline std::vector<zn::Ref<zn::SceneObject>> AllSwitchList;

    // Launches the missiles that the event's parameters describe (after the first, "childnode") from the skill
    // caster, owned by the missile caster; behaviour owns the wait of a delayed launch.
    static void CreatObjectMultiple(const zn::Ref<zn::SceneObject>& skillCaster,
                                    const zn::Ref<zn::SceneObject>& missileCaster,
                                    const std::shared_ptr<SkillEventAnalysisInfo>& info,
                                    const zn::Ref<zn::Component>& behaviour, const zn::Ref<zn::SceneObject>& target);
};
