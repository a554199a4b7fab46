#pragma once
// One ordered background worker, drained at quit (archive writes run here while play goes on), and parallel jobs
// for per-element work. Both start their threads on first use; at exit the worker finishes what is queued and
// the threads are joined. Work handed over after that runs at once on the calling thread.
#include <cstddef>
#include <functional>
#include <memory>

namespace zn {

class Worker {
public:
    // Runs tasks one after another on a single background thread, in the order posted. A task that throws is
    // logged as an error and the next one runs.
    static void Post(std::function<void()> task);
    // Waits until every posted task has run, including tasks posted by tasks meanwhile. From inside a task it
    // logs an error and returns, since it would wait for itself.
    static void Drain();
    // Tasks posted and not yet finished.
    static size_t Pending();
};

// A batch of parallel work; the main thread waits for it before it touches the same data. An empty handle is
// done already.
class JobHandle {
public:
    JobHandle() = default;
    bool IsDone() const;
    // Helps run queued work while it waits. Throws zn::Error when the job (or one it waited for) threw; a failure
    // that nobody waits for is logged when the last handle goes.
    void Wait() const;

private:
    friend class Jobs;
    struct State;
    std::shared_ptr<State> state_;
};

class Jobs {
public:
    // Runs fn(i) for i in [0, count) on the job threads, in batches; `after` waits for another job first. When
    // `after` failed, this job does not run and carries the same failure.
    static JobHandle ParallelFor(size_t count, std::function<void(size_t)> fn, const JobHandle& after = {});
    static JobHandle Run(std::function<void()> fn, const JobHandle& after = {});
    static int WorkerCount();
    // True on the job threads, and on any thread while it runs a job's work as it helps.
    static bool OnJobThread();

private:
    struct Detail;
};

// A fixed sequence of parallel stages on the job threads, built once and run again and again without touching the
// heap: per-frame work that must not allocate. Each stage runs over its elements in batches of a set size (one
// batch runs its elements in order on one thread) and starts when the stage before has finished; the thread that
// finishes a stage's last batch starts the next. Only one run is under way at a time.
class JobChain {
public:
    // Runs elements [begin, end) of a stage.
    using Body = std::function<void(size_t begin, size_t end)>;
    JobChain();
    // Waits for a run that is still going.
    ~JobChain();
    JobChain(const JobChain&) = delete;
    JobChain& operator=(const JobChain&) = delete;

    // Adds a stage; only while no run is going. `batch` is at least 1.
    void AddStage(Body body, size_t batch);
    int StageCount() const;
    // Starts a run over counts[i] elements of stage i (a missing count is 0). False, and nothing started, while
    // the previous run is still going.
    bool Start(const size_t* counts, size_t countsSize);
    bool IsDone() const;
    // Helps run batches until the run is over. Throws zn::Error when a stage threw; the stages after it did not
    // run.
    void Wait();

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace zn
