#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterAudioComponents() {}
}  // namespace zn
