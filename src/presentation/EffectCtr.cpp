#include "presentation/EffectCtr.h"

#include "utility/NotBuilt.h"

void EffectCtr::Begin() { NotBuilt("EffectCtr::Begin"); }
void EffectCtr::DestoryThisEff() { NotBuilt("EffectCtr::DestoryThisEff"); }
void EffectCtr::SetLayer(int) { NotBuilt("EffectCtr::SetLayer"); }
void EffectCtr::UpdateLayerRateCountOnBone(float) { NotBuilt("EffectCtr::UpdateLayerRateCountOnBone"); }
