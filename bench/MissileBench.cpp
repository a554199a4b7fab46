// Missiles among a crowd: fifty spores fight the heroine on the creek's west bank while two hundred of her
// missiles fly, each with the attack area that rides on it: boomerang blades that cut on their way out and back,
// and homing stars that end on their first hit. Every frame tops the flight up to the count again, so launching,
// ending and the pools are measured too. The whole frame, without drawing, should take under 4 ms; the run
// without missiles gives the crowd's own share for comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "CreekCrowd.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/LGameObjectManager.h"
#include "combat/MissilesPoolManager.h"
#include "skills/SkillEventAnalysisInfo.h"

namespace {

using creek_bench::KeepHerStanding;
using Model::Logic::LPlayerStatus;

constexpr int kMonsters = 50;
constexpr int kStarSkill = 700;
constexpr int kBladeSkill = 701;

// Her throw as her skill makes it: the launch carries the skill that throws that kind (star volley, boomerang
// blade), which her hits need.
std::shared_ptr<SkillEventAnalysisInfo> Launch(const std::string& missile, int skill) {
    auto info = std::make_shared<SkillEventAnalysisInfo>();
    info->SkillID = skill;
    info->EventName = "LaunchMissile";
    info->EventParams = {"", missile, "1", "0", "0"};
    return info;
}

int LiveMissiles() {
    int n = 0;
    for (const auto& obj : MissilesPoolManager::pool.ListAllNotDespawnObject())
        if (obj && !obj->IsDestroyed() && obj->GetComponent<GameObjectBase>()) ++n;
    return n;
}

class MissileCrowd : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        if (!creek_bench::EnterTheCreek()) {
            state.SkipWithError("the creek did not load");
            return;
        }
        KeepHerStanding();
        crowd = creek_bench::RaiseCrowd(kMonsters);
        if (crowd.empty()) state.SkipWithError("the pool has no spore");
        if (!MissilesPoolManager::GetTemplate("Missile_Boomerang")) state.SkipWithError("the gate has no missiles");
        wanted = static_cast<int>(state.range(0));
        TopUp();
        for (int i = 0; i < 60; ++i) Step();
    }
    void TearDown(benchmark::State&) override {
        MissilesPoolManager::DestroyAll();
        creek_bench::DismissCrowd(crowd);
    }

    // Her throws alternate sides and kinds until the count flies again.
    void TopUp() {
        CharCtr* her = LPlayerStatus::GetCurrentPlayerCharCtr().Get();
        if (!her) return;
        for (int live = LiveMissiles(); live < wanted; ++live) {
            her->m_CharStatesParams->IsCharForword = (thrown & 1) == 0;
            const bool blade = thrown % 4 < 3;
            LGameObjectManager::CreatObjectMultiple(
                her->OwnerRef(), her->OwnerRef(),
                blade ? Launch("Missile_Boomerang", kBladeSkill) : Launch("Missile_Star", kStarSkill), {}, {});
            ++thrown;
        }
        her->m_CharStatesParams->m_EndSkillStatus = false;
    }
    void Step() {
        KeepHerStanding();
        creek_bench::KeepCrowdStanding(crowd);
        TopUp();
        zn::Runtime::Frame();
    }

    std::vector<zn::Ref<zn::SceneObject>> crowd;
    int wanted = 0;
    int64_t thrown = 0;
};

BENCHMARK_DEFINE_F(MissileCrowd, MissilesWithAreasAmongMonstersFrame)(benchmark::State& state) {
    const size_t allocationsBefore = BenchAllocations();
    const int64_t thrownBefore = thrown;
    int64_t frames = 0, samples = 0, live = 0, areas = 0;
    for (auto _ : state) {
        Step();
        ++frames;
        // Counted now and then, outside the measured time.
        if (frames % 30 != 0) continue;
        state.PauseTiming();
        ++samples;
        live += LiveMissiles();
        for (const auto& obj : MissilesPoolManager::pool.ListAllNotDespawnObject())
            if (obj && !obj->IsDestroyed())
                areas += static_cast<int64_t>(obj->GetComponentsInChildren<AreaDetectionCtr>().size());
        state.ResumeTiming();
    }
    const double n = frames ? static_cast<double>(frames) : 1;
    const double sampled = samples ? static_cast<double>(samples) : 1;
    state.counters["live missiles"] = static_cast<double>(live) / sampled;
    state.counters["areas on them"] = static_cast<double>(areas) / sampled;
    state.counters["thrown/frame"] = static_cast<double>(thrown - thrownBefore) / n;
    state.counters["allocs/frame"] = static_cast<double>(BenchAllocations() - allocationsBefore) / n;
}
// Without missiles: the fifty spores' own frame, for comparison.
BENCHMARK_REGISTER_F(MissileCrowd, MissilesWithAreasAmongMonstersFrame)
    ->Arg(0)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
