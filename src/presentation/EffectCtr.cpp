#include "presentation/EffectCtr.h"

#include "engine/scene/SceneObject.h"
#include "presentation/EffectPoolManager.h"
#include "utility/NotBuilt.h"

void EffectCtr::Begin() {
    // Each take from the pool is a new use: records of the earlier one no longer match.
    ++PoolTurn;
    NotBuilt("EffectCtr::Begin");
}
void EffectCtr::DestoryThisEff() {
    // Back to the pool, which ends this use of the object.
    EffectPoolManager::DestroyEffect(OwnerRef());
    NotBuilt("EffectCtr::DestoryThisEff");
}
void EffectCtr::SetLayer(int) { NotBuilt("EffectCtr::SetLayer"); }
void EffectCtr::UpdateLayerRateCountOnBone(float) { NotBuilt("EffectCtr::UpdateLayerRateCountOnBone"); }
