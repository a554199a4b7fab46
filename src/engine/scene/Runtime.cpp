#include "engine/scene/Runtime.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Systems.h"
#include "engine/scene/TransformJobs.h"

namespace zn {

void Runtime::Guard(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ++SceneRuntime::Get().caughtErrors;
        Log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        ++SceneRuntime::Get().caughtErrors;
        Log::Error("{} failed", what);
    }
}

int Runtime::CaughtErrors() { return SceneRuntime::Get().caughtErrors; }

namespace detail {
void RunTimedCalls();
void RunRoutines();
void FinishSceneLoad();
}  // namespace detail

void Runtime::Frame(double unscaledDelta, bool draw) {
    auto& rt = SceneRuntime::Get();
    // Jobs that write transforms stop (or are kept from starting) until this frame is over; jobs still busy with
    // their own data go on.
    TransformJobs::PauseAll();
    Time::BeginFrame(unscaledDelta);

    rt.RunFirstFrames();

    // Physics: fixed steps of scaled time, bounded so that a long stall does not spiral.
    rt.stepAccumulator += static_cast<double>(Time::Delta());
    int steps = 0;
    const double step = Time::Step();
    while (rt.stepAccumulator + 1e-9 >= step && steps < kMaxStepsPerFrame) {
        rt.stepAccumulator -= step;
        ++steps;
        rt.RunFirstFrames();
        Time::EnterStep(true);
        Guard("physics sync", [] { systems::PhysicsBeforeSteps(); });
        rt.CallList(rt.step, kCallsStep, &Component::OnStep);
        Guard("physics", [&] { systems::PhysicsSimulate(static_cast<float>(step)); });
        Guard("contacts", [] { systems::PhysicsReportContacts(); });
        Time::EnterStep(false);
    }
    if (steps == kMaxStepsPerFrame && rt.stepAccumulator > step) rt.stepAccumulator = 0;

    Guard("input", [] { systems::PointerAndKeys(); });

    rt.RunFirstFrames();
    rt.CallList(rt.frame, kCallsFrame, &Component::OnFrame);
    Guard("timed calls", [] { detail::RunTimedCalls(); });
    Guard("routines", [] { detail::RunRoutines(); });
    Guard("tweens", [] { systems::Tweens(); });

    Guard("animation", [] { systems::Animation(); });

    rt.CallList(rt.late, kCallsLateFrame, &Component::OnLateFrame);
    Guard("audio", [] { systems::AudioFrame(); });
    TransformJobs::StartAll();

    // Delayed destruction that fell due.
    if (!rt.delayedDestroys.empty()) {
        auto due = std::move(rt.delayedDestroys);
        rt.delayedDestroys.clear();
        for (auto& d : due) {
            if (!d.target) continue;
            if (d.at <= Time::Now())
                SceneObject::Destroy(*d.target);
            else
                rt.delayedDestroys.push_back(d);
        }
    }
    // Destroying waits for the jobs that read transforms by itself; a new scene waits for every job.
    if (!rt.pendingLoad.empty()) TransformJobs::CompleteAll();
    rt.ProcessDestroys();
    Guard("scene load", [] { detail::FinishSceneLoad(); });
    rt.ProcessDestroys();

    // Drawn as the transforms stand: the jobs started above only read them while the frame lasts.
    if (draw) Guard("drawing", [] { systems::Draw(); });
    rt.FreeGraveyard();
    TransformJobs::LetAllWrite();
}

void Runtime::Frames(int count, bool draw) {
    for (int i = 0; i < count; ++i) Frame(1.0 / 60.0, draw);
}

void Runtime::Quit() {
    auto& rt = SceneRuntime::Get();
    TransformJobs::CompleteAll();
    Scene::ForEachActive([](SceneObject& o) {
        for (auto& c : o.Components())
            if (!c->IsDestroyed()) {
                Component* p = c.get();
                Guard("OnQuit", [p] { p->OnQuit(); });
            }
    });
    Worker::Drain();
    Scene::Clear();
    rt.FreeGraveyard();
}

void Runtime::RequestQuit() { SceneRuntime::Get().quitRequested = true; }
bool Runtime::QuitRequested() { return SceneRuntime::Get().quitRequested; }

}  // namespace zn
