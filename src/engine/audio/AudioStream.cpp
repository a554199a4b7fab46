/*
 * Plays sound that arrives in pieces by queueing one OpenAL buffer per piece on a single source.
 * Queue takes the source on first use, has Update reclaim the buffers already heard, then fills
 * and appends one. Buffers thus circulate between the device's queue and spare_ until Detach
 * deletes them. The generation noted in Attach tells whether the source still belongs to the
 * device now open.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioPrivate.h"

namespace zn {

AudioStream::~AudioStream() { Detach(); }

// Returns true once a source is held; Queue retries it with every piece, so a stream that found
// the pool empty can start later.
bool AudioStream::Attach() {
    auto& dev = audio::Device();
    if (source_ && generation_ != dev.generation) {
        // The device was closed and opened again: the old voice and buffers are gone with it.
        source_ = 0;
        spare_.clear();
        queuedBuffers_ = 0;
    }
    if (source_) return true;
    if (!audio::Live()) return false;
    source_ = audio::TakeSource();
    if (!source_) return false;
    generation_ = dev.generation;
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    // One unit straight ahead of the listener, which keeps the sound centred.
    alSource3f(source_, AL_POSITION, 0, 0, -1);
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    alSourcef(source_, AL_PITCH, 1);
    // Applies a volume set while no source was held.
    alSourcef(source_, AL_GAIN, volume_);
    return true;
}

void AudioStream::Detach() {
    if (!source_ || generation_ != audio::Device().generation || !audio::Live()) {
        source_ = 0;
        return;
    }
    // The order matters: stopping marks all queued buffers as processed, only processed buffers
    // can be unqueued, and a buffer still attached to a source cannot be deleted.
    alSourceStop(source_);
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    std::vector<ALuint> buffers(static_cast<size_t>(std::max(queued, 0)));
    if (!buffers.empty()) alSourceUnqueueBuffers(source_, queued, buffers.data());
    audio::GiveSource(source_);
    buffers.insert(buffers.end(), spare_.begin(), spare_.end());
    if (!buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    spare_.clear();
    queuedBuffers_ = 0;
    source_ = 0;
}

// Samples are dropped silently if the format is unusable or no source can be had. A frame is one
// sample per channel, so 1024 stereo frames read 2048 floats.
void AudioStream::Queue(const float* samples, int frames, int channels, int frequency) {
    if (frames <= 0 || channels < 1 || channels > 2 || frequency <= 0 || !Attach()) return;
    // Reclaims heard buffers first, so that one can be reused below.
    Update();
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    // The clamp keeps loud samples from wrapping round in 16 bits; 0.5 becomes 16384.
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
    ALuint buffer = 0;
    if (!spare_.empty()) {
        buffer = spare_.back();
        spare_.pop_back();
    } else {
        alGenBuffers(1, &buffer);
    }
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), frequency);
    alSourceQueueBuffers(source_, 1, &buffer);
    ++queuedBuffers_;
    // A source that ran dry has stopped by itself and does not resume when a buffer is added.
    if (playing_) {
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(source_);
    }
}

// Before the first Queue this only records the wish, and Queue then starts the source.
void AudioStream::Play() {
    playing_ = true;
    if (source_ && audio::Live()) alSourcePlay(source_);
}

void AudioStream::Pause() {
    // Keeps Queue and Update from restarting the source; pieces can still be queued.
    playing_ = false;
    if (source_ && audio::Live()) alSourcePause(source_);
}

// Frees the source for others; the volume is kept for the next Attach.
void AudioStream::Stop() {
    playing_ = false;
    Detach();
}

void AudioStream::SetVolume(float volume) {
    volume_ = std::max(volume, 0.f);
    if (source_ && audio::Live()) alSourcef(source_, AL_GAIN, volume_);
}

void AudioStream::Update() {
    if (!source_ || generation_ != audio::Device().generation || !audio::Live()) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    if (processed > 0) {
        std::vector<ALuint> done(static_cast<size_t>(processed));
        alSourceUnqueueBuffers(source_, processed, done.data());
        spare_.insert(spare_.end(), done.begin(), done.end());
        // The count is unsigned, so the subtraction is capped to keep it from wrapping below zero.
        queuedBuffers_ -= std::min(queuedBuffers_, static_cast<size_t>(processed));
    }
    if (playing_ && queuedBuffers_ > 0) {
        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(source_);
    }
}

}  // namespace zn
