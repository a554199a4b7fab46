// The game's resident memory without drawing: in the first gate after a minute of play, and again after 100 gate
// changes through the sample world, each followed by a few seconds of play. The targets: under 150 MB, and after
// the changes within 5 % of the first figure.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "GameRun.h"
#include "OwnProcess.h"

namespace {

using game_run::Frames;
using zn::Key;

constexpr double kLimitMB = 150;
constexpr double kGrowthShare = 0.05;
constexpr int kGateChanges = 100;

// A few seconds of her walking and striking.
void PlayAWhile(Frames& frames, int count) {
    game_run::Hold(Key::D, count / 2, frames, Key::J, 20);
    game_run::Hold(Key::A, count / 2, frames, Key::Space, 45);
}

const bool kDefined = own_process::Define("memory_over_gate_changes", [](own_process::Figures& figures) {
    Frames frames;
    const std::vector<std::string> gates = game_run::SampleGates();
    if (gates.empty() || !game_run::StartAtTitle(frames) || !game_run::NewGameIn(gates.front(), frames)) {
        figures["entered"] = 0;
        return;
    }
    PlayAWhile(frames, 3600);
    figures["entered"] = 1;
    figures["first_gate_mb"] = own_process::ResidentMB();
    int changes = 0;
    for (; changes < kGateChanges; ++changes) {
        const std::string& gate = gates[static_cast<size_t>(changes + 1) % gates.size()];
        if (!game_run::Enter(gate, frames)) break;
        PlayAWhile(frames, 240);
        if (changes + 1 == static_cast<int>(gates.size())) figures["after_first_round_mb"] = own_process::ResidentMB();
    }
    figures["gate_changes"] = changes;
    figures["after_changes_mb"] = own_process::ResidentMB();
    figures["peak_mb"] = own_process::PeakResidentMB();
    figures["growth_share"] = figures["after_changes_mb"] / figures["first_gate_mb"] - 1;
});

// Target: under 150 MB in the first gate; after 100 gate changes within 5 % of that.
void BM_ResidentMemoryOverGateChanges(benchmark::State& state) {
    for (auto _ : state) {
        std::string log;
        const own_process::Figures figures = own_process::Run("memory_over_gate_changes", {}, log);
        if (figures.empty() || figures.at("entered") == 0) {
            state.SkipWithError(("the memory run failed, see " + log).c_str());
            return;
        }
        own_process::Count(state, figures);
        const double first = figures.at("first_gate_mb"), after = figures.at("after_changes_mb");
        const double growth = figures.at("growth_share");
        const bool within = first < kLimitMB && growth <= kGrowthShare && figures.at("gate_changes") == kGateChanges;
        state.counters["within_target"] = within ? 1 : 0;
        state.SetLabel(
            fmt::format("{:.1f} MB in the first gate, {:.1f} MB after {:.0f} gate changes ({:+.1f} %), "
                        "peak {:.1f} MB; target under {:.0f} MB and within {:.0f} %{}",
                        first, after, figures.at("gate_changes"), 100 * growth, figures.at("peak_mb"), kLimitMB,
                        100 * kGrowthShare, within ? "" : " (OVER)"));
    }
}
BENCHMARK(BM_ResidentMemoryOverGateChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
