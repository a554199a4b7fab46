#pragma once
// One ordered background worker, drained at quit (archive writes run here while play goes on), and parallel jobs
// for per-element work.
#include <cstddef>
#include <functional>
#include <memory>

namespace zn {

class Worker {
public:
    // Runs tasks one after another on a single background thread, in the order posted.
    static void Post(std::function<void()> task);
    // Waits until every posted task has run.
    static void Drain();
    // Tasks posted and not yet finished.
    static size_t Pending();
};

// A batch of parallel work; the main thread waits for it before it touches the same data.
class JobHandle {
public:
    JobHandle() = default;
    bool IsDone() const;
    void Wait() const;

private:
    friend class Jobs;
    struct State;
    std::shared_ptr<State> state_;
};

class Jobs {
public:
    // Runs fn(i) for i in [0, count) on the job threads, in batches; `after` waits for another job first.
    static JobHandle ParallelFor(size_t count, std::function<void(size_t)> fn, const JobHandle& after = {});
    static JobHandle Run(std::function<void()> fn, const JobHandle& after = {});
    static int WorkerCount();

private:
    struct Detail;
};

}  // namespace zn
