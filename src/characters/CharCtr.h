#pragma once
// The character controller: one component on the object of every character (the heroine, townsfolk, monsters,
// bosses, summons, fighting clones and missile casters). It owns the character's state record, holds its tuning
// values and its links to the animation state machine, rigid body, status holder and skill controller, and runs
// the character: the frame update and its timers, the reactions to statuses, the physics step with its own
// gravity, jumps, forced moves, facing, collision ignoring and terrain probes, the death sequence, the look
// (materials, invisibility, after-images), and the effects, sounds and summons attached to the character.
//
// Its operations are spread over files named for their topic (CharCtr_Physics.cpp, CharCtr_Death.cpp ...).
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "characters/CharAttachRecords.h"
#include "characters/CharForceMoveState.h"
#include "characters/CharMaterialRecords.h"
#include "characters/CharStatesParams.h"
#include "characters/GroundType.h"
#include "characters/LadderType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Component.h"
#include "world/GameOverData.h"

class CharInstanceModel;
class CharMaterialCtr;
class CharSkillCtr;
class Control_MonstersBloodStrip;

namespace Model::Entity {
class ERole;
class ERoleLevel;
}  // namespace Model::Entity

namespace zn {
class Material;
}

// One pass-through platform that a character currently ignores.
class CrossPlatformCollider {
public:
    zn::Ref<zn::Collider> Collider;  // the platform's solid collider
    float CurrentColliderFrame = 0;  // the last frame the character was inside the platform's trigger
};

class CharCtr : public zn::Component {
public:
    using ObjRef = zn::Ref<zn::SceneObject>;
    using Renderers = std::vector<zn::Ref<zn::Renderer>>;
    using MaterialPtr = std::shared_ptr<zn::Material>;
    using DefaultMaterials = std::vector<std::shared_ptr<CharDefaultMaterialData>>;
    // Walked in the order the keys were first added.
    using SummonMap = std::vector<std::pair<std::string, std::vector<SummonEntry>>>;

    // ---- Class-level ----

    // Every controller alive; each adds itself when created and leaves when destroyed.
    static inline std::vector<zn::Ref<CharCtr>> GameAllChar;
    // The next character number.
    static inline int GlobalCharID = 1;

    // ---- Fields, in declaration order ----

    // The state record; shared with the player controller of the heroine.
    std::shared_ptr<CharStatesParams> m_CharStatesParams = std::make_shared<CharStatesParams>();
    zn::Vec3 m_CharNormalColliderCenter{0};
    zn::Vec3 m_CharNormalColliderSize{0};
    zn::Vec3 m_CharTouchWallColliderCenter{0};
    std::vector<std::shared_ptr<EffectInfo>> m_EffectList;
    std::vector<std::shared_ptr<SoundInfo>> m_SoundList;
    DefaultMaterials m_CharDefaultMaterials;
    DefaultMaterials m_CharPartDefaultMaterials;
    std::vector<std::shared_ptr<CharMaterialType>> m_InvisiableMaterials;
    bool m_bHideStatue = false;    // the hide look is on
    bool m_bDecStatus = false;     // the slow-down is applied to m_MovePower
    bool m_bKnockInvible = false;  // the knock-down invincibility is on
    bool m_IsFadeOut = false;
    bool m_IsFadeOutEnd = false;
    bool m_IsRecoverFadeOut = false;
    bool m_IsTouchWallCancelMove = false;
    bool m_IsPlayerEffect = false;  // the heroine's invincibility overlay is shown
    bool IsNetherImp = false;
    bool m_IsRunTurning = false;
    bool m_IsForbidChangeForward = false;
    bool m_IsInvisiableShader = false;
    ObjRef currentPart;
    float m_MaterialChangeTime = 0;
    int m_UpdateMaterialType = 0;  // -2 the whole body, 1 the part, 0 nothing
    ObjRef bodyInterrupt;
    int m_CharGUID = 0;
    // The character's role: the RoleName of its role row.
    std::string m_RoleName;
    // How many jumps after the first the character may make.
    float m_ExtraJumpingLimit = 0;
    float m_MovePower = 0;
    float m_WalkPower = 0;  // 0: a quarter of the run speed
    float m_StandardRunVelocity = 0;
    float m_MinStepVelocity = 0;
    float m_StandardClimbVelocity = 0;
    float m_MinClimbVelocity = 0;
    float m_FloatMovePow = 0;
    float m_JumpPower = 0;
    float m_ClimbForce = 0;
    float m_IgloreLandingTime = 0.4f;
    float m_MirrorJumpLastTime = 1.5f;
    std::string m_CharDeadPrefabName;
    float boxPower = 4000;
    int pullBoxPower = 6960;
    float boxMass = 900;
    ObjRef m_LandingTrigger;
    float m_ChangeForwordInSkillLastTime = 0;
    // A story or static character under scripted control, which a pause leaves running.
    bool IsStatic = false;
    bool IsUseGravity = true;
    std::string GraspTheCastSkillName;
    ObjRef GraspTheCastTarget;
    ObjRef GraspTheCastBeforeParent;
    bool IsGrasped = false;
    int GraspStatusID = 0;
    bool m_IsIngoreBackAndDown = false;
    bool InForcePlayMotion = false;
    std::function<void()> ForcePlayMotionComplated;
    std::string ForcePlayMotionPrevName;
    float ForcePlayMotionPrevTime = 0;
    bool AllTriggerIsOpen = false;
    ObjRef NearMoveBox;
    bool BackHaveCliff = false;
    GroundType CurrentGroundType = GroundType::Default;
    ObjRef CurrentLadder;
    LadderType CurrentLadderType = LadderType::None;
    std::string CurrentMirrorWallType;
    SummonMap SummonRecord;     // summoned characters by role name, oldest first
    SummonMap SummonObjRecord;  // raised imps by the key of the raising skill
    std::vector<std::shared_ptr<AddMaterialData>> AddMaterialsList;
    float MaxDropSpeed = 14;
    float MaxGravitySpeed = -14;
    // The characters whose collisions with this one are off, by their m_CharGUID, in the order added.
    std::vector<std::pair<int, zn::Ref<CharCtr>>> IgnoreCharColliderList;
    float IgnoreCharColliderLastTime = 0;
    bool InMotionIgnoreCharCollider = false;
    std::vector<std::string> MotionIgnoreCharColliderList;
    float BoundingBoxChangeLastTime = 0;
    float BoundingBoxChangeHeight = 0;
    float StandbyStateChangeTime = 0.1f;
    float StandbyStateChangeLastTime = 0;
    float StandbyStateOldValue = 0;
    float StandbyStateTargetValue = 0;
    ObjRef OldParent;
    bool IsPlayDownSound = false;
    zn::Ref<zn::Animator> ani;
    zn::Ref<zn::Rigidbody> body;
    zn::Ref<CharInstanceModel> model;
    zn::Ref<CharSkillCtr> skillCtr;
    zn::Ref<zn::Collider> charCollider;
    std::vector<zn::Ref<zn::Collider>> charColliders;
    std::shared_ptr<Model::Entity::ERole> roleEntity;
    bool IsPlayBorn = false;
    int BornStatusID = 0;
    int KnockDownInvincibleStatusID = 0;
    // The mass to give back and the time left of a mass change. A second change while one runs keeps the first
    // OldMass, so the body gets its own mass back.
    float OldMass = 0;
    float ChangeMassLastTime = 0;
    float CharPreXPosition = 0;
    bool IsPlayTimeStopEffect = false;
    bool IsPlayTimeStopEndEffect = false;
    ObjRef TimeStopEffect;
    uint32_t TimeStopEffectTurn = 0;  // the pool turn of TimeStopEffect's controller when it was played
    std::shared_ptr<Model::Entity::ERoleLevel> roleLevel;
    // The heroine's time-shift record: four sequences of equal length, oldest first.
    std::deque<std::string> GateQue;
    std::deque<zn::Vec3> vecQue;
    std::deque<int> LifeQue;
    std::deque<double> EnergyQue;
    std::vector<float> BodyTimeList;  // paired with BodyObjList
    std::vector<ObjRef> BodyObjList;
    std::vector<ObjRef> m_CastedMissileList;
    float timeDelta = 3;
    bool InitPlayStandBy = true;
    ObjRef Killer;
    bool isKillForce = false;
    bool isFristTouchGround = false;
    int ClimbEndState = 0;
    bool IsInDeading = false;
    bool oldIsMoving = false;
    bool justIsLeftOrRightMove = false;
    int jumpFrmWallEndFrameCount = 0;
    bool IsTouchMriiorWall = false;
    bool InAdsorptionWall = false;
    Renderers charRenderers;
    int OtherWeaponID = 0;
    bool InWater = false;
    bool InNPCStandByState = false;
    bool InLanding2 = false;
    bool IsCrashToNpc = false;
    ObjRef CrashToNpcObj;
    ObjRef TouchWallObj;
    ObjRef TouchGroundObj;
    zn::Ref<CharMaterialCtr> charMaterialCtr;
    float QEPreIntervalTime = 100;
    int PowerStorage = 0;
    bool EnableOperatingMove = true;
    zn::Ref<Control_MonstersBloodStrip> monstersBloodStrip;
    bool isCaster = false;
    int CurrentJumpPressAddForceFrameCount = 0;
    int CurrentJumpAutoOnceAddForceFrameCount = 0;
    int InitJumpFrameCount = 0;
    bool CanAddForce = true;
    std::vector<std::string> materialsList;
    // Platforms passed through, in the order first met.
    std::vector<std::pair<zn::Ref<zn::Collider>, std::shared_ptr<CrossPlatformCollider>>> IgnorePlatformColliderDic;
    std::vector<zn::Ref<zn::Collider>> willremove;
    std::vector<std::shared_ptr<AddMaterialData>> addNewMaterialsList;
    std::shared_ptr<GameOverData> gameOverData = std::make_shared<GameOverData>();
    std::string CurrentPlayingAnimationClip;
    int GetCurrentPlayingAnimationClipFrame = 0;
    float LookAtSomeOneAngle = 0;
    float LookAtSomeOneLastTime = 0;
    bool IsPause = false;
    float LastBeHitTime = 0;
    float MaxLastBeHitTime = 0.1002f;
    bool currentFrontIsNotCliff = false;
    int CheckFrontIsNotCliffFrame = 0;
    int SufferLastFrameCount = 0;
    float SufferOffset = 0.05f;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = CharCtr;
        f("m_RoleName", &S::m_RoleName)("m_ExtraJumpingLimit", &S::m_ExtraJumpingLimit);
        f("m_MovePower", &S::m_MovePower)("m_WalkPower", &S::m_WalkPower);
        f("m_StandardRunVelocity", &S::m_StandardRunVelocity)("m_MinStepVelocity", &S::m_MinStepVelocity);
        f("m_StandardClimbVelocity", &S::m_StandardClimbVelocity)("m_MinClimbVelocity", &S::m_MinClimbVelocity);
        f("m_FloatMovePow", &S::m_FloatMovePow)("m_JumpPower", &S::m_JumpPower)("m_ClimbForce", &S::m_ClimbForce);
        f("m_IsIngoreBackAndDown", &S::m_IsIngoreBackAndDown)("m_IgloreLandingTime", &S::m_IgloreLandingTime);
        f("m_CharDeadPrefabName", &S::m_CharDeadPrefabName)("boxPower", &S::boxPower);
        f("pullBoxPower", &S::pullBoxPower)("boxMass", &S::boxMass)("IsStatic", &S::IsStatic);
        f("IsUseGravity", &S::IsUseGravity)("MaxDropSpeed", &S::MaxDropSpeed)("MaxGravitySpeed", &S::MaxGravitySpeed);
        f("InitPlayStandBy", &S::InitPlayStandBy)("EnableOperatingMove", &S::EnableOperatingMove);
        f("OtherWeaponID", &S::OtherWeaponID);
    }

    // ---- Set-up and frame update ----

    // Registers the controller, fills the knock-down state names, adds the material controller, finds the parts.
    void OnCreate() override;
    // Finishes the set-up: Init("StandBy"), the role row and its stand-by type, the body box, ignored colliders.
    void OnFirstFrame() override;
    // The frame update: timers, birth protection, status reactions, airborne state, animation speed, boss turns,
    // the time-stop look.
    void OnFrame() override;
    // The character's time scale, by which frame time is divided for its timers, movement and gravity: the
    // engine's time scale for the heroine under her own time stop, else 1.
    float GetTimeScale() const;
    // A current player exists and holds a time-stop status.
    static bool GetInTimeScale();
    // The engine's time scale while the current player holds a time-stop status, else 1.
    static float GetTimeScaleNotChar();
    const std::shared_ptr<CharStatesParams>& GetCharStateParams() const { return m_CharStatesParams; }
    void SetCharStateParams(std::shared_ptr<CharStatesParams> p);
    void SetLastClimbTriggerDir(bool isForword);
    void SetCanChangeForwordInSkillTime(float time);
    float GetCanCanChangeForwordInSkillTime() const;
    void SetUseGravity(bool isUseGravity);
    // The white hit flash of characters other than the heroine, in unscaled time.
    void OnBeHitUpdate();
    // Switches platforms passed through back on once they were left.
    void OnUpdateTrigger();
    void ClimbEndCheckUpdate();
    // A dead caster is removed once none of its missiles flies any more.
    void AutoCheckConnectedMissile();
    // The hit shake, on odd frames.
    void SufferUpdate();

    // ---- Animation ----

    // The late step: copies the state record into the animation parameters after all per-frame work.
    void OnLateFrame() override;
    // Plays a state of layer 0, unless a warp, the death or a missing state refuses it.
    void PlayAnimator(int hashname);
    void PlayAnimator(int hashname, int layer, float normalizdTime);
    // "StandByWalk" when walking, "NPCStandBy" for an NPC, else "StandBy".
    void PlayStandBy();
    // Starts a change of the idle variant; no changeTime uses StandbyStateChangeTime, 0 changes at once.
    void SetStandbyState(float standbyState, std::optional<float> changeTime = std::nullopt);
    // The clip of layer 0's current state, or "" when none; worked out once per frame.
    std::string GetCurrentPlayingAnimationClip();
    // Resets the animation parameters and the per-life flags.
    void Init(const std::string& initAction);

    // ---- Reactions to statuses ----

    // Applies bound, paralysis, frozen, slow-down, sleep, hide and life-rebound, and ends dead skills; false when
    // it has just killed the character.
    bool UpdateStatus();
    // The current state is a hit state.
    bool IsInterrupt();

    // ---- Physics step ----

    // The physics step: jump impulse, timers, regeneration, ladders, edges, body box, ground and air moves, boxes,
    // forced moves and the controller's own gravity.
    void OnStep() override;
    void UseGravity();
    // Every velocity change of a character goes through here; nothing without a rigid body.
    void SetVelocity(zn::Vec3 v);
    void SetVelocity(float x, float y, float z) { SetVelocity(zn::Vec3(x, y, z)); }
    float GetMoveSpeed();
    float GetWalkSpeed();
    float GetPushPullSpeed();
    // Places an edge-holding character so that its hand sits at the edge.
    void ForceSetClimbTarget();
    void ClimbEndBegin();
    void ClimbEndEnd();
    // Rides on a moving platform (layer 22), or leaves it for none.
    void SetTouchPlatform(const ObjRef& platform);
    void CheckGroundTiltAngle();

    // ---- Jumps ----

    void InitJumpState();
    // The per-step jump impulse while the jump input is held.
    void UpdateJump();
    void AddJumpVelocity();
    int GetJumpFrameCount() const;
    // Landing: (false, 0) ends the jump and closes a skill that lands.
    void SetJumpState(bool InJumpping, int JumpTimes);
    void SetJumpFromWallState(int b);

    // ---- Forced moves ----

    // Starts a move over `distance` with deceleration `a`, or in time `t` when `a` is 0.
    void SetForceMove(float distance, float a, float t, bool addg, CharForceMoveType moveType, bool isDisable,
                      bool isStopSleepTime);
    // Sets the velocity of the active moves; true when one is active.
    bool ForceMove();
    void ForceMoveTimeUpdate();
    // Ends the forced move on each chosen axis.
    void CancelForceMove(bool IsCancelX, bool IsCancelY);
    // Ends a slow-down: the run values come back from the role's base-attribute row.
    void RecoverInitMovePower();
    // Moves towards a point, stopping at the first obstacle.
    void MoveTo(zn::Vec3 targetP);
    // Another mass for a time.
    void ChangeMass(float lastTime, float mass);
    void SetSuffer();
    // Releases the character this one holds, optionally throwing it.
    void GraspTheCastEnd(const ObjRef& actChar, const std::string& motionName, int interuptForce, float distance,
                         float moveTime, float disableTime, const std::string& attForward, bool isReflectForward);

    // ---- Death ----

    // Revives the character at once (a feather, the resurrection page) or starts the death sequence.
    void CharDead(const ObjRef& attacker, zn::Vec3 ForceDir, int Force, bool isForce);
    void CharDeadBegin(const ObjRef& attacker, bool isForce);
    // One frame after the first step.
    void CharDeadInvoke();
    // The role's keep time after the second step.
    void CharDeadEnd();
    // The heroine's offer to rise again comes up once her fall has reached the ground.
    void OfferResurrection();
    void PlayerDeadBegin();
    void PlayerDeadEnd();
    // The roguelike run reset at the heroine's death.
    void ResetGameStatus();
    // The reset at the end of a run.
    void ResetGameStatusGameEnd();
    void DeadAllSummonObj();
    void ClearAllStatusMaterial();
    // Turns the character into an invisible caster while its missiles fly.
    void ChangeChar();
    // Removes the character without the death sequence.
    void DestoryChar();

    // ---- Appearance ----

    // The renderers under an object in active objects: skinned ones first, then plain meshes, each in hierarchy
    // order.
    struct BodyRenderers {
        Renderers skinned;
        Renderers mesh;
    };
    static BodyRenderers RenderersUnder(const ObjRef& obj);
    void UpdateAllSkinnedMesh(const std::string& name, float time);
    void RecoverSkinnedMesh();
    void RecoverFadeOutSkinnerMesh(const std::string& name);
    void UpdateSkinnedMesh(DefaultMaterials& list, const Renderers& skinned, const Renderers& mesh,
                           const MaterialPtr& material);
    // type -1 fades out, 1 back.
    void FadeOutSkinnedMesh(int type, DefaultMaterials& list, const Renderers& skinned, const Renderers& mesh,
                            const MaterialPtr& material);
    void ReplaceSkinnedMesh(const Renderers& skinned, const Renderers& mesh, const MaterialPtr& material);
    void UpdatePartSkinnedMesh(const std::string& material, const std::string& part, float changeTime);
    void AddPartSkinnedMesh(const std::string& material, const std::string& part, float changeTime);
    void AddMaterials(const std::string& name, float changeTime, const ObjRef& obj);
    // Changes nothing.
    void AddMaterials(const std::string& name, float changeTime);
    void RemoveMaterials(const std::string& name);
    void UpdateAddMaterials(bool isDefault, const ObjRef& obj);
    void InvisiableSkinnedMesh();
    void VisiableSkinnedMesh();
    void Visable(bool visable);
    void BodyAddMaterial(const std::string& name, float time);
    void BodyAddMaterialOne(const ObjRef& obj, const MaterialPtr& material, const std::string& name, float time);
    void CreateCharRecordAllRender();
    void ContinuingIllusion(float LaunchTime, int FreamInterval, float IllusionLifeTime);
    // Leaves a frozen, fading copy of the character behind.
    void LauchIllusion(float LastTime);
    void CopySkeletonPosition(const ObjRef& source, const ObjRef& target);

    // ---- Attached effects and sounds, summons, hit reactions ----

    // Leaves GameAllChar, puts back a running material swap, ends the effects and destroys the attack areas.
    void OnDestroy() override;
    void AddEffect(int casterID, float delayTime, const ObjRef& effObj, int type, bool skillEndDestroy);
    std::vector<std::shared_ptr<EffectInfo>> GetEffectList(int type) const;
    std::vector<ObjRef> GetStatusEffect(int casterID) const;
    void RemoveEffect(int casterID, bool isSkillEnd, bool isDestory);
    void RemoveSkillEndEffectByType(int casterID, int type);
    void RemoveEffectToStay(const std::string& name);
    void RemoveEffectByType(int type);
    void RemoveStatusEffect(int skillID);
    void RemoveStatusEffect(int casterID, const std::string& name);
    void RemoveEffect(const std::string& name);
    void RemoveAllStatusEffect();
    void RemoveAllEffect();
    void AddSoundEffect(int casterID, float delayTime, const ObjRef& effObj);
    void RemoveSoundEffect(int casterID, bool isDestory, bool isRealSkillEnd);
    void RemoveAllSoundEffect();
    void Summon(const std::string& rolename, const ObjRef& obj);
    int GetSummonNum(const std::string& rolename) const;
    // Sends the oldest summon of the role back.
    void DestorySummon(const std::string& rolename);
    void SummonObj(const std::string& key, const ObjRef& obj);
    int GetSummonObjNum(const std::string& key);
    int GetSummonObjNumByName(const std::string& key);
    // The white hit flash.
    void OnBeHit();
    void ClearHitMaterial();
    // Places the hit effect and sound of a scripted hit on this character.
    void PlayBeHitNormalTrigerEffect(const ObjRef& launcher, const std::string& attMaterialType);
    void AddInterruptInvincibleStatus(bool isKnockDown, float lastTime);
    void PlayerInvincibleEffect();
    // The holder of the object, or of a boss body part's owner.
    static CharInstanceModel* GetCharInstanceModel(const ObjRef& gobj);
    static bool IsTaskNpc(const ObjRef& obj);
    // The role name whose skills this character uses.
    std::string GetRealRoleName() const;
    // Sets the facing flag from the rotation.
    void InitCharForword();
    bool GetForword() const;
    void SetClimbTriggerState(int num, bool state);
    void SetCWallJumpTriggerState(bool state);
    void CloseOrOpenTrigger();
    void CloseOrOpenAllTrigger(bool isActive);

    // ---- Timed states, time-shift record and scripted control ----

    void UpdateStateTime();
    // The oldest recorded position of the heroine within the current gate.
    zn::Vec3 GetVec() const;
    // Gives the heroine back the HP of that moment.
    void GetTimeShiftStaus();
    void ResetTimeShiftStaus();
    void Pause();
    void Resume();
    // Scripted control, and back to the character's own.
    void ChangeToDramaController(bool playAnimator);
    void ChangeToSelfController(bool playAnimator);
    void LookAtSomeOneTalk(const ObjRef& target, bool talk);
    void LookAtSomeOneTalkUpdate();
    void CancelLookAtSomeOne();
    void ForcePlayMotion(const std::string& motionName, std::optional<float> normalizedTime = std::nullopt,
                         std::function<void()> forcePlayMotionComplated = {});
    void RecoveryMode();

    // ---- Facing and turning ----

    bool SetCharForword(bool isCharForword, bool isAtOnce, bool isSkillEvent, bool changeAngle);
    void FinishRunTurn(bool isRunTurn);
    void PlayRunTurnMotion(bool isPlayMotion);
    bool isPlayRurnTurn();

    // ---- Collision ignoring, body box and terrain probes ----

    void IgnoreCharCollider(float lastTime);
    void CancelIgnoreCharCollider();
    void CheckInMotionIgnoreCharCollider();
    bool IsIgnoreCharCollision(const ObjRef& charObj) const;
    // Pass-through platforms: a trigger on layer 16 lets the character through its parent's collider.
    void OnTriggerStay(const zn::Contact& contact) override;
    void SetBoundingBox(float lastTime, float height);
    void RecoverCollider();
    static zn::Vec3 GetColliderMiddle(const ObjRef& obj);
    bool CheckObstacle(const ObjRef& target);
    bool CheckObstacle(const ObjRef& target, int layerMask);
    bool FrontIsNotCliff(float xfront);
    bool BackIsCliff(float xback);
    bool BackIsWall(float xback);
    bool BackIsWallOrCliff(float xback);
    bool BehindTheWall(float xback);
    const Renderers& ListAllRenderers() const { return charRenderers; }

private:
    // Seconds the resurrection offer has waited for the heroine's fall.
    float resurrectionWait_ = 0;
};
