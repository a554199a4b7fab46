#pragma once
// A set of named pools under one root object that survives scene loads. The character, effect, sound,
// attack-area and missile pools each own one, fill it while a gate is prepared and empty it when their pools go.
// Pools are walked in the order they were added.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "utility/ObjectPool.h"

namespace zn {
class SceneObject;
}

class ObjectPoolManager {
public:
    zn::Ref<zn::SceneObject> poolManager;
    std::vector<std::pair<std::string, std::unique_ptr<ObjectPool>>> Pools;

    // The active scene object of that name, or a new one kept across scene loads.
    zn::SceneObject& CreateOrGetPoolManager(std::string_view name);
    // One pool per direct child of parentTransform, in child order; nothing for null.
    void LoadPools(std::string_view poolManagerName, int bufferSize, zn::SceneObject* parentTransform);
    // Deletes the pools whose names the list lacks, then adds a pool for each new name. Pools already there stay
    // as they are. Null entries are skipped.
    void LoadPools(std::string_view poolManagerName, int bufferSize,
                   const std::vector<zn::SceneObject*>& resObjectList);
    // Nothing when a pool of resObject's name exists (one whose template went with its scene is replaced).
    void AddPool(std::string_view poolManagerName, int bufferSize, const zn::SceneObject& resObject,
                 ObjectPool::InitCallback initAction = {});
    void DeletePool(std::string_view name);
    void DeletePoolNotInLoad(const std::vector<zn::SceneObject*>& resObjectList);
    // Forgets every pool and destroys the root, with what is parked under it; instances handed out elsewhere stay.
    void DeleteManager();

    // Null, silently, when there is no pool of that name; otherwise an activated instance under parent.
    zn::SceneObject* SpawnObject(std::string_view name, zn::SceneObject* parent);
    // Null, with a log line, when there is no pool of that name.
    zn::SceneObject* SpawnObjectNotInit(std::string_view name);
    bool DespawnObject(const zn::Ref<zn::SceneObject>& obj);
    void DespawnAll();

    zn::SceneObject* GetTemplate(std::string_view name);
    zn::SceneObject* GetManager() const { return poolManager.Get(); }
    std::vector<zn::Ref<zn::SceneObject>> ListAllNotDespawnObject() const;
    // Whether obj sits directly under the root: a parked instance or a template.
    bool IsInPool(const zn::SceneObject* obj) const;

    ObjectPool* FindPool(std::string_view name) const;

private:
    // Drops the pools whose template was destroyed with the scene that held it: they can hand out nothing, and
    // the next load of their resources makes them anew.
    void DropDeadPools();
};
