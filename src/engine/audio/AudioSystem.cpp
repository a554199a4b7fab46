#include "engine/audio/AudioPrivate.h"
#include "engine/core/Time.h"
#include "engine/scene/Systems.h"

namespace zn::systems {
// Real frame time: the game's time scale never slows a sound.
void AudioFrame() { audio::Frame(Time::UnscaledDelta()); }
}  // namespace zn::systems
