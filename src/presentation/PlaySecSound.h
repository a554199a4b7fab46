#pragma once
// A trigger volume that ticks and tacks: each entry plays the other of its two clips, the tick first.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PlaySecSound : public zn::Component {
public:
    std::shared_ptr<zn::AudioClip> soundTick;
    std::shared_ptr<zn::AudioClip> soundTak;
    // The object's audio source, taken at its first active frame.
    zn::Ref<zn::AudioSource> aSource;
    // Which clip comes next.
    bool tick = true;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("soundTick", &PlaySecSound::soundTick)("soundTak", &PlaySecSound::soundTak);
    }

    void OnFirstFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
};
