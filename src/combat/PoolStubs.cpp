#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "presentation/AudioPoolManager.h"
#include "utility/NotBuilt.h"

void AudioPoolManager::LoadAudioToPool() { NotBuilt("AudioPoolManager::LoadAudioToPool"); }
void MissilesPoolManager::LoadToPool() { NotBuilt("MissilesPoolManager::LoadToPool"); }
void MissilesAreaPoolManager::LoadAreaToPool() { NotBuilt("MissilesAreaPoolManager::LoadAreaToPool"); }
