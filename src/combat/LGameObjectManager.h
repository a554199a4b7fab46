#pragma once
// The doors and switches mounted so far in this run. Never cleared, so they may hold destroyed objects, which
// readers skip.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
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
    // Makes every missile of a launch in this frame.
    static void CreateObject(const std::string& launchObjBind, int maxMissileCount,
                             const zn::Ref<zn::SceneObject>& missileBronArea, bool nearPlayerX, bool nearPlayerY,
                             const zn::Ref<zn::SceneObject>& skillCaster, const zn::Ref<zn::SceneObject>& missileCaster,
                             const std::string& objectName, const std::shared_ptr<SkillEventAnalysisInfo>& info,
                             float angle, zn::Vec3 offset, const zn::Ref<zn::SceneObject>& target,
                             const std::string& pointName, const std::string& attackForward);
    // The same, one missile every `delay` seconds of game time.
    static zn::Routine CoroutineCreateObject(std::string launchObjBind, int maxMissileCount,
                                             zn::Ref<zn::SceneObject> missileBronArea, bool nearPlayerX,
                                             bool nearPlayerY, zn::Ref<zn::SceneObject> skillCaster,
                                             zn::Ref<zn::SceneObject> missileCaster, std::string objectName,
                                             std::shared_ptr<SkillEventAnalysisInfo> info, float angle, zn::Vec3 offset,
                                             zn::Ref<zn::SceneObject> target, std::string pointName,
                                             std::string attackForward, float delay);
    // Makes one missile; a failure is logged and makes nothing.
    static void CreatObjectOne(const std::string& launchObjBind, const zn::Ref<zn::SceneObject>& skillCaster,
                               const zn::Ref<zn::SceneObject>& missileCaster, const std::string& objectName,
                               const std::shared_ptr<SkillEventAnalysisInfo>& info, zn::Vec3 missilePosition,
                               float angle, bool nearPlayerX, bool nearPlayerY, zn::Vec3 offset,
                               const zn::Ref<zn::SceneObject>& target, const zn::Ref<zn::SceneObject>& missileBronArea,
                               const zn::Ref<zn::SceneObject>& missleFollowTarget, const std::string& pointName,
                               const std::string& attackForward, int AddInitAngle, float NoTargetMoveY);
    // Whether level geometry or a breakable object lies between the two points.
    static bool IsHaveBox(zn::Vec3 startpos, zn::Vec3 EndPos);
};
