<<<<<<< HEAD
#include "combat/TriggerObstacleEffectCtr.h"
#include "utility/NotBuilt.h"

void TriggerObstacleEffectCtr::PlayObstacleEffect(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("TriggerObstacleEffectCtr::PlayObstacleEffect");
=======
#include "combat/LGameObjectManager.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "utility/NotBuilt.h"

void MissilesPoolManager::LoadToPool() { NotBuilt("MissilesPoolManager::LoadToPool"); }
void MissilesAreaPoolManager::LoadAreaToPool() { NotBuilt("MissilesAreaPoolManager::LoadAreaToPool"); }
void MissilesPoolManager::DestroyAll() { NotBuilt("MissilesPoolManager::DestroyAll"); }
void MissilesAreaPoolManager::DestroyAll() { NotBuilt("MissilesAreaPoolManager::DestroyAll"); }

void LGameObjectManager::CreatObjectMultiple(const zn::Ref<zn::SceneObject>&, const zn::Ref<zn::SceneObject>&,
                                             const std::shared_ptr<SkillEventAnalysisInfo>&,
                                             const zn::Ref<zn::Component>&, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("LGameObjectManager::CreatObjectMultiple");
>>>>>>> 692b09a
}
