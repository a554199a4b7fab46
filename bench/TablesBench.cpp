// Table loading and row lookups: a start-up reads every table once, and play looks rows up by id every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "BenchAllocations.h"
#include "Model/DAL/DBase.h"
#include "Model/DAL/DStorage.h"
#include "Model/Logic/data/LBase.h"

namespace Model::Entity {

// Twenty-five columns of the kinds real tables mix: ids, counts, factors, names and parameter texts.
class EBenchRow : public EBase {
public:
    MODEL_RECORD(EBenchRow)
    int I1 = 0, I2 = 0, I3 = 0, I4 = 0, I5 = 0, I6 = 0, I7 = 0, I8 = 0;
    float F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0, F6 = 0;
    bool B1 = false, B2 = false;
    std::string S1, S2, S3, S4, S5, S6, S7, S8;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        // None of the names added below is "ID", so the file's first column can only reach the
        // record through the base's list.
        EBase::DescribeFields(f);
        // Columns are matched to fields by name, so these names have to equal the words in the
        // header that WriteBenchTable writes. A field whose name is not found there silently keeps
        // its default.
        f("I1", &EBenchRow::I1)("I2", &EBenchRow::I2)("I3", &EBenchRow::I3)("I4", &EBenchRow::I4);
        f("I5", &EBenchRow::I5)("I6", &EBenchRow::I6)("I7", &EBenchRow::I7)("I8", &EBenchRow::I8);
        f("F1", &EBenchRow::F1)("F2", &EBenchRow::F2)("F3", &EBenchRow::F3)("F4", &EBenchRow::F4);
        f("F5", &EBenchRow::F5)("F6", &EBenchRow::F6)("B1", &EBenchRow::B1)("B2", &EBenchRow::B2);
        f("S1", &EBenchRow::S1)("S2", &EBenchRow::S2)("S3", &EBenchRow::S3)("S4", &EBenchRow::S4);
        f("S5", &EBenchRow::S5)("S6", &EBenchRow::S6)("S7", &EBenchRow::S7)("S8", &EBenchRow::S8);
    }
};

}  // namespace Model::Entity

namespace {

using Model::Entity::EBenchRow;

std::filesystem::path BenchRoot() {
    // Worked out once, so the writer and SetContentRoot agree on one folder. The process id keeps
    // two runs at the same time out of each other's files.
    static const auto root = std::filesystem::temp_directory_path() / ("zn_tables_bench_" + std::to_string(::getpid()));
    return root;
}

void WriteBenchTable(int rows) {
    std::filesystem::create_directories(BenchRoot() / "csv");
    // Opening truncates, so a later benchmark with another row count replaces the table. The
    // stream closes when the function returns, which completes the file before anything reads it.
    std::ofstream out(BenchRoot() / "csv" / "BenchRow.csv", std::ios::binary);
    out << "ID,I1,I2,I3,I4,I5,I6,I7,I8,F1,F2,F3,F4,F5,F6,B1,B2,S1,S2,S3,S4,S5,S6,S7,S8\n";
    for (int i = 1; i <= rows; ++i) {
        out << i;
        // Values stay below 1000: row 300 gives 300 * 4 % 1000 = 200 for I4.
        for (int k = 1; k <= 8; ++k) out << ',' << (i * k) % 1000;
        // Row 103 gives 3 * 0.25 + 2 = 2.75 for F2.
        for (int k = 1; k <= 6; ++k) out << ',' << (i % 100) * 0.25f + static_cast<float>(k);
        out << ",True,False";
        // The quoted cell holds a comma that must not split it, and the empty cell falls on S5.
        out << ",Monster_" << i << ",\"a,b\",Slash*0.5*1*2*3*4*False*True*6,Fx_Hit,,Roar|Rage,名字" << i << ",0*1*2";
        out << '\n';
    }
}

void LoadTable(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    WriteBenchTable(rows);
    Model::DAL::DStorage::SetContentRoot(BenchRoot());
    for (auto _ : state) {
        // Without this the second pass would find the table cached and time only a lookup.
        Model::DAL::DBase::UnLoad<EBenchRow>();
        auto& table = Model::DAL::DBase::MakeSureToCache<EBenchRow>();
        // An unreadable file gives an empty table and no exception, so only the count shows that
        // nothing was loaded.
        if (static_cast<int>(table.Count()) != rows) state.SkipWithError("rows went missing");
        benchmark::DoNotOptimize(&table);
    }
    state.SetComplexityN(rows);
    state.counters["rows"] = rows;
}
BENCHMARK(LoadTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Both counters are initialised with constants, so they are ready even when another file's static
// constructor allocates before main.
thread_local size_t allocations = 0;
std::atomic<size_t> allAllocations{0};

void LookUpById(benchmark::State& state) {
    WriteBenchTable(10000);
    Model::DAL::DStorage::SetContentRoot(BenchRoot());
    // Loads the table outside the timed loop. If LoadTable ran before, its table is still cached
    // and is used as it is; ids 1 to 10000 exist in that one too.
    Model::DAL::DBase::MakeSureToCache<EBenchRow>();
    int id = 1;
    const size_t before = allocations;
    for (auto _ : state) {
        auto row = Model::Logic::LBase::Get<EBenchRow>(id);
        benchmark::DoNotOptimize(row.get());
        // Walks the ids 1 to 10000 and wraps: 10000 % 10000 + 1 = 1.
        id = id % 10000 + 1;
    }
    // The total over all iterations of this run, counted on this thread only.
    state.counters["allocations"] = static_cast<double>(allocations - before);
}
BENCHMARK(LookUpById);

}  // namespace

size_t BenchAllocations() { return allocations; }
size_t BenchAllocationsAllThreads() { return allAllocations.load(std::memory_order_relaxed); }

// Counts allocations for the lookup benchmark; for the rest of the program it only adds one increment.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
    ++allocations;
    allAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete have to hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
