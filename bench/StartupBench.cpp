// The work of starting the game and of loading a gate, without the waits that the logos and the gate's stages
// make on purpose: frames are stepped back to back, so a wait costs only its idle frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "app/SceneFlow.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Paths.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/RegisterPresentation.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "world/GateController.h"
#include "world/RegisterWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Puts the measured figure beside its target in the report.
void Report(benchmark::State& state, double seconds, double target, const std::string& what) {
    state.counters["seconds"] = seconds;
    state.counters["target_seconds"] = target;
    state.counters["within_target"] = seconds < target ? 1 : 0;
    state.SetLabel(
        fmt::format("{}: {:.3f} s, target under {:.1f} s{}", what, seconds, target, seconds < target ? "" : " (OVER)"));
}

// What the program does before its first scene: the folders and the component types.
void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    const auto user = std::filesystem::temp_directory_path() / "zn-bench-user";
    std::filesystem::create_directories(user);
    zn::Paths::SetUser(user);
    zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    zn::RegisterEngineComponents();
    RegisterUiComponents();
    RegisterWindowComponents();
    RegisterFrontPageComponents();
    RegisterPresentationComponents();
    RegisterCharacterComponents();
    RegisterAppComponents();
    RegisterWorldComponents();
}

bool LogoPageShown() {
    zn::SceneObject* page = zn::Scene::Find("Page_Logo");
    return page && page->ActiveInHierarchy();
}

// Target: under 0.5 s from the start of the work to the logo page's first frame. The two logo scenes are loaded
// and shown for a frame each; their timed waits are skipped. Measured once, as a fresh process pays it.
void BM_StartToLogoPageFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto begin = Clock::now();
        Prepare();
        bool shown = false;
        for (const char* scene : {"Logo_qv", "Logo_jt"}) {
            zn::Scene::LoadNow(scene);
            zn::Runtime::Frame();
        }
        if (zn::Scene::LoadNow("GateLoading"))
            for (int frame = 0; frame < 10 && !shown; ++frame) {
                zn::Runtime::Frame();
                shown = LogoPageShown();
            }
        const double seconds = Seconds(Clock::now() - begin);
        state.SetIterationTime(seconds);
        state.counters["logo_page_shown"] = shown ? 1 : 0;
        Report(state, seconds, 0.5, shown ? "to the logo page" : "logo page NOT shown");
    }
}
BENCHMARK(BM_StartToLogoPageFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Target: under 0.3 s of work for a gate's loading. A new game enters "Silent_Creek" as the opening's end does,
// and the frames are stepped back to back until the gate reports itself loaded; the stages' and the curtain's
// waits add only the cost of their idle frames. The counters say whether the loading finished and in how many
// frames.
void BM_GateLoadingWork(benchmark::State& state) {
    Prepare();
    const std::string gate = "Silent_Creek";
    constexpr int kFrameCap = 1800;  // 30 s of game time
    for (auto _ : state) {
        zn::Scene::LoadNow("GateLoading");
        zn::Runtime::Frame();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        const auto begin = Clock::now();
        Model::Logic::LMapStatus::EnterGate(gate, zn::Vec3(0), std::nullopt, false, false, false);
        int frames = 0;
        bool loaded = false;
        while (frames < kFrameCap && !loaded) {
            zn::Runtime::Frame();
            ++frames;
            GateController* controller = Model::Logic::LMapStatus::GateObjController.Get();
            loaded = controller && controller->IsAllLoadComplated;
        }
        const double seconds = Seconds(Clock::now() - begin);
        state.SetIterationTime(seconds);
        state.counters["loaded"] = loaded ? 1 : 0;
        state.counters["frames"] = frames;
        Report(state, seconds, 0.3, gate + (loaded ? " loaded" : " NOT loaded"));
    }
}
BENCHMARK(BM_GateLoadingWork)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
