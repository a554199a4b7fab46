#pragma once
// The status engine's class-level operations on characters. This part holds what the item rows and the player
// logic call; the engine itself comes with its own part.
#include <any>
#include <memory>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class CharInstanceModel;

namespace Model::Entity {
class EFightRoleAttribute;
class EStatusAttributeScale;
}  // namespace Model::Entity

namespace Model::InstanceModel {
class IMRole;
}

namespace Model::Logic {

class Status {
public:
    using IMRolePtr = std::shared_ptr<InstanceModel::IMRole>;
    using AttributePtr = std::shared_ptr<Entity::EFightRoleAttribute>;

    // Adds each status of the passive skill row's CharStatusIDs, with the receiver as caster.
    static void AddStatusForPassiveSkill(const zn::Ref<zn::SceneObject>& receiver, int passiveSkillID, int propsId);
    // Adds the status of that template id; lastTime 0 keeps the template's duration.
    static void AddStatusToChar(const zn::Ref<zn::SceneObject>& launcher, const zn::Ref<zn::SceneObject>& receiver,
                                int ID, int skillID, int PassiveSkillID, float lastTime, int propsId);
    // The automatic healing potion below a fifth of the life limit.
    static void AutomaticInjection(const zn::Ref<zn::SceneObject>& receiver);
    // Keeps the layers of the character's HP-dependent statuses in line with the life it has lost.
    static void CheckHPChange(const zn::Ref<zn::SceneObject>& charObj);
    static void ClearAllDebuffer(const zn::Ref<zn::SceneObject>& receiver);
    // Lets every status that a passive skill gave run out at the next status update.
    static void ClearCharAllStatusAboutPassiveSkill(const zn::Ref<zn::SceneObject>& receiver);
    // Ends every active status of the receiver that has a function row of that kind.
    static void ClearCurrentStatusFuncEventList(Entity::StatusFuncType kind, const zn::Ref<zn::SceneObject>& receiver);
    // A new set, never absent: the attribute add-ons of the character's active statuses.
    static AttributePtr GetBufferAdd(const IMRolePtr& attackerIMRole, const zn::Ref<CharInstanceModel>& holder,
                                     int skillID);
    // A new scale set, never absent: the percent add-ons of the character's active statuses.
    static std::shared_ptr<Entity::EStatusAttributeScale> GetBufferScale(const IMRolePtr& attackerIMRole,
                                                                         const zn::Ref<CharInstanceModel>& holder,
                                                                         int skillID);
    // 0, or the largest limit of the character's "EnergyLimit" statuses.
    static int GetEnergyLimit(const zn::Ref<zn::SceneObject>& character);
    // The share of weapon attack that the character's statuses bind to the skill; 0 without any.
    static float GetWeaponAttackScale(const zn::Ref<zn::SceneObject>& character, int skillID);
    // Whether the first status function row of that kind among the character's current statuses can run now;
    // false for no character, no status holder or no active status of the kind.
    static bool IsFuncTypeCanExecute(const zn::Ref<zn::SceneObject>& launcher, Entity::StatusFuncType funcType);
    // oldTime shortened by each runnable "LoadingAccelerator" function row of the character; 0 for no character.
    static float LoadingAccelerator(const zn::Ref<zn::SceneObject>& launcher, float oldTime);
    // Runs the character's status function rows of a counter kind.
    static void RoleStatusTrigger(const zn::Ref<zn::SceneObject>& launcher, Entity::StatusFuncType kind,
                                  bool isTrigger);
    // The attack bonus of a "SoulCage" status that may run now: the archive's kills / 100, at most 999; else 0.
    static int SoulCageAttackAdd(const zn::Ref<zn::SceneObject>& character);
    // Adds the flat gold of the launcher's runnable "DropGoldNumAdd" rows to the player's gold.
    static void TriggerDropGoldNumAdd(const zn::Ref<zn::SceneObject>& launcher);
    // The extra share of a world drop that the launcher's "DropPropNumPercent" rows for gold or for items give.
    static float TriggerDropPropNumPercent(const zn::Ref<zn::SceneObject>& launcher, bool isGold);
    // The equipment sum it is given, parts of it first raised by the character's equipment-bonus statuses.
    static AttributePtr TriggerEquipmentAdd(const zn::Ref<zn::SceneObject>& character, const AttributePtr& sum);
    // Runs the character's "LoseLife" functions for a loss of HP (negative); the caller changes HP afterwards.
    static void TriggerLoseLife(const zn::Ref<zn::SceneObject>& charObj, int changeHP);
    // The value that the launcher's statuses of a kind give; for "DropPercent" a float, the largest percent.
    static std::any TriggerStatusByReturnValue(Entity::StatusFuncType kind, const zn::Ref<zn::SceneObject>& launcher,
                                               const zn::Ref<zn::SceneObject>& receiver,
                                               const std::vector<std::any>& paramets);
    // Runs the status events of the launcher's "UseShortcutKey" rows after a hot-bar use.
    static void TriggerUseShortcutKey(const zn::Ref<zn::SceneObject>& launcher);
    // Ends the passive-skill statuses that the receiver's PassiveSkillsList no longer backs.
    static void UpdateCharStatusForEquipment(const zn::Ref<zn::SceneObject>& receiver,
                                             const zn::Ref<CharInstanceModel>& holder);
    // One status tick of one character; with IsCheckStop false it runs while the game is stopped too.
    static void UpdateStatusTime(const zn::Ref<zn::SceneObject>& receiver, const zn::Ref<CharInstanceModel>& cmodel,
                                 bool IsCheckStop);
    // The attack bonus of an active "VarnikIsGlory" status from the player's licence cups; else 0.
    static int VarnikIsGloryAttackAdd(const zn::Ref<zn::SceneObject>& character);
    // The defence, raised the same way while that status is active.
    static int VarnikIsGloryDefenseAdd(const zn::Ref<zn::SceneObject>& character, int defense);
};

}  // namespace Model::Logic
