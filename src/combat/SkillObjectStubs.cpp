// Skill-made objects whose rules come with the missiles and skill-made objects.
#include "Model/Entity/MissileRecords.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/GravityDamageCtr.h"
#include "combat/TriggerObstacleEffectCtr.h"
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

// ---- The launchers, the missile's row, the obstacle marker's life and the status copier ----

void TriggerObstacleEffectCtr::OnFrame() { NotBuilt("TriggerObstacleEffectCtr::OnFrame"); }
