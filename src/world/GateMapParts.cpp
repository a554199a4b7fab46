#include "utility/NotBuilt.h"
#include "world/StoryObj.h"

void StoryObj::SetStory(int) { NotBuilt("StoryObj::SetStory"); }
