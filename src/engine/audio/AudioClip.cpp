/*
 * Decodes sound files held in memory and hands their samples to the output device. Decode lets
 * libsndfile read the bytes through the Mem callbacks, gathers float samples, folds them to at
 * most two channels and passes them to FromSamples, which checks them and builds the clip. The
 * device buffer is made later, from the kept samples, and made again when another device has been
 * opened. The field type at the end stores a clip as its address.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioPrivate.h"
#include "engine/core/Log.h"

namespace zn {
namespace {

// libsndfile reads through these from a byte buffer in memory.
struct MemoryFile {
    // Not owned: the bytes must outlive the open libsndfile handle, which Decode closes before it
    // returns.
    const std::vector<uint8_t>* bytes;
    sf_count_t at = 0;
};

sf_count_t MemLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size()); }
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(m->bytes->size());
    // Anything but SEEK_SET and SEEK_CUR counts from the end. In 100 bytes, -10 from the end lands
    // on 90, and +10 is held at 100.
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? m->at + offset : size + offset;
    m->at = std::clamp<sf_count_t>(to, 0, size);
    return m->at;
}
sf_count_t MemRead(void* out, sf_count_t count, void* user) {
    auto* m = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(m->bytes->size());
    // Near the end a read is cut short: at 90 of 100 bytes, asking for 64 gives 10, and the next
    // read gives 0.
    const sf_count_t n = std::clamp<sf_count_t>(size - m->at, 0, count);
    if (n > 0) std::memcpy(out, m->bytes->data() + m->at, static_cast<size_t>(n));
    m->at += n;
    return n;
}
// The file is opened for reading only; this just fills the slot in the callback table.
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->at; }

std::string LastPart(const std::string& address) {
    const auto slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// Clips with more channels than stereo are folded into two.
std::vector<float> FoldToStereo(const std::vector<float>& in, int channels) {
    const size_t frames = in.size() / static_cast<size_t>(channels);
    std::vector<float> out(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        float l = 0, r = 0;
        for (int c = 0; c < channels; ++c) {
            const float s = in[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            if (c % 2 == 0)
                l += s;
            else
                r += s;
        }
        // Even channels go left and odd ones right, each side averaged so that it stays within the
        // input's range. Five channels divide by 3 and 2, six by 3 and 3. The caller folds only
        // above two channels, so neither count is 0.
        const int left = (channels + 1) / 2, right = channels / 2;
        out[f * 2] = l / static_cast<float>(left);
        out[f * 2 + 1] = r / static_cast<float>(right);
    }
    return out;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::vector<uint8_t>& bytes, std::string address) {
    MemoryFile file{&bytes};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        // With no handle to ask, null makes libsndfile report why the last open failed.
        Log::Error("sound {} does not decode: {}", address, sf_strerror(nullptr));
        return nullptr;
    }
    std::vector<float> samples;
    bool ok = info.channels > 0 && info.samplerate > 0 && info.frames >= 0;
    if (ok) {
        // Some formats do not know their length in advance: read in blocks.
        std::vector<float> block(4096 * static_cast<size_t>(info.channels));
        for (;;) {
            // Counts are in frames, not samples: 1000 stereo frames read means 2000 floats to
            // append.
            const sf_count_t got = sf_readf_float(sf, block.data(), 4096);
            if (got <= 0) break;
            samples.insert(samples.end(), block.begin(),
                           block.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
        }
        // The loop ends alike at the end of the data and on an error; this tells them apart.
        ok = sf_error(sf) == SF_ERR_NO_ERROR;
    }
    // Taken before closing, since the handle is gone afterwards.
    const std::string why = sf_strerror(sf);
    sf_close(sf);
    if (!ok) {
        Log::Error("sound {} does not decode: {}", address, why);
        return nullptr;
    }
    int channels = info.channels;
    if (channels > 2) {
        samples = FoldToStereo(samples, channels);
        channels = 2;
    }
    return FromSamples(std::move(samples), channels, info.samplerate, std::move(address));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels, int frequency,
                                                  std::string address) {
    // The samples must make whole frames: 5 samples in stereo are refused, while an empty list
    // passes and gives a clip of length 0.
    if (channels < 1 || channels > 2 || frequency <= 0 || samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("sound {}: {} channels at {} Hz cannot be played", address, channels, frequency);
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->address_ = std::move(address);
    clip->name_ = LastPart(clip->address_);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->samples_ = std::move(samples);
    return clip;
}

AudioClip::~AudioClip() { audio::ReleaseBuffer(buffer_, bufferDevice_); }

float AudioClip::Length() const {
    // Divided as double before narrowing: 22050 frames at 44100 Hz give 0.5.
    return frequency_ ? static_cast<float>(static_cast<double>(Frames()) / frequency_) : 0.f;
}

uint32_t AudioClip::DeviceBuffer() const {
    if (!audio::Live()) return 0;
    auto& dev = audio::Device();
    // A buffer from an earlier device is not reused; its number means nothing in the new context.
    if (buffer_ && bufferDevice_ == dev.generation) return buffer_;
    std::vector<int16_t> pcm(samples_.size());
    // Clamped first, because a value above 1 would not fit 16 bits. 1 becomes 32767, -1 becomes
    // -32767 and 0.5 rounds to 16384.
    for (size_t i = 0; i < samples_.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i], -1.f, 1.f) * 32767.f));
    ALuint b = 0;
    // Clears an older error so that the check below sees only these calls.
    alGetError();
    alGenBuffers(1, &b);
    alBufferData(b, channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), frequency_);
    if (alGetError() != AL_NO_ERROR) {
        if (b) alDeleteBuffers(1, &b);
        Log::Error("sound {} could not be given to the sound device", address_);
        return 0;
    }
    // Stored only on success, so a failed upload is tried again at the next call.
    buffer_ = b;
    bufferDevice_ = dev.generation;
    return buffer_;
}

namespace detail {

Json AudioClipFieldType::ToJson(const void* v) const {
    auto& clip = *static_cast<const std::shared_ptr<AudioClip>*>(v);
    return clip ? Json(clip->Address()) : Json();
}

bool AudioClipFieldType::FromJson(void* v, const Json& j, FieldReader& r) const {
    auto& clip = *static_cast<std::shared_ptr<AudioClip>*>(v);
    if (j.IsNull()) {
        clip.reset();
        return true;
    }
    if (!j.IsString()) {
        r.AddError("a sound is named by its address");
        return false;
    }
    // Assigned before the check, so a load that gives nothing leaves the field null as well as
    // reporting an error.
    clip = std::static_pointer_cast<AudioClip>(r.LoadAsset(j.AsString(), typeid(AudioClip)));
    if (!clip) {
        r.AddError("no sound " + j.AsString());
        return false;
    }
    return true;
}

void AudioClipFieldType::Copy(void* dst, const void* src, const CloneMap*) const {
    *static_cast<std::shared_ptr<AudioClip>*>(dst) = *static_cast<const std::shared_ptr<AudioClip>*>(src);
}

bool AudioClipFieldType::Equal(const void* a, const void* b) const {
    // Compares which clip is shared, not its contents: two clips decoded separately from the same
    // bytes differ.
    return *static_cast<const std::shared_ptr<AudioClip>*>(a) == *static_cast<const std::shared_ptr<AudioClip>*>(b);
}

}  // namespace detail
}  // namespace zn
