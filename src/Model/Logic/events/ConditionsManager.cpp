/*
 * Answers a condition in two steps: GetSystemParams turns a variable and its argument text into a
 * SystemValue, then CompareValue picks a comparison by the kind that variant holds and applies it
 * to the target text. AllConditionsAgreed runs this pair per condition and stops at the first that
 * does not hold; AllConditionsAgreedEx copies table rows into the shared cList and takes the same
 * path. An exception during a read is caught and counts as a condition not met, while one raised
 * by a bad target leaves through CompareValue to the caller.
 */
#include "Model/Logic/events/ConditionsManager.h"

#include <exception>
#include <functional>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/InstanceModel/CharInteractionType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "combat/LGameObjectManager.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "utility/Utility.h"
#include "world/DoorObj.h"
#include "world/SwitchObjCtr.h"

namespace Model::Logic {

namespace {

using Entity::CompareType;
using Entity::SystemParams;
using InstanceModel::IMRole;
using InstanceModel::IMRoleTaskState;
using Texts = std::vector<std::string>;

// A step or level argument: an empty argument reads 0, other text must be a whole number.
int StepOf(const std::string& parameters) {
    if (parameters.empty()) return 0;
    return Utility::ToInt(std::string_view(parameters));
}

// IDs become text here because list values are matched item by item against the pieces of a target
// such as "1001|1002".
std::string IdText(int id) { return zn::text::FormatInt(id); }

// Keeps the order of TaskList and does not merge repeats, so the same template ID can be listed
// twice; CompareList's Equal counts both.
Texts TasksIn(const IMRole& role, const std::function<bool(IMRoleTaskState)>& keep) {
    Texts out;
    for (const auto& task : role.TaskList) {
        if (task && keep(task->State)) out.push_back(IdText(task->TaskTemplateID));
    }
    return out;
}

// Walks the whole task table and keeps the IDs with no entry in the role's TaskList. The entry's
// state is not looked at, so a failed task is missing here as well as from ReceivedTask.
Texts UnreceivedTasks(const IMRole& role) {
    Texts out;
    const auto tasks = LBase::ListAll<Entity::ETask>();
    for (size_t i = 0; i < tasks.size(); ++i) {
        const int id = tasks[i].ID;
        bool received = false;
        for (const auto& task : role.TaskList) {
            if (task && task->TaskTemplateID == id) {
                received = true;
                break;
            }
        }
        if (!received) out.push_back(IdText(id));
    }
    return out;
}

// Joins three sources in order: inventory, equipment, shortcut keys. An item that sits in two of
// them is listed twice, which matters for Equal since it compares sizes. Num is not read, so an
// inventory entry counts by its presence.
Texts PlayerProps(const IMRole& role) {
    Texts out;
    for (const auto& p : role.PropsList) {
        if (p) out.push_back(IdText(p->PropID));
    }
    if (role.EquipmentList) {
        for (const auto& e : *role.EquipmentList) {
            if (e) out.push_back(IdText(e->PropsID));
        }
    }
    for (const auto& k : role.ShortcutKeyList) {
        if (k) out.push_back(IdText(k->PropsID));
    }
    return out;
}

// Depth first, parent before children. An inactive or destroyed child is dropped together with
// everything below it, because the recursion is not entered for it.
void AddActiveNames(const zn::SceneObject& obj, Texts& out) {
    for (const zn::SceneObject* child : obj.Children()) {
        if (!child || child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
        out.push_back(child->Name());
        AddActiveNames(*child, out);
    }
}

Texts SceneObjs() {
    const zn::SceneObject* root = zn::Scene::Find(LMapStatus::CurrentGateName);
    if (!root) zn::Fail("no scene object named \"{}\"", LMapStatus::CurrentGateName);
    // The root's own name goes in without an active check; the filter in AddActiveNames applies
    // from its children down.
    Texts out{root->Name()};
    AddActiveNames(*root, out);
    return out;
}

// The names of the mounted objects still standing whose component T is at the step. Objects of gates left behind
// stay in the lists as destroyed objects and are passed over.
template <class T>
Texts AtStep(const std::vector<zn::Ref<zn::SceneObject>>& list, int step, const char* what) {
    Texts out;
    for (const auto& ref : list) {
        const zn::SceneObject* obj = ref.Get();
        if (!obj || obj->IsDestroyed()) continue;
        const T* c = obj->GetComponent<T>();
        // A standing object without the component fails the whole read instead of being passed
        // over, so the condition ends as not met and the log can name the object.
        if (!c) zn::Fail("{} \"{}\" has no {} component", what, obj->Name(), what);
        if (c->CurrentStep == step) out.push_back(obj->Name());
    }
    return out;
}

// The player's role record; none without one, also while no archive is loaded.
std::shared_ptr<IMRole> PlayerRecord() {
    if (!DAL::StatusManager::Instance().GStatus) return nullptr;
    return LPlayerStatus::GetCurrentPlayerStatus();
}

InstanceModel::IMGame& GameRecord() { return zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game record"); }

// Unlike OpenDoors, where an empty argument means step 0, an empty argument here gives an empty
// list. That list is still a value, so NotContains can hold on it.
Texts OpenSwitchs(const std::string& parameters) {
    if (parameters.empty()) return {};
    const int step = StepOf(parameters);
    Texts out = AtStep<SwitchObjCtr>(LGameObjectManager::AllSwitchList, step, "switch");
    // Adds the recorded switches of every stage in MapStatusList to the mounted ones, comparing
    // Tag with the step. With argument "2" a switch mounted at step 2 and also recorded with Tag 2
    // is listed twice.
    for (const auto& stage : GameRecord().MapStatusList) {
        if (!stage) continue;
        for (const auto& state : stage->ObjectStatusList) {
            if (state && state->Type == "Switch" && state->Tag == step) out.push_back(state->Name);
        }
    }
    return out;
}

// The argument has the form role|kind. Both parts are required, and anything after a second "|" is
// ignored.
bool InteractionCooling(const std::string& parameters) {
    const Texts parts = zn::text::Split(parameters, '|');
    if (parts.size() < 2) zn::Fail("\"{}\" names no role and interaction kind", parameters);
    InstanceModel::CharInteractionType kind{};
    if (!zn::ParseEnum(parts[1], kind) || !zn::IsDefined(kind)) zn::Fail("\"{}\" is no interaction kind", parts[1]);
    return LPlayerStatus::IsInteractionCooling(parts[0], kind);
}

Texts Functional(const IMRole& role, const std::string& parameters) {
    // The level has no default: an empty argument is a read failure like any other non-number.
    const int level = Utility::ToInt(std::string_view(parameters));
    Texts out;
    for (const auto& f : role.FunctionaList) {
        // The argument is a lower bound: "3" lists the entries at level 3, 4 and up.
        if (f && f->Level >= level) out.push_back(IdText(f->EntityID));
    }
    return out;
}

// A truth word in any letter case with blanks around; other text fails the comparison's caller.
bool TruthOf(const std::string& target) {
    const std::string word = zn::text::ToLower(zn::text::Trim(target));
    if (word == "true") return true;
    if (word == "false") return false;
    zn::Fail("\"{}\" is no truth word", target);
}

bool CompareBool(bool current, CompareType type, const std::string& target) {
    // Only Equal reads the target; every other comparison of a truth is false.
    if (type == CompareType::Equal) return current == TruthOf(target);
    return false;
}

// The variable stands on the left and the target on the right: a level of 5 with Less and target
// 10 holds. Doubles are compared exactly, without a tolerance.
template <class N>
bool CompareNumbers(N current, CompareType type, N target) {
    switch (type) {
        case CompareType::Equal:
            return current == target;
        case CompareType::NotEqual:
            return current != target;
        case CompareType::Less:
            return current < target;
        case CompareType::Greater:
            return current > target;
        case CompareType::GreaterAndEqual:
            return current >= target;
        case CompareType::LessAndEqual:
            return current <= target;
        default:
            return false;
    }
}

// Asked before the target is converted, so a text comparison such as Contains on a number is
// simply false and does not fail on a target that is no number. Keep its cases in step with
// CompareNumbers: a type added there alone would still be turned away here.
bool IsNumberComparison(CompareType type) {
    switch (type) {
        case CompareType::Equal:
        case CompareType::NotEqual:
        case CompareType::Less:
        case CompareType::Greater:
        case CompareType::GreaterAndEqual:
        case CompareType::LessAndEqual:
            return true;
        default:
            return false;
    }
}

// Contains and BeContained look in opposite directions. Contains searches for the target as a
// piece of the current text: "12" contains "1". BeContained splits the target and looks for the
// current text among its items: "12" is contained in "1|12" but not in "1|3".
bool CompareText(const std::string& current, CompareType type, const std::string& target) {
    switch (type) {
        case CompareType::Equal:
            return current == target;
        case CompareType::NotEqual:
            return current != target;
        case CompareType::Contains:
            return zn::text::Contains(current, target);
        case CompareType::NotContains:
            return !zn::text::Contains(current, target);
        case CompareType::BeContained:
            return Utility::IsHave(zn::text::Split(target, '|'), current);
        case CompareType::NotBeContained:
            return !Utility::IsHave(zn::text::Split(target, '|'), current);
        default:
            return false;
    }
}

// Order plays no part: {"1", "2"} equals the items of "2|1". The size test comes first so that
// extra entries in the current list make it unequal.
bool ListEquals(const Texts& current, const Texts& items) {
    if (current.size() != items.size()) return false;
    for (const auto& item : items) {
        if (!Utility::IsHave(current, item)) return false;
    }
    return true;
}

// Contains needs all items present and NotContains needs all of them absent, so the two are not
// opposites: for the list {"1", "2"} and target "2|3" both are false, since 3 is missing and 2 is
// there. Equal and NotEqual are exact opposites. The BeContained pair and the ordering types give
// false for a list.
bool CompareList(const Texts& current, CompareType type, const std::string& target) {
    const Texts items = zn::text::Split(target, '|');
    switch (type) {
        case CompareType::Equal:
            return ListEquals(current, items);
        case CompareType::NotEqual:
            return !ListEquals(current, items);
        case CompareType::Contains:
            for (const auto& item : items) {
                if (!Utility::IsHave(current, item)) return false;
            }
            return true;
        case CompareType::NotContains:
            for (const auto& item : items) {
                if (Utility::IsHave(current, item)) return false;
            }
            return true;
        default:
            return false;
    }
}

// The value of a variable that may fail to read; failures reach GetSystemParams.
std::optional<ConditionsManager::SystemValue> ReadVariable(SystemParams name, const std::string& parameters) {
    // Fetched before the switch, whichever variable is asked for. Cases that need the player
    // return no value without one; cases such as SceneObjs or StoryID do not look at it.
    const auto role = PlayerRecord();
    switch (name) {
        case SystemParams::PlayerLevel:
            if (!role) return std::nullopt;
            return role->Level;
        case SystemParams::UnreceivedTask:
            if (!role) return std::nullopt;
            return UnreceivedTasks(*role);
        case SystemParams::ReceivedTask:
            if (!role) return std::nullopt;
            // Received covers a task from progress to its handed over state, so a Completed task
            // is in this list and in FinishTasks too, and a GetRewards task also in HandoverTasks.
            return TasksIn(*role, [](IMRoleTaskState s) {
                return s == IMRoleTaskState::Progress || s == IMRoleTaskState::Completed ||
                       s == IMRoleTaskState::GetRewards;
            });
        case SystemParams::FinishTasks:
            if (!role) return std::nullopt;
            return TasksIn(*role, [](IMRoleTaskState s) { return s == IMRoleTaskState::Completed; });
        case SystemParams::HandoverTasks:
            if (!role) return std::nullopt;
            return TasksIn(*role, [](IMRoleTaskState s) { return s == IMRoleTaskState::GetRewards; });
        case SystemParams::PlayerProps:
            if (!role) return std::nullopt;
            return PlayerProps(*role);
        case SystemParams::SceneObjs:
            return SceneObjs();
        case SystemParams::StatusEnd:
            return std::nullopt;
        case SystemParams::FailedTask:
            if (!role) return std::nullopt;
            return TasksIn(*role, [](IMRoleTaskState s) { return s == IMRoleTaskState::Failure; });
        case SystemParams::OpenDoors:
            return AtStep<DoorObj>(LGameObjectManager::AllDoorList, StepOf(parameters), "door");
        case SystemParams::OpenSwitchs:
            return OpenSwitchs(parameters);
        case SystemParams::PlayerDramaCamp:
            if (!role) return std::nullopt;
            // Given as the enumerator's name, so targets must spell that name and the ordering
            // comparisons give false.
            return zn::EnumName(role->DramaCamp);
        case SystemParams::PlayerGold:
            if (!role) return std::nullopt;
            return role->Gold;
        case SystemParams::IsEffectLoadComplated:
            return std::nullopt;
        case SystemParams::IsInteractionCooling:
            return InteractionCooling(parameters);
        case SystemParams::IsTriggerKillChar:
            // The threshold is inclusive: a count of 9 gives false, 10 gives true.
            return zn::Deref(role.get(), "player record").KilledCharByCampStateCount >= 10;
        case SystemParams::StoryID:
            // Returned as text, not as a number, so CompareText handles it: BeContained with "3|4"
            // works, while Less and Greater are false.
            return IdText(LGame::StoryID);
        case SystemParams::Functional:
            return Functional(zn::Deref(role.get(), "player record"), parameters);
        case SystemParams::GameModel:
            return zn::EnumName(GameRecord().GameModel);
        case SystemParams::IsPickedUpWeapon:
            return TeachSystem::Instance().IsPickedUpWeapon;
        case SystemParams::IsTiaoZhanGate:
            return LMapStatus::IsTiaoZhanGate;
        case SystemParams::DifficultType:
            // Given as the enumerator's number, unlike GameModel, so ordering comparisons work and
            // targets must be numbers. Renumbering the enum would change what existing targets
            // mean.
            return static_cast<int>(GameRecord().NewDifficultyType);
        case SystemParams::WeekNum:
            return GameRecord().WeeklyNum;
    }
    return std::nullopt;
}

// An empty door or switch target asked by an object: the object's own component, whether or not the object is
// active, else the first one on an active object below it.
template <class T>
void FillTargetFromSender(OneConditions& c, const zn::Ref<zn::SceneObject>& sender) {
    // The first match is written into the condition itself and stays there, so a later check of
    // the same condition object keeps that name whatever its sender. With no match the target
    // stays empty and the comparison goes on with the empty text.
    const zn::SceneObject* obj = sender.Get();
    if (!obj) return;
    if (const T* own = obj->GetComponent<T>()) {
        c.TargetValue = own->Owner().Name();
        return;
    }
    for (const zn::SceneObject* child : obj->Children()) {
        if (const T* found = child->GetComponentInChildren<T>()) {
            c.TargetValue = found->Owner().Name();
            return;
        }
    }
}

}  // namespace

bool ConditionsManager::AllConditionsAgreed(const std::vector<std::shared_ptr<OneConditions>>& conditionsList,
                                            const zn::Ref<zn::SceneObject>& sender) {
    for (const auto& condition : conditionsList) {
        // A null entry is passed over and does not count as a failed condition, so a list of nulls
        // holds like an empty one.
        if (!condition) continue;
        OneConditions& c = *condition;
        // Must come before the comparison, which reads TargetValue. A target that already has text
        // is left alone.
        if (c.TargetValue.empty()) {
            if (c.Name == SystemParams::OpenDoors) FillTargetFromSender<DoorObj>(c, sender);
            if (c.Name == SystemParams::OpenSwitchs) FillTargetFromSender<SwitchObjCtr>(c, sender);
        }
        const std::optional<SystemValue> value = GetSystemParams(c.Name, c.Parameters, sender);
        // No value fails the condition whatever the comparison, so NotEqual and NotContains are
        // false too when there is no player. An empty list is different: it is a value and goes on
        // to CompareValue.
        if (!value) return false;
        if (!CompareValue(*value, c.CompareType, c.TargetValue, sender)) return false;
    }
    return true;
}

bool ConditionsManager::AllConditionsAgreedEx(
    const std::vector<std::shared_ptr<Entity::EGameCondition>>& conditionsList,
    const zn::Ref<zn::SceneObject>& sender) {
    // Dropped at the start and not at the end, so the previous call's conditions stay readable in
    // cList until the next one.
    cList.clear();
    for (const auto& row : conditionsList) {
        if (!row) continue;
        // A fresh condition per row also keeps the fill-in of empty door and switch targets away
        // from the table row, so each call works the target out anew from its own sender.
        auto c = std::make_shared<OneConditions>();
        c->Name = row->SystemVariable;
        c->CompareType = row->CompareType;
        c->TargetValue = row->TargetValue;
        c->Parameters = row->Parameters;
        cList.push_back(std::move(c));
    }
    // Reading a variable never asks for conditions again, so the one shared list is safe to walk.
    return AllConditionsAgreed(cList, sender);
}

std::optional<ConditionsManager::SystemValue> ConditionsManager::GetSystemParams(Entity::SystemParams name,
                                                                                 const std::string& parameters,
                                                                                 const zn::Ref<zn::SceneObject>&) {
    try {
        return ReadVariable(name, parameters);
    } catch (const std::exception& e) {
        // ShowLogError governs the log line alone; with it off the failed read still gives no
        // value and the condition is not met.
        if (LGame::ShowLogError) zn::Log::Error("condition on {}: {}", zn::EnumName(name), e.what());
    }
    return std::nullopt;
}

// The kind of the value decides how the target is read: a truth word, a whole number, a decimal
// number, plain text or a "|" list. Changing the type a variable returns in ReadVariable therefore
// changes which targets and comparison types work for it.
bool ConditionsManager::CompareValue(const SystemValue& current, Entity::CompareType compareType,
                                     const std::string& target, const zn::Ref<zn::SceneObject>&) {
    if (const bool* b = std::get_if<bool>(&current)) return CompareBool(*b, compareType, target);
    if (const int* i = std::get_if<int>(&current)) {
        if (!IsNumberComparison(compareType)) return false;
        return CompareNumbers(*i, compareType, Utility::ToInt(std::string_view(target)));
    }
    if (const double* d = std::get_if<double>(&current)) {
        if (!IsNumberComparison(compareType)) return false;
        return CompareNumbers(*d, compareType, Utility::ToDouble(std::string_view(target)));
    }
    if (const auto* s = std::get_if<std::string>(&current)) return CompareText(*s, compareType, target);
    if (const auto* l = std::get_if<Texts>(&current)) return CompareList(*l, compareType, target);
    return false;
}

}  // namespace Model::Logic
