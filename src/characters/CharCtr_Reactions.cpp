// How bound, paralysed, frozen, slowed, sleeping and hidden characters move and look, and dead skills ending.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharMaterialCtr.h"
#include "characters/CharParts.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "presentation/Effect.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LPlayerStatus;
using Model::Logic::Status;

namespace {

bool IsOneOf(int hash, std::initializer_list<int> states) {
    return std::find(states.begin(), states.end(), hash) != states.end();
}

// The current player gets this look instead of the ordinary hiding look, which all other hidden
// characters use.
const char* const kHeroineHideLook = "yingsheng_23";
const char* const kHideLook = "Hide";
// Added and removed under the same name, so both ends of the freeze have to use this constant.
const char* const kFrostLook = "IceSimple";
const char* const kParalysisEffect = "paralysis";
// How long the look changes of hiding and frost take, in effect for as long as the status lasts.
constexpr float kLookTime = 10000;
constexpr float kFrostOverlayTime = 100;

}  // namespace

// True while a hit, knockdown or get-up state plays. Without an animator the answer is false.
bool CharCtr::IsInterrupt() {
    if (!ani) return false;
    const int state = ani->GetCurrentStateInfo().nameHash;
    return IsOneOf(state, {ASNH::Interupt0, ASNH::Interupt1, ASNH::Knockback0, ASNH::Knockback1, ASNH::KnockbackEnd0,
                           ASNH::KnockbackEnd1, ASNH::FloatInterupt, ASNH::BoundFloats, ASNH::FloatKnockdownEnd,
                           ASNH::FloatKnockdown, ASNH::Knockdown, ASNH::Getup});
}

// Applies the statuses in order and returns false only when it has called CharDead, in which case
// the rest is skipped. The flags kept from the last call tell a status that has just begun or
// ended from one that continues, and OnStep reads several of them to hold the body still.
bool CharCtr::UpdateStatus() {
    CharStatesParams& s = *m_CharStatesParams;
    zn::SceneObject& obj = Owner();
    const ObjRef self = OwnerRef();
    const zn::AnimatorStateInfo info = ani ? ani->GetCurrentStateInfo() : zn::AnimatorStateInfo{};
    const int state = info.nameHash;
    CharInstanceModel* holder = HolderOf(*this);
    const auto role = holder ? holder->RoleStatus : nullptr;
    CharSkillCtr* skills = SkillsOf(*this);
    const auto has = [&](StatusFuncType kind) { return holder && holder->IsHaveCurrentStatus(kind); };
    const bool isNPC = obj.CompareTag("NPC");
    const bool isPlayerTag = obj.CompareTag("Player");

    // A dead skill whose character was healed above its dead HP ends without a death.
    if (role && role->CurHP > s.m_DeadHP && s.m_IsInDeadSkill && s.m_IsValidHPInDeadSkill) {
        // Clearing the dead skill flag makes this block run once per rescue.
        s.m_DeadHP = 0;
        s.m_IsInDeadSkill = false;
        if (s.m_DeadStatus > 0) {
            const auto res = Status::GetStatus(self, s.m_DeadStatus);
            // For most characters the dead status ends at once. A BossOracleS does so only in the
            // named skill; otherwise its status gets a remaining time of 1 and its id is kept.
            if (obj.Name().find("BossOracleS") == std::string::npos) {
                if (res) res->m_CurLastTime = 0;
                s.m_DeadStatus = 0;
            } else if (res) {
                if (s.m_DeadSkill == "CS_BossOracleS_5") {
                    res->m_CurLastTime = 0;
                    s.m_DeadStatus = 0;
                } else {
                    res->m_CurLastTime = 1;
                }
            }
        }
    }

    // A dead skill that has played out, and the boss's dying move once it is over, end in death.
    if (s.m_IsInDeadSkill && !s.m_InSkill && !s.m_IsSlingCatch && s.m_BlackTime <= 0 && s.m_DeadSkill.empty()) {
        CharDead(LPlayerStatus::GetCurrentPlayer(), zn::Vec3(0), 0, false);
        return false;
    }
    if (s.m_IsExcuteSpecialDeadSkill && state != ASNH::CS_BossOracleS_5 && state != ASNH::CS_BossOracleS_5_End) {
        CharDead(LPlayerStatus::GetCurrentPlayer(), zn::Vec3(0), 0, false);
        return false;
    }

    if (holder && has(StatusFuncType::LifeRebound)) Status::TriggerLifeRebound(self);

    // Hidden: (nearly) invisible while it lasts.
    if (has(StatusFuncType::Hide)) {
        // Guards the first call of the status. NPCs are marked here to fade back in later instead
        // of reappearing at once.
        if (!m_bHideStatue) {
            m_bHideStatue = true;
            if (isNPC && !s.m_needFadeRecover) s.m_needFadeRecover = true;
        }
        const ObjRef player = LPlayerStatus::GetCurrentPlayer();
        const bool isCurrentPlayer = player && player.Get() == &obj;
        UpdateAllSkinnedMesh(isCurrentPlayer ? kHeroineHideLook : kHideLook, kLookTime);
    } else if (m_bHideStatue) {
        // This path leaves m_bHideStatue set, so the recovery is called again on each update for
        // as long as m_needFadeRecover stays set.
        if (isNPC && s.m_needFadeRecover) {
            RecoverFadeOutSkinnerMesh(kHideLook);
        } else {
            // Everyone else gets the normal look back immediately, and the fade flags are cleared
            // with it.
            RecoverSkinnedMesh();
            m_IsFadeOut = false;
            m_IsRecoverFadeOut = false;
            m_bHideStatue = false;
        }
    }

    // Stops in place: airborne, the forced move ends; on the ground the character stands unless a move runs.
    const auto stopInPlace = [&] {
        if (s.m_FloatPara >= 1)
            CancelForceMove(true, true);
        else if (!s.MoveState.HaveMoveState())
            SetVelocity(zn::Vec3(0));
    };
    // Leaves a playing dead skill or its end state alone, because cutting it off would break the
    // death sequence. The result tells the caller whether the skill was really ended.
    const auto endSkillForStatus = [&] {
        if (!skills) return false;
        if (!s.m_DeadSkill.empty()) {
            const int deadState = zn::Animator::StringToHash(s.m_DeadSkill);
            const int deadEnd = zn::Animator::StringToHash(s.m_DeadSkill + "_End");
            if (state == deadState || state == deadEnd) return false;
        }
        skills->OnSkillEnds(std::nullopt, true, false, true);
        return true;
    };
    const auto endNPCAction = [&] {
        if (!isNPC) return;
        AIContorller* npc = GetComponent<AIContorller>();
        if (npc && npc->imNPC && npc->imNPC->CurrentAction) npc->imNPC->CurrentAction->EndAction();
    };

    // Bound: falls, but does not move sideways.
    if (has(StatusFuncType::Bound)) {
        // Only the first call cancels an airborne forced move. The wall flag stays set for the
        // whole status and is cleared when it ends.
        if (!s.m_bLastFreamBound) {
            if (s.m_FloatPara >= 1) CancelForceMove(true, true);
            s.m_IsTouchWall = true;
            s.m_bLastFreamBound = true;
        }
    } else if (s.m_bLastFreamBound) {
        s.m_IsTouchWall = false;
        s.m_bLastFreamBound = false;
    }
    if (s.m_bLastFreamBound && body) {
        // Repeated on each call because the moves in OnStep can set a sideways speed again. The
        // vertical speed is kept, so the character still falls.
        const zn::Vec3 v = body->Velocity();
        SetVelocity(zn::Vec3(0, v.y, v.z));
    }

    // Paralysed: holds the pose it had, under the paralysis effect.
    const bool paralysed =
        has(StatusFuncType::Paralysis) && !has(StatusFuncType::InvalidParaAndDel) && s.m_DeadSkill.empty();
    if (paralysed) {
        // The stop, the effect and the clearing of the knife rebound belong to the first call
        // only; repeating them would start the effect again each time.
        if (!s.bLastFreamStop) {
            stopInPlace();
            Effect::PlayEffectByBindObj(kParalysisEffect, self, true, true, std::string("Bip001"), 2, 0, 0, false,
                                        false);
            s.bLastFreamStop = true;
            Status::ClearCurrentStatusFuncEventList(StatusFuncType::ReboundKnife, self);
        }
        if (skills) skills->RemoveSkillEffect(std::nullopt, false, false);
        // Pose and time are read afresh on each call, while the frozen branch below keeps those of
        // its first call.
        s.StopAction = GetCurrentPlayingAnimationClip();
        s.StopTime = info.normalizedTime;
        SetVelocity(zn::Vec3(0));
        if (s.StopAction != "ClimbEnd") PlayAnimator(zn::Animator::StringToHash(s.StopAction), 0, s.StopTime);
        if (ani) ani->Speed = 0;
        // Short but renewed on each call, so the player's control returns about 0.05 seconds after
        // the paralysis ends.
        if (isPlayerTag) s.m_DisableLastTime = 0.05f;
    } else if (s.bLastFreamStop) {
        // A turn that was interrupted is completed first, so that the character does not stay
        // caught half way through it.
        if (s.StopAction == "RunTurn02") FinishRunTurn(false);
        endSkillForStatus();
        // On the ground the character returns to standing. In the air it goes into the falling
        // knockdown, with the bound-float time cleared so that this no longer holds gravity off.
        if (s.m_FloatPara < 1) {
            endNPCAction();
            if (s.m_DeadSkill.empty()) PlayAnimator(ASNH::StandBy, 0, 0);
        } else {
            s.m_DisableLastTime = 0.05f;
            s.m_BoundFloatLastTime = 0;
            PlayAnimator(ASNH::FloatKnockdown, 0, 0);
        }
        s.bLastFreamStop = false;
        RemoveEffect(std::string(kParalysisEffect));
    }

    // Frozen: holds the pose of its first frame under ice.
    if (has(StatusFuncType::Frozen) && s.m_DeadSkill.empty()) {
        // The pose is stored once, and playing it again from the same time on each call holds it
        // even if something else changed the animation.
        if (!s.bLastFreamFrozen) {
            stopInPlace();
            s.bLastFreamFrozen = true;
            s.StopAction = GetCurrentPlayingAnimationClip();
            s.StopTime = info.normalizedTime;
            // Objects with Player in their name have their meshes swapped, while others get an
            // extra ice material. The end of the freeze makes the same test so that it undoes the
            // right one.
            if (obj.Name().find("Player") != std::string::npos)
                UpdateAllSkinnedMesh(kFrostLook, kLookTime);
            else if (CharMaterialCtr* looks = charMaterialCtr ? charMaterialCtr.Get() : GetComponent<CharMaterialCtr>())
                looks->AddMaterials(kFrostLook, kFrostOverlayTime);
            Status::ClearCurrentStatusFuncEventList(StatusFuncType::ReboundKnife, self);
            Status::ClearCurrentStatusFuncEventList(StatusFuncType::Invincible, self);
        }
        if (skills) skills->RemoveSkillEffect(std::nullopt, false, false);
        PlayAnimator(zn::Animator::StringToHash(s.StopAction), 0, s.StopTime);
        if (ani) ani->Speed = 0;
        SetVelocity(zn::Vec3(0));
        if (isPlayerTag) s.m_DisableLastTime = 0.09f;
    } else if (s.bLastFreamFrozen) {
        if (s.StopAction == "RunTurn02") FinishRunTurn(false);
        // The NPC's action ends only if its skill did, so a dead skill still playing keeps its
        // action.
        if (endSkillForStatus()) endNPCAction();
        if (s.m_DeadSkill.empty()) PlayAnimator(ASNH::StandBy, 0, 0);
        s.bLastFreamFrozen = false;
        if (obj.Name().find("Player") != std::string::npos) {
            RecoverSkinnedMesh();
            // The ice look was a swap like any other: once it is off, later swaps are allowed again, unless the
            // character is still hidden.
            if (!m_bHideStatue) m_IsFadeOut = false;
        } else if (CharMaterialCtr* looks = charMaterialCtr ? charMaterialCtr.Get() : GetComponent<CharMaterialCtr>()) {
            looks->RemoveMaterials(kFrostLook);
        }
        // The freeze set the animator speed to 0, so without this the standing clip would not
        // move.
        if (ani) ani->Speed = 1;
    }

    // Slowed: the run drive is scaled once, and given back when the slow-down ends.
    if (has(StatusFuncType::Decelerate) && !has(StatusFuncType::InvalidParaAndDel)) {
        if (!m_bDecStatus) {
            const Status::Rows rows = Status::GetCurrentStatusFuncEventList(StatusFuncType::Decelerate, self);
            // A power of 461 with a factor of 0.5 becomes 230.5. The flag below stops a second
            // pass, which would halve it again to 115.25.
            if (!rows.empty() && rows.front()) m_MovePower = m_MovePower * Utility::ToFloat(rows.front()->Paramet1);
            m_bDecStatus = true;
        }
    } else if (m_bDecStatus) {
        m_bDecStatus = false;
        RecoverInitMovePower();
    }

    // Asleep: a coma once any hit or turn has ended; the sleep runs down only in the coma.
    const auto enterComa = [&] {
        if (skills) skills->OnSkillEnds(std::nullopt, true, false, true);
        if (ani) ani->SetInt(APNH::BuffState, 1);
        PlayAnimator(ASNH::Coma, 0, 0);
    };
    if (has(StatusFuncType::Sleep) && s.m_DeadSkill.empty()) {
        if (!s.m_bSleepStatus) {
            Status::ClearCurrentStatusFuncEventList(StatusFuncType::ReboundKnife, self);
            if (!s.m_CurrentDefendSkill.empty()) s.m_CurrentDefendSkill.clear();
            // Falling asleep in mid-turn applies the new facing at once, because the coma cuts the
            // turn short before it could do so.
            if (m_IsRunTurning || state == ASNH::RunTurn02) {
                SetCharForword(!s.IsCharForword, false, false, true);
                if (state == ASNH::RunTurn02 && info.normalizedTime < 1) enterComa();
            }
            m_IsRunTurning = false;
            s.m_bSleepStatus = true;
        }
        const bool turning = m_IsRunTurning;
        // Hits, knockdowns and getting up are allowed to finish before the coma starts. Coma is in
        // the list as well, or its clip would restart on each call.
        if (!turning && !IsOneOf(state, {ASNH::Coma, ASNH::Interupt0, ASNH::Interupt1, ASNH::Knockback0,
                                         ASNH::Knockback1, ASNH::KnockbackEnd0, ASNH::KnockbackEnd1,
                                         ASNH::FloatInterupt, ASNH::Getup, ASNH::FloatKnockdownEnd, ASNH::RunTurn02}))
            enterComa();
        // Set on each call and cleared again only in the coma, so time spent being hit does not
        // use up the sleep.
        s.m_StopSleepTime = true;
        if (state == ASNH::Coma) {
            if (isNPC && role && roleEntity) {
                // The matching level row is searched for once and kept. While the NPC is in the
                // coma, its tolerance is set to that row's value on each call.
                if (!roleLevel)
                    for (const auto& row : roleEntity->LevelModelList())
                        if (row && row->Level == role->Level) {
                            roleLevel = row;
                            break;
                        }
                if (roleLevel)
                    if (const auto attribute = role->FightAttribute) attribute->Tolerance = roleLevel->Tolerance;
            }
            // Renewed on each call, so moving and turning stay blocked until shortly after waking.
            s.m_DisableLastTime = 0.1f;
            s.m_ForbidChangeForwardTime = 0.1f;
            s.m_StopSleepTime = false;
        }
    } else {
        if (!s.m_bSleepStatus) return true;
        // Waking resets the animator's BuffState so that it can leave the coma. If a dead skill is
        // waiting, that skill is played instead.
        if (state == ASNH::Coma) {
            if (s.m_DeadSkill.empty()) {
                if (ani) ani->SetInt(APNH::BuffState, 0);
            } else {
                PlayAnimator(zn::Animator::StringToHash(s.m_DeadSkill), 0, 0);
            }
        }
        s.m_bSleepStatus = false;
        s.m_StopSleepTime = false;
    }
    return true;
}
