#pragma once
// Work that parallel jobs do on scene transforms between two frames, such as bones swung by a simulation. The frame
// starts it once every OnLateFrame callback has run, and keeps its own hands off transforms while it runs: before
// it destroys objects, loads or clears a scene, draws or begins the next frame, it waits for it. Transforms are
// not safe to share between threads otherwise; a job may only touch the objects of its own array entries and read
// their ancestors, which the client brings up to date before it starts.
#include <atomic>
#include <cstddef>
#include <vector>

#include "engine/core/Worker.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {

class SceneObject;

namespace detail {
extern std::atomic<bool> transformJobsMayRun;
}

class TransformJobClient {
public:
    virtual ~TransformJobClient() = default;
    // Once a frame after the late callbacks, on the main thread. Must not wait for earlier work.
    virtual void StartTransformJobs() = 0;
    // Returns once no job of the client touches a transform any more.
    virtual void CompleteTransformJobs() = 0;
};

class TransformJobs {
public:
    static void Add(TransformJobClient& client);
    static void Remove(TransformJobClient& client);
    // The frame's calls.
    static void StartAll();
    static void CompleteAll();
    // A transform written, or a stale world matrix brought up to date, on any thread but a job thread while jobs
    // may run waits for them first; a test that moves objects between two frames is safe that way too.
    static void BeforeTransformChange() {
        if (detail::transformJobsMayRun.load(std::memory_order_relaxed) && !Jobs::OnJobThread()) CompleteAll();
    }
};

// The objects a transform job works on, in a fixed order, with room for a set number. An entry may be empty (no
// object) or go dead when its object is destroyed; `Resolve` turns the entries into plain pointers on the main
// thread before the jobs start, dead and empty ones as null, so that jobs never look at object handles.
class TransformAccessArray {
public:
    TransformAccessArray() = default;
    // Reserves room for `capacity` entries at once; adding within it never allocates. `desiredJobCount` is how
    // many pieces the caller would like its work cut into.
    TransformAccessArray(size_t capacity, int desiredJobCount);
    bool IsCreated() const { return created_; }
    void Dispose();

    void Add(SceneObject* object);  // null adds an empty entry
    // Removes entry i by moving the last entry into its place.
    void RemoveAtSwapBack(size_t i);
    size_t Length() const { return refs_.size(); }
    size_t Capacity() const { return capacity_; }
    int DesiredJobCount() const { return desiredJobCount_; }
    SceneObject* Get(size_t i) const;  // main thread; null for an empty or dead entry

    void Resolve();
    // Inside a job, after Resolve: the object of entry i or null.
    SceneObject* Resolved(size_t i) const { return i < resolved_.size() ? resolved_[i] : nullptr; }

private:
    std::vector<Ref<SceneObject>> refs_;
    std::vector<SceneObject*> resolved_;
    size_t capacity_ = 0;
    int desiredJobCount_ = 1;
    bool created_ = false;
};

}  // namespace zn
