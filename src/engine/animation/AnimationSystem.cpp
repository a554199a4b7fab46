#include "engine/scene/Systems.h"

namespace zn::systems {
void Animation() {}
}  // namespace zn::systems
