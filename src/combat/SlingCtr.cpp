// The sling's steps: out to the target, the catch, the drag back and the release.
#include "combat/SlingCtr.h"

#include <algorithm>
#include <cmath>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "npc/AIContorller.h"
#include "skills/SkillEventsAct.h"

namespace {

// Raises the object's position by the box's half height: a target at y = 2 with a half height of
// 0.9 is aimed at y = 2.9. Without a box the bare position serves.
zn::Vec3 AimPoint(const zn::SceneObject& target) {
    zn::Vec3 p = target.Position();
    if (auto* box = target.GetComponent<zn::BoxCollider>()) p.y += box->WorldHalfSize().y;
    return p;
}

// A target may carry either controller, both or neither, so each is looked up on its own. The Back
// step switches them off and Release switches them on.
void SetControllers(zn::SceneObject& target, bool on) {
    if (auto* ai = target.GetComponent<AIContorller>()) ai->SetEnabled(on);
    if (auto* player = target.GetComponent<PlayerController>()) player->SetEnabled(on);
}

// Null both for an object without a CharCtr and for one whose CharCtr holds no states, so callers
// test the result before using it.
CharStatesParams* StateOf(const zn::SceneObject& obj) {
    auto* ctr = obj.GetComponent<CharCtr>();
    return ctr ? ctr->m_CharStatesParams.get() : nullptr;
}

// A character the pool has parked (inactive, far out of the world) is as gone for the sling as a destroyed one.
bool InPlay(const zn::Ref<zn::SceneObject>& obj) { return obj && !obj->IsDestroyed() && obj->ActiveInHierarchy(); }

}  // namespace

void SlingCtr::OnCreate() { StartPosition = Owner().Position(); }

// Puts the sling at the bind point before reading StartPosition, so the rope starts there; without
// a bind object it starts where it stands. BackDelayTime is taken as it is, and 0 ends the catch
// on its first step.
void SlingCtr::Init(const ObjRef& skillCaster, const ObjRef& target, int resistibility, int changeHP,
                    const ObjRef& bindObj, float BackDelayTime, int skillID, bool isFriendly, float per, float OutTime,
                    float backTime) {
    SkillCaster = skillCaster;
    Target = target;
    ChangeHP = changeHP;
    Resistibility = resistibility;
    State = SlingState::Out;
    BindObj = bindObj;
    if (bindObj) Owner().SetPosition(bindObj->Position());
    StartPosition = Owner().Position();
    CatchUseTime = BackDelayTime;
    SkillID = skillID;
    IsFriendly = isFriendly;
    // Zero or less keeps the field's present value. For the two times this also matters because
    // CastSling divides by them.
    if (per > 0) RecoverPercent = per;
    if (OutTime > 0) OutUseTime = OutTime;
    if (backTime > 0) BackUseTime = backTime;
}

// With 0.1 and a life limit of 505 the product 50.5 is cut to 50; 1 gives the whole limit, while
// 30 lies outside the share range and heals a flat 30.
int SlingCtr::HealFor(int lifeLimit) const {
    const float h =
        RecoverPercent > 0 && RecoverPercent <= 1 ? RecoverPercent * static_cast<float>(lifeLimit) : RecoverPercent;
    return static_cast<int>(h);
}

// While the game is stopped no step runs, so the state's timer stands still too.
void SlingCtr::OnLateFrame() {
    if (Model::Logic::LGame::IsStop || Owner().IsDestroyed()) return;
    // Must come before the lines below and CastSling, which use the caster and the bind object
    // without testing them again.
    if (!InPlay(SkillCaster) || !InPlay(BindObj)) {
        // Nothing to drag back to: a caught target is let go as if it had come back, without the friendly end.
        if (Target && (State == SlingState::Catch || State == SlingState::Back)) {
            Release();
        } else {
            // In Out nothing has been put on the target yet, so there is nothing to take back.
            State = SlingState::Unknown;
            zn::SceneObject::Destroy(Owner());
        }
        return;
    }
    StartPosition = BindObj->Position();
    CastSling(Target);
}

// The sling's centre travels no further than the middle of the rope, so twice its distance from
// the start is the rope's length: centre 3 away, z scale 6.
void SlingCtr::Stretch() {
    zn::Vec3 scale = Owner().LocalScale();
    scale.z = 2 * glm::distance(Owner().Position(), StartPosition);
    Owner().SetLocalScale(scale);
}

// Works on the Target field and does not ask whether it is in play, so a parked target also gets
// its controllers and flag back. The Unknown state makes any later CastSling do nothing.
void SlingCtr::Release() {
    State = SlingState::Unknown;
    CurrentTime = 0;
    if (zn::SceneObject* target = Target.Get()) {
        SetControllers(*target, true);
        if (auto* ctr = target->GetComponent<CharCtr>()) ctr->CancelForceMove(true, true);
        if (CharStatesParams* state = StateOf(*target)) state->m_IsSlingCatch = false;
    }
    zn::SceneObject::Destroy(Owner());
}

// Aims at the target, then advances one state: Out, Catch, Back, Release. A state change returns
// at once, so the next state starts on the following step, with CurrentTime at 0 marking its first
// one.
void SlingCtr::CastSling(const ObjRef& target) {
    if (!InPlay(target)) {
        // A parked target is not aimed at, hit or dragged; what the sling put on it comes off.
        if (target && State != SlingState::Out) {
            Release();
            return;
        }
        State = SlingState::Unknown;
        CurrentTime = 0;
        zn::SceneObject::Destroy(Owner());
        return;
    }
    if (State == SlingState::Unknown) return;
    zn::SceneObject& self = Owner();
    const zn::Vec3 p = AimPoint(*target);
    // A sling already at the aim point keeps its rotation, since a zero vector has no direction to
    // normalise.
    if (const zn::Vec3 look = p - self.Position(); glm::length(look) > zn::kEpsilon)
        self.SetRotation(zn::LookRotation(glm::normalize(look)));
    // Worked out anew on each step because both ends may move.
    const zn::Vec3 middle = (StartPosition + p) * 0.5f;
    const float dt = zn::Time::Delta();
    auto* targetCtr = target->GetComponent<CharCtr>();

    switch (State) {
        case SlingState::Out: {
            if (CurrentTime == 0)
                for (zn::ClipPlayer* clip : self.GetComponentsInChildren<zn::ClipPlayer>(true)) clip->Play();
            CurrentTime += dt;
            // For a target 8 away the middle is at 4. Halfway through OutUseTime the centre is at
            // 2 and the rope is 4 long, so its far end is halfway to the target.
            self.SetPosition(zn::Lerp(StartPosition, middle, std::clamp(CurrentTime / OutUseTime, 0.f, 1.f)));
            Stretch();
            // Arrival is judged by place, not time. The clamp brings the centre onto the middle
            // once OutUseTime has passed, even when a long frame overshoots it.
            if (!zn::NearlyEqual(self.Position(), middle)) return;
            State = SlingState::Catch;
            CurrentTime = 0;
            if (CharStatesParams* state = StateOf(*target)) state->m_IsSlingCatch = true;
            // Covers the catch and the drag together, 0.2 + 0.3 = 0.5 seconds with the default
            // times. A friendly sling does this too, but stops before the hit and the interrupt.
            if (targetCtr) targetCtr->IgnoreCharCollider(CatchUseTime + BackUseTime);
            if (IsFriendly) return;
            SkillEventsAct::HPChange(SkillCaster, target, ChangeHP, 0, SkillID, 1, "Blade", "Default#Default", {},
                                     nullptr, 0, 0, false, false, 0, true, 0, false, {}, true);
            // The reference is tested again after the hit. With the defaults the interrupt lasts
            // 0.2 + 0.3 + 0.5 = 1 second, so it outlives the drag by AfterBackDiableTime.
            if (target)
                SkillEventsAct::Interuption(SkillCaster, target, Resistibility,
                                            CatchUseTime + BackUseTime + AfterBackDiableTime, true, true, false, 0, 0);
            return;
        }
        // Only the timer runs here: the sling keeps the place and length that Out left, though the
        // aim above still turns it.
        case SlingState::Catch:
            CurrentTime += dt;
            if (CurrentTime >= CatchUseTime) {
                State = SlingState::Back;
                CurrentTime = 0;
            }
            return;
        case SlingState::Back: {
            if (CurrentTime == 0 && targetCtr) {
                targetCtr->IsStatic = false;
                // The x distance changes sign with the target's facing. With the caster at x = 10,
                // the target at 4 and an offset of -1, d is 6: a target facing forward gets 6 - 1
                // = 5, one facing back gets -(6 + 1) = -7. The y distance is not mirrored.
                const float d = SkillCaster->Position().x - target->Position().x;
                const zn::Vec3 off = BackDragRelativeP;
                const float x = targetCtr->m_CharStatesParams->IsCharForword ? d + off.x : -(d - off.x);
                const float y = SkillCaster->Position().y - target->Position().y + off.y;
                targetCtr->SetForceMove(x, 0, BackUseTime, false, CharForceMoveType::X, true, false);
                targetCtr->SetForceMove(y, 0, BackUseTime, false, CharForceMoveType::Y, true, false);
                // They stay off until Release, so leaving Back while the target still exists has
                // to go through Release.
                SetControllers(*target, false);
            }
            CurrentTime += dt;
            self.SetPosition(zn::Lerp(middle, StartPosition, std::clamp(CurrentTime / BackUseTime, 0.f, 1.f)));
            Stretch();
            // Ends the forced move early, once the sling's centre is within half a unit of the
            // target; only x counts.
            if (targetCtr && std::fabs(self.Position().x - target->Position().x) <= 0.5f)
                targetCtr->CancelForceMove(true, true);
            if (!zn::NearlyEqual(self.Position(), StartPosition)) return;
            // The friendly end comes before Release, which destroys the sling. The heal needs a
            // caster with a role status and fight attributes; without them the target still dies
            // and nothing is healed.
            if (IsFriendly && SkillCaster->GetComponent<CharCtr>()) {
                if (targetCtr) targetCtr->CharDead(SkillCaster, zn::Vec3(0), 0, false);
                auto* model = SkillCaster->GetComponent<CharInstanceModel>();
                if (model && model->RoleStatus && model->RoleStatus->FightAttribute) {
                    const int h = HealFor(model->RoleStatus->FightAttribute->LifeLimit);
                    model->RoleStatus->AddCurHP(h, SkillCaster);
                    SkillEventsAct::HpFace(3, SkillCaster->Position(), h, false, SkillCaster);
                }
            }
            Release();
            return;
        }
        default:
            return;
    }
}
