#include "ui/UiSound.h"

#include "utility/NotBuilt.h"

namespace UiSound {

void Play(const std::string&) { NotBuilt("Sound::PlayUISoundClip"); }

}  // namespace UiSound
