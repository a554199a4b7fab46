// Lookups through the secondary indexes: play asks for the events of an owner, the objects of a gate or a skill by
// its code many times a frame, so these must cost one hashed access per key and allocate nothing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BenchAllocations.h"
#include "Model/DAL/DStorage.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/data/LObjectIndex.h"

using Model::Logic::LObjectIndex;
using namespace Model::Entity;

namespace {

constexpr int kRows = 10000;

// Ten thousand rows in each indexed table, a hundred rows under each owner.
void WriteIndexTables() {
    static bool written = false;
    if (written) return;
    written = true;
    const auto root = std::filesystem::temp_directory_path() / ("zn_index_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "csv");
    auto table = [&](const char* name, const char* header, auto row) {
        std::ofstream out(root / "csv" / (std::string(name) + ".csv"), std::ios::binary);
        out << header << '\n';
        for (int i = 1; i <= kRows; ++i) row(out, i), out << '\n';
    };
    table("Config", "ID,Key,Value", [](std::ostream& o, int i) { o << i << ",Key" << i << ",1"; });
    table("GateObject", "ID,GateID,Name,Type",
          [](std::ostream& o, int i) { o << i << ',' << i % 100 << ",Obj" << i << ",NPCBorn"; });
    table("StatusEvent", "ID,Type,OwnerID,IndexID",
          [](std::ostream& o, int i) { o << i << ",StatusLoopEvent," << i % 100 << ',' << i % 5; });
    table("DropModel", "ID,ModelName,PropsID", [](std::ostream& o, int i) { o << i << ",World," << i; });
    table("Skills", "ID,CharName,ClipName",
          [](std::ostream& o, int i) { o << i << ",Role" << i % 50 << ",Clip_" << i; });
    table("Role", "ID,RoleName", [](std::ostream& o, int i) { o << i << ",Role" << i; });
    Model::DAL::DStorage::SetContentRoot(root);
}

template <class Lookup>
void Measure(benchmark::State& state, Lookup lookup) {
    WriteIndexTables();
    lookup(1);  // builds the index
    int key = 0;
    const size_t before = BenchAllocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(key));
        key = (key + 7) % kRows;
    }
    state.counters["allocations"] = static_cast<double>(BenchAllocations() - before);
}

void ListGateObjByGateID(benchmark::State& state) {
    Measure(state, [](int k) { return LObjectIndex::ListGateObjByGateID(k % 100).size(); });
}
BENCHMARK(ListGateObjByGateID);

void ListStatusEventByThreeKeys(benchmark::State& state) {
    Measure(state, [](int k) {
        return LObjectIndex::ListStatusEventByEventTypeAndOwnerIdAndLayer(ModelType::StatusLoopEvent, k % 100, k % 5)
            .size();
    });
}
BENCHMARK(ListStatusEventByThreeKeys);

void GetDropModeByPropsID(benchmark::State& state) {
    Measure(state, [](int k) { return LObjectIndex::GetDropModeByPropsID(k).get(); });
}
BENCHMARK(GetDropModeByPropsID);

void GetSkillByCode(benchmark::State& state) {
    Measure(state, [](int k) { return LObjectIndex::GetSkillByCode(k).get(); });
}
BENCHMARK(GetSkillByCode);

// Lookups by name copy their rows into a new list by design; shown for comparison.
void GetRoleByRoleName(benchmark::State& state) {
    Measure(state, [](int k) { return LObjectIndex::GetRoleByRoleName(k % 2 ? "Role17" : "Role4242").get(); });
}
BENCHMARK(GetRoleByRoleName);

}  // namespace
