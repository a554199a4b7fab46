// The effect pool: taking a copy out and handing it back.
#include <exception>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectCtr.h"
#include "presentation/EffectPoolManager.h"
#include "utility/Utility.h"

using Model::Logic::LGame;

zn::Ref<zn::SceneObject> EffectPoolManager::CreateEffect(const std::string& name,
                                                         const zn::Ref<zn::SceneObject>& parent, zn::Vec3 worldPosition,
                                                         bool playerEffect) {
    zn::SceneObject* effect = EffectPool.SpawnObject(name, parent.Get());
    if (!effect) {
        if (LGame::ShowLogInfo) zn::Log::Info("创建特效{}失败！没找到 {}", name, name);
        return {};
    }
    // A copy that fails to start still plays: the caller keeps it and it ends by its life like any other.
    try {
        Utility::EffectBegin(effect, playerEffect);
        effect->SetPosition(worldPosition);
    } catch (const std::exception& e) {
        if (LGame::ShowLogInfo) zn::Log::Info("创建特效{}失败！{}", name, e.what());
    }
    // The weapon's pick-up effect shows the weapon's own model, which the template keeps hidden.
    if (name == "Weapon2_1")
        if (zn::SceneObject* model = effect->FindChild("Weapon2_1/Weapon2_1_FBX")) model->SetActive(true);
    return effect;
}

bool EffectPoolManager::DestroyEffect(const zn::Ref<zn::SceneObject>& transform) {
    // A use ends when the effect comes back: records of it stop matching even if the object is later handed out
    // again by a path that does not begin it anew.
    if (transform)
        if (auto* ctr = transform->GetComponent<EffectCtr>()) ++ctr->PoolTurn;
    if (!transform) return false;
    if (EffectPool.IsInPool(transform.Get())) return true;
    return EffectPool.DespawnObject(transform);
}
