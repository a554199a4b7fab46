/*
 * Forwards the three physics phases to the single World: sync with the scene, simulate a step,
 * report contacts.
 */
#include "engine/physics/PhysicsWorldPrivate.h"
#include "engine/scene/Systems.h"

namespace zn::systems {
void PhysicsBeforeSteps() { physics::World::Get().BeforeSteps(); }
void PhysicsSimulate(float step) { physics::World::Get().Simulate(step); }
void PhysicsReportContacts() { physics::World::Get().ReportContacts(); }
}  // namespace zn::systems
