#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"

void IMNPC::AddToFightHostilityList(const zn::Ref<zn::SceneObject>&) {
    IsBackToBorn = false;
    // No action of this record fights yet: the fight action and its hostility list come with the NPC's behaviour.
}

void IMNPC::DoAiNextCommand() {
    // The list may be replaced by what the command sets off: hold the action while it works.
    for (const std::shared_ptr<NPCAction>& action : ActionList) {
        if (auto fight = std::dynamic_pointer_cast<NPCFightAction>(action)) {
            fight->DoAiNextCommand();
            return;
        }
    }
}
