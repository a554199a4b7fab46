#pragma once
// The state of the gate being played and everything that brings a gate to life: entering, warping and changing
// gates, building a loaded gate from its object rows, bringing the player and the characters in, and the saved
// states of the level objects with the saving of archives. Everything is class-level and runs on the main thread.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class GateController;

namespace zn {
class Component;
}
namespace Model::Entity {
class EGate;
class EGateObject;
}  // namespace Model::Entity
namespace Model::InstanceModel {
class IMObjectBase;
class IMStage;
class IMStageMapBlock;
class IMStageMoveBox;
class IMStageTreasureBox;
}  // namespace Model::InstanceModel

namespace Model::Logic {

class LMapStatus {
public:
    // ---- Which gate is current ----

    // The name of the gate being played; empty before the first entry.
    static inline std::string CurrentGateName;
    // The row of the gate being played; absent outside a gate.
    static inline std::shared_ptr<Entity::EGate> CurrentGate;
    // The saved state of the current gate; its DropPropsList holds the items lying on the ground.
    static inline std::shared_ptr<InstanceModel::IMStage> CurrentGateState;
    // Empty outside a gate.
    static inline zn::Ref<GateController> GateObjController;
    // The archive to load when the entered gate's scene wakes; none keeps the game status in memory.
    static inline std::optional<std::string> StatusID;
    // The entry asks for the player at the gate's rest-point door.
    static inline bool NeedToBornPosition = false;
    // Set when a game is opened or reopened, so that the next player load counts as the first of the run.
    static inline bool IsGameFirstOpened = true;
    // True from EnterGate until the entered gate has loaded and its transition has hidden.
    static inline bool InGateChange = false;
    // The entered gate is played as a challenge gate.
    static inline bool IsTiaoZhanGate = false;
    // The gates whose scenes are loaded or loading.
    static inline std::vector<std::string> LoadingAndLoadedGateList;
    static inline bool IsInDlcLevel = false;
    // The number of the DLC level being played.
    static inline int DlcLevelNum = 1;
    // The archive with which a DLC level was entered.
    static inline std::optional<std::string> DlcLevelStatusID;

    // ---- The running warp; WarpGateID 0 means none ----

    static inline int WarpGateID = 0;
    // Where the player is to stand after the entry or warp; zero means nowhere in particular.
    static inline zn::Vec3 WarpGateTargetPosition{0};
    static inline bool WarpGateIsPlayEffect = false;
    static inline bool WarpGateForceReplace = false;
    static inline std::optional<std::string> WarpGateStatusID;
    // The name of an object at which the player is put once the warp has finished.
    static inline std::string WarpGateTargetObjP;
    // The player's warp motion; reading gives "Warp" while none is set.
    static inline std::string _WarpActionName;
    static std::string WarpActionName() { return _WarpActionName.empty() ? "Warp" : _WarpActionName; }
    static void WarpActionName(std::string name) { _WarpActionName = std::move(name); }

    // ---- Characters and objects made in the gates ----

    // Counts the characters created without a name of their own; never reset.
    static inline int NewObjID = 0;
    // The objects created in the gates of this run, never pruned.
    static inline std::vector<zn::Ref<zn::SceneObject>> CreatedObjList;
    // The hub objects shared by every gate exist.
    static inline bool IsCreatedGateSharedObjects = false;
    // The image effects copied from the gate's art onto the camera.
    static inline std::vector<zn::Ref<zn::Component>> CameraAfterEffectList;

    // ---- Gate flow ----

    static std::shared_ptr<Entity::EGate> GetCurrentGate();
    static GateController* GetCurrentGateController();
    static void SetCurrentStage(const std::string& stageName);
    // Finds or makes the saved state of the current gate under its lower-cased name.
    static void SetCurrentGateState();
    static void SetCurrentStageController();
    // Covers the screen, hands back every pooled object and loads the gate's scene; its controller goes on. A
    // gate name without a row is logged and changes nothing.
    static void EnterGate(const std::string& stageName, zn::Vec3 targetPosition,
                          const std::optional<std::string>& statusID, bool isPlayEffect, bool needToBornPosition,
                          bool isTiaoZhan);
    // Warps the player to a gate, playing the warp motion first when isPlayEffect. A gate id without a row is
    // logged and changes nothing.
    static void WarpGateStart(int gateID, zn::Vec3 targetPosition, bool isPlayEffect, bool forceReplace,
                              const std::optional<std::string>& statusId, const std::string& targetObjP);
    // The moment of the warp: another gate is entered, the current one only moves the player.
    static void WarpGatePlayerGo();
    static void WarpGateEnd();
    // Walking into an adjoining gate: no scene load, the unreachable gates are dropped.
    static void ChangeGate(const std::string& stageName);
    static void UnLoadGates();

    // ---- Building a loaded gate ----

    // Builds or restores the gate's layout of blocks in the current gate state: on the first visit one variant of
    // each section is drawn and joined to an exit of the section before; later visits restore the saved layout.
    static void LoadBlocks(const std::shared_ptr<Entity::EGate>& gateData);
    // The gate's non-empty block entries, "section*variants", entry section first and exit section last.
    static std::vector<std::string> ListGateBlocks(const std::shared_ptr<Entity::EGate>& gateData);
    // Draws one variant of the entry, attaches it at a random exit of preBlock, records it in stageIM and makes it
    // the new preBlock.
    static void LoadOneGateBlock(const std::string& blockInfo, zn::Ref<zn::SceneObject>& preBlock,
                                 InstanceModel::IMStage& stageIM);
    // The drawn variant of the entry, switched on; none when the scene has no such variant.
    static zn::Ref<zn::SceneObject> LoadOneBlock(const std::string& blockInfo);
    // Puts one saved section back where it stood, with the exit it was left by open.
    static void LoadOneBlockByStatus(const InstanceModel::IMStageMapBlock& record);

    static void InitGate(GateController& gateController, std::vector<int>& haveMountObjList);
    static void MountAllWithOutNPCScript(GateController& gateController, std::vector<int>& mountObjList);
    // Attaches and configures the component that the row's kind names; a failure is logged and the row still
    // counts as mounted.
    static void MountOneScript(GateController& gateController, std::vector<int>& mountObjList,
                               const std::shared_ptr<Entity::EGateObject>& gobj);
    static void ActiveReachesConditionalObj(
        GateController* gateController,
        const std::vector<std::pair<std::string, zn::Ref<zn::SceneObject>>>& allObjList);
    // The same pass spread over short waits; the gate controller runs it every 20 frames.
    static zn::Routine EnumeratorActiveReachesConditionalObj(
        zn::Ref<GateController> gateController,
        std::vector<std::pair<std::string, zn::Ref<zn::SceneObject>>> allObjList);
    static void ActiveBreakObj(GateController* gateController);
    static void CheckObjectLife(const zn::Ref<zn::SceneObject>& obj, bool saveStatus);
    static void CheckObjectTriggerLife(const zn::Ref<zn::Component>& trigger, const std::string& name, bool saveStatus,
                                       const std::string& suffix);

    // ---- Player and characters ----

    // The one way the game makes a character; none when the pool has no such template.
    static zn::Ref<zn::SceneObject> CreateChar(GateController* gateController, const std::string& charName,
                                               const std::optional<std::string>& objName, int level,
                                               const std::string& initAction);
    static zn::Ref<zn::SceneObject> CreateObj(GateController* gateController, const std::string& objName);
    static void LoadPlayer(GateController& gateController);
    static void CreateMainCamera(GateController& gateController);
    static void CreateGateSharedObjects(GateController& gateController);
    static void MountCameraAfterEffects(const zn::Ref<zn::SceneObject>& cameraObj);
    // Copies the declared fields of one component onto another of the same type.
    static void AttrCopy(const zn::Component& source, zn::Component& target);
    static void InitRandomLock();
    static void SynchronousMountAllNPC(GateController& gateController);
    static void MountAllNPC(GateController& gateController);
    static zn::Routine MountAllNPCRoutine(zn::Ref<GateController> gateController,
                                          std::vector<std::shared_ptr<Entity::EGateObject>> npcRows);
    static std::vector<std::string> ListRoleList(int gateid);
    static std::vector<std::string> ListRoleSkillEffectList(const std::string& roleName);

    // ---- Saved object states ----

    // The record named objName + suffix in the current gate's state, made when missing; none when the gate state
    // cannot be determined or the name is kept under another kind.
    template <class T>
    requires std::derived_from<T, InstanceModel::IMObjectBase>
    static std::shared_ptr<T> FindObjectStatus(const std::string& objName, const std::string& suffix) {
        return std::dynamic_pointer_cast<T>(FindObjectStatusOfKind(KindOf<T>(), objName, suffix));
    }
    // The same without the gate checks.
    template <class T>
    requires std::derived_from<T, InstanceModel::IMObjectBase>
    static std::shared_ptr<T> GetOrCreateStatus(const std::string& id) {
        return std::dynamic_pointer_cast<T>(GetOrCreateStatusOfKind(KindOf<T>(), id));
    }
    template <class T>
    requires std::derived_from<T, InstanceModel::IMObjectBase>
    static int FindObjectStatusCount() { return FindObjectStatusCountOfKind(KindOf<T>()); }
    static bool IsHaveObjectStatus(const std::string& objName, bool saveStatus);
    // Copies a change record, which must carry the whole wanted state, into the stored record.
    static void ChangeObjectStatus(const std::shared_ptr<InstanceModel::IMObjectBase>& objStatus, bool saveStatus,
                                   const std::string& suffix);
    static std::shared_ptr<InstanceModel::IMStage> GetCurrentStageStatus();

    // The automatic save: only in the Roguelike game model and outside challenge gates.
    static void SaveCurrentStatus(const std::string& gateName);
    // Prepares the archive on this thread and stores it on the save task; nothing while the player is missing,
    // dead, or playing the tutorial's boosted copy of her record.
    static void SaveGame(const std::string& statusID, const std::string& mapName);
    // Fills the archive-list entry of one save; false when there is nothing to save.
    static bool SaveGameTask(const std::string& id, const std::string& mapName);
    // Waits until the last save of this archive made in this run has left the save task and finishes it; true
    // when the stored archive now holds it (or nothing was saved of it this run), false when that save was
    // refused or did not reach the files.
    static bool WaitForArchiveSave(const std::string& statusID);
    // Without waiting: how the last save of this archive made in this run ended. None while it is still being
    // stored; true once stored; false when it was refused or skipped, did not reach the files, or none was made.
    static std::optional<bool> ArchiveSaveStored(const std::string& statusID);

    // The list that a record kind lives in.
    enum class StatusKind { Object, MoveBox, TreasureBox };

private:
    template <class T>
    static constexpr StatusKind KindOf() {
        if constexpr (std::is_same_v<T, InstanceModel::IMStageMoveBox>) return StatusKind::MoveBox;
        if constexpr (std::is_same_v<T, InstanceModel::IMStageTreasureBox>) return StatusKind::TreasureBox;
        return StatusKind::Object;
    }
    static std::shared_ptr<InstanceModel::IMObjectBase> FindObjectStatusOfKind(StatusKind kind,
                                                                               const std::string& objName,
                                                                               const std::string& suffix);
    static std::shared_ptr<InstanceModel::IMObjectBase> GetOrCreateStatusOfKind(StatusKind kind, const std::string& id);
    static int FindObjectStatusCountOfKind(StatusKind kind);
};

}  // namespace Model::Logic
