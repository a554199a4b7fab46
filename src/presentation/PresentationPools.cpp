// The effect and material pools.
#include "presentation/EffectPoolManager.h"
#include "presentation/MaterialPoolManager.h"
#include "utility/NotBuilt.h"

zn::Ref<zn::SceneObject> EffectPoolManager::CreateEffect(const std::string&, const zn::Ref<zn::SceneObject>&, zn::Vec3,
                                                         bool) {
    NotBuilt("EffectPoolManager::CreateEffect");
    return {};
}

void EffectPoolManager::DestroyEffect(const zn::Ref<zn::SceneObject>&) { NotBuilt("EffectPoolManager::DestroyEffect"); }

std::shared_ptr<zn::Material> MaterialPoolManager::Create(const std::string&) {
    NotBuilt("MaterialPoolManager::Create");
    return {};
}

void MaterialPoolManager::Destroy(const std::shared_ptr<zn::Material>&) { NotBuilt("MaterialPoolManager::Destroy"); }
