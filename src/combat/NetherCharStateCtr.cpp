// A summoned nether imp's life and damage factors.
#include "combat/NetherCharStateCtr.h"

#include <any>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

using Model::Entity::StatusFuncType;

namespace {

// The dead-trigger value with which a spent imp asks its status to end it.
constexpr int kLifeSpent = -2147483647;

}  // namespace

void NetherCharStateCtr::OnFirstFrame() { model = GetComponent<CharInstanceModel>(); }

// From the frame its life runs out, the imp asks for its death every frame until the death takes it away.
void NetherCharStateCtr::OnFrame() {
    m_LifeTime -= zn::Time::Delta();
    if (m_LifeTime > 0) return;
    if (!model) model = GetComponent<CharInstanceModel>();
    const auto imp = OwnerRef();
    if (model && model->IsHaveCurrentStatus(StatusFuncType::DeadTagger)) {
        Model::Logic::Status::TriggerStatus(StatusFuncType::DeadTagger, imp, imp, {std::any(kLifeSpent)});
        return;
    }
    if (auto* ctr = GetComponent<CharCtr>()) ctr->CharDead(imp, zn::Vec3(0), 0, false);
}
