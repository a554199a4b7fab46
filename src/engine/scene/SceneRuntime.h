#pragma once
// Private to the scene module: the state behind SceneObject, Component, Scene and Runtime.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace zn {

class SceneRuntime {
public:
    static SceneRuntime& Get();

    // Roots of the scene in creation order (templates are not here).
    std::vector<SceneObject*> roots;
    std::string currentScene;

    // Per-frame lists. Entries are removed lazily: a component is called only while its bit is in scheduledFlags_.
    std::vector<Component*> firstFrame, step, frame, late;

    // Find indexes over the objects active in their hierarchy and their components, oldest first.
    std::unordered_map<std::string, std::vector<SceneObject*>> byName;
    std::unordered_map<std::string, std::vector<SceneObject*>> byTag;
    std::unordered_map<std::type_index, std::vector<Component*>> byType;

    std::vector<SceneObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    struct DelayedDestroy {
        Ref<SceneObject> target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    // Destroyed objects wait here until the frame ends, so code may run on after destroying its own object.
    std::vector<std::unique_ptr<SceneObject>> graveyardObjects;
    std::vector<std::unique_ptr<Component>> graveyardComponents;
    // Every object the scene owns, by address; roots and children alike.
    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> owned;

    std::string pendingLoad;
    std::shared_ptr<AsyncRequest> pendingRequest;
    bool quitRequested = false;
    bool inUnload = false;
    int caughtErrors = 0;
    double stepAccumulator = 0;

    // Lifecycle
    void Register(SceneObject& o);
    void Unregister(SceneObject& o);
    void SetFindable(SceneObject& o, bool findable);
    void IndexName(SceneObject& o, const std::string& oldName);
    void IndexTag(SceneObject& o, const std::string& oldTag);
    void IndexComponent(Component& c);
    void UnindexComponent(Component& c);
    void Schedule(Component& c);
    void Unschedule(Component& c);
    void RunFirstFrames();
    void CallGuarded(Component& c, void (Component::*fn)());
    void CallList(std::vector<Component*>& list, uint32_t flag, void (Component::*fn)());
    void Compact(std::vector<Component*>& list, uint32_t flag);
    void ProcessDestroys();
    void DestroyObjectNow(SceneObject& o);
    void DestroyComponentNow(Component& c);
    void FreeGraveyard();
    void RemoveRoot(SceneObject& o);
};

// Bits of Component::scheduledFlags_: low bits say it wants the call, these say an entry is in the list.
constexpr uint32_t kInListShift = 8;

}  // namespace zn
