#pragma once
// The device side of the sound output, shared by the audio files.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <vector>

namespace zn::audio {

struct DeviceState {
    enum class Mode { Unopened, Silent, System, Loopback };
    Mode mode = Mode::Unopened;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    uint64_t generation = 0;  // grows with every opened device, so old buffers are known as stale
    std::vector<ALuint> freeSources;
    std::vector<ALuint> allSources;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    bool stereoAngles = false;
    float masterVolume = 1.f;
};

// Opens the system device on first use.
DeviceState& Device();
bool Live();
// A device voice, or 0 when the pool is used up.
ALuint TakeSource();
void GiveSource(ALuint source);
void ReleaseBuffer(uint32_t buffer, uint64_t generation);

}  // namespace zn::audio

namespace zn::audio {
// Sources let go of their device voices before the device closes; they go on virtually.
void DetachAllVoices();
int CountVoices(bool real);
// Called once a frame with its real length.
void Frame(double seconds);
}  // namespace zn::audio
