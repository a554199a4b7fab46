// Timed states, the heroine's time-shift record, pausing one character and scripted control.
#include <algorithm>
#include <cmath>
#include <exception>
#include <glm/glm.hpp>

#include "Model/Entity/MoveType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "skills/CharSkillCtr.h"

using Model::Entity::MoveType;
using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;
using Model::Logic::Status;

namespace {

// Lowers a timer by dt, not below `floor`.
void Lower(float& timer, float dt, float floor = -1) { timer = std::max(timer - dt, floor); }

// Gives 0 when there is no animator, so callers can compare state hashes without a null check of
// their own.
int CurrentState(const CharCtr& c) { return c.ani ? c.ani->GetCurrentStateInfo().nameHash : 0; }

bool IsStandBy(int state) { return state == ASNH::StandBy || state == ASNH::NPCStandBy || state == ASNH::StandByWalk; }

void EndSkill(CharCtr& c) {
    if (c.skillCtr) c.skillCtr->OnSkillEnds(std::nullopt, false, false, true);
}

// The sample to go back to: the oldest when it is of the current gate, else the first of the current gate.
std::optional<size_t> SampleOfCurrentGate(const std::deque<std::string>& gates) {
    if (gates.empty()) return std::nullopt;
    const std::string& gate = LMapStatus::CurrentGateName;
    // Samples are stored oldest first, so the scan returns the earliest match: with gates A, A, B,
    // B and current gate B the result is 2. No match gives none, and each caller picks its own
    // fallback.
    for (size_t i = 0; i < gates.size(); ++i)
        if (gates[i] == gate) return i;
    return std::nullopt;
}

// Appends the character's present place, gate, energy and life to its time-shift record.
void RecordTimeShiftSample(CharCtr& c, const CharInstanceModel* holder) {
    // A missing holder or role still adds a sample, with 0 for energy and life. The four queues
    // must grow and shrink together, because an index found in GateQue is used to read vecQue and
    // LifeQue.
    const auto role = holder ? holder->RoleStatus : nullptr;
    c.vecQue.push_back(c.Owner().Position());
    c.GateQue.push_back(LMapStatus::CurrentGateName);
    c.EnergyQue.push_back(role ? role->CurMP : 0);
    c.LifeQue.push_back(role ? role->CurHP : 0);
}

}  // namespace

// OnFrame runs this before UpdateStatus, for static characters too, but not for casters or while
// LGame::IsStop is set.
void CharCtr::UpdateStateTime() {
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;
    CharStatesParams& s = zn::Deref(record.get(), "state record");
    // GetTimeScale differs from 1 only during a time stop, for a character with the player's role
    // name. Dividing then undoes the slow-down: at scale 0.1 a delta of 0.002 counts as 0.02. It
    // returns 1 at scale 0, so this never divides by zero.
    const float dt = zn::Time::Delta() / GetTimeScale();

    // Expired timers come to rest at -1 rather than 0, so expiry is tested with <= 0.
    Lower(s.m_InvisiableShaderTime, dt);
    Lower(s.m_SkillNameSaveTime, dt);
    if (s.m_SkillNameSaveTime <= 0) s.m_PreSkillName.clear();

    // The black-screen hold freezes the pose it names; a new hold waits for 1 s of recovery after it.
    if (s.m_BlackTime > 0) {
        Lower(s.m_BlackTime, dt);
        if (s.m_BlackTime <= 0) {
            if (!s.m_CanBlack) s.m_BlackRecoverTime = 1;
            // Clearing the name here makes the test below fail in the same frame, so the pose is
            // not played again after the speed is back at 1.
            s.m_BlackStopAction.clear();
            s.m_BlackStopTime = 0;
            if (ani) ani->Speed = 1;
        }
        if (!s.m_BlackStopAction.empty()) {
            // Played again at the same clip time in every frame of the hold. Speed 0 alone would
            // not keep the pose, since UpdateAnimationSpeed can set the speed again later in the
            // same OnFrame.
            PlayAnimator(zn::Animator::StringToHash(s.m_BlackStopAction), 0, s.m_BlackStopTime);
            if (ani) ani->Speed = 0;
        }
    } else if (!s.m_CanBlack) {
        Lower(s.m_BlackRecoverTime, dt);
        if (s.m_BlackRecoverTime <= 0) s.m_CanBlack = true;
    }

    // The look is switched only when timer and flag disagree, so neither call repeats while they
    // agree.
    if (s.m_InvisiableShaderTime > 0 && !m_IsInvisiableShader)
        InvisiableSkinnedMesh();
    else if (s.m_InvisiableShaderTime <= 0 && m_IsInvisiableShader)
        VisiableSkinnedMesh();

    // The end of a timed swap frees the look for the next swap, unless the hide look still holds it.
    Lower(m_MaterialChangeTime, dt);
    // The timer stays at or below 0 after a swap ends, so the non-zero type is what limits the
    // recovery to one run per swap.
    if (m_MaterialChangeTime <= 0 && m_UpdateMaterialType != 0) {
        RecoverSkinnedMesh();
        m_UpdateMaterialType = 0;
        if (!m_bHideStatue) m_IsFadeOut = false;
    }

    Lower(s.m_GravityLastTime, dt);
    if (s.m_GravityLastTime <= 0 && s.m_IsGravity) {
        s.m_IsGravity = false;
        if (CurrentState(*this) == ASNH::BoundFloats) PlayAnimator(ASNH::StandBy);
    }
    const bool isPlayer = LPlayerStatus::GetCurrentPlayer() == OwnerRef();
    // Tested after the expiry above, so the frame that clears m_IsGravity no longer ends skills.
    // Until then a skill begun between updates is ended by the next one.
    if (isPlayer && s.m_IsGravity) {
        EndSkill(*this);
        if (s.m_FloatPara >= 1 && CurrentState(*this) != ASNH::BoundFloats) PlayAnimator(ASNH::BoundFloats);
        s.m_DisableLastTime = 0.1f;
    }

    if (s.m_SpecialCountCoolingTime > 0) {
        // The value before lowering is kept to detect the one frame in which the delay runs out.
        // In that frame the interval timer is refilled, so the first interval is a full one. With
        // count 3, delay 2 s, interval 1 s and the interval timer above 0, the count drops to 2
        // after about 3 s, to 1 after 4 s and to 0 after 5 s.
        const float delay = s.m_CurrentSpecialCountCoolingDeltaTime;
        Lower(s.m_CurrentSpecialCountCoolingDeltaTime, dt);
        if (s.m_CurrentSpecialCountCoolingDeltaTime <= 0) Lower(s.m_CurrentSpecialCountCoolingTime, dt, 0);
        if (delay > 0 && s.m_CurrentSpecialCountCoolingDeltaTime <= 0)
            s.m_CurrentSpecialCountCoolingTime = s.m_SpecialCountCoolingTime;
        if (s.m_CurrentSpecialCountCoolingTime <= 0) {
            s.m_CurrentSpecialCount = std::max(s.m_CurrentSpecialCount - 1, 0);
            Status::UpdateSpecialInjuredCountEffect(OwnerRef(), s.m_CurrentSpecialCount);
            s.m_CurrentSpecialCountCoolingTime = s.m_SpecialCountCoolingTime;
        }
    }

    if (isPlayer) {
        const CharInstanceModel* holder = model.Get();
        RecordTimeShiftSample(*this, holder);
        timeDelta = holder && holder->IsHaveCurrentStatus(StatusFuncType::TimeShiftStatus) ? 1.5f : 3.f;
        // The limit counts samples, one per update: 180 normally and 90 under the time-shift
        // status. That is 3 s or 1.5 s only at 60 updates per second; at 30 it spans twice as
        // long. When the status begins, the loop drops the older half at once.
        const size_t keep = static_cast<size_t>(zn::ToInt(timeDelta * 60));
        while (vecQue.size() > keep) {
            vecQue.pop_front();
            GateQue.pop_front();
            EnergyQue.pop_front();
            LifeQue.pop_front();
        }
    }

    // Layered materials count real frame time, whatever the character's own time scale.
    materialsList.clear();
    const float frame = zn::Time::Delta();
    for (const auto& entry : AddMaterialsList) {
        if (!entry) continue;
        Lower(entry->time, frame);
        if (entry->time <= 0) materialsList.push_back(entry->name);
    }
    const auto names = materialsList;
    // Names are collected first and copied, so neither AddMaterialsList nor materialsList is being
    // walked while RemoveMaterials runs.
    for (const auto& name : names) RemoveMaterials(name);
}

zn::Vec3 CharCtr::GetVec() const {
    if (vecQue.empty()) return Owner().Position();
    const auto i = SampleOfCurrentGate(GateQue);
    // Without a sample from the current gate the character stays where it is, as a position
    // recorded in another gate has no meaning here.
    return i && *i < vecQue.size() ? vecQue[*i] : Owner().Position();
}

void CharCtr::GetTimeShiftStaus() {
    if (!model) model = Owner().GetComponent<CharInstanceModel>();
    CharInstanceModel* holder = model.Get();
    if (!holder || !holder->IsHaveCurrentStatus(StatusFuncType::TimeShiftStatus) || LifeQue.empty()) return;
    // Unlike GetVec, this falls back to the oldest sample of any gate, because life can be
    // restored whatever gate it was recorded in.
    const size_t i = SampleOfCurrentGate(GateQue).value_or(0);
    if (holder->RoleStatus) holder->RoleStatus->CurHP = zn::At(LifeQue, i);
}

void CharCtr::ResetTimeShiftStaus() {
    vecQue.clear();
    GateQue.clear();
    LifeQue.clear();
    EnergyQue.clear();
    if (!model) model = Owner().GetComponent<CharInstanceModel>();
    // One fresh sample keeps the queues from being empty, so a shift right after the reset leads
    // back to the present place and life.
    RecordTimeShiftSample(*this, model.Get());
}

void CharCtr::Pause() {
    CharStatesParams& s = zn::Deref(m_CharStatesParams.get(), "state record");
    IsPause = true;
    s.SetMoving(MoveType::None);
    SetVelocity(zn::Vec3(0));
    EndSkill(*this);
    s.TimeOut = true;
    s.m_IsDisable = true;
}

// The velocity and skill that Pause ended are not brought back; the character starts again from
// rest.
void CharCtr::Resume() {
    CharStatesParams& s = zn::Deref(m_CharStatesParams.get(), "state record");
    IsPause = false;
    SetVelocity(zn::Vec3(0));
    s.TimeOut = false;
    s.m_IsDisable = false;
}

void CharCtr::ChangeToDramaController(bool playAnimator) {
    // Leaving before either write keeps the animator's HandController and the record's copy equal.
    if (!ani) return;
    CharStatesParams& s = zn::Deref(m_CharStatesParams.get(), "state record");
    const int state = CurrentState(*this);
    ani->SetInt("HandController", 1);
    s.m_HandController = 1;
    if (playAnimator && !LGame::InStory && !IsStandBy(state))
        PlayAnimator(s.m_IsWalk ? ASNH::StandByWalk : ASNH::StandBy);
}

void CharCtr::ChangeToSelfController(bool playAnimator) {
    if (!ani) return;
    CharStatesParams& s = zn::Deref(m_CharStatesParams.get(), "state record");
    const int state = CurrentState(*this);
    ani->SetInt("HandController", 0);
    s.m_HandController = 0;
    // This also plays during a story, unlike ChangeToDramaController, and always picks the NPC
    // stand-by.
    if (playAnimator && !IsStandBy(state)) PlayAnimator(ASNH::NPCStandBy);
}

void CharCtr::LookAtSomeOneTalk(const ObjRef& target, bool talk) {
    if (!target) return;
    zn::SceneObject& self = Owner();
    const zn::Vec3 d = target->Position() - self.Position();
    const float len = glm::length(d);
    // The angle is measured from the positive x axis: a target straight to the right gives 0, one
    // straight to the left 180. The clamp keeps rounding from pushing the ratio outside the range
    // of acos, and a target at the same spot gives 0 instead of a division by zero.
    float angle = len > 0 ? glm::degrees(std::acos(std::clamp(d.x / len, -1.f, 1.f))) : 0.f;
    if (target->Position().z > self.Position().z && target->Position().z - self.Position().z > 0.2f)
        angle = 360.f - angle;
    // The facing changes now; the body keeps its rotation and turns over the next second.
    const zn::Quat kept = self.LocalRotation();
    SetCharForword(std::abs(angle) <= 90.f, false, false, true);
    self.SetLocalRotation(kept);
    LookAtSomeOneLastTime = 1;
    LookAtSomeOneAngle = angle;
    // An NPC's own controller looks at the speaker too.
    if (auto* npc = self.GetComponent<AIContorller>())
        if (npc->imNPC) npc->imNPC->CurrentLookAt = target->Position();
    if (!talk) return;
    const bool talking =
        ani && ani->GetCurrentStateInfo().nameHash == ASNH::NPCTalk && ani->GetCurrentStateInfo().normalizedTime < 1;
    // A talk clip still running is left alone; one that has reached its end starts again from 0.
    if (!talking) ForcePlayMotion("NPCTalk", 0.f, {});
}

void CharCtr::LookAtSomeOneTalkUpdate() {
    LookAtSomeOneLastTime -= zn::Time::Delta();
    if (LookAtSomeOneLastTime < 0) return;
    float y = Owner().LocalEuler().y;
    if (y == LookAtSomeOneAngle) return;
    // Each step covers only a share of the remaining angle, about 7.5 of 90 degrees at 60 updates
    // per second, so the last degree is closed by a snap.
    if (std::abs(zn::DeltaAngle(y, LookAtSomeOneAngle)) < 1.f)
        y = LookAtSomeOneAngle;
    else
        y = zn::LerpAngle(y, LookAtSomeOneAngle, zn::Time::Delta() * 5);
    Owner().SetLocalEuler({0, y, 0});
}

void CharCtr::CancelLookAtSomeOne() {
    LookAtSomeOneAngle = 0;
    // The next update takes the timer below 0 and returns early, so the rotation set here is not
    // turned again.
    LookAtSomeOneLastTime = 0;
    InitCharForword();
    Owner().SetLocalEuler({0, GetForword() ? 0.f : -180.f, 0});
}

void CharCtr::ForcePlayMotion(const std::string& motionName, std::optional<float> normalizedTime,
                              std::function<void()> forcePlayMotionComplated) {
    // Set before the state is looked up and not reset on failure. With a missing state, OnFrame
    // still calls the callback once the state then playing reaches its end. A second call replaces
    // a pending callback without running it.
    InForcePlayMotion = true;
    ForcePlayMotionComplated = std::move(forcePlayMotionComplated);
    try {
        // Clip and time are read before the new state is played, while they still describe the
        // interrupted motion.
        ForcePlayMotionPrevName = GetCurrentPlayingAnimationClip();
        ForcePlayMotionPrevTime = zn::Deref(ani.Get(), "animation state machine").GetCurrentStateInfo().normalizedTime;
        const int hash = zn::Animator::StringToHash(motionName);
        if (!ani->HasState(hash)) zn::Fail("no state {}", motionName);
        if (normalizedTime)
            PlayAnimator(hash, 0, *normalizedTime);
        else
            PlayAnimator(hash);
    } catch (const std::exception&) {
        if (LGame::ShowLogInfo) zn::Log::Info("缺少动画状态 {}", motionName);
    }
}

void CharCtr::RecoveryMode() {
    zn::Deref(m_CharStatesParams.get(), "state record").SetMoving(MoveType::None);
    EndSkill(*this);
    // Played after the skill has ended, so stand-by has the last word over any motion the ending
    // starts. No pause flags are set, so no Resume is needed.
    PlayAnimator(ASNH::StandBy);
    SetVelocity(zn::Vec3(0));
}
