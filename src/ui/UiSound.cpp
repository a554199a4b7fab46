/*
 * Plays a named clip from the interface's own sound folder.
 */
#include "ui/UiSound.h"

#include "presentation/Sound.h"

namespace UiSound {

void Play(const std::string& soundName) { Sound::PlayUISoundClip(soundName, 0, "SoundClips/UISoundClips/", false); }

}  // namespace UiSound
