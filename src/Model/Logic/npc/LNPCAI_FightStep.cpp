/*
 * Matches an NPC's fight action to the share of life it has left. LNPCAI::ActionExcute calls
 * ChooseFightStep in normal operation before it reads the current action. The call either counts
 * down a running transition or, once the life fits another step, clears the action slots and puts
 * a fresh NPCFightAction into the list. CurrentFightStepID and CurrentTime on the model carry the
 * state between calls.
 */
#include <algorithm>

#include "Model/Entity/ActionRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/npc/LNPCAI.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"

namespace Model::Logic {

namespace {

using StepPtr = std::shared_ptr<Entity::ECharFightActionStep>;

std::vector<NPCFightAction::Skill> StepSkills(const Entity::ECharFightActionStep& step) {
    const auto value =
        OneParamet::GetParametValue(step.SkillList, ParametType::List_Skill, std::vector<NPCSkillCommands>{});
    // Each entry is copied into an object of its own, so the new action shares no skill object
    // with the parameter value. A value of another kind gives an empty list.
    std::vector<NPCFightAction::Skill> skills;
    if (const auto* list = std::get_if<std::vector<NPCSkillCommands>>(&value))
        for (const NPCSkillCommands& s : *list) skills.push_back(std::make_shared<NPCSkillCommands>(s));
    std::stable_sort(skills.begin(), skills.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    return skills;
}

// A short protection while the NPC changes step: damage taken is cut by 99 %.
void AddStepProtection(CharInstanceModel& holder, float seconds) {
    auto status = std::make_shared<CharStatusRes>();
    status->MoldeID = Status::GetNewStatusID(holder.OwnerRef());
    status->m_AddBufferCount = 1;
    status->SuccessScale = 100;
    status->m_CurLastTime = seconds;
    status->MaxTriggerLayer = 1;
    auto row = std::make_shared<Entity::EStatusFuncEvent>();
    row->OwnerID = status->MoldeID;
    row->EventName = Entity::StatusFuncType::DamageAdd;
    row->Paramet1 = "0";
    row->Paramet2 = "-0.99";
    status->statusFuncEventList[row->EventName].push_back(row);
    holder.m_CharStatusResList.push_back(status);
}

}  // namespace

void LNPCAI::ChooseFightStep(IMNPC& npcModel) {
    if (!npcModel.FightActionModel) return;
    AIContorller* ai = npcModel.AICtr.Get();
    if (!ai) return;
    CharInstanceModel* holder = ai->GetComponent<CharInstanceModel>();
    const std::shared_ptr<InstanceModel::IMRole> role = holder ? holder->RoleStatus : nullptr;
    const float hp = role ? static_cast<float>(role->CurHP) : 0.f;
    const float life = role && role->FightAttribute ? static_cast<float>(role->FightAttribute->LifeLimit) : 0.f;

    StepPtr wanted;
    // There is no break, so of several fitting steps the last in the list wins. With a life limit
    // of 1000 and ranges 0.5 to 1 and 0 to 0.5, 500 HP fits both and the later entry is taken.
    for (const auto& step : npcModel.FightActionStepList)
        if (step && step->MinHP * life <= hp && hp <= step->MaxHP * life) wanted = step;
    if (!wanted) {
        if (LGame::ShowLogInfo) zn::Log::Info("没找到角色{}的战斗行为，因为血量阶段不匹配！", ai->Owner().Name());
        return;
    }

    if (wanted->ID == npcModel.CurrentFightStepID) {
        if (npcModel.CurrentTime > 0) {
            // Clamped to exactly 0, so the test below holds in the one frame where the countdown
            // ends; the guard above keeps it from repeating.
            npcModel.CurrentTime = std::max(0.f, npcModel.CurrentTime - zn::Time::Delta());
            // The protection's tolerance goes with a fresh count of the attributes.
            if (npcModel.CurrentTime == 0 && role)
                role->FightAttribute = LPlayerStatus::RecalculateRoleAttribute(role, zn::Ref(holder), 0);
        }
        return;
    }

    const CharCtr* c = ai->charCtr.Get();
    // Returning before the ID changes leaves the switch pending for a later call. CurrentTime
    // stands still meanwhile.
    if (c && c->m_CharStatesParams && c->m_CharStatesParams->m_InSkill) return;

    StepPtr leaving;
    for (const auto& step : npcModel.FightActionStepList)
        if (step && step->ID == npcModel.CurrentFightStepID) leaving = step;
    // The length comes from the step being left, not from the one entered. If the current ID names
    // no step in the list, there is no transition.
    if (leaving && leaving->TransitionTime > 0) {
        npcModel.CurrentTime = leaving->TransitionTime;
        if (role && role->FightAttribute) role->FightAttribute->Tolerance += 10000;
        if (holder) AddStepProtection(*holder, leaving->TransitionTime);
    }
    // Empty slots make ActionExcute search afresh and keep the old fight action from being resumed
    // as the previous one.
    npcModel.PreviousAction = nullptr;
    npcModel.CurrentAction = nullptr;
    npcModel.CurrentFightStepID = wanted->ID;

    // Searched from the back: just the last fight action is replaced, in its own slot, so the list
    // keeps its order.
    for (auto it = npcModel.ActionList.rbegin(); it != npcModel.ActionList.rend(); ++it) {
        const auto old = std::dynamic_pointer_cast<NPCFightAction>(*it);
        if (!old || old->Type != Entity::NPCActionType::Fight) continue;
        auto fresh = std::make_shared<NPCFightAction>(ai->Owner());
        fresh->CallDistance = old->CallDistance;
        fresh->IsAuto = old->IsAuto;
        fresh->WarnDistanceX = old->WarnDistanceX;
        fresh->WarnDistanceY = old->WarnDistanceY;
        fresh->IgnoreObstacles = old->IgnoreObstacles;
        fresh->ChaseDistanceLimit = old->ChaseDistanceLimit;
        fresh->SkillList = StepSkills(*wanted);
        fresh->FightBeforeMotion = wanted->BeforeFightMotion;
        fresh->IsSelectedSkillByDistance = wanted->IsSelectedSkillByDistance;
        *it = fresh;
        break;
    }
}

}  // namespace Model::Logic
