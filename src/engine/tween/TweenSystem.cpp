#include "engine/scene/Systems.h"

namespace zn::systems {
void Tweens() {}
}  // namespace zn::systems
