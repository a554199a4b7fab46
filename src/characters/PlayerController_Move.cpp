// The heroine's frame update: input codes and recognised combos turned into moves, jumps, dodges and skills.
#include <algorithm>
#include <initializer_list>
#include <optional>

#include <fmt/format.h>

#include "Model/Entity/GameEventType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/MoveType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/LGuide.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "Model/Logic/status/Status.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "utility/Utility.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Entity::MoveType;
using Model::Entity::StatusFuncType;
using Model::Logic::InputManager;
using Model::Logic::LGame;
using Model::Logic::SkillCommandItem;
using Model::Logic::Status;

namespace {

// Below this height the heroine has fallen out of the gate.
constexpr float kFallOutY = -250;
// Frames after the last drama frame from which a stray depth is put back to 0.
constexpr int kDepthGuardFrames = 120;
// The dodge waits this long after the last one.
constexpr float kDodgeInterval = 0.4f;
// The crouching attack breaks into itself.
constexpr int kCrouchAttackCode = 60021;
// Drop-through rays: the pass-through sensors, then level geometry and moving platforms.
constexpr int kCrossSensorMask = 1 << 16;
// 4194305 is 2^22 + 1, so this mask takes in layers 0 and 22.
constexpr int kPlatformMask = 4194305;
constexpr float kDropRayLength = 50;
// The longest chain, reached with the triple jump. The extra jump limit is at most 2, so a count
// of 3 fails the "limit >= count" test of the jump press.
constexpr int kMostJumps = 3;

int FrameNow() { return static_cast<int>(zn::Time::FrameCount()); }

bool Held(InputCode c) { return InputManager::HaveInput(c, KeyPressType::Press, true); }
bool Pressed(InputCode c) { return InputManager::HaveInput(c, KeyPressType::Down, true); }
bool Released(InputCode c) { return InputManager::HaveInput(c, KeyPressType::Up, true); }

// Without an animator the state is 0, which lets callers compare it with the state hashes without
// a null check of their own.
int StateOf(const zn::Animator* a) { return a ? a->GetCurrentStateInfo().nameHash : 0; }

bool IsOneOf(int state, std::initializer_list<int> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace

void PlayerController::OnCreate() { skillKeyInputSystem->Init(); }

// Fills the cached components that the frame code reads. OnFrame gives up while TheCharCtr is
// empty, whereas the ledge methods and AddControlDisable look the component up themselves, so they
// also work before this has run.
void PlayerController::OnFirstFrame() {
    TheCharCtr = GetComponent<CharCtr>();
    charModel = GetComponent<CharInstanceModel>();
    TheSkillCtr = GetComponent<CharSkillCtr>();
    animator = GetComponent<zn::Animator>();
}

// OnFrame measures the hand-control release from this stamp: enabled in frame 100, the release
// first runs in frame 103, where the difference is 3.
void PlayerController::OnEnable() { EnableFrame = static_cast<float>(FrameNow()); }

// Works through a row of early exits, and their order decides what goes on in a stopped game, a
// menu or a pause. Command recognition, the fall-out test and the drama stamp come before all of
// them. The character's duties come next, then crouch, jump, box, facing, dodge and breaks, and
// last the command queue. A step moved across an exit changes when it runs.
void PlayerController::OnFrame() {
    const int now = FrameNow();
    // This frame's command, if any.
    attackBreakExcuted = false;
    // Runs ahead of the exits below, so the recogniser is updated in stopped and paused frames
    // too.
    skillKeyInputSystem->Update();
    // Fallen out of the gate.
    if (Owner().Position().y < kFallOutY) FallOutWarp();
    // A drama or story stamps its frame; a stopped game or an open menu takes no input.
    if (LGame::InDrama || LGame::InStory) LastStoryFrame = now;
    if (LGame::IsStop || LGame::IsUIOpen) return;
    CharCtr* ctr = TheCharCtr.Get();
    if (!ctr) return;
    // Any hand control of a drama is dropped from the third frame after enabling.
    if (static_cast<float>(now) - EnableFrame > 2) ctr->ChangeToSelfController(false);
    // Paused, or dying: nothing more.
    if (LGame::IsPaused || ctr->IsPause || ctr->IsInDeading) return;
    // The duties.
    HPChangeFightAttr();
    CheckRecentProps();
    InStandbyAndInSkillCheck();
    UpdateOtherWeaponCastTime();
    UpdateCheckUseMainWeapon();
    // Depth guard: back to the play plane once no drama has held her off it for a while.
    const zn::Vec3 p = Owner().Position();
    // With the last drama frame at 1000, the depth is corrected from frame 1121 on. Each new drama
    // frame moves the stamp and so restarts the wait.
    if (now - LastStoryFrame > kDepthGuardFrames && p.z != 0) {
        Owner().SetPosition({p.x, p.y, 0});
        if (zn::SceneObject* cam = Model::Logic::LWeather::GateCameraObj.Get())
            if (auto* camCtr = cam->GetComponent<GamePlayCameraCtr>()) camCtr->CancelAnimatorAngles();
    }
    int state = StateOf(animator.Get());
    // Disabled or feared: only the dodge, the landing jump and a break.
    if (!m_CharStatesParams->JumpOneSkill) {
        // The character's record is adopted only while JumpOneSkill is off. When it is on, this
        // controller keeps the record it already holds and this whole early branch is skipped, so
        // the jump and facing blocks test m_IsDisable again.
        const std::shared_ptr<CharStatesParams> own = ctr->m_CharStatesParams;
        if (own->m_IsDisable || own->m_bLastFreamFear) {
            if (ctr->IsPause) return;
            // These three handle the frame alone. The return below also skips the queue at the
            // end, so a command recognised in such a frame is not queued here. AttackBreak gets no
            // item, which its crouching attack accepts.
            ExcuteQE();
            JumpFromLanding();
            AttackBreak(nullptr);
            return;
        }
        m_CharStatesParams = own;
    }
    // The local shared pointers keep both records alive behind the references s and cs, even if a
    // call below replaces the member they came from. Usually s and cs are the same record; they
    // can differ while JumpOneSkill is set.
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;
    CharStatesParams& s = *record;
    const std::shared_ptr<CharStatesParams> ctrRecord = ctr->m_CharStatesParams;
    CharStatesParams& cs = *ctrRecord;
    const bool asleep = Status::IsHaveCurrentStatusFunc(StatusFuncType::Sleep, charModel.Get());

    // Crouch.
    if (Held(InputCode::Down)) {
        // With Down held while asleep neither branch acts: she does not start to crouch, and she
        // does not stand up either, because standing up belongs to the released key.
        if (!asleep) {
            ctr->SetStandbyState(1);
            s.SetMoving(MoveType::None);
        }
    } else if (s.StandbyState == 1) {
        // Standing up returns to the role's own standby type, or to 0 when there is no role
        // entity.
        const float standBy = ctr->roleEntity ? static_cast<float>(static_cast<int>(ctr->roleEntity->StandByType)) : 0;
        ctr->SetStandbyState(standBy);
    }

    // The jump press.
    if (Pressed(InputCode::Jump) && !Held(InputCode::Down) && !s.m_IsDisable && !s.m_IsWalk && !s.m_InClimbing &&
        !IsOneOf(state, {ASNH::Getup, ASNH::Knockdown, ASNH::Ukemi}) && !s.m_bLastFreamBound) {
        const auto role = charModel ? charModel->RoleStatus : nullptr;
        // The triple jump is tested first, so a role with both abilities gets 2.
        ctr->m_ExtraJumpingLimit = role && role->CanTripleJump ? 2 : role && role->CanTwiceJump ? 1 : 0;
        // J, F and L hold the values at the moment of the press. The branches below change
        // m_JumpTimes and may end a skill, but they go on working with these copies.
        const int J = s.m_JumpTimes;
        const int F = s.m_FloatPara;
        const float L = ctr->m_ExtraJumpingLimit;
        CharSkillCtr* skill = TheSkillCtr.Get();
        // The two helpers differ in their guard: this one checks m_InSkill itself, while
        // endSkillInAir leaves that test to its callers and also clears JumpOneSkillChr.
        const auto endSkill = [&] {
            if (s.m_InSkill && skill) skill->OnSkillEnds(std::nullopt, false, false, true);
        };
        const auto endSkillInAir = [&] {
            if (skill) skill->OnSkillEnds(std::nullopt, false, false, true);
            s.JumpOneSkillChr = false;
        };
        // The first matching branch takes the press, so their order is a priority: continued jump,
        // ground jump, the double jump after walking off, extra jump in the air, then wall jump. A
        // continued jump is granted whatever the limit. Its count stops at 3, and the flag is
        // cleared so that it serves one press.
        if (s.m_IsContinueJump && J >= 1) {
            s.m_JumpTimes = std::min(kMostJumps, J + 1);
            ctr->InitJumpState();
            s.m_IsContinueJump = false;
            if (s.m_InSkill && F != 0) endSkillInAir();
        } else if (J == 0 && F == 0 &&
                   !IsOneOf(state, {ASNH::Jump1, ASNH::Jump2, ASNH::Jump3, ASNH::Jump4, ASNH::JumpFromWall})) {
            endSkill();
            s.SetJumping(true);
            s.m_JumpTimes = J + 1;
            ctr->InitJumpState();
            ctr->CancelForceMove(true, true);
            s.m_LastIgloreLandingTime = ctr->m_IgloreLandingTime;
            // A moving start plays Jump2 from whatever state she is in. A standing start plays
            // Jump1, except when the animator is already in Float, which is left running.
            if (s.m_IsMoving)
                ctr->PlayAnimator(ASNH::Jump2, 0, 0);
            else if (state != ASNH::Float)
                ctr->PlayAnimator(ASNH::Jump1, 0, 0);
        } else if (J == 0 && F != 0 && L == 1 && !cs.m_IsJumpCrushWallTriggered) {
            // Walked off a ledge with the double jump only: the press uses the jumps up.
            s.m_JumpTimes = kMostJumps;
            // The count went from 0 straight to 3, so with a limit of 1 the next press in the air
            // fails 1 >= 3.
            s.SetJumping(true);
            if (s.m_InSkill && F != 0) endSkillInAir();
        } else if (L >= static_cast<float>(J) && F >= 1 && !cs.m_IsJumpCrushWallTriggered) {
            // The limit is compared with the count before the press. With a limit of 1, a ground
            // jump leaves 1, the next press passes 1 >= 1 and makes it 2, and a third fails 1 >=
            // 2. With a limit of 2 the count can reach 3. With a limit of 0, walking off a ledge
            // still leaves one jump, since 0 >= 0 holds.
            s.m_JumpTimes = J + 1;
            s.SetJumping(true);
            ctr->InitJumpState();
            if (s.m_InSkill) endSkillInAir();
        } else if (s.m_JumpCrushWall >= 1 && !s.m_InSkill && s.m_LastClimbCharForword == s.IsCharForword) {
            endSkill();
            ctr->SetJumpFromWallState(1);
            // She turns away from the wall as part of the jump.
            ctr->SetCharForword(!s.IsCharForword, true, false, true);
            // The wall jump counts as the first jump, whatever came before. With a limit of 1 or
            // more the count test of the extra jump therefore passes again afterwards.
            s.m_JumpTimes = 1;
            s.m_LandingTriggerState = false;
            // While this time is above 0 the facing block below refuses to turn her, so a
            // direction key still held towards the wall does not undo the turn made here.
            ctr->m_MirrorJumpLastTime = 0.2f;
            s.m_BoundFloatLastTime = 0.2f;
            s.m_JumpFloatMoveTrun = false;
            if (animator) animator->SetInt(APNH::JumpFromWall, s.m_JumpFromWall);
            ctr->PlayAnimator(ASNH::JumpFromWall, 0, 0);
            // Clears the speed she had on the wall, so that it does not carry over into the jump.
            ctr->SetVelocity(0, 0, 0);
        }
        // Both calls run for each press that passed the outer test, even when none of the branches
        // took it.
        CheckMirrorWallGuide();
        ctr->UpdateJump();
    }

    // Letting go of Jump ends the held jump.
    if (Released(InputCode::Jump)) cs.SetJumping(false);

    // Pushing or pulling a grabbed box.
    if (cs.MoveBoxPrepare == 1) {
        // The key is compared with her facing: towards it pushes, away from it pulls. Facing
        // right, Right pushes and Left pulls. A pull moves her backwards, so it is refused with a
        // cliff behind her. Right wins when both keys are held.
        if (Held(InputCode::Right)) {
            s.SetMoving(MoveType::Run);
            s.PushBox = s.IsCharForword;
            s.PullBox = !s.IsCharForword && !ctr->BackHaveCliff;
        } else if (Held(InputCode::Left)) {
            s.SetMoving(MoveType::Run);
            s.PushBox = !s.IsCharForword;
            s.PullBox = s.IsCharForword && !ctr->BackHaveCliff;
        } else {
            s.SetMoving(MoveType::None);
        }
    }

    // Facing and running.
    state = StateOf(animator.Get());
    bool turned = false;
    if (!asleep) {
        const bool climbEnding = state == ASNH::ClimbEnd || s.m_ClimbEnd == 1;
        const bool confused = Status::Confusion(zn::Ref<zn::SceneObject>(&Owner()));
        // Confusion swaps the keys for this block only: with Left held she turns and runs right.
        // The box block and the dodge read the keys as they are.
        const InputCode rightInput = confused ? InputCode::Left : InputCode::Right;
        const InputCode leftInput = confused ? InputCode::Right : InputCode::Left;
        // Within a skill she may turn only while the skill's turning time runs or while she is in
        // the air.
        const bool skillRule = !s.m_InSkill || ctr->m_ChangeForwordInSkillLastTime > 0 || s.m_FloatPara >= 1;
        // A grabbed box is among the refusals, so dragging it backwards does not turn her round to
        // face the key.
        const bool free = !climbEnding && skillRule && !s.m_IsDisable && cs.MoveBoxPrepare != 1 &&
                          !(s.m_ForbidChangeForwardTime > 0) && !(ctr->m_MirrorJumpLastTime > 0) &&
                          !IsOneOf(state, {ASNH::Knockdown, ASNH::ClimbEnd, ASNH::HoldEdge}) && !s.m_IsHoldingEdge &&
                          !s.m_HpRestore;
        // Right is tried first and the loop ends at the first key accepted, so holding both keys
        // runs to the right.
        for (const bool right : {true, false}) {
            if (!free || !Held(right ? rightInput : leftInput)) continue;
            // A ban on turning stops only the turn. The run below is still set, so she can move
            // against her facing.
            if (!ctr->m_IsForbidChangeForward && changForwad) ctr->SetCharForword(right, true, false, true);
            // Touching a wall or crouching still lets her turn, but without running.
            s.SetMoving(s.m_IsTouchWall || s.StandbyState == 1 ? MoveType::None : MoveType::Run);
            turned = true;
            break;
        }
    }
    // She stops only when both keys are up. A held key that was refused above leaves the movement
    // as it is, which is how the run set by the box block survives. Fear also keeps the movement
    // going.
    if (!turned && !Held(InputCode::Right) && !Held(InputCode::Left) && !s.m_bLastFreamFear)
        s.SetMoving(MoveType::None);

    // Climbing direction.
    if (s.m_ClimbingPara >= 1) cs.m_ClimbMovingPara = Held(InputCode::Up) ? 1 : Held(InputCode::Down) ? -1 : 0;

    // The command recognised in this frame.
    const auto& commands = skillKeyInputSystem->GetCurrentCommandItems();
    // Only the last command of the list is used. The copied pointer keeps the item valid through
    // the calls below, and null means that nothing was recognised.
    const std::shared_ptr<SkillCommandItem> item = commands.empty() ? nullptr : commands.back();

    // Dodge, attack breaks, secondary weapons, drop-through and quick healing.
    ExcuteQE();
    // Must come before the queue at the end, which picks its call by the flag this sets.
    AttackBreak(item);
    if (Pressed(InputCode::Skill1)) UseOtherWeapon(InputCode::Skill1);
    if (Pressed(InputCode::Skill2)) UseOtherWeapon(InputCode::Skill2);
    // The jump press above requires Down to be up, so the two keys together drop her instead of
    // starting a jump. This tests held keys, so it is tried again in each frame until one is let
    // go.
    if (Held(InputCode::Jump) && Held(InputCode::Down) && !s.m_bLastFreamBound) DealDownJump(true);
    HPRecoverUpdate();

    // Queue the command in the frame it was recognised.
    if (item) {
        if (CharSkillCtr* skill = TheSkillCtr.Get()) {
            // A press that has already broken into a skill in this frame goes to AddComboCommand,
            // any other to AddSkillCommand. The flag is cleared at the start of each frame, so it
            // speaks for this frame's press alone.
            if (attackBreakExcuted)
                skill->AddComboCommand(item->Command);
            else
                skill->AddSkillCommand(item->Command);
        }
    }
}

void PlayerController::SetCurrentKeyCode(int keyCode) { skillKeyInputSystem->AddCommandItem(keyCode); }

// Replaces the remaining time instead of adding to it: a call with 0.5 while 2 are left leaves
// 0.5.
void PlayerController::AddControlDisable(float time) {
    if (CharCtr* ctr = TheCharCtr ? TheCharCtr.Get() : GetComponent<CharCtr>())
        ctr->m_CharStatesParams->m_DisableLastTime = time;
}

void PlayerController::ActiveRobotBall(bool, const zn::Ref<zn::SceneObject>&) {}

void PlayerController::EnterBridge() {}

void PlayerController::ExitBridge() {}

void PlayerController::TestKeyDown(CharInstanceModel*) {}

// The first jump from the ground for disabled or feared frames, in which OnFrame returns before
// its own jump block. It requires a count and a float value of 0, so it gives no extra jump in the
// air, and unlike the main block it refuses while she touches a wall.
void PlayerController::JumpFromLanding() {
    CharCtr* ctr = TheCharCtr.Get();
    if (!ctr) return;
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;
    CharStatesParams& s = *record;
    const int state = StateOf(animator.Get());
    if (!Pressed(InputCode::Jump) || Held(InputCode::Down) || s.m_IsWalk) return;
    if (IsOneOf(state, {ASNH::Getup, ASNH::Knockdown, ASNH::Ukemi, ASNH::Jump1, ASNH::Jump2, ASNH::Jump3, ASNH::Jump4}))
        return;
    if (s.m_bLastFreamBound || s.m_IsTouchWall || s.m_InClimbing || s.m_JumpTimes != 0 || s.m_FloatPara != 0) return;
    // A running skill is ended before the jump state is set up, in the same order as in the main
    // jump block.
    if (s.m_InSkill)
        if (CharSkillCtr* skill = TheSkillCtr.Get()) skill->OnSkillEnds(std::nullopt, false, false, true);
    s.SetJumping(true);
    s.m_JumpTimes += 1;
    ctr->InitJumpState();
    ctr->CancelForceMove(true, true);
    s.m_LastIgloreLandingTime = ctr->m_IgloreLandingTime;
    ctr->PlayAnimator(s.m_IsMoving ? ASNH::Jump2 : ASNH::Jump1, 0, 0);
}

// All refusals come first, so a dodge that is not allowed changes nothing. After them the facing
// is taken from the keys, speed and forced movement are cleared, the running skill is ended, and
// only then does the sprint start.
void PlayerController::ExcuteQE() {
    CharCtr* ctr = TheCharCtr.Get();
    if (!ctr || !Pressed(InputCode::Dodge) || ctr->QEPreIntervalTime < kDodgeInterval) return;
    zn::Animator* anim = animator.Get();
    // The Sprint flag set at the end of this method blocks a second dodge until it has been
    // cleared.
    if (anim && anim->GetBool(APNH::Sprint)) return;
    CharSkillCtr* skill = TheSkillCtr.Get();
    const int state = StateOf(anim);
    const bool inAir = state == ASNH::Float || ctr->m_CharStatesParams->m_FloatPara >= 1;
    // In the air a dodge needs one left in the skill controller's count, so without that
    // controller there is none.
    if (inAir && (!skill || skill->AirCanSprintTimes < 1)) return;

    // Right is applied last and so decides when both keys are held.
    if (Held(InputCode::Left)) ctr->SetCharForword(false, false, false, true);
    if (Held(InputCode::Right)) ctr->SetCharForword(true, false, false, true);
    ctr->SetVelocity(0, 0, 0);
    ctr->CancelForceMove(true, true);
    if (skill) skill->OnSkillEnds(std::nullopt, true, false, false);
    // Holds the facing chosen here. The facing block of OnFrame has already run by now, so the
    // lock works from the next frame, until the time is up.
    m_CharStatesParams->m_ForbidChangeForwardTime = 0.1f;
    if (skill) skill->AirCanSprintTimes -= 1;
    if (anim) anim->SetBool(APNH::Sprint, true);
    ctr->PlayAnimator(ASNH::Sprint);
}

// Lets an attack press cut into what is playing. Each attack key first needs a state that may be
// broken and a command that PeekValidCommand accepts, and then breakInto starts the skill at once
// and marks the frame.
void PlayerController::AttackBreak(const std::shared_ptr<SkillCommandItem>& item) {
    CharCtr* ctr = TheCharCtr.Get();
    if (!ctr || ctr->IsPause) return;
    const int state = StateOf(animator.Get());
    CharSkillCtr* skill = TheSkillCtr.Get();
    // After a break in frame 500 the next one can come in frame 502 at the earliest.
    if (!skill || FrameNow() - skill->BreakSkillFrame < 2) return;
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;
    const bool isair = record->m_FloatPara == 1;
    // The same press also goes into the command queue, whose run shows the tips and pays: the break only asks.
    const auto breakInto = [&](const Model::InstanceModel::IMRoleSkillCast& cast) {
        skill->SkillBreak2(cast.SkillID, record->IsCharForword, 0, true, false, false, 0, false, false);
        attackBreakExcuted = true;
    };

    if (Pressed(InputCode::Attack1)) {
        // The first attack may break a landing, a sprint, or a skill of this role that is marked
        // IsStopLast or IsPowerStorage.
        bool allowed = ctr->InLanding2 || state == ASNH::Sprint;
        if (!allowed) {
            for (const auto& sk : Model::Logic::LObjectIndex::ListSkillByCharName(ctr->m_RoleName)) {
                if (!sk || !(sk->IsStopLast || sk->IsPowerStorage)) continue;
                // Such a skill counts both in its own clip and in its closing one: for a clip
                // named "Slash" the states "Slash" and "Slash_End" match.
                if (state == zn::Animator::StringToHash(sk->ClipName) ||
                    state == zn::Animator::StringToHash(sk->ClipName + "_End")) {
                    allowed = true;
                    break;
                }
            }
        }
        if (allowed) {
            bool isLast = false;
            // The first attack is looked up alone, without the combo so far.
            const std::vector<CharSkillCommand> list{CharSkillCommand(1, isair)};
            if (const auto cast = skill->PeekValidCommand(list, isLast)) breakInto(*cast);
        }
    }
    if (Pressed(InputCode::Attack2)) {
        // The second attack is looked up as the next step of the combo: after commands 1, 1 the
        // list asked for is 1, 1, 2. It works on a copy, so asking does not lengthen the real
        // combo.
        std::vector<CharSkillCommand> list = skill->ComboCommandList;
        list.emplace_back(2, isair);
        bool isLast = false;
        const auto cast = skill->PeekValidCommand(list, isLast);
        if (!cast) return;
        // The crouching attack needs no special state, but a different command recognised in this
        // frame holds it back.
        const bool allowed = (cast->SkillCode == kCrouchAttackCode && (!item || item->Command == 2)) ||
                             ctr->InLanding2 || state == ASNH::Sprint;
        if (allowed) breakInto(*cast);
    }
}

// Casts the secondary weapon bound to the key. All checks come before the payment, so a refused
// press costs neither energy nor a charge. Only missing energy shows a hint; the other refusals
// are silent.
void PlayerController::UseOtherWeapon(InputCode keyCode) {
    CharCtr* ctr = TheCharCtr.Get();
    const auto role = charModel ? charModel->RoleStatus : nullptr;
    if (!ctr || !role) return;
    std::shared_ptr<Model::InstanceModel::IMRoleOtherWeapon> weapon;
    for (const auto& w : role->OtherWeaponList)
        if (w && w->KeyCode == keyCode) {
            weapon = w;
            break;
        }
    if (!weapon || weapon->CastCount < 1) return;
    const auto sk = Model::Logic::LObjectIndex::GetSkillByCode(weapon->SkillCode);
    if (!sk) return;
    const auto player = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    // Exact energy is enough: with 20 left and a cost of 20 the skill is cast and 0 remains.
    if (player->CurMP < sk->EnergyValue) {
        if (AppUI* ui = AppUI::Instance.Get())
            if (HintBoxWindow* hint = ui->GetWindow<HintBoxWindow>())
                hint->Show(Model::Logic::LLanguageInfo::GetValue("ui_1170").value_or(""), true);
        return;
    }
    player->CurMP -= sk->EnergyValue;
    weapon->CastCount -= 1;
    Model::Logic::LCharSkillExecutor::Executor(zn::Ref<CharActionCallBacks>(GetComponent<CharActionCallBacks>()),
                                               ctr->m_RoleName, sk->ClipName, 0, 1, weapon->PropsID);
}

void PlayerController::DealDownJump(bool) {
    CharCtr* ctr = TheCharCtr.Get();
    if (!ctr) return;
    const zn::Vec3 p = Owner().Position();
    // The rays start 1 above her position, so that a surface right at her feet is still hit, and
    // reach 49 below it.
    const zn::Vec3 from{p.x, p.y + 1, p.z};
    zn::RaycastHit sensor, platform;
    if (!zn::Physics::Raycast(from, {0, -1, 0}, sensor, kDropRayLength, kCrossSensorMask)) return;
    if (!zn::Physics::Raycast(from, {0, -1, 0}, platform, kDropRayLength, kPlatformMask)) return;
    zn::SceneObject* sensorObj = sensor.object.Get();
    zn::SceneObject* platformObj = platform.object.Get();
    // The sensor must be a direct child of the platform that was hit. If other ground lies nearer
    // than the sensor's platform, the second ray returns that ground and the drop is refused.
    if (!sensorObj || !platformObj || sensorObj->Parent() != platformObj) return;
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;
    if (record->m_InSkill) return;
    Utility::PhysicsIgnoreCollosion(&Owner(), platformObj, true);
    record->m_LastIgloreLandingTime = 0.2f;
    ctr->IsUseGravity = true;
}

// Sends her back into the current gate through a WarpGate event. The first parameter is the gate's
// ID. A second one, a position, is added only in block "2" when the start signal exists; for a
// signal at 12.5, 3.5 it reads "12.5*3.5*0".
void PlayerController::FallOutWarp() {
    if (LGame::ShowLogError) zn::Log::Error("主角的位置y轴低于250，可能主角正在下落，出现了无限下落");
    auto event = std::make_shared<Model::Logic::OneEvent>();
    event->Name = Model::Entity::GameEventType::WarpGate;
    GateController* gate = Model::Logic::LMapStatus::GateObjController.Get();
    if (gate && gate->MyGate) {
        event->Params.push_back(std::to_string(gate->MyGate->ID));
        const MapBlockCtr* block = gate->GetPlayerInAreaX();
        const zn::SceneObject* signal = zn::Scene::Find("area2_start_signal");
        if (block && block->BlockName == "2" && signal) {
            const zn::Vec3 at = signal->Position();
            event->Params.push_back(fmt::format("{}*{}*0", at.x, at.y));
        }
    }
    // The height must be reset here: below -250 the next OnFrame would call this again.
    Owner().SetPosition({0, 0, 0});
    // Outside a gate there is no gate to enter again: the heroine is only put back at the origin.
    if (!event->Params.empty()) Model::Logic::EventProcessor::WarpGate(event);
}

// Shows the guide for the first mirror wall she meets, tried on jump presses until the guide is
// recorded. The wall list is filled only while empty, so a scene without such walls is searched
// again on each press.
void PlayerController::CheckMirrorWallGuide() {
    constexpr const char* kGuide = "FirstMeetMirrorWall";
    if (Model::Logic::LGuide::IsGuide(kGuide)) return;
    if (MirrorWallObjList.empty())
        for (zn::SceneObject* wall : zn::Scene::FindAllWithTag("MirrorWall")) MirrorWallObjList.emplace_back(wall);
    const std::string text = Model::Logic::LLanguageInfo::GetValue(kGuide).value_or("");
    // Walls of an earlier gate may be gone.
    for (size_t i = 0; i < MirrorWallObjList.size(); ++i) {
        // The index and the copied reference stay valid even if the call below changes the list.
        const zn::Ref<zn::SceneObject> wall = MirrorWallObjList[i];
        if (!wall) continue;
        if (Model::Logic::LGuide::MeetGuide(wall, kGuide, text)) break;
    }
}

void PlayerCtr::AddStatusToChar(const zn::Ref<zn::SceneObject>&, const zn::Ref<zn::SceneObject>&, int, CharStatusType) {
}
