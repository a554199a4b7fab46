/*
 * Plays generated tones through audio sources and checks clip decoding, loudness, sides, timing
 * and the voice pool. Tests that measure sound open a loopback output, render frames from it and
 * compare the loudness of the two channels. Tests about time open the silent output and count
 * runtime frames, 60 to the second. Loudness is mostly compared as a ratio, which leaves the
 * absolute level of the mixer out of it. Changes to a source's fields are followed by a frame
 * before the mix is measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"

#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace zn;

namespace {

constexpr int kRate = 44100;

// Fills the channels with the same sine, peaking at 0.5, in interleaved order. Tone(0.25f, 2) has
// 11025 frames and so 22050 samples.
std::shared_ptr<AudioClip> Tone(float seconds, int channels = 1, float hz = 440) {
    const auto frames = static_cast<size_t>(seconds * kRate);
    std::vector<float> s(frames * static_cast<size_t>(channels));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            s[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                0.5f * std::sin(6.2831853f * hz * static_cast<float>(f) / kRate);
    return AudioClip::FromSamples(std::move(s), channels, kRate, "SoundClips/Test/tone");
}

// A 16-bit PCM wave file, written out by hand.
std::vector<uint8_t> WaveBytes(int channels, int rate, int frames) {
    std::vector<uint8_t> b;
    // Writes the lowest n bytes of a number, low byte first, as wave files need: 44100 in four
    // bytes becomes 44 AC 00 00 in hex.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    tag("RIFF");
    // The size field leaves out its own four bytes and the tag before it, so the 44 byte header
    // counts as 36.
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate * channels * 2), 4);
    put(static_cast<uint32_t>(channels * 2), 2);
    put(16, 2);
    tag("data");
    put(data, 4);
    // A sawtooth from 0 to 63 * 200 = 12600, which stays inside a signed 16-bit sample.
    for (int i = 0; i < frames * channels; ++i) put(static_cast<uint32_t>((i % 64) * 200), 2);
    return b;
}

// A file in another format, written with the sound library itself.
std::vector<uint8_t> EncodedBytes(int format, int channels, int rate, int frames) {
    // The process id keeps test processes that run side by side from writing the same file.
    const auto path = std::filesystem::temp_directory_path() / ("zn_clip_" + std::to_string(getpid()));
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    // An empty result means that the library could not open the file in this format; the caller
    // checks for it.
    if (!f) return {};
    std::vector<float> s(static_cast<size_t>(frames * channels));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.4f * std::sin(0.05f * static_cast<float>(i));
    // Counts frames, not samples, so the channel count must not be multiplied in here.
    sf_writef_float(f, s.data(), frames);
    // Closing completes the file, so it has to come before the bytes are read back.
    sf_close(f);
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Mixed loudness of each channel over a stretch of frames, after the device's gain ramps settle.
struct Loudness {
    double left = 0, right = 0;
};
Loudness Listen(int frames = 8192) {
    // Rendered and thrown away, so that a gain still sliding to its new value does not colour the
    // measurement.
    Audio::Render(4096);
    const auto mix = Audio::Render(frames);
    Loudness l;
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        l.left += double(mix[i]) * mix[i];
        l.right += double(mix[i + 1]) * mix[i + 1];
    }
    // Root mean square over the frames; the mix is interleaved, with left at even and right at odd
    // places.
    l.left = std::sqrt(l.left / frames);
    l.right = std::sqrt(l.right / frames);
    return l;
}

// A scene with a listener at the origin looking along +z, and one source.
struct Stage {
    SceneObject& ear = SceneObject::Create("ear");
    SceneObject& speaker = SceneObject::Create("speaker");
    // Must stay declared after the speaker, because members are set up in order of declaration and
    // this one is made from it.
    AudioSource& source;
    explicit Stage(float seconds = 3) : source(speaker.AddComponent<AudioSource>()) {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // opening is only recorded here.
        EXPECT_TRUE(Audio::OpenLoopback(kRate));
        ear.AddComponent<AudioListener>();
        source.clip = Tone(seconds);
    }
};

}  // namespace

TEST(AudioClips, LengthIsKnownWithoutADevice) {
    Audio::OpenSilent();
    const struct {
        int channels, rate, frames;
        float seconds;
    } cases[] = {{1, 22050, 11025, 0.5f}, {2, 44100, 88200, 2.f}, {2, 48000, 12000, 0.25f}};
    // Length is frames divided by rate, whatever the channel count: 12000 frames at 48000 are 0.25
    // s in stereo too. The name is the last part of the address.
    for (const auto& c : cases) {
        auto clip = AudioClip::Decode(WaveBytes(c.channels, c.rate, c.frames), "SoundClips/UISoundClips/UI_click");
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->Length(), c.seconds);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_EQ(clip->Name(), "UI_click");
    }
}

TEST(AudioClips, OggAndFlacDecodeToTheirLength) {
    const struct {
        int format;
        const char* what;
    } cases[] = {{SF_FORMAT_OGG | SF_FORMAT_VORBIS, "ogg"}, {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, "flac"}};
    for (const auto& c : cases) {
        // 33075 frames at 44100 are 0.75 s. The tolerance of a thousandth of a second allows about
        // 44 frames of difference.
        const auto bytes = EncodedBytes(c.format, 2, 44100, 33075);
        ASSERT_FALSE(bytes.empty()) << c.what;
        auto clip = AudioClip::Decode(bytes, std::string("SoundClips/BackGroundMusic/") + c.what);
        ASSERT_TRUE(clip) << c.what;
        EXPECT_NEAR(clip->Length(), 0.75f, 1e-3) << c.what;
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Name(), c.what);
    }
}

TEST(AudioClips, SourcesNameTheirClipByAddressInSceneFiles) {
    struct Reader : FieldReader {
        std::shared_ptr<AudioClip> clip = Tone(0.1f);
        std::shared_ptr<void> LoadAsset(std::string_view address, const std::type_info& type) override {
            // Both address and type must match, since the void pointer returned no longer tells
            // what it points to.
            return address == clip->Address() && type == typeid(AudioClip) ? clip : nullptr;
        }
    } reader;
    auto& o = SceneObject::Create("s");
    auto& src = o.AddComponent<AudioSource>();
    src.clip = reader.clip;
    src.rolloffMode = AudioRolloff::Custom;
    // A key is time, value, incoming tangent and outgoing tangent; the -0.2 is read back below as
    // the incoming one.
    src.rolloffCurve = {{0, 1, 0, 0}, {5, 0, -0.2f, 0}};
    const auto& fields = FieldList::Of<AudioSource>();
    const Json json = fields.ToJson(&src);
    EXPECT_EQ(json["clip"].AsString(), "SoundClips/Test/tone");
    auto& copy = o.AddComponent<AudioSource>();
    ASSERT_TRUE(fields.FromJson(&copy, json, reader));
    EXPECT_EQ(copy.clip, reader.clip);
    EXPECT_EQ(copy.rolloffMode, AudioRolloff::Custom);
    ASSERT_EQ(copy.rolloffCurve.size(), 2u);
    EXPECT_FLOAT_EQ(copy.rolloffCurve[1].inTangent, -0.2f);

    Json missing = json;
    missing["clip"] = Json("SoundClips/Test/none");
    EXPECT_FALSE(fields.FromJson(&copy, missing, reader));
    // A clip address that cannot be resolved makes loading report failure and also clears the clip
    // set before.
    EXPECT_FALSE(copy.clip);
}

TEST(AudioClips, BrokenBytesGiveNoClipAndOneLogLine) {
    test::LogWatch watch;
    watch.Expect("does not decode");
    auto bytes = WaveBytes(1, 8000, 100);
    // Overwrites bytes 8 to 11, the "WAVE" tag, so the data still starts like a wave file but is
    // none.
    std::memcpy(bytes.data() + 8, "JUNK", 4);
    EXPECT_FALSE(AudioClip::Decode(bytes, "SoundClips/bad"));
    EXPECT_FALSE(AudioClip::Decode({}, "SoundClips/empty"));
    // One line for each of the two failed calls; empty input is reported just like damaged input.
    EXPECT_EQ(watch.Lines().size(), 2u);
}

TEST(AudioCurves, HermiteKeysGiveTheirValuesAndHoldAtTheEnds) {
    const std::vector<CurveKey> keys = {{0, 1, 0, 0},
                                        {1, 1, 0, -0.4712389f},
                                        {2.787f, 0.354f, -0.2268928f, -0.2268928f},
                                        {3.795f, 0.152f, -0.1396263f, -0.1396263f},
                                        {5, 0, -0.005235988f, 0}};
    const struct {
        // Times before the first key and after the last take the value of that key. Between 0 and
        // 1 both values are 1 with flat tangents, so the middle is 1 as well.
        float at, gain;
    } cases[] = {{-1, 1}, {0, 1}, {0.5f, 1}, {1, 1}, {2.787f, 0.354f}, {3.795f, 0.152f}, {5, 0}, {9, 0}};
    for (auto& c : cases) EXPECT_NEAR(EvaluateCurve(keys, c.at), c.gain, 1e-5) << c.at;
    // A cubic through the keys at 1 and 2.787 gives about 0.58 here; the test asks only that it
    // lies strictly between their values.
    const float mid = EvaluateCurve(keys, 2);
    EXPECT_LT(mid, 1.f);
    EXPECT_GT(mid, 0.354f);
    // A curve without keys is silent rather than an error.
    EXPECT_EQ(EvaluateCurve({}, 3), 0.f);
}

TEST(AudioMix, VolumeAndMasterVolumeScaleTheMix) {
    Stage s;
    s.source.Play();
    // Serves as the measure for the later readings, which are divided by it.
    const Loudness full = Listen();
    EXPECT_GT(full.left, 0.05);
    s.source.volume = 0.5f;
    // The new volume of the source is carried to its voice by a frame; the master volume below is
    // measured without one.
    Runtime::Frame();
    EXPECT_NEAR(Listen().left / full.left, 0.5, 0.02);
    Audio::SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.5f);
    // The two volumes multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Listen().left / full.left, 0.25, 0.02);
    s.source.mute = true;
    Runtime::Frame();
    EXPECT_LT(Listen().left, 1e-4);
    // Muting takes away the sound but does not end the playback.
    EXPECT_TRUE(s.source.IsPlaying());
}

TEST(AudioMix, LinearRolloffAtThreeAndNineUnitsHalvesTheGain) {
    Stage s;
    s.source.spatialBlend = 1;
    s.source.rolloffMode = AudioRolloff::Linear;
    // The gain falls in a straight line from 1 at 3 units to 0 at 15. At 9 units it is 1 - 6 / 12
    // = 0.5, so the near reading is twice the far one, and at 20 nothing is left.
    s.source.minDistance = 3;
    s.source.maxDistance = 15;
    s.speaker.SetPosition({0, 0, 3});
    s.source.Play();
    const Loudness near = Listen();
    s.speaker.SetPosition({0, 0, 9});
    Runtime::Frame();
    const Loudness far = Listen();
    EXPECT_NEAR(near.left / far.left, 2.0, 0.05);
    EXPECT_NEAR(near.right / far.right, 2.0, 0.05);
    s.speaker.SetPosition({0, 0, 20});
    Runtime::Frame();
    EXPECT_LT(Listen().left, 1e-4);
}

TEST(AudioMix, SpatialBlendMixesFlatAndRolledOffSound) {
    Stage s;
    s.source.rolloffMode = AudioRolloff::Custom;
    // The curve is 0 at the speaker's distance of 10, so what remains is the flat part: a blend of
    // 0.5 keeps 0.5 and a blend of 1 keeps nothing.
    s.source.rolloffCurve = {{0, 1, 0, 0}, {10, 0, 0, 0}};
    s.speaker.SetPosition({0, 0, 10});
    const struct { float blend, gain; } cases[] = {{0, 1}, {0.5f, 0.5f}, {1, 0}};
    for (auto& c : cases) {
        s.source.spatialBlend = c.blend;
        EXPECT_NEAR(s.source.HeardGain(), c.gain, 1e-5);
    }
    // The listener's global volume counts too, as the voices pick the loudest.
    s.source.spatialBlend = 0;
    Audio::SetMasterVolume(0.5f);
    EXPECT_NEAR(s.source.HeardGain(), 0.5f, 1e-5);
}

TEST(AudioMix, PanAndPositionPickTheSide) {
    Stage s;
    s.source.Play();
    const struct {
        float pan, blend;
        Vec3 at;
        bool louderLeft;
    } cases[] = {
        {-1, 0, {0, 0, 1}, true}, {1, 0, {0, 0, 1}, false}, {0, 1, {-5, 0, 0}, true}, {0, 1, {5, 0, 0}, false}};
    for (auto& c : cases) {
        s.source.panStereo = c.pan;
        s.source.spatialBlend = c.blend;
        // Keeps the speaker at 5 units well within range, so that distance does not hide the
        // difference between the sides.
        s.source.maxDistance = 100;
        s.speaker.SetPosition(c.at);
        Runtime::Frame();
        const Loudness l = Listen();
        const double loud = c.louderLeft ? l.left : l.right, quiet = c.louderLeft ? l.right : l.left;
        EXPECT_GT(loud, 3 * quiet) << c.pan << " " << c.at.x;
    }
    // Stereo clips are turned rather than positioned.
    s.source.clip = Tone(3, 2);
    s.source.panStereo = 1;
    s.source.spatialBlend = 0;
    s.source.Play();
    Runtime::Frame();
    const Loudness stereo = Listen();
    EXPECT_GT(stereo.right, 2 * stereo.left);
    s.source.clip = Tone(3);
    s.source.Play();
    s.source.panStereo = 0;
    s.source.spatialBlend = 1;
    s.speaker.SetPosition({5, 0, 0});
    // Turning the listener round swaps the sides.
    s.ear.SetEuler({0, 180, 0});
    Runtime::Frame();
    const Loudness turned = Listen();
    EXPECT_GT(turned.left, 3 * turned.right);
    s.source.panStereo = 0;
    // With no blend the position no longer matters, so the speaker off to one side must sound
    // equal in both channels.
    s.source.spatialBlend = 0;
    Runtime::Frame();
    const Loudness centre = Listen();
    EXPECT_NEAR(centre.left / centre.right, 1.0, 0.02);
}

TEST(AudioPlayback, PauseSilencesAndUnPauseResumesButNeverRestarts) {
    Stage s(0.5f);
    s.source.Play();
    EXPECT_TRUE(s.source.IsPlaying());
    // Six frames are 0.1 s, which leaves 0.4 s of the clip for after the pause.
    Runtime::Frames(6);
    s.source.Pause();
    EXPECT_FALSE(s.source.IsPlaying());
    const float at = s.source.Time();
    EXPECT_NEAR(at, 0.1f, 1e-3);
    EXPECT_LT(Listen().left, 1e-4);
    Runtime::Frames(60);
    // The 60 frames are longer than the whole clip, so a clock that ran on during the pause would
    // show here.
    EXPECT_FLOAT_EQ(s.source.Time(), at);
    s.source.UnPause();
    EXPECT_TRUE(s.source.IsPlaying());
    EXPECT_GT(Listen(2048).left, 0.05);
    // 30 frames outlast the 0.4 s left. From then on, and after Stop, there is nothing paused to
    // resume and UnPause does nothing.
    Runtime::Frames(30);
    EXPECT_FALSE(s.source.IsPlaying());
    s.source.UnPause();
    EXPECT_FALSE(s.source.IsPlaying());
    s.source.Play();
    s.source.Stop();
    s.source.UnPause();
    EXPECT_FALSE(s.source.IsPlaying());
}

TEST(AudioPlayback, DeactivationStops) {
    Stage s;
    s.source.Play();
    s.source.PlayOneShot(Tone(2));
    EXPECT_GT(Listen().left, 0.05);
    // Silences both the clip and the one-shot laid over it. Play has no effect while the object is
    // inactive, and activating it again does not bring the old sound back.
    s.speaker.SetActive(false);
    EXPECT_FALSE(s.source.IsPlaying());
    EXPECT_LT(Listen().left, 1e-4);
    s.source.Play();
    EXPECT_FALSE(s.source.IsPlaying());
    s.speaker.SetActive(true);
    EXPECT_FALSE(s.source.IsPlaying());
    // With this set, activation itself starts the clip, in contrast to the round before.
    s.source.playOnAwake = true;
    s.speaker.SetActive(false);
    s.speaker.SetActive(true);
    EXPECT_TRUE(s.source.IsPlaying());
}

TEST(AudioPlayback, ClipsEndOnRealTimeWithoutADeviceAndIgnoreTimeScale) {
    Audio::OpenSilent();
    auto& o = SceneObject::Create("s");
    auto& src = o.AddComponent<AudioSource>();
    src.clip = Tone(0.5f);
    // Stays at 0 for the whole test; the clips still end, so playback does not run on scaled time.
    Time::SetScale(0);
    src.Play();
    // The 0.5 s clip takes 30 frames. Checking at 29 and 31 keeps clear of rounding on the exact
    // frame.
    Runtime::Frames(29);
    EXPECT_TRUE(src.IsPlaying());
    Runtime::Frames(2);
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_EQ(src.Time(), 0.f);

    // Double pitch halves the playing time to 0.25 s, or 15 frames.
    src.pitch = 2;
    src.Play();
    Runtime::Frames(16);
    EXPECT_FALSE(src.IsPlaying());

    src.pitch = 1;
    src.loop = true;
    src.Play();
    Runtime::Frames(45);
    EXPECT_TRUE(src.IsPlaying());
    // 45 frames are 0.75 s, which in a looping 0.5 s clip wraps to 0.25.
    EXPECT_NEAR(src.Time(), 0.25f, 1e-3);
    src.SetTime(0.4f);
    EXPECT_NEAR(src.Time(), 0.4f, 1e-6);
}

TEST(AudioPlayback, TheFirstSoundOpensTheSystemOutputOrRunsSilentWithOneNote) {
    int notes = 0;
    const int sink = Log::AddSink([&](LogLevel, std::string_view text) {
        if (text.find("sound device") != std::string_view::npos) ++notes;
    });
    // Closes the output first, so that Play has to open one by itself.
    Audio::Close();
    auto& o = SceneObject::Create("s");
    auto& src = o.AddComponent<AudioSource>();
    src.clip = Tone(0.25f);
    // Keeps the test from being heard on a machine with a working output.
    src.volume = 0;
    // The second round shows that a missing device is not noted again.
    for (int round = 0; round < 2; ++round) {
        src.Play();
        EXPECT_TRUE(src.IsPlaying());
        Runtime::Frames(16);
        EXPECT_FALSE(src.IsPlaying());
    }
    EXPECT_EQ(notes, Audio::HasDevice() ? 0 : 1);
    // The sink writes to a local counter, so it must be gone before the function returns.
    Log::RemoveSink(sink);
}

TEST(AudioPlayback, StopRewindsASeekMadeWhileStopped) {
    Audio::OpenSilent();
    auto& src = SceneObject::Create("s").AddComponent<AudioSource>();
    src.clip = Tone(1);
    src.SetTime(0.5f);
    EXPECT_FLOAT_EQ(src.Time(), 0.5f);
    // Starts from the position set while stopped: 0.5 plus six frames gives 0.6.
    src.Play();
    Runtime::Frames(6);
    EXPECT_NEAR(src.Time(), 0.6f, 1e-3);
    src.Stop();
    EXPECT_EQ(src.Time(), 0.f);
    src.SetTime(9);
    // A seek past the end is held at the clip's length of 1 s.
    EXPECT_FLOAT_EQ(src.Time(), 1.f);
}

TEST(AudioPlayback, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    Audio::OpenSilent();
    auto& o = SceneObject::Create("s");
    auto& src = o.AddComponent<AudioSource>();
    // The source has no clip of its own here; a one-shot alone makes it count as playing.
    src.PlayOneShot(Tone(0.25f));
    EXPECT_TRUE(src.IsPlaying());
    Runtime::Frames(16);
    EXPECT_FALSE(src.IsPlaying());
    src.PlayOneShot(Tone(1));
    // Stop ends one-shots too, long before their own end.
    src.Stop();
    EXPECT_FALSE(src.IsPlaying());
}

TEST(AudioPool, SourcesBeyondThePoolPlayVirtuallyAndTakeFreedVoices) {
    ASSERT_TRUE(Audio::OpenLoopback(kRate));
    auto clip = Tone(1);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < Audio::kPoolSize + 8; ++i) {
        auto& src = SceneObject::Create("s").AddComponent<AudioSource>();
        src.clip = clip;
        // The first sources, as many as the pool holds, are quiet and the eight beyond them loud,
        // so more want a voice than there are.
        src.volume = i < Audio::kPoolSize ? 0.1f : 1.f;
        src.Play();
        sources.push_back(&src);
    }
    EXPECT_EQ(Audio::RealVoices(), Audio::kPoolSize);
    EXPECT_EQ(Audio::VirtualVoices(), 8);
    // A source without a real voice still counts as playing.
    for (auto* s : sources) EXPECT_TRUE(s->IsPlaying());
    for (int i = 0; i < 8; ++i) sources[static_cast<size_t>(i)]->Stop();
    // The frame hands out the freed voices. With eight sources stopped, those left are exactly as
    // many as the pool holds, so none stays virtual.
    Runtime::Frame();
    EXPECT_EQ(Audio::RealVoices(), Audio::kPoolSize);
    EXPECT_EQ(Audio::VirtualVoices(), 0);
    // 61 frames pass the one second clip, and the voices that started out virtual must have ended
    // by then as well.
    Runtime::Frames(61);
    EXPECT_EQ(Audio::RealVoices() + Audio::VirtualVoices(), 0);
    for (auto* s : sources) EXPECT_FALSE(s->IsPlaying());
}
