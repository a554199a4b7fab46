#pragma once
// Small lookups that the inventory and the equipment code share: the player's record and status holder, the
// recalculation of a record, and the id of the current gate.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class CharInstanceModel;

namespace Model::InstanceModel {
class IMRole;
class IMRoleProps;
}  // namespace Model::InstanceModel

namespace Model::Logic::ItemsShared {

// The role record named by the player's object name, or none.
std::shared_ptr<InstanceModel::IMRole> PlayerRecord();
// The status holder on an object, or none.
zn::Ref<CharInstanceModel> HolderOf(const zn::Ref<zn::SceneObject>& obj);
// The record gets the attributes the recalculation gives with that holder. Without a holder there is nothing to
// recalculate with, and the record keeps its set.
void Recalculate(const std::shared_ptr<InstanceModel::IMRole>& record, const zn::Ref<CharInstanceModel>& holder);
// The player's holder record gets its attributes recalculated.
void RecalculatePlayer();
// The id of the gate being played; 0 outside a gate.
int CurrentGateID();
// The owned record with that id, or none.
std::shared_ptr<InstanceModel::IMRoleProps> FindOwned(const InstanceModel::IMRole& record, std::string_view id);
// Removes that record from the inventory; nothing when it is not there.
void RemoveOwned(InstanceModel::IMRole& record, const std::shared_ptr<InstanceModel::IMRoleProps>& props);
// The whole numbers of a "|" list, empty pieces skipped.
std::vector<int> SplitIds(std::string_view text);

}  // namespace Model::Logic::ItemsShared
