// The effect pool across gates: built from each gate's templates, emptied when play leaves a gate.
#include "presentation/EffectPoolManager.h"

#include "app/App.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectCtr.h"
#include "world/GateController.h"

void EffectPoolManager::DestroyAllEffect() {
    // Listed first: ending an effect changes the pools' lists.
    for (const zn::Ref<zn::SceneObject>& effect : EffectPool.ListAllNotDespawnObject()) {
        zn::SceneObject* object = effect.Get();
        if (!object || object->IsDestroyed()) continue;
        if (auto* ctr = object->GetComponent<EffectCtr>()) ctr->DestoryThisEff();
    }
}

void EffectPoolManager::LoadGateEffectToPool(GateController& gateController) {
    zn::SceneObject* gateRoot = gateController.GateRoot();
    zn::SceneObject* resources = gateRoot ? gateRoot->FindChild("EffectResourcePool") : nullptr;
    if (!resources) return;
    zn::SceneObject& root = EffectPool.CreateOrGetPoolManager(EffectPoolManagerName);
    if (GameApp* app = GameApp::Instance.Get())
        if (zn::SceneObject* parent = app->objectpool.Get()) root.SetParent(parent);
    EffectPool.LoadPools(EffectPoolManagerName, EffectPoolSize, resources);
    zn::SceneObject::Destroy(*resources);
}
