#include "npc/IMNPC.h"

#include "utility/NotBuilt.h"

void IMNPC::AddToFightHostilityList(const zn::Ref<zn::SceneObject>&) {
    IsBackToBorn = false;
    // No action of this record fights yet: the fight action and its hostility list come with the NPC's behaviour.
}

void IMNPC::DoAiNextCommand() { NotBuilt("IMNPC::DoAiNextCommand"); }
