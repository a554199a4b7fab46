#pragma once
// The frame. One call of Frame runs, in order:
//   first-frame callbacks that are due; the physics steps (OnStep, simulation, contact reports); pointer and key
//   events; OnFrame, then timed calls, routines and tweens; animation; OnLateFrame; deferred destruction and a
//   pending scene load; drawing.
// The program calls it 60 times a game second and skips drawing when it falls behind; tests call it directly.
#include <functional>

namespace zn {

class Runtime {
public:
    // One frame of the given real length (a test may step a longer one). Draws when `draw` is true.
    static void Frame(double unscaledDelta = 1.0 / 60.0, bool draw = false);
    static void Frames(int count, bool draw = false);
    // Runs OnQuit everywhere, drains the background worker and tears the scene down.
    static void Quit();
    static void RequestQuit();
    static bool QuitRequested();
    // How many physics steps one frame may catch up at most.
    static constexpr int kMaxStepsPerFrame = 8;

    // Runs a callback and logs what it throws, so that the frame goes on.
    static void Guard(const char* what, const std::function<void()>& fn);
    // Count of errors caught by Guard since start; play tests check it.
    static int CaughtErrors();
};

}  // namespace zn
