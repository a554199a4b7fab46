/*
 * Runs the game loop at a fixed step: elapsed real time becomes a number of due frames, and each
 * frame advances Runtime by the same length. Quit requests come in through an SDL event watch or a
 * signal flag, and both end in Runtime::RequestQuit, whose state the loop polls. After the loop
 * the watch is removed, the screenshot saved and Runtime::Quit called, in that order.
 */
#include "engine/render/Host.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"

namespace zn {

namespace {

std::atomic<bool> gSignalled{false};
int gFramesRun = 0;

// Only sets a flag, since very little is allowed inside a signal handler; Run polls it once per
// pass.
extern "C" void OnTerminate(int) { gSignalled = true; }

// Sees every event as it is queued, without taking it from whoever reads the queue (the input module).
int WatchEvents(void*, SDL_Event* e) {
    if (e->type == SDL_QUIT) Runtime::RequestQuit();
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Window::OnResized(e->window.data1, e->window.data2);
    return 0;
}

}  // namespace

int Host::FramesRun() { return gFramesRun; }

void Host::PostWindowClose() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

int Host::Run(const HostOptions& options) {
    using Clock = std::chrono::steady_clock;
    gSignalled = false;  // a signal from an earlier run was answered by that run
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
    SDL_AddEventWatch(WatchEvents, nullptr);
    const auto frameLength = std::chrono::duration<double>(1.0 / Time::kFrameRate);
    auto last = Clock::now();
    double owed = 0;  // seconds of game time the loop is behind
    gFramesRun = 0;
    bool drew = false;
    if (options.frames == 0) Runtime::RequestQuit();
    while (!Runtime::QuitRequested()) {
        if (gSignalled) Runtime::RequestQuit();
        SDL_PumpEvents();
        if (Runtime::QuitRequested()) break;
        int due = 1;
        if (options.paced) {
            const auto now = Clock::now();
            owed += std::chrono::duration<double>(now - last).count();
            last = now;
            due = static_cast<int>(owed / frameLength.count());
            if (due == 0) {
                // Sleeps nine tenths of what remains, because a sleep may overrun: with 0.25 of a
                // frame owed it waits 0.675 of a frame, then measures again.
                std::this_thread::sleep_for(frameLength * (1.0 - owed / frameLength.count()) * 0.9);
                continue;
            }
            // With 8 frames owed, 5 run and the rest is dropped; with 3.4 owed, 3 run and 0.4
            // carries over.
            if (due > kMaxCatchUpFrames) {
                due = kMaxCatchUpFrames;
                owed = 0;
            } else {
                owed -= due * frameLength.count();
            }
        }
        for (int i = 0; i < due && !Runtime::QuitRequested(); ++i) {
            // The frame limit can fall inside a catch-up: with frames = 10, 8 already run and 3
            // due, the second of the three is the last and must be drawn for the screenshot.
            const bool lastOfRun = options.frames >= 0 && gFramesRun + 1 >= options.frames;
            // A slow machine skips drawing, not frames: only the last frame of a catch-up is drawn.
            const bool draw = i == due - 1 || lastOfRun;
            Runtime::Frame(1.0 / Time::kFrameRate, draw);
            ++gFramesRun;
            if (draw) {
                Window::Present();
                drew = true;
            }
            if (lastOfRun) Runtime::RequestQuit();
        }
    }
    SDL_DelEventWatch(WatchEvents, nullptr);
    int code = 0;
    if (!options.screenshot.empty()) {
        // A run that drew nothing, such as one with frames = 0, has no picture to save and answers
        // 1.
        if (!drew || !Window::SaveScreenshot(options.screenshot)) {
            Log::Error("no screenshot could be saved to {}", options.screenshot);
            code = 1;
        }
    }
    Runtime::Quit();
    return code;
}

}  // namespace zn
