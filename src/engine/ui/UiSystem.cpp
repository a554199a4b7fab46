#include "engine/scene/Systems.h"

namespace zn::systems {
void DrawInterface() {}
}  // namespace zn::systems
