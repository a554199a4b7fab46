/*
 * Defines PlayObstacleEffect so that its callers link; it only calls NotBuilt.
 */
#include "combat/TriggerObstacleEffectCtr.h"
#include "utility/NotBuilt.h"

void TriggerObstacleEffectCtr::PlayObstacleEffect(const zn::Ref<zn::SceneObject>&) {
    NotBuilt("TriggerObstacleEffectCtr::PlayObstacleEffect");
}
