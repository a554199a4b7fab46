#include "presentation/EffectCtr.h"

#include "engine/render/Particles.h"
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
void EffectCtr::SetLayerRateCount() { NotBuilt("EffectCtr::SetLayerRateCount"); }
void EffectCtr::UpdateLayerRateCount(int) { NotBuilt("EffectCtr::UpdateLayerRateCount"); }
void EffectCtr::UpdateLayerRateCountOnBone(float) { NotBuilt("EffectCtr::UpdateLayerRateCountOnBone"); }
void EffectCtr::SetPlayerEffect(bool) { NotBuilt("EffectCtr::SetPlayerEffect"); }
bool EffectCtr::IsPlayerEffect() {
    NotBuilt("EffectCtr::IsPlayerEffect");
    return false;
}
void EffectCtr::DestroySound() { NotBuilt("EffectCtr::DestroySound"); }
void EffectCtr::SetParticleSpeedScale(const zn::Ref<zn::SceneObject>&) { NotBuilt("EffectCtr::SetParticleSpeedScale"); }
