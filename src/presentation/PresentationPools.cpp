// The effect pool.
#include "presentation/EffectPoolManager.h"
#include "utility/NotBuilt.h"

zn::Ref<zn::SceneObject> EffectPoolManager::CreateEffect(const std::string&, const zn::Ref<zn::SceneObject>&, zn::Vec3,
                                                         bool) {
    NotBuilt("EffectPoolManager::CreateEffect");
    return {};
}

void EffectPoolManager::DestroyEffect(const zn::Ref<zn::SceneObject>&) { NotBuilt("EffectPoolManager::DestroyEffect"); }
