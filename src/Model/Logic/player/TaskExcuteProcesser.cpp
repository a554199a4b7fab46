/*
 * Decides, for one reported occurrence, whether a task step is reached. Each evaluator compares
 * the named parameters in the context, the player's record or the scene with the step's
 * TargetValue, OtherInfo and TargetNum. Some answer from the present state alone; others go
 * through Count, which adds to the step's progress record, so calling them twice for one
 * occurrence counts it twice. Filters therefore run before Count. Task and step are dereferenced
 * without a check and must not be null.
 */
#include "Model/Logic/player/TaskExcuteProcesser.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace Model::Logic {

using InstanceModel::IMRoleTaskExcute;
using InstanceModel::IMRoleTaskState;

namespace {

// Compares without regard to case. Two empty texts are equal, so an absent parameter, which reads
// as "", matches a step whose TargetValue is empty.
bool SameText(std::string_view a, std::string_view b) { return zn::text::ToLower(a) == zn::text::ToLower(b); }

// Finds the record by step ID in the task's own ExcuteList. Callers treat null as no record for
// this step.
std::shared_ptr<IMRoleTaskExcute> ProgressOf(const TaskExcuteProcesser::TaskPtr& task,
                                             const TaskExcuteProcesser::StepPtr& step) {
    return LPlayerTaskStatus::GetTaskExcuteState(task->ExcuteList, step->ID);
}

// One more occurrence: true once the count reaches the step's TargetNum.
bool Count(const TaskExcuteProcesser::TaskPtr& task, const TaskExcuteProcesser::StepPtr& step) {
    // With a TargetNum of 3 and a record at 0, the calls leave 1, 2 and 3 and only the third
    // returns true. Without a record nothing can be counted, so the step is not reached.
    const auto progress = ProgressOf(task, step);
    if (!progress) return false;
    progress->TargetNum += 1;
    return progress->TargetNum >= step->TargetNum;
}

zn::Vec3 ReadPoint(std::string_view text) {
    const ParamValue value = OneParamet::GetParametValue(text, ParametType::Vector3, zn::Vec3(0));
    return ParamAs<zn::Vec3>(value);
}

// A point and a radius, "x*y*z|radius".
struct Place {
    zn::Vec3 point{0};
    std::string radius;  // the text after "|"; empty when there is none
};

// "10*0*5|3" gives the point (10, 0, 5) and the radius text "3". The radius stays text so that
// each caller can choose its number type and its fallback; pieces after a second "|" are ignored.
Place ReadPlace(std::string_view text) {
    const auto parts = zn::text::Split(text, '|');
    Place place;
    place.point = ReadPoint(parts[0]);
    if (parts.size() > 1) place.radius = parts[1];
    return place;
}

// Straight-line distance in all three axes, so a difference in height counts too. The object must
// not be null.
float DistanceTo(const zn::Ref<zn::SceneObject>& obj, zn::Vec3 point) { return glm::length(obj->Position() - point); }

// Whether one of the holder's active statuses is of that template (and, when given, has that many layers).
bool HasStatus(const CharInstanceModel* holder, int statusID, std::optional<int> layers = std::nullopt) {
    // A null holder simply has no status, which lets callers pass on a missing component. Layers
    // must match exactly: a wanted 3 is not met by 2 or by 4.
    if (!holder) return false;
    return std::any_of(holder->m_CharStatusResList.begin(), holder->m_CharStatusResList.end(), [&](const auto& s) {
        return s && s->MoldeID == statusID && (!layers || s->m_AddBufferCount == *layers);
    });
}

// The pointer is borrowed from the scene object, so use it at once and don't keep it. Null when
// there is no player or no such component.
const CharInstanceModel* PlayerHolder() {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    return player ? player->GetComponent<CharInstanceModel>() : nullptr;
}

bool SkillIs(const TaskContext& context, const TaskExcuteProcesser::StepPtr& step) {
    return context.GetParamsValue<int>("skillid") == Utility::ToInt(step->TargetValue);
}

// Writes the reported number into the progress record; true when it is at least the step's target.
bool AtLeast(const TaskContext& context, const TaskExcuteProcesser::TaskPtr& task,
             const TaskExcuteProcesser::StepPtr& step, std::string_view param) {
    // The report is stored even when it falls short, so the record shows the latest number. The
    // answer doesn't depend on the record: "12" against a target of "10" is true without one.
    const std::string reported = context.GetParamsValue<std::string>(param);
    if (const auto progress = ProgressOf(task, step)) progress->TargetValue = reported;
    return Utility::ToInt(reported) >= Utility::ToInt(step->TargetValue);
}

}  // namespace

// The optional place limits where the kill counts. It is tested on the dead object's position
// before Count, so a kill elsewhere leaves the progress alone; a distance equal to the radius
// still counts.
bool TaskExcuteProcesser::KillMonster(TaskContext& context, const TaskPtr& task, const StepPtr& step) {
    if (!SameText(context.GetParamsValue<std::string>("KillMonster"), step->TargetValue)) return false;
    if (!step->OtherInfo.empty()) {
        const Place place = ReadPlace(step->OtherInfo);
        const auto dead = context.GetParamsValue<zn::Ref<zn::SceneObject>>("bekilled");
        if (!dead || DistanceTo(dead, place.point) > Utility::ToFloat(place.radius)) return false;
    }
    return Count(task, step);
}

// TargetValue is the ID of another task, looked up in the list of the record the context carries.
// Without RoleData, or while that task is absent, the step stays open.
bool TaskExcuteProcesser::FinishTask(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    if (!context.RoleData) return false;
    const auto other = LPlayerTaskStatus::GetTaskState(context.RoleData->TaskList, Utility::ToInt(step->TargetValue));
    return other && other->State == IMRoleTaskState::Completed;
}

bool TaskExcuteProcesser::GetProps(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    if (!context.RoleData) return false;
    const int propsID = Utility::ToInt(step->TargetValue);
    int held = 0;
    // The same item may sit in several entries, so their numbers are summed: 3 and 4 together meet
    // a TargetNum of 6. The total is taken afresh on every call, so items given away before then
    // no longer count.
    for (const auto& entry : context.RoleData->PropsList)
        if (entry && entry->PropID == propsID) held += entry->Num;
    return held >= step->TargetNum;
}

bool TaskExcuteProcesser::DramaHappened(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    return SameText(context.GetParamsValue<std::string>("DramaHappened"), step->TargetValue);
}

// Here the place is in TargetValue, not OtherInfo. The comparison is strict: with radius 5, a
// distance of 4.9 has arrived and exactly 5 has not.
bool TaskExcuteProcesser::ArriveAtAPlace(TaskContext&, const TaskPtr&, const StepPtr& step) {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return false;
    const Place place = ReadPlace(step->TargetValue);
    int radius = Entity::ETaskExcute::kDefaultArriveDistance;
    if (!place.radius.empty() && !Utility::TryToInt(place.radius, radius)) {
        // The failed parse was given radius to write into, so the default is put back rather than
        // assumed intact.
        radius = Entity::ETaskExcute::kDefaultArriveDistance;
        if (LGame::ShowLogInfo)
            zn::Log::Info("Task ArriveAtAPlace JL error:the distance \"{}\" of step {} is no whole number",
                          place.radius, step->ID);
    }
    return DistanceTo(player, place.point) < static_cast<float>(radius);
}

// Both parts must agree: the name as text and OtherInfo as a whole number.
bool TaskExcuteProcesser::DoorIsOpen(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    return SameText(context.GetParamsValue<std::string>("DoorIsOpen"), step->TargetValue) &&
           Utility::ToInt(step->OtherInfo) == context.GetParamsValue<int>("OtherInfo");
}

bool TaskExcuteProcesser::TipsHappened(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    return SameText(context.GetParamsValue<std::string>("TipsHappened"), step->TargetValue);
}

// The place is tested against the player's position at evaluation time, and before Count, so a use
// outside it adds nothing.
bool TaskExcuteProcesser::UseProps(TaskContext& context, const TaskPtr& task, const StepPtr& step) {
    if (!SameText(context.GetParamsValue<std::string>("UseProps"), step->TargetValue)) return false;
    if (!step->OtherInfo.empty()) {
        const Place place = ReadPlace(step->OtherInfo);
        const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
        if (!player || DistanceTo(player, place.point) > Utility::ToFloat(place.radius)) return false;
    }
    return Count(task, step);
}

// Matches by skill code rather than row ID, so different skill rows with the same code all satisfy
// the step. Codes are compared as text: 12 matches "12" but not "012".
bool TaskExcuteProcesser::PlayerUseSkill(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    const auto skill = LBase::Get<Entity::ESkills>(context.GetParamsValue<int>("skillid"));
    if (!skill) return false;
    const std::string code = std::to_string(skill->GetSkillCode());
    const auto codes = step->SkillCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The status is looked for on the player. OtherInfo names it and may also fix its layer count;
// without one, any count will do.
bool TaskExcuteProcesser::PlayerUseSkillWithState(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    if (!SkillIs(context, step)) return false;
    const auto wanted = Entity::TaskStatusLayers::Read(step->OtherInfo);
    return HasStatus(PlayerHolder(), wanted.StatusID, wanted.Layers);
}

// Checks the skill alone. That it hit something is taken from the occurrence being reported, not
// tested here.
bool TaskExcuteProcesser::PlayerUseSkillHit(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    return SkillIs(context, step);
}

// The status is looked for on the target here, and OtherInfo is a plain ID with no layer count. An
// absent "enemyModel" reads as an empty handle and gives false.
bool TaskExcuteProcesser::PlayerUseSkillHitWithTargetState(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    if (!SkillIs(context, step)) return false;
    const auto target = context.GetParamsValue<zn::Ref<CharInstanceModel>>("enemyModel");
    return HasStatus(target.Get(), Utility::ToInt(step->OtherInfo));
}

bool TaskExcuteProcesser::PlayerUseSkillHitWithTargetDown(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    if (!SkillIs(context, step)) return false;
    const auto target = context.GetParamsValue<zn::Ref<CharCtr>>("enemyChar");
    if (!target) return false;
    const zn::Animator* animator = target->Owner().GetComponentInChildren<zn::Animator>(true);
    // Looks at the animation state playing at the moment of the call, so the answer depends on
    // when the hit is reported.
    return animator && animator->GetCurrentStateInfo().nameHash == ASNH::Knockdown;
}

// Any kill will do, whatever the skill: only the victim's status and, if given, its layers are
// compared.
bool TaskExcuteProcesser::PlayerKillWithTargetState(TaskContext& context, const TaskPtr&, const StepPtr& step) {
    const auto dead = context.GetParamsValue<zn::Ref<CharInstanceModel>>("enemyModel");
    const auto wanted = Entity::TaskStatusLayers::Read(step->OtherInfo);
    return HasStatus(dead.Get(), wanted.StatusID, wanted.Layers);
}

// Only counts; no time is measured in this method.
bool TaskExcuteProcesser::PlayerKillWithTimeAndNum(TaskContext&, const TaskPtr& task, const StepPtr& step) {
    return Count(task, step);
}

bool TaskExcuteProcesser::PlayerNotHurtWithTime(TaskContext&, const TaskPtr& task, const StepPtr& step) {
    const auto progress = ProgressOf(task, step);
    if (!progress) return false;
    // Tests before writing, unlike Count. With a TargetNum of 3 the record goes to 1, then 2, and
    // the third call returns true while leaving it at 2.
    if (progress->TargetNum + 1 >= step->TargetNum) return true;
    progress->TargetNum += 1;
    return false;
}

bool TaskExcuteProcesser::PickedUpWeapon(TaskContext&, const TaskPtr& task, const StepPtr& step) {
    return Count(task, step);
}

bool TaskExcuteProcesser::PickedUpOtherWeapon(TaskContext&, const TaskPtr& task, const StepPtr& step) {
    return Count(task, step);
}

// Counts calls, not amounts: spending 500 at once adds one.
bool TaskExcuteProcesser::SpendMoney(TaskContext&, const TaskPtr& task, const StepPtr& step) {
    return Count(task, step);
}

// ---- Not bound to a step kind ----

bool TaskExcuteProcesser::DeathNpc(TaskContext& context, const TaskPtr& task, const StepPtr& step) {
    if (!SameText(context.GetParamsValue<std::string>("DeathNpcType"), step->TargetValue)) return false;
    return Count(task, step);
}

bool TaskExcuteProcesser::PlayerLevel(TaskContext& context, const TaskPtr& task, const StepPtr& step) {
    return AtLeast(context, task, step, "PlayerLevel");
}

bool TaskExcuteProcesser::Money(TaskContext& context, const TaskPtr& task, const StepPtr& step) {
    return AtLeast(context, task, step, "Money");
}

// A match is true even without a progress record. The stored name keeps the reported spelling,
// which may differ in case from TargetValue.
bool TaskExcuteProcesser::Trigger(TaskContext& context, const TaskPtr& task, const StepPtr& step) {
    const std::string name = context.GetParamsValue<std::string>("TriggerName");
    if (!SameText(name, step->TargetValue)) return false;
    if (const auto progress = ProgressOf(task, step)) progress->TargetValue = name;
    return true;
}

// Reads "UsePropsName", whereas UseProps reads "UseProps", and knows no place condition.
bool TaskExcuteProcesser::Props(TaskContext& context, const TaskPtr& task, const StepPtr& step) {
    if (!SameText(context.GetParamsValue<std::string>("UsePropsName"), step->TargetValue)) return false;
    return Count(task, step);
}

}  // namespace Model::Logic
