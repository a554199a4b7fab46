#pragma once
// The shared pool of small interface elements: list items, icons and strips, one pool per template.
#include <string_view>

#include "utility/ObjectPoolManager.h"

class MultiObjectManager {
public:
    static inline bool IsLoaded = false;
    static ObjectPoolManager UIMultiObjectManager;

    // Once per run: one pool of 20 parked copies per child of templateParent.
    static void Load(zn::SceneObject* templateParent);
    // An element of the named template under parent, placed as the template is; null when no pool has the name.
    static zn::SceneObject* Spawn(std::string_view objName, zn::SceneObject* parent);
    // Back to whichever pool holds it; an element no pool holds is left alone.
    static void Despawn(zn::SceneObject& obj);
};

namespace Assets::Scripts {

// Kept for the scenes that call it: it holds no pools and nothing reads its flag.
class UIPoolManager {
public:
    static inline bool IsLoaded = false;
    static void LoadPoolManager();
};

}  // namespace Assets::Scripts
