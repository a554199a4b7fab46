#pragma once
// The pool of attack areas and skill objects: seven ready copies of each built-in area template, filled once per
// run under the persistent pool root.
#include <string>

#include "engine/core/Ref.h"
#include "utility/ObjectPoolManager.h"

namespace zn {
class SceneObject;
}

class SkillAreaPoolManager {
public:
    static inline bool IsLoadComplated = false;
    static inline int SkillAreaPoolSize = 7;
    static inline std::string SkillAreaPoolName = "SkillAreaPoolManager";
    // One pool per template, keyed by the template's name.
    static inline ObjectPoolManager SkillAreaPool;

    // Fills the pool; later calls do nothing.
    static void LoadToPools();
    // Deletes the pools and their root and fills them again.
    static void ReloadToPools();
    // The holder of the loaded templates.
    static zn::Ref<zn::SceneObject> CreateAllSourceManager();
    // An area object ready for Init, or none.
    static zn::Ref<zn::SceneObject> Create(const std::string& name);
    // Parks the object in its pool; an object that no pool takes back is destroyed.
    static void Destroy(const zn::Ref<zn::SceneObject>& transform);
    // Parks every area object out of the pool (layer 9).
    static void DestroyAll();
    // The pool's inactive template copy of that name; none, with the pool's log line, when there is no pool.
    static zn::Ref<zn::SceneObject> GetTemplate(const std::string& name);
    static zn::Ref<zn::SceneObject> GetPoolManager();
};
