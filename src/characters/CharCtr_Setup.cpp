// The controller's creation, first start and frame update, and its time scale.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharMaterialCtr.h"
#include "characters/SensorSupport.h"
#include "characters/TouchWallTriggerCtr.h"
#include "combat/LifeTimeCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/Effect.h"
#include "presentation/EffectCtr.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
using Model::Logic::LObjectIndex;
using Model::Logic::LPlayerStatus;
using Model::Logic::Status;

namespace {

// The standby variants that play once and then fall back to the role's resting one.
constexpr float kOneShotIdles[] = {100, 200, 300, 400, 700};
// Freeze z position and the three rotations: what a character's body keeps outside a skill's position lock.
constexpr int kCharacterConstraints = 8 + 16 + 32 + 64;
// A platform passed through is switched back on this many frames after the last contact with its trigger.
constexpr float kPlatformReleaseFrames = 3;
// The time-stop screen effect starts fading when its status has this many seconds left.
constexpr float kTimeStopFadeTime = 2.5f;

bool IsOneOf(int hash, std::initializer_list<int> states) {
    return std::find(states.begin(), states.end(), hash) != states.end();
}

// The state reaches the end of its clip in this frame: already there, or carried there by the animation pass that
// follows this update. A state that leaves by its exit time at 1 does so in that same evaluation, so the update never
// sees it at 1 or more afterwards.
bool EndsThisFrame(const zn::Animator* anim, const zn::AnimatorStateInfo& info) {
    if (info.normalizedTime >= 1) return true;
    if (!anim || !(info.length > 0)) return false;
    const float seconds = (anim->UnscaledTime ? zn::Time::UnscaledDelta() : zn::Time::Delta()) * anim->Speed;
    return info.normalizedTime + seconds / info.length >= 1;
}

// Lowers a timer by dt, not below `floor`; true when it crossed from above 0 to 0 or below.
bool CountDown(float& timer, float dt, float floor = -HUGE_VALF) {
    const bool wasRunning = timer > 0;
    timer = std::max(timer - dt, floor);
    return wasRunning && timer <= 0;
}

int64_t Frame() { return zn::Time::FrameCount(); }

CharInstanceModel* HolderOf(const zn::Ref<zn::SceneObject>& obj) {
    return obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
}

bool HolderHas(const CharInstanceModel* holder, StatusFuncType kind) {
    return holder && holder->IsHaveCurrentStatus(kind);
}

// The player's object while it carries a status holder; none otherwise.
zn::Ref<zn::SceneObject> PlayerWithHolder() {
    const auto player = LPlayerStatus::GetCurrentPlayer();
    return HolderOf(player) ? player : nullptr;
}

// The effect controller of an effect object while it is still the use that was recorded.
EffectCtr* CurrentEffect(const zn::Ref<zn::SceneObject>& effect, uint32_t turn) {
    if (!effect) return nullptr;
    auto* ctr = effect->GetComponent<EffectCtr>();
    return ctr && ctr->PoolTurn == turn ? ctr : nullptr;
}

// The larger of the two, where a NaN first argument gives the second.
float MaxOf(double a, float b) { return a > b ? static_cast<float>(a) : b; }

}  // namespace

void CharCtr::OnCreate() {
    GameAllChar.emplace_back(this);
    m_CharGUID = GlobalCharID++;
    MotionIgnoreCharColliderList = {"Knockback0", "Knockback1", "Knockdown", "FloatKnockdown", "FloatKnockdownEnd"};
    zn::SceneObject& self = Owner();
    auto* materials = self.GetComponent<CharMaterialCtr>();
    charMaterialCtr = materials ? materials : &self.AddComponent<CharMaterialCtr>();
    ani = self.GetComponent<zn::Animator>();
    body = self.GetComponent<zn::Rigidbody>();
    model = self.GetComponent<CharInstanceModel>();
    skillCtr = self.GetComponent<CharSkillCtr>();
    charCollider = self.GetComponent<zn::Collider>();
    const auto colliders = self.GetComponents<zn::Collider>();
    charColliders.assign(colliders.begin(), colliders.end());
}

void CharCtr::OnFirstFrame() {
    zn::SceneObject& self = Owner();
    if (!charMaterialCtr) {
        auto* materials = self.GetComponent<CharMaterialCtr>();
        charMaterialCtr = materials ? materials : &self.AddComponent<CharMaterialCtr>();
    }
    if (!ani) ani = self.GetComponent<zn::Animator>();
    if (!body) body = self.GetComponent<zn::Rigidbody>();
    if (!model) model = self.GetComponent<CharInstanceModel>();
    if (!skillCtr) skillCtr = self.GetComponent<CharSkillCtr>();
    if (!charCollider) charCollider = self.GetComponent<zn::Collider>();
    const auto colliders = self.GetComponents<zn::Collider>();
    charColliders.assign(colliders.begin(), colliders.end());
    OldParent = self.Parent();

    Init("StandBy");

    roleEntity = LObjectIndex::GetRoleByRoleName(m_RoleName);
    if (!roleEntity) return;
    SetStandbyState(static_cast<float>(roleEntity->StandByType), 0.f);

    auto* box = self.GetComponent<zn::BoxCollider>();
    if (box) {
        m_CharNormalColliderCenter = box->Center;
        m_CharNormalColliderSize = box->Size;
    }
    if (auto* wall = self.GetComponentInChildren<TouchWallTriggerCtr>(true))
        if (auto* wallBox = wall->Owner().GetComponent<zn::BoxCollider>())
            m_CharTouchWallColliderCenter = wallBox->Center;

    if (!roleEntity->IgnoreObjectsCollider.empty() && box) {
        for (const auto& name : roleEntity->GetIgnoreObjectsCollider()) {
            zn::SceneObject* other = zn::Scene::Find(name);
            if (other && other->GetComponent<zn::Collider>())
                Utility::PhysicsIgnoreCollosion(&box->Owner(), other, true);
        }
    }

    if (!IsStatic) {
        if (ani) ani->SetInt("StandBy", 1);
        m_LandingTrigger = self.FindChild("LandingTrigger1");
    }
}

namespace {

// The birth protection: a record built in code that takes almost all damage away and makes the newborn hard to
// interrupt. It lives exactly while the state "Born" plays.
void AddBirthProtection(CharCtr& c) {
    using namespace Model::Entity;
    const zn::Ref<zn::SceneObject> self = c.OwnerRef();
    auto& holder = zn::Deref(c.model.Get(), "status holder");
    auto res = std::make_shared<Model::Logic::CharStatusRes>();
    res->MoldeID = Status::GetNewStatusID(self);
    res->m_AddBufferCount = 1;
    res->m_CurLastTime = 100000;
    res->SuccessScale = 100;
    res->MaxTriggerLayer = 1;
    res->FightAttribute = std::make_shared<EStatusFightAttribute>();
    res->FightAttribute->Tolerance = 6000;
    auto row = std::make_shared<EStatusFuncEvent>();
    row->OwnerID = res->MoldeID;
    row->EventName = StatusFuncType::DamageAdd;
    row->Paramet1 = "0";
    row->Paramet2 = "-0.99";
    res->statusFuncEventList[StatusFuncType::DamageAdd] = {row};
    holder.m_CharStatusResList.push_back(res);
    if (const auto role = holder.RoleStatus)
        role->FightAttribute = LPlayerStatus::RecalculateRoleAttribute(role, c.model, 0);
    c.BornStatusID = res->MoldeID;
}

void EndKnockDownProtection(CharCtr& c) {
    Status::ClearCurrentStatus(c.KnockDownInvincibleStatusID, c.OwnerRef());
    c.m_bKnockInvible = false;
    c.KnockDownInvincibleStatusID = 0;
}

void CountDownTimers(CharCtr& c, CharStatesParams& s, float dt) {
    s.m_IgnoreHoldingEdgeTime -= dt;
    s.m_LockPosLastFream = std::max(s.m_LockPosLastFream - 1, -2);
    CountDown(s.m_LaunchIllusionLastTime, dt, -1);
    CountDown(s.m_LastLifeAddInterval, dt, -1);
    CountDown(s.m_LastIgloreLandingTime, dt, -1);
    s.m_FloatLastTime = s.m_FloatPara == 1 ? s.m_FloatLastTime + dt : 0;
    // A delayed turn is applied when its delay runs out.
    if (CountDown(s.m_ForwardTurnTime, dt)) c.SetCharForword(s.IsCharForword, true, false, true);
    if (CountDown(c.m_MirrorJumpLastTime, dt, 0)) s.m_JumpFromWall = 0;
    CountDown(c.m_ChangeForwordInSkillLastTime, dt, -1);
    CountDown(c.BoundingBoxChangeLastTime, dt, 0);
    if (CountDown(c.ChangeMassLastTime, dt, 0) && c.body) c.body->Mass = c.OldMass;
    CountDown(c.StandbyStateChangeLastTime, dt, 0);
}

// The idle variant blends towards its target; a one-shot idle falls back to the role's resting variant once the
// stand-by state has played through.
void UpdateStandbyBlend(CharCtr& c, CharStatesParams& s, const zn::AnimatorStateInfo& info) {
    if (s.StandbyState != c.StandbyStateTargetValue) {
        if (c.StandbyStateChangeLastTime <= 0) {
            s.StandbyState = c.StandbyStateTargetValue;
        } else {
            const float t = (c.StandbyStateChangeTime - c.StandbyStateChangeLastTime) / c.StandbyStateChangeTime;
            s.StandbyState = zn::Lerp(c.StandbyStateOldValue, c.StandbyStateTargetValue, t);
        }
    }
    if (!c.IsPlayDownSound && info.nameHash == ASNH::StandBy && s.StandbyState == 1) c.IsPlayDownSound = true;
    const bool oneShot =
        std::find(std::begin(kOneShotIdles), std::end(kOneShotIdles), s.StandbyState) != std::end(kOneShotIdles);
    if (oneShot && info.nameHash == ASNH::StandBy && info.normalizedTime >= 1 && c.roleEntity)
        c.SetStandbyState(static_cast<float>(c.roleEntity->StandByType), 0.f);
}

// The heroine keeps her knock-down protection through the whole get-up; others lose it as the get-up starts.
void UpdateKnockDownProtection(CharCtr& c, CharStatesParams& s, const zn::AnimatorStateInfo& info) {
    const int state = info.nameHash;
    if (IsOneOf(state, {ASNH::Knockdown, ASNH::FloatKnockdownEnd, ASNH::FloatInterupt}) && !s.m_IsGravity &&
        c.KnockDownInvincibleStatusID >= 1) {
        const auto res = Status::GetStatus(c.OwnerRef(), c.KnockDownInvincibleStatusID);
        if (res && res->m_CurLastTime < 0.1f) res->m_CurLastTime = 1;
    }
    if (c.m_bKnockInvible) {
        const bool gettingUp = IsOneOf(state, {ASNH::Getup, ASNH::Getup2}) && !c.Owner().CompareTag("Player") &&
                               info.normalizedTime >= 0.03f;
        const bool down = IsOneOf(state, {ASNH::Knockdown, ASNH::FloatKnockdown, ASNH::FloatKnockdownEnd, ASNH::Getup,
                                          ASNH::Getup2, ASNH::FloatInterupt});
        if (gettingUp || !down) EndKnockDownProtection(c);
    }
    if (LGame::InStory) EndKnockDownProtection(c);
}

void UpdateInvincibleLook(CharCtr& c) {
    const bool invincible = HolderHas(c.model.Get(), StatusFuncType::Invincible);
    if (invincible) c.PlayerInvincibleEffect();
    if (c.m_IsPlayerEffect && !invincible) {
        c.m_IsPlayerEffect = false;
        Utility::Destroy(c.bodyInterrupt);
        c.bodyInterrupt = nullptr;
    }
}

// The two lists stay paired: an expired copy leaves both at the same index.
void ExpireOverlayBodies(CharCtr& c, float dt) {
    const size_t n = std::min(c.BodyTimeList.size(), c.BodyObjList.size());
    c.BodyTimeList.resize(n);
    c.BodyObjList.resize(n);
    for (float& t : c.BodyTimeList) t -= dt;
    for (size_t i = n; i-- > 0;) {
        if (c.BodyTimeList[i] >= 0) continue;
        const auto obj = c.BodyObjList[i];
        c.BodyTimeList.erase(c.BodyTimeList.begin() + static_cast<std::ptrdiff_t>(i));
        c.BodyObjList.erase(c.BodyObjList.begin() + static_cast<std::ptrdiff_t>(i));
        Utility::Destroy(obj);
    }
}

void UpdateWallAndLadderFlags(CharCtr& c, CharStatesParams& s) {
    if (s.m_InSkill) return;
    if (s.m_ClimbingPara >= 1) s.m_JumpTimes = 0;
    if (!s.m_WallJumpTriggerState) {
        s.m_IsJumpCrushWallTriggered = false;
        s.m_JumpCrushWall = 0;
    } else if (!s.m_IsJumpCrushWallTriggered) {
        // The first frame of a wall contact.
        s.m_IsTouchWall = false;
        s.m_IsJumpCrushWallTriggered = true;
        s.m_JumpCrushWall = 1;
        s.m_JumpFromWall = 0;
    }
}

// Fliers never use the air state; a skill's closing clip played in the air is cut off at its end parameter.
void UpdateAirborne(CharCtr& c, CharStatesParams& s, const zn::AnimatorStateInfo& info) {
    if (s.m_LandingTriggerState) {
        s.m_FloatPara = 0;
        return;
    }
    s.m_FloatPara = 1;
    if (c.model && c.roleEntity && c.roleEntity->ActivityRange == Model::Entity::SpaceRange::Air) {
        s.m_FloatPara = 0;
        if (c.ani && c.ani->GetCurrentStateInfo().nameHash == ASNH::Float) c.PlayStandBy();
        return;
    }
    const std::string clip = c.GetCurrentPlayingAnimationClip();
    if (clip.find("CS_") == std::string::npos || clip.find("_End") == std::string::npos) return;
    const auto row = LObjectIndex::GetSkillEndParamByRoleNameAndClipName(c.m_RoleName, clip);
    if (!row || info.normalizedTime < row->EndParam) return;
    c.PlayAnimator(ASNH::Float);
    if (c.skillCtr) c.skillCtr->OnSkillEnds(std::nullopt, false, false, true);
}

void UpdateAnimationSpeed(CharCtr& c, CharStatesParams& s, const zn::AnimatorStateInfo& info) {
    if (!c.ani) return;
    zn::Animator& a = *c.ani;
    const int state = info.nameHash;
    const zn::Vec3 v = c.body ? c.body->Velocity() : zn::Vec3(0);
    if (state == ASNH::Run && s.m_IsMoving) {
        double moveSpeed = 0;
        if (c.model && c.model->RoleStatus && c.model->RoleStatus->FightAttribute)
            moveSpeed = c.model->RoleStatus->FightAttribute->MoveSpeed;
        const double r = static_cast<double>(c.m_StandardRunVelocity) * (1 + moveSpeed) / c.GetTimeScale();
        a.Speed = MaxOf(std::abs(static_cast<double>(v.x)) / r, c.m_MinStepVelocity);
    } else if (state == ASNH::Climb || state == ASNH::ClimbDown) {
        const float r = c.m_StandardClimbVelocity / c.GetTimeScale();
        a.Speed = MaxOf(std::abs(v.y) / r, c.m_MinClimbVelocity);
    } else if (IsOneOf(state, {ASNH::Interupt0, ASNH::Interupt1, ASNH::CrouchInterupt})) {
        // The contact sensor stretches the hit states over the disable time.
    } else if (IsOneOf(state, {ASNH::Hprestore_start, ASNH::Hprestore_now, ASNH::Hprestore_End})) {
        if (Status::IsFuncTypeCanExecute(c.OwnerRef(), StatusFuncType::FastNeedle)) a.Speed = 2;
    } else {
        a.Speed = 1;
    }
}

bool ShouldBossTurn(const CharCtr& c, const CharStatesParams& s, int state, bool pushing) {
    if (IsOneOf(state, {ASNH::RunStop, ASNH::PushPara, ASNH::PullBox, ASNH::FloatKnockdown, ASNH::FloatKnockdownEnd,
                        ASNH::Knockdown, ASNH::BoundFloat, ASNH::Getup, ASNH::Interupt0, ASNH::Interupt1,
                        ASNH::JumpFromWall, ASNH::JumpCrushWall}))
        return false;
    if (state == ASNH::CrouchInterupt && s.IsCharForword && !pushing) return false;
    if (s.m_IsHoldingEdge || c.m_IsForbidChangeForward) return false;
    if (HolderHas(c.model.Get(), StatusFuncType::Sleep)) return false;
    const auto& role = c.roleEntity;
    if (!role || (role->Species == Model::Entity::SpeciesType::Plant && !role->NeedTurn)) return false;
    return role->Type == Model::Entity::CharType::Boss;
}

// Every character plays its own copy of the time-stop screen effect while the heroine holds a time stop.
void UpdateTimeStopLook(CharCtr& c) {
    const auto player = PlayerWithHolder();
    const bool timeStop = HolderHas(HolderOf(player), StatusFuncType::TimeStop);
    if (!timeStop) {
        if (!c.IsPlayTimeStopEffect) return;
        c.IsPlayTimeStopEffect = false;
        c.IsPlayTimeStopEndEffect = false;
        if (auto* effect = CurrentEffect(c.TimeStopEffect, c.TimeStopEffectTurn))
            if (!effect->isDestory) effect->DestoryThisEff();
        c.TimeStopEffect = nullptr;
        return;
    }
    const auto records = Status::GetCharStatusInfo(StatusFuncType::TimeStop, player);
    const float left = records.empty() || !records.front() ? 0.f : records.front()->m_CurLastTime;
    if (!c.IsPlayTimeStopEffect) {
        c.IsPlayTimeStopEffect = true;
        const zn::Ref<zn::SceneObject> camera = zn::Scene::Find("CameraEffect");
        c.TimeStopEffect =
            Effect::PlayEffectByBindObj("Zirireve_JXSW", camera, true, false, std::nullopt, 0, 0, 0, false, false);
        if (auto* effect = c.TimeStopEffect ? c.TimeStopEffect->GetComponent<EffectCtr>() : nullptr) {
            c.TimeStopEffectTurn = effect->PoolTurn;
            effect->lasttime = left;
        }
    }
    if (!c.IsPlayTimeStopEndEffect && left <= kTimeStopFadeTime) {
        if (auto* effect = CurrentEffect(c.TimeStopEffect, c.TimeStopEffectTurn)) effect->isFadeOut = true;
        c.IsPlayTimeStopEndEffect = true;
    }
    const auto playerCtr = LPlayerStatus::GetCurrentPlayerCharCtr();
    if (c.ani && playerCtr && c.m_RoleName == playerCtr->m_RoleName) c.ani->UnscaledTime = true;
}

}  // namespace

// The frame update. The state of layer 0 is read once and used by every step; plays made here show at the next
// evaluation of the state machine.
void CharCtr::OnFrame() {
    if (!PlayerWithHolder()) return;
    // Held for the whole update: a handler may give the controller another record meanwhile.
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;
    CharStatesParams& s = zn::Deref(record.get(), "state record");
    const zn::Ref<zn::SceneObject> self = OwnerRef();

    s.UpdateJumping();
    OnBeHitUpdate();
    OnUpdateTrigger();
    LookAtSomeOneTalkUpdate();
    ClimbEndCheckUpdate();

    if (LGame::IsStop) return;
    if (isCaster) {
        AutoCheckConnectedMissile();
        return;
    }

    if (!roleEntity) roleEntity = LObjectIndex::GetRoleByRoleName(m_RoleName);
    if ((roleEntity && roleEntity->ActivityRange != Model::Entity::SpaceRange::Ground) || s.m_LandingTriggerState)
        isFristTouchGround = true;
    CheckInMotionIgnoreCharCollider();

    const zn::AnimatorStateInfo info = ani ? ani->GetCurrentStateInfo() : zn::AnimatorStateInfo{};
    const int state = info.nameHash;
    s.InRunLastTime = state == ASNH::Run ? s.InRunLastTime + zn::Time::Delta() : 0;

    if (!IsPlayBorn && state == ASNH::Born) {
        IsPlayBorn = true;
        if (IgnoreCharColliderLastTime < 0.1f) IgnoreCharCollider(10);
        AddBirthProtection(*this);
    } else if (IsPlayBorn && state != ASNH::Born) {
        IgnoreCharColliderLastTime = 0;
        IsPlayBorn = false;
        Status::ClearCurrentStatus(BornStatusID, self);
    }

    if (!IsStatic && ani) s.m_InSkill = ani->GetBool(APNH::InSkill);
    UpdateStateTime();
    SufferUpdate();
    if (!UpdateStatus()) return;

    if (InForcePlayMotion && info.normalizedTime >= 1) {
        InForcePlayMotion = false;
        if (auto done = ForcePlayMotionComplated) done();
    }
    if (IsStatic) {
        s.m_FloatPara = s.m_LandingTriggerState ? 0 : 1;
        return;
    }

    s.m_MoveSpeedAbs = body ? std::abs(body->Velocity().x) : 0.f;
    QEPreIntervalTime += zn::Time::Delta();
    const float dt = zn::Time::Delta() / GetTimeScale();

    CountDownTimers(*this, s, dt);
    UpdateStandbyBlend(*this, s, info);
    if (CountDown(IgnoreCharColliderLastTime, dt)) CancelIgnoreCharCollider();
    if (state == ASNH::RunTurn02 && EndsThisFrame(ani.Get(), info)) FinishRunTurn(true);
    m_IsForbidChangeForward = s.m_ForbidChangeForwardTime > 0;

    if (s.m_IsSlingCatchDead && !s.m_IsSlingCatch) {
        CharDead(self, zn::Vec3(0), 0, false);
        return;
    }

    UpdateKnockDownProtection(*this, s, info);
    if (s.m_IsGravity) s.m_DisableLastTime = 0;
    UpdateInvincibleLook(*this);
    ExpireOverlayBodies(*this, dt);
    // An interval of 0 launches nothing: the skill event that starts after-images may leave it unset.
    if (s.m_LaunchIllusionLastTime > 0 && s.m_LaunchIllusionFreamInterval != 0 &&
        Frame() % s.m_LaunchIllusionFreamInterval == 0)
        LauchIllusion(s.m_IllusionLifeTime);
    if (s.m_LockPosLastFream <= 0 && body) body->Constraints = kCharacterConstraints;

    UpdateWallAndLadderFlags(*this, s);
    UpdateAirborne(*this, s, info);
    UpdateAnimationSpeed(*this, s, info);
    const bool pushing = state == ASNH::PushPara;
    if (pushing) Owner().SetLocalEuler(s.IsCharForword ? zn::Vec3(0, 0, 0) : zn::Vec3(0, -180, 0));
    if (ShouldBossTurn(*this, s, state, pushing)) PlayRunTurnMotion(true);
    UpdateTimeStopLook(*this);

    if (GraspTheCastTarget && state != zn::Animator::StringToHash(GraspTheCastSkillName))
        GraspTheCastEnd(self, "FloatKnockdownEnd", 0, 0, 0, 0, "None", false);
    // Characters that appeared since the ignoring began are ignored too.
    if (Frame() % 60 == 0 && IgnoreCharColliderLastTime > 0) IgnoreCharCollider(IgnoreCharColliderLastTime);
    // A hit in the air releases a hold, and with it the landing sensor that the grab switched off.
    if (state == ASNH::FloatInterupt) {
        s.m_IsHoldingEdge = false;
        s.m_IgnoreHoldingEdgeTime = 0.3f;
        sensors::SwitchOnLandingSensor(*this);
    }
}

float CharCtr::GetTimeScale() const {
    if (!LPlayerStatus::GetCurrentPlayer()) return 1;
    const auto playerCtr = LPlayerStatus::GetCurrentPlayerCharCtr();
    if (!playerCtr || zn::Time::Scale() == 0 || m_RoleName != playerCtr->m_RoleName) return 1;
    return HolderHas(playerCtr->model.Get(), StatusFuncType::TimeStop) ? zn::Time::Scale() : 1.f;
}

bool CharCtr::GetInTimeScale() {
    return HolderHas(HolderOf(LPlayerStatus::GetCurrentPlayer()), StatusFuncType::TimeStop);
}

float CharCtr::GetTimeScaleNotChar() { return GetInTimeScale() ? zn::Time::Scale() : 1.f; }

void CharCtr::SetCharStateParams(std::shared_ptr<CharStatesParams> p) {
    if (!p) zn::Fail("a character's state record cannot be none");
    m_CharStatesParams = std::move(p);
}

void CharCtr::SetLastClimbTriggerDir(bool isForword) {
    zn::Deref(m_CharStatesParams.get(), "state record").m_LastClimbCharForword = isForword;
}

void CharCtr::SetCanChangeForwordInSkillTime(float time) { m_ChangeForwordInSkillLastTime = time; }

float CharCtr::GetCanCanChangeForwordInSkillTime() const { return m_ChangeForwordInSkillLastTime; }

void CharCtr::SetUseGravity(bool isUseGravity) { IsUseGravity = isUseGravity; }

// The flash rises from 0 to 0.7 and falls back over MaxLastBeHitTime of real time.
void CharCtr::OnBeHitUpdate() {
    if (CountDown(LastBeHitTime, zn::Time::UnscaledDelta())) ClearHitMaterial();
    if (LastBeHitTime <= 0) return;
    const float t = LastBeHitTime;
    const float half = MaxLastBeHitTime / 2;
    const float u = t > half ? MaxLastBeHitTime - t : t;
    const float alpha = u / half * 0.7f;
    for (const auto& renderer : RenderersUnder(OwnerRef()).skinned) {
        if (!renderer || !renderer->IsActiveAndEnabled() || renderer->materials.empty()) continue;
        const auto& last = renderer->materials.back();
        if (last && last->Name().starts_with("Hit_white")) last->SetFloat("_AlphaCon", alpha);
    }
}

// A platform passed through is switched back on once the character has left its trigger for a few frames; a
// character caught halfway is put on top of it.
void CharCtr::OnUpdateTrigger() {
    willremove.clear();
    const float now = static_cast<float>(Frame());
    for (const auto& [collider, entry] : IgnorePlatformColliderDic) {
        if (!entry || now - entry->CurrentColliderFrame <= kPlatformReleaseFrames) continue;
        if (collider)
            for (auto* own : Owner().GetComponentsInChildren<zn::Collider>(true))
                Utility::PhysicsIgnoreCollosion(&own->Owner(), &collider->Owner(), false);
        willremove.push_back(collider);
    }
    for (const auto& collider : willremove) {
        if (collider) {
            const zn::Vec3 p = Owner().Position();
            const float platformY = collider->Owner().Position().y;
            if (p.y >= platformY - 0.1f && p.y < platformY + 0.1f) Owner().SetPosition({p.x, platformY + 0.1f, p.z});
        }
        std::erase_if(IgnorePlatformColliderDic, [&](const auto& e) { return e.first == collider; });
    }
}

void CharCtr::ClimbEndCheckUpdate() {
    if (ClimbEndState == 1 && (!ani || ani->GetCurrentStateInfo().nameHash != ASNH::ClimbEnd)) ClimbEndEnd();
}

void CharCtr::AutoCheckConnectedMissile() {
    const auto* holder = model.Get();
    if (!holder || !holder->RoleStatus || holder->RoleStatus->CurHP > 0) return;
    for (const auto& missile : m_CastedMissileList)
        if (missile && missile->ActiveInHierarchy()) return;
    if (auto* life = Owner().GetComponent<LifeTimeCtr>()) life->m_LifeTime = -10;
}

// Four steps on odd frames: right, down, up, left, ending where it began.
void CharCtr::SufferUpdate() {
    if (Frame() % 2 != 1 || SufferLastFrameCount < 1) return;
    const zn::Vec3 p = Owner().Position();
    switch (SufferLastFrameCount % 4) {
        case 0:
            Owner().SetPosition({p.x + SufferOffset, p.y, 0});
            break;
        case 1:
            Owner().SetPosition({p.x - SufferOffset, p.y, 0});
            break;
        case 2:
            Owner().SetPosition({p.x, p.y + SufferOffset, 0});
            break;
        default:
            Owner().SetPosition({p.x, p.y - SufferOffset, 0});
            break;
    }
    --SufferLastFrameCount;
}
