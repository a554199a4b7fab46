// The frame-event hook of skill and action states, with the heal state.
#include "skills/AnimatorEventTrigger.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "Model/Logic/skills/LSkills.h"
#include "Model/Logic/status/Status.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/AudioPoolManager.h"
#include "skills/CharActionCallBacks.h"
#include "utility/Utility.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LCharSkillExecutor;
using Model::Logic::LGame;
using Model::Logic::Status;

namespace {

// A standard frame of 1/60 s, as a float.
constexpr float kStandardFrame = 0.016666668f;
// The share that a sensitive physique adds to a potion.
constexpr float kSensitivePhysiqueBonus = 0.2f;
// The executor's frame of a state left, and of a hold skill whose key is up.
constexpr int kStateLeftFrame = -1;
constexpr int kKeyUpFrame = -2;

bool IsJumpState(int hash) {
    return hash == ASNH::Jump1 || hash == ASNH::Jump2 || hash == ASNH::Jump3 || hash == ASNH::Jump4;
}

// The frames of one pass of the state at the machine's speed; none while that is not a finite, positive count.
std::optional<float> FramesOf(const zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    const float frames = state.length * animator.Speed / kStandardFrame;
    if (!std::isfinite(frames) || frames <= 0) return std::nullopt;
    return frames;
}

bool IsHealState(const zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    return state.nameHash == ASNH::Hprestore_now && animator.Owner().CompareTag("Player");
}

// The release rule of hold skills: while the key is up the state may end, and its key-up events run.
void ReleaseHoldSkill(AnimatorEventTrigger& h, zn::Animator& animator) {
    if (!h.relatedSkillCast || !h.currentSkillEntity) return;
    if (!h.currentSkillEntity->IsStopLast && !h.currentSkillEntity->IsPowerStorage) return;
    const auto key = static_cast<Model::Entity::InputCode>(h.relatedSkillCast->CommandID);
    if (Model::Logic::InputManager::HaveInput(key, Model::Entity::KeyPressType::Press, false)) return;
    animator.SetBool("SkillCanEnd", true);
    LCharSkillExecutor::Executor(h.charActionCallBacks, h.charName, h.m_CurrentStateName, 0, kKeyUpFrame,
                                 h.charCtr ? h.charCtr->OtherWeaponID : 0);
}

// The potion of the first shortcut slot, worked out as the heal state is entered.
void StartHeal(AnimatorEventTrigger& h, zn::Animator& animator) {
    h.willRecoverHP = 0;
    h.recoveredHp = 0;
    const auto role = h.charInstanceModel ? h.charInstanceModel->RoleStatus : nullptr;
    if (!role || role->ShortcutKeyList.empty() || !role->ShortcutKeyList.front()) return;
    const auto item = Model::Logic::LBase::Get<Model::Entity::EProps>(role->ShortcutKeyList.front()->PropsID);
    if (!item) return;
    h.willRecoverHP = zn::ToInt(item->HPRecover * static_cast<float>(role->FightAttribute->LifeLimit));
    if (Status::IsFuncTypeCanExecute(animator.OwnerRef(), StatusFuncType::SensitivePhysique))
        h.willRecoverHP += zn::ToInt(static_cast<float>(h.willRecoverHP) * kSensitivePhysiqueBonus);
}

void GiveHeal(AnimatorEventTrigger& h, zn::Animator& animator, float normalizedTime) {
    const auto role = h.charInstanceModel ? h.charInstanceModel->RoleStatus : nullptr;
    if (!role) return;
    // The potion gives its whole amount once and no more, however long the state goes on.
    const int given = zn::ToInt(std::min(normalizedTime, 1.f) * static_cast<float>(h.willRecoverHP));
    role->AddCurHP(given - h.recoveredHp, animator.OwnerRef());
    h.recoveredHp = given;
}

void EndHeal(AnimatorEventTrigger& h, zn::Animator& animator, float normalizedTime) {
    const auto role = h.charInstanceModel ? h.charInstanceModel->RoleStatus : nullptr;
    if (!role || normalizedTime < 1) return;
    role->AddCurHP(h.willRecoverHP - h.recoveredHp, animator.OwnerRef());
    h.recoveredHp = h.willRecoverHP;
}

}  // namespace

void AnimatorEventTrigger::OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    zn::SceneObject& obj = animator.Owner();
    if (!charInstanceModel) charInstanceModel = obj.GetComponent<CharInstanceModel>();
    if (!charCtr) charCtr = obj.GetComponent<CharCtr>();
    if (!charActionCallBacks) charActionCallBacks = obj.GetComponent<CharActionCallBacks>();
    // A state entered while the machine stands still has no length in frames yet; the update works it out.
    if (totalFrame == -1)
        if (const auto frames = FramesOf(animator, state)) totalFrame = *frames;
    if (!charInstanceModel) return;
    // A state entered while play stands still (a skill started in the frame a menu opened) still learns its name,
    // its skill and its role, counts its frames from the start and starts its charge: once play goes on its frames
    // run, and the release of a hold skill can end it. Without that a charge entered then would loop for ever.
    m_CurrentStateName = Utility::GetAnimatorCurrentStateName(&animator, state);
    GetSkill(charInstanceModel.Get(), m_CurrentStateName);
    m_PreFrame = 0;
    IsEnd = false;
    CharCtr* ctr = charCtr.Get();
    if (charName.empty() && ctr) {
        charName = ctr->m_RoleName;
        if (const auto related = Model::Logic::LPlayerStatus::GetSkillRelatedRoleName(ctr->m_RoleName))
            charName = *related;
    }
    if (!m_CurrentStateName.ends_with("_End")) {
        animator.SetBool("SkillCanEnd", false);
        if (ctr)
            ctr->PowerStorage =
                currentSkillEntity && currentSkillEntity->IsPowerStorage ? static_cast<int>(zn::Time::FrameCount()) : 0;
    }
    if (LGame::IsStop) return;

    if (ctr) {
        CharStatesParams& s = *ctr->m_CharStatesParams;
        if (!IsJumpState(state.nameHash)) s.SetJumping(false);
        if (state.nameHash == ASNH::NPCStandBy) ctr->InNPCStandByState = true;
        if (state.nameHash == ASNH::Landing2) ctr->InLanding2 = true;
    }
    if (IsHealState(animator, state)) StartHeal(*this, animator);

    const zn::Ref<zn::SceneObject> self = animator.OwnerRef();
    if (currentSkillEntity) {
        const int skillID = currentSkillEntity->ID;
        if (Model::Logic::LPlayerStatus::GetCurrentPlayer() == self) {
            Model::Logic::TaskContext context;
            context.SetParamsValue("skillid", skillID);
            Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context, Model::Entity::TaskExcuteType::PlayerUseSkill);
            Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context,
                                                             Model::Entity::TaskExcuteType::PlayerUseSkillWithState);
        }
        Status::TriggerReplaceSkillWaitingTime(self, m_CurrentStateName);
        Status::TriggerSkillSpecialEvent(self, skillID);
        if (ctr && m_CurrentStateName.find("CS") != std::string::npos) {
            CharStatesParams& s = *ctr->m_CharStatesParams;
            if (!s.m_CurSkillName.empty()) {
                s.m_SkillNameSaveTime = 0.5f;
                s.m_PreSkillName = s.m_CurSkillName;
            }
            s.m_CurSkillName = m_CurrentStateName;
        }
    }
    // The frames of the new state run; only the knife rebound of a hit sets it again.
    if (ctr) ctr->m_CharStatesParams->m_EndSkillStatus = false;
    OnStateUpdate(animator, state);
}

void AnimatorEventTrigger::OnStateUpdate(zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    zn::SceneObject& obj = animator.Owner();
    if (!charCtr) charCtr = obj.GetComponent<CharCtr>();
    if (LGame::IsStop) {
        ReleaseHoldSkill(*this, animator);
        return;
    }
    CharCtr* ctr = charCtr.Get();
    if (!Model::Logic::LWeather::GateCameraObj || !ctr || ctr->isCaster || !ctr->roleEntity) return;
    if (!charInstanceModel) charInstanceModel = obj.GetComponent<CharInstanceModel>();
    if (!charInstanceModel) return;
    if (m_CurrentStateName.empty()) m_CurrentStateName = Utility::GetAnimatorCurrentStateName(&animator, state);
    CharStatesParams& s = *ctr->m_CharStatesParams;
    if (s.bLastFreamStop) return;

    const float t = state.normalizedTime;
    if (t > 1 && !state.loop && IsEnd) {
        ReleaseHoldSkill(*this, animator);
        return;
    }
    if (animator.Speed == 0 || charInstanceModel->IsHaveCurrentStatus(StatusFuncType::Frozen) || !charActionCallBacks ||
        state.length == 0 || !std::isfinite(state.length))
        return;
    if (totalFrame == -1) {
        const auto frames = FramesOf(animator, state);
        if (!frames) return;
        totalFrame = *frames;
    }

    float target;
    if (t > 1 && !state.loop) {
        target = totalFrame;
        IsEnd = true;
    } else {
        const float frac = std::fmod(t, 1.f);
        target = t > 0 && frac == 0 ? totalFrame : frac * totalFrame;
    }
    // A charge keeps counting frames past the state's length while it loops.
    if (currentSkillEntity && currentSkillEntity->IsPowerStorage) target = t * totalFrame;

    const zn::Ref<zn::SceneObject> self = animator.OwnerRef();
    const int emphasis = GetEmphasisId(animator, currentSkillCast);
    if (currentSkillCast && currentSkillCast->SkillID == 55 && s.m_JumpTimes == 0 && s.m_FloatPara >= 1)
        s.m_JumpTimes = 1;
    ReleaseHoldSkill(*this, animator);

    // Every whole frame since the last one run, in order; an event that re-enters the state restarts the count
    // from its new m_PreFrame.
    for (int k = 1; target - static_cast<float>(m_PreFrame) >= static_cast<float>(k); ++k) {
        const int frame = m_PreFrame + k;
        LCharSkillExecutor::Executor(charActionCallBacks, charName, m_CurrentStateName, emphasis, frame,
                                     ctr->OtherWeaponID);
        if (currentSkillEntity) Status::TriggerSkillEmphasis(self, currentSkillEntity->ID, frame);
    }
    m_PreFrame = zn::ToInt(target);
    if (IsHealState(animator, state)) GiveHeal(*this, animator, t);
}

void AnimatorEventTrigger::OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo& state) {
    zn::SceneObject& obj = animator.Owner();
    if (!charCtr) charCtr = obj.GetComponent<CharCtr>();
    CharCtr* ctr = charCtr.Get();
    if (ctr) {
        if (state.nameHash == ASNH::Dead2) ctr->IsInDeading = false;
        if (state.nameHash == ASNH::Landing2) ctr->InLanding2 = false;
        ctr->InNPCStandByState = false;
    }
    LCharSkillExecutor::Executor(charActionCallBacks, charName, m_CurrentStateName,
                                 GetEmphasisId(animator, currentSkillCast), kStateLeftFrame,
                                 ctr ? ctr->OtherWeaponID : 0);
    if (ctr) {
        CharStatesParams& s = *ctr->m_CharStatesParams;
        const float standby = s.StandbyState;
        if ((standby == 100 || standby == 200 || standby == 300 || standby == 400 || standby == 700) &&
            state.nameHash == ASNH::StandBy && ctr->roleEntity)
            ctr->SetStandbyState(static_cast<float>(static_cast<int>(ctr->roleEntity->StandByType)), 0.f);
    }
    if (skillendSoundObj) AudioPoolManager::DestroyAudio(skillendSoundObj);
    if (ctr) {
        CharStatesParams& s = *ctr->m_CharStatesParams;
        if (state.nameHash == ASNH::Sprint) {
            s.m_DisableLastTime = 0;
            ctr->QEPreIntervalTime = 0;
            animator.SetBool("Sprint", false);
        }
        if (IsJumpState(state.nameHash)) s.SetJumping(false);
        if (state.nameHash == ASNH::Hprestore_End) s.m_HpRestore = false;
        if (state.nameHash == ASNH::Walk_out || state.nameHash == ASNH::Transmit_out ||
            state.nameHash == ASNH::Warp_out)
            ctr->Resume();
    }
    if (IsHealState(animator, state)) EndHeal(*this, animator, state.normalizedTime);
}

void AnimatorEventTrigger::GetSkill(CharInstanceModel* cctr, const std::string& currentState) {
    if (currentSkillEntity || !cctr) return;
    currentSkillEntity = Model::Logic::LObjectIndex::GetSkillByClipName(currentState);
    if (!cctr->RoleStatus) return;
    std::string ownState = currentState;
    for (size_t at = ownState.find("_End"); at != std::string::npos; at = ownState.find("_End")) ownState.erase(at, 4);
    const auto& byCode = Model::Logic::LSkills::ListAllSkill(false);
    const int roleKey = cctr->RoleStatus->RoleID * 100000;
    for (const auto& cast : *cctr->RoleStatus->SkillCastList) {
        if (!cast || cast->CommandID == 0 || cast->CurrentCoolingTime > 0) continue;
        const auto it = byCode.find(cast->SkillCode + roleKey);
        if (it == byCode.end() || !it->second) continue;
        if (it->second->ClipName == currentState) {
            currentSkillCast = relatedSkillCast = cast;
            return;
        }
        if (it->second->ClipName == ownState) {
            relatedSkillCast = cast;
            return;
        }
    }
}

int AnimatorEventTrigger::GetEmphasisId(zn::Animator& animator, const CastPtr& currentSkill) {
    if (currentSkill) return currentSkill->EmphasisID;
    if (currentSkillEntity) return Status::GetSkillEmphasisID(animator.OwnerRef(), currentSkillEntity->ID);
    return 0;
}
