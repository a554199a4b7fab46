// The effect pool.
#include "engine/scene/SceneObject.h"
#include "presentation/EffectCtr.h"
#include "presentation/EffectPoolManager.h"
#include "utility/NotBuilt.h"

zn::Ref<zn::SceneObject> EffectPoolManager::CreateEffect(const std::string&, const zn::Ref<zn::SceneObject>&, zn::Vec3,
                                                         bool) {
    NotBuilt("EffectPoolManager::CreateEffect");
    return {};
}

bool EffectPoolManager::DestroyEffect(const zn::Ref<zn::SceneObject>& transform) {
    // A use ends when the effect comes back: records of it stop matching even if the object is later handed out
    // again by a path that does not begin it anew.
    if (transform)
        if (auto* ctr = transform->GetComponent<EffectCtr>()) ++ctr->PoolTurn;
    NotBuilt("EffectPoolManager::DestroyEffect");
    return false;
}
