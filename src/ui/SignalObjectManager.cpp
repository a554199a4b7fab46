/*
 * Parks pages as inactive children and hands them out by name; Spawn leaves the parent unchanged,
 * so the caller must move the page away.
 */
#include "ui/SignalObjectManager.h"

#include "engine/scene/SceneObject.h"

void SignalObjectManager::OnCreate() {
    Instance = this;
    const auto children = Owner().Children();
    for (zn::SceneObject* child : children) child->SetActive(false);
}

zn::SceneObject* SignalObjectManager::Spawn(std::string_view name) {
    const auto children = Owner().Children();
    for (zn::SceneObject* child : children) {
        if (child->Name() != name) continue;
        child->SetActive(true);
        return child;
    }
    return nullptr;
}

void SignalObjectManager::Despawn(zn::SceneObject& obj) {
    // Makes the page findable by Spawn again.
    obj.SetParent(&Owner(), false);
    obj.SetActive(false);
}
