#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "combat/SkillAreaPoolManager.h"
#include "utility/NotBuilt.h"

void MissilesPoolManager::LoadToPool() { NotBuilt("MissilesPoolManager::LoadToPool"); }
void MissilesAreaPoolManager::LoadAreaToPool() { NotBuilt("MissilesAreaPoolManager::LoadAreaToPool"); }
void MissilesPoolManager::DestroyAll() { NotBuilt("MissilesPoolManager::DestroyAll"); }
void MissilesAreaPoolManager::DestroyAll() { NotBuilt("MissilesAreaPoolManager::DestroyAll"); }
void SkillAreaPoolManager::LoadToPools() { NotBuilt("SkillAreaPoolManager::LoadToPools"); }
void SkillAreaPoolManager::DestroyAll() { NotBuilt("SkillAreaPoolManager::DestroyAll"); }
