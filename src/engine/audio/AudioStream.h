#pragma once
// Sound that arrives in pieces while it plays, such as a film's sound track. It takes one of the device voices
// while it plays; without a device, or when the pool is used up, it is silent and the caller's clock goes on.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zn {

class AudioStream {
public:
    AudioStream() = default;
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Interleaved samples in -1..1, one or two channels; appended after what is queued.
    void Queue(const float* samples, int frames, int channels, int frequency);
    void Play();
    void Pause();
    // Ends the sound and drops everything queued.
    void Stop();
    void SetVolume(float volume);
    // Called once a frame: recycles what has been heard and picks up after the queue ran dry.
    void Update();

    bool IsPlaying() const { return playing_; }

private:
    bool Attach();
    void Detach();
    uint32_t source_ = 0;
    uint64_t generation_ = 0;
    std::vector<uint32_t> spare_;  // buffers heard and ready for reuse
    size_t queuedBuffers_ = 0;     // buffers queued and not yet heard
    float volume_ = 1;
    bool playing_ = false;
};

}  // namespace zn
