#pragma once
// The scene's sound settings: the sounds started and not yet given back, the pan and pitch of new sounds, and the
// background music's mixing. The music plays on the audio source of the object that carries the audio listener;
// a change fades the old clip out over the first half of its time and the new one in over the second half, in
// scaled time, so a stopped game holds the change where it is. The volume is master x music x the menu factor.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zn {
class AudioSource;
}

class GlobalSoundSettings : public zn::Component {
public:
    // Given to every new sound effect.
    float StereoPan = 0;
    // Given to every new sound effect and to a newly made music source.
    float Pitch = 1;
    bool SoundSwitch = true;
    // Audio objects started and not yet given back.
    std::vector<zn::Ref<zn::SceneObject>> m_PlayingSounds;
    // The music that should be playing.
    std::shared_ptr<zn::AudioClip> CurrentBackGroundMusicClip;
    // Full length of the current music change, and the time left of it, seconds.
    float RawMusicExcessiveTime = 0;
    float MusicExcessiveTime = 0;
    // Damping of the music: 0.5 while a menu window is open, 1 otherwise.
    float BackGroundMusicDecrease = 1;

    // The instance, set when the component is created.
    static inline zn::Ref<GlobalSoundSettings> shareGlobalSoundSettings;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("StereoPan", &GlobalSoundSettings::StereoPan)("Pitch", &GlobalSoundSettings::Pitch)(
            "SoundSwitch", &GlobalSoundSettings::SoundSwitch);
    }

    // The registered instance or none.
    static GlobalSoundSettings* GetSoundSettings();
    void AddSoundToMgrList(const zn::Ref<zn::SceneObject>& obj);
    // Prunes destroyed entries, then gives the list itself.
    std::vector<zn::Ref<zn::SceneObject>>& GetPlayingSounds();
    // Starts a music change to `clip` over `musicExcessiveTime` seconds; 0 switches at once.
    void PlayBackGroundMusic(float musicExcessiveTime, const std::shared_ptr<zn::AudioClip>& clip);

    void OnCreate() override;
    void OnFrame() override;
};
