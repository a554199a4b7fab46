#include "utility/NotBuilt.h"
#include "world/GateMapBlockCtr.h"
#include "world/StoryObj.h"

void StoryObj::SetStory(int) { NotBuilt("StoryObj::SetStory"); }

GateMapBlockCtr* GateMapBlockCtr::CreateInstance() {
    NotBuilt("GateMapBlockCtr::CreateInstance");
    return nullptr;
}
