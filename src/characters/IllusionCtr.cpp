// After-images: stripping the copy and fading it out.
#include "characters/IllusionCtr.h"

#include "utility/NotBuilt.h"

void IllusionCtr::Init(float) { NotBuilt("IllusionCtr::Init"); }

void IllusionCtr::OnFrame() { NotBuilt("IllusionCtr::OnFrame"); }
