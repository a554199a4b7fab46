// The status tick: countdown, charges, trigger windows, loop events and expiry; running status events.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"

namespace Model::Logic {
namespace {

using Entity::ModelType;
using Entity::StatusFuncType;

// Damage-number kinds of the two damage-over-time statuses.
constexpr int kPoisonNumber = 4;
constexpr int kBurnNumber = 5;
// An expired record whose trigger window is still open lives on this long.
constexpr float kTriggerWindowKeepAlive = 0.1f;
// No timer of a record falls below this.
constexpr float kTimeFloor = -1.f;

OptText Cell(const std::string& text) { return text.empty() ? OptText{} : OptText{text}; }

float CountDown(float value, float dt) { return std::max(kTimeFloor, value - dt); }

float HideTime(const CharInstanceModel& holder) {
    float time = 0;
    for (const auto& res : holder.m_CharStatusResList)
        if (Status::IsHaveCurStatusFunc(StatusFuncType::Hide, res)) time = res->m_CurLastTime;
    return time;
}

Status::ResPtr FindId(const CharInstanceModel& holder, int id) {
    for (const auto& res : holder.m_CharStatusResList)
        if (res->MoldeID == id) return res;
    return nullptr;
}

using EventRows = std::vector<std::shared_ptr<Entity::EStatusEvent>>;

// The event lists handed to running events, one per event kind, status and layer. An entry is never changed once
// made: when the index answers other rows (the tables were read anew) a new list takes its place, and a run that
// still holds the old one keeps it.
std::shared_ptr<const EventRows> EventListOf(ModelType type, int statusID, int layer, const EventRows& rows) {
    static std::map<std::tuple<int, int, int>, std::shared_ptr<const EventRows>> lists;
    auto& entry = lists[{static_cast<int>(type), statusID, layer}];
    if (!entry || *entry != rows) entry = std::make_shared<const EventRows>(rows);
    return entry;
}

void Recalculate(CharInstanceModel& holder) {
    const auto role = holder.RoleStatus;
    zn::Deref(role.get(), "role record").FightAttribute =
        LPlayerStatus::RecalculateRoleAttribute(role, holder.GetRef<CharInstanceModel>(), 0);
}

bool IsThePlayer(const Status::Obj& obj) {
    return obj->CompareTag("Player") || obj == LPlayerStatus::GetCurrentPlayer();
}

// Poison and burn: the sum of the rows' damage times the layers. The heroine is left at 1 life at least; the
// damage never turns into healing, even when she has no life left.
void DamageOverTime(const Status::Obj& receiver, CharInstanceModel& holder, const CharStatusRes& res,
                    StatusFuncType kind, int numberKind) {
    const auto found = res.statusFuncEventList.find(kind);
    if (found == res.statusFuncEventList.end() || found->second.empty()) return;
    int damage = 0;
    for (const auto& row : found->second) damage += Utility::ToInt(Cell(row->Paramet1));
    damage *= res.m_AddBufferCount;
    const auto role = holder.RoleStatus;
    auto& r = zn::Deref(role.get(), "role record");
    const bool player = IsThePlayer(receiver);
    if (damage >= r.CurHP && player) damage = std::max(0, r.CurHP - 1);
    r.AddCurHP(-damage, receiver);
    zn::Vec3 at = receiver->Position();
    if (const auto* box = receiver->GetComponent<zn::BoxCollider>()) at.y += box->Size.y / 2;
    SkillEventsAct::HpFace(numberKind, at, -damage, receiver->CompareTag("Player"), receiver);
}

void LoopEvent(const Status::Obj& receiver, CharInstanceModel& holder, const Status::ResPtr& res) {
    if (Status::IsHaveCurStatusFuncInEnd(StatusFuncType::NervePoison, res) &&
        !holder.IsHaveCurrentStatus(StatusFuncType::ImmunePoisoning))
        DamageOverTime(receiver, holder, *res, StatusFuncType::NervePoison, kPoisonNumber);

    if (Status::IsHaveCurStatusFuncInEnd(StatusFuncType::Combustion, res)) {
        DamageOverTime(receiver, holder, *res, StatusFuncType::Combustion, kBurnNumber);
    } else if (Status::IsHaveCurStatusFuncInEnd(StatusFuncType::ReplisomeTriggerEvent, res)) {
        for (const auto& clone : Status::GetTriggerReplisomeEventObjs(receiver, res))
            Status::ExcuteStatusEvent(ModelType::StatusLoopEvent, res->MoldeID, clone, 1);
    } else {
        for (int layer = std::min(res->m_AddBufferCount, res->MaxTriggerLayer); layer >= 1; --layer)
            if (Status::ExcuteStatusEvent(ModelType::StatusLoopEvent, res->MoldeID, receiver, layer)) break;
    }
}

// The role counters that a status of these kinds counts from its start go back to 0 when it ends.
void ResetRoleCounters(CharInstanceModel& holder, const Status::ResPtr& res) {
    auto* role = holder.RoleStatus.get();
    if (!role) return;
    const auto has = [&](StatusFuncType kind) { return Status::IsHaveCurStatusFuncInEnd(kind, res); };
    if (has(StatusFuncType::LevelUpTrigger)) role->LevelUpCount = 0;
    if (has(StatusFuncType::AchievementTrigger)) role->AchievementCount = 0;
    if (has(StatusFuncType::CharIllustrationTrigger))
        role->CharIllustrationAddCount = 0, role->CharIllustrationCount = 0;
    if (has(StatusFuncType::StatisticsKillCharByCamp)) {
        role->KilledCharByCampStateCount = 0;
        role->KilledCharCampList.clear();
    }
    if (has(StatusFuncType::MaterialTrigger)) role->MaterialAddCount = 0;
}

// Everything a tick does to one record but the expiry; `dt` may switch to real time here for the rest of the tick.
void TickRecord(const Status::Obj& receiver, CharInstanceModel& holder, const CharCtr* ctr, const Status::ResPtr& res,
                float& dt) {
    if (Status::IsHaveCurStatusFunc(StatusFuncType::TimeStop, res)) dt = zn::Time::UnscaledDelta();

    const auto& model = res->resModel;
    const bool runsDown = res->PassiveSkillID == 0 && (!model || model->TimeRunsDown());
    const CharStatesParams* state = ctr ? ctr->m_CharStatesParams.get() : nullptr;
    const bool sleepHeld = state && state->m_StopSleepTime && Status::IsHaveCurStatusFunc(StatusFuncType::Sleep, res);
    if (runsDown && !sleepHeld) {
        res->m_CurLastTime = CountDown(res->m_CurLastTime, dt);
        res->m_CurrentAddStatusCoolingTime = CountDown(res->m_CurrentAddStatusCoolingTime, dt);
    }
    if (!model) return;

    if (model->isRelatedHideStaus) res->m_CurLastTime = HideTime(holder);
    if (model->RelatedTimeStatusID > 0) {
        const auto related = FindId(holder, model->RelatedTimeStatusID);
        res->m_CurLastTime = related ? related->m_CurLastTime : 0;
    }
    if (model->CountCoolingTime > 0) {
        res->m_CountCoolingTime = CountDown(res->m_CountCoolingTime, dt);
        if (res->m_CountCoolingTime <= 0 && res->m_CurLastCount < 1) res->m_CurLastCount = model->LastCount;
    }
    if (model->LastCount > 0 && model->CountCoolingTime == 0 && res->m_CurLastCount == 0) res->m_CurLastTime = 0;
    if (res->m_isTrigger) {
        if (res->m_CurLastTime <= 0 && !model->isRelatedHideStaus && model->RelatedTimeStatusID <= 0)
            res->m_CurLastTime = kTriggerWindowKeepAlive;
        res->TriggerValidTime = CountDown(res->TriggerValidTime, dt);
        if (res->TriggerValidTime < 0) res->m_isTrigger = false;
    }
    res->TriggerDelayTime = CountDown(res->TriggerDelayTime, dt);
    res->m_loopDeltTime = CountDown(res->m_loopDeltTime, dt);

    if (res->m_loopDeltTime <= 0 && model->deltTime > 0) {
        res->m_loopDeltTime = model->deltTime;
        if (!LGame::InStory) LoopEvent(receiver, holder, res);
    }
}

void RemoveRecord(const Status::Obj& receiver, CharInstanceModel& holder, const Status::ResPtr& res) {
    if (!res->m_TransformID.empty()) holder.RemoveTransformInfo(res->m_TransformID);
    Status::RemoveEnableSkill(receiver, res);
    if (auto* ctr = receiver->GetComponent<CharCtr>()) ctr->RemoveStatusEffect(res->MoldeID);
    if (auto* skills = receiver->GetComponent<CharSkillCtr>(); skills && skills->SkillCastList)
        for (const auto& cast : *skills->SkillCastList)
            if (cast && cast->LastEmphasisStatusID == res->MoldeID) {
                cast->EmphasisID = 0;
                cast->LastEmphasisStatusID = 0;
                break;
            }
    Status::ExcuteStatusEvent(ModelType::StatusEnd, res->MoldeID, receiver, 0);
}

}  // namespace

void Status::UpdateStatusTime(const Obj& receiver, const Holder& cmodel, bool IsCheckStop) {
    if (IsCheckStop && LGame::IsStop) return;
    auto& holder = *cmodel;
    auto& list = holder.m_CharStatusResList;
    if (list.empty()) {
        const auto* role = holder.RoleStatus.get();
        if (role && !role->PassiveSkillsList.empty() && !receiver->GetComponent<ReplisomeObj>())
            UpdateCharStatusForEquipment(receiver, cmodel);
        return;
    }

    const auto* ctr = receiver->GetComponent<CharCtr>();
    float dt = zn::Time::Delta();
    ResList removal;  // allocates only when something expires
    // Loop and end events add statuses while the list is walked; those are ticked in this pass too.
    for (size_t i = 0; i < list.size(); ++i) {
        const ResPtr res = list[i];
        TickRecord(receiver, holder, ctr, res, dt);
        if (res->m_CurLastTime > 0) continue;
        if (res->m_IsDerateStatus && res->m_AddBufferCount >= 2 && res->resModel) {
            res->m_AddBufferCount -= 1;
            res->m_CurLastTime = res->resModel->LastTime;
            UpdateStatusEffect(receiver, res);
            Recalculate(holder);
            continue;
        }
        if (res->m_ExtrasStatusID > 0)
            if (auto linked = FindId(holder, res->m_ExtrasStatusID)) removal.push_back(std::move(linked));
        ResetRoleCounters(holder, res);
        removal.push_back(res);
    }

    if (!removal.empty()) {
        bool removed = false;
        for (const auto& res : removal) {
            const auto at = std::find(list.begin(), list.end(), res);
            if (at == list.end()) continue;
            list.erase(at);
            removed = true;
            RemoveRecord(receiver, holder, res);
        }
        if (removed) {
            ComparePositionEffectPriority(receiver);
            Recalculate(holder);
        }
    }

    if (holder.IsHaveCurrentStatus(StatusFuncType::SelfSkillEmphasis))
        for (const auto& row : GetCurrentStatusFuncEventList(StatusFuncType::SelfSkillEmphasis, receiver))
            SelfSkillEmphasis(row, receiver);
}

bool Status::ExcuteStatusEvent(ModelType type, int statusID, const Obj& Receiver, int layerCount) {
    const bool byLayer = type == ModelType::StatusTrigger || type == ModelType::StatusLoopEvent;
    const auto& rows = byLayer ? LObjectIndex::ListStatusEventByEventTypeAndOwnerIdAndLayer(type, statusID, layerCount)
                               : LObjectIndex::ListStatusEventByEventTypeAndOwnerId(type, statusID);
    if (rows.empty()) return false;
    // The events get a list of their own that stays as it is while they run, even when they add statuses or the
    // tables are read anew; it is made once per status and event kind, so ticking loop events allocates nothing.
    const std::shared_ptr<const EventRows> events = EventListOf(type, statusID, byLayer ? layerCount : 0, rows);
    EventManager::ExcuteAllEvent(*events, Receiver, {});
    return true;
}

void Status::ExcuteStatusTriggerEvent(StatusFuncType type, const Obj& lanuncher) {
    for (const auto& res : GetCharStatusInfo(type, lanuncher))
        ExcuteStatusEvent(ModelType::StatusTrigger, res->MoldeID, lanuncher, 0);
}

void Status::ExcuteStatusTriggerEvent(StatusFuncType type, const Obj& lanuncher, const Obj& Excutetor) {
    const auto records = GetCharStatusInfo(type, lanuncher);
    if (!records.empty()) ExcuteStatusEvent(ModelType::StatusTrigger, records.front()->MoldeID, Excutetor, 0);
}

bool Status::IsExecuteEvent(const RowPtr& sEvent, const Obj& Launcher) {
    return IsExecuteEvent(GetCurrentCharStatusInfo(sEvent, Launcher));
}

bool Status::IsExecuteEvent(const ResPtr& cRes) {
    if (!cRes) return false;
    return zn::Random::Range(1, 100) <= cRes->SuccessScale;
}

}  // namespace Model::Logic
