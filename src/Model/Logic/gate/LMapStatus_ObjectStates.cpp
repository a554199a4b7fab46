/*
 * Keeps the records of a gate's objects, in separate lists for move boxes, treasure boxes and
 * other objects. A lookup first settles which gate the object belongs to, then searches the list
 * of its kind in the current gate's state and appends a new record when none matches, so asking
 * for a record can also create it. Changes are copied into the stored record field by field. The
 * pure existence test and the count across gates leave the lists as they are.
 */
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Log.h"

namespace Model::Logic {

namespace {

using InstanceModel::IMObjectBase;
using InstanceModel::IMStage;
using InstanceModel::IMStageMoveBox;
using InstanceModel::IMStageTreasureBox;

// The gate an object's state belongs to must be known before its state is read: the gate of its object row when
// it has one, else the current gate. The state itself is always kept in the current gate's state.
std::shared_ptr<IMStage> CheckedStage(const std::string& objName) {
    std::shared_ptr<Entity::EGate> gate;
    // A row whose gate cannot be loaded ends in null; the current gate steps in only when the name
    // has no row at all.
    if (auto row = LObjectIndex::GetGateObjectByName(objName))
        gate = LBase::Get<Entity::EGate>(row->GateID);
    else
        gate = LMapStatus::CurrentGate;
    if (!gate) return nullptr;
    if (gate->Name.empty()) {
        if (LGame::ShowLogInfo) zn::Log::Info("StatusManager Call IsHaveObjectStatus _CurrentMapName is NULL");
        return nullptr;
    }
    return LMapStatus::CurrentGateState;
}

// The new record is already in the list when it is returned, so the caller edits the stored state
// itself, not a copy. Null entries are skipped, and with duplicate names the earliest wins.
template <class T>
std::shared_ptr<IMObjectBase> FindOrAdd(std::vector<std::shared_ptr<T>>& list, const std::string& name) {
    for (const auto& record : list)
        if (record && record->Name == name) return record;
    auto made = std::make_shared<T>();
    made->Name = name;
    list.push_back(made);
    return made;
}

// Steps 2 to 4 of finding: the list of the kind, the first record of that exact name, else a new one.
std::shared_ptr<IMObjectBase> FindInStage(IMStage& stage, LMapStatus::StatusKind kind, const std::string& name) {
    switch (kind) {
        case LMapStatus::StatusKind::MoveBox:
            return FindOrAdd(stage.MoveBoxStatusList, name);
        case LMapStatus::StatusKind::TreasureBox:
            return FindOrAdd(stage.TreasureBoxInfoList, name);
        case LMapStatus::StatusKind::Object:
            break;
    }
    return FindOrAdd(stage.ObjectStatusList, name);
}

// Matches names as FindOrAdd does but never appends, which lets a caller ask without leaving an
// empty record behind.
template <class T>
bool HasNamed(const std::vector<std::shared_ptr<T>>& list, const std::string& name) {
    for (const auto& record : list)
        if (record && record->Name == name) return true;
    return false;
}

bool SavingEnabled() { return DAL::StatusManager::Instance().Enable; }

void CopyBase(IMObjectBase& to, const IMObjectBase& from, const std::string& suffix) {
    // The name must be written in the form it is looked up by: "box" with suffix "_2" is stored as
    // "box_2". With the plain name, the next lookup would miss this record and append a second
    // one.
    to.Name = from.Name + suffix;
    to.IsTrigger = from.IsTrigger;
    to.IsDead = from.IsDead;
    to.Tag = from.Tag;
    to.Type = from.Type;
}

}  // namespace

std::shared_ptr<InstanceModel::IMObjectBase> LMapStatus::FindObjectStatusOfKind(StatusKind kind,
                                                                                const std::string& objName,
                                                                                const std::string& suffix) {
    auto stage = CheckedStage(objName);
    if (!stage) return nullptr;
    // The gate check above gets the plain name, since the object index is asked by that; the
    // suffix is part of the record's key only.
    return FindInStage(*stage, kind, objName + suffix);
}

std::shared_ptr<InstanceModel::IMObjectBase> LMapStatus::GetOrCreateStatusOfKind(StatusKind kind,
                                                                                 const std::string& id) {
    // No object row or gate name is consulted here: the id is taken as the complete key, suffix
    // included, and a missing current state is the one case that gives null.
    if (!CurrentGateState) return nullptr;
    return FindInStage(*CurrentGateState, kind, id);
}

int LMapStatus::FindObjectStatusCountOfKind(StatusKind kind) {
    const auto& game = DAL::StatusManager::Instance().GStatus;
    if (!game) return 0;
    size_t count = 0;
    // Sums over the gates in the game's status, not just the current one: gates holding 2 and 3
    // move boxes give 5. Records are counted by list size, whatever their content.
    for (const auto& stage : game->MapStatusList) {
        if (!stage) continue;
        switch (kind) {
            case StatusKind::MoveBox:
                count += stage->MoveBoxStatusList.size();
                break;
            case StatusKind::TreasureBox:
                count += stage->TreasureBoxInfoList.size();
                break;
            case StatusKind::Object:
                count += stage->ObjectStatusList.size();
                break;
        }
    }
    return static_cast<int>(count);
}

bool LMapStatus::IsHaveObjectStatus(const std::string& objName, bool saveStatus) {
    // With saving off, or for an object that does not save, the answer is false even if a record
    // exists.
    if (!SavingEnabled() || !saveStatus) return false;
    auto stage = CheckedStage(objName);
    if (!stage) return false;
    // The name is compared as given, so a record stored with a suffix is found only if the caller
    // passes the suffixed name.
    return HasNamed(stage->ObjectStatusList, objName) || HasNamed(stage->MoveBoxStatusList, objName) ||
           HasNamed(stage->TreasureBoxInfoList, objName);
}

void LMapStatus::ChangeObjectStatus(const std::shared_ptr<InstanceModel::IMObjectBase>& objStatus, bool saveStatus,
                                    const std::string& suffix) {
    if (!SavingEnabled() || !saveStatus || !objStatus) return;
    // The derived kinds are tested before the general case, because a box or chest is also an
    // IMObjectBase and would otherwise go to the general list without its own fields.
    if (auto box = std::dynamic_pointer_cast<IMStageMoveBox>(objStatus)) {
        auto stored = FindObjectStatus<IMStageMoveBox>(box->Name, suffix);
        if (!stored) return;
        CopyBase(*stored, *box, suffix);
        stored->PositionX = box->PositionX;
        stored->PositionY = box->PositionY;
        stored->PositionZ = box->PositionZ;
        return;
    }
    if (auto chest = std::dynamic_pointer_cast<IMStageTreasureBox>(objStatus)) {
        auto stored = FindObjectStatus<IMStageTreasureBox>(chest->Name, suffix);
        if (!stored) return;
        CopyBase(*stored, *chest, suffix);
        // Must follow CopyBase, which has just copied the chest's own flag: a chest passed in with
        // IsTrigger false is still stored as triggered.
        stored->IsTrigger = true;
        stored->IndicatorNum = chest->IndicatorNum;
        stored->m_Indicator1_MinField = chest->m_Indicator1_MinField;
        stored->m_Indicator1_MaxField = chest->m_Indicator1_MaxField;
        stored->m_Indicator2_MinField = chest->m_Indicator2_MinField;
        stored->m_Indicator2_MaxField = chest->m_Indicator2_MaxField;
        stored->m_Indicator3_MinField = chest->m_Indicator3_MinField;
        stored->m_Indicator3_MaxField = chest->m_Indicator3_MaxField;
        return;
    }
    auto stored = FindObjectStatus<IMObjectBase>(objStatus->Name, suffix);
    if (!stored) return;
    CopyBase(*stored, *objStatus, suffix);
    stored->SaveGlobalStatus = objStatus->SaveGlobalStatus;
    stored->Value = objStatus->Value;
}

std::shared_ptr<InstanceModel::IMStage> LMapStatus::GetCurrentStageStatus() { return CurrentGateState; }

}  // namespace Model::Logic
