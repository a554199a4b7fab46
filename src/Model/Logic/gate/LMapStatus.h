#pragma once
// The state of the gate being played. This part holds the current gate's row, controller and saved state, and the
// DLC level.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "utility/NotBuilt.h"

class GateController;

namespace Model::Entity {
class EGate;
}
namespace Model::InstanceModel {
class IMObjectBase;
class IMStage;
}  // namespace Model::InstanceModel

namespace Model::Logic {

class LMapStatus {
public:
    // The row of the gate being played; absent outside a gate.
    static inline std::shared_ptr<Entity::EGate> CurrentGate;
    // The name of the current gate.
    static inline std::string CurrentGateName;
    // Empty outside a gate.
    static inline zn::Ref<GateController> GateObjController;
    // The objects created in the current gate.
    static inline std::vector<zn::Ref<zn::SceneObject>> CreatedObjList;
    // The saved state of the current gate; its DropPropsList holds the items lying on the ground.
    static inline std::shared_ptr<InstanceModel::IMStage> CurrentGateState;
    static inline bool IsInDlcLevel = false;
    // The gate being played is a challenge gate.
    static inline bool IsTiaoZhanGate = false;
    // The number of the DLC level being played.
    static inline int DlcLevelNum = 0;
    // True while a gate change runs.
    static inline bool InGateChange = false;
    // Set when a game is opened or reopened, so that the next gate load counts as the first of the game.
    static inline bool IsGameFirstOpened = false;
    // The player's warp motion; reading gives "Warp" while none is set.
    static inline std::string _WarpActionName;
    static std::string WarpActionName() { return _WarpActionName.empty() ? "Warp" : _WarpActionName; }
    static void WarpActionName(std::string name) { _WarpActionName = std::move(name); }

    // Copies a change record into the stored record of the current gate.
    static void ChangeObjectStatus(const std::shared_ptr<InstanceModel::IMObjectBase>& objStatus, bool saveStatus,
                                   const std::string& suffix);
    // Shows the scene transition, then loads the gate's scene; the gate controller then loads the archive.
    static void EnterGate(const std::string& stageName, zn::Vec3 targetPosition,
                          const std::optional<std::string>& statusID, bool isPlayEffect, bool needToBornPosition,
                          bool isTiaoZhan);
    // The record of kind T named objName + suffix in the current gate's state, created when missing; none when
    // the gate state cannot be determined.
    template <class T>
    static std::shared_ptr<T> FindObjectStatus(const std::string& objName, const std::string& suffix);
    // A record of that exact name exists in the current gate's state.
    static bool IsHaveObjectStatus(const std::string& objName, bool saveStatus);
    // Saves the archive and the archive list on a background task, then stamps them and sends the cloud copies.
    static void SaveGame(const std::string& statusID, const std::string& mapName);
    // In roguelike mode and outside a challenge gate, saves the game status as standing in the named gate.
    static void SaveCurrentStatus(const std::string& gateName);
    // Warps the player to a gate, playing the warp motion first when isPlayEffect.
    static void WarpGateStart(int gateID, zn::Vec3 targetPosition, bool isPlayEffect, bool forceReplace,
                              const std::optional<std::string>& statusId, const zn::Ref<zn::SceneObject>& targetObjP);
};

template <class T>
std::shared_ptr<T> LMapStatus::FindObjectStatus(const std::string&, const std::string&) {
    NotBuilt("LMapStatus::FindObjectStatus");
    return nullptr;
}

}  // namespace Model::Logic
