/*
 * Plays the background music on the sound listener's audio source and fades from one clip to the
 * next. PlayBackGroundMusic records the wanted clip and fade time, and with a time of 0 switches
 * at once; otherwise OnFrame fades the old clip out, swaps it halfway and fades the new one in.
 * The volume is worked out again each frame from the settings, so a changed setting is heard
 * without a new request. A separate list keeps the playing sound objects.
 */
#include "presentation/GlobalSoundSettings.h"

#include <algorithm>
#include <optional>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "world/GateController.h"

using Model::Logic::LMapStatus;
using Model::Logic::LWeather;

namespace {

// lead x MainVolume x MusicVolume, in that order, in single precision. Without a settings record there is no
// volume to give, and the source keeps its own, as sound effects do.
std::optional<float> MusicVolume(float lead) {
    const auto& setting = Model::DAL::GameSettingManager::Instance().GameSetting;
    if (!setting) return std::nullopt;
    // A lead of 0.5 with MainVolume 0.8 and MusicVolume 0.5 gives 0.2.
    return lead * static_cast<float>(setting->MainVolume) * static_cast<float>(setting->MusicVolume);
}
std::optional<float> MusicVolume() {
    const auto& setting = Model::DAL::GameSettingManager::Instance().GameSetting;
    if (!setting) return std::nullopt;
    return static_cast<float>(setting->MainVolume) * static_cast<float>(setting->MusicVolume);
}

void SetVolume(zn::AudioSource& source, std::optional<float> volume) {
    if (volume) source.volume = *volume;
}

bool Holds(const zn::AudioSource& source, const std::shared_ptr<zn::AudioClip>& clip) {
    // Clips are compared by name, so two clip objects of the same name count as one. A missing
    // clip on either side never matches.
    return source.clip && clip && source.clip->Name() == clip->Name();
}

zn::AudioSource* ListenerSource() {
    zn::SceneObject* listener = LWeather::SoundListener.Get();
    return listener ? listener->GetComponent<zn::AudioSource>() : nullptr;
}

}  // namespace

// The most recently created component is the one GetSoundSettings returns.
void GlobalSoundSettings::OnCreate() { shareGlobalSoundSettings = this; }

GlobalSoundSettings* GlobalSoundSettings::GetSoundSettings() { return shareGlobalSoundSettings.Get(); }

void GlobalSoundSettings::AddSoundToMgrList(const zn::Ref<zn::SceneObject>& obj) {
    if (std::find(m_PlayingSounds.begin(), m_PlayingSounds.end(), obj) == m_PlayingSounds.end())
        m_PlayingSounds.push_back(obj);
}

std::vector<zn::Ref<zn::SceneObject>>& GlobalSoundSettings::GetPlayingSounds() {
    // Dead entries are cleared only when the list is asked for. The caller gets the list itself,
    // not a copy.
    std::erase_if(m_PlayingSounds, [](const zn::Ref<zn::SceneObject>& o) { return !o || o->IsDestroyed(); });
    return m_PlayingSounds;
}

void GlobalSoundSettings::PlayBackGroundMusic(float musicExcessiveTime, const std::shared_ptr<zn::AudioClip>& clip) {
    CurrentBackGroundMusicClip = clip;
    RawMusicExcessiveTime = MusicExcessiveTime = musicExcessiveTime;
    // With a fade time the source is left alone here, and OnFrame makes the change.
    if (musicExcessiveTime != 0) return;
    zn::AudioSource* source = ListenerSource();
    // Music that already plays under this name goes on without a restart.
    if (!source || !clip || Holds(*source, clip)) return;
    SetVolume(*source, MusicVolume());
    source->clip = clip;
    source->Play();
}

void GlobalSoundSettings::OnFrame() {
    GateController* gate = LMapStatus::GateObjController.Get();
    if (!gate || !gate->IsAllLoadComplated) {
        // Silences this component's own source, not the listener's. The fade time does not run
        // until the gate has loaded.
        if (auto* own = GetComponent<zn::AudioSource>()) own->volume = 0;
        return;
    }
    MusicExcessiveTime = std::max(0.f, MusicExcessiveTime - zn::Time::Delta());
    zn::AudioSource* source = ListenerSource();
    if (!source) return;

    if (MusicExcessiveTime > 0) {
        // For a fade of 4 seconds half is 2: the factor is 0.5 with 3 seconds left, 0 with 2 left,
        // when the old clip is silent, and 0.5 again with 1 left.
        const float half = RawMusicExcessiveTime * 0.5f;
        float factor;
        if (MusicExcessiveTime >= half) {
            factor = (MusicExcessiveTime - half) / half;
        } else {
            // Makes the swap happen once, as the source holds the new clip from then on. With no
            // clip wanted, the old one fades back in.
            if (!Holds(*source, CurrentBackGroundMusicClip) && CurrentBackGroundMusicClip) {
                // Muted before it starts, so that the new clip does not begin at the old volume.
                source->volume = 0;
                source->clip = CurrentBackGroundMusicClip;
                source->Play();
            }
            factor = (half - MusicExcessiveTime) / half;
        }
        SetVolume(*source, MusicVolume(factor * BackGroundMusicDecrease));
    } else {
        SetVolume(*source, MusicVolume(BackGroundMusicDecrease));
    }

    // The music is silent while the heroine rests.
    if (const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer()) {
        // Has to follow the volume writes above, which would otherwise bring the music back in the
        // same frame.
        auto* controller = player->GetComponent<PlayerController>();
        if (controller && controller->InRestPoint) source->volume = 0;
    }
}
