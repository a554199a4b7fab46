/*
 * Runs a character under AI or scripted control through its component callbacks. The first frame
 * loads or stores the saved status and fills imNPC with the birth place and speeds. OnFrame then
 * plays the birth and lets LNPCAI::ActionExcute work on that model, either freely or along the
 * guide actions. OnStep reads the state, look-at point and speeds found in the model and turns
 * them into rotation, velocity and force. Both wait for IsAfterBorn before they act on the model,
 * and ChangeActionModel is called at birth and again at intervals to keep the action list fitting.
 */
#include <cfloat>
#include <cmath>
#include <memory>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/npc/LNPCAI.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "npc/AIContorller.h"
#include "npc/NPCTownActions.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"
#include "world/SharedBattleCtr.h"

using Model::Entity::CampType;
using Model::Entity::SpaceRange;
using Model::Logic::LPlayerStatus;

namespace {

// Divides the controller's speeds into the model's: a GetMoveSpeed of 922 gives a RunSpeed of 2.
constexpr float kUnitsPerMovePower = 461;

CharStatesParams& StateOf(CharCtr& c) { return zn::Deref(c.m_CharStatesParams.get(), "state record"); }

// Null both without a CharInstanceModel and when that holds no record, so callers test the result
// before use.
std::shared_ptr<Model::InstanceModel::IMRole> RoleRecordOf(const AIContorller& ai) {
    const auto* holder = ai.GetComponent<CharInstanceModel>();
    return holder ? holder->RoleStatus : nullptr;
}

// The role row of the character, as its controller holds it or by its role name.
std::shared_ptr<Model::Entity::ERole> RoleRowOf(const CharCtr& c) {
    return c.roleEntity ? c.roleEntity : LPlayerStatus::GetBaseInfo(c.m_RoleName);
}

bool IsMoving(NPCAnimatorState s) { return s == NPCAnimatorState::NPCRun || s == NPCAnimatorState::NPCWalk; }

// Degrees between the direction and the world's right axis, 0 for no direction.
float AngleToRight(zn::Vec3 d) {
    // The arc cosine covers 0 to 180 only and ignores the sign of z: (0,0,1) and (0,0,-1) both
    // give 90. OnStep adds the side itself. The clamp keeps a rounding error just above 1 from
    // producing NaN.
    const float len = glm::length(d);
    if (len < 1e-5f) return 0;
    return glm::degrees(std::acos(std::clamp(d.x / len, -1.f, 1.f)));
}

// Entries are split by '|' and their fields by '*': the first field names a direct child, the
// third is its active flag, and the second is not read. Entries with fewer than three fields are
// skipped.
void ShowPartMeshes(zn::SceneObject& self, const std::string& list) {
    if (list.empty()) return;
    for (const std::string& entry : zn::text::Split(list, '|')) {
        const std::vector<std::string> f = zn::text::Split(entry, '*');
        if (f.size() < 3) continue;
        const bool active = Utility::ToBool(f[2]);
        // Loops over a copy of the child list, so a change to the children during SetActive cannot
        // invalidate the iteration.
        for (zn::SceneObject* child : std::vector<zn::SceneObject*>(self.Children()))
            if (child && child->Name() == f[0]) child->SetActive(active);
    }
}

}  // namespace

void AIContorller::OnCreate() {
    charCtr = GetComponent<CharCtr>();
    CharCtr* c = charCtr.Get();
    if (c) c->IsStatic = true;
    NPCRandomMoveSpeed();
    if (c) c->ChangeToDramaController(true);
}

void AIContorller::OnEnable() {
    // OnFrame compares against this before it asks for the drama controller: enabled at frame 100,
    // the request can first happen at frame 103.
    EnableFrame = static_cast<float>(zn::Time::FrameCount());
    CharCtr* c = charCtr.Get();
    if (!c) return;
    const auto row = RoleRowOf(*c);
    if (!c->IsStatic && !(row && row->IgnoreCharCollider)) {
        c->CancelIgnoreCharCollider();
    } else {
        c->IgnoreCharColliderList.clear();
        c->IgnoreCharCollider(FLT_MAX);
    }
}

void AIContorller::OnFirstFrame() {
    zn::SceneObject& self = Owner();
    CharCtr* c = charCtr.Get();
    // Engine gravity is switched off because OnStep adds the weight itself, and only for ground
    // movers.
    if (auto* body = GetComponent<zn::Rigidbody>()) body->UseGravity = false;
    const auto role = RoleRecordOf(*this);
    // A stored status wins over InitSideNum, which is applied only when nothing was saved for this
    // name or saving is off.
    if (SaveStatus) {
        if (LPlayerStatus::IsHavePlayerStatus(self.Name())) {
            LPlayerStatus::LoadStatus(OwnerRef());
            // Read again after the load, so the tests below see the record that is in place now
            // and not the one fetched before it.
            const auto loaded = RoleRecordOf(*this);
            if (loaded && loaded->isRecoverMotion && !loaded->RecoverMotionName.empty())
                if (auto* ani = GetComponent<zn::Animator>()) ani->Play(loaded->RecoverMotionName, 0.f);
            if (loaded && loaded->CurHP < 1) {
                // A saved NPC that died stays gone.
                CharPoolManager::DestroyChar(OwnerRef());
                return;
            }
        } else if (role) {
            LPlayerStatus::ChangeStatus(role, true);
            if (InitSideNum != CampType::None) role->SideNum = InitSideNum;
        }
        if (c) {
            c->InitCharForword();
            LPlayerStatus::ChangePlayerPosition(self.Name(), self.Position(), StateOf(*c).IsCharForword);
        }
    } else if (role && InitSideNum != CampType::None) {
        role->SideNum = InitSideNum;
    }

    // Filled after the status is loaded, so the birth place is wherever the character stands at
    // this point. OnStep uses BornPosition to send it back.
    if (imNPC) {
        imNPC->AICtr = this;
        imNPC->BornPosition = self.Position();
        imNPC->BornRotation = self.LocalRotation();
        if (c) {
            imNPC->RunSpeed = c->GetMoveSpeed() / kUnitsPerMovePower;
            imNPC->WalkSpeed = c->GetWalkSpeed() / kUnitsPerMovePower;
        }
        const auto record = RoleRecordOf(*this);
        if (const auto row = record ? LPlayerStatus::GetBaseInfo(record->RoleID) : nullptr)
            imNPC->ActionRange = row->ActivityRange;
    }
    // A character still being born gets its action model from OnFrame, once the birth is over.
    if (IsAfterBorn) ChangeActionModel(true);
    if (c) c->IgnoreCharCollider(FLT_MAX);
    // Copies of the guide settings, which CancelHandControl puts back for a character without a
    // PlayerController.
    RawIsGuideMode = IsGuideMode;
    RawIsGuideModeLoop = IsGuideModeLoop;
    RawGuideActions = GuideActions;
    RawIsGuideModeStart = IsGuideModeStart;

    if (c) {
        if (const auto base = Model::Logic::LObjectIndex::GetRoleBaseAttributeByRoleName(c->m_RoleName);
            base && base->m_DeadStatusID > 0)
            Model::Logic::Status::AddStatusToChar(OwnerRef(), OwnerRef(), base->m_DeadStatusID);
        if (const auto row = RoleRowOf(*c)) ShowPartMeshes(self, row->PartMeshList);
    }
}

void AIContorller::OnFrame() {
    // The return comes before the birth timer is reduced, so a stopped game or a gate change also
    // holds up the birth.
    if (DisableAI || Model::Logic::LGame::IsStop || Model::Logic::LMapStatus::InGateChange) return;
    if (!charCtr) charCtr = GetComponent<CharCtr>();
    MinBornTime -= zn::Time::Delta();
    CharCtr* c = charCtr.Get();
    if (!c) {
        CharPoolManager::DestroyChar(OwnerRef());
        return;
    }
    CharStatesParams& s = StateOf(*c);
    if (s.m_IsGravity) return;
    // Ends a skill that has run for more than 5, unless a clip whose name starts with "CS_" is
    // playing. Without this the m_InSkill test further down could hold the AI back for as long as
    // the skill hangs.
    if (CharSkillCtr* skills = c->skillCtr.Get();
        skills && skills->InSkillLastTime > 5 && !c->GetCurrentPlayingAnimationClip().starts_with("CS_"))
        skills->OnSkillEnds(std::nullopt, false, false, true);
    if (InForcePlayMotionState) return;

    zn::SceneObject& self = Owner();
    zn::Animator* ani = c->ani.Get();
    // The birth ends only when the Born state is not playing and MinBornTime has run out. Until
    // then, an animator that has not entered Born is told to play it. The return leaves the first
    // decision to the next frame.
    if (!IsAfterBorn) {
        const zn::Vec3 p = self.Position();
        if (ani && ani->GetCurrentStateInfo().IsName("Born")) {
            self.SetPosition({p.x, p.y, 0});
        } else if (MinBornTime > 0) {
            if (c->m_RoleName == "Monster_Minotaur_3") self.SetPosition({p.x, p.y, -20});
            if (ani) ani->Play("Born");
        } else {
            IsAfterBorn = true;
            self.SetPosition({p.x, p.y, 0});
            ChangeActionModel(true);
        }
        return;
    }

    const auto role = RoleRecordOf(*this);
    const int64_t frame = zn::Time::FrameCount();
    // The whole record is stored at every frame number divisible by 120, such as 240 and 360;
    // OnStep reports position changes in between.
    if (SaveStatus && frame % 120 == 0 && role) {
        const zn::Vec3 p = self.Position();
        role->Name = self.Name();
        role->PositionX = p.x;
        role->PositionY = p.y;
        role->PositionZ = p.z;
        LPlayerStatus::ChangeStatus(role, true);
    }
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (ani && static_cast<float>(frame) - EnableFrame > 2 && (!StoryActionID.empty() || player == OwnerRef()))
        c->ChangeToDramaController(false);
    if (!player) return;

    if (s.m_bSleepStatus) {
        if (c->body && !c->IsInterrupt()) c->SetVelocity(zn::Vec3(0));
        return;
    }
    if (const auto* holder = GetComponent<CharInstanceModel>(); holder && role) {
        // A confused character counts as the player's side for as long as the status lasts.
        // m_IsConfuse makes the way back run once, on the first frame without the status, with the
        // side taken from the role row.
        if (holder->IsHaveCurrentStatus(Model::Entity::StatusFuncType::Confuse)) {
            role->SideNum = CampType::Player;
            m_IsConfuse = true;
        } else if (m_IsConfuse) {
            if (const auto row = LPlayerStatus::GetBaseInfo(role->RoleID)) role->SideNum = row->SideNum;
            m_IsConfuse = false;
        }
    }
    if (s.m_InSkill) return;

    // Held for the frame: the chooser may rebuild the action list, and an ending action may take this
    // controller away.
    const std::shared_ptr<IMNPC> model = imNPC;
    if (!model) return;
    // Searched from the back, so the last guard action in the list sets the target. With none in
    // the list the former target stays.
    for (auto it = model->ActionList.rbegin(); it != model->ActionList.rend(); ++it)
        if (const auto guard = std::dynamic_pointer_cast<NPCWalkGuardAction>(*it)) {
            CurrentWalkGuardTarget = guard->CurrentPoint;
            break;
        }
    const zn::Ref<AIContorller> self_ = this;
    if (IsGuideMode) {
        // SetHandControl clears IsGuideModeStart to get here: the running action is dropped and a
        // working copy is made. ActionExcute gets that copy, while GuideActions stays whole so
        // that a loop can refill it.
        if (!IsGuideModeStart) {
            model->CurrentAction = nullptr;
            IsGuideModeStart = true;
            CurrentGuideActions = GuideActions;
        }
        Model::Logic::LNPCAI::ActionExcute(*model, CurrentGuideActions);
        if (self_ && IsGuideModeLoop && CurrentGuideActions.empty()) CurrentGuideActions = GuideActions;
    } else {
        Model::Logic::LNPCAI::ActionExcute(*model);
    }
}

void AIContorller::OnStep() {
    CharCtr* c = charCtr.Get();
    if (DisableAI || Model::Logic::LGame::IsStop || SharedBattleCtr::FixWaitTime > 0 || !IsAfterBorn || !c) return;
    CharStatesParams& s = StateOf(*c);
    // During this state OnFrame makes no decisions and the controller's forced movement alone
    // moves the body.
    if (s.m_IsGravity) {
        c->ForceMoveTimeUpdate();
        c->ForceMove();
        return;
    }
    if (InForcePlayMotionState || s.bLastFreamStop || s.bLastFreamFrozen) {
        c->SetVelocity(zn::Vec3(0));
        return;
    }
    zn::SceneObject& self = Owner();
    if (SaveStatus && self.Position() != CurrentPosition) {
        CurrentPosition = self.Position();
        LPlayerStatus::ChangePlayerPosition(self.Name(), CurrentPosition, s.IsCharForword);
    }
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    const std::shared_ptr<IMNPC> model = imNPC;
    if (!model) return;
    // With the player more than 20 away, an NPC that has CanNotBackToBorn set is put back at its
    // birth place, unless it is already within 0.5 of it. Clearing the flag makes this happen once
    // per setting.
    if (glm::distance(self.Position(), player->Position()) > 20 && model->CanNotBackToBorn) {
        if (glm::distance(self.Position(), model->BornPosition) > 0.5f) self.SetPosition(model->BornPosition);
        model->CanNotBackToBorn = false;
    }
    // Parts may have died since the last look, so the model is chosen again every 60 frames; an
    // unchanged name returns early. The reference is tested afterwards because c was read before
    // the call.
    if (zn::Time::FrameCount() % 60 == 0) {
        ChangeActionModel(false);
        if (!charCtr) return;
    }

    const NPCAnimatorState state = model->NPCAnimatorState;
    if (state == NPCAnimatorState::Unknown || state == NPCAnimatorState::NPCWorkBegin ||
        state == NPCAnimatorState::NPCWorkEnd) {
        // A fight moves the body itself.
        if (model->CurrentAction && model->CurrentAction->Type == Model::Entity::NPCActionType::Fight) return;
        // Until the character has first touched the ground it is driven down at 10 units per
        // second; after that it stands still.
        c->SetVelocity(c->isFristTouchGround ? zn::Vec3(0) : zn::Vec3(0, -10, 0));
        return;
    }
    if (s.m_bSleepStatus) return;

    const auto row = RoleRowOf(*c);
    const bool plant = row && row->Species == Model::Entity::SpeciesType::Plant;
    zn::Vec3 d(0);
    if (model->CurrentLookAt) d = *model->CurrentLookAt - self.Position();
    // A plant turns only if its row has NeedTurn; a character without a row turns freely.
    if (model->CurrentLookAt && (!row || !plant || row->NeedTurn)) {
        float a = AngleToRight(d);
        // Gives the angle its side: a target at (1, 0, 1) from here measures 45 and becomes 315. A
        // z difference of up to 0.2 is not mirrored.
        if (model->CurrentLookAt->z - self.Position().z > 0.2f) a = 360 - a;
        c->SetCharForword(std::abs(a) <= 90, false, false, false);
        const float y = self.LocalEuler().y;
        if (y != a) {
            // A step of 0.02 s gives the interpolation a factor of 0.1. Within one degree the
            // angle snaps, so the turn settles on the exact value.
            const float to = std::abs(y - a) < 1 ? a : zn::LerpAngle(y, a, zn::Time::Delta() * 5);
            self.SetLocalEuler({0, to, 0});
        }
    }
    if (!plant) {
        if (IsMoving(state)) {
            // A WalkSpeed of 2 with an AdditionSpeed of 1.5 moves at 3.
            const float speed =
                (model->MoveType == Model::Entity::MoveType::Walk ? model->WalkSpeed : model->RunSpeed) *
                model->AdditionSpeed;
            const zn::Vec3 v = zn::Normalized(d) * speed;
            // Air movers follow the full direction. Others keep their vertical velocity, as
            // overwriting it would cancel the fall built up by the force below.
            if (model->ActionRange == SpaceRange::Air)
                c->SetVelocity(v);
            else
                c->SetVelocity({v.x, c->body ? c->body->Velocity().y : 0.f, v.z});
        } else if (s.m_LandingTriggerState) {
            c->SetVelocity(zn::Vec3(0));
        }
        // Turns a ground character round at a cliff or wall, except in a fight. The look behind
        // matters: with no room on either side it would otherwise flip again and again.
        if (row && row->ActivityRange == SpaceRange::Ground && s.m_FloatPara == 0 &&
            (!c->FrontIsNotCliff(0.1f) || s.m_IsTouchWall) && !IsInFighting() && !c->BackIsWallOrCliff(0.3f)) {
            c->SetVelocity(zn::Vec3(0));
            c->SetCharForword(!s.IsCharForword, true, false, true);
        }
    }
    // Stands in for the engine gravity switched off in OnFirstFrame: a mass of 2 under a gravity
    // of -9.81 gets a force of -19.62.
    if (model->ActionRange == SpaceRange::Ground && (IsMoving(state) || !s.m_LandingTriggerState))
        if (zn::Rigidbody* body = c->body.Get()) body->AddForce({0, body->Mass * zn::Physics::Gravity().y, 0});
}

void AIContorller::OnLateFrame() {
    CharCtr* c = charCtr.Get();
    // Once the hand-back has cleared IsStatic, this controller no longer writes the parameter.
    if (!c || !c->IsStatic) return;
    if (zn::Animator* ani = c->ani.Get()) ani->SetInt("HandController", StateOf(*c).m_HandController);
}
