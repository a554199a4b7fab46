#include "Model/Logic/npc/LNPCAI.h"

#include <cfloat>

#include "Model/Entity/RoleRecords.h"
#include "characters/CharCtr.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "skills/CharSkillCtr.h"

namespace Model::Logic {

namespace {

using Entity::NPCActionType;

int Level(const NPCAction& a) { return static_cast<int>(a.ExcuteLevel); }

const CharStatesParams* StateOf(const IMNPC& npcModel) {
    const AIContorller* ai = npcModel.AICtr.Get();
    const CharCtr* c = ai ? ai->charCtr.Get() : nullptr;
    return c ? c->m_CharStatesParams.get() : nullptr;
}

// Every action's per-frame update, over a copy: an update may change the list.
void UpdateAll(IMNPC& npcModel) {
    const std::vector<LNPCAI::ActionPtr> actions = npcModel.ActionList;
    for (const auto& a : actions)
        if (a) a->UpdateAction();
}

// The guide text's first word, taken off the text.
std::string TakeFirstWord(std::string& guide) {
    const size_t bar = guide.find('|');
    std::string word = guide.substr(0, bar);
    guide = bar == std::string::npos ? std::string() : guide.substr(bar + 1);
    return word;
}

}  // namespace

void LNPCAI::ActionExcute(IMNPC& npcModel) {
    UpdateAll(npcModel);
    ChooseFightStep(npcModel);
    if (const CharStatesParams* s = StateOf(npcModel); s && (s->m_bSleepStatus || s->m_IsGravity)) return;

    // Held for the whole frame: the action may be replaced in the list while it runs.
    const ActionPtr current = npcModel.CurrentAction;
    if (!current) {
        FindAndSwitchAction(npcModel);
        return;
    }
    switch (current->State) {
        case NPCActionState::Run:
            if (FindCanActionByUpLevel(npcModel.ActionList, current->ExcuteLevel, current)) current->BreakAction();
            if (current->State != NPCActionState::Break) current->Action(npcModel);
            break;
        case NPCActionState::Break:
            if (const ActionPtr a =
                    FindCanActionByUpLevel(npcModel.ActionList, Entity::NPCActionExcuteLevel::None, current))
                SwitchAction(npcModel, a, true);
            else
                FindAndSwitchAction(npcModel);
            break;
        case NPCActionState::End:
            if (const ActionPtr previous = npcModel.PreviousAction;
                previous && previous->State == NPCActionState::Break) {
                previous->State = NPCActionState::Run;
                SwitchAction(npcModel, previous, false);
                npcModel.PreviousAction = nullptr;
            } else {
                FindAndSwitchAction(npcModel);
            }
            break;
        default:
            // Never initialised: left alone.
            break;
    }
}

void LNPCAI::ActionExcute(IMNPC& npcModel, std::string& actionGuide) {
    UpdateAll(npcModel);
    const ActionPtr current = npcModel.CurrentAction;
    if (current && current->State != NPCActionState::End)
        current->Action(npcModel);
    else
        FindAndSwitchAction(npcModel, actionGuide);
}

void LNPCAI::FindAndSwitchAction(IMNPC& npcModel) {
    const ActionPtr current = npcModel.CurrentAction;
    SwitchAction(npcModel, FindCanActionByUpLevel(npcModel.ActionList, Entity::NPCActionExcuteLevel::None, current),
                 true);
}

void LNPCAI::FindAndSwitchAction(IMNPC& npcModel, std::string& actionGuide) {
    if (actionGuide.empty()) {
        const zn::Ref<AIContorller> aiRef = npcModel.AICtr;
        // The guide ran out while a scripted action is still set: its word named no action of this character, or
        // its action stopped without ending. It ends here, or the heroine would never get her control back.
        if (AIContorller* ai = aiRef.Get()) ai->EndStoryAction();
        if (AIContorller* ai = aiRef.Get(); ai && ai->AfterHandIsAIControl) ai->CancelHandControl(false);
        AIContorller* ai = aiRef.Get();
        if (CharCtr* c = ai ? ai->charCtr.Get() : nullptr) c->SetVelocity(zn::Vec3(0));
        if (ai && ai->AfterStoryActionAutoToStandby) ai->ForcePlayMotion("NPCStandBy", NPCAnimatorState::NPCStandBy);
        npcModel.NPCAnimatorState = NPCAnimatorState::Unknown;
        return;
    }
    const std::string word = TakeFirstWord(actionGuide);
    NPCActionType type{};
    // The guide names action types; a number is no name and switches nothing.
    if (!zn::ParseEnumName(word, type)) return;
    if (const ActionPtr a = npcModel.FindByType(type)) SwitchAction(npcModel, a, true);
}

LNPCAI::ActionPtr LNPCAI::FindCanActionByUpLevel(const std::vector<ActionPtr>& list, Entity::NPCActionExcuteLevel level,
                                                 const ActionPtr& currentAction) {
    const int above = static_cast<int>(level);
    orderActionList.clear();
    bool currentListed = false;
    for (const auto& a : list) {
        if (!a || !a->IsAuto) continue;
        if (a == currentAction) {
            currentListed = true;
            continue;
        }
        if (Level(*a) > above) orderActionList.push_back(a);
    }
    canActionList.clear();
    int bar = 1;
    // No CanAction may start another search; walked by index all the same, so that one which did could not
    // leave this walk on a list that changed under it.
    for (size_t i = 0; i < orderActionList.size(); ++i) {
        const ActionPtr a = orderActionList[i];
        if (!a->CanAction()) continue;
        if (Level(*a) < bar) break;
        canActionList.push_back(a);
        bar = Level(*a);
    }
    if (canActionList.empty() && currentAction && currentListed && Level(*currentAction) > above &&
        currentAction->CanAction())
        canActionList.push_back(currentAction);
    return ChooseWithWeight(canActionList);
}

void LNPCAI::SwitchAction(IMNPC& npcModel, const ActionPtr& action, bool init) {
    if (!action) return;
    // Held by value: `action` may be the model's previous or current action, which the end of this replaces.
    const ActionPtr keep = action;  // NOLINT(performance-unnecessary-copy-initialization)
    if (CharCtr* c = keep->GetCharCtr()) {
        if (keep->Type == NPCActionType::Fight) {
            if (!c->roleEntity || !c->roleEntity->IgnoreCharCollider) c->CancelIgnoreCharCollider();
            c->ChangeToSelfController(false);
        } else {
            c->IgnoreCharColliderList.clear();
            c->IgnoreCharCollider(FLT_MAX);
            if (!c->IsStatic) {
                c->IsStatic = true;
                if (CharStatesParams* s = c->m_CharStatesParams.get()) {
                    s->m_IsDisable = false;
                    s->m_DisableLastTime = 0;
                    s->SetMoving(Entity::MoveType::None);
                }
                if (c->skillCtr) c->skillCtr->OnSkillEnds(std::nullopt, false, false, true);
                if (AIContorller* ai = keep->SelfAICtr.Get())
                    ai->ForcePlayMotion("NPCStandBy", NPCAnimatorState::NPCStandBy, 0.f);
                if (c->ani) c->ani->Speed = 1;
            }
            c->ChangeToDramaController(false);
        }
    }
    npcModel.PreviousAction = npcModel.CurrentAction;
    npcModel.CurrentAction = keep;
    if (init) keep->Init();
    keep->Action(npcModel);
}

LNPCAI::ActionPtr LNPCAI::ChooseWithWeight(const std::vector<ActionPtr>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace Model::Logic
