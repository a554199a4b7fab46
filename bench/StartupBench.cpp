// The work of starting the game and of loading a gate. The start is timed on the real program, started as a
// child process off screen and told to quit at the logo page's first frame; its frames run back to back, so the
// logos' timed waits cost only their idle frames, which are taken off. The gate's loading is timed in this process,
// from the entry to the gate's report that it has loaded, less the cost of the idle frames that its stages' waits take.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Model/DAL/DBase.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "app/RegisterGame.h"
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

extern char** environ;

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

// The component types and folders, as the program sets them up before its first scene.
void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    const auto user = std::filesystem::temp_directory_path() / "zn-bench-user";
    std::filesystem::create_directories(user);
    zn::Paths::SetUser(user);
    zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    RegisterGameComponents();
}

// Runs the program with these arguments and an off-screen display; answers its exit code (-1 when it could not
// be started) and leaves its output in `log`.
int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& log) {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("SDL_VIDEODRIVER=") &&
            !std::string_view(*e).starts_with("SDL_AUDIODRIVER="))
            env.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the real program on `content` as a child process off screen, told to quit at the first frame of `page`:
// answers the seconds from the start of the process to its end, or a negative value when the page was not reached.
double RunProgramTo(const std::filesystem::path& content, const std::string& page, const std::filesystem::path& log) {
    const auto user = std::filesystem::temp_directory_path() / "zn-bench-logo-user";
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    const auto begin = Clock::now();
    const int code = RunProgram({ZN_PROGRAM_PATH, "--content", content.string(), "--user-dir", user.string(),
                                 "--windowed", "--seed", "7", "--unpaced", "--quit-at-first-frame", page},
                                log);
    const double seconds = Seconds(Clock::now() - begin);
    const bool shown = code == 0 && ReadAll(log).find("first frame of " + page) != std::string::npos;
    return shown ? seconds : -1;
}

const std::filesystem::path kContent = std::filesystem::path(ZN_SOURCE_DIR) / "content";

// Reports the time from the start of the process to the first frame of `page`.
void TimeProgramTo(benchmark::State& state, const std::string& page, double target, const std::string& what) {
    const auto log = std::filesystem::temp_directory_path() / ("zn-bench-" + page + ".log");
    for (auto _ : state) {
        const double seconds = RunProgramTo(kContent, page, log);
        state.SetIterationTime(std::max(0.0, seconds));
        state.counters["page_shown"] = seconds >= 0 ? 1 : 0;
        Report(state, seconds, target, seconds >= 0 ? what : fmt::format("{} NOT reached, see {}", page, log.string()));
    }
}

// The two logo scenes show for the length of their clips: the timed waits before the logo page.
constexpr const char* kLogoControllers[] = {"Logo_qv", "Logo_jt"};
constexpr double kFaster = 4;

// The frames that a logo's wait takes: its clip's length at sixty frames a second.
int LogoWaitFrames(const std::filesystem::path& content) {
    int frames = 0;
    for (const char* name : kLogoControllers) {
        const std::string text = ReadAll(content / "Animation" / "Logos" / (std::string(name) + ".controller"));
        const size_t at = text.find("\"length\":");
        if (at == std::string::npos) return -1;
        frames += static_cast<int>(std::ceil(std::strtod(text.c_str() + at + 9, nullptr) * 60));
    }
    return frames;
}

// The same content, but the logos' states play `kFaster` times as fast: their waits take that many times fewer
// frames, and the rest of the start is the same.
std::filesystem::path FasterLogoContent() {
    const auto root = std::filesystem::temp_directory_path() / "zn-bench-fast-logos";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Animation" / "Logos");
    for (const auto& entry : std::filesystem::directory_iterator(kContent))
        if (entry.path().filename() != "Animation")
            std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "Animation"))
        if (entry.path().filename() != "Logos")
            std::filesystem::create_symlink(entry.path(), root / "Animation" / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "Animation" / "Logos")) {
        std::string text = ReadAll(entry.path());
        const std::string state = "{\"name\": \"Show\", \"loop\": false}";
        if (const size_t at = text.find(state); at != std::string::npos)
            text.replace(at, state.size(),
                         fmt::format("{{\"name\": \"Show\", \"loop\": false, \"speed\": {}}}", kFaster));
        std::ofstream(root / "Animation" / "Logos" / entry.path().filename()) << text;
    }
    return root;
}

// Target: under 0.5 s of work from the start of the process to the logo page's first frame. The two logo scenes
// before it wait for their clips, and each frame of those waits still runs and draws. As for the gate, the waits'
// idle frames are taken off: a second start with the logos played faster takes fewer of the same frames, so the
// difference of the two times over the difference of their frame counts is the cost of one idle logo frame.
void BM_StartToLogoPageFirstFrame(benchmark::State& state) {
    const auto log = std::filesystem::temp_directory_path() / "zn-bench-Page_Logo.log";
    const auto fastLog = std::filesystem::temp_directory_path() / "zn-bench-Page_Logo-fast.log";
    for (auto _ : state) {
        const double total = RunProgramTo(kContent, "Page_Logo", log);
        const std::filesystem::path fast = FasterLogoContent();
        const double faster = RunProgramTo(fast, "Page_Logo", fastLog);
        std::filesystem::remove_all(fast);
        const int frames = LogoWaitFrames(kContent);
        const int fewer = frames - static_cast<int>(std::ceil(frames / kFaster));
        if (total < 0 || faster < 0 || frames <= 0 || fewer <= 0) {
            state.SetIterationTime(0);
            Report(state, -1, 0.5, fmt::format("Page_Logo NOT reached, see {} and {}", log.string(), fastLog.string()));
            continue;
        }
        const double idleFrame = std::max(0.0, (total - faster) / fewer);
        const double waits = idleFrame * frames;
        const double work = std::max(0.0, total - waits);
        state.SetIterationTime(work);
        state.counters["total_seconds"] = total;
        state.counters["wait_frames"] = frames;
        state.counters["idle_frame_seconds"] = idleFrame;
        state.counters["waits_seconds"] = waits;
        Report(state, work, 0.5,
               fmt::format("process start to the logo page: {:.3f} s in all, {:.3f} s of it the logos' {} idle "
                           "frames, work",
                           total, waits, frames));
    }
}
BENCHMARK(BM_StartToLogoPageFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The share of the start before the first logo's first frame: the process, the window and the first scene.
void BM_StartToFirstLogoFirstFrame(benchmark::State& state) {
    TimeProgramTo(state, "Logo_qv", 0.5, "process start to the first logo");
}
BENCHMARK(BM_StartToFirstLogoFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Target: under 0.3 s of work for a gate's loading. A new game enters "Silent_Creek" of the real content as the
// opening's end does, and frames are stepped back to back until the gate reports itself loaded. Each wait of the
// entry (the curtain's fade, the stages' pauses) still costs its idle frames; the cost of an idle frame of the
// loaded gate, times the frames stepped, is taken off, so the figure is the loading's own work.
void BM_GateLoadingWork(benchmark::State& state) {
    Prepare();
    const std::string gate = "Silent_Creek";
    constexpr int kFrameCap = 1800;  // 30 s of game time
    for (auto _ : state) {
        zn::Scene::LoadNow("GateLoading");
        zn::Runtime::Frames(2);
        // The gate table may have been asked for before the content folder was set: read it again.
        Model::DAL::DBase::UnLoad<Model::Entity::EGate>();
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
        const double total = Seconds(Clock::now() - begin);
        // An idle frame of the loaded gate: the median of a few, once the cover has lifted.
        zn::Runtime::Frames(60);
        std::vector<double> idle;
        for (int i = 0; i < 31; ++i) {
            const auto at = Clock::now();
            zn::Runtime::Frame();
            idle.push_back(Seconds(Clock::now() - at));
        }
        std::nth_element(idle.begin(), idle.begin() + 15, idle.end());
        const double waits = idle[15] * frames;
        const double seconds = std::max(0.0, total - waits);
        state.SetIterationTime(seconds);
        state.counters["loaded"] = loaded ? 1 : 0;
        state.counters["frames"] = frames;
        state.counters["total_seconds"] = total;
        state.counters["idle_frame_seconds"] = idle[15];
        Report(state, seconds, 0.3,
               fmt::format("{} {} in {} frames ({:.3f} s with the waits' idle frames)", gate,
                           loaded ? "loaded" : "NOT loaded", frames, total));
    }
}
BENCHMARK(BM_GateLoadingWork)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
