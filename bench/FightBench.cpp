// Attribute sets: the recalculation folds one status set per layer count into the working set, and the item pages
// read attributes by name.
#include <benchmark/benchmark.h>

#include "Model/Entity/StatusAttributeRecords.h"

namespace {

using namespace Model::Entity;

void BM_MergeStatusSetForLayers(benchmark::State& state) {
    EStatusFightAttribute status;
    status.Attack = 5;
    status.MoveSpeed = 0.1f;
    status.DefendScale = 0.2f;
    EFightRoleAttribute working;
    for (auto _ : state) {
        working.Merge(*status.ConvertToEntity(3));
        benchmark::DoNotOptimize(working);
    }
}
BENCHMARK(BM_MergeStatusSetForLayers);

void BM_ReadAttributeByName(benchmark::State& state) {
    EFightRoleAttribute set;
    set.PenetrateScale = 0.25f;
    for (auto _ : state) benchmark::DoNotOptimize(set.GetAttrValue("Penetrate"));
}
BENCHMARK(BM_ReadAttributeByName);

}  // namespace
