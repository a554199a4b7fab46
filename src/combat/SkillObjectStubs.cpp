// Skill-made objects whose rules come with the missiles and skill-made objects.
#include "Model/Entity/MissileRecords.h"
#include "combat/BallisticLauncher.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/CopyStatusBaseAreaCtr.h"
#include "combat/GravityDamageCtr.h"
#include "combat/LifeConnectionCtr.h"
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
zn::Ref<zn::SceneObject> BallisticLauncher::FindFirstTarget() {
    NotBuilt("BallisticLauncher::FindFirstTarget");
    return {};
}
void BallisticLauncher::ChangeLookAtByTarget(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("BallisticLauncher::ChangeLookAtByTarget");
}
void BallisticLauncher::OnFirstFrame() { NotBuilt("BallisticLauncher::OnFirstFrame"); }
void BallisticLauncher::OnFrame() { NotBuilt("BallisticLauncher::OnFrame"); }

void TriggerObstacleEffectCtr::OnFrame() { NotBuilt("TriggerObstacleEffectCtr::OnFrame"); }

void CopyStatusBaseAreaCtr::CopyStatusToObj(const std::vector<zn::Ref<zn::SceneObject>>&, const std::map<int, int>&,
                                            const std::vector<int>&, const zn::Ref<zn::SceneObject>&, int) {
    NotBuilt("CopyStatusBaseAreaCtr::CopyStatusToObj");
}

void LifeConnectionCtr::Init(const zn::Ref<zn::SceneObject>&, const std::vector<zn::Ref<zn::SceneObject>>&,
                             const std::string&, float) {
    NotBuilt("LifeConnectionCtr::Init");
}
