#pragma once
// The program's loop around the frame: exactly 60 game frames a second of real time. When the machine falls
// behind, frames still run but only the last of a catch-up is drawn, and a long stall is forgotten rather than
// caught up for ever. Closing the window or SIGTERM asks the runtime to quit; the quit callbacks then run.
#include <functional>
#include <string>

namespace zn {

struct HostOptions {
    int frames = -1;         // stop after this many frames; negative runs until quit
    std::string screenshot;  // saved after the last frame
    bool paced = true;       // false runs frames back to back (tests, screenshots without waiting)
};

class Host {
public:
    // Runs until quit or the frame count; answers the program's exit code. The window must be open.
    static int Run(const HostOptions& options);
    // At most this many frames run to catch up before the clock is reset.
    static constexpr int kMaxCatchUpFrames = 5;
    // Frames run since Run started.
    static int FramesRun();
    // Queues the event the system sends when the player closes the window.
    static void PostWindowClose();
};

}  // namespace zn
