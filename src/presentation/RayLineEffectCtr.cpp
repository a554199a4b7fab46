#include "presentation/RayLineEffectCtr.h"

#include "utility/NotBuilt.h"

void RayLineEffectCtr::Init() { NotBuilt("RayLineEffectCtr::Init"); }
