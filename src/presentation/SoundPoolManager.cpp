/*
 * Instance keeps one static reference and builds a new holder object whenever that reference tests
 * empty, not just the first time.
 */
#include "presentation/SoundPoolManager.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

SoundPoolManager& SoundPoolManager::Instance() {
    static zn::Ref<SoundPoolManager> instance;
    if (!instance) {
        zn::SceneObject& holder = zn::SceneObject::Create("ZKRV_SoundPoolManager");
        holder.KeepOnLoad();
        instance = holder.AddComponent<SoundPoolManager>();
    }
    return *instance;
}
