#pragma once
// A sound placed in a level: its audio sources play on activation, pause with the game, and follow the volume
// settings every frame. Directory "BackGroundMusic" makes it music, anything else an effect.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class SoundObj : public zn::Component {
public:
    std::string Directory;
    // When not blank the first source is set up and started through Sound::SetAudioSource.
    std::string SoundName;
    bool IsLoop = false;
    float Volume = 1;
    // The object's audio sources, collected when created.
    std::vector<zn::Ref<zn::AudioSource>> audioSources;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Directory", &SoundObj::Directory)("SoundName", &SoundObj::SoundName)("IsLoop", &SoundObj::IsLoop)(
            "Volume", &SoundObj::Volume);
    }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ApplyVolume(zn::AudioSource& source) const;
};
