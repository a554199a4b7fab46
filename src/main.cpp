// The program: flags, then the loop. It opens the game's first scene, or the engine's showcase in a content folder
// that has no game in it.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/RegisterGame.h"
#include "app/SceneFlow.h"
#include "characters/CharacterComponents.h"
#include "engine/core/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/render/Host.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "presentation/RegisterPresentation.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "world/RegisterWorld.h"

namespace {

// The game's first scene comes first; the showcase stands in where the folder holds no game.
constexpr const char* kFirstScenes[] = {"Logo_qv", "Showcase"};

// The first of the scenes the content folder holds, or empty.
std::string FirstScene(const std::filesystem::path& content) {
    for (const char* name : kFirstScenes) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(content / "Scenes" / (std::string(name) + ".scene"), ec)) return name;
    }
    return {};
}

// Asks the program to quit at the first frame on which the named page stands active.
void QuitAtFirstFrameOf(const std::string& page) {
    zn::Tween::Sequence()
        .AppendInterval(0.001f)
        .AppendCallback([page] {
            zn::SceneObject* obj = zn::Scene::Find(page);
            if (obj && obj->ActiveInHierarchy()) {
                zn::Log::Info("first frame of {}: quitting", page);
                zn::Runtime::RequestQuit();
                return;
            }
            QuitAtFirstFrameOf(page);
        })
        .SetUpdate(true);
}

uint32_t ClockSeed() {
    return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Flags, then the loop; the exit code says how it ended.
int Run(int argc, char** argv) {
    CLI::App app{"Zintel: a side-scrolling action game"};
    app.set_version_flag("--version", std::string(ZN_VERSION));
    std::string content;
    std::string userDir;
    std::string screenshot;
    bool windowed = false;
    int frames = -1;
    uint32_t seed = 0;
    app.add_option("--content", content,
                   "the folder of the game's content (default: the installed content beside the program, else "
                   "'content' in the working folder)");
    app.add_option("--user-dir", userDir, "the folder for saves and preferences (default: the XDG data folder)");
    app.add_flag("--windowed", windowed, "never go full screen");
    auto* seedOpt = app.add_option("--seed", seed, "seed of the game's random source (default: from the clock)");
    auto* framesOpt =
        app.add_option("--frames", frames, "run this many frames, then quit")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", screenshot, "save the last frame's picture as PNG (with --frames)")
        ->needs(framesOpt);
    std::string quitAtPage;
    bool unpaced = false;
    app.add_option("--quit-at-first-frame", quitAtPage, "quit at the first frame of this page (e.g. Page_Logo)");
    app.add_flag("--unpaced", unpaced, "run frames back to back: the game's timed waits cost only their frames");
    CLI11_PARSE(app, argc, argv);

    if (content.empty())
        content = zn::ContentFolder::Find(zn::ContentFolder::ProgramFolder(), ZN_CONTENT_BESIDE_PROGRAM);
    if (!std::filesystem::is_directory(content)) {
        zn::Log::Error("no content folder at {} (name one with --content DIR)", content);
        return 2;
    }
    const std::string scene = FirstScene(content);
    if (scene.empty()) {
        zn::Log::Error("the content folder {} holds neither Scenes/{}.scene nor Scenes/{}.scene", content,
                       kFirstScenes[0], kFirstScenes[1]);
        return 2;
    }
    zn::Paths::SetContent(content);
    if (!userDir.empty()) zn::Paths::SetUser(userDir);
    zn::Random::Seed(seedOpt->count() > 0 ? seed : ClockSeed());

    RegisterGameComponents();
    zn::Window::Options window;
    window.allowFullscreen = !windowed;
    if (!zn::Window::Open(window)) return 3;  // Open logged the one line that says why

    if (!zn::Scene::LoadNow(scene)) {  // the loader logged the line that names the fault
        zn::Window::Close();
        return 4;
    }

    if (!quitAtPage.empty()) QuitAtFirstFrameOf(quitAtPage);
    zn::HostOptions host;
    host.paced = !unpaced;
    host.frames = frames;
    host.screenshot = screenshot;
    const int code = zn::Host::Run(host);
    zn::Window::Close();
    return code;
}

// The one line of a failure that escaped the loop; straight to standard error if even the log fails.
void StoppedBy(const char* why) {
    try {
        zn::Log::Error("the game stopped: {}", why);
    } catch (...) {
        std::fputs("the game stopped\n", stderr);
    }
}

}  // namespace

// A failure that nothing below caught still ends the program with one line that says why, not with an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        StoppedBy(e.what());
    } catch (...) {
        StoppedBy("a failure of unknown kind");
    }
    return 1;
}
