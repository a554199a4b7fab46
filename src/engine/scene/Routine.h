#pragma once
// Routines: C++20 coroutines owned by a component. A routine runs at once up to its first wait and then waits a
// frame, scaled seconds, a condition, a request or another routine:
//
//   zn::Routine DoorObj::Open() {
//       co_await zn::WaitSeconds(0.5f);
//       co_await zn::WaitFrame();
//   }
//   StartRoutine(Open());
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace zn {

class Component;

// Something that finishes later: an asset load, a web request, a scene load.
class AsyncRequest {
public:
    virtual ~AsyncRequest() = default;
    virtual bool IsDone() const = 0;
};

struct RoutineWait {
    enum class Kind { None, Frame, Seconds, UnscaledSeconds, Until, Request, Routine };
    Kind kind = Kind::None;
    double until = 0;  // for the timed waits: the time to resume at
    std::function<bool()> condition;
    std::shared_ptr<AsyncRequest> request;
    std::coroutine_handle<> child;  // a nested routine

    static RoutineWait Of(Kind k, double until = 0) {
        RoutineWait w;
        w.kind = k;
        w.until = until;
        return w;
    }
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        std::coroutine_handle<> parent;  // awaiting routine, resumed by the scheduler when this one ends
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it inside the caller's and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(std::coroutine_handle<promise_type> parent) {
        parent.promise().wait.kind = RoutineWait::Kind::Routine;
        parent.promise().wait.child = handle_;
        handle_.promise().parent = parent;
    }
    void await_resume();

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The handle that StartRoutine answers; it reads as finished once the routine ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class Component;
    friend class RoutineRunner;
    uint64_t id_ = 0;
};

namespace detail {
double ScaledNow();
double UnscaledNow();
}  // namespace detail

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().wait = RoutineWait::Of(RoutineWait::Kind::Frame); }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait::Of(RoutineWait::Kind::Seconds, detail::ScaledNow() + seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitUnscaledSeconds {
    float seconds;
    explicit WaitUnscaledSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait::Of(RoutineWait::Kind::UnscaledSeconds, detail::UnscaledNow() + seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const {
        auto w = RoutineWait::Of(RoutineWait::Kind::Until);
        w.condition = condition;
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};

struct WaitFor {
    std::shared_ptr<AsyncRequest> request;
    explicit WaitFor(std::shared_ptr<AsyncRequest> r) : request(std::move(r)) {}
    bool await_ready() const { return !request || request->IsDone(); }
    void await_suspend(Routine::Handle h) const {
        auto w = RoutineWait::Of(RoutineWait::Kind::Request);
        w.request = request;
        h.promise().wait = std::move(w);
    }
    void await_resume() const noexcept {}
};

}  // namespace zn
