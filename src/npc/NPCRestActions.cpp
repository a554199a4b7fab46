#include <type_traits>

#include <glm/geometric.hpp>

#include "Model/Logic/gate/LMapStatus.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCRestActions.h"
#include "world/GateController.h"
#include "world/SmallLevelObjects.h"

using Model::Entity::MoveType;

// Sitting on a chair and lying on a bed are one rest: walk to a free piece of furniture in sight, take it, play
// the begin and loop motions for a while, play the end motion, free it, walk back to the born point and wait
// before resting again. Rest<F> binds the rest to one action's own fields.
namespace {

template <class Furniture>
struct Rest {
    NPCAction& action;
    zn::Ref<Furniture>& remembered;
    bool& holding;
    bool& resting;
    float& restTimeLeft;
    float& idleTimeLeft;
    float restLastTime;
    float lineOfSight;
    float idleLastTime;
    NPCAnimatorState beginState;
    NPCAnimatorState endState;

    AIContorller& Controller() const { return zn::Deref(action.SelfAICtr.Get(), "NPC controller"); }

    static const std::vector<zn::Ref<Furniture>>& GateList(const GateController& gate) {
        if constexpr (std::is_same_v<Furniture, ChairObj>)
            return gate.GateChairs;
        else
            return gate.GateBeds;
    }

    zn::Ref<Furniture> FindTarget() const {
        if (remembered) return remembered;
        const GateController* gate = Model::Logic::LMapStatus::GateObjController.Get();
        if (!gate) return {};
        const zn::Vec3 position = action.Self->Position();
        for (const zn::Ref<Furniture>& piece : GateList(*gate)) {
            if (!piece || piece->IsBeTaken) continue;
            if (glm::distance(piece->Owner().Position(), position) <= lineOfSight) return piece;
        }
        return {};
    }

    void Init() {
        action.State = NPCActionState::Run;
        // A rest broken before the seated motion and then started afresh still holds its piece: free it, or no
        // one could take it again.
        Free();
        remembered = {};
        resting = false;
        restTimeLeft = restLastTime;
    }

    void UpdateAction() { idleTimeLeft -= zn::Time::Delta(); }

    bool CanAction() const { return idleTimeLeft <= 0 && FindTarget(); }

    // The seated or end motion plays, so leaving must go through the end motion.
    bool InRestMotion() const {
        AIContorller& ai = Controller();
        return ai.IsMotionPlay(action.MotionName) || ai.IsMotionPlay(action.MotionNameEnd());
    }

    void Free() const {
        if (remembered && holding) remembered->IsBeTaken = false;
        holding = false;
    }

    void Action(IMNPC& npcModel) {
        const zn::Ref<Furniture> piece = FindTarget();
        // No furniture: the run ends where it is, without the walk back.
        if (!piece) {
            action.EndAtOnce();
            return;
        }
        const zn::SceneObject& pieceObj = piece->Owner();
        const zn::Vec3 seat{pieceObj.Position().x, action.Self->Position().y, pieceObj.Position().z};
        action.NPCAction::Action(npcModel);
        if (!action.IsMoveTo(seat)) {
            action.MoveTo(seat, MoveType::Walk);
            return;
        }

        AIContorller& ai = Controller();
        const bool arriving = !resting;
        if (arriving) {
            remembered = piece;
            piece->IsBeTaken = true;
            holding = true;
            // The NPC turns the way the furniture faces.
            npcModel.CurrentLookAt = pieceObj.Position() + pieceObj.Right();
            ai.ForcePlayMotion(action.MotionNameBegin(), beginState);
            resting = true;
        }

        restTimeLeft -= zn::Time::Delta();
        if (restTimeLeft <= 0) {
            action.EndAction();
            return;
        }
        // The begin motion asked for just now shows only at the next evaluation; asking for the seated motion
        // in the same frame would replace it.
        if (arriving) return;
        if (!action.Self->GetComponent<zn::Animator>()) return;
        if (ai.IsMotionPlay(action.MotionNameBegin())) return;
        if (!ai.IsMotionPlay(action.MotionName) && !ai.IsMotionPlay(action.MotionNameEnd()))
            ai.ForcePlayMotion(action.MotionName, beginState);
    }

    // A break before the rest motion (walking there, the begin motion) keeps the furniture taken and remembered.
    void BreakAction() {
        if (!InRestMotion()) {
            action.State = NPCActionState::Break;
            resting = false;
            return;
        }
        Controller().PlayMotion(endState);
        if (!Controller().IsMotionComplated(action.MotionNameEnd())) return;
        Free();
        resting = false;
        action.State = NPCActionState::Break;
    }

    void EndAction() {
        if (!InRestMotion()) return;
        Controller().PlayMotion(endState);
        if (!Controller().IsMotionComplated(action.MotionNameEnd())) return;
        Free();
        const std::shared_ptr<IMNPC> model = action.SelfAICtrNPCData();
        action.NPCAction::EndAction();
        resting = false;
        idleTimeLeft = idleLastTime;
        if (model) model->SetWalkTo(model->BornPosition, MoveType::Walk, false);
        remembered = {};
    }
};

Rest<ChairObj> RestOf(NPCSitDownAction& a) {
    return {a,
            a.SiteChairObj,
            a.HoldsChair,
            a.IsSitDown,
            a.CurrentSiteTime,
            a.CurrentIdleLastTime,
            a.SiteLastTime,
            a.LineOfSight,
            a.ActionIdleLastTime,
            NPCAnimatorState::NPCSitDownBegin,
            NPCAnimatorState::NPCSitDownEnd};
}

Rest<BedObj> RestOf(NPCLayDownAction& a) {
    return {a,
            a.LayBedObj,
            a.HoldsBed,
            a.IsLayDown,
            a.CurrentLayTime,
            a.CurrentIdleLastTime,
            a.LayLastTime,
            a.LineOfSight,
            a.ActionIdleLastTime,
            NPCAnimatorState::NPCLayDownBegin,
            NPCAnimatorState::NPCLayDownEnd};
}

}  // namespace

void NPCSitDownAction::Init() { RestOf(*this).Init(); }

void NPCSitDownAction::UpdateAction() { RestOf(*this).UpdateAction(); }

bool NPCSitDownAction::CanAction() { return RestOf(*this).CanAction(); }

void NPCSitDownAction::Action(IMNPC& npcModel) { RestOf(*this).Action(npcModel); }

void NPCSitDownAction::BreakAction() { RestOf(*this).BreakAction(); }

void NPCSitDownAction::EndAction() { RestOf(*this).EndAction(); }

zn::Ref<ChairObj> NPCSitDownAction::FindTarget() { return RestOf(*this).FindTarget(); }

void NPCLayDownAction::Init() { RestOf(*this).Init(); }

void NPCLayDownAction::UpdateAction() { RestOf(*this).UpdateAction(); }

bool NPCLayDownAction::CanAction() { return RestOf(*this).CanAction(); }

void NPCLayDownAction::Action(IMNPC& npcModel) { RestOf(*this).Action(npcModel); }

void NPCLayDownAction::BreakAction() { RestOf(*this).BreakAction(); }

void NPCLayDownAction::EndAction() { RestOf(*this).EndAction(); }

zn::Ref<BedObj> NPCLayDownAction::FindTarget() { return RestOf(*this).FindTarget(); }
