// The obstacle-effect marker: its layer, its life, its return to the area pool and the effect it plays.
#include "combat/TriggerObstacleEffectCtr.h"

#include "Model/Logic/gate/LGame.h"
#include "combat/SkillAreaPoolManager.h"
#include "engine/core/Time.h"
#include "presentation/Effect.h"

namespace {
constexpr int kObstacleEffectLayer = 27;
}

void TriggerObstacleEffectCtr::OnCreate() { Owner().SetLayer(kObstacleEffectLayer); }

// Counts down only while the game runs. Losing the caster ends the marker at once, whatever time
// is left.
void TriggerObstacleEffectCtr::OnFrame() {
    if (Model::Logic::LGame::IsStop) return;
    Owner().SetLayer(kObstacleEffectLayer);
    m_LifeTime -= zn::Time::Delta();
    if (m_LifeTime > 0 && Caster) return;
    // The reference is taken first because DestroyNow ends this component; after it only the local
    // may be used to hand the object to the pool.
    const zn::Ref<zn::SceneObject> obj = OwnerRef();
    zn::SceneObject::DestroyNow(*this);
    SkillAreaPoolManager::Destroy(obj);
}

void TriggerObstacleEffectCtr::PlayObstacleEffect(const zn::Ref<zn::SceneObject>& AttackObj) {
    const zn::Vec3 from = AttackObj ? AttackObj->Position() : Owner().Position();
    // The effect takes x and y from the attacker but its depth from the caster.
    const float z = Caster ? Caster->Position().z : Owner().Position().z;
    Effect::PlayEffectByWorldPos(EffectName, zn::Vec3(from.x, from.y, z), Caster, false, true, 0, 0, false);
}
