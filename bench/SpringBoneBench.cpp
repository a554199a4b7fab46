// 700 spring-bone chains of 20 bones each, every chain on a holder that bobs up and down: what a frame costs the
// main thread (the late step, bringing the bones up to date after their holders moved, and any wait for the
// chains' jobs), how often a frame got a step, and what it allocates on any thread. Between two frames the loop rests
// as long as showing a picture takes, which is when the jobs write the bones back.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "BenchAllocations.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/SpringBone.h"
#include "presentation/SpringBoneManager.h"

using namespace zn;

namespace {

constexpr int kChains = SpringBoneManager::MAX_HEAD_LENGTH;
constexpr int kBones = SpringBoneManager::SINGLE_HEAD_PARTICLE_SIZE;

void SpringBoneChains(benchmark::State& state) {
    std::vector<SceneObject*> holders;
    const int chains = static_cast<int>(state.range(0));
    const auto rest = std::chrono::microseconds(state.range(1));
    for (int c = 0; c < chains; ++c) {
        SceneObject& holder = SceneObject::Create("Holder");
        holder.SetPosition({static_cast<float>(c % 50), static_cast<float>(c / 50) * 3.f, 0});
        SceneObject* bone = &SceneObject::Create("Hair", &holder);
        SceneObject* root = bone;
        root->SetActive(false);
        for (int b = 1; b < kBones; ++b) {
            SceneObject::Create("Geo", bone).SetLocalPosition({0, -0.05f, 0});
            bone = &SceneObject::Create("Hair" + std::to_string(b), bone);
            bone->SetLocalPosition({0.02f, -0.1f, 0});
        }
        auto& chain = root->AddComponent<SpringBone>();
        chain.m_Gravity = {0, -0.003f, 0};
        chain.m_Damping = 0.2f;
        chain.m_Elasticity = 0.05f;
        chain.m_Stiffness = 0.1f;
        root->SetActive(true);
        holders.push_back(&holder);
    }
    Runtime::Frame();
    Runtime::Frame();
    SpringBoneManager::Get().CompleteTransformJobs();

    const size_t allocationsBefore = BenchAllocationsAllThreads();
    int64_t frames = 0;
    const uint64_t stepsBefore = SpringBoneManager::Get().StepCount();
    for (auto _ : state) {
        // The characters' own movement is not the chains' cost (but bringing the bones up to date after it is).
        state.PauseTiming();
        const float bob = std::sin(static_cast<float>(frames) * 0.2f) * 0.05f;
        for (SceneObject* h : holders) h->Translate({0, bob, 0});
        state.ResumeTiming();
        Runtime::Frame();
        ++frames;
        if (rest.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(rest);
            state.ResumeTiming();
        }
    }
    // Counted before the counters are written: each new counter is an allocation of the benchmark's own.
    const size_t allocations = BenchAllocationsAllThreads() - allocationsBefore;
    const double n = frames ? static_cast<double>(frames) : 1;
    state.counters["chains"] = SpringBoneManager::Get().Count();
    state.counters["steps/frame"] = static_cast<double>(SpringBoneManager::Get().StepCount() - stepsBefore) / n;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / n;
    Runtime::Quit();
}
// The chains, with the rest between frames (microseconds) that a 60 Hz picture leaves and with none at all; and no
// chains, for what the frame itself costs and allocates.
BENCHMARK(SpringBoneChains)->Args({kChains, 8000})->Args({kChains, 0})->Args({0, 8000})->Unit(benchmark::kMillisecond);

}  // namespace
