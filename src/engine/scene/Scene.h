#pragma once
// The scene: its root objects, scene-wide finds and loading. Finds see active objects only (kept roots included),
// in a fixed order, and are indexed because the game calls them every frame.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace zn {

class SceneObject;
class Component;

// A scene loading in the background. It reads 0.9 once the scene is ready and waits there while activation is not
// allowed; once it is, the scene replaces the current one at the end of that frame and the operation reads done.
class SceneLoadOperation : public AsyncRequest {
public:
    bool IsDone() const override { return done_; }
    float Progress() const { return progress_; }
    bool allowSceneActivation = true;

private:
    friend class SceneLoader;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
};

class Scene {
public:
    static const std::string& CurrentName();
    // Root objects of the scene, kept roots included, in creation order.
    static std::vector<SceneObject*> Roots();

    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    static Component* FindComponent(const ComponentType& type);  // exact type
    static std::vector<Component*> FindComponents(const ComponentType& type);
    // By exact type or a base type, oldest first.
    template <class T>
    static T* FindComponent();
    template <class T>
    static std::vector<T*> FindComponents();

    // Replaces the scene at the end of this frame; the answer reads done once the new scene stands. An unknown name
    // logs one line and keeps the current scene.
    static std::shared_ptr<AsyncRequest> Load(std::string_view name);
    // Loads in the background without replacing the scene until the operation allows it. An unknown name logs one
    // line and answers an operation that is done at once.
    static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name, bool allowSceneActivation = true);
    // Builds the named scene now (start-up and tests); false when it cannot be read.
    static bool LoadNow(std::string_view name);
    static bool Exists(std::string_view name);
    // Empties the scene, kept roots too, running OnDisable and OnDestroy.
    static void Clear();

    // Walk of every active component of exact or base type T, in scene order.
    static void ForEachActive(const std::function<void(SceneObject&)>& fn);
};

namespace detail {
// The component index, one list per run-time type in creation order; finds by base type look at every list whose
// type derives from the one asked for, so their cost grows with the number of types, not of objects.
void ForEachComponentList(const std::function<void(const std::vector<Component*>&)>& fn);
bool IsFindable(const Component& c);
}  // namespace detail

template <class T>
T* Scene::FindComponent() {
    if constexpr (std::is_final_v<T>) {
        return static_cast<T*>(FindComponent(ComponentType::Of<T>()));
    } else {
        T* found = nullptr;
        detail::ForEachComponentList([&](const std::vector<Component*>& list) {
            if (list.empty() || !dynamic_cast<T*>(list.front())) return;
            for (Component* c : list)
                if (detail::IsFindable(*c)) {
                    if (!found || c->InstanceId() < found->InstanceId()) found = dynamic_cast<T*>(c);
                    break;
                }
        });
        return found;
    }
}

template <class T>
std::vector<T*> Scene::FindComponents() {
    std::vector<T*> out;
    detail::ForEachComponentList([&](const std::vector<Component*>& list) {
        if (list.empty() || !dynamic_cast<T*>(list.front())) return;
        for (Component* c : list)
            if (detail::IsFindable(*c)) out.push_back(dynamic_cast<T*>(c));
    });
    std::stable_sort(out.begin(), out.end(), [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
    return out;
}

}  // namespace zn
