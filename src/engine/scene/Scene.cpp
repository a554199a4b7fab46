/*
 * Answers scene-wide lookups, walks the active objects and empties the scene. The state lives in
 * SceneRuntime: lookups go through its name, tag and type maps and filter the list they hit, while
 * Roots and the walk start from its root list. Destroyed objects and templates can still sit in
 * those lists, so results are filtered here rather than trusted from the index. Clear works on the
 * same root list and ends by dropping the queued destructions.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TransformJobs.h"

namespace zn {
namespace {

// ActiveInHierarchy covers the parents too, so an object switched on below an inactive parent is
// not found.
bool Findable(const SceneObject* o) { return o->ActiveInHierarchy() && !o->IsDestroyed() && !o->IsTemplate(); }

void Walk(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
    if (!Findable(&o)) return;
    fn(o);
    // fn may destroy or move children, so the walk goes over a copy of weak references: a child
    // that is gone reads null and is skipped, and one added meanwhile is not visited.
    std::vector<Ref<SceneObject>> kids(o.Children().begin(), o.Children().end());
    for (auto& k : kids)
        if (SceneObject* c = k.Get()) Walk(*c, fn);
}

}  // namespace

namespace detail {
void ForEachComponentList(const std::function<void(const std::vector<Component*>&)>& fn) {
    for (auto& [type, list] : SceneRuntime::Get().byType) fn(list);
}
bool IsFindable(const Component& c) { return !c.IsDestroyed() && Findable(&c.Owner()); }
}  // namespace detail

const std::string& Scene::CurrentName() { return SceneRuntime::Get().currentScene; }

// Unlike the finds, this keeps inactive roots; ForEachActive drops them later in Walk.
std::vector<SceneObject*> Scene::Roots() {
    std::vector<SceneObject*> out;
    for (SceneObject* o : SceneRuntime::Get().roots)
        if (!o->IsDestroyed() && !o->IsTemplate()) out.push_back(o);
    return out;
}

SceneObject* Scene::Find(std::string_view name) {
    auto& idx = SceneRuntime::Get().byName;
    auto it = idx.find(std::string(name));
    if (it == idx.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (Findable(o)) return o;
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
    auto& idx = SceneRuntime::Get().byTag;
    auto it = idx.find(std::string(tag));
    if (it == idx.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (Findable(o)) return o;
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    auto& idx = SceneRuntime::Get().byTag;
    auto it = idx.find(std::string(tag));
    if (it == idx.end()) return out;
    for (SceneObject* o : it->second)
        if (Findable(o)) out.push_back(o);
    return out;
}

Component* Scene::FindComponent(const ComponentType& type) {
    auto& idx = SceneRuntime::Get().byType;
    auto it = idx.find(type.TypeIndex());
    if (it == idx.end()) return nullptr;
    for (Component* c : it->second)
        if (!c->IsDestroyed() && Findable(&c->Owner())) return c;
    return nullptr;
}

std::vector<Component*> Scene::FindComponents(const ComponentType& type) {
    std::vector<Component*> out;
    auto& idx = SceneRuntime::Get().byType;
    auto it = idx.find(type.TypeIndex());
    if (it == idx.end()) return out;
    for (Component* c : it->second)
        if (!c->IsDestroyed() && Findable(&c->Owner())) out.push_back(c);
    return out;
}

void Scene::ForEachActive(const std::function<void(SceneObject&)>& fn) {
    auto roots = Roots();
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (SceneObject* o = r.Get()) Walk(*o, fn);
}

void Scene::Clear() {
    TransformJobs::CompleteAll();
    auto& rt = SceneRuntime::Get();
    rt.inUnload = true;
    // Destruction may create objects (OnDestroy runs game events); repeat until nothing is left.
    for (int guard = 0; guard < 16 && !rt.roots.empty(); ++guard) {
        // Destroying changes rt.roots, so each round works on a copy.
        auto roots = rt.roots;
        std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
        for (auto& r : refs)
            if (SceneObject* o = r.Get(); o && !o->IsTemplate()) rt.DestroyObjectNow(*o);
        std::erase_if(rt.roots, [](SceneObject* o) { return !o->IsTemplate() && !o->IsAlive(); });
        // Templates are left standing, so the list may never become empty; once nothing else is in
        // it, further rounds would do nothing.
        bool onlyTemplates = true;
        for (SceneObject* o : rt.roots) onlyTemplates = onlyTemplates && o->IsTemplate();
        if (onlyTemplates) break;
    }
    // What is still queued was meant for the scene that has just been emptied.
    rt.destroyQueue.clear();
    rt.componentDestroyQueue.clear();
    rt.delayedDestroys.clear();
    rt.inUnload = false;
}

}  // namespace zn
