#pragma once
// A decoded sound: ".ogg", ".wav" or ".flac" read by address ("SoundClips/UISoundClips/UI_click"). The samples stay
// in memory, so the length is known and clips end on time without a sound device.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace zn {

class AudioClip {
public:
    // Any format libsndfile reads. Null and one log line when the bytes do not decode.
    static std::shared_ptr<AudioClip> Decode(const std::vector<uint8_t>& bytes, std::string address);
    // Interleaved samples in -1..1; more than two channels are refused.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels, int frequency,
                                                  std::string address);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;

    // The address it was loaded from, and its last part, which sound rules compare.
    const std::string& Address() const { return address_; }
    const std::string& Name() const { return name_; }
    float Length() const;  // seconds
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    int64_t Frames() const { return channels_ ? static_cast<int64_t>(samples_.size()) / channels_ : 0; }
    const std::vector<float>& Samples() const { return samples_; }

    // The device buffer, made on first use; 0 without a device. Audio code only.
    uint32_t DeviceBuffer() const;

private:
    AudioClip() = default;
    std::string address_, name_;
    int channels_ = 0, frequency_ = 0;
    std::vector<float> samples_;
    mutable uint32_t buffer_ = 0;
    mutable uint64_t bufferDevice_ = 0;  // which opened device the buffer belongs to
};

namespace detail {
// Clip fields are written as the clip's address and loaded back through the reader.
class AudioClipFieldType : public FieldType {
public:
    AudioClipFieldType() : FieldType(FieldKind::Asset, "AudioClip") {}
    Json ToJson(const void* v) const override;
    bool FromJson(void* v, const Json& j, FieldReader& r) const override;
    void Copy(void* dst, const void* src, const CloneMap*) const override;
    bool Equal(const void* a, const void* b) const override;
};
}  // namespace detail

template <>
struct FieldTypeOf<std::shared_ptr<AudioClip>> {
    using Type = detail::AudioClipFieldType;
};

}  // namespace zn
