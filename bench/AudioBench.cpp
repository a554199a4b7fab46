/*
 * Opens a loopback device, places one listener and a given number of looping sources that share a
 * single clip, then times a scene frame followed by the mix of its samples. The device is opened
 * before any source plays and closed only after the objects are destroyed and one more frame has
 * run.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

using namespace zn;

// A busy fight: many positioned sounds, more than the device has voices for, mixed a frame at a time.
static void BM_AudioFrameWithManySources(benchmark::State& state) {
    Audio::OpenLoopback(44100);
    std::vector<float> samples(44100 * 4);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(0.06f * static_cast<float>(i));
    auto clip = AudioClip::FromSamples(std::move(samples), 1, 44100, "SoundClips/Bench/hum");
    std::vector<SceneObject*> made{&SceneObject::Create("ear")};
    made[0]->AddComponent<AudioListener>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = SceneObject::Create("sound");
        made.push_back(&o);
        // The sounds stand in rows of 20 along x, each row one unit further along z: sound 45 is
        // at x = 5 - 10 = -5, z = 2.
        o.SetPosition({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20)});
        auto& s = o.AddComponent<AudioSource>();
        s.clip = clip;
        s.loop = true;
        s.spatialBlend = 1;
        s.rolloffMode = AudioRolloff::Linear;
        s.minDistance = 3;
        s.maxDistance = 15;
        s.Play();
    }
    for (auto _ : state) {
        Runtime::Frame();
        // At 44100 samples a second, 735 samples are 1/60 of a second.
        benchmark::DoNotOptimize(Audio::Render(735));
    }
    for (auto* o : made) SceneObject::Destroy(*o);
    Runtime::Frame();
    Audio::Close();
}
BENCHMARK(BM_AudioFrameWithManySources)->Arg(16)->Arg(64)->Arg(256);
