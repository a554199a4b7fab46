// The missile's events (run directly or through areas that ride on it), its sounds and effects, and its end.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Model/Entity/CellText.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/GameObjectBase.h"
#include "combat/LifeTimeCtr.h"
#include "combat/MissilesPoolManager.h"
#include "combat/SkillAreaPoolManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "presentation/EffectCtr.h"
#include "presentation/SoundCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

using Model::Entity::EGameObjectEvent;
using Model::Logic::LGame;

namespace {

// EndSteps destroys the missile's parent object when it lies on this layer.
constexpr int kMovingPlatformLayer = 22;
// The fourteen area settings of an event's text form, in their order.
constexpr const char* kAreaSettingsForm = "{0}!{1}!{2}!{3}!{4}!{5}!{6}!{7}!{8}!{9}!{10}!{11}!{12}!{13}";

using EventPtr = std::shared_ptr<SkillEventAnalysisInfo>;
using EventList = std::vector<EventPtr>;

void LogInfo(const std::string& text) {
    if (LGame::ShowLogInfo) zn::Log::Info("{}", text);
}

// Casters with this mark in their name have their LifeTimeCtr stretched by RunEvent and set to 0
// by EndSteps when the end steps are skipped.
bool IsCasterShell(const zn::Ref<zn::SceneObject>& obj) {
    return obj && obj->Name().find("_Caster") != std::string::npos;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Descendants of root (root itself left out), depth first, inactive ones included.
void CollectNamed(const zn::SceneObject& root, std::string_view name, bool ignoreCase,
                  std::vector<zn::SceneObject*>& out) {
    for (zn::SceneObject* child : root.Children()) {
        if (!child) continue;
        // An object is recorded before its own descendants, and a match does not stop the descent,
        // so nested objects of the same name are found too.
        if (ignoreCase ? SameIgnoringCase(child->Name(), name) : child->Name() == name) out.push_back(child);
        CollectNamed(*child, name, ignoreCase, out);
    }
}

// Ignores case and returns the first match in depth-first order, or null if there is none.
zn::SceneObject* FirstNamed(const zn::SceneObject& root, std::string_view name) {
    std::vector<zn::SceneObject*> found;
    CollectNamed(root, name, true, found);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

// ---- Text form ----

std::string GameObjectBase::ConvertToEventParams(const EGameObjectEvent& gEvent, bool isRange) {
    using Model::Entity::CellText::FlagText;
    using Model::Entity::CellText::NumberText;
    std::string text;
    if (isRange) {
        // The place in this array is the setting's place in the text, so the order is part of the
        // format and must stay in step with whatever reads it.
        const std::string settings[] = {gEvent.RangeName,
                                        NumberText(gEvent.RangeLifeTime),
                                        NumberText(gEvent.RangeRetriggerTimes),
                                        NumberText(gEvent.RangeRetriggerInterval),
                                        NumberText(gEvent.RangeSceneBreakID),
                                        FlagText(gEvent.RangeDestroyParent),
                                        NumberText(gEvent.RangeTriggerCountLimit),
                                        FlagText(gEvent.RangeFriendlyEvent),
                                        FlagText(gEvent.RangeKnockdownEvent),
                                        FlagText(gEvent.RangeRayJudge),
                                        gEvent.RangeParent,
                                        FlagText(gEvent.RangeContainsSelfByFriendly),
                                        FlagText(gEvent.RangeIsOneObjTriggerOnce),
                                        FlagText(gEvent.UnscaledTime)};
        text += fmt::format(kAreaSettingsForm, settings[0], settings[1], settings[2], settings[3], settings[4],
                            settings[5], settings[6], settings[7], settings[8], settings[9], settings[10], settings[11],
                            settings[12], settings[13]);
        // The "@" parts the area settings from the event; Event tells the two forms apart by
        // looking for it.
        text += "@";
    }
    text += zn::EnumName(gEvent.EventName);
    // Empty parameters are dropped only from the end. Those in the middle keep their separator so
    // that later ones keep their place: "5", "", "7" become "!5!!7".
    int used = EGameObjectEvent::kEventParams;
    while (used > 0 && gEvent.EventParamText(used).empty()) --used;
    for (int n = 1; n <= used; ++n) text += "!" + gEvent.EventParamText(n);
    text += ":" + std::to_string(gEvent.ID);
    return text;
}

std::string GameObjectBase::RemoveEventIDFromParamStr(const std::string& paramstr) {
    // "A!5:12" becomes "A!5", and a text without a colon comes back unchanged. More than one colon
    // is logged and gives an empty string.
    const auto pieces = zn::text::Split(paramstr, ':');
    if (pieces.size() == 1) return paramstr;
    if (pieces.size() == 2) return pieces[0];
    LogInfo("Invalid Params in Event with params of " + paramstr);
    return {};
}

// ---- Running events ----

void GameObjectBase::Event(const std::string& eventParams) {
    const bool isRange = eventParams.find('@') != std::string::npos;
    RunEvent(eventParams, SkillCaster, isRange, nullptr, true);
}

void GameObjectBase::ExcuteFrameEvents(int frame) {
    std::vector<std::shared_ptr<EGameObjectEvent>> due;
    // Collected in the order of frameEvents_, which is already sorted by Index, with references of
    // its own that keep the events alive while they run.
    for (const auto& e : frameEvents_)
        if (e->Frame == frame) due.push_back(e);
    if (due.empty()) return;

    CharCtr* caster = CasterCtr();
    // Read once before any event runs: if the skill has ended, none of this frame's events run,
    // but an event that ends it now does not hold back the rest of the frame.
    const bool skillEnded = caster && caster->m_CharStatesParams->m_EndSkillStatus;
    std::vector<std::string> names;
    // Each area name is listed once, in order of first appearance. Events with areas run grouped
    // by name and before the direct ones: area A, direct, area B, area A run as A, A, B, direct.
    for (const auto& e : due)
        if (!e->RangeName.empty() && std::find(names.begin(), names.end(), e->RangeName) == names.end())
            names.push_back(e->RangeName);
    // A reference of its own, so that all events of the frame get the same caster even if one of
    // them changes SkillCaster.
    const zn::Ref<zn::SceneObject> owner = SkillCaster;
    for (const std::string& name : names) {
        if (skillEnded) continue;
        for (const auto& e : due) {
            // Asked again before each event, because an earlier one may have ended the missile.
            if (e->RangeName != name || HasEnded()) continue;
            const std::string text = ConvertToEventParams(*e, true);
            // RunEvent analyses the same text a second time, so this record is a separate one. It
            // gets its SkillID here and its OtherWeaponID in RunEvent, and it is the one the area
            // will hold.
            const EventPtr record = SkillEventsAct::EventParamsAnalysis(text);
            if (record) record->SkillID = CastedSkillID;
            const EventList list = record ? EventList{record} : EventList{};
            RunEvent(text, owner, true, record ? &list : nullptr, true);
        }
    }
    for (const auto& e : due) {
        if (!e->RangeName.empty() || skillEnded || HasEnded()) continue;
        RunEvent(ConvertToEventParams(*e, false), owner, false, nullptr, true);
    }
}

void GameObjectBase::RunEvent(const std::string& text, const zn::Ref<zn::SceneObject>& caster, bool isRange,
                              const EventList* list, bool isfollow) {
    // Area events keep their event id in the text; direct ones are analysed without it.
    const std::string params = isRange ? text : RemoveEventIDFromParamStr(text);
    const EventPtr record = SkillEventsAct::EventParamsAnalysis(params);
    if (!record) return LogInfo("Faild to analysis params with str: " + params);
    // The text's form must agree with isRange. Past these two checks an area event surely has
    // AreaParams, which the code below and CreateArea dereference without asking.
    if (isRange && !record->AreaParams) return LogInfo("There's no AreaParams in EventParams: " + params);
    if (!isRange && record->AreaParams) return LogInfo("This EventParams need not have a AreaParams: " + params);
    record->SkillID = CastedSkillID;
    record->OtherWeaponID = OtherWeaponID;
    if (list)
        for (const auto& entry : *list)
            if (entry) entry->OtherWeaponID = OtherWeaponID;

    if (!isRange) {
        CharCtr* ctr = caster ? caster->GetComponent<CharCtr>() : nullptr;
        // Passes on the object whose collider a collision trigger met, or null if there was no
        // such collision.
        const zn::Ref<zn::SceneObject> collider = colliderToDestory ? colliderToDestory->OwnerRef() : nullptr;
        SkillEventsAct::ExecuteEvent(record, std::nullopt, OwnerRef(), zn::Ref<zn::Component>(ctr), caster, collider);
        return;
    }
    const AreaParamsInfo& settings = *record->AreaParams;
    // The marked caster must last at least as long as the area acting for it. The life is only
    // ever raised: 1 second with an area of 3 becomes 3, while 5 stays 5.
    if (IsCasterShell(caster))
        if (auto* life = caster->GetComponent<LifeTimeCtr>())
            life->m_LifeTime = std::max(life->m_LifeTime, settings.m_LifeTime);
    const EventList single{record};
    const EventList& events = list ? *list : single;
    const std::string parent = settings.m_ParentNode.value_or("");
    std::vector<zn::SceneObject*> places;
    // Three forms: empty means the missile itself; "Body#Hand" takes the first descendant named
    // Body and then everything named Hand below it, ignoring case; a plain name matches all
    // descendants with exactly that spelling. Every match gets an area of its own, and no match
    // means no area.
    if (parent.empty()) {
        places.push_back(&Owner());
    } else if (const auto hash = parent.find('#'); hash != std::string::npos) {
        if (zn::SceneObject* first = FirstNamed(Owner(), parent.substr(0, hash)))
            CollectNamed(*first, parent.substr(hash + 1), true, places);
    } else {
        CollectNamed(Owner(), parent, false, places);
    }
    for (zn::SceneObject* place : places) CreateArea(caster, events, record, zn::Ref<zn::SceneObject>(place), isfollow);
}

void GameObjectBase::CreateArea(const zn::Ref<zn::SceneObject>& skillCaster, const EventList& paramsInfos,
                                const EventPtr& paramsinfo, const zn::Ref<zn::SceneObject>& parentTransform,
                                bool isfollow) {
    // Without its caster an area would keep the owner of its last use from the pool and act for that one.
    if (!skillCaster || skillCaster->IsDestroyed()) return;
    const AreaParamsInfo& settings = *paramsinfo->AreaParams;
    const zn::Ref<zn::SceneObject> obj = SkillAreaPoolManager::Create(settings.m_AreaName);
    if (!obj) return LogInfo("Can not find SkillArea Object named: " + settings.m_AreaName);
    // The position the object comes with serves as its offset, so it is read before the parent
    // changes. With an offset of (1, 0, 0) and a parent at (5, 2, 0), a riding area sits at local
    // (1, 0, 0), a free one at world (6, 2, 0).
    const zn::Vec3 p = obj->Position();
    if (isfollow) {
        obj->SetParent(parentTransform.Get(), false);
        obj->SetLocalPosition(p);
    } else {
        obj->SetParent(nullptr);
        obj->SetPosition(parentTransform->Position() + p);
    }
    auto* area = obj->GetComponent<AreaDetectionCtr>();
    if (!area) area = &obj->AddComponent<AreaDetectionCtr>();
    area->Init(skillCaster, false);
    area->TakeSettings(settings);
    area->m_NeedRayJudge = settings.m_IsNeedRayJudge;
    area->m_IsIgnoreMirror = MissileObj && MissileObj->IsIgnoreMirror;
    // An empty list falls back to the single record, so the area always has at least one event to
    // run.
    area->m_FullEventInfoList = paramsInfos.empty() ? EventList{paramsinfo} : paramsInfos;
    area->CreateFromPool = true;
}

// ---- The end ----

// A missile whose own area has destroyed it is gone already: its end steps do not run.
void GameObjectBase::DestroySelf() {
    if (HasEnded()) {
        ended_ = true;
        return;
    }
    // Set before the end steps, because an end event may call back into DestroySelf; that inner
    // call then finds the missile ended and returns at once.
    ended_ = true;
    EndSteps();
    Owner().SetLocalEuler(zn::Vec3(0));
    // A turn still playing would go on turning the parked copy and the next missile made of it.
    if (madeTween_) zn::Tween::KillTarget(OwnerRef());
    // Comes last, since the end steps still need the missile's position, children and lists.
    MissilesPoolManager::Destroy(OwnerRef());
}

void GameObjectBase::EndSteps() {
    const zn::Ref<zn::SceneObject> caster = SkillCaster;
    // Done ahead of the early return below, so the caster's list drops the missile whether or not
    // the end steps run.
    if (caster)
        if (CharCtr* ctr = caster->GetComponent<CharCtr>()) std::erase(ctr->m_CastedMissileList, OwnerRef());
    if (!MissileObj || !isExcuteDestory) {
        // Without end steps no end event can need the marked caster any more, so its life is cut
        // to 0.
        if (IsCasterShell(caster))
            if (auto* life = caster->GetComponent<LifeTimeCtr>()) life->m_LifeTime = 0;
        return;
    }
    // An area that would take its parent with it must not destroy the missile that is going back to the pool.
    for (AreaDetectionCtr* area : Owner().GetComponentsInChildren<AreaDetectionCtr>()) {
        area->m_IsDestroyParent = false;
        area->DestoryArea();
    }
    for (const MissileSound& sound : SoundObjManager)
        if (sound.soundObj)
            if (auto* ctr = sound.soundObj->GetComponent<SoundCtr>()) ctr->DestroySelfObject();
    for (const auto& effect : EffectObjManager)
        if (effect)
            if (auto* ctr = effect->GetComponent<EffectCtr>(); ctr && !ctr->isDestory) ctr->DestoryThisEff();
    // Runs after the loop over the missile's areas, so areas made by end events are not ended by
    // it. They are placed free in the world, not under the missile, and so do not go to the pool
    // with it.
    RunEndEvents();
    // Comes after DestroySelfObject has been called on the sounds and replaces the remaining time
    // of those that still have some with the delay recorded in AddSoundObj.
    if (isInterrupt)
        for (const MissileSound& sound : SoundObjManager)
            if (sound.soundObj)
                if (auto* ctr = sound.soundObj->GetComponent<SoundCtr>(); ctr && ctr->lasttime > 0)
                    ctr->lasttime = sound.delayDestoryTime;
    if (zn::SceneObject* parent = Owner().Parent(); parent && parent->Layer() == kMovingPlatformLayer)
        zn::SceneObject::Destroy(*parent);
    for (EffectCtr* effect : Owner().GetComponentsInChildren<EffectCtr>(true)) effect->DestoryThisEff();
    for (CollisionDestroyTrigger* trigger : Owner().GetComponentsInChildren<CollisionDestroyTrigger>()) {
        // One on the missile itself goes with its behaviours; the missile stays for the pool.
        if (&trigger->Owner() == &Owner())
            zn::SceneObject::DestroyNow(*trigger);
        else
            zn::SceneObject::Destroy(trigger->Owner());
    }
}

// Does not ask HasEnded, unlike ExcuteFrameEvents: DestroySelf has already set ended_, so that
// check would skip every end event.
void GameObjectBase::RunEndEvents() {
    if (!MissileObj) return;
    std::vector<std::shared_ptr<EGameObjectEvent>> ends;
    for (const auto& e : MissileObj->Events())
        if (e->Frame == EGameObjectEvent::kOnDestroyFrame) ends.push_back(e);
    std::stable_sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    for (const auto& e : ends) {
        // Checked before each event, since an earlier one may have left the missile without its
        // caster.
        if (!SkillCaster) return;
        if (e->RangeName.empty()) {
            RunEvent(ConvertToEventParams(*e, false), SkillCaster, false, nullptr, false);
        } else {
            const std::string text = ConvertToEventParams(*e, true);
            const EventPtr record = SkillEventsAct::EventParamsAnalysis(text);
            if (record) record->SkillID = CastedSkillID;
            const EventList list = record ? EventList{record} : EventList{};
            // The last argument places the area at the missile's position without attaching it, so
            // it stays behind when the missile is parked.
            RunEvent(text, SkillCaster, true, record ? &list : nullptr, false);
        }
    }
}
