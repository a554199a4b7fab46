/*
 * Makes the body and two collider shapes known to the component system, each under its own class
 * name.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterPhysicsComponents() {
    ComponentType::Register<Rigidbody>("Rigidbody");
    ComponentType::Register<BoxCollider>("BoxCollider");
    ComponentType::Register<SphereCollider>("SphereCollider");
}
}  // namespace zn
