/*
 * Turns the position of the target into a fight state, and the state into facing, movement or a
 * cast. ChangeState takes a skill from GetEnableSkill, compares its ranges with the distances and
 * sets FightActionState; ChaseOrThink may then turn a chase into a pause. ActionByState carries
 * the state out and expects the skill that ChangeState returned. Both rely on
 * CurrentTargetPosition, which must be up to date before they run.
 */
#include <algorithm>
#include <cmath>

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"

using Model::Entity::MoveType;
using Model::Entity::SpaceRange;

namespace {

// A single-skill flyer that has kept away this long in all casts although the target is too near.
constexpr float kKeepAwayCastTime = 6;
// A ground NPC this near beyond its reach thinks instead of chasing.
constexpr float kGroundReachSlack = 0.3f;
// The vertical step of a flyer keeping its height: a third of its run speed over a third of a second.
constexpr float kHeightMoveShare = 0.33333f;
constexpr float kHeightMoveTime = 0.33333f;

// The live role status decides when there is one; the role record is consulted only without it.
bool IsPlant(const CharCtr& c) {
    if (const CharInstanceModel* m = c.model.Get(); m && m->RoleStatus)
        return m->RoleStatus->Species == Model::Entity::SpeciesType::Plant;
    return c.roleEntity && c.roleEntity->Species == Model::Entity::SpeciesType::Plant;
}

bool Flies(const NPCFightAction& a) {
    const auto npc = a.SelfAICtrNPCData();
    return npc && npc->ActionRange == SpaceRange::Air;
}

// How far a flyer's feet are above the target, less its own box.
float HeightAboveTarget(const NPCFightAction& a, const CharCtr& c) {
    const zn::SceneObject& self = c.Owner();
    // A flyer at height 5 with a box 1.5 high and a target at 1 gives 2.5. Without a box the plain
    // difference is used.
    float dy = self.Position().y - a.CurrentTargetPosition.y;
    if (const auto* box = self.GetComponent<zn::BoxCollider>()) dy -= box->Size.y;
    return dy;
}

bool HasVerticalLimit(const NPCSkillCommands& s) { return !(s.MinAttackY == 0 && s.MaxAttackY == 0); }

}  // namespace

// The tests run in a fixed order: no skill, plant, cooldown, flying height, vertical range,
// horizontal range. A returned skill does not by itself mean a cast; FightActionState tells what
// to do with it.
NPCFightAction::Skill NPCFightAction::ChangeState(CharCtr& cCtr) {
    const float dt = zn::Time::Delta();
    NormalSkillChaseInterval = std::max(-1.f, NormalSkillChaseInterval - dt);

    Skill enable = GetEnableSkill();
    // While the pauses leave nothing to cast, the next special skill still serves as a yardstick
    // for height and distance. SkillOrThink gets the enabled skill alone, so in range the
    // yardstick leads to thinking, not to a cast.
    Skill skill = enable ? enable : NextSpecialSkill;
    if (!skill) {
        FightActionState = NPCFightActionState::InThink;
        return nullptr;
    }
    // A plant never moves, so it skips the height and distance tests.
    if (IsPlant(cCtr)) return SkillOrThink(enable, cCtr) ? enable : nullptr;

    CharInstanceModel* model = cCtr.model.Get();
    // A cooling skill is treated as cast and finished, so its pause starts and the rotation passes
    // on instead of waiting for it. The end flag has to be lowered first, or ProcessSkillEndEvent
    // would return at once.
    if (model && skill->IsCoolingTime(*model)) {
        CurrentSkill = skill;
        FightActionState = NPCFightActionState::InThink;
        if (!skill->IsNormal) PreSpecialSkill = skill;
        IsChaseSkillEnd = false;
        ProcessSkillEndEvent();
        return skill;
    }

    const bool flies = Flies(*this);
    if (flies) {
        const float dy = HeightAboveTarget(*this, cCtr);
        // With an AttackHeight of 3 and a HeightFloat of 0.2, heights from 2.8 to 3.2 are
        // accepted. Outside that band the height comes first, whatever the horizontal distance.
        if (dy < skill->AttackHeight - HeightFloat || dy > skill->AttackHeight + HeightFloat) {
            FightActionState = NPCFightActionState::BackToSky;
            return skill;
        }
    }

    const zn::Vec3 pos = cCtr.Owner().Position();
    const float ay = std::abs(CurrentTargetPosition.y - pos.y);
    if ((ay > skill->MaxAttackY || ay < skill->MinAttackY) && HasVerticalLimit(*skill) && !flies) {
        FightActionState = NPCFightActionState::InThink;
        // Since the state is not Chase, this call just resets ChaseType, so the next chase begins
        // with a think period.
        ChaseOrThink();
        return nullptr;
    }

    const float ax = std::abs(CurrentTargetPosition.x - pos.x);
    // Both bounds are inclusive: with a range of 1 to 3, a distance of exactly 1 or 3 allows the
    // cast.
    if (ax >= skill->MinAttackX && ax <= skill->MaxAttackX) {
        if (SkillOrThink(enable, cCtr)) return enable;
        ChaseOrThink();
        return nullptr;
    }
    if (ax > skill->MaxAttackX) {
        const auto npc = SelfAICtrNPCData();
        const bool ground = npc && npc->ActionRange == SpaceRange::Ground;
        FightActionState = ground && ax < kGroundReachSlack ? NPCFightActionState::InThink : NPCFightActionState::Chase;
        ChaseOrThink();
        return nullptr;
    }

    // What remains is a target nearer than MinAttackX.
    FightActionState = NPCFightActionState::KeepAway;
    KeepAwayLastTime += dt;
    const bool roleFlies = cCtr.roleEntity && cCtr.roleEntity->ActivityRange == SpaceRange::Air;
    // Leaving this state does not clear the sum here, so separate retreats add up: 4 seconds and
    // later 2.1 pass the limit of 6. The cast then goes ahead although the target is still too
    // near.
    if (KeepAwayLastTime > kKeepAwayCastTime && roleFlies && SkillList.size() == 1) {
        FightActionState = NPCFightActionState::Skill;
        KeepAwayLastTime = 0;
        return skill;
    }
    ChaseOrThink();
    return nullptr;
}

void NPCFightAction::ActionByState(CharCtr& cCtr, const Skill& skill) {
    CharStatesParams& p = *cCtr.m_CharStatesParams;
    const zn::Vec3 pos = cCtr.Owner().Position();
    // True when the target is to the right or at the same x.
    const bool facing = CurrentTargetPosition.x - pos.x >= 0;
    auto face = [&](bool forward, bool atOnce = false) { cCtr.SetCharForword(forward, atOnce, false, true); };
    auto stop = [&] { p.SetMoving(MoveType::None); };
    auto cancel = [&] { cCtr.CancelForceMove(true, true); };

    if (IsPlant(cCtr)) {
        face(facing);
        stop();
        if (FightActionState == NPCFightActionState::Skill) NPCSkillAttack(skill, cCtr);
        return;
    }
    switch (FightActionState) {
        case NPCFightActionState::Chase:
            face(facing);
            p.SetMoving(MoveType::Run);
            // Returns at once for an NPC that does not fly.
            MoveHeight(cCtr);
            break;
        case NPCFightActionState::InThink:
            face(facing);
            stop();
            cancel();
            break;
        case NPCFightActionState::Skill:
            // Turns at once, before the cast, so the skill starts towards the target.
            face(facing, true);
            stop();
            // Ends a forced move that MoveHeight may have left running, which would otherwise go
            // on during the skill.
            cancel();
            NPCSkillAttack(skill, cCtr);
            break;
        case NPCFightActionState::KeepAway:
            p.SetMoving(MoveType::Run);
            // Faces away from the target, so that the run leads away from it.
            face(!facing);
            cancel();
            break;
        case NPCFightActionState::BackToSky: {
            const float ax = std::abs(CurrentTargetPosition.x - pos.x);
            // Horizontal and vertical correction go on together: a flyer too far away closes in,
            // one too near backs off, and one in range stands still while it rises or sinks. No
            // cancel here, because MoveHeight itself works through a forced move.
            if (skill && ax > skill->MaxAttackX) {
                face(facing);
                p.SetMoving(MoveType::Run);
            } else if (skill && ax < skill->MinAttackX) {
                face(!facing);
                p.SetMoving(MoveType::Run);
            } else {
                stop();
            }
            MoveHeight(cCtr);
            break;
        }
        default:
            face(facing);
            cancel();
            break;
    }
}

bool NPCFightAction::SkillOrThink(const Skill& skill, CharCtr& cCtr) {
    if (!skill) {
        FightActionState = NPCFightActionState::InThink;
        return false;
    }
    const CharStatesParams& p = *cCtr.m_CharStatesParams;
    CharInstanceModel* model = cCtr.model.Get();
    const bool cooling = model && skill->IsCoolingTime(*model);
    // A cast needs both state values at exactly 0, no grasping parent and no cooldown.
    if (p.m_FloatPara == 0 && p.m_ClimbingPara == 0 && !cCtr.GraspTheCastBeforeParent && !cooling) {
        FightActionState = NPCFightActionState::Skill;
        return true;
    }
    FightActionState = NPCFightActionState::InThink;
    // Only a cooldown counts the skill as spent. When floating, climbing or a grasp is in the way,
    // the pauses and rotation stay as they are and the skill can be tried again next frame.
    if (cooling) {
        CurrentSkill = skill;
        if (!skill->IsNormal) PreSpecialSkill = skill;
        IsChaseSkillEnd = false;
        ProcessSkillEndEvent();
    }
    return false;
}

void NPCFightAction::ChaseOrThink() {
    // Any other state ends the cycle, so a new chase starts from 0.
    if (FightActionState != NPCFightActionState::Chase) {
        ChaseType = 0;
        return;
    }
    InChaseOrThinkTime -= zn::Time::Delta();
    switch (ChaseType) {
        // A fresh chase opens with a short think period, by default 0.3 to 0.5 seconds, before the
        // NPC first runs.
        case 0:
            FightActionState = NPCFightActionState::InThink;
            InChaseOrThinkTime = RandomLastTime(InChaseThinkMinTime, InChaseThinkMaxTime);
            ChaseType = 2;
            break;
        case 2:
            FightActionState = NPCFightActionState::InThink;
            // The frame in which the time runs out still thinks. The run begins next frame, when
            // ChangeState sets Chase again and case 1 leaves it in place, by default for 1.5 to 3
            // seconds.
            if (InChaseOrThinkTime <= 0) {
                InChaseOrThinkTime = RandomLastTime(InChaseMinTime, InChaseMaxTime);
                ChaseType = 1;
            }
            break;
        case 1:
            // The state stays Chase for this last frame; thinking resumes with the next one.
            if (InChaseOrThinkTime <= 0) {
                InChaseOrThinkTime = RandomLastTime(InChaseThinkMinTime, InChaseThinkMaxTime);
                ChaseType = 2;
            }
            break;
        default:
            break;
    }
}

void NPCFightAction::MoveHeight(CharCtr& cCtr) {
    if (!Flies(*this)) return;
    // This is a second choice in the same frame when ChangeState has already made one, and it has
    // the same side effects on the priority index and the rotation.
    const Skill chosen = GetEnableSkill();
    const float h = chosen             ? chosen->AttackHeight
                    : NextSpecialSkill ? NextSpecialSkill->AttackHeight
                                       : SmallestAttackHeight();
    const float dy = HeightAboveTarget(*this, cCtr);
    const auto npc = SelfAICtrNPCData();
    // A RunSpeed of 6 gives a step of about 2, applied upwards below the band and downwards above
    // it.
    const float step = (npc ? npc->RunSpeed : 0) * kHeightMoveShare;
    if (dy < h - HeightFloat)
        cCtr.SetForceMove(step, 0, kHeightMoveTime, false, CharForceMoveType::Y, false, false);
    else if (dy > h + HeightFloat)
        cCtr.SetForceMove(-step, 0, kHeightMoveTime, false, CharForceMoveType::Y, false, false);
    else
        cCtr.CancelForceMove(true, true);
}
