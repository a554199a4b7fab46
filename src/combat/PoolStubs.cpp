#include "combat/LGameObjectManager.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "utility/NotBuilt.h"

void MissilesPoolManager::LoadToPool() { NotBuilt("MissilesPoolManager::LoadToPool"); }
void MissilesAreaPoolManager::LoadAreaToPool() { NotBuilt("MissilesAreaPoolManager::LoadAreaToPool"); }
void MissilesPoolManager::DestroyAll() { NotBuilt("MissilesPoolManager::DestroyAll"); }
zn::Ref<zn::SceneObject> MissilesPoolManager::Create(const std::string&, zn::Vec3, zn::Quat) {
    NotBuilt("MissilesPoolManager::Create");
    return {};
}
void MissilesAreaPoolManager::DestroyAll() { NotBuilt("MissilesAreaPoolManager::DestroyAll"); }

void LGameObjectManager::CreatObjectMultiple(const zn::Ref<zn::SceneObject>&, const zn::Ref<zn::SceneObject>&,
                                             const std::shared_ptr<SkillEventAnalysisInfo>&,
                                             const zn::Ref<zn::Component>&, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("LGameObjectManager::CreatObjectMultiple");
}

void TriggerObstacleEffectCtr::PlayObstacleEffect(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("TriggerObstacleEffectCtr::PlayObstacleEffect");
}
