/*
 * Finds a target for the launcher, turns the launcher's object to it and hands the launch itself
 * to LGameObjectManager. The first frame can fire at once; later frames count life and interval,
 * then search and aim again, so a volley goes where the target is now. FindFirstTarget compares
 * the sides of the caster's and candidates' role records, and without a caster that has such a
 * record nothing is aimed or fired.
 */
#include "combat/BallisticLauncher.h"

#include "Model/Entity/CampType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/LGameObjectManager.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"

using Model::Entity::CampType;

namespace {

const Model::InstanceModel::IMRole* RoleOf(zn::SceneObject& obj) {
    const CharInstanceModel* holder = Model::Logic::Status::GetHolder(zn::Ref<zn::SceneObject>(&obj));
    return holder ? holder->RoleStatus.get() : nullptr;
}

}  // namespace

// A target on the first frame is shot at without waiting for FireInterval. With none,
// CurrentInterval is left to grow in OnFrame.
void BallisticLauncher::OnFirstFrame() {
    const zn::Ref<zn::SceneObject> target = FindFirstTarget();
    if (!target || !IsLookAtEnemies) return;
    ChangeLookAtByTarget(target);
    Fire(target);
    CurrentInterval = 0;
}

void BallisticLauncher::OnFrame() {
    LifeTime -= zn::Time::Delta();
    // Time also counts while the launcher rests or has no target, so a volley that fell due
    // meanwhile goes out on the first frame with a target.
    CurrentInterval += zn::Time::Delta();
    if (LifeTime <= 0) {
        zn::SceneObject::Destroy(*this);
        return;
    }
    // An NPC's launcher rests while its caster is out of the fight.
    if (const zn::SceneObject* caster = SkillCaster.Get())
        if (const auto* ai = caster->GetComponent<AIContorller>(); ai && !ai->IsInFighting()) return;
    const zn::Ref<zn::SceneObject> target = FindFirstTarget();
    if (!target || !IsLookAtEnemies) return;
    ChangeLookAtByTarget(target);
    if (FireInterval <= CurrentInterval) {
        Fire(target);
        // Starting again from 0 drops the overshoot and allows one volley a frame at most: with an
        // interval of 0.5, a volley at 0.6 puts the next one 0.5 later, not 0.4.
        CurrentInterval = 0;
    }
}

void BallisticLauncher::Fire(const zn::Ref<zn::SceneObject>& target) {
    LGameObjectManager::CreatObjectMultiple(SkillCaster, OwnerRef(), EventInfo, GetRef<zn::Component>(), target);
}

// A launcher of another side than the player's aims at the player wherever she is; a player-side one at the
// nearest enemy it can see, the first found among equals.
zn::Ref<zn::SceneObject> BallisticLauncher::FindFirstTarget() {
    zn::SceneObject* caster = SkillCaster.Get();
    const auto* casterRole = caster ? RoleOf(*caster) : nullptr;
    if (!casterRole) return {};
    const auto player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    const auto* playerRole = player ? RoleOf(*player) : nullptr;
    const CampType playerSide = playerRole ? playerRole->SideNum : CampType::Player;
    // No range or sight test on this path; without a current player the result is empty.
    if (casterRole->SideNum != playerSide) return player;

    const zn::Vec3 from = Owner().Position();
    zn::Ref<zn::SceneObject> nearest;
    float nearestDistance = 0;
    for (zn::SceneObject* candidate : zn::Scene::FindAllWithTag("NPC")) {
        const auto* role = RoleOf(*candidate);
        if (!role) continue;
        if (role->SideNum == CampType::None || role->SideNum == CampType::NonStandPoint ||
            role->SideNum == casterRole->SideNum)
            continue;
        const float distance = glm::length(candidate->Position() - from);
        if (distance > kSightRange) continue;
        auto* ctr = candidate->GetComponent<CharCtr>();
        if (!ctr || ctr->CheckObstacle(SkillCaster, kSightMask)) continue;
        // The test for an empty nearest lets the first candidate in, since nearestDistance starts
        // at 0 and no distance is below that.
        if (!nearest || distance < nearestDistance) {
            nearest = zn::Ref<zn::SceneObject>(candidate);
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The target must exist; both callers test it first.
void BallisticLauncher::ChangeLookAtByTarget(const zn::Ref<zn::SceneObject>& targetObj) {
    const zn::SceneObject& target = targetObj.Checked();
    zn::Vec3 aim = target.Position();
    // Raises the aim by half the box's height: a target at y 1 with a half size of 0.9 is aimed at
    // y 1.9. Without a box the bare position is used.
    if (const auto* box = target.GetComponent<zn::BoxCollider>()) aim.y += box->WorldHalfSize().y;
    zn::SceneObject& self = Owner();
    const zn::Vec3 way = aim - self.Position();
    // A launcher exactly on the aim point has no direction to look in, so it skips this turn.
    if (glm::length(way) > 0) self.SetRotation(zn::LookRotation(way));
    self.SetRotation(self.Rotation() * zn::AngleAxis(-90, {0, 1, 0}));
    // Keeps only the roll about the local z axis, so the object tilts within its parent's plane.
    // The roll must be read after the quarter turn above, which changes it.
    self.SetLocalEuler({0, 0, self.LocalEuler().z});
}
