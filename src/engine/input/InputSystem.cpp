#include "engine/scene/Systems.h"

namespace zn::systems {
void PointerAndKeys() {}
}  // namespace zn::systems
