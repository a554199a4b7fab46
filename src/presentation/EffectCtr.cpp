#include "presentation/EffectCtr.h"

#include "utility/NotBuilt.h"

void EffectCtr::Begin() { NotBuilt("EffectCtr::Begin"); }
