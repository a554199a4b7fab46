#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "utility/NotBuilt.h"

void MissilesPoolManager::LoadToPool() { NotBuilt("MissilesPoolManager::LoadToPool"); }
void MissilesAreaPoolManager::LoadAreaToPool() { NotBuilt("MissilesAreaPoolManager::LoadAreaToPool"); }
void MissilesPoolManager::DestroyAll() { NotBuilt("MissilesPoolManager::DestroyAll"); }
void MissilesAreaPoolManager::DestroyAll() { NotBuilt("MissilesAreaPoolManager::DestroyAll"); }
