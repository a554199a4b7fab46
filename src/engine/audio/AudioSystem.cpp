#include "engine/scene/Systems.h"

namespace zn::systems {
void AudioFrame() {}
}  // namespace zn::systems
