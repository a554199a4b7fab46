// A piece of an effect that shows a while after the effect starts.
#include "presentation/Delay.h"

#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneObject.h"

void Delay::OnFirstFrame() {
    if (IsRoot && !dontExcuteStart) DelayExcute();
}

void Delay::DelayStart() {
    dontExcuteStart = true;
    DelayExcute();
}

void Delay::DelayExcute() {
    // The player's effects wait in real time: the wait is counted on the game clock, so it shrinks with the scale.
    LastDelayTime = IsPlayerEffect ? delayTime * zn::Time::Scale() : delayTime;
    Owner().SetActive(false);
    // A call left from an earlier use of the pooled effect would show the piece too early.
    CancelInvoke("DelayFunc");
    CallLater("DelayFunc", LastDelayTime, [this] { DelayFunc(); });
}

void Delay::DelayFunc() {
    zn::SceneObject& piece = Owner();
    piece.SetActive(true);
    // The piece's particles start when it shows, not when the effect was taken.
    for (zn::ParticleSystem* system : piece.GetComponentsInChildren<zn::ParticleSystem>(false))
        if (system->playOnAwake) {
            system->Stop(true);
            system->Play();
        }
    if (!IsRoot) return;
    for (Delay* inner : piece.GetComponentsInChildren<Delay>(false)) {
        if (inner->IsRoot) continue;
        inner->dontExcuteStart = true;
        inner->DelayExcute();
    }
}
