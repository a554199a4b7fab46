#include "engine/core/Worker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Log.h"

namespace zn {
namespace {

std::string Describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Set once the threads have been joined at exit. Code that runs later still (other statics' destructors) gets its
// work done on the calling thread. Plain atomics are never destroyed, so reading them then is safe.
std::atomic<bool> workerGone{false};
std::atomic<bool> poolGone{false};

void RunInline(const std::function<void()>& task) {
    try {
        task();
    } catch (...) {
        Log::Error("background task failed: {}", Describe(std::current_exception()));
    }
}

// The log's state must outlive the threads, which may still log while they are joined at exit. Statics are
// destroyed in the reverse order of their construction, so touching the log first keeps it alive longer.
void KeepLogAlive() { Log::RemoveSink(0); }

// ---- The ordered worker ----

class OrderedWorker {
public:
    OrderedWorker() {
        KeepLogAlive();
        thread_ = std::thread([this] { Loop(); });
    }
    // Runs what is still queued (archive writes must land) and joins.
    ~OrderedWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        workerGone = true;
    }

    void Post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
            ++pending_;
        }
        wake_.notify_one();
    }

    void Drain() {
        if (std::this_thread::get_id() == thread_.get_id()) {
            // A task waiting for the queue it belongs to would wait for itself.
            Log::Error("Worker::Drain called from a worker task; not waiting");
            return;
        }
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }

    size_t Pending() {
        std::lock_guard lock(mutex_);
        return pending_;
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;  // stopping, and nothing left
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            try {
                task();
            } catch (...) {
                Log::Error("background task failed: {}", Describe(std::current_exception()));
            }
            task = nullptr;  // whatever the task holds goes before it counts as finished
            {
                std::lock_guard lock(mutex_);
                --pending_;
                if (pending_ == 0) idle_.notify_all();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    size_t pending_ = 0;  // queued plus running
    bool stopping_ = false;
    std::thread thread_;
};

OrderedWorker& TheWorker() {
    static OrderedWorker worker;
    return worker;
}

// ---- The job pool ----

class JobPool {
public:
    JobPool() {
        KeepLogAlive();
        unsigned cores = std::thread::hardware_concurrency();
        // A small pool: the main thread helps while it waits, and the machine has other work too.
        int n = std::clamp(static_cast<int>(cores) - 1, 1, 4);
        for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Loop(); });
    }
    ~JobPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
        poolGone = true;
    }

    int Count() const { return static_cast<int>(threads_.size()); }

    void Push(std::vector<std::function<void()>> batches) {
        {
            std::lock_guard lock(mutex_);
            for (auto& b : batches) queue_.push_back(std::move(b));
        }
        wake_.notify_all();
    }

    // Runs one queued batch on the calling thread; false when there was none.
    bool RunOne() {
        std::function<void()> batch;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) return false;
            batch = std::move(queue_.front());
            queue_.pop_front();
        }
        batch();
        return true;
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> batch;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                batch = std::move(queue_.front());
                queue_.pop_front();
            }
            batch();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

JobPool& Pool() {
    static JobPool pool;
    return pool;
}

}  // namespace

// ---- Worker ----

void Worker::Post(std::function<void()> task) {
    if (!task) return;
    if (workerGone) return RunInline(task);
    TheWorker().Post(std::move(task));
}
void Worker::Drain() {
    if (!workerGone) TheWorker().Drain();
}
size_t Worker::Pending() { return workerGone ? 0 : TheWorker().Pending(); }

// ---- Jobs ----

// A failure of a job, shared with the jobs that depended on it, so that it is reported once: by whoever waits,
// or in the log when nobody does.
struct JobFailure {
    std::exception_ptr error;
    std::atomic<bool> seen{false};
    ~JobFailure() {
        if (!seen) Log::Error("parallel job failed and nobody waited for it: {}", Describe(error));
    }
};

struct JobHandle::State {
    std::mutex mutex;
    std::condition_variable done;
    size_t remaining = 0;  // batches not finished
    bool finished = false;
    std::shared_ptr<JobFailure> failure;
    std::vector<std::function<void()>> then;  // started when this job finishes

    void Fail(std::exception_ptr e) {
        std::lock_guard lock(mutex);
        if (!failure) {
            failure = std::make_shared<JobFailure>();
            failure->error = std::move(e);
        }
    }
    void Finish() {
        std::vector<std::function<void()>> next;
        {
            std::lock_guard lock(mutex);
            finished = true;
            next.swap(then);
        }
        done.notify_all();
        for (auto& n : next) n();
    }
    void BatchDone() {
        bool last;
        {
            std::lock_guard lock(mutex);
            last = --remaining == 0;
        }
        if (last) Finish();
    }
};

bool JobHandle::IsDone() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->finished;
}

void JobHandle::Wait() const {
    if (!state_) return;
    // Help with queued batches rather than sleep: a job that waits for another inside the pool cannot starve it.
    for (;;) {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->finished) break;
        }
        if (poolGone || !Pool().RunOne()) {
            std::unique_lock lock(state_->mutex);
            state_->done.wait_for(lock, std::chrono::milliseconds(1), [this] { return state_->finished; });
        }
    }
    std::shared_ptr<JobFailure> failure;
    {
        std::lock_guard lock(state_->mutex);
        failure = state_->failure;
    }
    if (failure) {
        failure->seen = true;
        zn::Fail("parallel job failed: {}", Describe(failure->error));
    }
}

struct Jobs::Detail {
    using JobState = std::shared_ptr<JobHandle::State>;

    static std::vector<std::function<void()>> MakeBatches(const JobState& state, size_t count,
                                                          std::shared_ptr<std::function<void(size_t)>> fn) {
        // A few batches per thread balance uneven elements without paying per element.
        size_t parts = static_cast<size_t>(Pool().Count() + 1) * 4;
        size_t size = std::max<size_t>(1, (count + parts - 1) / parts);
        std::vector<std::function<void()>> batches;
        for (size_t begin = 0; begin < count; begin += size) {
            size_t end = std::min(count, begin + size);
            batches.push_back([state, fn, begin, end] {
                try {
                    for (size_t i = begin; i < end; ++i) (*fn)(i);
                } catch (...) {
                    state->Fail(std::current_exception());
                }
                state->BatchDone();
            });
        }
        return batches;
    }

    // Queues the batches once `after` has finished; a failure of `after` passes on without running them.
    static void StartAfter(const JobState& state, const JobState& after, std::vector<std::function<void()>> batches) {
        auto start = [state, after, batches = std::move(batches)]() mutable {
            std::shared_ptr<JobFailure> earlier;
            if (after) {
                std::lock_guard lock(after->mutex);
                earlier = after->failure;
            }
            if (earlier) {
                {
                    std::lock_guard lock(state->mutex);
                    state->failure = earlier;
                }
                state->Finish();
                return;
            }
            if (batches.empty()) {
                state->Finish();
                return;
            }
            {
                std::lock_guard lock(state->mutex);
                state->remaining = batches.size();
            }
            if (poolGone) {
                for (auto& b : batches) b();
                return;
            }
            Pool().Push(std::move(batches));
        };
        if (after) {
            std::unique_lock lock(after->mutex);
            if (!after->finished) {
                after->then.push_back(std::move(start));
                return;
            }
        }
        start();
    }
};

JobHandle Jobs::ParallelFor(size_t count, std::function<void(size_t)> fn, const JobHandle& after) {
    JobHandle h;
    h.state_ = std::make_shared<JobHandle::State>();
    auto shared = std::make_shared<std::function<void(size_t)>>(std::move(fn));
    Detail::StartAfter(h.state_, after.state_, Detail::MakeBatches(h.state_, count, std::move(shared)));
    return h;
}

JobHandle Jobs::Run(std::function<void()> fn, const JobHandle& after) {
    auto one = [f = std::move(fn)](size_t) { f(); };
    return ParallelFor(1, std::move(one), after);
}

int Jobs::WorkerCount() { return poolGone ? 1 : Pool().Count(); }

}  // namespace zn
