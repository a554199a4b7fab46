#include "npc/NPCFightAction.h"

#include "utility/NotBuilt.h"

bool NPCFightAction::IsHostile(Model::Entity::CampType, Model::Entity::CampType) {
    NotBuilt("NPCFightAction::IsHostile");
    return false;
}

void NPCFightAction::AddToHostilityList(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("NPCFightAction::AddToHostilityList");
}

void NPCFightAction::WarnDetection() { NotBuilt("NPCFightAction::WarnDetection"); }

bool NPCFightAction::FindTarget() {
    NotBuilt("NPCFightAction::FindTarget");
    return false;
}

void NPCFightAction::OnAddToHostilityList() { NotBuilt("NPCFightAction::OnAddToHostilityList"); }

void NPCFightAction::OnRemoveFromHostilityList() { NotBuilt("NPCFightAction::OnRemoveFromHostilityList"); }

void NPCFightAction::CallAllies() { NotBuilt("NPCFightAction::CallAllies"); }
