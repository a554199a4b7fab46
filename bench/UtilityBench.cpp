// The toolbox on hot paths: a pooled effect handed out and given back, a child found by name in a figure, and a
// save text packed and unpacked for the cloud.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "utility/ObjectPoolManager.h"
#include "utility/Utility.h"
#include "utility/ZipHelper.h"

using namespace zn;

static void BM_PoolSpawnAndDespawn(benchmark::State& state) {
    ObjectPoolManager pools;
    SceneObject& hit = SceneObject::Create("Hit");
    for (int i = 0; i < 8; ++i) SceneObject::Create("Part", &hit);
    pools.AddPool("EffectPool", 16, hit);
    SceneObject& hand = SceneObject::Create("Hand");
    for (auto _ : state) {
        // The spawn asks by the object's name, "Hit", and not by the pool's name. Giving the
        // object back in the same pass keeps at most one out at a time.
        SceneObject* o = pools.SpawnObject("Hit", &hand);
        benchmark::DoNotOptimize(o);
        pools.DespawnObject(o);
    }
}
BENCHMARK(BM_PoolSpawnAndDespawn);

static void BM_FindChildInAFigure(benchmark::State& state) {
    SceneObject& root = SceneObject::Create("Hero");
    SceneObject* parent = &root;
    for (int i = 0; i < 40; ++i) {
        SceneObject& bone = SceneObject::Create("Bone" + std::to_string(i), parent);
        // Every fourth bone becomes the next parent: Bone0 to Bone3 hang on Hero, Bone4 to Bone7
        // on Bone3, and Bone39 sits ten levels down as the last one made. The search spells it in
        // capitals.
        if (i % 4 == 3) parent = &bone;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Utility::FindChild(&root, "BONE39"));
}
BENCHMARK(BM_FindChildInAFigure);

static void BM_GZipRoundTripOfASave(benchmark::State& state) {
    // Whole copies of one entry are added until 65536 bytes are reached, so the text may end
    // slightly longer and is very repetitive.
    std::string save;
    while (save.size() < 64 * 1024) save += R"({"ID":"SaveGameStatus_20261228","Gold":1234,"MapName":"第一关"},)";
    for (auto _ : state) {
        const std::string packed = ZipHelper::GZipCompress(save);
        benchmark::DoNotOptimize(ZipHelper::GZipDeCompress(packed));
    }
    // Counts the unpacked size once per pass, although a pass both packs and unpacks.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(save.size()));
}
BENCHMARK(BM_GZipRoundTripOfASave);
