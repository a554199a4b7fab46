#pragma once
// Work that parallel jobs do on scene transforms, such as bones swung by a simulation. A client's jobs start once
// every OnLateFrame callback has run and go on while the frame draws and ends, so that the frame never waits for
// them. They touch the scene at two moments only: first they read their objects (which the client brings up to
// date before it starts, so that reading writes nothing), and last they write them, which they may only do once
// the frame is over and until the main thread next touches a transform. In between they work on their own data.
//
// The main thread keeps to that by itself: a transform written, or an object added, moved or taken away, while
// jobs may still be reading waits until they have read; any transform read or write while they may be writing
// waits for the writing to end, or keeps it from beginning until the next frame is over. Destroying objects or
// loading a scene waits for everything. A job may only touch the objects of its own array entries, their
// descendants, and read their ancestors.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zn {

class SceneObject;

namespace detail {
// Jobs may be reading their objects; jobs may be writing them.
extern std::atomic<bool> transformJobsMayRead;
extern std::atomic<bool> transformJobsMayWrite;
void PauseTransformJobsFromMainThread();
}  // namespace detail

class TransformJobClient {
public:
    virtual ~TransformJobClient() = default;
    // Once a frame after the late callbacks, on the main thread. Must not wait for earlier work.
    virtual void StartTransformJobs() = 0;
    // The frame is over: the jobs may write their objects.
    virtual void LetTransformJobsWrite() = 0;
    // Returns once no job of the client reads or writes a transform, and none will until it is let write again.
    virtual void PauseTransformJobs() = 0;
    // Returns once every job of the client has finished.
    virtual void CompleteTransformJobs() = 0;
};

class TransformJobs {
public:
    static void Add(TransformJobClient& client);
    static void Remove(TransformJobClient& client);
    // The frame's calls.
    static void StartAll();
    static void LetAllWrite();
    static void PauseAll();
    static void CompleteAll();
    // A transform about to be written, or the hierarchy or the watchers of an object about to change, on any
    // thread but a job thread.
    static void BeforeTransformChange() {
        if (detail::transformJobsMayRead.load(std::memory_order_relaxed) ||
            detail::transformJobsMayWrite.load(std::memory_order_relaxed))
            detail::PauseTransformJobsFromMainThread();
    }
    // A transform about to be read.
    static void BeforeTransformRead() {
        if (detail::transformJobsMayWrite.load(std::memory_order_relaxed)) detail::PauseTransformJobsFromMainThread();
    }
    // Objects whose transform watchers a job's write would call: they are told on the main thread instead, once
    // the jobs are paused or complete.
    static void DeferWatchers(SceneObject& object);
    // Grows with every object destroyed, so that clients know when to look their objects up again.
    static uint64_t DestroyedObjects();
    static void NoteDestroyed();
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
