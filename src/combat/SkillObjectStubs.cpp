// Skill-made objects whose rules come with the missiles and skill-made objects.
#include "combat/CollisionDestroyTrigger.h"
#include "combat/GravityDamageCtr.h"
#include "combat/LifeConnectionCtr.h"
#include "combat/Missile.h"
#include "utility/NotBuilt.h"

void CollisionDestroyTrigger::DestroySelf(const zn::Ref<zn::Collider>&) {
    NotBuilt("CollisionDestroyTrigger::DestroySelf");
}
void CollisionDestroyTrigger::DestoryMissile() { NotBuilt("CollisionDestroyTrigger::DestoryMissile"); }

void GravityDamageCtr::Init(const std::string&, const zn::Ref<zn::SceneObject>&) { NotBuilt("GravityDamageCtr::Init"); }
void GravityDamageCtr::TriggerEvent(int) { NotBuilt("GravityDamageCtr::TriggerEvent"); }
void GravityDamageCtr::TriggerDamageEvent(const std::string&) { NotBuilt("GravityDamageCtr::TriggerDamageEvent"); }
void GravityDamageCtr::Event(const std::shared_ptr<SkillEventAnalysisInfo>&, bool,
                             const std::vector<std::shared_ptr<SkillEventAnalysisInfo>>&, bool) {
    NotBuilt("GravityDamageCtr::Event");
}
void Missile::OnCreate() { NotBuilt("Missile::OnCreate"); }
void Missile::OnFirstFrame() { NotBuilt("Missile::OnFirstFrame"); }

void LifeConnectionCtr::Init(const zn::Ref<zn::SceneObject>&, const std::vector<zn::Ref<zn::SceneObject>>&,
                             const std::string&, float) {
    NotBuilt("LifeConnectionCtr::Init");
}
