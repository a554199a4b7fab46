// Events that barriers and gravity fields run at themselves, and the end of what they spawned.
#include "combat/SkillObjectEvents.h"

#include <cmath>

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/LifeTimeCtr.h"
#include "engine/core/Log.h"
#include "presentation/EffectCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/ZkrvResource.h"

namespace SkillObjectEvents {

void LogInfo(const std::string& text) {
    if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{}", text);
}

// No object at all counts as facing right. A character that has a state record is answered from
// that record, so its yaw is not consulted; without the record it falls through to the yaw test
// below.
bool FacesRight(const ObjRef& obj) {
    if (!obj) return true;
    if (auto* ctr = obj->GetComponent<CharCtr>(); ctr && ctr->m_CharStatesParams)
        return ctr->m_CharStatesParams->IsCharForword;
    // The sign can be dropped because yaw and -yaw lean to the same side: -300 becomes 300 and
    // faces right, just as its equal 60 does. Whole turns are folded away, so 450 becomes 90.
    // Exactly 90 and 270 count as left.
    const float yaw = std::fmod(std::fabs(obj->Euler().y), 360.f);
    return yaw < 90.f || yaw > 270.f;
}

std::shared_ptr<Model::Entity::EGameObject> MissileRow(GameObjectBase& missile) {
    return missile.MissileObj ? missile.MissileObj : missile.GetMissleInfo();
}

namespace {

// The controller's own name wins; only when it is empty or there is no controller is the name
// looked up through the role id. The owner is dereferenced unchecked, so callers must rule out an
// absent one first, as ActionEvents does.
std::string RoleNameOf(const ObjRef& owner) {
    if (auto* ctr = owner->GetComponent<CharCtr>(); ctr && !ctr->m_RoleName.empty()) return ctr->m_RoleName;
    if (auto* model = owner->GetComponent<CharInstanceModel>(); model && model->RoleStatus)
        if (const auto role = Model::Logic::LBase::Get<Model::Entity::ERole>(model->RoleStatus->RoleID))
            return role->RoleName;
    return {};
}

}  // namespace

const EventList* ActionEvents(const ObjRef& owner, const std::string& actionName) {
    if (!owner || actionName.empty()) return nullptr;
    return Model::Logic::LCharSkillExecutor::GetEvent(RoleNameOf(owner), actionName, 0, 1);
}

ObjRef Run(const EventPtr& paramsinfo, bool isRange, const EventList& paramsInfos, const ObjRef& at,
           const ObjRef& owner, bool isfollow) {
    if (!paramsinfo || !at) return {};
    if (!isRange) {
        zn::Ref<zn::Component> behaviour;
        // An owner without a character controller still runs the event, with an empty behaviour
        // reference.
        if (owner)
            if (auto* ctr = owner->GetComponent<CharCtr>()) behaviour = zn::Ref<zn::Component>(ctr);
        SkillEventsAct::ExecuteEvent(paramsinfo, std::nullopt, at, behaviour, owner, {});
        return {};
    }
    if (!paramsinfo->AreaParams) return {};
    const AreaParamsInfo& settings = *paramsinfo->AreaParams;
    const auto source = ZkrvResource::Load("Prefabs/SkillArea/" + settings.m_AreaName);
    if (!source) {
        LogInfo("Can not find SkillArea Object named: " + settings.m_AreaName);
        return {};
    }
    zn::SceneObject& obj = zn::SceneObject::Clone(*source);
    if (isfollow) {
        obj.SetParent(at.Get(), false);
        // A following area keeps the template's position as its offset: a template at (1, 0, 0)
        // stands one unit along the local x of `at`. The branch below ignores that offset and uses
        // the world position of `at`.
        obj.SetLocalPosition(source->Position());
    } else {
        obj.SetPosition(at->Position());
    }
    // A fighting clone lives at least as long as the areas it spawns.
    if (owner && owner->Name().find("_Caster") != std::string::npos)
        if (auto* life = owner->GetComponent<LifeTimeCtr>())
            life->m_LifeTime = std::max(life->m_LifeTime, settings.m_LifeTime);

    auto* area = obj.GetComponent<AreaDetectionCtr>();
    if (!area) area = &obj.AddComponent<AreaDetectionCtr>();
    area->Init(owner, false);
    area->TakeSettings(settings);
    // This must stay after Init and TakeSettings, so that it holds whatever those two calls set.
    area->m_NeedRayJudge = false;
    // The given list replaces the single event rather than adding to it: `paramsinfo` then
    // supplies only the area settings, unless the list names it too. The area holds its own list,
    // so when SkillObstacleCtr erases an entry there, the caller's list keeps it.
    area->m_FullEventInfoList = paramsInfos.empty() ? EventList{paramsinfo} : paramsInfos;
    return ObjRef(&obj);
}

void EndAll(const std::vector<ObjRef>& list) {
    // Ending an area may change what its owner keeps.
    const std::vector<ObjRef> copy = list;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const ObjRef& obj : copy) {
        if (!obj) continue;
        if (auto* area = obj->GetComponent<AreaDetectionCtr>()) {
            area->DestoryArea();
        } else if (auto* effect = obj->GetComponent<EffectCtr>()) {
            if (!effect->isDestory) effect->lasttime = 0;
        }
    }
}

}  // namespace SkillObjectEvents
