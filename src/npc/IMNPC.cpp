#include "npc/IMNPC.h"

#include "utility/NotBuilt.h"

void IMNPC::AddToFightHostilityList(const zn::Ref<zn::SceneObject>&) { NotBuilt("IMNPC::AddToFightHostilityList"); }

void IMNPC::DoAiNextCommand() { NotBuilt("IMNPC::DoAiNextCommand"); }
