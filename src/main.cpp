// The program: flags, then the loop.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Host.h"
#include "engine/render/Showcase.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
    CLI::App app{"Zintel: a side-scrolling action game"};
    app.set_version_flag("--version", std::string(ZN_VERSION));
    std::string content = "content";
    std::string userDir;
    std::string screenshot;
    std::string scene;
    bool windowed = false;
    bool unpaced = false;
    int frames = -1;
    uint32_t seed = 0;
    app.add_option("--content", content, "the folder of the game's content")->capture_default_str();
    app.add_option("--user-dir", userDir, "the folder for saves and preferences (default: the XDG data folder)");
    app.add_flag("--windowed", windowed, "never go full screen");
    app.add_option("--seed", seed, "seed of the game's random source");
    auto* framesOpt =
        app.add_option("--frames", frames, "run this many frames, then quit")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", screenshot, "save the last frame's picture as PNG (with --frames)")
        ->needs(framesOpt);
    app.add_flag("--unpaced", unpaced, "run frames back to back instead of 60 a second");
    app.add_option("scene", scene, "a scene to show instead of the built-in showcase");
    CLI11_PARSE(app, argc, argv);

    if (!std::filesystem::is_directory(content)) {
        zn::Log::Error("no content folder at {}", content);
        return 2;
    }
    zn::Paths::SetContent(content);
    if (!userDir.empty()) zn::Paths::SetUser(userDir);
    // TODO(lead): seed the game's random source with `seed` once core/Random.h is in main.
    (void)seed;

    zn::RegisterEngineComponents();
    zn::Window::Options window;
    window.allowFullscreen = !windowed;
    if (!zn::Window::Open(window)) return 3;  // Open logged the one line that says why

    if (!scene.empty()) {
        if (!zn::Scene::LoadNow(scene)) {
            zn::Log::Error("scene {} cannot be read", scene);
            zn::Window::Close();
            return 4;
        }
    } else {
        zn::Showcase::Build();
    }

    zn::HostOptions host;
    host.frames = frames;
    host.screenshot = screenshot;
    host.paced = !unpaced;
    const int code = zn::Host::Run(host);
    zn::Window::Close();
    return code;
}
