// The frame's fixed cost and the scene-wide find, both of which the game pays every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

// Data only: nothing to call per frame.
struct Marker : zn::Component {
    int value = 0;
};

// One small call per frame.
struct Ticker : zn::Component {
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

template <class C = Marker>
void Populate(int count) {
    zn::Scene::Clear();
    for (int i = 0; i < count; ++i) {
        auto& o = zn::SceneObject::Create("object " + std::to_string(i));
        o.AddComponent<C>();
    }
    zn::Runtime::Frame();  // first frames done
}

// Must stay under 0.1 ms: idle objects cost nothing per frame.
void BM_FrameWithIdleObjects(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) zn::Runtime::Frame();
    zn::Scene::Clear();
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// For comparison: the cost of a per-frame callback.
void BM_FrameWithTickingObjects(benchmark::State& state) {
    Populate<Ticker>(static_cast<int>(state.range(0)));
    for (auto _ : state) zn::Runtime::Frame();
    zn::Scene::Clear();
}
BENCHMARK(BM_FrameWithTickingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Must not grow with the scene.
void BM_FindByName(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Populate(count);
    const std::string name = "object " + std::to_string(count / 2);
    for (auto _ : state) benchmark::DoNotOptimize(zn::Scene::Find(name));
    zn::Scene::Clear();
}
BENCHMARK(BM_FindByName)->Arg(100)->Arg(10000);

}  // namespace

namespace {

// Pools park many inactive objects under one name; finding the one active object must not walk them.
void BM_FindByNameAmongParkedTwins(benchmark::State& state) {
    zn::Scene::Clear();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) zn::SceneObject::Create("Effect(Clone)").SetActive(false);
    zn::SceneObject::Create("Effect(Clone)");
    for (auto _ : state) benchmark::DoNotOptimize(zn::Scene::Find("Effect(Clone)"));
    zn::Scene::Clear();
}
BENCHMARK(BM_FindByNameAmongParkedTwins)->Arg(100)->Arg(10000);

}  // namespace
