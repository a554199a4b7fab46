// Each sample gate drawn at 1280 x 720 by the software renderer, as a player sees it: a new game in the gate, then
// ten seconds of walking both ways, striking and jumping, every frame drawn and shown. The targets: 60 frames a
// second, and the 99th percentile of the frame times under 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "GameRun.h"
#include "OwnProcess.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"

namespace {

using game_run::Frames;
using zn::Key;

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kMeasuredFrames = 600;

// The gate that the run in this process draws.
constexpr const char* kGateVariable = "ZN_BENCH_GATE";

// Walks and fights for the measured frames, timing each frame on its own.
std::vector<double> PlayTimed(Frames& frames) {
    std::vector<double> ms;
    const auto timedStep = [&](Frames& f) {
        const auto at = std::chrono::steady_clock::now();
        f.Step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - at).count());
    };
    // Hold with each frame timed: the same keys as game_run::Hold, so that both halves of the walk are drawn.
    const auto hold = [&](Key key, Key tap, int every, int count) {
        zn::Input::InjectKey(key, true);
        for (int i = 0; i < count; ++i) {
            const bool tapping = i % every == 0;
            if (tapping) zn::Input::InjectKey(tap, true);
            game_run::KeepHerStanding();
            timedStep(frames);
            if (tapping) zn::Input::InjectKey(tap, false);
        }
        zn::Input::InjectKey(key, false);
    };
    hold(Key::D, Key::J, 20, kMeasuredFrames / 2);
    hold(Key::A, Key::Space, 45, kMeasuredFrames / 2);
    return ms;
}

const bool kDefined = own_process::Define("gate_drawn", [](own_process::Figures& figures) {
    const char* gate = std::getenv(kGateVariable);
    zn::Window::Options window;
    window.width = 1280;
    window.height = 720;
    window.hidden = true;
    window.allowFullscreen = false;
    Frames frames;
    frames.draw = true;
    if (!gate || !zn::Window::Open(window) || !game_run::StartAtTitle(frames) || !game_run::NewGameIn(gate, frames)) {
        figures["entered"] = 0;
        return;
    }
    frames.Step(60);  // the cover lifts and the camera settles
    const double cpuBefore = game_run::CpuSeconds();
    std::vector<double> ms = PlayTimed(frames);
    // The processor time of every thread (the renderer's included) for each frame: the work, whatever the load.
    figures["cpu_ms_per_frame"] = 1000 * (game_run::CpuSeconds() - cpuBefore) / static_cast<double>(ms.size());
    const double total = std::accumulate(ms.begin(), ms.end(), 0.0);
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double share) { return ms[std::min(ms.size() - 1, static_cast<size_t>(share * ms.size()))]; };
    figures["entered"] = 1;
    figures["frames"] = static_cast<double>(ms.size());
    figures["fps"] = 1000.0 * static_cast<double>(ms.size()) / total;
    figures["median_ms"] = at(0.5);
    figures["p99_ms"] = at(0.99);
    figures["max_ms"] = ms.back();
    // ZN_BENCH_SHOTS names a folder for a picture of each gate as the measurement left it.
    if (const char* shots = std::getenv("ZN_BENCH_SHOTS"))
        zn::Window::SaveScreenshot(std::string(shots) + "/" + gate + ".png");
    const auto size = zn::Window::Size();
    figures["width"] = size.x;
    figures["height"] = size.y;
    zn::Runtime::Quit();
    zn::Window::Close();
});

void BM_GateDrawnAt1280x720(benchmark::State& state, const std::string& gate) {
    for (auto _ : state) {
        std::string log;
        const own_process::Figures figures =
            own_process::Run("gate_drawn",
                             {std::string(kGateVariable) + "=" + gate,
                              std::string("SDL_VIDEODRIVER=") + (std::getenv("SDL_VIDEODRIVER") ?: "offscreen"),
                              "LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy"},
                             log);
        if (figures.empty() || figures.at("entered") == 0) {
            state.SkipWithError(("the gate was not drawn, see " + log).c_str());
            return;
        }
        own_process::Count(state, figures);
        const double fps = figures.at("fps"), p99 = figures.at("p99_ms");
        const bool within = fps >= 60 && p99 < kFrameBudgetMs;
        state.counters["within_target"] = within ? 1 : 0;
        state.SetLabel(fmt::format(
            "{}: {:.0f} frames a second, median {:.1f} ms, p99 {:.1f} ms, slowest {:.1f} ms; "
            "target 60 and p99 under {:.1f} ms{}",
            gate, fps, figures.at("median_ms"), p99, figures.at("max_ms"), kFrameBudgetMs, within ? "" : " (OVER)"));
        state.SetIterationTime(figures.at("frames") / fps);
    }
}

// One benchmark for each row of the gate table, as the shipped content has them.
const bool kRegistered = [] {
    for (const std::string& gate : game_run::SampleGates())
        benchmark::RegisterBenchmark(("BM_GateDrawnAt1280x720/" + gate).c_str(), BM_GateDrawnAt1280x720, gate)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
