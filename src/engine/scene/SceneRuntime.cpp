#include "engine/scene/SceneRuntime.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/TransformJobs.h"

namespace zn {
namespace {

// Keeps an index list in creation order, so that finds answer the same object every time.
template <class T>
void InsertOrdered(std::vector<T*>& list, T* item) {
    auto it = std::upper_bound(list.begin(), list.end(), item,
                               [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
    list.insert(it, item);
}

// The lists are in instance-id order, so an item is looked up by its id rather than compared with every entry:
// pooled effects and areas leave lists of thousands many times a frame.
template <class K, class T>
void EraseFrom(std::unordered_map<K, std::vector<T*>>& map, const K& key, T* item) {
    auto it = map.find(key);
    if (it == map.end()) return;
    std::vector<T*>& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
    if (at != list.end() && *at == item)
        list.erase(at);
    else
        std::erase(list, item);
    if (list.empty()) map.erase(it);
}

}  // namespace

SceneRuntime& SceneRuntime::Get() {
    // Never destroyed: objects still standing at exit would retire their handles after the handle table is gone.
    static SceneRuntime* rt = new SceneRuntime;
    return *rt;
}

// The find indexes hold the objects that are active in their hierarchy, and their components, so that finds
// cost the same however many inactive (pooled) objects share a name, tag or type.
void SceneRuntime::Register(SceneObject& o) {
    if (o.activeInHierarchy_) SetFindable(o, true);
}

void SceneRuntime::Unregister(SceneObject& o) { SetFindable(o, false); }

void SceneRuntime::SetFindable(SceneObject& o, bool findable) {
    if (o.isTemplate_ || o.indexed_ == findable) return;
    if (findable) {
        o.indexed_ = true;
        InsertOrdered(byName[o.Name()], &o);
        if (!o.Tag().empty()) InsertOrdered(byTag[o.Tag()], &o);
        for (auto& c : o.components_) InsertOrdered(byType[c->Type().TypeIndex()], c.get());
    } else {
        EraseFrom(byName, o.Name(), &o);
        if (!o.Tag().empty()) EraseFrom(byTag, o.Tag(), &o);
        for (auto& c : o.components_) EraseFrom(byType, c->Type().TypeIndex(), c.get());
        o.indexed_ = false;
    }
}

void SceneRuntime::IndexName(SceneObject& o, const std::string& oldName) {
    if (!o.indexed_) return;
    EraseFrom(byName, oldName, &o);
    InsertOrdered(byName[o.Name()], &o);
}

void SceneRuntime::IndexTag(SceneObject& o, const std::string& oldTag) {
    if (!o.indexed_) return;
    if (!oldTag.empty()) EraseFrom(byTag, oldTag, &o);
    if (!o.Tag().empty()) InsertOrdered(byTag[o.Tag()], &o);
}

void SceneRuntime::IndexComponent(Component& c) {
    if (c.owner_ && c.owner_->indexed_) InsertOrdered(byType[c.Type().TypeIndex()], &c);
}

void SceneRuntime::UnindexComponent(Component& c) {
    if (c.type_ && c.owner_ && c.owner_->indexed_) EraseFrom(byType, c.Type().TypeIndex(), &c);
}

void SceneRuntime::Schedule(Component& c) {
    uint32_t want = c.Type().Callbacks();
    if (c.firstFrameDone_) want &= ~kCallsFirstFrame;
    c.scheduledFlags_ |= want;
    auto add = [&](std::vector<Component*>& list, uint32_t flag) {
        if ((want & flag) && !(c.scheduledFlags_ & (flag << kInListShift))) {
            c.scheduledFlags_ |= flag << kInListShift;
            list.push_back(&c);
        }
    };
    // Every component passes through the first-frame list, so that no per-frame call precedes OnFirstFrame.
    if (!c.firstFrameDone_) {
        c.scheduledFlags_ |= kCallsFirstFrame;
        if (!(c.scheduledFlags_ & (kCallsFirstFrame << kInListShift))) {
            c.scheduledFlags_ |= kCallsFirstFrame << kInListShift;
            firstFrame.push_back(&c);
        }
    }
    add(step, kCallsStep);
    add(frame, kCallsFrame);
    add(late, kCallsLateFrame);
}

void SceneRuntime::Unschedule(Component& c) {
    c.scheduledFlags_ &= ~(kCallsFirstFrame | kCallsStep | kCallsFrame | kCallsLateFrame);
}

void SceneRuntime::RunFirstFrames() {
    // New components may arrive while these run; they are called in the same pass.
    for (size_t i = 0; i < firstFrame.size(); ++i) {
        Component* c = firstFrame[i];
        if (!c || !(c->scheduledFlags_ & kCallsFirstFrame) || c->firstFrameDone_) continue;
        c->firstFrameDone_ = true;
        c->scheduledFlags_ &= ~kCallsFirstFrame;
        if (c->Type().Callbacks() & kCallsFirstFrame) Runtime::Guard("OnFirstFrame", [c] { c->OnFirstFrame(); });
    }
    Compact(firstFrame, kCallsFirstFrame);
}

// The per-frame calls, guarded like Runtime::Guard but without wrapping each call in a std::function.
void SceneRuntime::CallGuarded(Component& c, void (Component::*fn)()) {
    try {
        (c.*fn)();
    } catch (const std::exception& e) {
        ++caughtErrors;
        Log::Error("frame callback of {} on {} failed: {}", c.Type().Name(), c.owner_ ? c.owner_->Name() : "",
                   e.what());
    } catch (...) {
        ++caughtErrors;
        Log::Error("frame callback of {} failed", c.Type().Name());
    }
}

void SceneRuntime::CallList(std::vector<Component*>& list, uint32_t flag, void (Component::*fn)()) {
    // Components added during the walk wait for the next frame: their first frame has not run yet.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!(c->scheduledFlags_ & flag) || !c->firstFrameDone_) continue;
        CallGuarded(*c, fn);
    }
    Compact(list, flag);
}

void SceneRuntime::Compact(std::vector<Component*>& list, uint32_t flag) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->scheduledFlags_ & flag) {
            list[out++] = c;
        } else {
            c->scheduledFlags_ &= ~(flag << kInListShift);
        }
    }
    list.resize(out);
}

void SceneRuntime::RemoveRoot(SceneObject& o) { std::erase(roots, &o); }

void SceneRuntime::ProcessDestroys() {
    // Destruction may queue more destruction; keep going until the queues are empty.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        auto comps = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (Component* c : comps)
            if (c->IsAlive()) DestroyComponentNow(*c);
        auto objs = std::move(destroyQueue);
        destroyQueue.clear();
        for (SceneObject* o : objs)
            if (o->IsAlive()) DestroyObjectNow(*o);
    }
}

void SceneRuntime::DestroyComponentNow(Component& c) {
    if (c.destroying_) return;  // asked again from its own OnDisable or OnDestroy
    if (!c.Owner().IsTemplate()) TransformJobs::BeforeTransformChange();
    c.destroying_ = true;
    c.destroyQueued_ = true;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Unschedule(c);
        c.StopAllRoutines();
        Runtime::Guard("OnDisable", [&c] { c.OnDisable(); });
    }
    Unschedule(c);
    c.StopAllRoutines();
    c.CancelInvoke();
    if (c.created_) Runtime::Guard("OnDestroy", [&c] { c.OnDestroy(); });
    c.WatchTransform(false);
    SceneObject& o = c.Owner();
    UnindexComponent(c);
    auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) {
        graveyardComponents.push_back(std::move(*it));
        o.components_.erase(it);
    }
    c.Retire();
}

void SceneRuntime::DestroyObjectNow(SceneObject& o) {
    if (o.destroying_) return;  // asked again from a callback of the subtree
    TransformJobs::BeforeTransformChange();
    TransformJobs::NoteDestroyed();
    o.destroying_ = true;
    o.destroyQueued_ = true;
    // Switch the subtree off first: OnDisable everywhere before any OnDestroy.
    if (o.activeInHierarchy_ && !o.isTemplate_) o.Activate(false);
    // Children it has now, depth first.
    std::vector<Ref<SceneObject>> kids(o.children_.begin(), o.children_.end());
    for (auto& k : kids)
        if (SceneObject* c = k.Get()) DestroyObjectNow(*c);
    std::vector<Ref<Component>> comps;
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || c->destroying_) continue;
        c->destroying_ = true;
        c->destroyQueued_ = true;
        Unschedule(*c);
        c->StopAllRoutines();
        c->CancelInvoke();
        if (c->created_ && !o.isTemplate_) Runtime::Guard("OnDestroy", [c] { c->OnDestroy(); });
        c->WatchTransform(false);
    }
    // OnDestroy may have added children or components; they go too.
    std::vector<Ref<SceneObject>> late(o.children_.begin(), o.children_.end());
    for (auto& k : late)
        if (SceneObject* c = k.Get()) DestroyObjectNow(*c);
    if (!o.isTemplate_) Unregister(o);
    for (auto& c : o.components_) {
        Unschedule(*c);
        c->Retire();
        graveyardComponents.push_back(std::move(c));
    }
    o.components_.clear();
    if (o.parent_) {
        std::erase(o.parent_->children_, &o);
        for (SceneObject* p = o.parent_; p; p = p->parent_) p->watchers_ -= o.watchers_;
        o.parent_ = nullptr;
    } else {
        RemoveRoot(o);
    }
    o.Retire();
    auto it = owned.find(&o);
    if (it != owned.end()) {
        graveyardObjects.push_back(std::move(it->second));
        owned.erase(it);
    }
}

void SceneRuntime::FreeGraveyard() {
    // Lists may still point at the dead; drop those entries before the memory goes.
    Compact(firstFrame, kCallsFirstFrame);
    Compact(step, kCallsStep);
    Compact(frame, kCallsFrame);
    Compact(late, kCallsLateFrame);
    // So may the destroy queues, when something was queued after this frame's destruction ran.
    std::erase_if(componentDestroyQueue, [](const Component* c) { return !c->IsAlive(); });
    std::erase_if(destroyQueue, [](const SceneObject* o) { return !o->IsAlive(); });
    graveyardComponents.clear();
    graveyardObjects.clear();
}

}  // namespace zn
