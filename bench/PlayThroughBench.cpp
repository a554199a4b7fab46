// The game played without drawing, as fast as it steps: a route through the sample world by held and tapped keys,
// from the loading scene and the title through every gate of the world. The figure is the game time played over the
// real time taken, which must be at least 30: a play-through of fifteen minutes then takes under half a minute.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "GameRun.h"
#include "OwnProcess.h"

namespace {

using game_run::Frames;
using zn::Key;

constexpr const char* kCreek = "Silent_Creek";
constexpr const char* kTown = "StarRiver town";
constexpr const char* kRoad = "Zintel_01";
constexpr double kTarget = 30;

// One stage of the route. A false answer from play ends the whole route, and each leg starts from
// the place and state the one before it left.
struct Leg {
    const char* what;
    std::function<bool(Frames&)> play;
};

// Walks, strikes and jumps in the gate she stands in, then travels on; the last gates of the world are reached by
// their entries, as their doors are in another part of the game's story.
std::vector<Leg> Route() {
    using namespace game_run;
    // The order matters: a leg that only holds keys plays in whichever gate the legs before it
    // reached. Those legs answer true whatever happens in the fight, so only the ones that start
    // the game or change gates can stop the route.
    return {
        {"the title and a new game in the creek", [](Frames& f) { return StartAtTitle(f) && NewGameIn(kCreek, f); }},
        {"east along the creek, striking",
         [](Frames& f) {
             Hold(Key::D, 240, f, Key::J, 20);
             return true;
         }},
        {"back west, jumping",
         [](Frames& f) {
             Hold(Key::A, 180, f, Key::Space, 45);
             return true;
         }},
        {"out of the creek's far end to the town",
         [](Frames& f) {
             Put(95, 0.2f);
             f.Step(30);
             // The answer of HoldInto is the leg's answer, so a door that does not lead to the
             // town stops the route here instead of letting later legs play in the wrong gate.
             return HoldInto(Key::D, kTown, 240, f);
         }},
        {"into the town",
         [](Frames& f) {
             Hold(Key::D, 300, f, Key::J, 30);
             return true;
         }},
        {"the town's ferry down to the lair road",
         [](Frames& f) {
             Put(-57.6f, -0.8f);
             f.Step(30);
             return HoldInto(Key::A, kRoad, 240, f);
         }},
        {"along the lair road, fighting",
         [](Frames& f) {
             Hold(Key::D, 600, f, Key::J, 20);
             return true;
         }},
        {"up the road's west end to the creek",
         [](Frames& f) {
             Put(-8.5f, 0.2f);
             f.Step(30);
             return HoldInto(Key::A, kCreek, 240, f);
         }},
        {"over the creek's clefts",
         [](Frames& f) {
             Hold(Key::A, 300, f, Key::Space, 40);
             return true;
         }},
        {"the old oak's cave mouth down to the road",
         [](Frames& f) {
             Put(61.2f, 6.2f);
             f.Step(30);
             return HoldInto(Key::D, kRoad, 240, f);
         }},
        {"the boss hollow", [](Frames& f) { return Enter("Zintel_Hollow", f); }},
        {"fighting in the hollow",
         [](Frames& f) {
             Hold(Key::D, 600, f, Key::J, 15);
             return true;
         }},
        {"the trial hall", [](Frames& f) { return Enter("Conference Room", f); }},
        {"fighting in the hall",
         [](Frames& f) {
             Hold(Key::A, 600, f, Key::J, 15);
             return true;
         }},
        {"the training yard", [](Frames& f) { return Enter("Teach01", f); }},
        {"through the yard's lessons",
         [](Frames& f) {
             Hold(Key::D, 300, f, Key::J, 25);
             Hold(Key::D, 120, f, Key::Space, 40);
             return true;
         }},
    };
}

// The initialiser runs before main, so the run is registered by the time the child's benchmarks
// are filtered. In the parent the same line registers nothing.
const bool kDefined = own_process::Define("route_without_drawing", [](own_process::Figures& figures) {
    Frames frames;
    // The route is built before the clocks start, so only the legs themselves are timed.
    const std::vector<Leg> route = Route();
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBegin = game_run::CpuSeconds();
    size_t legs = 0;
    for (const Leg& leg : route) {
        // The break comes before the count, so legs holds the number of finished legs and is also
        // the index of the one that failed.
        if (!leg.play(frames)) break;
        ++legs;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double cpu = game_run::CpuSeconds() - cpuBegin;
    // Sixty frames count as one second of play: 54,000 frames are 900 s, and played in 30 s of
    // real time they give a ratio of 30.
    const double played = static_cast<double>(frames.count) / 60.0;
    figures["legs_done"] = static_cast<double>(legs);
    figures["legs"] = static_cast<double>(route.size());
    figures["frames"] = static_cast<double>(frames.count);
    figures["game_seconds"] = played;
    figures["real_seconds"] = wall;
    figures["cpu_seconds"] = cpu;
    figures["times_real_time"] = played / wall;
    // Measured against processor time as well, which leaves out time spent waiting: a low
    // real-time ratio beside a high one here points to a busy machine rather than a slower game.
    figures["times_cpu_time"] = played / cpu;
    // Figures are numbers only, so the failure travels as an index: if the fourth leg fails, three
    // are done and 3 is written. A complete route writes -1, as 0 would mean the first leg.
    figures["failed_leg"] = legs < route.size() ? static_cast<double>(legs) : -1;
});

// Target: at least 30 times real time.
void BM_PlayThroughWithoutDrawing(benchmark::State& state) {
    for (auto _ : state) {
        std::string log;
        const own_process::Figures figures = own_process::Run("route_without_drawing", {}, log);
        // The body sets its figures even when the route stops early, so an empty map means the
        // process itself failed. A stopped route goes on to the label below.
        if (figures.empty()) {
            state.SkipWithError(("the route's process failed, see " + log).c_str());
            return;
        }
        own_process::Count(state, figures);
        const double ratio = figures.at("times_real_time");
        // The speed alone is not enough: a route that broke off after two legs could still show a
        // high ratio, so it must also have been played to its end.
        state.counters["within_target"] = ratio >= kTarget && figures.at("failed_leg") < 0 ? 1 : 0;
        // The parent builds the route again only to turn the index into the leg's description.
        // Both processes run the same executable, so the indices agree.
        const auto route = Route();
        const int failed = static_cast<int>(figures.at("failed_leg"));
        state.SetLabel(fmt::format(
            "{:.0f} s of play in {:.1f} s: {:.1f} x real time ({:.1f} x its CPU time), target "
            "at least {:.0f} x{}{}",
            figures.at("game_seconds"), figures.at("real_seconds"), ratio, figures.at("times_cpu_time"), kTarget,
            ratio >= kTarget ? "" : " (UNDER)",
            failed >= 0
                ? fmt::format("; the route stopped at \"{}\", see {}", route.at(static_cast<size_t>(failed)).what, log)
                : ""));
        // The time reported is the one the child measured around the legs, without starting the
        // process or reading its files. It is given in seconds, whatever unit the benchmark
        // prints.
        state.SetIterationTime(figures.at("real_seconds"));
    }
}
// Manual time makes the library use the value set in the loop. A single iteration is enough, as
// each one is a whole play-through in a new process.
BENCHMARK(BM_PlayThroughWithoutDrawing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
