#include "engine/core/Worker.h"

#include "engine/core/GatedJobChain.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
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

thread_local bool onJobThread = false;

// A call for help with one run of a job chain; stale once that run is over.
struct ChainTicket {
    JobChain::State* chain = nullptr;
    uint64_t run = 0;
};
void HelpChain(JobChain::State& chain, uint64_t run);
void EnterChain(JobChain::State& chain);
void LeaveChain(JobChain::State& chain);

class JobPool {
public:
    JobPool() {
        KeepLogAlive();
        unsigned cores = std::thread::hardware_concurrency();
        // A small pool: the main thread helps while it waits, and the machine has other work too.
        int n = std::clamp(static_cast<int>(cores) - 1, 1, 4);
        tickets_.resize(kTicketCapacity);
        for (int i = 0; i < n; ++i)
            threads_.emplace_back([this] {
                onJobThread = true;
                Loop();
            });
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

    // Calls up to `count` threads to help with a chain's run. The ring is allocated once; when it is full the call
    // is dropped, which only costs speed: the thread that started the stage works on.
    void CallForHelp(JobChain::State* chain, uint64_t run, int count) {
        {
            std::lock_guard lock(mutex_);
            for (int i = 0; i < count && ticketCount_ < tickets_.size(); ++i) {
                tickets_[(ticketHead_ + ticketCount_) % tickets_.size()] = {chain, run};
                ++ticketCount_;
            }
        }
        if (count == 1)
            wake_.notify_one();
        else
            wake_.notify_all();
    }

    // Forgets every call for help of a chain that is going away.
    void Forget(const JobChain::State* chain) {
        std::lock_guard lock(mutex_);
        size_t kept = 0;
        for (size_t i = 0; i < ticketCount_; ++i) {
            ChainTicket t = tickets_[(ticketHead_ + i) % tickets_.size()];
            if (t.chain != chain) tickets_[(ticketHead_ + kept++) % tickets_.size()] = t;
        }
        ticketCount_ = kept;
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
        const bool wasOnJobThread = onJobThread;
        onJobThread = true;
        batch();
        onJobThread = wasOnJobThread;
        return true;
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> batch;
            ChainTicket ticket;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty() || ticketCount_ > 0; });
                if (ticketCount_ > 0) {
                    ticket = tickets_[ticketHead_];
                    ticketHead_ = (ticketHead_ + 1) % tickets_.size();
                    --ticketCount_;
                    // Counted while the lock is held, so that a chain that forgets its tickets and then waits for
                    // its helpers to leave cannot miss this one.
                    EnterChain(*ticket.chain);
                } else if (queue_.empty()) {
                    return;
                } else {
                    batch = std::move(queue_.front());
                    queue_.pop_front();
                }
            }
            if (ticket.chain) {
                HelpChain(*ticket.chain, ticket.run);
                LeaveChain(*ticket.chain);
            } else {
                batch();
            }
        }
    }

    static constexpr size_t kTicketCapacity = 1024;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<ChainTicket> tickets_;
    size_t ticketHead_ = 0;
    size_t ticketCount_ = 0;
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
                                                          const std::shared_ptr<std::function<void(size_t)>>& fn) {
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
    Detail::StartAfter(h.state_, after.state_, Detail::MakeBatches(h.state_, count, shared));
    return h;
}

JobHandle Jobs::Run(std::function<void()> fn, const JobHandle& after) {
    auto one = [f = std::move(fn)](size_t) { f(); };
    return ParallelFor(1, std::move(one), after);
}

int Jobs::WorkerCount() { return poolGone ? 1 : Pool().Count(); }
bool Jobs::OnJobThread() { return onJobThread; }

// ---- JobChain ----

struct JobChain::State {
    struct Stage {
        Body body;
        size_t batch = 1;
        size_t count = 0;  // elements in the current run
    };
    std::vector<Stage> stages;

    mutable std::mutex mutex;
    std::condition_variable changed;  // a stage started, or the run ended
    uint64_t run = 0;                 // grows with every run; tickets of an older run are stale
    bool running = false;
    size_t stage = 0;
    size_t batches = 0;  // of the current stage
    size_t nextBatch = 0;
    size_t finishedBatches = 0;
    size_t gate = SIZE_MAX;  // the run stops before this stage until the gate is open
    bool gateOpen = false;
    bool held = false;  // the run waits at the gate
    std::exception_ptr error;
    std::atomic<int> helpers{0};  // pool threads holding a ticket of this chain

    static size_t BatchesOf(const Stage& s) { return (s.count + s.batch - 1) / s.batch; }

    // Moves on to the next stage that has work, or ends the run; with the lock held. Answers how many threads
    // to call for the new stage.
    int Advance(size_t from) {
        stage = from;
        if (!error)
            while (stage < stages.size() && BatchesOf(stages[stage]) == 0) ++stage;
        if (error || stage >= stages.size()) {
            running = false;
            held = false;
            changed.notify_all();
            return 0;
        }
        nextBatch = 0;
        finishedBatches = 0;
        if (stage >= gate && !gateOpen) {
            held = true;
            batches = 0;
            changed.notify_all();
            return 0;
        }
        held = false;
        batches = BatchesOf(stages[stage]);
        changed.notify_all();
        return static_cast<int>(std::min<size_t>(batches, static_cast<size_t>(Jobs::WorkerCount())));
    }

    // `forRun` as read under the lock: by now another thread may have ended the run and started the next.
    void Call(int helpersWanted, uint64_t forRun) {
        if (helpersWanted > 0 && !poolGone) Pool().CallForHelp(this, forRun, helpersWanted);
    }

    // Runs batches of run `forRun` while there are any to take in the stages before `until`.
    void Help(uint64_t forRun, size_t until = SIZE_MAX) {
        // Several batches at a time while many are left, so that the threads meet at the lock less often; single
        // ones towards the end of a stage, so that they finish together.
        const size_t threads = static_cast<size_t>(Jobs::WorkerCount()) + 1;
        for (;;) {
            size_t s = 0, b = 0, taken = 0;
            {
                std::lock_guard lock(mutex);
                if (!running || run != forRun || nextBatch >= batches || stage >= until) return;
                s = stage;
                b = nextBatch;
                taken = std::max<size_t>(1, (batches - nextBatch) / (threads * 4));
                nextBatch += taken;
            }
            const Stage& st = stages[s];
            const size_t begin = b * st.batch;
            const size_t end = std::min(st.count, (b + taken) * st.batch);
            std::exception_ptr failed;
            // The main thread helping while it waits counts as a job thread meanwhile.
            const bool wasOnJobThread = onJobThread;
            onJobThread = true;
            try {
                st.body(begin, end);
            } catch (...) {
                failed = std::current_exception();
            }
            onJobThread = wasOnJobThread;
            int wanted = 0;
            bool goesOn = true;
            {
                std::lock_guard lock(mutex);
                if (failed && !error) error = failed;
                finishedBatches += taken;
                if (finishedBatches == batches) wanted = Advance(stage + 1);
                goesOn = stage < until;
            }
            // This thread goes on with the new stage itself, so it calls one helper fewer.
            Call(goesOn ? wanted - 1 : wanted, forRun);
        }
    }
};

namespace {
void HelpChain(JobChain::State& chain, uint64_t run) { chain.Help(run); }
void EnterChain(JobChain::State& chain) { chain.helpers.fetch_add(1); }
void LeaveChain(JobChain::State& chain) { chain.helpers.fetch_sub(1); }
}  // namespace

// What JobChain and GatedJobChain share, on the state alone.
namespace {

void DestroyChain(JobChain::State& s, const std::function<void()>& wait) {
    try {
        wait();
    } catch (const std::exception& e) {
        Log::Error("parallel job failed and nobody waited for it: {}", e.what());
    }
    if (!poolGone) Pool().Forget(&s);
    while (s.helpers.load() > 0) std::this_thread::yield();
}

void AddChainStage(JobChain::State& s, JobChain::Body body, size_t batch) {
    std::lock_guard lock(s.mutex);
    if (s.running) zn::Fail("JobChain::AddStage while a run is going");
    s.stages.push_back({std::move(body), std::max<size_t>(1, batch), 0});
}

int ChainStageCount(const JobChain::State& s) {
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.stages.size());
}

bool StartChain(JobChain::State& s, const size_t* counts, size_t countsSize) {
    int wanted = 0;
    uint64_t run = 0;
    {
        std::lock_guard lock(s.mutex);
        if (s.running) return false;
        for (size_t i = 0; i < s.stages.size(); ++i) s.stages[i].count = i < countsSize ? counts[i] : 0;
        s.error = nullptr;
        run = ++s.run;
        s.running = true;
        s.gateOpen = false;
        s.held = false;
        wanted = s.Advance(0);
    }
    if (poolGone) {
        // Past the pool's end: the caller does the work.
        s.Help(run);
        return true;
    }
    s.Call(wanted, run);
    return true;
}

bool ChainIsDone(const JobChain::State& s) {
    std::lock_guard lock(s.mutex);
    return !s.running;
}

void WaitForChain(JobChain::State& s) {
    for (;;) {
        uint64_t run = 0;
        {
            std::unique_lock lock(s.mutex);
            s.changed.wait(lock, [&s] { return !s.running || s.nextBatch < s.batches; });
            if (!s.running) break;
            run = s.run;
        }
        s.Help(run);
    }
    std::exception_ptr error;
    {
        std::lock_guard lock(s.mutex);
        error.swap(s.error);
    }
    if (error) zn::Fail("parallel job failed: {}", Describe(error));
}

void OpenGateOf(JobChain::State& s) {
    int wanted = 0;
    uint64_t run = 0;
    {
        std::lock_guard lock(s.mutex);
        if (s.gateOpen) return;
        s.gateOpen = true;
        if (!s.running || !s.held) return;
        run = s.run;
        wanted = s.Advance(s.stage);
    }
    if (poolGone) {
        s.Help(run);
        return;
    }
    s.Call(wanted, run);
}

}  // namespace

JobChain::JobChain() : state_(std::make_unique<State>()) {}
JobChain::~JobChain() {
    DestroyChain(*state_, [this] { Wait(); });
}
void JobChain::AddStage(Body body, size_t batch) { AddChainStage(*state_, std::move(body), batch); }
int JobChain::StageCount() const { return ChainStageCount(*state_); }
bool JobChain::Start(const size_t* counts, size_t countsSize) { return StartChain(*state_, counts, countsSize); }
bool JobChain::IsDone() const { return ChainIsDone(*state_); }
void JobChain::Wait() { WaitForChain(*state_); }

// ---- GatedJobChain ----

GatedJobChain::GatedJobChain(size_t gate) : state_(std::make_unique<JobChain::State>()) { state_->gate = gate; }
GatedJobChain::~GatedJobChain() {
    DestroyChain(*state_, [this] { Wait(); });
}
void GatedJobChain::AddStage(Body body, size_t batch) { AddChainStage(*state_, std::move(body), batch); }
int GatedJobChain::StageCount() const { return ChainStageCount(*state_); }
bool GatedJobChain::Start(const size_t* counts, size_t countsSize) { return StartChain(*state_, counts, countsSize); }
bool GatedJobChain::IsDone() const { return ChainIsDone(*state_); }

void GatedJobChain::Wait() {
    OpenGateOf(*state_);
    WaitForChain(*state_);
}

void GatedJobChain::OpenGate() { OpenGateOf(*state_); }

bool GatedJobChain::HoldAtGate() {
    JobChain::State& s = *state_;
    std::lock_guard lock(s.mutex);
    if (s.running && !s.held && s.stage >= s.gate) return false;
    s.gateOpen = false;
    return true;
}

void GatedJobChain::WaitBefore(size_t stage) {
    JobChain::State& s = *state_;
    for (;;) {
        uint64_t run = 0;
        {
            std::unique_lock lock(s.mutex);
            s.changed.wait(lock, [&] { return !s.running || s.held || s.stage >= stage || s.nextBatch < s.batches; });
            if (!s.running || s.held || s.stage >= stage) return;
            run = s.run;
        }
        s.Help(run, stage);
    }
}

}  // namespace zn
