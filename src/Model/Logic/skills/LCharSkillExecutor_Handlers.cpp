// The five function-kind handlers of the frame events.
#include <exception>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/SkillAreaPoolManager.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "npc/CharPartCtr.h"
#include "presentation/KeepTheAngleUnchanged.h"
#include "skills/CharActionCallBacks.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"

namespace Model::Logic {

namespace {

using Entity::StatusFuncType;

// Ghost copies of characters run no frame events; their lasting pushes still apply.
constexpr int kGhostLayer = 10;
constexpr int kAreaLayer = 9;

// The four handlers that run skill events or make areas ask this before they look at the event;
// AddForce does not ask it.
bool IsGhost(const CharActionCallBacks& action) { return action.Owner().Layer() == kGhostLayer; }

// Reached by events that do carry area settings: those belong to the two area handlers, so the
// direct handlers drop the event here. AreaParams is read without a test, so the caller must have
// found it set.
void LogNoAreaWanted(const SkillEventAnalysisInfo& info) {
    if (LGame::ShowLogInfo)
        zn::Log::Info("This Event:{} need not have a AreaParams: {}", info.EventName, info.AreaParams->m_AreaName);
}

// A skill id without a row counts as false.
bool IgnoresMirror(int skillID) {
    const auto skill = LBase::Get<Entity::ESkills>(skillID);
    return skill && skill->IsIgnoreMirror;
}

// The settings that both kinds of area creator copy from the event.
void CopyAreaSettings(AreaDetectionCtr& area, const AreaParamsInfo& settings, const SkillEventAnalysisInfo& info) {
    area.m_LifeTime = settings.m_LifeTime;
    area.m_EffCountLimit = settings.m_LimitEffCount;
    area.m_EffInterval = settings.m_EffInterval;
    area.m_SceneBreakID = settings.m_SceneBreakParam;
    area.m_TriggerCountLimit = settings.m_TriggerCountLimit;
    area.m_IsFriendlyEvent = settings.m_IsFriendlyEvent;
    area.m_IsKnockDownEvent = settings.m_IsKnockDownEvent;
    area.m_IsContainsSelfByFriendly = settings.m_IsContainsSelfByFriendly;
    // The one value here that comes from the skill's row instead of the event's area settings.
    area.m_IsIgnoreMirror = IgnoresMirror(info.SkillID);
    area.m_IsOneObjTriggerOnce = settings.m_IsOneObjTriggerOnce;
    area.m_UnscaledTime = settings.m_UnscaledTime;
}

// The last body part below the actor (active ones only) whose row has that name.
CharPartCtr* FindBossPart(zn::SceneObject& actor, const std::string& name) {
    // Parts without a row are passed over. With no match the result stays null, which the caller
    // has to test.
    CharPartCtr* found = nullptr;
    for (CharPartCtr* part : actor.GetComponentsInChildren<CharPartCtr>())
        if (part->CharPartEntity && part->CharPartEntity->Name == name) found = part;
    return found;
}

// A copy of the part that hits as an attack area; it moves with the part's parent.
void MakePartArea(CharPartCtr& part, const LCharSkillExecutor::EventPtr& info) {
    zn::SceneObject& source = part.Owner();
    zn::SceneObject& copy = zn::SceneObject::Clone(source);
    copy.SetLayer(kAreaLayer);
    // Removed so that the copy is an area and no longer a body part: FindBossPart searches by this
    // component, so it cannot pick the copy for a later name or event.
    if (auto* copiedPart = copy.GetComponent<CharPartCtr>()) zn::SceneObject::DestroyNow(*copiedPart);
    copy.SetPosition(source.Position());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    copy.SetParent(source.Parent(), true);

    auto& area = copy.AddComponent<AreaDetectionCtr>();
    area.Init(part.CharObj, false);
    area.OldEuler = source.LocalEuler();
    CopyAreaSettings(area, *info->AreaParams, *info);
    // The event is not run here; the area receives it together with its settings.
    area.m_FullEventInfoList.push_back(info);
}

}  // namespace

// Parameters 0 to 2 are the direction, 3 the power, 4 the facing mode and an optional 5 the
// duration of a lasting push. Example: 1, 0, 0, 300, "Forword" on a character whose IsCharForword
// is false turns the direction into (-1, 0, 0) and pushes with (-300, 0, 0).
void LCharSkillExecutor::AddForce(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo) {
    CharActionCallBacks& action = charAction.Checked();
    zn::SceneObject& actor = action.Owner();
    auto* body = actor.GetComponent<zn::Rigidbody>();
    auto* charCtr = actor.GetComponent<CharCtr>();
    // All three are needed: the body takes the force, the controller stops the current movement
    // and its state params give the facing. Without one of them the actor is left as it is.
    if (!body || !charCtr || !charCtr->m_CharStatesParams) {
        if (LGame::ShowLogInfo) zn::Log::Info("There's no Rididbody component on item: {} !!", actor.Name());
        return;
    }
    const bool forward = charCtr->m_CharStatesParams->IsCharForword;
    // Every parameter is read before anything on the actor changes, so an exception from a bad
    // parameter is caught below with the actor's movement and push list untouched.
    try {
        const SkillEventAnalysisInfo& info = *paramsinfo;
        const size_t count = info.EventParams.size();
        zn::Vec3 dir(info.GetEventParams<float>(0), info.GetEventParams<float>(1), info.GetEventParams<float>(2));
        int power = info.GetEventParams<int>(3);
        const std::string mode = info.GetEventParams<std::string>(4);
        // Only x is mirrored, and any other mode uses the direction as written. The two names must
        // stay spelled like this, since they are compared with the text in the event data.
        if (count >= 5) {
            if (mode == "Forword" && !forward) dir.x = -dir.x;
            if (mode == "Backword" && forward) dir.x = -dir.x;
        }
        // Five parameters give a single push; a sixth adds a lasting one beside it. The record is
        // filled before the time-stop scaling below, so it keeps the configured power.
        if (count > 5) {
            auto push = std::make_shared<UnceasingForceInfo>();
            push->ForcePow = power;
            push->Dir = dir;
            push->lasttime = info.GetEventParams<float>(5);
            push->Powerobj = &actor;
            action.m_UnceasingForceAdding.push_back(std::move(push));
        }
        // Ending the forced move and clearing the velocity makes the push start from rest, so its
        // effect does not depend on how the actor was moving before.
        charCtr->CancelForceMove(true, true);
        charCtr->SetVelocity(zn::Vec3(0));
        const auto* holder = actor.GetComponent<CharInstanceModel>();
        if (actor.CompareTag("Player") && holder && holder->IsHaveCurrentStatus(StatusFuncType::TimeStop)) {
            charCtr->m_CharStatesParams->m_IsEnterTimeStop = false;
            // While time stands still for everyone else the push is scaled up to still move her; at scale 0
            // there is nothing to make up for and the power stays as it is.
            const float scale = zn::Time::Scale();
            // Power 300 at time scale 0.5 becomes 600.
            if (scale != 0) power = zn::ToInt(static_cast<float>(power) / scale);
        }
        // The direction is not normalised here, so its length counts too: (2, 0, 0) with power 100
        // pushes with 200.
        body->AddForce(dir * static_cast<float>(power));
    } catch (const std::exception&) {
        if (LGame::ShowLogInfo) zn::Log::Info("Invalid params in animator event!");
    }
}

void LCharSkillExecutor::SkillEvent(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo) {
    CharActionCallBacks& action = charAction.Checked();
    if (IsGhost(action)) return;
    if (paramsinfo->AreaParams) return LogNoAreaWanted(*paramsinfo);
    // No target list is given here, while SkillEventInGraspTheCast names the held object as the
    // target.
    SkillEventsAct::ExecuteEvent(paramsinfo, std::nullopt, action.OwnerRef(), charAction, {}, {});
}

void LCharSkillExecutor::SkillEventInGraspTheCast(const zn::Ref<CharActionCallBacks>& charAction,
                                                  const EventPtr& paramsinfo) {
    CharActionCallBacks& action = charAction.Checked();
    if (IsGhost(action)) return;
    if (paramsinfo->AreaParams) return LogNoAreaWanted(*paramsinfo);
    const auto* charCtr = action.GetComponent<CharCtr>();
    if (!charCtr) {
        if (LGame::ShowLogInfo) zn::Log::Info("GraspTheCast must is CharCtr{}", paramsinfo->EventID);
        return;
    }
    // The list is built anew for each event, so the target is whatever the controller holds at
    // that moment.
    SkillEventsAct::ExecuteEvent(paramsinfo, SkillEventsAct::ObjList{charCtr->GraspTheCastTarget}, action.OwnerRef(),
                                 charAction, {}, {});
}

// The parent node text decides where areas go: empty means under the actor, "root" means without a
// parent, a plain name means one area under each node found by that name, and "a#b" means one
// under each b found below a. One event can therefore make several areas, or none when no node
// matches.
void LCharSkillExecutor::SkillEventBaseOnArea(const zn::Ref<CharActionCallBacks>& charAction,
                                              const EventPtr& paramsinfo) {
    CharActionCallBacks& action = charAction.Checked();
    if (IsGhost(action)) return;
    if (!paramsinfo->AreaParams) {
        if (LGame::ShowLogInfo) zn::Log::Info("There's no AreaParams in EventParams: {}", paramsinfo->EventID);
        return;
    }
    zn::SceneObject& actor = action.Owner();
    // An unset parent node and an empty one mean the same.
    const std::string parentNode = paramsinfo->AreaParams->m_ParentNode.value_or("");
    if (parentNode.empty()) return CreateArea(charAction, paramsinfo, &actor);
    // Tested before "root", so "root#x" looks for x below a child named root. Only the first two
    // names are used.
    if (parentNode.find('#') != std::string::npos) {
        const auto names = zn::text::Split(parentNode, '#');
        const zn::SceneObject* holder = Utility::FindChild(&actor, names[0]);
        if (!holder) return;
        for (zn::SceneObject* parent : Utility::FindAllChild(holder, zn::At(names, 1)))
            CreateArea(charAction, paramsinfo, parent);
        return;
    }
    // Without a parent, CreateArea still places the area relative to the actor and then detaches
    // it.
    if (parentNode == "root") return CreateArea(charAction, paramsinfo, nullptr);
    for (zn::SceneObject* parent : Utility::FindAllChild(&actor, parentNode))
        CreateArea(charAction, paramsinfo, parent);
}

void LCharSkillExecutor::CreateArea(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo,
                                    const zn::Ref<zn::SceneObject>& parentTransform) {
    CharActionCallBacks& action = charAction.Checked();
    zn::SceneObject& actor = action.Owner();
    // The event must carry area settings; SkillEventBaseOnArea has tested this before it calls.
    const AreaParamsInfo& settings = zn::Deref(paramsinfo->AreaParams.get(), "area settings");
    const auto areaRef = SkillAreaPoolManager::Create(settings.m_AreaName);
    zn::SceneObject* areaObj = areaRef.Get();
    if (!areaObj) {
        if (LGame::ShowLogInfo) zn::Log::Info("Can not find SkillArea Object named: {}", settings.m_AreaName);
        return;
    }
    // The template's placement is an offset from the owner.
    const zn::Vec3 position = areaObj->Position();
    // Read before SetParent and written back after it, so that the template's numbers become local
    // values: a template at (1, 2, 0) ends at local (1, 2, 0) under its parent.
    const zn::Vec3 euler = areaObj->LocalEuler();
    if (zn::SceneObject* parent = parentTransform.Get()) {
        areaObj->SetParent(parent, true);
        areaObj->SetLocalPosition(position);
        areaObj->SetLocalEuler(euler);
    } else {
        // Placed by the owner, then left where it was put.
        areaObj->SetParent(&actor, true);
        areaObj->SetLocalPosition(position);
        areaObj->SetLocalEuler(euler);
        areaObj->SetParent(nullptr, true);
    }
    // Must follow the placement: the angle to hold is the one the area has in its final place, not
    // the one it had when it came from the pool.
    if (auto* keeper = areaObj->GetComponent<KeepTheAngleUnchanged>()) keeper->initAngle = areaObj->Euler();
    // This works on the placed area, before its component receives the event's settings. An actor
    // without a CharInstanceModel skips it.
    if (auto* holder = actor.GetComponent<CharInstanceModel>();
        holder && holder->IsHaveCurrentStatus(StatusFuncType::ExpandSkillRange))
        Status::GetNewAreaObj(areaRef, holder);

    // The pooled object must bring this component along, whereas MakePartArea adds one to its
    // copy.
    auto& area = zn::Deref(areaObj->GetComponent<AreaDetectionCtr>(), "attack area");
    // Both creators call Init before they copy the settings, so the event's values win over
    // whatever Init puts in the same fields.
    area.Init(&actor, false);
    area.OldEuler = euler;
    CopyAreaSettings(area, settings, *paramsinfo);
    // Set for pooled areas only; an area made from a body part keeps the component's own value.
    area.m_NeedRayJudge = settings.m_IsNeedRayJudge;
    area.m_FullEventInfoList.push_back(paramsinfo);
    // Marks the area as one from the pool, which a copy made by MakePartArea is not.
    area.CreateFromPool = true;
}

// Here the area name holds body part names joined by '#', not a pool name: "Arm#Tail" makes two
// areas that share the event. The names are taken in order, and the first one not found ends the
// handler, while areas already made stay.
void LCharSkillExecutor::BossEventBaseOnPart(const zn::Ref<CharActionCallBacks>& charAction,
                                             const EventPtr& paramsinfo) {
    CharActionCallBacks& action = charAction.Checked();
    if (IsGhost(action)) return;
    // The parameters are not read in this handler, yet an event without them is refused.
    if (!paramsinfo->BaseOnArea || !paramsinfo->AreaParams || paramsinfo->EventParams.empty()) {
        if (LGame::ShowLogInfo)
            zn::Log::Info("Invalid Params in BossEventBaseOnPart which with params of: {}", paramsinfo->EventID);
        return;
    }
    for (const auto& name : zn::text::Split(paramsinfo->AreaParams->m_AreaName, '#')) {
        CharPartCtr* part = FindBossPart(action.Owner(), name);
        if (!part) {
            if (LGame::ShowLogInfo)
                zn::Log::Info("Can not find BossPart: {}  eventName: {}_{}", name, paramsinfo->EventModelID,
                              paramsinfo->SkillID);
            return;
        }
        MakePartArea(*part, paramsinfo);
    }
}

}  // namespace Model::Logic
