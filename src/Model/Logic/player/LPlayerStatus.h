#pragma once
// The player's state and the rules on it, reached from everywhere: the player's object and record, role records
// of every character, attribute recalculation, equipment and the figure, drops, skill casts and passive skills,
// and the upgrade progress figures. All class-level.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model/Entity/ArmorType.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/InputCode.h"
#include "Model/InstanceModel/CharInteractionType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class CharCtr;
class CharInstanceModel;

namespace Model::Entity {
class ERole;
class ERoleLevel;
}  // namespace Model::Entity

namespace Model::InstanceModel {
class IMObjectBase;
class IMRole;
class IMRoleAttribute;
class IMRoleEquipment;
class IMRoleProps;
class IMRoleSkillCast;
class IMStageProps;
}  // namespace Model::InstanceModel

namespace Model::Logic {

class LPlayerStatus {
public:
    using IMRolePtr = std::shared_ptr<InstanceModel::IMRole>;
    using EquipmentPtr = std::shared_ptr<InstanceModel::IMRoleEquipment>;
    using RolePtr = std::shared_ptr<Entity::ERole>;
    // The roll of a drop model: item id and count, in the order the items were drawn.
    using DropRoll = std::vector<std::pair<int, int>>;

    // ---- The player and role records ----
    // The name of the player's scene object: the gate loader names it after its template plus "_Player".
    static inline std::string CurrentPlayer = "Zirireve_Player";

    // The player's scene object, or none while there is no player.
    static zn::Ref<zn::SceneObject> GetCurrentPlayer();
    static void ClearCurrentPlayer();
    // Drops only the cached object and its controller: the found flag stays, so the lookup answers no player until
    // ClearCurrentPlayer.
    static void DropCurrentPlayerObject() {
        player = nullptr;
        playerCtr = nullptr;
    }
    // The cached controller; none until GetCurrentPlayer has found the player.
    static zn::Ref<CharCtr> GetCurrentPlayerCharCtr();
    // The player's role record (role 540), or none.
    static IMRolePtr GetCurrentPlayerStatus();
    static IMRolePtr FindPlayerStatusByID(int roleID);
    // Exact name, letter case counts.
    static IMRolePtr FindPlayerStatus(std::string_view name);
    // Letter case ignored; false while the store is disabled.
    static bool IsHavePlayerStatus(std::string_view name);
    static void CopyToPlayerStatus(const IMRolePtr& status);
    static void ChangePlayerPosition(std::string_view name, zn::Vec3 position, bool isForward);
    static void ChangeStatus(const std::shared_ptr<InstanceModel::IMObjectBase>& status, bool isSave);
    static RolePtr GetBaseInfo(std::string_view roleName);
    static RolePtr GetBaseInfo(int roleID);
    static IMRolePtr CreateRoleStatus(const zn::Ref<zn::SceneObject>& charObj, std::string_view name,
                                      std::string_view roleName, int level);
    static void InitRoleData(const zn::Ref<zn::SceneObject>& charObj, int level);
    static void LoadStatus(const zn::Ref<zn::SceneObject>& charObj);
    // The item that brings a saved passive skill back on load: the first whose skill ids are that id alone; 0 when
    // none is.
    static int PassiveSkillPropsID(int passiveSkillID);
    static void ReloadCharLevel(const zn::Ref<zn::SceneObject>& charObj);
    static bool ChangeExp(std::string_view name, int exp, const zn::Ref<CharInstanceModel>& holder);
    static bool PlayerUpgrade(const IMRolePtr& status, const zn::Ref<CharInstanceModel>& holder);
    static void RestoreHP(int roleID);
    static void ChangeGold(int change);
    static void ChangeMastery(int change);
    static float Favorability(std::string_view name1, std::string_view name2);
    static bool isHaveStatus(int statusID);
    static void SetInteractionCooling(std::string_view name, InstanceModel::CharInteractionType type, float time);
    static bool IsInteractionCooling(std::string_view name, InstanceModel::CharInteractionType type);
    static void ShowErrorTip(std::string_view text);
    static void S5HurtCheck(int hpChange);
    static void ReadBook(int propID);

    // ---- Attribute recalculation ----
    // The role's working attributes rebuilt from level, equipment, items, enhancements, passive skills and
    // statuses. The caller stores the answer in the record's FightAttribute.
    static std::shared_ptr<InstanceModel::IMRoleAttribute> RecalculateRoleAttribute(
        const IMRolePtr& imRole, const zn::Ref<CharInstanceModel>& charInstanceModel, int skillID);
    static Entity::ArmorType SetArmorType(const std::vector<EquipmentPtr>& equipmentList, Entity::ArmorType initType);
    static Entity::ArmorType GetEquipmentArmorType(const EquipmentPtr& equipment);
    static std::optional<std::string> GetAttributeDefind(std::string_view type);

    // ---- Equipment slots and the player's figure ----
    static void InitEquipment(const IMRolePtr& status, const RolePtr& role);
    static void ResetEquipmentUpgrade(const IMRolePtr& status);
    static EquipmentPtr ChangeEquipment(std::string_view propsStatusID, Entity::EquipmentSlot slot);
    static std::shared_ptr<InstanceModel::IMRoleProps> DemountEquipment(const EquipmentPtr& entry, bool backToBag);
    static std::shared_ptr<InstanceModel::IMRoleProps> DemountEquipment(const IMRolePtr& status,
                                                                        const EquipmentPtr& entry, bool backToBag);
    static void MountEquipmentPosition(const zn::Ref<zn::SceneObject>& charObj, std::string_view roleName,
                                       Entity::EquipmentType type, std::string_view modelName);
    static void RefreshPlayerFigure(const zn::Ref<zn::SceneObject>& player);
    static void CloseAllFashionOrHairOrWeapon(const zn::Ref<zn::SceneObject>& charObj);
    static zn::Ref<zn::SceneObject> EquipmentOtherWeapon(const IMRolePtr& status, int propsID, int location);
    static void UninstallOtherWeapon(const IMRolePtr& status, int slot);
    static void UninstallAllOtherWeapon(const IMRolePtr& status, const IMRolePtr& previous);
    static int UninstallAllChip(const IMRolePtr& status, const IMRolePtr& previous);

    // ---- Drops ----
    static void DropProps(const zn::Ref<zn::SceneObject>& charObj, const IMRolePtr& status);
    static DropRoll OneModelDropProps(std::string_view dropModelName);
    static void CreatDropProps(const zn::Ref<zn::SceneObject>& source, const DropRoll& wordDropList, bool isCreateAsset,
                               std::string_view dropModelName);
    static zn::Ref<zn::SceneObject> CreateDropPropsModel(const zn::Ref<zn::SceneObject>& source, int propsID, int count,
                                                         std::string_view dropModelName);
    static zn::Ref<zn::SceneObject> CreateDropPropsModelByStatus(
        const std::shared_ptr<InstanceModel::IMStageProps>& saved);

    // ---- Skill casts, passive skills and initial statuses ----
    // The role whose skills, initial skills, skill events and cool-downs `roleName` uses: the related name of the
    // role's first row in the related-role table, or none when it has no row.
    static std::optional<std::string> GetSkillRelatedRoleName(std::string_view roleName);
    static std::vector<std::shared_ptr<InstanceModel::IMRoleSkillCast>> GetInitSkillCast(std::string_view roleName);
    static void ReSetInitSkillCast(const IMRolePtr& status, std::string_view roleName);
    static void EnableCastSkill(const IMRolePtr& status, Entity::InputCode command, int skillCode);
    static std::shared_ptr<InstanceModel::IMRoleSkillCast> GetCastSkill(const IMRolePtr& status,
                                                                        Entity::InputCode command);
    static void ToggleComboSkill();
    static void AddPassiveSkills(int passiveSkillID, int propsID, bool isEquipment);
    static void RemovePassiveSkills(int passiveSkillID, bool isEquipment);
    static void InitBuffs(const zn::Ref<zn::SceneObject>& charObj, const RolePtr& role);
    static void ClearReplisome();

    // ---- Upgrade progress (0 when a figure has nothing to count) ----
    static float GetFunctionalUpgradeProcess();
    static float GetSkillUpgradeProcess();
    static float GetEquipmentUpgradeProcess();
    static float GetMChipUpgradeProcess();
    static float GetUpgradeTotalProcess();

private:
    // The gate factors of a non-player character, by which its life, attack and defence grow.
    struct GateFactors {
        float life = 1;
        float attack = 1;
        float defend = 1;
    };

    // The level rows of a character: its NPC controller's growth model when one is named, else its role's.
    static std::vector<std::shared_ptr<Entity::ERoleLevel>> LevelRowsOf(const zn::Ref<zn::SceneObject>& charObj,
                                                                        const Entity::ERole& role);
    // The current gate's factors for a non-player role; none outside a gate.
    static std::optional<GateFactors> CurrentGateFactors(const Entity::ERole& role);
    // The archive's difficulty multiplier; role 602 is exempt.
    static float DifficultyMultiplier(int roleID);

    static inline zn::Ref<zn::SceneObject> player;
    static inline zn::Ref<CharCtr> playerCtr;
    static inline bool isHavePlayer = false;
};

}  // namespace Model::Logic
