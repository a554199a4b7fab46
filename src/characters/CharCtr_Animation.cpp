// The late copy of the state record into the animation parameters, and playing states.
#include <algorithm>
#include <initializer_list>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/ClimbTriggerCtr.h"
#include "combat/GameObjectBase.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

namespace {

// Falls back to 0 without an animator, so callers can compare the result with ASNH values and need
// no null check of their own.
int CurrentStateHash(const CharCtr& c) { return c.ani ? c.ani->GetCurrentStateInfo().nameHash : 0; }

bool IsOneOf(int hash, std::initializer_list<int> states) {
    return std::find(states.begin(), states.end(), hash) != states.end();
}

// The moving logic of the late step: a bound character that moves is shown standing.
void WriteMoving(CharCtr& c, CharStatesParams& s, zn::Animator& a) {
    // A standing or run-turning character gets Moving 0, and the early return leaves StandBy at
    // whatever value it already had.
    if (!s.m_IsMoving || c.isPlayRurnTurn()) {
        a.SetInt(APNH::Moving, 0);
        return;
    }
    // Moving carries three values: 0 for no movement, 1 for moving and 2 for moving with the walk
    // flag set.
    const int moving = s.m_IsWalk ? 2 : 1;
    a.SetInt(APNH::Moving, moving);
    a.SetInt(APNH::StandBy, 0);
    // This last pair of writes decides the outcome. A walking character first gets Moving 2 and
    // StandBy 0; if it was bound in the last frame, it ends with Moving 0 and StandBy 1.
    if (s.m_bLastFreamBound) {
        a.SetInt(APNH::Moving, 0);
        a.SetInt(APNH::StandBy, 1);
    } else {
        a.SetInt(APNH::Moving, moving);
        a.SetInt(APNH::StandBy, 0);
    }
}

// Called only when the record is not in TimeOut, so during a time-out these parameters keep their
// last values, apart from those OnLateFrame zeroes itself. A new field of the record that the
// state machine must see belongs here.
void WriteRecord(const CharCtr& c, const CharStatesParams& s, zn::Animator& a) {
    // Only the value 1 counts as pushing; 0, 2 or anything else writes 0.
    a.SetInt(APNH::PushPara, s.MoveBoxPrepare == 1 ? 1 : 0);
    a.SetBool(APNH::PushBox, s.PushBox);
    a.SetBool(APNH::PullBox, s.PullBox);
    a.SetBool(APNH::BoundFloat, s.m_BoundFloatLastTime > 0);
    a.SetBool(APNH::InClimbing, s.m_InClimbing);
    a.SetBool(APNH::CancelInClimbing, s.m_CancelInClimbing);
    a.SetInt(APNH::JumpTimes, s.m_JumpTimes);
    a.SetInt(APNH::ClimbMoving, s.m_ClimbMovingPara);
    a.SetInt(APNH::ClimbEnd, s.m_ClimbEnd);
    a.SetInt(APNH::Float, s.m_FloatPara);
    a.SetInt(APNH::RunTurn, s.m_RunTurn);
    a.SetInt(APNH::JumpCrushWall, s.m_JumpCrushWall);
    a.SetInt(APNH::JumpFromWall, s.m_JumpFromWall);
    a.SetFloat(APNH::MoveSpeedAbs, s.m_MoveSpeedAbs);
    a.SetBool(APNH::Disable, s.m_IsDisable);
    a.SetBool(APNH::IsHoldingEdge, s.m_IsHoldingEdge);
    a.SetFloat(APNH::ClimbEndDelay, s.m_HoldEdgeLastTime);
    a.SetFloat(APNH::GroundTiltAngle, s.GroundTiltAngle);
    a.SetBool(APNH::PassRunStop, s.PassRunStop);
    a.SetFloat(APNH::StandbyState, s.StandbyState);
    a.SetInt(APNH::HandController, s.m_HandController);
    a.SetBool(APNH::HPRestore, s.m_HpRestore);
    // The fall speed comes from the physics body rather than the record, and a character without a
    // body reports 0.
    a.SetFloat(APNH::DownSpeed, c.body ? c.body->Velocity().y : 0.f);
    a.SetFloat(APNH::FloatLastTime, s.m_FloatLastTime);
    a.SetBool(APNH::TouchWall, s.m_IsTouchWall);
}

}  // namespace

// Runs after all per-frame work, so what it writes shows at the next evaluation of the state machine.
void CharCtr::OnLateFrame() {
    if (LGame::IsStop || !ani) return;
    // The local shared pointer keeps the record alive until the method ends, even if the member is
    // replaced meanwhile.
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;
    CharStatesParams& s = zn::Deref(record.get(), "state record");
    zn::Animator& a = *ani;
    // A static character gets only its float value; Speed and all other parameters stay untouched.
    if (IsStatic) {
        a.SetInt(APNH::Float, s.m_FloatPara);
        return;
    }

    // Read once, before any Play below, so the later PushPara and Sprint checks judge the state
    // the character was in when this step began.
    const int state = CurrentStateHash(*this);
    if (s.TimeOut) {
        // A pause or a grab holds the pose; a warp, a death or a revival keeps its own.
        if (s.GroundTiltAngle == 0 && s.TimeOutPlayStandBy && !InForcePlayMotion &&
            !IsOneOf(state, {ASNH::Warp_in, ASNH::Warp_out, ASNH::Dead2, ASNH::Resurrection}))
            a.Play(ASNH::StandBy);
        // Only the animator is zeroed here. The record keeps its values, so the other branch can
        // write them back once the time-out is over.
        a.SetInt(APNH::Jumping, 0);
        a.SetInt(APNH::Moving, 0);
        a.SetInt(APNH::Climbing, 0);
        a.SetInt(APNH::Float, 0);
        a.Speed = 0;
    } else {
        // Speed returns to 1 in each step without a time-out, which undoes the freeze below
        // TimeOut and also replaces any other speed set in between.
        a.Speed = 1;
        if (s.m_InJumpping) {
            a.SetInt(APNH::Jumping, 1);
            a.SetInt(APNH::StandBy, 0);
        } else {
            a.SetInt(APNH::Jumping, 0);
        }
        // The record's climbing value is reduced to a flag: 1 and 3 both write 1, while 0 or less
        // writes 0.
        if (s.m_ClimbingPara >= 1) {
            a.SetInt(APNH::Climbing, 1);
            a.SetInt(APNH::StandBy, 0);
        } else {
            a.SetInt(APNH::Climbing, 0);
        }
        WriteMoving(*this, s, a);
        // Has to follow WriteMoving and the jump block, because both may just have set the values
        // that a pushing character must not show.
        if (state == ASNH::PushPara) {
            a.SetInt(APNH::Moving, 0);
            a.SetInt(APNH::Jumping, 0);
        }
        WriteRecord(*this, s, a);
    }

    // Outside the time-out branches, so the current player's run time is written during a pause as
    // well.
    if (LPlayerStatus::GetCurrentPlayer() == OwnerRef()) a.SetFloat(APNH::InRunLastTime, s.InRunLastTime);
    // This step only ever clears Sprint. Whoever sets it must have the Sprint state playing by the
    // next late step, or the flag is gone again.
    if (state != ASNH::Sprint) a.SetBool(APNH::Sprint, false);
}

// Requests pass three gates before they play: the running warp, the death and the existence of the
// state. A refused request is dropped silently and is not retried.
void CharCtr::PlayAnimator(int hashname) {
    if (!ani) return;
    const int state = CurrentStateHash(*this);
    // A warp ends only with its own end, and a dying character plays nothing but its death.
    if (state == ASNH::Warp_in && hashname != ASNH::Warp_out) return;
    if (IsInDeading && hashname != ASNH::Dead && hashname != ASNH::Dead2) return;
    if (!ani->HasState(hashname)) return;
    ani->Play(hashname);
}

// Applies the same gates as the shorter overload and adds a start position within the state. A
// change to the warp or death rule has to be made in both.
void CharCtr::PlayAnimator(int hashname, int layer, float normalizdTime) {
    if (!ani) return;
    const int state = CurrentStateHash(*this);
    if (state == ASNH::Warp_in && hashname != ASNH::Warp_out) return;
    if (IsInDeading && hashname != ASNH::Dead && hashname != ASNH::Dead2) return;
    // The machines have one layer: any other holds no state.
    if (layer != 0 || !ani->HasState(hashname)) return;
    ani->Play(hashname, normalizdTime);
}

// Goes through PlayAnimator, so a warp or a death in progress also blocks a return to standing.
void CharCtr::PlayStandBy() {
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;
    CharStatesParams& s = zn::Deref(record.get(), "state record");
    if (s.m_IsWalk) {
        // Stored in the record as well as the animator, because WriteRecord would otherwise
        // overwrite it in the next late step. A value other than 0 also keeps OnLateFrame from
        // playing StandBy over the walking stance during a time-out.
        s.GroundTiltAngle = 360;
        if (ani) ani->SetFloat(APNH::GroundTiltAngle, 360);
        PlayAnimator(ASNH::StandByWalk);
        return;
    }
    const auto* npc = Owner().GetComponent<AIContorller>();
    PlayAnimator(npc && npc->Enabled() ? ASNH::NPCStandBy : ASNH::StandBy);
}

void CharCtr::SetStandbyState(float standbyState, std::optional<float> changeTime) {
    CharStatesParams& s = zn::Deref(m_CharStatesParams.get(), "state record");
    // A request that arrives while a change is still counting down is dropped, not queued, so the
    // running change keeps its target.
    if (s.StandbyState == standbyState || StandbyStateChangeLastTime > 0) return;
    IsPlayDownSound = false;
    // An explicit 0 switches at once, whereas no value at all means the default
    // StandbyStateChangeTime.
    if (changeTime && *changeTime == 0) {
        StandbyStateOldValue = StandbyStateTargetValue = s.StandbyState = standbyState;
        StandbyStateChangeLastTime = 0;
        return;
    }
    // Only the end points and the countdown are stored here; the record's StandbyState still holds
    // the old value when this returns.
    StandbyStateTargetValue = standbyState;
    StandbyStateOldValue = s.StandbyState;
    StandbyStateChangeLastTime = changeTime ? *changeTime : StandbyStateChangeTime;
}

// Many callers ask in one frame, so the answer is worked out once per frame.
std::string CharCtr::GetCurrentPlayingAnimationClip() {
    const int frame = static_cast<int>(zn::Time::FrameCount());
    if (GetCurrentPlayingAnimationClipFrame == frame) return CurrentPlayingAnimationClip;
    // The frame is stamped before the checks, so an empty answer is cached too. A state started
    // after the first query shows up only in the next frame's answer.
    GetCurrentPlayingAnimationClipFrame = frame;
    CurrentPlayingAnimationClip.clear();
    if (!ani || !ani->IsActiveAndEnabled() || !ani->Controller) return CurrentPlayingAnimationClip;
    const auto clip = ani->CurrentClip();
    const int index = ani->Controller->FindState(ani->GetCurrentStateInfo().nameHash);
    // The clip's name is reported only if it equals the name of the state. A state "Run" playing a
    // clip called "Run_01" gives an empty string.
    if (clip && index >= 0 && clip->Name() == ani->Controller->States()[index].name)
        CurrentPlayingAnimationClip = clip->Name();
    return CurrentPlayingAnimationClip;
}

// Brings the animator and the controller's flags back to their starting values. Without an active
// animator, or on an object with a GameObjectBase, only isCaster is reset.
void CharCtr::Init(const std::string& initAction) {
    isCaster = false;
    if (!ani || !ani->IsActiveAndEnabled() || Owner().GetComponent<GameObjectBase>()) return;
    zn::Animator& a = *ani;
    if (InitPlayStandBy) {
        const int hash = zn::Animator::StringToHash(initAction);
        if (a.HasState(hash)) a.Play(hash);
    }
    // Clears what earlier use may have left in the animator, so no old jump, climb or push is seen
    // before the next late step writes the record.
    for (int p : {APNH::Jumping, APNH::Moving, APNH::Climbing, APNH::Float, APNH::PushPara, APNH::JumpTimes,
                  APNH::ClimbMoving, APNH::ClimbEnd, APNH::RunTurn, APNH::JumpCrushWall, APNH::JumpFromWall})
        a.SetInt(p, 0);
    for (int p : {APNH::MoveSpeedAbs, APNH::ClimbEndDelay, APNH::GroundTiltAngle, APNH::StandbyState}) a.SetFloat(p, 0);
    for (int p : {APNH::InSkill, APNH::Disable, APNH::PushBox, APNH::PullBox, APNH::BoundFloat, APNH::IsHoldingEdge,
                  APNH::PassRunStop})
        a.SetBool(p, false);

    InNPCStandByState = false;
    InLanding2 = false;
    IsInDeading = false;
    IsTouchMriiorWall = false;
    if (auto* box = Owner().GetComponent<zn::BoxCollider>()) box->SetEnabled(true);
    for (auto* sensor : Owner().GetComponentsInChildren<ClimbTriggerCtr>(true)) sensor->m_ClimbTriggerState = false;
    // Rebuilds the renderer list from the hierarchy as it stands at this point.
    CreateCharRecordAllRender();
}
