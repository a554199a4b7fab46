// The missile pool and the launch-area pool.
#include <exception>
#include <string>
#include <vector>

#include "Model/Logic/gate/LGame.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using Model::Logic::LGame;

namespace {

bool IsBehaviour(const zn::Component& c) { return !zn::detail::IsEngineType(typeid(c)); }

void ClearTrails(zn::SceneObject& obj) {
    for (zn::TrailRenderer* trail : obj.GetComponentsInChildren<zn::TrailRenderer>(true)) trail->Clear();
}

// Pools are built from a scene object that the gate holds; their root hangs beside it, so it goes with the gate.
// Pools of a root that went with an earlier gate hold nothing alive and are made anew.
void LoadPoolsFrom(ObjectPoolManager& pools, const std::string& resourceName, const std::string& rootName, int size) {
    zn::SceneObject* resources = zn::Scene::Find(resourceName);
    if (!resources) return;
    if (!pools.poolManager || pools.poolManager->IsDestroyed()) pools.Pools.clear();
    zn::SceneObject& root = pools.CreateOrGetPoolManager(rootName);
    root.SetParent(resources->Parent());
    pools.LoadPools(rootName, size, resources);
    zn::SceneObject::Destroy(*resources);
}

// A copy that is not parked goes back to its pool; one of no pool is destroyed.
void Park(ObjectPoolManager& pools, const zn::Ref<zn::SceneObject>& obj) {
    if (!obj || obj->IsDestroyed() || pools.IsInPool(obj.Get())) return;
    if (!pools.DespawnObject(obj)) zn::SceneObject::Destroy(*obj);
}

void ParkAll(ObjectPoolManager& pools, void (*release)(const zn::Ref<zn::SceneObject>&)) {
    const std::vector<zn::Ref<zn::SceneObject>> handedOut = pools.ListAllNotDespawnObject();
    for (const auto& obj : handedOut)
        if (obj && !obj->IsDestroyed()) release(obj);
}

}  // namespace

// ---- Missiles ----

void MissilesPoolManager::LoadToPool() { LoadPoolsFrom(pool, "MissilesResourcePool", poolName, poolSize); }

zn::Ref<zn::SceneObject> MissilesPoolManager::Create(const std::string& name, zn::Vec3 position, zn::Quat rotation) {
    zn::SceneObject* copy = pool.SpawnObjectNotInit(name);
    if (!copy) return {};
    // The behaviours were stripped when the copy was last parked: they are made anew from the template's.
    if (const zn::SceneObject* source = pool.GetTemplate(name)) {
        bool stripped = true;
        for (const auto& c : copy->Components())
            if (!c->IsDestroyed() && IsBehaviour(*c)) stripped = false;
        if (stripped)
            for (const auto& c : source->Components())
                if (IsBehaviour(*c)) copy->AddComponent(c->Type(), c.get());
    }
    ClearTrails(*copy);
    copy->SetParent(nullptr);
    copy->SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    return copy;
}

zn::Ref<zn::SceneObject> MissilesPoolManager::GetTemplate(const std::string& name) { return pool.GetTemplate(name); }

// The behaviours go at once: the pool hands out its last parked copy first, and a launch later in this frame
// must not find the ended missile's state on it.
void MissilesPoolManager::Destroy(const zn::Ref<zn::SceneObject>& obj) {
    if (!obj || obj->IsDestroyed() || pool.IsInPool(obj.Get())) return;
    try {
        std::vector<zn::Component*> behaviours;
        for (const auto& c : obj->Components())
            if (!c->IsDestroyed() && IsBehaviour(*c)) behaviours.push_back(c.get());
        for (zn::Component* c : behaviours) zn::SceneObject::DestroyNow(*c);
        ClearTrails(*obj);
        Park(pool, obj);
    } catch (const std::exception& e) {
        if (LGame::ShowLogError) zn::Log::Error("{}", e.what());
    }
}

void MissilesPoolManager::DestroyAll() { ParkAll(pool, &MissilesPoolManager::Destroy); }

// ---- Launch areas ----

void MissilesAreaPoolManager::LoadAreaToPool() {
    LoadPoolsFrom(MissilesAreaPool, "MissilesAreaResourcePool", MissilesAreaPoolName, MissilesAreaPoolSize);
}

zn::Ref<zn::SceneObject> MissilesAreaPoolManager::CreateArea(const std::string& name) {
    if (!MissilesAreaPool.FindPool(name)) {
        MissilesAreaPool.GetTemplate(name);  // the pool's own line about the missing pool
        return {};
    }
    return MissilesAreaPool.SpawnObject(name, nullptr);
}

void MissilesAreaPoolManager::DestroyArea(const zn::Ref<zn::SceneObject>& obj) { Park(MissilesAreaPool, obj); }

void MissilesAreaPoolManager::DestroyAll() { ParkAll(MissilesAreaPool, &MissilesAreaPoolManager::DestroyArea); }
