// 700 spring-bone chains of 20 bones each, every chain on a holder that bobs up and down: what a frame costs the
// main thread (resetting the bones, the late step, and waiting for the step's jobs, which the next frame's start
// does),
// and what it allocates on any thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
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

    const size_t allocationsBefore = BenchAllocationsAllThreads();
    double lateStep = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // The characters' own movement is not the chains' cost.
        state.PauseTiming();
        const float bob = std::sin(static_cast<float>(frames) * 0.2f) * 0.05f;
        for (SceneObject* h : holders) h->Translate({0, bob, 0});
        state.ResumeTiming();
        Runtime::Frame();
        // Counted here rather than at the next frame's start, so that nothing else overlaps it: the worst case.
        SpringBoneManager& manager = SpringBoneManager::Get();
        manager.CompleteTransformJobs();
        ++frames;
        // The late step alone, once more and outside the measured time.
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        manager.StartTransformJobs();
        lateStep += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        manager.CompleteTransformJobs();
        state.ResumeTiming();
    }
    const double n = frames ? static_cast<double>(frames) : 1;
    state.counters["chains"] = SpringBoneManager::Get().Count();
    state.counters["late step us"] = lateStep / n;
    state.counters["allocs/frame"] = static_cast<double>(BenchAllocationsAllThreads() - allocationsBefore) / n;
    Runtime::Quit();
}
// With no chains: what the frame itself costs and allocates, for comparison.
BENCHMARK(SpringBoneChains)->Arg(kChains)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
