// The background worker and jobs: to be written; runs everything inline for now.
#include "engine/core/Worker.h"

namespace zn {
struct JobHandle::State {};
void Worker::Post(std::function<void()> task) { task(); }
void Worker::Drain() {}
size_t Worker::Pending() { return 0; }
bool JobHandle::IsDone() const { return true; }
void JobHandle::Wait() const {}
JobHandle Jobs::ParallelFor(size_t count, std::function<void(size_t)> fn, const JobHandle&) {
    for (size_t i = 0; i < count; ++i) fn(i);
    return {};
}
JobHandle Jobs::Run(std::function<void()> fn, const JobHandle&) {
    fn();
    return {};
}
int Jobs::WorkerCount() { return 1; }
}  // namespace zn
