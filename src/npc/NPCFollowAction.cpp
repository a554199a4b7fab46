#include <glm/geometric.hpp>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCRestActions.h"

using Model::Entity::MoveType;
using Model::Entity::NPCActionType;

namespace {

// The leader is looked up by name every time: it may be replaced, or come and go.
zn::SceneObject* FindLeader(const std::string& name) { return name.empty() ? nullptr : zn::Scene::Find(name); }

// The spot beside the leader, on the side it turns its back to.
zn::Vec3 FollowSpot(const zn::SceneObject& leader, float followDistance) {
    const zn::Vec3 at = leader.Position();
    const float yaw = leader.LocalEuler().y;
    const bool facesBack = yaw >= 90 && yaw <= 270;
    return {at.x + (facesBack ? followDistance : -followDistance), at.y, at.z};
}

int RoleIdOf(const NPCAction& action) {
    const CharCtr& charCtr = zn::Deref(action.GetCharCtr(), "character controller");
    const CharInstanceModel& holder = zn::Deref(charCtr.model.Get(), "status holder");
    return zn::Deref(holder.RoleStatus.get(), "role record").RoleID;
}

}  // namespace

void NPCFollowAction::Init() { State = NPCActionState::Run; }

bool NPCFollowAction::CanAction() {
    zn::SceneObject* leader = FindLeader(FollowTargetName);
    TargetObj = leader;
    if (!leader) return false;

    const auto model = SelfAICtrNPCData();
    const bool fighting = model && model->CurrentAction && model->CurrentAction->Type == NPCActionType::Fight;
    const float limit = fighting ? FightFollowRange : FollowDistance;
    // The leash holds even while another action runs: the chooser asks every frame.
    SetMaxPosition();
    return glm::distance(Self->Position(), leader->Position()) > limit;
}

void NPCFollowAction::SetMaxPosition() {
    const zn::SceneObject* leader = TargetObj.Get();
    if (!leader) return;
    const zn::Vec3 at = leader->Position();
    const zn::Vec3 position = Self->Position();
    if (glm::distance(position, at) <= FightFollowRange) return;
    zn::Vec3 onLeash = at + zn::Normalized(position - at) * FightFollowRange;
    onLeash.y = position.y;
    Self->SetPosition(onLeash);
}

void NPCFollowAction::Action(IMNPC& npcModel) {
    NPCAction::Action(npcModel);
    zn::SceneObject* leader = FindLeader(FollowTargetName);
    TargetObj = leader;
    if (!leader) {
        // Gone: the run ends where it is.
        EndAtOnce();
        return;
    }
    SetMaxPosition();

    const zn::Vec3 spot = FollowSpot(*leader, FollowDistance);
    // A later walk back to the born point leads to the last follow spot.
    npcModel.BornPosition = spot;
    npcModel.BornRotation = Self->LocalRotation();
    if (IsMoveTo(spot)) {
        Model::Logic::LPlayerStatus::RestoreHP(RoleIdOf(*this));
        EndAction();
        return;
    }
    MoveTo(spot, MoveType::Run);
}
