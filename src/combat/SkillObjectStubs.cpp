// Skill-made objects whose rules come with the missiles and skill-made objects.
#include "combat/CollisionDestroyTrigger.h"
#include "combat/Missile.h"
#include "utility/NotBuilt.h"

void CollisionDestroyTrigger::DestroySelf(const zn::Ref<zn::Collider>&) {
    NotBuilt("CollisionDestroyTrigger::DestroySelf");
}
void CollisionDestroyTrigger::DestoryMissile() { NotBuilt("CollisionDestroyTrigger::DestoryMissile"); }

void Missile::OnCreate() { NotBuilt("Missile::OnCreate"); }
void Missile::OnFirstFrame() { NotBuilt("Missile::OnFirstFrame"); }
