// The work of starting the game and of loading a gate, without the waits that the logos and the gate's stages
// make on purpose: frames are stepped back to back, so a wait costs only its idle frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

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
        state.SetIterationTime(Seconds(Clock::now() - begin));
        state.counters["logo_page_shown"] = shown ? 1 : 0;
    }
}
BENCHMARK(BM_StartToLogoPageFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Target: under 0.3 s of work for a gate's loading. The gate scene is loaded and its controller's loading
// routine is stepped frame after frame until the gate reports itself loaded; only the time inside the frames
// (and the scene load) counts, so the stages' waits add only the cost of their idle frames. The counters say
// whether the loading finished and in how many frames.
void BM_GateLoadingWork(benchmark::State& state) {
    Prepare();
    const std::string gate =
        std::filesystem::exists(zn::Paths::Content() / "Scenes" / "Silent_Creek.scene") ? "Silent_Creek" : "TestCourse";
    constexpr int kFrameCap = 1800;  // 30 s of game time
    for (auto _ : state) {
        zn::Scene::LoadNow("GateLoading");
        zn::Runtime::Frame();
        const auto begin = Clock::now();
        zn::Scene::LoadNow(gate);
        int frames = 0;
        bool loaded = false;
        while (frames < kFrameCap && !loaded) {
            zn::Runtime::Frame();
            ++frames;
            GateController* controller = Model::Logic::LMapStatus::GateObjController.Get();
            if (!controller) break;  // no gate controller made itself current: nothing is loading
            loaded = controller->IsAllLoadComplated;
        }
        state.SetIterationTime(Seconds(Clock::now() - begin));
        state.counters["loaded"] = loaded ? 1 : 0;
        state.counters["frames"] = frames;
    }
    state.SetLabel(gate);
}
BENCHMARK(BM_GateLoadingWork)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
