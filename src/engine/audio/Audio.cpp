/*
 * Holds the one output device, its context and the pool of sources that voices are taken from.
 * Open, OpenSilent and OpenLoopback each close what was there before and then set the mode.
 * Device() opens the system output when the mode is still Unopened, while State() never opens
 * anything, so volume changes, releases and closing work without a device.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioPrivate.h"
#include "engine/core/Log.h"

namespace zn {
namespace audio {
namespace {

// Lives to the end of the run: clips and sources may be freed after other static state.
DeviceState& State() {
    static auto* state = new DeviceState();
    return *state;
}

// Positions are worked out by the sources themselves (roll-off curves, spatial blend), so the device only pans.
bool StartContext(DeviceState& s, const ALCint* attributes) {
    s.context = alcCreateContext(s.device, attributes);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        if (s.context) alcDestroyContext(s.context);
        s.context = nullptr;
        return false;
    }
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, s.masterVolume);
    s.stereoAngles = alIsExtensionPresent("AL_EXT_STEREO_ANGLES");
    // Buffers remember this number, so those made for an earlier context no longer match in
    // ReleaseBuffer and DeviceBuffer.
    ++s.generation;
    for (int i = 0; i < Audio::kPoolSize; ++i) {
        ALuint src = 0;
        alGenSources(1, &src);
        // A device that gives fewer sources just leaves a smaller pool.
        if (alGetError() != AL_NO_ERROR || !src) break;
        s.allSources.push_back(src);
    }
    // Reversed because TakeSource pops from the back: the first source made is the first handed
    // out.
    s.freeSources.assign(s.allSources.rbegin(), s.allSources.rend());
    return true;
}

}  // namespace

DeviceState& Device() {
    auto& s = State();
    if (s.mode == audio::DeviceState::Mode::Unopened) Audio::Open();
    return s;
}

bool Live() { return Device().context != nullptr; }

ALuint TakeSource() {
    auto& s = Device();
    if (s.freeSources.empty()) return 0;
    const ALuint src = s.freeSources.back();
    s.freeSources.pop_back();
    return src;
}

void GiveSource(ALuint source) {
    auto& s = State();
    // Without a context the sources are already deleted, and 0 is what TakeSource gives for an
    // empty pool.
    if (!source || !s.context) return;
    alSourceStop(source);
    // OpenAL refuses to delete a buffer that is still attached to a source.
    alSourcei(source, AL_BUFFER, 0);
    s.freeSources.push_back(source);
}

void ReleaseBuffer(uint32_t buffer, uint64_t generation) {
    auto& s = State();
    // After a reopen the same number may name another clip's buffer, so only a matching generation
    // is deleted.
    if (buffer && s.context && generation == s.generation) alDeleteBuffers(1, &buffer);
}

}  // namespace audio

void Audio::SetMasterVolume(float volume) {
    // The value is kept even with no device open; StartContext applies it to the next context.
    auto& s = audio::State();
    s.masterVolume = std::clamp(volume, 0.f, 1.f);
    if (s.context) alListenerf(AL_GAIN, s.masterVolume);
}

float Audio::MasterVolume() { return audio::State().masterVolume; }

bool Audio::Open() {
    Close();
    auto& s = audio::State();
    // Set before trying, so after a failure the mode stays Silent and Device() does not try again
    // for every sound.
    s.mode = audio::DeviceState::Mode::Silent;
    s.device = alcOpenDevice(nullptr);
    if (!s.device || !audio::StartContext(s, nullptr)) {
        if (s.device) alcCloseDevice(s.device);
        s.device = nullptr;
        Log::Info("no sound device: the game runs silent");
        return false;
    }
    s.mode = audio::DeviceState::Mode::System;
    return true;
}

void Audio::OpenSilent() {
    Close();
    audio::State().mode = audio::DeviceState::Mode::Silent;
}

bool Audio::OpenLoopback(int sampleRate) {
    Close();
    auto& s = audio::State();
    s.mode = audio::DeviceState::Mode::Silent;
    // Both functions belong to an OpenAL Soft extension and are looked up at run time; either may
    // be null, which is checked below.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    s.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open) s.device = open(nullptr);
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!s.device || !s.render || !audio::StartContext(s, attributes)) {
        if (s.device) alcCloseDevice(s.device);
        s.device = nullptr;
        Log::Error("the loopback sound device cannot be opened");
        return false;
    }
    s.mode = audio::DeviceState::Mode::Loopback;
    return true;
}

std::vector<float> Audio::Render(int frames) {
    auto& s = audio::State();
    if (s.mode != audio::DeviceState::Mode::Loopback || frames <= 0) return {};
    // Two floats per frame, matching the stereo float format asked for in OpenLoopback: 100 frames
    // give 200 values.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    s.render(s.device, out.data(), frames);
    return out;
}

void Audio::Close() {
    auto& s = audio::State();
    if (s.context) {
        // Voices must go while the context exists, since GiveSource does nothing without one.
        audio::DetachAllVoices();
        alDeleteSources(static_cast<ALsizei>(s.allSources.size()), s.allSources.data());
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
    }
    if (s.device) alcCloseDevice(s.device);
    s.context = nullptr;
    s.device = nullptr;
    s.render = nullptr;
    s.allSources.clear();
    s.freeSources.clear();
    // After this the next call to Device() opens the system output again.
    s.mode = audio::DeviceState::Mode::Unopened;
}

// Goes through Device(), so asking may itself open the output.
bool Audio::HasDevice() { return audio::Live(); }
int Audio::RealVoices() { return audio::CountVoices(true); }
int Audio::VirtualVoices() { return audio::CountVoices(false); }

}  // namespace zn
