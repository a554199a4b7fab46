#include "characters/CharAttachRecords.h"

#include <glm/glm.hpp>

#include "characters/CharCtr.h"
#include "engine/scene/SceneObject.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/EffectCtr.h"
#include "presentation/SoundCtr.h"
#include "utility/ObjectPool.h"

namespace {

// A pooled object waiting in its pool: inactive at the pool's parking place. Its record's use ended when it went
// back. The effect pool also raises an effect's turn when it takes it back, and begins a new turn when the
// effect starts, so a record of an earlier use never matches again, wherever the object is.
bool IsParked(const zn::SceneObject& o) {
    return !o.ActiveSelf() && glm::distance(o.Position(), ObjectPool::kParkingPosition) < 1.f;
}

}  // namespace

bool EffectInfo::IsCurrent() const {
    if (!effObj || IsParked(*effObj)) return false;
    const auto* ctr = effObj->GetComponent<EffectCtr>();
    return ctr && ctr->PoolTurn == effTurn;
}

bool SoundInfo::IsCurrent() const {
    if (!effObj || IsParked(*effObj) || AudioPoolManager::AudioPool.IsInPool(effObj.Get())) return false;
    const auto* ctr = effObj->GetComponent<SoundCtr>();
    return ctr && ctr->PoolTurn == effTurn;
}

bool SummonEntry::IsCurrent() const { return obj && ctr && &ctr->Owner() == obj.Get(); }
