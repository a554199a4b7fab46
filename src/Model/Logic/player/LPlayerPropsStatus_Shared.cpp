/*
 * Finds the player's record, its status holder and owned items for the inventory and hot-bar code,
 * and refreshes a record's attributes. Lookups answer null, or 0 for the gate, when there is
 * nothing to find, so callers must test the result before they use it.
 */
#include "Model/Logic/player/LPlayerPropsStatus_Shared.h"

#include <algorithm>

#include "Model/Entity/GateRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "utility/Utility.h"

namespace Model::Logic::ItemsShared {

std::shared_ptr<InstanceModel::IMRole> PlayerRecord() {
    return LPlayerStatus::FindPlayerStatus(LPlayerStatus::CurrentPlayer);
}

zn::Ref<CharInstanceModel> HolderOf(const zn::Ref<zn::SceneObject>& obj) {
    if (!obj) return {};
    return obj->GetComponent<CharInstanceModel>();
}

void Recalculate(const std::shared_ptr<InstanceModel::IMRole>& record, const zn::Ref<CharInstanceModel>& holder) {
    if (!record || !holder) return;
    // An empty answer leaves the old set in place, so FightAttribute is never overwritten with
    // null here.
    if (auto set = LPlayerStatus::RecalculateRoleAttribute(record, holder, 0)) record->FightAttribute = set;
}

void RecalculatePlayer() {
    const auto holder = HolderOf(LPlayerStatus::GetCurrentPlayer());
    // Works on the record the holder carries, not on the one PlayerRecord finds by name.
    if (holder) Recalculate(holder->RoleStatus, holder);
}

int CurrentGateID() { return LMapStatus::CurrentGate ? LMapStatus::CurrentGate->ID : 0; }

std::shared_ptr<InstanceModel::IMRoleProps> FindOwned(const InstanceModel::IMRole& record, std::string_view id) {
    for (const auto& p : record.PropsList)
        if (p && p->ID == id) return p;
    return nullptr;
}

void RemoveOwned(InstanceModel::IMRole& record, const std::shared_ptr<InstanceModel::IMRoleProps>& props) {
    auto& list = record.PropsList;
    // Compares pointers, not ids, so the caller must pass the very object held in the list, as
    // FindOwned returns it.
    const auto at = std::find(list.begin(), list.end(), props);
    if (at != list.end()) list.erase(at);
}

std::vector<int> SplitIds(std::string_view text) {
    std::vector<int> ids;
    // Skipping empty pieces means "3||5|" gives 3 and 5, and an empty text gives an empty list.
    for (const auto& piece : Entity::SplitCell(text, '|'))
        if (!piece.empty()) ids.push_back(Utility::ToInt(piece));
    return ids;
}

}  // namespace Model::Logic::ItemsShared
