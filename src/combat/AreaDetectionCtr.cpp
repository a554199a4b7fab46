// An attack area's life, ticks and end.
#include "combat/AreaDetectionCtr.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <optional>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/status/Status.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "combat/CopyStatusBaseAreaCtr.h"
#include "combat/SkillAreaPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"
#include "world/BreakItemCtr.h"

using Model::Logic::LGame;
using Model::Logic::Status;

namespace {

using zn::ListHas;

bool HasLiveCollider(const AreaDetectionCtr::ObjRef& obj) {
    if (!obj) return false;
    auto* collider = obj->GetComponent<zn::Collider>();
    return collider && collider->Enabled();
}

// Prefers the animator the controller keeps and falls back to one on the object itself. Without
// any animator the character counts as standing and gets nothing from a knockdown event.
bool IsKnockedDown(const AreaDetectionCtr::ObjRef& obj) {
    if (!obj) return false;
    zn::Animator* animator = nullptr;
    if (auto* ctr = obj->GetComponent<CharCtr>()) animator = ctr->ani.Get();
    if (!animator) animator = obj->GetComponent<zn::Animator>();
    if (!animator) return false;
    const int state = animator->GetCurrentStateInfo().nameHash;
    return state == ASNH::Knockdown || state == ASNH::FloatKnockdownEnd;
}

// The owner may still run its events: it exists, is a character and its skill was not ended by a rebound.
bool OwnerMayAct(const AreaDetectionCtr::ObjRef& owner) {
    if (!owner) return false;
    auto* ctr = owner->GetComponent<CharCtr>();
    return ctr && !ctr->m_CharStatesParams->m_EndSkillStatus;
}

}  // namespace

void AreaDetectionCtr::Init(const ObjRef& Father, bool needRemoveParent) {
    // An owner that is gone (or going) leaves the area as it was; its creator makes no use of it.
    if (!Father || Father->IsDestroyed()) {
        if (Father && LGame::ShowLogInfo)
            zn::Log::Info("Can not find CharCtr or CharSkillCtr in GameObject: {}", Father->Name());
        return;
    }
    initName = Father->Name();
    m_Father = Father;
    m_FatherCharCtr = Father->GetComponent<CharCtr>();
    // Only noted here; the parent is removed in OnFirstFrame, after the local rotation has been
    // set.
    NeedRemoveParent = needRemoveParent;

    // A pooled area still holds the contacts and events of its last cast. The events are emptied
    // too, so they must be filled in after Init.
    m_InAreaChar.clear();
    m_InAreaFriendlyChar.clear();
    m_InAreaBossPart.clear();
    m_InAreaItem.clear();
    m_InAreaBreakObject.clear();
    m_InAreaDeadBody.clear();
    HaveTriggeredBreakItem.clear();
    m_AllTriggeredObjs.clear();
    m_FullEventInfoList.clear();

    m_CurEffCount = 0;
    m_LifeTime = 0;
    // With a limit of 0 no tick can run, since 0 >= 0 already stops OnFrame; TakeSettings brings
    // the real limit.
    m_EffCountLimit = 0;
    m_EffInterval = 0;
    // The wait before the first tick, which TakeSettings leaves alone; m_EffInterval spaces only
    // the later ones. At 0.016 s a frame it goes from 0.02 to 0.004 to -0.012, so the first tick
    // is due in the second frame.
    m_LastEffInterval = 0.02f;
    m_IsDestroyParent = false;
    m_UnscaledTime = false;
    m_SceneBreakID = 0;
    m_TriggerCountLimit = INT_MAX;
    m_NeedRayJudge = true;
    m_IsFriendlyEvent = false;
    m_IsKnockDownEvent = false;
    m_IsContainsSelfByFriendly = false;
    m_IsIgnoreMirror = false;
    OldEuler = zn::Vec3(0, 0, 0);
    // Reset with the rest, so whoever takes the area from the pool has to set it after Init, or
    // DestoryArea destroys the object instead of handing it back.
    CreateFromPool = false;
    LeftLength = 0;
    RightLength = 0;
    m_IsOneObjTriggerOnce = false;
    // A pooled area keeps its status copier; a new cast must not inherit whom the last one reached or what it
    // spread.
    if (auto* copier = GetComponent<CopyStatusBaseAreaCtr>()) copier->Forget();
}

// Has to follow Init, which would wipe these values: life and tick limit would both be 0 and the
// area would end in its first frame without a tick.
void AreaDetectionCtr::TakeSettings(const AreaParamsInfo& settings) {
    m_LifeTime = settings.m_LifeTime;
    m_EffCountLimit = settings.m_LimitEffCount;
    m_EffInterval = settings.m_EffInterval;
    m_SceneBreakID = settings.m_SceneBreakParam;
    m_IsDestroyParent = settings.m_IsDestroyParent;
    m_TriggerCountLimit = settings.m_TriggerCountLimit;
    m_IsFriendlyEvent = settings.m_IsFriendlyEvent;
    m_IsKnockDownEvent = settings.m_IsKnockDownEvent;
    m_IsContainsSelfByFriendly = settings.m_IsContainsSelfByFriendly;
    m_IsOneObjTriggerOnce = settings.m_IsOneObjTriggerOnce;
    m_UnscaledTime = settings.m_UnscaledTime;
}

void AreaDetectionCtr::DestoryArea() {
    // The pool manager is spared because an area may hang directly under it, and destroying that
    // parent would take the whole pool along.
    if (m_IsDestroyParent)
        if (zn::SceneObject* parent = Owner().Parent();
            parent && parent != SkillAreaPoolManager::GetPoolManager().Get())
            Utility::Destroy(zn::Ref<zn::SceneObject>(parent));
    if (CreateFromPool)
        SkillAreaPoolManager::Destroy(OwnerRef());
    else
        Utility::Destroy(OwnerRef());
}

// Once per object: a pooled area that is reused does not come here again.
void AreaDetectionCtr::OnFirstFrame() {
    if (!m_Father) {
        DestoryArea();
        return;
    }
    // Set while the parent is still there, since the angles are relative to it.
    Owner().SetLocalEuler(OldEuler);
    for (zn::Animator* animator : Owner().GetComponentsInChildren<zn::Animator>(true))
        animator->UnscaledTime = m_UnscaledTime;
    if (NeedRemoveParent) Owner().SetParent(nullptr, true);
}

void AreaDetectionCtr::OnFrame() {
    if (LGame::IsStop) return;
    const float dt = zn::Time::Delta();
    m_LifeTime -= dt;
    m_LastEffInterval -= dt;

    // Friends leave the list only when their object is gone. Enemies also leave it when their
    // collider is missing or switched off, so a character that can no longer be touched is not
    // hit.
    if (m_IsFriendlyEvent)
        std::erase_if(m_InAreaFriendlyChar, [](const ObjRef& o) { return !o; });
    else
        std::erase_if(m_InAreaChar, [](const ObjRef& o) { return !HasLiveCollider(o); });

    // A tick that is due in the frame in which the life ends still runs.
    if (m_LifeTime <= 0) DestoryArea();
    if (m_CurEffCount >= m_EffCountLimit || m_LastEffInterval > 0) return;

    const ObjRef self = OwnerRef();
    // Breaking an item can change the area's contact lists, so the loop walks a copy.
    const auto items = m_InAreaItem;
    for (const ObjRef& item : items) {
        try {
            BreakItemCtr* ctr = item ? item->GetComponent<BreakItemCtr>() : nullptr;
            if (!ctr || std::find(HaveTriggeredBreakItem.begin(), HaveTriggeredBreakItem.end(),
                                  zn::Ref<BreakItemCtr>(ctr)) != HaveTriggeredBreakItem.end())
                continue;
            // Noted before the break, so that an item whose break throws is not tried again on the
            // next pass.
            HaveTriggeredBreakItem.emplace_back(ctr);
            ctr->ExplodeBreak(m_Father, self);
            // The wall sensor counts breakable objects as walls, so the owner's touch is dropped
            // with the item; a stay contact with another wall sets it again.
            if (CharCtr* owner = m_FatherCharCtr.Get()) owner->m_CharStatesParams->m_IsTouchWall = false;
        } catch (const std::exception&) {
            // One item that fails to break does not keep the others whole.
        }
    }
    const auto breakObjects = m_InAreaBreakObject;
    // Unlike the items above, these are not remembered: each pass strikes every one still listed,
    // and while nobody is inside a pass runs in every frame.
    for (const auto& breakObject : breakObjects)
        if (breakObject) breakObject->ExplodeBreak(m_Father, self);

    // A skill obstacle may have removed every event: such an area only waits for the end of its life.
    if (m_FullEventInfoList.empty()) return;
    // Looked up by the skill of the first event. While the status holds for the owner, the area's
    // limit on targets is lifted, and it stays lifted for the rest of this cast.
    if (const auto& first = m_FullEventInfoList.front();
        m_Father && first && Status::IsInvalidForAllEnemyInArea(m_Father, first->SkillID))
        m_TriggerCountLimit = INT_MAX;

    realCharList.clear();
    if (m_IsFriendlyEvent) {
        realCharList = m_InAreaFriendlyChar;
        if (m_IsContainsSelfByFriendly && m_Father && !ListHas(realCharList, m_Father))
            realCharList.push_back(m_Father);
    } else {
        realCharList = m_InAreaChar;
    }
    // Filters last, so an owner added to the friendly list must be knocked down as well to be
    // reached.
    if (m_IsKnockDownEvent) {
        knockDownCharList.clear();
        for (const ObjRef& c : realCharList)
            if (IsKnockedDown(c)) knockDownCharList.push_back(c);
        realCharList = knockDownCharList;
    }

    // Decided before the target limit and the once-only rule thin the list, so a tick counts even
    // when every object inside has been served already.
    const bool ticked = !realCharList.empty() || !m_InAreaBossPart.empty();
    const auto events = m_FullEventInfoList;
    if (ticked) {
        realObjList = realCharList;
        realObjList.insert(realObjList.end(), m_InAreaBossPart.begin(), m_InAreaBossPart.end());
        // Characters and boss parts are joined first and so share one target limit.
        SortObjectListAndTake(realObjList, m_TriggerCountLimit);
        for (const auto& info : events) {
            // Asked again for each event, because an earlier one may have ended the skill or
            // removed the owner.
            if (!OwnerMayAct(m_Father)) continue;
            // The rule is per object, not per event: whoever received the first event is in
            // m_AllTriggeredObjs and is erased before the second.
            if (m_IsOneObjTriggerOnce)
                std::erase_if(realObjList, [&](const ObjRef& o) { return ListHas(m_AllTriggeredObjs, o); });
            m_AllTriggeredObjs.insert(m_AllTriggeredObjs.end(), realObjList.begin(), realObjList.end());
            // An event that fails is logged and the tick goes on and counts; otherwise the area would repeat it
            // in every frame of its life.
            try {
                SkillEventsAct::ExecuteEvent(info, realObjList, m_Father, zn::Ref<zn::Component>(this), {}, {});
            } catch (const std::exception& e) {
                if (LGame::ShowLogError)
                    zn::Log::Error("执行事件出错{}  {} {} {} {}", info ? info->EventName : std::string(), initName,
                                   info ? info->SkillID : 0, Owner().Name(), e.what());
            }
        }
    }

    // Dead bodies get their events beside the tick and never make one: with bodies alone inside,
    // neither the count nor the interval moves.
    if (!m_InAreaDeadBody.empty()) {
        for (const auto& info : events) {
            if (m_IsOneObjTriggerOnce)
                std::erase_if(m_InAreaDeadBody, [&](const ObjRef& o) { return ListHas(m_AllTriggeredObjs, o); });
            m_AllTriggeredObjs.insert(m_AllTriggeredObjs.end(), m_InAreaDeadBody.begin(), m_InAreaDeadBody.end());
            const ObjList bodies = m_InAreaDeadBody;
            try {
                SkillEventsAct::DeadBodyExecuteEvent(info, m_Father, bodies);
            } catch (const std::exception& e) {
                if (LGame::ShowLogError)
                    zn::Log::Error("执行事件出错{}  {} {} {} {}", info ? info->EventName : std::string(), initName,
                                   info ? info->SkillID : 0, Owner().Name(), e.what());
            }
        }
    }

    // An empty area spends nothing. It stays due, so the first character to enter is hit in the
    // next frame instead of after another interval.
    if (!ticked) return;
    m_LastEffInterval = m_EffInterval;
    ++m_CurEffCount;
    // With a limit of 3, the third counted tick ends an area that destroys its parent at once; any
    // other stays without ticking until its life runs out.
    if (m_CurEffCount >= m_EffCountLimit && m_IsDestroyParent) DestoryArea();
}
