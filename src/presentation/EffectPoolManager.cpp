#include "presentation/EffectPoolManager.h"
#include "utility/NotBuilt.h"

void EffectPoolManager::DestroyAllEffect() { NotBuilt("EffectPoolManager::DestroyAllEffect"); }

void EffectPoolManager::LoadGateEffectToPool(GateController&) { NotBuilt("EffectPoolManager::LoadGateEffectToPool"); }
