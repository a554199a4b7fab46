// A crowd of spores fighting the heroine on the creek's west bank: the whole frame (per-frame work, physics
// steps, animation) without drawing. Fifty should take under 3 ms a frame and two hundred no more than five
// times that. Each monster's warn detection scans every character once a second, so the scans are spread over
// the frames as the monsters were born.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchAllocations.h"
#include "CreekCrowd.h"
#include "characters/CharCtr.h"
#include "npc/AIContorller.h"

namespace {

using creek_bench::KeepHerStanding;
using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

class Crowd : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        if (!creek_bench::EnterTheCreek()) {
            state.SkipWithError("the creek did not load");
            return;
        }
        KeepHerStanding();
        if (const CharCtr* her = LPlayerStatus::GetCurrentPlayerCharCtr().Get(); !her || her->IsInDeading) {
            state.SkipWithError("the heroine is not standing");
            return;
        }
        crowd = creek_bench::RaiseCrowd(static_cast<int>(state.range(0)));
        if (state.range(0) > 0 && crowd.empty()) state.SkipWithError("the pool has no spore");
    }
    void TearDown(benchmark::State&) override { creek_bench::DismissCrowd(crowd); }

    std::vector<zn::Ref<zn::SceneObject>> crowd;
};

BENCHMARK_DEFINE_F(Crowd, FightingMonstersFrame)(benchmark::State& state) {
    const size_t allocationsBefore = BenchAllocations();
    int64_t frames = 0;
    for (auto _ : state) {
        KeepHerStanding();
        zn::Runtime::Frame();
        ++frames;
    }
    int fighting = 0;
    for (const auto& o : crowd)
        if (const AIContorller* ai = o ? o->GetComponent<AIContorller>() : nullptr) fighting += ai->IsInFighting();
    state.counters["fighting"] = fighting;
    const CharCtr* her = LPlayerStatus::GetCurrentPlayerCharCtr().Get();
    state.counters["heroine standing"] = her && !her->IsInDeading && !LGame::IsStop;
    state.counters["allocs/frame"] =
        frames ? static_cast<double>(BenchAllocations() - allocationsBefore) / static_cast<double>(frames) : 0;
}
// No monsters: the gate's own frame, for comparison.
BENCHMARK_REGISTER_F(Crowd, FightingMonstersFrame)
    ->Arg(0)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
