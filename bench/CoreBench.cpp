// Stored records: writing and reading a large save, and copying one through its field list.
#include <benchmark/benchmark.h>

#include "engine/core/Fields.h"
#include "engine/core/Records.h"

namespace {

// The members cover different kinds of stored value: text, whole numbers of two widths, both
// floating types, a list and a vector. DescribeFields is what the JSON and copy benchmarks work
// through, so a new member counts in them only once it is listed there.
struct BenchItem {
    std::string ID;
    int PropsID = 0;
    int Quality = 0;
    float Pow = 0;
    double Value = 0;
    int64_t Time = 0;
    std::vector<int> Skills;
    zn::Vec3 Position{0};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("ID", &BenchItem::ID)("PropsID", &BenchItem::PropsID)("Quality", &BenchItem::Quality);
        f("Pow", &BenchItem::Pow)("Value", &BenchItem::Value)("Time", &BenchItem::Time);
        f("Skills", &BenchItem::Skills)("Position", &BenchItem::Position);
    }
};

struct BenchSave {
    std::string Name = "bench";
    std::vector<BenchItem> Items;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Name", &BenchSave::Name)("Items", &BenchSave::Items);
    }
};

// About 500 KB of JSON text.
BenchSave MakeSave() {
    BenchSave s;
    for (int i = 0; i < 2600; ++i) {
        BenchItem it;
        // Starting from a twelve-digit number keeps all IDs the same length, for item 5 ending in
        // 100000000005.
        it.ID = "3f2b8c1e-5d4a-4b6f-9e7d-" + std::to_string(100000000000 + i);
        it.PropsID = 1000 + i;
        it.Quality = i % 6;
        it.Pow = 0.1f * static_cast<float>(i);
        // The + 1 keeps the first item from dividing by zero.
        it.Value = 1.0 / (i + 1);
        // Values this large lie beyond 2^53, where a double can no longer tell neighbours apart,
        // so they need true 64-bit handling.
        it.Time = 637'300'000'000'000'000 + i;
        it.Skills = {i, i + 1, i + 2};
        it.Position = {static_cast<float>(i) * 0.37f, -1.25f, 0.f};
        s.Items.push_back(std::move(it));
    }
    return s;
}

void JsonDumpLargeRecord(benchmark::State& state) {
    const BenchSave save = MakeSave();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = zn::ToJsonText(save);
        // The record does not change, so the last size stands for every iteration, and the
        // throughput is iterations times that size.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(JsonDumpLargeRecord)->Unit(benchmark::kMillisecond);

void JsonParseLargeRecord(benchmark::State& state) {
    // The text is made once outside the loop, so writing it is not part of the parse time.
    const std::string text = zn::ToJsonText(MakeSave());
    for (auto _ : state) {
        // A fresh record for each pass keeps items of the previous parse from being reused;
        // building and freeing it is therefore part of the measured time.
        BenchSave back;
        bool ok = zn::FromJsonText(back, text);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(JsonParseLargeRecord)->Unit(benchmark::kMillisecond);

void FieldListCopy(benchmark::State& state) {
    const BenchSave save = MakeSave();
    // The field list is fetched before the loop, so only the copying through it is timed.
    auto& list = zn::FieldList::Of<BenchSave>();
    for (auto _ : state) {
        BenchSave copy;
        list.Copy(&copy, &save);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(FieldListCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
