// The missile's contact trigger: which contacts count, and what they do to the missile.
#include "combat/CollisionDestroyTrigger.h"

#include <algorithm>

#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharParts.h"
#include "combat/GameObjectBase.h"
#include "combat/SkillObjectEvents.h"
#include "engine/animation/Animator.h"
#include "npc/CharPartCtr.h"
#include "world/BreakItemCtr.h"

using Model::Entity::MoveWay;
using Model::Entity::StatusFuncType;

namespace {

constexpr int kTriggerLayer = 17;
constexpr int kGroundLayer = 0;
constexpr int kCharacterLayer = 8;
constexpr int kBossPartLayer = 12;
constexpr int kPlayerBarrierLayer = 25;

// An object without a CharInstanceModel counts as not invincible.
bool IsInvincible(const zn::SceneObject& obj) {
    auto* model = obj.GetComponent<CharInstanceModel>();
    return model && model->IsHaveCurrentStatus(StatusFuncType::Invincible);
}

bool Sprinting(const CharCtr& ctr) {
    const zn::Animator* animator = AnimatorOf(ctr);
    return animator && animator->GetCurrentStateInfo().IsName("Sprint");
}

// The trigger sits on a direct child of the missile's object; a missile further up is not found.
GameObjectBase* MissileOf(const zn::SceneObject& trigger) {
    zn::SceneObject* parent = trigger.Parent();
    return parent ? parent->GetComponent<GameObjectBase>() : nullptr;
}

}  // namespace

void CollisionDestroyTrigger::OnCreate() { Owner().SetLayer(kTriggerLayer); }

// Runs for as long as the contact lasts, so a refusal is not final: a character whose
// invincibility or sprint ends while still inside the trigger is hit then.
void CollisionDestroyTrigger::OnTriggerStay(const zn::Contact& contact) {
    if (Model::Logic::LGame::IsStop || !contact.other || !contact.otherCollider) return;
    // Unless the current player is the skillCaster, the barrier layer joins the targets: {0, 8}
    // becomes {0, 8, 25}. The search keeps later contacts from adding it again.
    if (skillCaster != Model::Logic::LPlayerStatus::GetCurrentPlayer() &&
        std::find(TargetLayers.begin(), TargetLayers.end(), kPlayerBarrierLayer) == TargetLayers.end())
        TargetLayers.push_back(kPlayerBarrierLayer);
    const zn::SceneObject& other = *contact.other;
    const int layer = other.Layer();
    if (std::find(TargetLayers.begin(), TargetLayers.end(), layer) == TargetLayers.end()) return;
    if (layer == kCharacterLayer) {
        const auto* ctr = other.GetComponent<CharCtr>();
        if (!ctr) return;
        // A sprinting player lets missiles through; other characters get no such pass.
        if (contact.other == Model::Logic::LPlayerStatus::GetCurrentPlayer() && Sprinting(*ctr)) return;
        if (ctr->roleEntity && !ctr->roleEntity->MainBodyCanBeHit) return;
        if (IsInvincible(other)) return;
        const auto* model = other.GetComponent<CharInstanceModel>();
        // A character without a role record has no side to compare and is hit.
        if (model && model->RoleStatus && model->RoleStatus->SideNum == myCamp) return;
    } else if (layer == kBossPartLayer) {
        const auto* part = other.GetComponent<CharPartCtr>();
        // A part scaled to 0 or less does not stop the missile. Invincibility is then read from
        // the character that owns the part, not from the part.
        if (!part || part->CurrentScale <= 0) return;
        if (part->CharObj && IsInvincible(*part->CharObj)) return;
    }
    DestroySelf(contact.otherCollider);
}

// Chooses by the missile's row: boomerang, follower or any other. A missile without a row is
// treated as an ordinary one and ends.
void CollisionDestroyTrigger::DestroySelf(const zn::Ref<zn::Collider>& other) {
    if (!other) return;
    const zn::Ref<zn::SceneObject> otherObj = other->OwnerRef();
    const int layer = otherObj->Layer();
    // Taken before the trigger can be destroyed below; from then on only locals are used, not
    // members.
    const zn::Ref<zn::SceneObject> self = OwnerRef();
    GameObjectBase* m = MissileOf(Owner());
    // A row exists only when m does, so the branches that have tested row may use m freely.
    const auto row = m ? SkillObjectEvents::MissileRow(*m) : nullptr;
    if (m) m->colliderToDestory = other;
    if (row && row->IsBoomerang) {
        // Ground turns every boomerang back, other targets only one with IsCollisionBoomerang;
        // otherwise it flies on and keeps its trigger.
        if (layer == kGroundLayer || row->IsCollisionBoomerang) {
            m->MoveBack();
            // With the trigger gone, no further contact can call MoveBack again on the way home.
            zn::SceneObject::DestroyNow(*this);
        }
    } else if (!m || !row || row->MoveWay != MoveWay::Follow) {
        // A ground roller stays in touch with the ground, so layer 0 must not end it; any other
        // target layer does.
        if (!(row && row->MoveWay == MoveWay::GroundRoll && layer == kGroundLayer)) DestoryMissile();
    } else if (layer == kGroundLayer ||
               ((layer == kCharacterLayer || layer == kBossPartLayer) && otherObj == m->FollowTarget)) {
        // A follower passes through characters and parts other than its FollowTarget. A part
        // matches only if it is itself the target, not its owner.
        DestoryMissile();
    }
    // Reached whatever the missile does, so an item breaks even when a boomerang or follower flies
    // on.
    if (otherObj)
        if (auto* item = otherObj->GetComponent<BreakItemCtr>()) item->ExplodeBreak(self, {});
}

void CollisionDestroyTrigger::DestoryMissile() {
    if (GameObjectBase* m = MissileOf(Owner())) m->DestroySelf();
}
