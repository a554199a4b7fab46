#pragma once
// Two small records of sounds kept by characters and animation hooks.
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

// A sound attached to a character, kept so that the character can end it.
struct SoundInfo {
    // The character that attached it.
    int CasterID = 0;
    // Seconds the sound may still play when it is removed; copied into its SoundCtr.lasttime.
    float DestoryDelayTime = 0;
    zn::Ref<zn::SceneObject> effObj;
};

// One sound of an animation state, played through the object form of Sound::PlaySoundEffect from
// "SoundClips/Scene/".
struct OneSoundEvent {
    // Frame of the state (1/60 s) at which it plays.
    int Frame = 0;
    // The sound's name; "@" names are resolved on the character.
    std::string Name;
    float OffsetX = 0, OffsetY = 0, OffsetZ = 0;
    bool IsLoop = false;
    float Volume = 1;
    // The sound is attached to the animated object.
    bool IsFollow = false;
    // 0 means 15.
    float MaxDistance = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Frame", &OneSoundEvent::Frame)("Name", &OneSoundEvent::Name)("OffsetX", &OneSoundEvent::OffsetX)(
            "OffsetY", &OneSoundEvent::OffsetY)("OffsetZ", &OneSoundEvent::OffsetZ)("IsLoop", &OneSoundEvent::IsLoop)(
            "Volume", &OneSoundEvent::Volume)("IsFollow", &OneSoundEvent::IsFollow)("MaxDistance",
                                                                                    &OneSoundEvent::MaxDistance);
    }
};
