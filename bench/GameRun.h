#pragma once
// The shipped game as the benchmarks that measure the whole of it drive it: started on the real content with a
// user folder of the run's own, a new game begun from the title, gates entered and waited for, keys held and tapped,
// and every frame counted.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace game_run {

// Every frame stepped by the helpers below goes through this one, which counts it and draws it when asked.
struct Frames {
    bool draw = false;
    long count = 0;
    void Step(int n = 1);
};

// The real content, `user` as the user folder and the game's components; then the loading scene, loaded now.
bool LoadTheGame(const std::filesystem::path& user);
// The real content, a fresh user folder and the game's components; then the loading scene, waiting for the title.
bool StartAtTitle(Frames& frames);
// From the title: a new game, entering `gate` as the opening's end does.
bool NewGameIn(const std::string& gate, Frames& frames);
// Enters `gate` as a travel does, and waits until she stands in it with the cover gone.
bool Enter(const std::string& gate, Frames& frames);
// The gate she stands in, with the cover gone and no change under way.
bool In(const std::string& gate);
// The names of the gates of the shipped gate table, in its order, read from its file (also before the game has
// started).
std::vector<std::string> SampleGates();

// Her life stays far above what a run can take, so that the route does not turn on a death.
void KeepHerStanding();
// Puts her at a point of the current gate.
void Put(float x, float y);
// Holds `key` for `frames` frames, tapping `tap` every `every` frames meanwhile (none when `every` is 0).
void Hold(zn::Key key, int frames, Frames& stepper, zn::Key tap = zn::Key::None, int every = 0);
// Holds `key` until `gate` is current and she stands in it, at most `frames` frames.
bool HoldInto(zn::Key key, const std::string& gate, int frames, Frames& stepper);
void Tap(zn::Key key, Frames& stepper, int framesAfter = 1);

// The processor time that every thread of the process has taken so far, in seconds.
double CpuSeconds();

}  // namespace game_run
