// Skill-control events: cool-downs, casting other skills, charged skills and further events.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/ParametRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"
#include "world/GateController.h"

using Model::Logic::LGame;
using Model::Logic::Status;
using ObjRef = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;
using EventInput = SkillEventsAct::EventInput;
using CastPtr = std::shared_ptr<Model::InstanceModel::IMRoleSkillCast>;

namespace {

// Carries out the events that steer other skills: it sets or clears cool-downs in the role's saved
// cast records, starts further skills and runs further events. The casting kinds pick a skill and
// its casters, then either cast at once or start a routine that waits and does the same; both ways
// draw the chance and end in Cast. AreaEventTrigger hands rows back to ExecuteEvent, and a shared
// list of the rows in progress keeps such calls from circling.
constexpr int kCharacterLayer = 8;
// How deep further events may call further events before the chain is cut.
constexpr int kMaxTriggerDepth = 16;

const SkillEventAnalysisInfo& Info(const EventInput& in) { return zn::Deref(in.info.get(), "event"); }

template <class T>
T Optional(const SkillEventAnalysisInfo& info, int idx, T absent) {
    // HasParam is asked first, so a parameter left out gives the default and is never read.
    return info.HasParam(idx, false) ? info.GetEventParams<T>(idx) : absent;
}

// The role's saved cast records, or none for an object without a role record.
std::vector<CastPtr> CastsOf(const ObjRef& obj) {
    // The vector returned is a copy, but its elements are shared pointers: a change to a record
    // reaches the saved one, while adding or removing elements would not.
    const CharInstanceModel* holder = Status::GetOwnHolder(obj);
    if (!holder || !holder->RoleStatus || !holder->RoleStatus->SkillCastList) return {};
    return *holder->RoleStatus->SkillCastList;
}

// Starts the skill through the caster's skill controller: with the command of its cast record, or as already cast.
void Cast(const ObjRef& obj, int skillID) {
    if (!obj) return;
    CharCtr* c = obj->GetComponent<CharCtr>();
    // The controller linked on the character wins over one on the object itself. Both a CharCtr
    // and a skill controller are needed, or nothing is cast.
    CharSkillCtr* skills = c && c->skillCtr ? c->skillCtr.Get() : obj->GetComponent<CharSkillCtr>();
    if (!c || !skills) return;
    const bool facing = c->m_CharStatesParams->IsCharForword;
    // The first record with this id decides the command. An object without a role record gives an
    // empty list and goes on to the call after the loop.
    for (const CastPtr& cast : CastsOf(obj))
        if (cast && cast->SkillID == skillID) {
            skills->SkillBreak(skillID, facing, 0, false, false, true, cast->CommandID, false, false);
            return;
        }
    skills->SkillBreak(skillID, facing, 0, true, false, false, 0, false, false);
}

// One draw of 1 to 100 against the chance: 1 always casts, 0 never.
bool Draw(float executionProbability) { return !(executionProbability * 100 < zn::Random::Range(1, 101)); }

// Used to drop area targets that must not be made to cast: objects with "_Caster" in the name and
// objects with a ReplisomeObj component.
bool IsCasterShellOrClone(const zn::SceneObject& obj) {
    return obj.Name().find("_Caster") != std::string::npos || obj.GetComponent<ReplisomeObj>() != nullptr;
}

// The caster that an object-name selector names: the actor itself, the first area target whose name holds the
// text, or the active object of that name.
ObjRef ChooseCaster(const EventInput& in, const std::string& selector) {
    // An empty selector means the actor even in an area event, so this test has to come before the
    // area search.
    if (selector.empty()) return in.ActChar;
    if (Info(in).BaseOnArea) {
        for (const ObjRef& t : in.ReceiveChar.value_or(ObjList{}))
            if (t && !IsCasterShellOrClone(*t) && t->Name().find(selector) != std::string::npos) return t;
        // The empty result makes CastNowOrLater return, so an area that caught no fitting object
        // casts nothing.
        return {};
    }
    return ObjRef(zn::Scene::Find(selector));
}

// A delayed cast waits in a routine of the component that ran the event; without one it cannot wait.
bool CanWait(const EventInput& in, int skillID) {
    if (in.behaviour) return true;
    zn::Log::Warn("{} skill {}: the delayed cast of skill {} has nothing to wait on and is dropped",
                  in.ActChar ? in.ActChar->Name() : std::string(), Info(in).SkillID, skillID);
    return false;
}

void CastNowOrLater(const EventInput& in, const ObjRef& caster, int skillID, float delay, float chance) {
    if (!caster) return;
    // A delay of zero or less casts within the event itself. The chance is passed on undrawn, so a
    // delayed cast is decided when its wait ends.
    if (delay > 0) {
        if (CanWait(in, skillID))
            in.behaviour->StartRoutine(SkillEventsAct::ExcuteOtherSkill(caster, skillID, delay, chance));
        return;
    }
    SkillEventsAct::ExcuteOneOtherSkill(caster, skillID, chance);
}

void ExcuteOtherSkillKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    const int skillID = info.GetEventParams<int>(0);
    // Skill ids start at 1; a smaller one ends the event before the other parameters are read.
    if (skillID < 1) return;
    const std::string selector = info.GetEventParams<std::string>(1);
    const float delay = info.GetEventParams<float>(2);
    const float chance = Optional(info, 3, 1.f);
    CastNowOrLater(in, ChooseCaster(in, selector), skillID, delay, chance);
}

// "frames,skill|frames,skill"; items without a comma are left out.
std::vector<Model::Entity::IntKeyValue> ChargeTable(const std::string& text) {
    // Example: "10,101|30,102" gives the pairs 10, 101 and 30, 102, in the order written.
    std::vector<Model::Entity::IntKeyValue> table;
    size_t start = 0;
    // When no bar is left, the search is capped at the text's length, so the last item is read
    // too; start then moves past the end and stops the loop. Empty text gives one item without a
    // comma and so an empty table.
    while (start <= text.size()) {
        const size_t bar = std::min(text.find('|', start), text.size());
        const std::string item = text.substr(start, bar - start);
        if (const size_t comma = item.find(','); comma != std::string::npos) {
            // A second comma ends the value, so "10,101,5" is read as 10 and 101.
            const size_t end = std::min(item.find(',', comma + 1), item.size());
            table.emplace_back(Utility::ToInt(item.substr(0, comma)),
                               Utility::ToInt(item.substr(comma + 1, end - comma - 1)));
        }
        start = bar + 1;
    }
    return table;
}

// The longest charge that the time held reaches picks the skill.
void ExcutePowerStorageSkillKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    auto table = ChargeTable(info.GetEventParams<std::string>(0));
    const std::string selector = info.GetEventParams<std::string>(1);
    const float delay = info.GetEventParams<float>(2);
    const float chance = Optional(info, 3, 1.f);
    const CharCtr& actor = zn::Deref(in.ActChar ? in.ActChar->GetComponent<CharCtr>() : nullptr, "controller");
    // The time held is counted in frames: with PowerStorage at 460 and the frame count at 500 it
    // is 40.
    const int held = static_cast<int>(zn::Time::FrameCount()) - actor.PowerStorage;
    // With the longest charge first, the first key not above the time held is the longest one
    // reached, whatever order the data uses. For 10, 101 and 30, 102, a hold of 40 picks 102, a
    // hold of 20 picks 101 and a hold of 5 picks nothing. Equal keys keep their written order.
    std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.Key > b.Key; });
    const auto chosen = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.Key <= held; });
    if (chosen == table.end() || chosen->Value < 1) return;
    CastNowOrLater(in, ChooseCaster(in, selector), chosen->Value, delay, chance);
}

// The role name must match in full, unlike the name selector of ChooseCaster, which accepts a part
// of an area target's name.
bool IsOfRole(const zn::SceneObject& obj, const std::string& roleName) {
    const CharCtr* c = obj.GetComponent<CharCtr>();
    return c && c->m_RoleName == roleName;
}

void ExcuteCharSkillKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    const int skillID = info.GetEventParams<int>(0);
    if (skillID < 1) return;
    const std::string roleName = info.GetEventParams<std::string>(1);
    const float delay = info.GetEventParams<float>(2);
    const float chance = Optional(info, 3, 1.f);
    ObjList casters;
    if (info.BaseOnArea) {
        for (const ObjRef& t : in.ReceiveChar.value_or(ObjList{}))
            if (t && !IsCasterShellOrClone(*t) && IsOfRole(*t, roleName)) casters.push_back(t);
    } else if (const GateController* gate = Model::Logic::LMapStatus::GateObjController.Get()) {
        // Without an area every object the gate lists is a candidate, so the layer test is needed
        // to leave out those that are not characters.
        for (const auto& [name, obj] : gate->allObjList)
            if (obj && obj->Layer() == kCharacterLayer && IsOfRole(*obj, roleName)) casters.push_back(obj);
    }
    if (casters.empty()) return;
    if (delay > 0) {
        // The casters are chosen now and handed to the routine; a character of the role that
        // appears during the wait does not cast.
        if (CanWait(in, skillID))
            in.behaviour->StartRoutine(SkillEventsAct::LazyExcuteAllCharSkill(casters, skillID, delay, chance));
        return;
    }
    SkillEventsAct::ExcuteAllCharSkill(casters, skillID, chance);
}

void TaggerCoolingTimeKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    const auto skill = Model::Logic::LBase::Get<Model::Entity::ESkills>(info.SkillID);
    if (!skill || !in.ActChar) return;
    // A skill without a motion keeps its cool-down by name on the status holder.
    if (skill->ClipName.find("JN") != std::string::npos) {
        if (CharInstanceModel* holder = Status::GetOwnHolder(in.ActChar))
            holder->AddCoolingTimeOfNoMotionInfo(skill->ClipName, in.ActChar);
        return;
    }
    const CharCtr* actor = in.ActChar->GetComponent<CharCtr>();
    const std::string roleName = actor ? actor->m_RoleName : std::string();
    for (const CastPtr& cast : CastsOf(in.ActChar)) {
        // There is no break at the first match: each record of this skill gets its own time, since
        // the time also depends on the record's EmphasisID.
        if (!cast || cast->SkillID != skill->ID) continue;
        const float t =
            static_cast<float>(CharSkillCtr::GetCurrentSkillCastCoolingTime(roleName, cast->SkillID, cast->EmphasisID));
        // The percentage is a fraction added to the base time: a base of 10 with -0.2 gives 10 - 2
        // = 8.
        cast->CurrentCoolingTime = t + t * Status::GetSkillCoolingTimePercent(in.ActChar, cast->SkillID);
    }
}

void ClearAllSkillCoolingTimeKind(const EventInput& in) {
    // Only the cast records are reset; cool-downs kept by name on the status holder are not
    // touched here.
    for (const CastPtr& cast : CastsOf(in.ActChar))
        if (cast) cast->CurrentCoolingTime = 0;
}

// The ids to keep are found as text inside the parameter, so "1012" keeps 101 and 12 as well.
void ClearOtherSkillCoolingTimeKind(const EventInput& in) {
    const std::string keep = Info(in).GetEventParams<std::string>(0);
    for (const CastPtr& cast : CastsOf(in.ActChar)) {
        if (!cast) continue;
        // An empty parameter keeps nothing, so every record is cleared.
        if (!keep.empty() && keep.find(std::to_string(cast->SkillID)) != std::string::npos) continue;
        cast->CurrentCoolingTime = 0;
    }
}

void ExcuteAINextCommandKind(const EventInput& in) {
    const AIContorller* ai = in.ActChar ? in.ActChar->GetComponent<AIContorller>() : nullptr;
    if (ai && ai->imNPC) ai->imNPC->DoAiNextCommand();
}

void SetSkillCastKind(const EventInput& in) { Info(in).GetEventParams<std::string>(0); }

// The rows of further events in progress, innermost last: a row that names one of them (itself included) would
// call itself for ever, so it is logged and skipped.
std::vector<int>& RowsInProgress() {
    // One list serves all events, so a row is recognised as running whichever actor or skill
    // started it.
    static std::vector<int> rows;
    return rows;
}

// Marks a row as running for the life of the object; the destructor takes the mark away however
// the block is left. Marks must end in the reverse order of their making, because the destructor
// removes the last entry whatever it is. Row 0 is not marked.
class InProgress {
public:
    explicit InProgress(int row) : pushed_(row != 0) {
        if (pushed_) RowsInProgress().push_back(row);
    }
    ~InProgress() {
        if (pushed_) RowsInProgress().pop_back();
    }
    // A copy would remove a second entry when destroyed, and with it the mark of another row.
    InProgress(const InProgress&) = delete;

private:
    // Remembers whether the constructor added an entry, so that the destructor removes exactly as
    // many.
    bool pushed_;
};

bool IsInProgress(int row) {
    const auto& rows = RowsInProgress();
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Commas at the end are cut first, so "5,7,," gives 5 and 7 without empty ids behind them.
std::vector<std::string> SplitIds(std::string text) {
    while (!text.empty() && text.back() == ',') text.pop_back();
    return zn::text::Split(text, ',');
}

void AreaEventTriggerKind(const EventInput& in) {
    const SkillEventAnalysisInfo& info = Info(in);
    if (!info.BaseOnArea) return;
    const std::string actorName = in.ActChar ? in.ActChar->Name() : std::string();
    std::vector<std::shared_ptr<Model::Entity::EModelEvents>> rows;
    for (const std::string& id : SplitIds(info.GetEventParams<std::string>(0))) {
        // An id without a row is left out and the others still run; the log line depends on
        // ShowLogError.
        if (auto row = Model::Logic::LBase::Get<Model::Entity::EModelEvents>(Utility::ToInt(id))) {
            rows.push_back(std::move(row));
        } else if (LGame::ShowLogError) {
            zn::Log::Error("{} skill {} AreaEventTrigger not find event id:{}", actorName, info.SkillID, id);
        }
    }
    // The rows run by IndexID, not in the order of the parameter; rows with the same IndexID keep
    // that order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->IndexID < b->IndexID; });

    // The calling event's own row is marked before the loop, so a list that names it is caught at
    // once.
    const InProgress self(info.EventModelID);
    for (const auto& row : rows) {
        if (IsInProgress(row->ID)) {
            if (LGame::ShowLogError)
                zn::Log::Error("{} skill {} AreaEventTrigger repeats event id:{}, skipped", actorName, info.SkillID,
                               row->ID);
            continue;
        }
        // The limit is on the length of the list, to which this handler adds both its own row and
        // the row it runs.
        if (static_cast<int>(RowsInProgress().size()) >= kMaxTriggerDepth) {
            if (LGame::ShowLogError)
                zn::Log::Error(
                    "{} skill {} AreaEventTrigger calls further events more than {} deep, event id:{} skipped",
                    actorName, info.SkillID, kMaxTriggerDepth, row->ID);
            continue;
        }
        auto next = std::make_shared<SkillEventAnalysisInfo>(info.SkillID, *row);
        // The further event works on the targets already caught, so it takes over the area
        // settings of this one. BaseOnArea also lets a nested AreaEventTrigger pass its first
        // test.
        next->AreaParams = info.AreaParams;
        next->BaseOnArea = info.BaseOnArea;
        next->OtherWeaponID = info.OtherWeaponID;
        // The mark lasts for one turn of the loop, so "5,5" runs row 5 twice in succession; only a
        // call from within itself is refused.
        const InProgress running(row->ID);
        SkillEventsAct::ExecuteEvent(next, in.ReceiveChar, in.ActChar, in.behaviour, in.skillCaster, in.collider);
    }
}

}  // namespace

void SkillEventsAct::AddSkillControlKinds(KindTable& table) {
    table["TaggerCoolingTime"] = TaggerCoolingTimeKind;
    table["ClearAllSkillCoolingTime"] = ClearAllSkillCoolingTimeKind;
    table["ClearOtherSkillCoolingTime"] = ClearOtherSkillCoolingTimeKind;
    table["ExcuteOtherSkill"] = ExcuteOtherSkillKind;
    table["ExcutePowerStorageSkill"] = ExcutePowerStorageSkillKind;
    table["ExcuteCharSkill"] = ExcuteCharSkillKind;
    table["ExcuteAINextCommand"] = ExcuteAINextCommandKind;
    table["SetSkillCast"] = SetSkillCastKind;
    table["AreaEventTrigger"] = AreaEventTriggerKind;
}

void SkillEventsAct::ExcuteOneOtherSkill(const ObjRef& obj, int skillID, float executionProbability) {
    // With a chance of 0.25 the draws 1 to 25 cast and 26 to 100 do not.
    if (!Draw(executionProbability)) return;
    Cast(obj, skillID);
}

void SkillEventsAct::ExcuteAllCharSkill(const ObjList& objList, int skillID, float executionProbability) {
    // One draw decides for the whole group: either all of them cast or none does.
    if (!Draw(executionProbability)) return;
    for (const ObjRef& obj : objList) Cast(obj, skillID);
}

// The parameters are taken by value because the routine goes on after the caller has returned;
// references could point to objects that are gone by then.
zn::Routine SkillEventsAct::ExcuteOtherSkill(ObjRef obj, int skillID, float lazyTime, float executionProbability) {
    co_await zn::WaitSeconds(lazyTime);
    ExcuteOneOtherSkill(obj, skillID, executionProbability);
}

// The list is copied into the routine for the same reason. Cast tests each entry after the wait
// and passes over empty ones.
zn::Routine SkillEventsAct::LazyExcuteAllCharSkill(ObjList objList, int skillID, float lazyTime,
                                                   float executionProbability) {
    co_await zn::WaitSeconds(lazyTime);
    ExcuteAllCharSkill(objList, skillID, executionProbability);
}
