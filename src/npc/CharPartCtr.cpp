#include "npc/CharPartCtr.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharHPLock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace {
constexpr int kBodyPartLayer = 12;
}  // namespace

void CharPartCtr::Init(const std::shared_ptr<Model::Entity::ECharPart>& eCharPart) {
    if (!eCharPart) return;
    CharPartEntity = eCharPart;
    // A part taken again from a pool starts afresh.
    CurrentLife = eCharPart->MaxLife;
    IsDead = false;
    OldScale = -1;
    ChangeScaleTime = 0;
    CurrentLifeTime = 0;
    // Parts let characters through; a blocking part of a monster stands in their way. The side is the one the
    // character's role row gives it, whatever side it has taken since.
    bool solid = false;
    if (eCharPart->BlockEnemy && CharObj)
        if (const auto* character = CharObj->GetComponent<CharCtr>())
            if (const auto role = Model::Logic::LObjectIndex::GetRoleByRoleName(character->m_RoleName))
                solid = role->SideNum == Model::Entity::CampType::Monster;
    if (zn::Collider* collider = GetComponent<zn::Collider>()) collider->IsTrigger = !solid;
    CurrentScale = eCharPart->DamageScale;
}

void CharPartCtr::ChangeLife(int change) {
    if (CharObj && CharObj->GetComponent<CharHPLock>()) return;
    CurrentLife += static_cast<float>(change);
    if (CurrentLife <= 0) CharPartDead();
}

void CharPartCtr::ChangePartDamageScale(float time, float scale) {
    // A second change while one runs keeps the scale to return to, so the part gets its own scale back.
    if (OldScale == -1) OldScale = CurrentScale;
    CurrentScale = scale;
    ChangeScaleTime = time;
}

void CharPartCtr::CharPartDead() {
    if (IsDead || !CharPartEntity) return;
    IsDead = true;
    const int owner = CharPartEntity->ID;
    auto rows = Model::Logic::LBase::Query<Model::Entity::ECharPartEvent>(
        [owner](const Model::Entity::ECharPartEvent& e) { return e.OwnerID == owner; });
    Model::Logic::EventManager::ExcuteAllEvent(rows, OwnerRef(), {});
}

void CharPartCtr::OnFrame() {
    if (Model::Logic::LGame::IsStop || !CharPartEntity) return;
    const float dt = zn::Time::Delta();
    ChangeScaleTime = std::max(ChangeScaleTime - dt, -1.0f);
    if (ChangeScaleTime <= 0 && OldScale != -1 && OldScale != CurrentScale) {
        CurrentScale = OldScale;
        OldScale = -1;
    }
    CurrentLifeTime += dt;
    if (CurrentLifeTime > CharPartEntity->LifeTime) zn::SceneObject::Destroy(Owner());
}

void CharPartCtr::Init() {
    const auto* character = CharObj ? CharObj->GetComponent<CharCtr>() : nullptr;
    const auto role = character ? Model::Logic::LObjectIndex::GetRoleByRoleName(character->m_RoleName) : nullptr;
    std::shared_ptr<Model::Entity::ECharPart> row;
    if (role) {
        const int roleID = role->ID;
        const std::string& name = Owner().Name();
        auto rows = Model::Logic::LBase::Query<Model::Entity::ECharPart>(
            [roleID, &name](const Model::Entity::ECharPart& p) { return p.CharID == roleID && p.PartBox == name; });
        if (!rows.empty()) row = rows.front();
    }
    if (!row) {
        // Without a row the part has no life, scale or life time, and its frames do nothing.
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Warn("body part {} has no row of its role", Owner().Name());
        return;
    }
    // A template's part with no life time lives as long as its character. The row is shared, so parts made from
    // it later are unlimited too.
    if (row->LifeTime == 0) row->LifeTime = std::numeric_limits<float>::max();
    Init(row);
}

void CharPartCtr::OnFirstFrame() { Owner().SetLayer(kBodyPartLayer); }
