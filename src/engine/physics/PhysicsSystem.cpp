#include "engine/scene/Systems.h"

namespace zn::systems {
void PhysicsBeforeSteps() {}
void PhysicsSimulate(float) {}
void PhysicsReportContacts() {}
}  // namespace zn::systems
