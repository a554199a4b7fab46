#pragma once
// The status engine: class-level operations on the statuses of characters. It keeps no per-character state of its
// own; everything lives in each character's status holder (CharInstanceModel) and its records (CharStatusRes).
//
// Rules every operation keeps:
// - Handlers re-enter each other and add statuses to the list they are walking: walk a holder's list by index,
//   re-reading its length, or walk a copy; a record stays usable through its shared pointer after it left the list.
// - Row queries answer a list of their own (by value); a caller may call again while walking an earlier answer.
// - A role's attribute record (IMRole::FightAttribute) may be replaced in the middle of a call by a
//   recalculation: hold the shared pointer in a local while using it.
// - A character is a scene object; an operation "with owner fallback" takes, for a boss body part without a
//   holder, the holder of the part's owner character.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/AttackDistanceType.h"
#include "Model/Entity/DirectionType.h"
#include "Model/Entity/EffectPlayPositionType.h"
#include "Model/Entity/ModelType.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/WeaponType.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class CharInstanceModel;

namespace Model::Entity {
class ECharStatusModel;
class EFightRoleAttribute;
class EStatusAttributeScale;
class EStatusFightAttribute;
class EStatusFuncEvent;
}  // namespace Model::Entity

namespace Model::InstanceModel {
class IMRole;
class IMRoleEquipment;
}  // namespace Model::InstanceModel

namespace Model::Logic {

class Status {
public:
    using Obj = zn::Ref<zn::SceneObject>;
    using Holder = zn::Ref<CharInstanceModel>;
    using IMRolePtr = std::shared_ptr<InstanceModel::IMRole>;
    using AttributePtr = std::shared_ptr<Entity::EFightRoleAttribute>;
    using ScalePtr = std::shared_ptr<Entity::EStatusAttributeScale>;
    using RowPtr = std::shared_ptr<Entity::EStatusFuncEvent>;
    using Rows = std::vector<RowPtr>;
    using ResPtr = CharStatusResPtr;
    using ResList = std::vector<CharStatusResPtr>;
    // The occasion values of the two dispatchers: each item is an int, a float, a std::string, a
    // zn::Ref<zn::SceneObject>, or a std::nullptr_t for a null text. An empty list stands for no list.
    using Paramets = std::vector<std::any>;

    // ---- Finding the holder ----

    // The object's own holder, or for a boss body part without one its owner character's; null for none.
    static CharInstanceModel* GetHolder(const Obj& obj);
    // The object's own holder only; null for none.
    static CharInstanceModel* GetOwnHolder(const Obj& obj);

    // ---- Adding statuses ----

    // Adds the status of that template id; a lastTime other than 0 replaces the template's duration. Characters
    // (layer 8) and boss body parts (layer 12, for their owner) receive statuses; anything else is ignored.
    static void AddStatusToChar(const Obj& Launcher, const Obj& Receiver, int ID, int skillID = 0,
                                int PassiveSkillID = 0, float lastTime = 0, int propsId = 0);
    // The core add from a template row the caller has copied (note the order: passive skill before skill).
    static void AddStatusToChar(const Obj& Launcher, const Obj& Receiver,
                                const std::shared_ptr<Entity::ECharStatusModel>& Model, int PassiveSkillID, int skillID,
                                int propsId);
    // A status id used by no template and by no record of the launcher's holder, for records built in code.
    static int GetNewStatusID(const Obj& Launcher);
    // The launcher's "AddStatusTime" statuses lengthen its own other statuses, each once; skillId is not read.
    static void GetStatusAddTime(const Obj& Launcher, int skillId);
    // Runs the "StatusTrigger" events of the record's layer count, or of the nearest lower count that has any.
    static void TriggerLayerEvent(const Obj& Recevier, const ResPtr& cRes);
    // Applies one role-counter kind of a new record (level-up, achievement, illustration, material).
    static void RoleStatusAdd(const Obj& Launcher, Entity::StatusFuncType type, const ResPtr& CurrentRes);
    // Adds each status of the passive skill row's CharStatusIDs, with the receiver as caster.
    static void AddStatusForPassiveSkill(const Obj& receiver, int passiveSkillID, int propsId);
    // Ends every record granted by one of the listed passive skills.
    static void ClearCharStatusAboutPassiveSkill(const Obj& Receiver, const std::vector<int>& ClearPassiveSkillList);

    // ---- Time, loop events, expiry ----

    // One status tick of one character; with IsCheckStop false it runs while the game is stopped too.
    static void UpdateStatusTime(const Obj& receiver, const Holder& cmodel, bool IsCheckStop);
    // Runs the status events of `type` owned by the status on the receiver ("StatusTrigger" and
    // "StatusLoopEvent" only those of layerCount); false when there are none.
    static bool ExcuteStatusEvent(Entity::ModelType type, int statusID, const Obj& Receiver, int layerCount);
    // Every record of the character with active rows of the kind runs its layer-0 trigger events on it.
    static void ExcuteStatusTriggerEvent(Entity::StatusFuncType type, const Obj& lanuncher);
    // The first such record of lanuncher runs its layer-0 trigger events on Excutetor instead.
    static void ExcuteStatusTriggerEvent(Entity::StatusFuncType type, const Obj& lanuncher, const Obj& Excutetor);
    // The chance test of a row: its record (same status id, time left) draws 1 to 99 against its SuccessScale.
    static bool IsExecuteEvent(const RowPtr& sEvent, const Obj& Launcher);
    static bool IsExecuteEvent(const ResPtr& cRes);

    // ---- Status effects ----

    static void PlayStatusEffect(const Obj& Recevier, const std::string& EffectName, int statusID,
                                 Entity::EffectPlayPositionType type, int layerCount, bool isHitEffect);
    // Keeps the status's effects alive (1000 s) and shows its layers; the hit effects are passed over.
    static void UpdateStatusEffect(const Obj& Receiver, const ResPtr& cRes);
    // The opposite selection: only the hit effects, showing layerCount.
    static void UpdateStatusEffect(const Obj& Receiver, const ResPtr& cRes, int layerCount);
    // As the first form, with the layer rate on the bones instead of a layer count.
    static void UpdateBoneEffect(const Obj& Receiver, const ResPtr& cRes);
    // Per effect position, only the effects of the highest-priority status show.
    static void ComparePositionEffectPriority(const Obj& recevier);

    // ---- Queries ----

    // The record has rows of the kind and time left ("active").
    static bool IsHaveCurStatusFunc(Entity::StatusFuncType type, const ResPtr& cRes);
    // The record has rows of the kind, whatever its time.
    static bool IsHaveCurStatusFuncInEnd(Entity::StatusFuncType type, const ResPtr& cRes);
    // Some record of the holder is active for the kind.
    static bool IsHaveCurrentStatusFunc(Entity::StatusFuncType type, const CharInstanceModel* cmodel);
    // The records of the object's own holder active for the kind, in list order.
    static ResList GetCharStatusInfo(Entity::StatusFuncType type, const Obj& Receiver);
    // With owner fallback: the first record of that id, whatever its time.
    static ResPtr GetStatus(const Obj& Recevier, int statusID);
    // The active record a row belongs to, in the object's own holder.
    static ResPtr GetCurrentCharStatusInfo(const RowPtr& statusEvent, const Obj& Receiver);
    // With owner fallback: every row of the kind of every record, whatever their time, in list and table order.
    static Rows GetCurrentStatusFuncEventList(Entity::StatusFuncType type, const Obj& Receiver);
    // With owner fallback: the rows of the kind of the records of that id.
    static Rows GetCurrentStatusFuncEventListForStatusID(Entity::StatusFuncType type, const Obj& Receiver,
                                                         int statusID);
    // The record's rows of the kind, or none.
    static Rows GetOneStatusFuncEventList(Entity::StatusFuncType type, const ResPtr& statusRes);
    // With owner fallback: the debuffs (template not a buff), or else the buffs and the records without template.
    static ResList GetStatusForType(const Obj& Recevier, bool isDebuff);

    // ---- Removal (each sets remaining times to 0; the next tick removes the records) ----

    static void ClearCurrentStatus(int modelID, const Obj& Receiver);
    // Ends every active status of the receiver that has a function row of that kind.
    static void ClearCurrentStatusFuncEventList(Entity::StatusFuncType kind, const Obj& receiver);
    static void ClearCharAllStatusExceptPassiveSkill(const Obj& Receiver);
    // Lets every status that a passive skill gave run out at the next status update.
    static void ClearCharAllStatusAboutPassiveSkill(const Obj& receiver);

    // ---- Skill-shaping statuses ----

    // The facing test: "None" and the same object pass; "Forward" needs the two to face each other, "Backward"
    // not; two characters at the same x never pass.
    static bool JudgeFoward(const Obj& Launcher, const Obj& Recevier, Entity::DirectionType needForward);
    // False without an active record of the kind on Launcher; else the facing test of its first such record.
    static bool IsJudgeForward(Entity::StatusFuncType type, const Obj& Launcher, const Obj& Recevier);
    // The damage (a negative change) left after the receiver's shields of the kind.
    static int TriggerCurrentStatusFunc(Entity::StatusFuncType type, const Obj& Launcher, const Obj& Receiver,
                                        int damage);
    static void TriggerEnableSkill(const Obj& Launcher, const ResPtr& cRes);
    static void RemoveEnableSkill(const Obj& Launcher, const ResPtr& cRes);
    static void SelfSkillEmphasis(const RowPtr& gEvent, const Obj& Recevier);
    // Opens the replacement window of the statuses that the clip's skill triggers.
    static void TriggerReplaceSkillWaitingTime(const Obj& Launcher, const std::string& skillName);
    // Whether the receiver's silence stops that skill.
    static bool IsSilenceSkill(const Obj& Recevier, int skillID, bool IsJudgeCurrentMotion);
    static bool TriggerEnergyTransformTime(const Obj& Launcher, const ResPtr& cRes, int skillID);
    static bool TriggerEnergyTransform(const Obj& Launcher);
    // The player's cast-time statuses lengthen the status it just gave another character.
    static void TriggerCastStatusChangeTime(int statusID, const Obj& Recevier);
    static void TriggerStatusCasterDamege(const Obj& Launcher, const Obj& Receiver, const ResPtr& cRes);
    static int GetCharComboCount(const Obj& Recevier);
    static void TriggerAddHotBarNum(const Obj& Launcher);
    static std::vector<Obj> GetTriggerReplisomeEventObjs(const Obj& Launcher, const ResPtr& cRes);

    // ---- Dispatch by kind ----

    // Runs the acting handler of the kind; kinds without one do nothing. A list too short or of the wrong item
    // types fails with an argument error before the handler runs.
    static void TriggerStatus(Entity::StatusFuncType type, const Obj& Launcher, const Obj& Recevier,
                              const Paramets& paramets);
    // The value that the launcher's statuses of a kind give (a bool, int, float, text or object), or an empty
    // value for kinds without an answer.
    static std::any TriggerStatusByReturnValue(Entity::StatusFuncType kind, const Obj& launcher, const Obj& receiver,
                                               const Paramets& paramets);

    // ---- Hit, death and interrupt reactions ----

    static void Aura(const Obj& Launcher, const Obj& Recevier);
    static void HitTrigger(const Obj& Launcher, const Obj& Recevier, int curSkillID,
                           const std::string& triggerType = {});
    static void ComboHitTrigger(const Obj& Launcher, const Obj& Recevier, int curSkillID);
    static void GetHitTrigger(const Obj& Launcher, const Obj& Recevier);
    static void TriggerInterrupt(Entity::StatusFuncType type, const Obj& Launcher, const Obj& Recevier);
    // A lethal change turns into a dead skill played under a protective status.
    static void DeadTrigger(const Obj& Launcher, int curDamage);
    static void TriggerDeadDamageEvent(const Obj& launcher, int damage);
    static void ClearHideStatus(const Obj& launcher, const Obj& Recevier, const std::string& attackType,
                                float currentDamage);
    static void TriggerStealEffect(Entity::StatusFuncType type, const Obj& Launcher, const Obj& Recevier,
                                   float attackValue);
    // Runs the character's "LoseLife" functions for a loss of HP (negative); the caller changes HP afterwards.
    static void TriggerLoseLife(const Obj& charObj, int changeHP);
    static void TriggerLifeRebound(const Obj& recevier);
    static void TriggerInjuredCountToDefend(const Obj& Launcher, Entity::AttackDistanceType type);
    static void TriggerPickProp();

    // ---- Damage modifiers, parry and rebound ----

    static int GetSkillEmphasisID(const Obj& Recevier, int skillID);
    // True when the defender parried with its counter skill.
    static bool DefendSkill(const Obj& Recevier, const Obj& Launcher, const std::string& attackType);
    static bool TriggerReboundKnife(const Obj& Launcher, const Obj& Recevier, const std::string& type);
    // The share of the skill's energy cost saved, 0 to 0.95.
    static float GetSkillEnergyDeratePerent(const Obj& Recevier, int currentSkillID);
    static float GetHideEffectPerent(const Obj& launcher, const Obj& Recevier, int currentSkillID,
                                     const std::string& attackType, float currentDamage);
    static int TriggerDamageAdd(const Obj& Launcher, const Obj& Recevier, int damage, int skillID);
    static int TriggerDamageDrate(const Obj& Launcher, const Obj& Recevier, int damage, int skillID);
    static float GetMaxPercent(const Obj& Launcher, Entity::StatusFuncType type);
    static float GetAddPercent(const Obj& Recevier, Entity::StatusFuncType type);
    static int GetMaxDamage(const Obj& Launcher, const Obj& Recevier);
    // Widens the attack area's x scale by the caster's ExpandSkillRange statuses; answers the same object.
    static Obj GetNewAreaObj(const Obj& areaObj, const Holder& charModel);
    // The attack type name, or none.
    static std::optional<std::string> GetAttackType(const Obj& launcher);
    static void ClearAllDebuffer(const Obj& receiver);
    static void TriggerRebound(const Obj& Launcher, const Obj& Recevier, const std::string& type, int attackDamage);

    // ---- Skill replacement, energy and movement ----

    static int ReplaceSkill(const Obj& Launcher, int skillID, bool isCombo, bool IsTrigger);
    static bool TriggerEnergyConservation(const Obj& Launcher, int skillID, bool isCheck);
    static void TriggerMoreEnergyConsume(const Obj& Launcher, int energyCost, bool isTransform, int cost);
    static int TriggerHPTransformDamage(const Obj& Launcher, int currentDamage);
    static int TriggerTargetLowerHPIncreaseDamage(const Obj& Launcher, const Obj& Recevier, int currentDamage);
    static void TriggerKillEnemy(const Obj& Launcher);
    static void CheckMoveAddStatus(const Obj& Recevier);
    static void TriggerMoveAddStatus(const Obj& Recevier);

    // ---- Attribute add-ons ----

    // A new set, never absent: the attribute add-ons of the character's active statuses.
    static AttributePtr GetBufferAdd(const IMRolePtr& attackerIMRole, const Holder& holder, int skillID);
    static AttributePtr AddBufferFightAttribute(const Holder& charInstanceModel, int percent, int account,
                                                const AttributePtr& fightAttrResult,
                                                const std::shared_ptr<Entity::EStatusFightAttribute>& addFight);
    static void MainSkillExtraDamage(const Obj& recevier, const AttributePtr& fightAttrResult);
    static void WeaponSkillExtraDamage(const Obj& recevier, const AttributePtr& fightAttrResult);
    static void HPMaxExtraDamage(const Obj& recevier, const AttributePtr& fightAttrResult);
    static void UnyieldingWill(const Obj& recevier, const AttributePtr& fightAttrResult);
    // A new scale set, never absent: the percent add-ons of the character's active statuses.
    static ScalePtr GetBufferScale(const IMRolePtr& attackerIMRole, const Holder& holder, int skillID);
    static ScalePtr AddBufferScale(int passiveSkill, int percent, int addCount, const ScalePtr& AttrScaleResult,
                                   const ScalePtr& addScale);
    // Ends the passive-skill statuses that the receiver's PassiveSkillsList no longer backs, and grants them anew.
    static void UpdateCharStatusForEquipment(const Obj& receiver, const Holder& holder);

    // ---- Tolerance, defence-skill and survival statuses ----

    static bool IsEnforeInterruptOnTorlence(const Obj& Launcher);
    static std::vector<Obj> GetEnforeInterruptObjsOnTorlence(const Obj& Launcher, const std::vector<Obj>& Receviers);
    // The equipment sum it is given, parts of it first raised by the character's equipment-bonus statuses.
    static AttributePtr TriggerEquipmentAdd(const Obj& character, const AttributePtr& sum);
    static void TriggerSkillSpecialEvent(const Obj& Launcher, int skillID);
    static void TriggerSkillEmphasis(const Obj& Launcher, int skillID, int frameID);
    static void TriggerKillEnemyBaseOnTorlence(const Obj& Launcher, const Obj& deadObj,
                                               const std::vector<Obj>& FriendlyObjs);
    // True when the defender answers the hit with a counter skill (the caller drops the hit).
    static bool TriggerDefendQE(const Obj& Launcher, const Obj& Recevier);
    static float TriggerAddIterruptInvincibleTime(const Obj& Launcher);
    // Both may give back part of the hit: changeHP grows towards 0.
    static void TriggerLoseLifeValueDefend(const Obj& launcher, int& changeHP, const std::string& attackType);
    static void TriggerLoseLifeDefend(const Obj& launcher, int& changeHP, const std::string& attackType);
    // 0, or the largest limit of the character's "EnergyLimit" statuses.
    static int GetEnergyLimit(const Obj& character);
    static float GetReplisomeState(const Obj& Launcher, int type);
    static float GetReplisomeAddTime(const Obj& Launcher, const Obj& replisomeObj);
    static float GetCharComboValidTime(const Obj& Recevier);
    static bool IsSilenceReboundKnife(const Obj& Recevier, bool IsJudgeCurrentMotion);
    static bool IsSilenceDefendSkill(const Obj& Recevier, bool IsJudgeCurrentMotion);
    static void TriggerEquipmentEffect(const Obj& Launcher, const Obj& Recevier, zn::Vec3 hitPosition, bool forword);
    static void TriggerSpecialInjuredCount(const Obj& Recevier);
    static void UpdateSpecialInjuredCountEffect(const Obj& Recevier, int count);

    // ---- Combo, skill, drop, kill and rank bonuses ----

    static void GetSkillDamage(const Obj& Recevier, int skillID, int& attack, float& attackPer);
    static void GetSkillExtraDamage(const Obj& Recevier, int skillID, int& attack, float& attackPer);
    static void InherentSkillExtraDamage(const Obj& Recevier, int skillID, int& attack, float& attackPer);
    static int GetSkillExtraComboCount(const Obj& Recevier, int skillID);
    static std::string GetSkillExtraComboAttack(const Obj& Recevier, int skillID, int count);
    static float GetSkillCoolingTimePercent(const Obj& Launcher, int skillID);
    static bool IsInvalidForAllEnemyInArea(const Obj& launcher, int skillID);
    static bool IsTriggerStatusBySkillID(const Obj& Launcher, Entity::StatusFuncType type, int skillID);
    static int TriggerAddMissileNum(const Obj& Launcher, int skillID);
    static std::string GetNewEffectName(const Obj& Launcher, const std::string& oldName);
    // The share of weapon attack that the character's statuses bind to the skill; 0 without any.
    static float GetWeaponAttackScale(const Obj& character, int skillID);
    static std::optional<std::string> GetChangAttackType(
        const std::shared_ptr<InstanceModel::IMRoleEquipment>& Equipment, const Rows& sList);
    // The extra share of a world drop that the launcher's "DropPropNumPercent" rows for gold or for items give.
    static float TriggerDropPropNumPercent(const Obj& launcher, bool isGold);
    // Adds the flat gold of the launcher's runnable "DropGoldNumAdd" rows to the player's gold.
    static void TriggerDropGoldNumAdd(const Obj& launcher);
    static int BattleDamageAdd(const Obj& Launcher, const Obj& Recevier, int damage, int skillID);
    static int SpeciesCategoryDamageAdd(const Obj& Launcher, const Obj& Recevier, int damage, int skillID);
    static float LowerAlertDistance(const Obj& Launcher, const Obj& Recevier);
    // The attack bonus of an active "VarnikIsGlory" status from the player's licence cups; else 0.
    static int VarnikIsGloryAttackAdd(const Obj& character);
    // The defence, raised the same way while that status is active.
    static int VarnikIsGloryDefenseAdd(const Obj& character, int defense);
    // The attack bonus of a "SoulCage" status that may run now: the archive's kills / 100, at most 999; else 0.
    static int SoulCageAttackAdd(const Obj& character);
    static bool Confusion(const Obj& Launcher);
    // Whether the first status function row of that kind among the character's current statuses can run now;
    // false for no character, no status holder or no active status of the kind.
    static bool IsFuncTypeCanExecute(const Obj& launcher, Entity::StatusFuncType funcType);
    static bool HaveWeaponType(Entity::WeaponType weaponType);
    // oldTime shortened by each runnable "LoadingAccelerator" function row of the character; 0 for no character.
    static float LoadingAccelerator(const Obj& launcher, float oldTime);
    static void TriggerShadowDanceEvent(const Obj& launcher, const Obj& ShadowObj);
    // Runs the status events of the launcher's "UseShortcutKey" rows after a hot-bar use.
    static void TriggerUseShortcutKey(const Obj& launcher);
    // Runs the character's status function rows of a counter kind.
    static void RoleStatusTrigger(const Obj& launcher, Entity::StatusFuncType kind, bool isTrigger);
    static void TriggerStatisticsKillCharByCamp(const Obj& Launcher, const Obj& killedObj);
    // Keeps the layers of the character's HP-dependent statuses in line with the life it has lost.
    static void CheckHPChange(const Obj& charObj);
    static void RevengeMarker(const Obj& Launcher, const Obj& Recevier);
    static void BeAttackedAddBuff(const Obj& Launcher, const Obj& Recevier, int skillID);
    // The automatic healing potion below a fifth of the life limit.
    static void AutomaticInjection(const Obj& receiver);
};

}  // namespace Model::Logic
