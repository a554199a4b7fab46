#pragma once
// The sound output as a whole: which device plays the mix, the listener's global volume, and the pool of device
// voices. Without a sound device the game runs silent: sources keep their clocks, so clips still end on time.
#include <vector>

namespace zn {

class Audio {
public:
    // The listener's global volume, 0..1 (values outside are clamped).
    static void SetMasterVolume(float volume);
    static float MasterVolume();

    // Opens the system's sound output. Sounds open it on first use; false (one log line) when there is none.
    static bool Open();
    // Runs without any output, as when no device exists.
    static void OpenSilent();
    // Mixes into memory instead of a speaker, for tests and recordings; Render pulls the frames.
    static bool OpenLoopback(int sampleRate = 44100);
    // Interleaved stereo frames of the mix; empty unless the loopback device is open.
    static std::vector<float> Render(int frames);
    static void Close();
    static bool HasDevice();

    // Device voices shared by all sources; sounds beyond them play virtually (silent, clock running).
    static constexpr int kPoolSize = 32;
    static int RealVoices();
    static int VirtualVoices();
};

}  // namespace zn
