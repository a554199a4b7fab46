#include "presentation/EffectCtr.h"

#include "utility/NotBuilt.h"

void EffectCtr::Begin() {
    // Each take from the pool is a new use: records of the earlier one no longer match.
    ++PoolTurn;
    NotBuilt("EffectCtr::Begin");
}
void EffectCtr::DestoryThisEff() { NotBuilt("EffectCtr::DestoryThisEff"); }
void EffectCtr::SetLayer(int) { NotBuilt("EffectCtr::SetLayer"); }
void EffectCtr::UpdateLayerRateCountOnBone(float) { NotBuilt("EffectCtr::UpdateLayerRateCountOnBone"); }
