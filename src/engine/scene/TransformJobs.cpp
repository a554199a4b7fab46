#include "engine/scene/TransformJobs.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace zn {

std::atomic<bool> detail::transformJobsMayRun{false};

namespace {

std::vector<TransformJobClient*>& Clients() {
    static std::vector<TransformJobClient*> clients;
    return clients;
}

void Guarded(const char* what, TransformJobClient* client, void (TransformJobClient::*call)()) {
    try {
        (client->*call)();
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", what, e.what());
    }
}

}  // namespace

void TransformJobs::Add(TransformJobClient& client) {
    auto& list = Clients();
    if (std::find(list.begin(), list.end(), &client) == list.end()) list.push_back(&client);
}

void TransformJobs::Remove(TransformJobClient& client) { std::erase(Clients(), &client); }

void TransformJobs::StartAll() {
    // Indexed: a client may go away while it starts.
    auto& list = Clients();
    if (list.empty()) return;
    for (size_t i = 0; i < list.size(); ++i)
        Guarded("transform jobs", list[i], &TransformJobClient::StartTransformJobs);
    detail::transformJobsMayRun.store(true, std::memory_order_relaxed);
}

void TransformJobs::CompleteAll() {
    // Cleared first: the jobs this thread helps with while it waits change transforms too.
    detail::transformJobsMayRun.store(false, std::memory_order_relaxed);
    auto& list = Clients();
    for (size_t i = 0; i < list.size(); ++i)
        Guarded("transform jobs", list[i], &TransformJobClient::CompleteTransformJobs);
}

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

void TransformAccessArray::RemoveAtSwapBack(size_t i) {
    if (i >= refs_.size()) zn::Fail("TransformAccessArray::RemoveAtSwapBack: index {} of {}", i, refs_.size());
    refs_[i] = refs_.back();
    refs_.pop_back();
    resolved_[i] = resolved_.back();
    resolved_.pop_back();
}

SceneObject* TransformAccessArray::Get(size_t i) const { return i < refs_.size() ? refs_[i].Get() : nullptr; }

void TransformAccessArray::Resolve() {
    for (size_t i = 0; i < refs_.size(); ++i) {
        SceneObject* o = refs_[i].Get();
        resolved_[i] = o && !o->IsDestroyed() ? o : nullptr;
    }
}

}  // namespace zn
