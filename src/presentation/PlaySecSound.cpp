/*
 * Alternates two clips on trigger entries through the source cached in OnFirstFrame; the flag
 * flips after each play.
 */
#include "presentation/PlaySecSound.h"

#include "engine/scene/SceneObject.h"

void PlaySecSound::OnFirstFrame() { aSource = GetComponent<zn::AudioSource>(); }

void PlaySecSound::OnTriggerEnter(const zn::Contact&) {
    zn::AudioSource& source = *aSource;
    if (tick) {
        source.PlayOneShot(soundTick);
        tick = false;
    } else {
        source.PlayOneShot(soundTak);
        tick = true;
    }
}
