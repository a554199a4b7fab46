/*
 * Keeps the audio sources found on its object at creation in step with the volume settings and the
 * game stop. OnCreate collects them, OnFirstFrame may start a named sound, and OnFrame then pauses
 * or resumes them and renews their volume. Sources that have since gone are skipped.
 */
#include "presentation/SoundObj.h"

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "presentation/Sound.h"

void SoundObj::ApplyVolume(zn::AudioSource& source) const {
    const auto& setting = Model::DAL::GameSettingManager::Instance().GameSetting;
    // Without loaded settings the source keeps the volume it has.
    if (!setting) return;
    const float kind = static_cast<float>(Directory == "BackGroundMusic" ? setting->MusicVolume : setting->EffetVolume);
    // The three factors multiply: Volume 0.5, main 0.8 and kind 0.5 give 0.2.
    source.volume = Volume * static_cast<float>(setting->MainVolume) * kind;
}

void SoundObj::OnCreate() {
    audioSources.clear();
    for (zn::AudioSource* source : Owner().GetComponents<zn::AudioSource>()) {
        audioSources.emplace_back(source);
        source->playOnAwake = true;
        ApplyVolume(*source);
    }
}

void SoundObj::OnFirstFrame() {
    if (!zn::text::Trim(SoundName).empty())
        Sound::SetAudioSource(OwnerRef(), SoundName, Directory, true, false, IsLoop, Volume, false, 0, -1);
    for (const zn::Ref<zn::AudioSource>& ref : audioSources)
        if (zn::AudioSource* source = ref.Get()) {
            source->playOnAwake = true;
            // Set again here, so that the settings have the last word after the named sound was
            // set up.
            ApplyVolume(*source);
        }
}

void SoundObj::OnFrame() {
    for (const zn::Ref<zn::AudioSource>& ref : audioSources) {
        zn::AudioSource* source = ref.Get();
        if (!source) continue;
        if (Model::Logic::LGame::IsStop) {
            source->Pause();
            continue;
        }
        if (!source->IsPlaying()) source->UnPause();
        ApplyVolume(*source);
    }
}
