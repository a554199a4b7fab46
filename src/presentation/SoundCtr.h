#pragma once
// The controller on every pooled audio object: pauses the sound with the game, ends it after a life given by its
// caller or when its clip stops, and gives the object back to the audio pool then.
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class SoundCtr : public zn::Component {
public:
    // Life given by a caller, seconds; 0 keeps the sound until its clip stops. Characters, skill objects and
    // effects set it to end a sound after a delay.
    float lasttime = 0;
    // Life left, counted in real time once lasttime is above 0.
    float currentLastTime = 0;
    // Interface sounds keep playing while the game is stopped.
    bool IsUISound = false;
    // Raised on every take from the pool (Init), so that a record of an earlier use can tell that the object now
    // plays someone else's sound.
    uint32_t PoolTurn = 0;
    // The object's audio source, found on first use.
    zn::Ref<zn::AudioSource> As;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("lasttime", &SoundCtr::lasttime)("IsUISound", &SoundCtr::IsUISound);
    }

    // Resets the timers and the interface flag; runs on every take from the pool.
    void Init();
    // Gives the object back to the audio pool.
    void DestroySelfObject();

    void OnFrame() override;
};
