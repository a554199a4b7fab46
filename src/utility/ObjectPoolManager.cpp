/*
 * Keeps pools by the name of their source object and routes spawn and despawn calls to them.
 * Loading first deletes pools whose names are not wanted, then adds the new ones under a root
 * object found or created by name. Adding, spawning and fetching a template first drop pools whose
 * template has been destroyed, so a lookup there never meets one. Despawning goes by the instance
 * and asks the pools in turn.
 */
#include "utility/ObjectPoolManager.h"

#include <algorithm>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

void LogMissingPool(std::string_view name) {
    if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("对象缓存池: {}不存在！", name);
}

}  // namespace

ObjectPool* ObjectPoolManager::FindPool(std::string_view name) const {
    for (const auto& [poolName, pool] : Pools)
        if (poolName == name) return pool.get();
    return nullptr;
}

// Each call also stores its result in poolManager, so adding a pool under another name changes the
// root that GetManager, IsInPool and DeleteManager use.
zn::SceneObject& ObjectPoolManager::CreateOrGetPoolManager(std::string_view name) {
    if (zn::SceneObject* found = zn::Scene::Find(name)) {
        poolManager = found;
    } else {
        zn::SceneObject& root = zn::SceneObject::Create(std::string(name));
        root.KeepOnLoad();
        poolManager = root;
    }
    return *poolManager;
}

void ObjectPoolManager::LoadPools(std::string_view poolManagerName, int bufferSize, zn::SceneObject* parentTransform) {
    if (!parentTransform) return;
    const std::vector<zn::SceneObject*> children = parentTransform->Children();
    LoadPools(poolManagerName, bufferSize, children);
}

void ObjectPoolManager::LoadPools(std::string_view poolManagerName, int bufferSize,
                                  const std::vector<zn::SceneObject*>& resObjectList) {
    DeletePoolNotInLoad(resObjectList);
    for (zn::SceneObject* res : resObjectList)
        if (res) AddPool(poolManagerName, bufferSize, *res);
}

void ObjectPoolManager::DropDeadPools() {
    // Only the pool object is removed; DestroyAll isn't called, so this asks for no instance to be
    // destroyed.
    std::erase_if(Pools, [](const auto& entry) { return !entry.second->HasTemplate(); });
}

void ObjectPoolManager::AddPool(std::string_view poolManagerName, int bufferSize, const zn::SceneObject& resObject,
                                ObjectPool::InitCallback initAction) {
    // Must come before the name check, or a pool with a dead template would block its own
    // replacement.
    DropDeadPools();
    if (FindPool(resObject.Name())) return;
    zn::SceneObject& root = CreateOrGetPoolManager(poolManagerName);
    auto pool = std::make_unique<ObjectPool>(bufferSize, root, resObject, std::move(initAction));
    Pools.emplace_back(resObject.Name(), std::move(pool));
}

void ObjectPoolManager::DeletePool(std::string_view name) {
    auto it = std::find_if(Pools.begin(), Pools.end(), [&](const auto& p) { return p.first == name; });
    if (it == Pools.end()) return;
    // The pool is moved out first because erasing the entry would otherwise free it before
    // DestroyAll could run.
    std::unique_ptr<ObjectPool> pool = std::move(it->second);
    Pools.erase(it);
    pool->DestroyAll();
}

void ObjectPoolManager::DeletePoolNotInLoad(const std::vector<zn::SceneObject*>& resObjectList) {
    // Names are gathered before deleting because DeletePool erases from Pools, which would break
    // the loop over it. With pools A, B and C and a list of B and D, A and C are deleted.
    std::vector<std::string> doomed;
    for (const auto& entry : Pools) {
        const std::string& name = entry.first;
        const bool listed = std::any_of(resObjectList.begin(), resObjectList.end(),
                                        [&](const zn::SceneObject* o) { return o && o->Name() == name; });
        if (!listed) doomed.push_back(name);
    }
    for (const std::string& name : doomed) DeletePool(name);
}

void ObjectPoolManager::DeleteManager() {
    Pools.clear();
    if (poolManager && !poolManager->IsDestroyed()) zn::SceneObject::Destroy(*poolManager);
}

zn::SceneObject* ObjectPoolManager::SpawnObject(std::string_view name, zn::SceneObject* parent) {
    DropDeadPools();
    ObjectPool* pool = FindPool(name);
    if (!pool) return nullptr;
    zn::SceneObject& instance = pool->Spawn(parent);
    // Activation comes last, after the parent, the pose and InitAction are in place.
    instance.SetActive(true);
    return &instance;
}

zn::SceneObject* ObjectPoolManager::SpawnObjectNotInit(std::string_view name) {
    DropDeadPools();
    ObjectPool* pool = FindPool(name);
    if (!pool) {
        LogMissingPool(name);
        return nullptr;
    }
    // InitAction does run here, despite the method's name. The instance comes back inactive and
    // still under its parking parent, so IsInPool can answer true for it until the caller moves
    // it.
    return &pool->SpawnNotInit();
}

bool ObjectPoolManager::DespawnObject(const zn::Ref<zn::SceneObject>& obj) {
    for (const auto& entry : Pools)
        if (entry.second->Despawn(obj)) return true;
    return false;
}

void ObjectPoolManager::DespawnAll() {
    for (const auto& entry : Pools) entry.second->DespawnAll();
}

zn::SceneObject* ObjectPoolManager::GetTemplate(std::string_view name) {
    DropDeadPools();
    ObjectPool* pool = FindPool(name);
    if (!pool) {
        LogMissingPool(name);
        return nullptr;
    }
    return pool->GetTemplate();
}

std::vector<zn::Ref<zn::SceneObject>> ObjectPoolManager::ListAllNotDespawnObject() const {
    std::vector<zn::Ref<zn::SceneObject>> out;
    // The lists are pruned only by despawning, so the result can hold references to instances
    // destroyed since they were handed out.
    for (const auto& entry : Pools)
        out.insert(out.end(), entry.second->ActiveObjectList.begin(), entry.second->ActiveObjectList.end());
    return out;
}

bool ObjectPoolManager::IsInPool(const zn::SceneObject* obj) const {
    zn::SceneObject* root = poolManager.Get();
    if (!root || !obj) return false;
    // Compares the direct parent only, so an object deeper under the root answers false.
    return obj->Parent() == root;
}
