/*
 * Chooses which action model an NPC runs and loads it into imNPC. An appointed name comes first,
 * then the first fitting entry of the role row, then the role name itself. The choice depends on
 * which body parts are alive, so it is repeated during play and loads only when the name changes.
 */
#include <algorithm>
#include <exception>

#include "Model/Entity/ParametRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/core/Log.h"
#include "npc/AIContorller.h"
#include "npc/CharPartCtr.h"
#include "skills/CharSkillCtr.h"

void AIContorller::ChangeActionModel(bool init) {
    CharCtr* c = charCtr.Get();
    if (!c) return;
    std::string name = c->m_RoleName;
    if (!AppointModel || AppointModel->empty()) {
        std::shared_ptr<Model::Entity::ERole> row = c->roleEntity;
        if (!row) row = Model::Logic::LPlayerStatus::GetBaseInfo(c->m_RoleName);
        if (row)
            for (const Model::Entity::ActionConfig& config : row->GetActionConfigList()) {
                // Night entries are never taken.
                if (static_cast<int>(config.DayAndNight) >= 2) continue;
                if (!PartLifeOtherDead(config.LifeCharParts)) continue;
                name = config.ModelName;
                break;
            }
    } else {
        name = *AppointModel;
    }
    // Keeps the repeated call from OnStep from reloading the same model and dropping its running
    // actions.
    if (name.empty() || name == CurrentActionModel) return;

    if (init) {
        c->IsStatic = true;
        if (c->m_CharStatesParams) c->m_CharStatesParams->SetMoving(Model::Entity::MoveType::None);
        if (c->skillCtr) c->skillCtr->OnSkillEnds(std::nullopt, false, false, true);
        if (c->ani) c->ani->Speed = 1;
    }
    // Held for the call: the load drops the old actions.
    const std::shared_ptr<IMNPC> model = imNPC;
    try {
        if (model) model->LoadActionModel(*this, name);
    } catch (const std::exception& e) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Warn("{}对象加载行为{}失败！{}", Owner().Name(), name, e.what());
    }
    // Recorded even when the load threw, so a broken model is not tried again at each check.
    CurrentActionModel = name;
    if (WalkToTarget && model) model->SetWalkTo(*WalkToTarget, WalkToMoveType, false);
}

// True when each listed part is alive and each other part dead. With parts Head and Arm and the
// list "Head", Arm must be dead. A character without parts fits any list.
bool AIContorller::PartLifeOtherDead(const std::vector<std::string>& lifeParts) {
    for (const CharPartCtr* part : Owner().GetComponentsInChildren<CharPartCtr>(false)) {
        const std::string box = part->CharPartEntity ? part->CharPartEntity->PartBox : std::string();
        const bool listed = std::find(lifeParts.begin(), lifeParts.end(), box) != lifeParts.end();
        if (listed == part->IsDead) return false;
    }
    return true;
}
