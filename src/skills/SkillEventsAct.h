#pragma once
// The skill event interpreter and the actions of the skill events. ExecuteEvent picks the kind's handler by the
// exact name of the event and runs it with the six inputs; the handlers live in files named for their family and
// enter their kinds into the one table through the family's Add operation. The interpreter catches nothing: an
// error in a handler ends that event and reaches the caller.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Model/Entity/AttackForwad.h"
#include "Model/Entity/CampType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class AreaDetectionCtr;
class CharCtr;
class SkillEventAnalysisInfo;
namespace zn {
class Component;
}

class SkillEventsAct {
public:
    using ObjRef = zn::Ref<zn::SceneObject>;
    using ObjList = std::vector<ObjRef>;
    using EventPtr = std::shared_ptr<SkillEventAnalysisInfo>;

    // The six inputs of one event, as its handler sees them. ReceiveChar is absent (not merely empty) for events
    // on the actor alone.
    struct EventInput {
        EventPtr info;
        std::optional<ObjList> ReceiveChar;
        ObjRef ActChar;
        zn::Ref<zn::Component> behaviour;
        ObjRef skillCaster;
        ObjRef collider;
    };
    using KindHandler = std::function<void(const EventInput&)>;
    using KindTable = std::unordered_map<std::string, KindHandler>;

    // The interpreter.
    // Runs the event by its kind name; nothing for an absent or ghost (layer 10) actor or an unknown name.
    static void ExecuteEvent(const EventPtr& info, std::optional<ObjList> ReceiveChar, const ObjRef& ActChar,
                             const zn::Ref<zn::Component>& behaviour, const ObjRef& skillCaster,
                             const ObjRef& collider);
    // Kind name -> handler, every family entered, built at first use.
    static const KindTable& Kinds();
    // The receiver nearest to the actor among those that can be hit; equal distances keep the earlier one.
    static ObjRef GetNearestCharObj(const ObjRef& ActChar, const ObjList& ReceiveChar);
    // A short-lived copy of the launcher that can cast skills, living `time` seconds.
    static ObjRef GetCasterObj(const ObjRef& launcher, const std::string& objectName, float time);
    // The target holds an Invincible status and the actor no InvalidInvincible one: the walks of the hit, the
    // reactions and the pushes end at the first such target.
    static bool IsInvincibleAgainst(const ObjRef& ActChar, const ObjRef& target);
    // Rounds half up; a negative value with any fraction rounds down.
    static int FloatToInt(float value);

    // The text form. Parses "[area@]kind{!param}[:id]" into a new record; none (logged) for an invalid text.
    static EventPtr EventParamsAnalysis(const std::string& EventParams);

    // The families of kinds, each entering its own into the table.
    static void AddHitKinds(KindTable& table);
    static void AddLifeKinds(KindTable& table);
    static void AddReactionKinds(KindTable& table);
    static void AddMovementKinds(KindTable& table);
    static void AddSkillControlKinds(KindTable& table);
    static void AddStatusKinds(KindTable& table);
    static void AddLookKinds(KindTable& table);
    static void AddScreenKinds(KindTable& table);
    static void AddWorldObjectKinds(KindTable& table);
    static void AddMissileKinds(KindTable& table);
    // The recognised names that do nothing ("InvisiableShader", "Occoecatio", "Flicker", "DialogTrigger",
    // "BreakObject", "SkillCooldown").
    static void AddQuietKinds(KindTable& table);

    // The hit.
    // One hit of launcher on receiverChar (a character or a boss body part).
    static void HPChange(const ObjRef& launcher, const ObjRef& receiverChar, int change, float changeScale, int skillID,
                         float volumeRatio, const std::string& attMaterialType, const std::string& specify,
                         const ObjRef& ShootArea, const ObjList* allReceviers, float loseHpDamageAddPer, int comboCount,
                         bool isClearCombaCount, bool isCanNotDead, float lowestLifePer, bool IsTriggerCombo,
                         int otherWeaponID, bool isHeavyBlow, const zn::Ref<AreaDetectionCtr>& area,
                         bool replaceDefaultEffect);
    // A floating number of kind `i` (1 damage, 2 critical, 3 heal, 4 poison, 5 burn) at `position`; nothing for
    // 0 or an inactive object.
    static void HpFace(int i, zn::Vec3 position, int HpNumber, bool isPlayer, const ObjRef& behitObj);
    // Shows or refreshes the health strip of an "NPC" or "StandNPC" character.
    static void EnemyHpUi(float now, float max, const zn::Ref<CharCtr>& charCtrCtr);
    // Where a hit from launcher lands on targeter: along the area's box, else on the line between the two
    // colliders, else the centre of the target's collider.
    static zn::Vec3 GetHitPoint(const ObjRef& launcher, const ObjRef& targeter, int layerMask, const ObjRef& skillArea);

    // Life and energy.
    static void AddHP(const ObjRef& launcher, const ObjRef& receiverChar, bool isLast, int change, float changeScale,
                      int skillID, float volumeRatio, const std::string& attMaterialType, const std::string& specify,
                      const ObjRef& ShootArea);
    static void BeHead(const ObjRef& Launcher, const ObjRef& Receiver, float scale, int torlence, float damageAdd,
                       int hpChange, float hpScale, const std::string& type, bool isLast, int skillID,
                       const ObjList& AllObjs);
    static void BeHeadOnTolerance(const ObjRef& Launcher, const ObjRef& Receiver, int limit, float scale);
    static void BeHeadOnToleranceAndLife(const ObjRef& Launcher, const ObjRef& Receiver, float lifePer, int torlence);
    static void EnergyChange(const ObjRef& Launcher, const ObjRef& Receiver, int Change);

    // Hit reactions.
    static void Interuption(const ObjRef& Launcher, const ObjRef& Receiver, int InteruptForce, float DisableTime,
                            bool isIgnoreInvincible, bool isJudgeTorlence, bool isRelatedCombo, int MaxForce,
                            int MinForce);
    static void Knockback(const ObjRef& Launcher, const ObjRef& Receiver, int InteruptForce, float Distance,
                          float DisableTime, float MoveTime, bool isIgnoreInvincible, float SpeedChange,
                          bool isJudgeTorlence, bool isRelatedCombo, int MaxForce, int MinForce,
                          const std::string& attackForward);
    static void Knockdown(const ObjRef& Launcher, const ObjRef& Receiver, int InteruptForce, float Distance,
                          float DisableTime, float MoveTime, bool isIgnoreInvincible, float SpeedChange,
                          bool isJudgeTorlence, bool isRelatedCombo, int MaxForce, int MinForce,
                          const std::string& attackForward);
    static void BoundFloat(const ObjRef& Launcher, const ObjRef& Receiver, float FloatForce, float Height,
                           float LastTime, float Distance, float MoveTime, float SpeedChange, bool IsJudgeTorlence,
                           bool isRelatedCombo, int MaxForce, int MinForce, const std::string& attackForward,
                           bool isInvalidOfGroundNPC);
    // The grab-and-throw event: the launcher throws the receiver over `distance` (negative: away from it).
    static void GraspTheCast(const ObjRef& launcher, const ObjRef& receiver, const std::string& motionName,
                             int interuptForce, float distance, float moveTime, float disableTime,
                             const std::string& attForward, bool isReflectForward, float speedChange);
    // Grabs the first receiver. Without a "GripPoint" the target still stays in place and the grab is recorded,
    // so that the release frees it.
    static void GraspTheCastBegin(const EventPtr& info, const ObjRef& actChar, const ObjList& ReceiveChar);
    // Sets the target character's m_DisableLastTime; nothing for an object without a character controller.
    static void AddDisableToChar(const ObjRef& tar, float DisableTime);
    static void DeadBodyExecuteEvent(const EventPtr& info, const ObjRef& actChar, const ObjList& deadBodyList);

    // Movement and placement.
    static void AddForceToTargets(const ObjRef& Launcher, const ObjRef& Receiver, zn::Vec3 ForceDir, float Force,
                                  const std::string& RelativeStr);
    static void AddForceToSelf(const ObjRef& Launcher, const ObjRef& Receiver, zn::Vec3 ForceDir, float Force,
                               const std::string& RelativeStr);
    // Locks the actor's position on "x", "y" or "xy" for LockLastFream rendered frames.
    static void LockPos(const ObjRef& ActChar, const std::string& LockDir, int LockLastFream);

    // Skill control. The routines run on the component that ran the event.
    static void ExcuteOneOtherSkill(const ObjRef& obj, int skillID, float executionProbability);
    static void ExcuteAllCharSkill(const ObjList& objList, int skillID, float executionProbability);
    static zn::Routine ExcuteOtherSkill(ObjRef obj, int skillID, float lazyTime, float executionProbability);
    static zn::Routine LazyExcuteAllCharSkill(ObjList objList, int skillID, float lazyTime, float executionProbability);

    // Looks. `Launcher` is not used.
    static void ChangeMaterials(const ObjRef& Launcher, const ObjRef& Receiver, float changeTime,
                                const std::string& part, const std::string& materialName, bool isChangeAll,
                                bool isAddMaterial);

    // Screen and time.
    static void ScreenShake(float ShakeLastTime, float ShakeRange, float OffsetY, float decay);
    // Changes the time scale through the gate hub, unless the player's time stop or an exclusive change holds.
    static void TimeChange(float ChangeScale, float lasttime, bool isTimeScaleExclusive);
    static void CameraFocus(const ObjRef& Launcher, zn::Vec3 FocusRelativePos, float FocusLastTime);
    static void PlayNegativeColor(float LastTime, bool isRealTime);

    // World objects.
    // Turns the listed body parts of Launcher into timed player stops.
    static void ObstacleOnBossPart(const ObjRef& Launcher, float time, const std::string& PointInfo);
    // Ends every attack area under a character.
    static void ClearSkillArea(const ObjRef& tar);
    // Barriers, fields and slings, built with the skill-made objects.
    static void Obstacle(const ObjRef& ActChar, const ObjRef& Launcher, float time, const std::string& sphere,
                         bool isClearMissle, const std::string& name, bool isFollow);
    static void ObstacleBaseOnSide(const ObjRef& ActChar, const ObjRef& Launcher, float time, bool isClearMissle,
                                   const std::string& name, bool isFollow, bool isMirror, const std::string& frontEvent,
                                   const std::string& backEvent, const std::string& skillIDs, float fCoolTime,
                                   float bCoolTime, const std::string& destoryEvent);
    static void CreatGravity(const ObjRef& skillCaster, const ObjRef& Actor, int maxCatchNum, int resistibility,
                             Model::Entity::CampType casterSide, const std::string& effName,
                             const std::string& areaName, float speed, const ObjRef& followPoint,
                             const std::string& skillName, const std::string& damageArea,
                             const std::string& DamageSkillInfo, float lifeTime, float CharGravityTime,
                             int otherWeaponID);
    static void SkillSling(const ObjRef& skillCaster, const std::string& effectName, float detectionDistance,
                           int maxCatchNum, int changeHP, int resistibility, const std::string& bindObjName,
                           float BackDelayTime, int skillID, float OutTime, float backTime);
    static void SkillSlingBaseOnArea(const ObjRef& skillCaster, const std::string& effectName, int maxCatchNum,
                                     int changeHP, int resistibility, const std::string& bindObjName,
                                     float BackDelayTime, int skillID, const ObjList& targets, bool isFriendly,
                                     float per, float OutTime, float backTime);

    // Missiles and clones.
    // Summons one character of roleName near ActChar under the summon key.
    static void NetherImp(const ObjRef& ActChar, const std::string& key, const std::string& roleName, int level,
                          float minJL, float maxJL, float offsetY, int newFightAction, float lifeTime, float attackPer,
                          float damagePer, bool isPlayerAttack, bool isCharDeadDeadNetherImp);
};
