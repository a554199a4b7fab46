/*
 * Passes orders on to an NPC's actions: it looks up the first action of the wanted kind in the
 * list and writes to its fields or calls it. An order whose action is not in the list is dropped
 * without a log line, and a query answers false. Only the look-at order needs no action and writes
 * straight to the model.
 */
#include <algorithm>

#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"
#include "npc/NPCTownActions.h"

using Model::Entity::NPCActionType;

namespace {

std::shared_ptr<NPCFightAction> FirstFight(const IMNPC& model) {
    return std::dynamic_pointer_cast<NPCFightAction>(model.FindByType(NPCActionType::Fight));
}

}  // namespace

// Once LoadActionModel has sorted the list, the first match is also the one with the highest
// level.
std::shared_ptr<NPCAction> IMNPC::FindByType(NPCActionType type) const {
    for (const auto& a : ActionList)
        if (a && a->Type == type) return a;
    return nullptr;
}

void IMNPC::SetTalk(bool isTalk) {
    const auto talk = std::dynamic_pointer_cast<NPCTalkAction>(FindByType(NPCActionType::Talk));
    if (!talk) return;
    talk->IsTalk = isTalk;
    if (!isTalk) talk->EndAction();
}

void IMNPC::SetWalkTo(zn::Vec3 point, Model::Entity::MoveType moveType, bool isBackToBorn) {
    const auto walk = std::dynamic_pointer_cast<NPCWalkToAction>(FindByType(NPCActionType::WalkTo));
    if (!walk) return;
    walk->TargetPoint = point;
    walk->MoveType = moveType;
    // While this is true, NPCFightAction::CanAction empties the hostility list and refuses, so old
    // enemies do not hold up the way home.
    IsBackToBorn = isBackToBorn;
}

void IMNPC::AddFightHostility(const std::shared_ptr<TargetInfo>& target) {
    if (const auto fight = FirstFight(*this)) fight->HostilityList.push_back(target);
}

void IMNPC::LookAtPlayer() {
    if (const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer())
        CurrentLookAt = player->Position();
}

void IMNPC::SetFightFindTime(float t) {
    // A time above 0 keeps a fight going without a target until the fight action has counted it
    // down.
    if (const auto fight = FirstFight(*this)) fight->FindTargetTime = t;
}

void IMNPC::SetFightForceToThink() {
    if (const auto fight = FirstFight(*this)) fight->ForceToThink();
}

bool IMNPC::InFightHostility(const zn::Ref<zn::SceneObject>& target) const {
    const auto fight = FirstFight(*this);
    if (!fight || !target) return false;
    return std::any_of(fight->HostilityList.begin(), fight->HostilityList.end(), [&](const auto& entry) {
        const CharCtr* c = entry ? entry->TargetChar.Get() : nullptr;
        return c && &c->Owner() == target.Get();
    });
}

void IMNPC::NPCSkillAttack(int skillCommend, CharCtr& cCtr) {
    if (const auto fight = FirstFight(*this)) fight->CastNPCSkill(skillCommend, cCtr);
}
