/*
 * Puts a character under a scripted action and takes it out again. ObjAction finds or adds the
 * controller, resets the character's standby and stores the action through SetHandControl; the
 * next OnFrame that reaches guide mode starts it. EndStoryAction closes it with the hand-back and
 * the callback, while CancelHandControl drops it without the callback. A PlayerController on the
 * same object marks the heroine, whose own control must be switched back on afterwards.
 */
#include <functional>
#include <optional>
#include <vector>

#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "npc/AIContorller.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

namespace {

// The heroine leaves the scripted control: her player controller takes over again and the NPC controller goes
// (at the frame's end, so the caller may still read it).
void HandBackToPlayer(AIContorller& ai) {
    zn::SceneObject& self = ai.Owner();
    if (auto* player = self.GetComponent<PlayerController>()) player->SetEnabled(true);
    zn::SceneObject::Destroy(ai);
    CharCtr* c = ai.charCtr.Get();
    if (!c) return;
    // Clearing this stops OnLateFrame from writing the animator parameter during what is left of
    // the frame, as the controller still exists until then.
    c->IsStatic = false;
    c->RecoverInitMovePower();
    if (c->m_CharStatesParams) c->m_CharStatesParams->SetMoving(Model::Entity::MoveType::None);
    if (c->skillCtr) c->skillCtr->OnSkillEnds(std::nullopt, false, false, true);
    ai.PlayMotion(NPCAnimatorState::Unknown);
    c->ChangeToSelfController(true);
    if (c->ani) c->ani->Speed = 1;
    c->CancelIgnoreCharCollider();
}

}  // namespace

void AIContorller::ObjAction(zn::SceneObject& obj, const std::string& actionName, const std::string& par,
                             Model::Entity::MoveType moveType, const std::string& signal, bool afterHandIsAIControl,
                             bool autoToStandby, std::function<void()> complatedEvent) {
    // "x*y*z"; a text with fewer fields is a broken event and throws, before anyone's control is touched.
    zn::Vec3 target(0);
    // "3*0*-2" becomes the point (3, 0, -2). Other actions leave par unread.
    if (actionName == "WalkTo") {
        const std::vector<std::string> f = zn::text::Split(par, '*');
        target =
            zn::Vec3(Utility::ToFloat(zn::At(f, 0)), Utility::ToFloat(zn::At(f, 1)), Utility::ToFloat(zn::At(f, 2)));
    }
    AIContorller* ai = obj.GetComponent<AIContorller>();
    if (!ai) {
        PlayerController* player = obj.GetComponent<PlayerController>();
        if (!player) {
            if (Model::Logic::LGame::ShowLogInfo)
                zn::Log::Info("ObjAction Can not find AIContorller from Obj {}", obj.Name());
            return;
        }
        // The heroine: her own controller rests while a scripted one walks her.
        player->SetEnabled(false);
        ai = &obj.AddComponent<AIContorller>();
    }
    ai->AfterStoryActionAutoToStandby = autoToStandby;
    // Replaces a callback left by an earlier action without running it.
    ai->OnComplatedEvent = std::move(complatedEvent);
    ai->SetEnabled(true);
    if (CharCtr* c = ai->charCtr.Get()) {
        if (c->m_CharStatesParams) {
            c->m_CharStatesParams->TimeOut = false;
            c->m_CharStatesParams->m_IsDisable = false;
        }
        c->SetStandbyState(0);
        if (c->ani) c->ani->SetFloat("StandbyState", 0);
    }
    ai->SetHandControl(signal, actionName, afterHandIsAIControl);
    if (actionName == "WalkTo") {
        // Kept on the controller as well as in the model, because ChangeActionModel must give the
        // walk to a newly loaded action list again.
        ai->WalkToMoveType = moveType;
        ai->WalkToTarget = target;
        if (ai->imNPC) ai->imNPC->SetWalkTo(target, moveType, false);
    }
}

void AIContorller::SetHandControl(const std::string& storyActionID, const std::string& actionName,
                                  bool afterHandIsAIControl) {
    // Overwrites the guide settings but not their Raw copies, so CancelHandControl can restore
    // them. A cleared IsGuideModeStart makes OnFrame drop the current action and begin with the
    // new text.
    IsGuideMode = true;
    IsGuideModeLoop = false;
    GuideActions = actionName;
    StoryActionID = storyActionID;
    IsGuideModeStart = false;
    AfterHandIsAIControl = afterHandIsAIControl;
}

void AIContorller::EndStoryAction() {
    // An empty id means no scripted action is open, so a second call does nothing and the callback
    // runs at most once.
    if (StoryActionID.empty()) return;
    if (Owner().GetComponent<PlayerController>() && !AfterHandIsAIControl) HandBackToPlayer(*this);
    // Cleared before the callback runs: the callback may start another story action, and its id
    // must survive.
    StoryActionID.clear();
    if (OnComplatedEvent) {
        // Moved into a local first, so a callback that calls ObjAction can set a new one without
        // destroying the function being run. No member is touched after the call.
        const std::function<void()> done = std::move(OnComplatedEvent);
        OnComplatedEvent = nullptr;
        done();
    }
}

void AIContorller::CancelHandControl(bool cancelPlayer) {
    PlayerController* player = GetComponent<PlayerController>();
    // The heroine has no guide settings of her own to return to, so hers are emptied; an NPC gets
    // back those it had on its first frame.
    if (player) {
        IsGuideMode = false;
        IsGuideModeLoop = false;
        GuideActions.clear();
        IsGuideModeStart = false;
    } else {
        IsGuideMode = RawIsGuideMode;
        IsGuideModeLoop = RawIsGuideModeLoop;
        GuideActions = RawGuideActions;
        IsGuideModeStart = RawIsGuideModeStart;
    }
    StoryActionID.clear();
    // Ended without the scripted action's hand-back or callback: the id is gone already.
    if (const std::shared_ptr<IMNPC> model = imNPC)
        if (const auto current = model->CurrentAction; current && current->State != NPCActionState::End)
            current->EndAction();

    CharCtr* c = charCtr.Get();
    // With cancelPlayer false the heroine's scripted action ends, but this controller stays and
    // her PlayerController is not enabled here.
    if (player && cancelPlayer) {
        player->SetEnabled(true);
        zn::SceneObject::Destroy(*this);
        if (c) {
            if (c->m_CharStatesParams) c->m_CharStatesParams->StandbyState = 0;
            c->StandbyStateChangeTime = 0;
            c->IsStatic = false;
            c->RecoverInitMovePower();
            if (c->m_CharStatesParams) c->m_CharStatesParams->SetMoving(Model::Entity::MoveType::None);
            if (c->skillCtr) c->skillCtr->OnSkillEnds(std::nullopt, false, false, true);
            PlayMotion(NPCAnimatorState::Unknown);
            c->PlayAnimator(zn::Animator::StringToHash("NPCStandBy"));
            if (c->ani) c->ani->Speed = 1;
            c->CancelIgnoreCharCollider();
        }
    }
    // Reached in both cases: the heroine returns to her own animator controller, an NPC to the
    // drama one.
    if (!c) return;
    if (player)
        c->ChangeToSelfController(false);
    else
        c->ChangeToDramaController(false);
}
