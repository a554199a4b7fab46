/*
 * Turns the rows of an action model into the NPC's list of actions, and for a fight row also picks
 * the fight step that fits the NPC's health. LoadActionModel clears the old list, sends each row
 * through AddRowAction, which builds the matching action and reads its text cells, and sorts the
 * result by level at the end. In several places a setting already on the controller takes
 * precedence over the row's cell. A broken position or move type throws, and nothing here catches
 * it.
 */
#include <algorithm>
#include <string_view>

#include "Model/Entity/ActionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"
#include "npc/NPCRestActions.h"
#include "npc/NPCTownActions.h"
#include "utility/Utility.h"

using Model::Entity::ECharActionList;
using Model::Entity::NPCActionType;

namespace {

float Num(const std::string& text) { return Utility::ToFloat(text); }

// "x*y*z"; fewer than three fields is a broken row.
zn::Vec3 Position(const std::string& text) {
    const std::vector<std::string> f = zn::text::Split(text, '*');
    if (f.size() < 3) zn::Fail("a position needs three fields: \"{}\"", text);
    return {Num(f[0]), Num(f[1]), Num(f[2])};
}

// A guard walk names its move type ("Walk", "Run"); a number is no name and breaks the row like a wrong name.
Model::Entity::MoveType MoveTypeByName(const std::string& text) {
    Model::Entity::MoveType type{};
    if (!zn::ParseEnumName(text, type)) zn::Fail("no move type \"{}\"", text);
    return type;
}

// The step's skills, ordered by Index (equal indexes keep their order).
std::vector<NPCFightAction::Skill> StepSkills(const Model::Entity::ECharFightActionStep& step) {
    const auto value = Model::Logic::OneParamet::GetParametValue(step.SkillList, Model::Logic::ParametType::List_Skill,
                                                                 std::vector<NPCSkillCommands>{});
    std::vector<NPCFightAction::Skill> skills;
    // Each command is copied into an object of its own, because the fight action counts
    // CurrentTimeOutTime down inside it. A value of another type leaves the list empty.
    if (const auto* list = std::get_if<std::vector<NPCSkillCommands>>(&value))
        for (const NPCSkillCommands& s : *list) skills.push_back(std::make_shared<NPCSkillCommands>(s));
    std::stable_sort(skills.begin(), skills.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    return skills;
}

// The role record's HP against its life limit; both integers, compared as floats.
bool StepCovers(const Model::Entity::ECharFightActionStep& step, float hp, float life) {
    // Both ends count. With a life limit of 1000, a step from 0.25 to 0.5 covers 250 to 500 HP,
    // and at exactly 500 a step from 0.5 to 1 fits as well.
    return step.MinHP * life <= hp && hp <= step.MaxHP * life;
}

// Works in stages and leaves early when the fight record or a fitting step is missing. The action
// is in the list by then, so it stays there with what was set so far and its built-in values for
// the rest.
void FillFightAction(IMNPC& model, AIContorller& self, NPCFightAction& a, const ECharActionList& row) {
    if (!row.Paramet1.empty())
        a.FightBeforeRunTo = Model::Logic::ParamAs<zn::Vec3>(
            Model::Logic::OneParamet::GetParametValue(row.Paramet1, Model::Logic::ParametType::Vector3, zn::Vec3(0)));
    if (!row.Paramet2.empty()) a.CallDistance = static_cast<float>(Utility::ToInt(row.Paramet2));
    int modelID = row.FightModelID();
    // A fight model ID of 1 or more on the controller replaces the row's; with 0 or less the row
    // decides.
    if (self.CurrentFightActionID >= 1) modelID = self.CurrentFightActionID;

    const std::string& name = self.Owner().Name();
    // Stored before the check below, so an ID without a record also drops the settings of the
    // model loaded before.
    model.FightActionModel = Model::Logic::LBase::Get<Model::Entity::ECharFightActionModel>(modelID);
    const auto fight = model.FightActionModel;
    if (!fight) {
        if (Model::Logic::LGame::ShowLogInfo)
            zn::Log::Info("没找到角色{}的战斗行为{}，请检查是否已修改名字", name, modelID);
        return;
    }
    // For the warn and chase distances, 0 on the controller means not set. With 8 in the record, a
    // controller value of 0 gives 8 and a value of 12 gives 12; a distance of 0 can therefore come
    // only from the record.
    a.WarnDistanceX = self.WarnDistanceX != 0 ? self.WarnDistanceX : fight->WarnDistance;
    a.WarnDistanceY = self.WarnDistanceY != 0 ? self.WarnDistanceY : fight->WarnDistanceY;
    a.IgnoreObstacles = fight->IgnoreObstacles;
    a.ChaseDistanceLimit = self.ChaseDistanceLimit != 0 ? self.ChaseDistanceLimit : fight->ChaseDistanceLimit;
    model.FightActionStepList = Model::Logic::LObjectIndex::ListCharFightActionStepByModelID(fight->ID);

    const auto* holder = self.GetComponent<CharInstanceModel>();
    const auto* role = holder ? holder->RoleStatus.get() : nullptr;
    // Without a role record, HP and life limit are both 0, and the first step fits because 0 <= 0
    // <= 0 holds. A role without FightAttribute also has limit 0, but with HP above 0 no step fits
    // it.
    const float hp = role ? static_cast<float>(role->CurHP) : 0.f;
    const float life = role && role->FightAttribute ? static_cast<float>(role->FightAttribute->LifeLimit) : 0.f;
    // The first fitting step in list order wins, which settles an HP that lies on the border of
    // two steps.
    for (const auto& step : model.FightActionStepList) {
        if (!step || !StepCovers(*step, hp, life)) continue;
        model.CurrentFightStepID = step->ID;
        a.SkillList = StepSkills(*step);
        a.FightBeforeMotion = step->BeforeFightMotion;
        a.IsSelectedSkillByDistance = step->IsSelectedSkillByDistance;
        return;
    }
    if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("没找到角色{}的战斗行为，因为血量阶段不匹配！", name);
}

// Builds the action of one row, appends it and fills it in; a cell that cannot be read throws with the action
// already in the list.
void AddRowAction(IMNPC& model, AIContorller& self, const ECharActionList& row) {
    zn::SceneObject& obj = self.Owner();
    const int type = static_cast<int>(row.Type);
    // A type outside this range adds nothing. Without the test, the default case below would build
    // an action for it.
    if (type < 1 || type > 19) return;
    // Appends the action before its own cells are read, and returns it with its concrete type so
    // that the case can fill in fields NPCAction does not have.
    const auto add = [&](auto action) {
        action->ActionID = row.ID;
        action->ExcuteLevel = static_cast<Model::Entity::NPCActionExcuteLevel>(row.ExcuteLevel);
        action->ExcuteWeight = row.ExcuteWeight;
        action->IsAuto = row.IsAuto;
        model.ActionList.push_back(action);
        return action;
    };
    switch (row.Type) {
        case NPCActionType::Stand: {
            auto a = add(std::make_shared<NPCStandAction>(obj));
            // Cleared first, so an empty third cell leaves no motions at all, whatever the
            // constructor put in.
            a->MotionList.clear();
            a->MinLastTime = Num(row.Paramet1);
            a->MaxLastTime = Num(row.Paramet2);
            if (!row.Paramet3.empty())
                for (std::string& m : zn::text::Split(row.Paramet3, '|')) a->MotionList.push_back(std::move(m));
            break;
        }
        case NPCActionType::Work: {
            auto a = add(std::make_shared<NPCWorkAction>(obj));
            a->MinLastTime = Num(row.Paramet1);
            a->MaxLastTime = Num(row.Paramet2);
            // The zero vector stands for no position on the controller. A position there replaces
            // only the third cell; the times and the motion still come from the row.
            if (self.WorkPosition != zn::Vec3(0))
                a->WorkPosition = self.WorkPosition;
            else if (!row.Paramet3.empty())
                a->WorkPosition = Position(row.Paramet3);
            if (!row.Paramet4.empty()) a->MotionName = row.Paramet4;
            break;
        }
        case NPCActionType::WalkGuard: {
            auto a = add(std::make_shared<NPCWalkGuardAction>(obj));
            // Points on the controller replace the whole row: the break also skips the order, move
            // type and times, which keep the values they were built with.
            if (!self.WalkGuardPointList.empty()) {
                a->PointList = self.WalkGuardPointList;
                break;
            }
            // '|' parts the points and '*' the fields of a point: "1*0*2|5*0*2" gives (1, 0, 2)
            // and (5, 0, 2).
            if (!row.Paramet1.empty())
                for (const std::string& p : zn::text::Split(row.Paramet1, '|')) a->PointList.push_back(Position(p));
            if (!row.Paramet2.empty()) a->InOrderOf = Utility::ToBool(row.Paramet2);
            if (!row.Paramet3.empty()) a->MoveType = MoveTypeByName(row.Paramet3);
            if (!row.Paramet4.empty()) a->MinLastTime = Num(row.Paramet4);
            if (!row.Paramet5.empty()) a->MaxLastTime = Num(row.Paramet5);
            break;
        }
        case NPCActionType::LayDown: {
            auto a = add(std::make_shared<NPCLayDownAction>(obj));
            a->LayLastTime = Num(row.Paramet1);
            a->LineOfSight = Num(row.Paramet2);
            a->ActionIdleLastTime = Num(row.Paramet3);
            // An empty cell keeps the motion name the action was built with; the three numbers
            // above are read even from empty cells.
            if (!row.Paramet4.empty()) a->MotionName = row.Paramet4;
            break;
        }
        case NPCActionType::SitDown: {
            auto a = add(std::make_shared<NPCSitDownAction>(obj));
            a->SiteLastTime = Num(row.Paramet1);
            a->LineOfSight = Num(row.Paramet2);
            a->ActionIdleLastTime = Num(row.Paramet3);
            if (!row.Paramet4.empty()) a->MotionName = row.Paramet4;
            break;
        }
        case NPCActionType::Follow: {
            auto a = add(std::make_shared<NPCFollowAction>(obj));
            a->FollowTargetName = row.Paramet1;
            a->FollowDistance = Num(row.Paramet2);
            a->FightFollowRange = Num(row.Paramet3);
            break;
        }
        case NPCActionType::Fight: {
            // The fight action keeps its own level and weight.
            auto a = std::make_shared<NPCFightAction>(obj);
            a->ActionID = row.ID;
            a->IsAuto = row.IsAuto;
            model.ActionList.push_back(a);
            FillFightAction(model, self, *a, row);
            break;
        }
        case NPCActionType::WalkTo: {
            auto a = add(std::make_shared<NPCWalkToAction>(obj));
            // Set after add, so the row's own IsAuto has no effect on this type; Talk below does
            // the same.
            a->IsAuto = true;
            if (!row.Paramet1.empty()) a->MotionName = row.Paramet1;
            break;
        }
        case NPCActionType::Talk: {
            auto a = add(std::make_shared<NPCTalkAction>(obj));
            a->IsAuto = true;
            if (!row.Paramet1.empty()) a->MotionName = row.Paramet1;
            break;
        }
        case NPCActionType::CustomAction1:
        case NPCActionType::CustomAction2:
        case NPCActionType::CustomAction3:
        case NPCActionType::CustomAction4:
        case NPCActionType::CustomAction5: {
            auto a = add(std::make_shared<NPCCustomAction>(obj, row.Type));
            a->MinLastTime = Num(row.Paramet1);
            a->MaxLastTime = Num(row.Paramet2);
            a->ActionName = row.Paramet3;
            break;
        }
        // The types up to 19 that have no case of their own end here, so the type has to be handed
        // to the constructor.
        default: {
            auto a = add(std::make_shared<NPCCustom3Action>(obj, row.Type));
            a->MinLastTime = Num(row.Paramet1);
            a->MaxLastTime = Num(row.Paramet2);
            if (!row.Paramet3.empty()) a->MotionName = row.Paramet3;
            break;
        }
    }
}

bool Holds(const IMNPC& model, NPCActionType type) {
    return std::any_of(model.ActionList.begin(), model.ActionList.end(),
                       [type](const auto& a) { return a && a->Type == type; });
}

}  // namespace

void IMNPC::LoadActionModel(AIContorller& self, const std::string& modelName) {
    // An unknown model name leaves before anything is touched, and the NPC keeps the actions it
    // has.
    const auto model = Model::Logic::LObjectIndex::GetCharActionModelByModelName(modelName);
    if (!model) return;
    // While the controller carries a story action, its guide settings are not overwritten by the
    // model's.
    if (self.StoryActionID.empty()) {
        self.IsGuideMode = model->IsGuideMode;
        self.IsGuideModeLoop = model->IsGuideModeLoop;
        self.GuideActions = model->GuidModelActions;
    }
    // Both pointers go with the old list; otherwise an action that is no longer listed could be
    // resumed.
    PreviousAction = nullptr;
    CurrentAction = nullptr;
    ActionList.clear();
    // A copy: the index's list stays as it is whatever the rows do.
    const auto rows = Model::Logic::LObjectIndex::ListCharActionByModelID(model->ID);
    for (const auto& row : rows)
        if (row) AddRowAction(*this, self, *row);

    zn::SceneObject& obj = self.Owner();
    if (Holds(*this, NPCActionType::Talk)) {
        auto talk = std::make_shared<NPCTalkAction>(obj);
        talk->IsAuto = true;
        ActionList.push_back(talk);
    }
    if (Holds(*this, NPCActionType::WalkTo)) {
        auto walk = std::make_shared<NPCWalkToAction>(obj);
        walk->IsAuto = true;
        ActionList.push_back(walk);
    }
    // The sort has to be stable to keep row order within a level: rows A to D with levels 1, 3, 1,
    // 2 become B, D, A, C. It runs last so that the actions appended above are placed by their
    // level too.
    std::stable_sort(ActionList.begin(), ActionList.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->ExcuteLevel) > static_cast<int>(b->ExcuteLevel);
    });
}
