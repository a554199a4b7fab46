#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"

void IMNPC::AddToFightHostilityList(const zn::Ref<zn::SceneObject>& target) {
    IsBackToBorn = false;
    if (const auto fight = std::dynamic_pointer_cast<NPCFightAction>(FindByType(Model::Entity::NPCActionType::Fight)))
        fight->AddToHostilityList(target);
}

void IMNPC::DoAiNextCommand() {
    // Held while it works: what the command sets off may replace the list.
    if (const auto fight = std::dynamic_pointer_cast<NPCFightAction>(FindByType(Model::Entity::NPCActionType::Fight)))
        fight->DoAiNextCommand();
}
