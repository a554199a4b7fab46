/*
 * Sets the NPC's motion state and plays its clips. PlayMotion only sets the state and leaves the
 * transition to the animator, while ForcePlayMotion also starts a clip by name. Both write the
 * state to imNPC, where OnStep reads it to decide on movement, and to the animator's NPCState, so
 * the two stay equal.
 */
#include <exception>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "npc/AIContorller.h"

namespace {

bool IsMoving(NPCAnimatorState s) { return s == NPCAnimatorState::NPCRun || s == NPCAnimatorState::NPCWalk; }

}  // namespace

void AIContorller::PlayMotion(NPCAnimatorState motionState) {
    if (imNPC) imNPC->NPCAnimatorState = motionState;
    CharCtr* c = charCtr.Get();
    // Only walking and running keep their velocity; without this a character would slide on into a
    // standing motion.
    if (!IsMoving(motionState) && c) c->SetVelocity(zn::Vec3(0));
    if (zn::Animator* ani = c ? c->ani.Get() : GetComponent<zn::Animator>())
        ani->SetInt("NPCState", static_cast<int>(motionState));
}

void AIContorller::ForcePlayMotion(const std::string& motionName, NPCAnimatorState state,
                                   std::optional<float> normalizedTime) {
    CharCtr* c = charCtr.Get();
    zn::Animator* ani = c ? c->ani.Get() : GetComponent<zn::Animator>();
    try {
        if (imNPC) imNPC->NPCAnimatorState = state;
        if (ani) ani->SetInt("NPCState", static_cast<int>(state));
        CharCtr& cc = zn::Deref(c, "character controller");
        if (!IsMoving(state)) {
            // A character without a role row counts as a ground one. On the ground the velocity is
            // kept while m_FloatPara is 1; other characters are stopped regardless.
            const bool onGround = !cc.roleEntity || cc.roleEntity->ActivityRange == Model::Entity::SpaceRange::Ground;
            if (!onGround || zn::Deref(cc.m_CharStatesParams.get(), "state record").m_FloatPara != 1)
                cc.SetVelocity(zn::Vec3(0));
        }
        zn::Animator& a = zn::Deref(ani, "animation controller");
        const zn::AnimatorStateInfo now = a.GetCurrentStateInfo();
        // A walk or run clip is not cut for the standby: the parameter already asks for it.
        if (motionName == "NPCStandBy" && (now.IsName("NPCWalk") || now.IsName("NPCRun"))) return;
        const int hash = zn::Animator::StringToHash(motionName);
        // A given time is used as it is. Without one, a clip that is already current is requested
        // without a start time, and a different clip starts from 0.
        if (normalizedTime)
            cc.PlayAnimator(hash, 0, *normalizedTime);
        else if (now.nameHash == hash)
            cc.PlayAnimator(hash);
        else
            cc.PlayAnimator(hash, 0, 0);
    } catch (const std::exception& e) {
        if (Model::Logic::LGame::ShowLogInfo)
            zn::Log::Info("{}缺少动画状态 {} error:{}", ani ? ani->Owner().Name() : Owner().Name(), motionName,
                          e.what());
    }
}

bool AIContorller::IsMotionPlay(const std::string& motionName) {
    const CharCtr* c = charCtr.Get();
    const zn::Animator* ani = c ? c->ani.Get() : GetComponent<zn::Animator>();
    return ani && ani->GetCurrentStateInfo().IsName(motionName);
}

bool AIContorller::IsMotionComplated(const std::string& motionName) {
    const CharCtr* c = charCtr.Get();
    const zn::Animator* ani = c ? c->ani.Get() : GetComponent<zn::Animator>();
    if (!ani) return false;
    const zn::AnimatorStateInfo now = ani->GetCurrentStateInfo();
    // The normalized time is 1 after one full pass, so a clip at 0.5 is half done. Another clip
    // being current gives false, even if the named one finished earlier.
    return now.IsName(motionName) && now.normalizedTime >= 1;
}

// Until it is cancelled, OnFrame takes no decisions and OnStep holds the velocity at zero.
void AIContorller::SetForcePlayMotionState() { InForcePlayMotionState = true; }

void AIContorller::CancelForcePlayMotionState() { InForcePlayMotionState = false; }
