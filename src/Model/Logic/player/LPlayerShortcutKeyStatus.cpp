/*
 * Moves units between the player's inventory and the numbered hot-bar positions, and spends them
 * one at a time. Units in a position have left the inventory, so assigning a position must also
 * put back what it held before. Both sides live in the same role record, and without that record
 * every call does nothing or answers 0.
 */
#include "Model/Logic/player/LPlayerShortcutKeyStatus.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/player/LPlayerPropsStatus_Shared.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Clock.h"

namespace Model::Logic {

using Entity::EProps;
using InstanceModel::IMRoleShortcutKey;

namespace {

std::shared_ptr<IMRoleShortcutKey> AtPosition(const InstanceModel::IMRole& record, int position) {
    for (const auto& entry : record.ShortcutKeyList)
        if (entry->Position == position) return entry;
    return nullptr;
}

// Units of a hot-bar entry go back to the inventory: first topping up the records of its item, then as one new
// record at the front, however many are left.
void ReturnToInventory(InstanceModel::IMRole& record, const IMRoleShortcutKey& entry) {
    const auto item = LBase::Get<EProps>(entry.PropsID);
    // An unknown item has a stack of 0, so no record counts as open and all units go into one new
    // record.
    const int stack = item ? item->PropsMaxNum : 0;
    int left = entry.Num;
    std::vector<std::shared_ptr<InstanceModel::IMRoleProps>> open;
    for (const auto& owned : record.PropsList)
        if (owned->PropID == entry.PropsID && owned->Num < stack) open.push_back(owned);
    for (const auto& owned : open) {
        if (left <= 0) break;
        // With a stack of 20, a record holding 15 and 8 units left, 5 are moved and 3 go on to the
        // next open record.
        const int moved = std::min(stack - owned->Num, left);
        owned->Num += moved;
        left -= moved;
    }
    // Also ends here for a used-up entry with 0 units, so no empty record is created.
    if (left <= 0) return;
    auto props = std::make_shared<InstanceModel::IMRoleProps>();
    props->PropID = entry.PropsID;
    if (item) {
        props->Type = item->Type;
        props->EquippedPart = item->EquippedPart;
    }
    props->Num = left;
    props->GetTime = zn::Clock::Now();
    props->GateID = ItemsShared::CurrentGateID();
    props->IsNew = false;
    record.PropsList.insert(record.PropsList.begin(), props);
}

}  // namespace

void LPlayerShortcutKeyStatus::SetShortcutKey(std::string_view key, std::string_view rolePropsID, int position) {
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return;
    const auto owned = ItemsShared::FindOwned(*record, rolePropsID);
    const auto old = AtPosition(*record, position);
    // Leaves before anything has changed, so a failed assignment keeps the position's old content.
    if (!owned || owned->Num < 1) return;
    const auto item = LBase::Get<EProps>(owned->PropID);
    if (!item) return;

    // Every item holds 99 in a position from its first assignment on; the row is the shared cached one.
    item->ShortcutMaxNum = 99;
    auto entry = std::make_shared<IMRoleShortcutKey>();
    entry->Key = std::string(key);
    entry->PropsID = owned->PropID;
    entry->IsSelected = true;
    entry->Position = position;

    const auto holder = ItemsShared::HolderOf(LPlayerStatus::GetCurrentPlayer());
    // The AddHotBarNum status raises the limit by 2, from 99 to 101.
    const int capacity =
        item->ShortcutMaxNum + (holder && holder->IsHaveCurrentStatus(Entity::StatusFuncType::AddHotBarNum) ? 2 : 0);
    // With a capacity of 99, a record of 150 keeps 51 and the position gets 99; a record of 40
    // moves over whole and leaves the inventory.
    if (owned->Num > capacity) {
        owned->Num -= capacity;
        entry->Num = capacity;
    } else {
        // The local pointer keeps the record alive after its removal, so its count can still be
        // read.
        ItemsShared::RemoveOwned(*record, owned);
        entry->Num = owned->Num;
    }

    // Comes after the new units were taken out. Otherwise old units of the same item could top up
    // the record being assigned and change how many move.
    if (old) {
        ReturnToInventory(*record, *old);
        auto& list = record->ShortcutKeyList;
        list.erase(std::find(list.begin(), list.end(), old));
    }
    record->ShortcutKeyList.push_back(entry);
}

void LPlayerShortcutKeyStatus::UseShortcutKey(int position) {
    if (position == -1) return;
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return;
    const auto entry = AtPosition(*record, position);
    // An entry stays in its position at 0 units; this test is what makes it unusable.
    if (!entry || entry->Num <= 0) return;
    const auto item = LBase::Get<EProps>(entry->PropsID);
    // Refused conditions cost no unit and start no event.
    if (!item || !ConditionsManager::AllConditionsAgreedEx(item->ConditionList(), {})) return;

    const auto player = LPlayerStatus::GetCurrentPlayer();
    for (const auto& row : item->EventList()) {
        auto e = std::make_shared<OneEvent>();
        e->Name = row->EventName;
        e->Params = row->GetAllParamet();
        e->Sender = player;
        e->isPropEvent = true;
        e->MasterID = entry->PropsID;
        EventManager::ExcuteEvent(e);
    }
    // The unit is taken after the item's events have been issued, and the count never goes below
    // 0.
    entry->Num = std::max(0, entry->Num - 1);
    Status::TriggerUseShortcutKey(player);
}

int LPlayerShortcutKeyStatus::GetShortcutKeyPropsCount(int propsID) {
    const auto record = ItemsShared::PlayerRecord();
    if (!record) return 0;
    int sum = 0;
    // An item can be spread over several records, so their counts are added up.
    for (const auto& owned : record->PropsList)
        if (owned->PropID == propsID) sum += owned->Num;
    return sum;
}

}  // namespace Model::Logic
