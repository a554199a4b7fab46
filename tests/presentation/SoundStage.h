#pragma once
// A small sound stage for the tests: pooled audio templates named by their full address, a listener object and
// the scene's sound settings.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Model/Logic/gate/LWeather.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/GlobalSoundSettings.h"
#include "presentation/SoundCtr.h"

namespace soundtest {

constexpr int kRate = 8000;

// A sine tone of that length, mono; the clip's name is the last part of the address.
inline std::shared_ptr<zn::AudioClip> Tone(const std::string& address, float seconds, float hz = 440) {
    const auto frames = static_cast<size_t>(seconds * kRate);
    std::vector<float> s(frames);
    for (size_t f = 0; f < frames; ++f) s[f] = 0.5f * std::sin(6.2831853f * hz * static_cast<float>(f) / kRate);
    return zn::AudioClip::FromSamples(std::move(s), 1, kRate, address);
}

// A 16-bit mono wave file of a tone, as the content folder holds music.
inline std::string WaveText(float seconds) {
    const int frames = static_cast<int>(seconds * kRate);
    std::string b;
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const uint32_t data = static_cast<uint32_t>(frames * 2);
    b += "RIFF";
    put(36 + data, 4);
    b += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    b += "data";
    put(data, 4);
    for (int i = 0; i < frames; ++i)
        put(static_cast<uint32_t>(static_cast<int16_t>(12000 * std::sin(0.3 * i))) & 0xffff, 2);
    return b;
}

struct Stage {
    zn::SceneObject& resources = zn::SceneObject::Create("AudioResourcePool");
    zn::SceneObject& listener = zn::SceneObject::Create("SoundListener");
    zn::SceneObject& settingsObject = zn::SceneObject::Create("GlobalSoundSettings");
    GlobalSoundSettings& settings = settingsObject.AddComponent<GlobalSoundSettings>();

    Stage() {
        zn::RegisterEngineComponents();
        zn::Audio::OpenSilent();
        listener.AddComponent<zn::AudioListener>();
        Model::Logic::LWeather::SoundListener = listener;
    }
    // A template under the resource holder, named address + name, whose clip lasts `seconds`.
    zn::SceneObject& Template(const std::string& address, const std::string& name, float seconds = 0.5f) {
        zn::SceneObject& t = zn::SceneObject::Create(address + name, &resources);
        t.AddComponent<zn::AudioSource>().clip = Tone(address + name, seconds);
        t.AddComponent<SoundCtr>();
        return t;
    }
    void Pool() {
        AudioPoolManager::LoadAudioToPool();
        zn::Runtime::Frame();
    }
};

inline zn::AudioSource& SourceOf(zn::SceneObject* o) { return *o->GetComponent<zn::AudioSource>(); }

}  // namespace soundtest
