// Finding a character's holder, asking about its statuses, and ending them. Ending only sets a record's time to 0:
// the holder's next tick takes it out of the list and runs its end events.
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Log.h"
#include "npc/CharPartCtr.h"

namespace Model::Logic {
namespace {

using Entity::StatusFuncType;

// Having no holder is an expected case, so it is logged only when the game's log switch is on. The
// object itself may be null and is then named "(none)".
void LogNoHolder(const Status::Obj& obj) {
    if (LGame::ShowLogInfo) zn::Log::Info("{} has no status holder", obj ? obj->Name() : std::string("(none)"));
}

// Ends one record; a passive skill that granted it is first taken from the player, so it is not granted again.
void EndRecord(const Status::ResPtr& res) {
    // The time is cleared after the skill is removed. That removal can change the holder's list,
    // so callers must pass a pointer that keeps the record alive, not a reference into the list.
    if (res->PassiveSkillID > 0) LPlayerStatus::RemovePassiveSkills(res->PassiveSkillID, false);
    res->m_CurLastTime = 0;
}

// The status reactions of the holder's character follow a clear at once.
void UpdateReactions(CharInstanceModel& holder) {
    if (auto* ctr = holder.Owner().GetComponent<CharCtr>()) ctr->UpdateStatus();
}

}  // namespace

// An object's own holder wins; only without one is a body part followed to its character. Null
// comes back for a missing object, for a part that has lost its character and for anything else
// without a holder.
CharInstanceModel* Status::GetHolder(const Obj& obj) {
    if (!obj) return nullptr;
    if (auto* own = obj->GetComponent<CharInstanceModel>()) return own;
    if (auto* part = obj->GetComponent<CharPartCtr>(); part && part->CharObj)
        return part->CharObj->GetComponent<CharInstanceModel>();
    return nullptr;
}

// Does not follow a body part to its character. Lookups built on this find nothing for a part
// without a holder of its own, while those built on GetHolder do.
CharInstanceModel* Status::GetOwnHolder(const Obj& obj) {
    return obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
}

bool Status::IsHaveCurStatusFunc(StatusFuncType type, const ResPtr& cRes) {
    // A record whose time has been set to 0 no longer counts here, although it stays in the list
    // until the holder's next tick.
    return cRes && cRes->m_CurLastTime > 0 && IsHaveCurStatusFuncInEnd(type, cRes);
}

// Leaves the remaining time out of account, so it also answers for a record that has just ended. A
// kind that is present with an empty row list counts as absent.
bool Status::IsHaveCurStatusFuncInEnd(StatusFuncType type, const ResPtr& cRes) {
    if (!cRes) return false;
    const auto found = cRes->statusFuncEventList.find(type);
    return found != cRes->statusFuncEventList.end() && !found->second.empty();
}

bool Status::IsHaveCurrentStatusFunc(StatusFuncType type, const CharInstanceModel* cmodel) {
    if (!cmodel) return false;
    for (const auto& res : cmodel->m_CharStatusResList)
        if (IsHaveCurStatusFunc(type, res)) return true;
    return false;
}

Status::ResList Status::GetCharStatusInfo(StatusFuncType type, const Obj& Receiver) {
    ResList found;
    if (auto* holder = GetOwnHolder(Receiver))
        for (const auto& res : holder->m_CharStatusResList)
            if (IsHaveCurStatusFunc(type, res)) found.push_back(res);
    return found;
}

// Returns the first record with this ID whether or not time is left on it, so a caller may receive
// one that has already ended and can revive it by giving it time.
Status::ResPtr Status::GetStatus(const Obj& Recevier, int statusID) {
    auto* holder = GetHolder(Recevier);
    if (!holder) {
        LogNoHolder(Recevier);
        return nullptr;
    }
    for (const auto& res : holder->m_CharStatusResList)
        if (res->MoldeID == statusID) return res;
    return nullptr;
}

Status::ResPtr Status::GetCurrentCharStatusInfo(const RowPtr& statusEvent, const Obj& Receiver) {
    auto* holder = GetOwnHolder(Receiver);
    if (!holder || !statusEvent) return nullptr;
    // A row leads back to its record through OwnerID, so the two IDs must match for every row,
    // including rows built in code. Time must also be left, which makes null mean "ended" as well
    // as "not found".
    for (const auto& res : holder->m_CharStatusResList)
        if (res->MoldeID == statusEvent->OwnerID && res->m_CurLastTime > 0) return res;
    return nullptr;
}

// Collects rows from ended records too. Callers that need a running status pass each row on to
// GetCurrentCharStatusInfo, which tests the time. The result is a copy, so it stays valid when
// handlers add statuses to the holder.
Status::Rows Status::GetCurrentStatusFuncEventList(StatusFuncType type, const Obj& Receiver) {
    Rows rows;
    if (auto* holder = GetHolder(Receiver))
        for (const auto& res : holder->m_CharStatusResList) {
            const auto found = res->statusFuncEventList.find(type);
            if (found != res->statusFuncEventList.end())
                rows.insert(rows.end(), found->second.begin(), found->second.end());
        }
    return rows;
}

Status::Rows Status::GetCurrentStatusFuncEventListForStatusID(StatusFuncType type, const Obj& Receiver, int statusID) {
    Rows rows;
    auto* holder = GetHolder(Receiver);
    if (!holder) {
        LogNoHolder(Receiver);
        return rows;
    }
    for (const auto& res : holder->m_CharStatusResList) {
        if (res->MoldeID != statusID) continue;
        const auto found = res->statusFuncEventList.find(type);
        if (found != res->statusFuncEventList.end())
            rows.insert(rows.end(), found->second.begin(), found->second.end());
    }
    return rows;
}

Status::Rows Status::GetOneStatusFuncEventList(StatusFuncType type, const ResPtr& statusRes) {
    if (!statusRes) return {};
    const auto found = statusRes->statusFuncEventList.find(type);
    return found == statusRes->statusFuncEventList.end() ? Rows{} : found->second;
}

Status::ResList Status::GetStatusForType(const Obj& Recevier, bool isDebuff) {
    ResList found;
    auto* holder = GetHolder(Recevier);
    if (!holder) return found;
    for (const auto& res : holder->m_CharStatusResList) {
        // A record built in code has no template and counts as a buff.
        const bool isBuff = !res->resModel || res->resModel->isBuff;
        // Keeps a record when exactly one of the two flags is set: a buff when buffs are asked for
        // (true, false) or a debuff when debuffs are (false, true).
        if (isBuff != isDebuff) found.push_back(res);
    }
    return found;
}

void Status::ClearCurrentStatus(int modelID, const Obj& Receiver) {
    auto* holder = GetHolder(Receiver);
    if (!holder) return;
    for (const auto& res : holder->m_CharStatusResList)
        if (res->MoldeID == modelID) {
            // The copied pointer keeps the record alive, since ending it may append to the list
            // and invalidate the loop's reference. Returning at once means the loop never touches
            // the changed list.
            EndRecord(ResPtr(res));
            return;
        }
}

void Status::ClearCurrentStatusFuncEventList(StatusFuncType kind, const Obj& receiver) {
    auto* holder = GetHolder(receiver);
    if (!holder) {
        LogNoHolder(receiver);
        return;
    }
    // Without a running status of this kind nothing happens at all: the fade flag stays as it is
    // and no reactions are updated.
    if (!IsHaveCurrentStatusFunc(kind, holder)) return;
    // Taking a passive skill away grants the remaining ones anew, which appends records: walk the list as it was.
    const ResList records = holder->m_CharStatusResList;
    for (const auto& res : records)
        if (IsHaveCurStatusFunc(kind, res)) EndRecord(res);
    // The tag is the one of the object asked about; the fade-back is the character's own.
    auto& character = holder->Owner();
    if (kind == StatusFuncType::Hide && receiver && receiver->CompareTag("NPC"))
        if (auto* ctr = character.GetComponent<CharCtr>())
            zn::Deref(ctr->m_CharStatesParams.get(), "character state record").m_needFadeRecover = false;
    UpdateReactions(*holder);
}

void Status::ClearCharAllStatusExceptPassiveSkill(const Obj& Receiver) {
    auto* holder = GetHolder(Receiver);
    if (!holder) {
        LogNoHolder(Receiver);
        return;
    }
    // Only times are written and no passive skill is removed, so the list cannot change here and
    // is walked directly.
    for (const auto& res : holder->m_CharStatusResList)
        if (res->PassiveSkillID == 0) res->m_CurLastTime = 0;
    UpdateReactions(*holder);
}

void Status::ClearCharAllStatusAboutPassiveSkill(const Obj& receiver) {
    auto* holder = GetHolder(receiver);
    if (!holder) {
        LogNoHolder(receiver);
        return;
    }
    // Ends the records without taking the skills from the player, which sets it apart from ending
    // them through EndRecord.
    for (const auto& res : holder->m_CharStatusResList)
        if (res->PassiveSkillID > 0) res->m_CurLastTime = 0;
}

}  // namespace Model::Logic
