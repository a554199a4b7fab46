/*
 * Steers the clients that run jobs over transforms, and holds back watcher calls until those jobs
 * are paused or complete. StartAll and LetAllWrite tell each client to go ahead and then raise the
 * read and write flags; PauseAll and CompleteAll lower both flags, call the clients and then tell
 * the deferred watchers. Objects reach that deferred list through DeferWatchers, under a lock.
 * TransformAccessArray is separate from this cycle: it keeps references to objects and resolves
 * them to plain pointers on request.
 */
#include "engine/scene/TransformJobs.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/scene/SceneObject.h"

namespace zn {

std::atomic<bool> detail::transformJobsMayRead{false};
std::atomic<bool> detail::transformJobsMayWrite{false};

namespace {

// The list has no lock, so adding, removing and walking must not overlap between threads.
std::vector<TransformJobClient*>& Clients() {
    static std::vector<TransformJobClient*> clients;
    return clients;
}

// A std::exception from one client is logged here, so the clients after it still get their call.
void Guarded(const char* what, TransformJobClient* client, void (TransformJobClient::*call)()) {
    try {
        (client->*call)();
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", what, e.what());
    }
}

void CallAll(void (TransformJobClient::*call)()) {
    // Indexed: a client may go away while it is called.
    auto& list = Clients();
    for (size_t i = 0; i < list.size(); ++i) Guarded("transform jobs", list[i], call);
}

// Objects whose watchers the jobs' writes would have called.
struct Deferred {
    std::mutex mutex;
    std::vector<SceneObject*> objects;
    std::vector<SceneObject*> telling;
    Deferred() {
        objects.reserve(64);
        telling.reserve(64);
    }
};
Deferred& DeferredWatchers() {
    static Deferred d;
    return d;
}

void TellDeferredWatchers() {
    auto& d = DeferredWatchers();
    {
        std::lock_guard lock(d.mutex);
        if (d.objects.empty()) return;
        // Swapped out so that the lock is not held while watchers run; objects deferred meanwhile
        // wait for the next round. Both vectors keep their capacity for reuse.
        d.telling.swap(d.objects);
    }
    SceneObject* last = nullptr;
    // Only neighbouring repeats are dropped: A A B A tells A, B and A again.
    for (SceneObject* o : d.telling)
        if (o != last) {
            last = o;
            // Setting the place it has marks it moved again, here, where its watchers may hear of it.
            if (o->IsAlive()) o->SetLocalPosition(o->LocalPosition());
        }
    d.telling.clear();
}

uint64_t g_destroyedObjects = 0;

}  // namespace

void detail::PauseTransformJobsFromMainThread() {
    // Pausing waits for the jobs, so a job that paused them could end up waiting for itself.
    if (Jobs::OnJobThread()) return;
    TransformJobs::PauseAll();
}

void TransformJobs::Add(TransformJobClient& client) {
    auto& list = Clients();
    if (std::find(list.begin(), list.end(), &client) == list.end()) list.push_back(&client);
}

void TransformJobs::Remove(TransformJobClient& client) { std::erase(Clients(), &client); }

void TransformJobs::StartAll() {
    if (Clients().empty()) return;
    CallAll(&TransformJobClient::StartTransformJobs);
    detail::transformJobsMayRead.store(true, std::memory_order_relaxed);
}

void TransformJobs::LetAllWrite() {
    if (Clients().empty()) return;
    CallAll(&TransformJobClient::LetTransformJobsWrite);
    detail::transformJobsMayWrite.store(true, std::memory_order_relaxed);
}

void TransformJobs::PauseAll() {
    // Cleared first: the jobs this thread helps with while it waits read and write transforms too.
    detail::transformJobsMayRead.store(false, std::memory_order_relaxed);
    detail::transformJobsMayWrite.store(false, std::memory_order_relaxed);
    CallAll(&TransformJobClient::PauseTransformJobs);
    TellDeferredWatchers();
}

void TransformJobs::CompleteAll() {
    detail::transformJobsMayRead.store(false, std::memory_order_relaxed);
    detail::transformJobsMayWrite.store(false, std::memory_order_relaxed);
    CallAll(&TransformJobClient::CompleteTransformJobs);
    TellDeferredWatchers();
}

// The pointer stays in the list until the next PauseAll or CompleteAll, so the object's memory
// must last until then.
void TransformJobs::DeferWatchers(SceneObject& object) {
    auto& d = DeferredWatchers();
    std::lock_guard lock(d.mutex);
    d.objects.push_back(&object);
}

// Nothing here lowers the count, so two equal readings mean no destruction was noted in between.
uint64_t TransformJobs::DestroyedObjects() { return g_destroyedObjects; }
void TransformJobs::NoteDestroyed() { ++g_destroyedObjects; }

TransformAccessArray::TransformAccessArray(size_t capacity, int desiredJobCount)
    : capacity_(capacity), desiredJobCount_(std::max(1, desiredJobCount)), created_(true) {
    refs_.reserve(capacity);
    resolved_.reserve(capacity);
}

void TransformAccessArray::Dispose() {
    refs_ = {};
    resolved_ = {};
    capacity_ = 0;
    created_ = false;
}

void TransformAccessArray::Add(SceneObject* object) {
    if (!created_) zn::Fail("TransformAccessArray::Add on an array that is not created");
    refs_.emplace_back(object);
    resolved_.push_back(nullptr);
}

// The last entry fills the gap: removing index 1 from A B C D leaves A D C. Data kept alongside by
// index must make the same move, as resolved_ does here.
void TransformAccessArray::RemoveAtSwapBack(size_t i) {
    if (i >= refs_.size()) zn::Fail("TransformAccessArray::RemoveAtSwapBack: index {} of {}", i, refs_.size());
    refs_[i] = refs_.back();
    refs_.pop_back();
    resolved_[i] = resolved_.back();
    resolved_.pop_back();
}

SceneObject* TransformAccessArray::Get(size_t i) const { return i < refs_.size() ? refs_[i].Get() : nullptr; }

// A dead object becomes null but keeps its slot, so indexes do not shift. The pointers are as
// fresh as the last Resolve, and an entry added since then is still null.
void TransformAccessArray::Resolve() {
    for (size_t i = 0; i < refs_.size(); ++i) {
        SceneObject* o = refs_[i].Get();
        resolved_[i] = o && !o->IsDestroyed() ? o : nullptr;
    }
}

}  // namespace zn
