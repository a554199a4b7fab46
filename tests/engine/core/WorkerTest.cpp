#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/GatedJobChain.h"
#include "engine/core/Worker.h"
#include "support/LogWatch.h"

using namespace zn;
using namespace std::chrono_literals;

TEST(Worker, TasksRunInPostingOrderOffTheMainThread) {
    std::vector<int> order;
    std::thread::id ran;
    for (int i = 0; i < 200; ++i) {
        Worker::Post([&order, &ran, i] {
            if (i == 0) std::this_thread::sleep_for(5ms);  // later tasks must still wait their turn
            order.push_back(i);
            ran = std::this_thread::get_id();
        });
    }
    Worker::Drain();
    EXPECT_EQ(Worker::Pending(), 0u);
    std::vector<int> want(200);
    std::iota(want.begin(), want.end(), 0);
    EXPECT_EQ(order, want);
    EXPECT_NE(ran, std::this_thread::get_id());
}

TEST(Worker, DrainWaitsForTheRunningTaskAndPendingCounts) {
    std::atomic<bool> release{false}, done{false};
    Worker::Post([&] {
        while (!release) std::this_thread::sleep_for(1ms);
    });
    Worker::Post([&] { done = true; });
    EXPECT_EQ(Worker::Pending(), 2u);
    std::thread opener([&] {
        std::this_thread::sleep_for(20ms);
        release = true;
    });
    Worker::Drain();
    EXPECT_TRUE(done);
    opener.join();
}

TEST(Worker, AFailingTaskIsLoggedAndTheNextOnesRun) {
    test::LogWatch log;
    log.Expect("background task failed: disk on fire");
    bool after = false;
    Worker::Post([] { Fail("disk on fire"); });
    Worker::Post([] { throw 5; });
    Worker::Post([&] { after = true; });
    Worker::Drain();
    log.Expect("unknown exception");
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Saw("disk on fire"));
    EXPECT_TRUE(log.Saw("unknown exception"));
}

TEST(Worker, TasksCanPostMoreTasks) {
    std::vector<int> order;
    // Both tasks are queued before the first runs; a task posted by a task goes behind them.
    std::promise<void> queued;
    std::shared_future<void> ready = queued.get_future().share();
    Worker::Post([ready] { ready.wait(); });
    Worker::Post([&] {
        order.push_back(1);
        Worker::Post([&] { order.push_back(3); });
    });
    Worker::Post([&] { order.push_back(2); });
    queued.set_value();
    Worker::Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Worker, DrainInsideATaskDoesNotHang) {
    test::LogWatch log;
    log.Expect("Drain called from a worker task");
    Worker::Post([] { Worker::Drain(); });
    Worker::Drain();
    EXPECT_TRUE(log.Saw("Drain called from a worker task"));
}

// The program may end with tasks still queued; they finish before it exits. Work handed over later still, from
// code that runs after the threads are gone, is done on the spot.
TEST(Worker, QueuedTasksFinishAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whose worker has not started yet
    EXPECT_EXIT(
        {
            static std::atomic<int> count{0};
            std::atexit([] {
                if (count != 50) std::_Exit(1);
                Worker::Post([] { ++count; });
                Jobs::ParallelFor(10, [](size_t) { ++count; }).Wait();
                std::_Exit(count == 61 ? 0 : 2);
            });
            for (int i = 0; i < 50; ++i)
                Worker::Post([] {
                    std::this_thread::sleep_for(1ms);
                    ++count;
                });
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Jobs, ParallelForVisitsEveryIndexOnce) {
    std::vector<std::atomic<int>> hits(10007);
    JobHandle h = Jobs::ParallelFor(hits.size(), [&](size_t i) { ++hits[i]; });
    h.Wait();
    EXPECT_TRUE(h.IsDone());
    for (auto& n : hits) ASSERT_EQ(n.load(), 1);
    EXPECT_GE(Jobs::WorkerCount(), 1);
    Jobs::ParallelFor(0, [](size_t) { FAIL(); }).Wait();
    JobHandle none;
    EXPECT_TRUE(none.IsDone());
    none.Wait();
}

TEST(Jobs, DependentJobStartsAfterTheOneItWaitsFor) {
    std::vector<int> data(1000);
    std::atomic<bool> release{false};
    JobHandle fill = Jobs::Run([&] {
        while (!release) std::this_thread::sleep_for(1ms);
        std::iota(data.begin(), data.end(), 0);
    });
    std::vector<int> doubled(1000);
    JobHandle twice = Jobs::ParallelFor(
        data.size(), [&](size_t i) { doubled[i] = data[i] * 2; }, fill);
    std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(twice.IsDone());
    release = true;
    twice.Wait();
    EXPECT_TRUE(fill.IsDone());
    for (size_t i = 0; i < doubled.size(); ++i) ASSERT_EQ(doubled[i], static_cast<int>(2 * i));
    // A job after a finished one starts at once.
    int x = 0;
    Jobs::Run([&] { x = 1; }, fill).Wait();
    EXPECT_EQ(x, 1);
}

TEST(Jobs, FailureReachesWhoeverWaits) {
    std::atomic<int> ran{0};
    JobHandle bad = Jobs::ParallelFor(100, [&](size_t i) {
        ++ran;
        if (i == 37) Fail("element {} broke", i);
    });
    JobHandle next = Jobs::Run([&] { ran = -1000; }, bad);
    EXPECT_THROW(
        {
            try {
                next.Wait();
            } catch (const Error& e) {
                EXPECT_NE(std::string(e.what()).find("element 37 broke"), std::string::npos);
                throw;
            }
        },
        Error);
    EXPECT_GT(ran.load(), 0);  // the job after the failed one did not run
    EXPECT_THROW(bad.Wait(), Error);
}

TEST(Jobs, AnUnobservedFailureIsLogged) {
    test::LogWatch log;
    log.Expect("nobody waited");
    // The last holder of the job may be a pool thread, so the line can come a moment after the job is done.
    std::atomic<bool> seen{false};
    int sink = Log::AddSink([&](LogLevel, std::string_view text) {
        if (text.find("lost") != std::string_view::npos) seen = true;
    });
    {
        JobHandle bad = Jobs::Run([] { Fail("lost"); });
        while (!bad.IsDone()) std::this_thread::sleep_for(1ms);
    }
    for (int i = 0; i < 2000 && !seen; ++i) std::this_thread::sleep_for(1ms);
    Log::RemoveSink(sink);
    EXPECT_TRUE(seen);
}

TEST(Jobs, WaitingInsideAJobDoesNotDeadlock) {
    std::atomic<int> sum{0};
    JobHandle outer = Jobs::ParallelFor(16, [&](size_t) { Jobs::ParallelFor(64, [&](size_t) { ++sum; }).Wait(); });
    outer.Wait();
    EXPECT_EQ(sum.load(), 16 * 64);
}

// A chain of three stages whose last one waits behind a gate: the first two run by themselves, the last only once
// the gate opens, and holding the gate again works only until the stage has begun.
TEST(JobChain, TheStagesBehindTheGateWaitUntilItOpens) {
    std::vector<std::atomic<int>> ran(3);
    GatedJobChain chain(2);
    for (int s = 0; s < 3; ++s)
        chain.AddStage(
            [&ran, s](size_t begin, size_t end) { ran[static_cast<size_t>(s)] += static_cast<int>(end - begin); }, 4);
    const size_t counts[] = {10, 10, 10};
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(chain.Start(counts, 3));
        chain.WaitBefore(2);
        EXPECT_EQ(ran[0], 10 * run);
        EXPECT_EQ(ran[1], 10 * run);
        // Nothing passes the gate, however long one waits.
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(ran[2], 10 * (run - 1));
        EXPECT_FALSE(chain.IsDone());
        EXPECT_FALSE(chain.Start(counts, 3)) << "a run waiting at the gate is still going";
        EXPECT_TRUE(chain.HoldAtGate());
        if (run == 1) {
            chain.OpenGate();
            while (!chain.IsDone()) std::this_thread::yield();
        } else {
            chain.Wait();  // opens the gate itself
        }
        EXPECT_EQ(ran[2], 10 * run);
        EXPECT_TRUE(chain.IsDone());
    }
    // Once the last stage has begun, it cannot be held back.
    std::atomic<bool> release{false};
    GatedJobChain slow(0);
    slow.AddStage(
        [&release](size_t, size_t) {
            while (!release) std::this_thread::yield();
        },
        1);
    const size_t one[] = {1};
    ASSERT_TRUE(slow.Start(one, 1));
    slow.OpenGate();
    EXPECT_FALSE(slow.HoldAtGate());
    release = true;
    slow.Wait();
}
