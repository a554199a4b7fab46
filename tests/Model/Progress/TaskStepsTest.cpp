// Every task step kind, driven the way its reporter drives it: a miss that leaves the step open, then the
// occurrences that reach it.
#include <functional>

#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "ProgressFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "world/TaskCtr.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::TaskExcuteType;
using Model::InstanceModel::IMRoleTask;
using Model::InstanceModel::IMRoleTaskState;
using Model::Logic::LPlayerTaskStatus;
using Model::Logic::TaskContext;

namespace {

// Runs one parameterised test over a table of step kinds, where a row holds the step's table
// columns and the lambdas that prepare, miss and hit it. The test writes those columns as the
// single step of task 1, gives the task to the player, and expects Progress after the miss and
// Completed on the last hit, not before. The lambdas report through small helpers that fill the
// TaskContext shared in World and sweep it for one kind. That context outlives a sweep, so the
// helpers replace it before they set new values.
struct World;
using Occurrence = std::function<void(World&)>;

// One step kind: the step's columns, something that must not reach it, and what reaches it `hits` times over.
struct StepCase {
    const char* name;
    TaskExcuteType kind;
    std::string target;
    // The step's TargetNum, which need not equal hits: GetProps asks for an amount of 5 that a
    // single sweep can find, and the kinds with 0 complete on one match.
    int num;
    std::string other;
    // setUp may be left empty, as the test checks it before the call. miss and hit are called
    // unchecked, and an empty std::function would throw.
    Occurrence setUp, miss, hit;
    int hits;
};

// Lives inside one test body: the fixture and the player's object are held by plain pointer and
// are not owned here.
struct World {
    ProgressFixture* fixture;
    SceneObject* playerObj;
    std::shared_ptr<Model::InstanceModel::IMRole> player;
    TaskContext context;
    void Sweep(TaskExcuteType kind) { LPlayerTaskStatus::TaskExcuteSweep(context, kind); }
    // Replaces the whole context, so that a value set for the miss, such as a victim or a skill
    // id, cannot help the hit that follows.
    void Fresh() { context = TaskContext(); }
};

// Clears the context before setting the value. A second value must therefore be added afterwards
// with SetParamsValue, as the DoorIsOpen case does; a second Param call would drop the first one.
void Param(World& w, const char* name, std::any value) {
    w.Fresh();
    w.context.SetParamsValue(name, std::move(value));
}

// Adds a new entry on each call, even for a prop already held, so the GetProps case also checks
// that amounts are summed over separate entries.
void Props(World& w, int propsID, int num) {
    auto entry = std::make_shared<Model::InstanceModel::IMRoleProps>();
    entry->PropID = propsID;
    entry->Num = num;
    w.player->PropsList.push_back(entry);
}

Ref<CharInstanceModel> Holder(SceneObject& obj) { return obj.GetComponent<CharInstanceModel>(); }

void Skill(World& w, int skillID, TaskExcuteType kind) {
    Param(w, "skillid", skillID);
    w.Sweep(kind);
}

// Passes the target both as its status holder and as its controller, so one helper serves the
// plain hit, the hit on a target with a status and the hit on a target that is down.
void Hit(World& w, int skillID, SceneObject& target, TaskExcuteType kind) {
    w.Fresh();
    w.context.SetParamsValue("skillid", skillID);
    w.context.SetParamsValue("enemyModel", Holder(target));
    w.context.SetParamsValue("enemyChar", Ref<CharCtr>(target.GetComponent<CharCtr>()));
    w.Sweep(kind);
}

// Both variants carry the same animator and get the same two evaluations; only the Play call
// differs. The miss and the hit are thus told apart by the animator's state and not by whether an
// animator exists.
SceneObject& KnockedDown(const char* name, bool down) {
    auto& obj = MakeCharacter(name);
    auto& animator = obj.AddComponent<Animator>();
    animator.SetController(AnimatorController::FromText(
        R"({"states": [{"name": "StandBy", "clip": null}, {"name": "Knockdown", "clip": null}]})", "fall"));
    animator.Evaluate();
    if (down) animator.Play("Knockdown");
    animator.Evaluate();
    return obj;
}

// Sends the victim's object, status holder and role name whatever the kind, so the same helper
// serves kills judged by name, by the victim's status or by number alone.
void Kill(World& w, SceneObject& dead, TaskExcuteType kind) {
    w.Fresh();
    w.context.SetParamsValue("bekilled", Ref<SceneObject>(dead));
    w.context.SetParamsValue("enemyModel", Holder(dead));
    w.context.SetParamsValue("KillMonster", dead.GetComponent<CharCtr>()->m_RoleName);
    w.Sweep(kind);
}

// Sweeps with an empty context, for kinds that look at the player's own data or just count how
// often they are reported.
void Count(World& w, TaskExcuteType kind) {
    w.Fresh();
    w.Sweep(kind);
}

// The table is built during static initialisation, before a fixture has set up its world.
// Characters are therefore created inside the lambdas, when a test runs them, and not in the rows
// themselves.
const StepCase kCases[] = {
    {"KillMonster",
     TaskExcuteType::KillMonster,
     "Slime",
     2,
     "",
     {},
     [](World& w) { Kill(w, MakeCharacter("Golem"), TaskExcuteType::KillMonster); },
     [](World& w) { Kill(w, MakeCharacter("sLIME"), TaskExcuteType::KillMonster); },
     2},
    {"FinishTask", TaskExcuteType::FinishTask, "77", 0, "",
     [](World& w) {
         // Task 77 has no row in the Task table. A bare record in the player's list is enough for
         // this step, which is judged by that record's state.
         auto other = std::make_shared<IMRoleTask>();
         other->TaskTemplateID = 77;
         w.player->TaskList.push_back(other);
     },
     [](World& w) { Count(w, TaskExcuteType::FinishTask); },
     [](World& w) {
         LPlayerTaskStatus::GetTaskState(w.player->TaskList, 77)->State = IMRoleTaskState::Completed;
         Count(w, TaskExcuteType::FinishTask);
     },
     1},
    {"GetProps", TaskExcuteType::GetProps, "6", 5, "",
     [](World& w) {
         // The step needs 5 of prop 6. The miss brings it to 3 + 1 = 4, and the hit to 3 + 1 + 1 =
         // 5. Had the 4 of prop 9 or the 10 on the hot bar counted, the miss would already have
         // reached it.
         Props(w, 6, 3);
         Props(w, 9, 4);
         auto hotBar = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
         hotBar->PropsID = 6;
         hotBar->Num = 10;
         w.player->ShortcutKeyList.push_back(hotBar);
     },
     [](World& w) {
         Props(w, 6, 1);  // 4 held: the hot bar does not count
         Count(w, TaskExcuteType::GetProps);
     },
     [](World& w) {
         Props(w, 6, 1);
         Count(w, TaskExcuteType::GetProps);
     },
     1},
    {"DramaHappened",
     TaskExcuteType::DramaHappened,
     "Opening",
     0,
     "",
     {},
     [](World& w) {
         Param(w, "DramaHappened", std::string("Ending"));
         w.Sweep(TaskExcuteType::DramaHappened);
     },
     [](World& w) {
         Param(w, "DramaHappened", std::string("OPENING"));
         w.Sweep(TaskExcuteType::DramaHappened);
     },
     1},
    {"ArriveAtAPlace",
     TaskExcuteType::ArriveAtAPlace,
     "10*0*0|5",
     0,
     "",
     {},
     [](World& w) {
         w.playerObj->SetPosition({15, 0, 0});  // exactly at the radius is not inside
         Count(w, TaskExcuteType::ArriveAtAPlace);
     },
     [](World& w) {
         w.playerObj->SetPosition({10, 4.9f, 0});
         Count(w, TaskExcuteType::ArriveAtAPlace);
     },
     1},
    {"DoorIsOpen",
     TaskExcuteType::DoorIsOpen,
     "GateDoor",
     0,
     "1",
     {},
     [](World& w) {
         Param(w, "DoorIsOpen", std::string("gatedoor"));
         // Set after Param, which would otherwise wipe it. The door's name matches in both lambdas
         // despite its case, so only 2 against the step's "1" makes this a miss.
         w.context.SetParamsValue("OtherInfo", 2);
         w.Sweep(TaskExcuteType::DoorIsOpen);
     },
     [](World& w) {
         Param(w, "DoorIsOpen", std::string("gatedoor"));
         w.context.SetParamsValue("OtherInfo", 1);
         w.Sweep(TaskExcuteType::DoorIsOpen);
     },
     1},
    {"TipsHappened",
     TaskExcuteType::TipsHappened,
     "12",
     0,
     "",
     {},
     [](World& w) {
         Param(w, "TipsHappened", 13);
         w.Sweep(TaskExcuteType::TipsHappened);
     },
     [](World& w) {
         Param(w, "TipsHappened", 12);
         w.Sweep(TaskExcuteType::TipsHappened);
     },
     1},
    {"UseProps",
     TaskExcuteType::UseProps,
     "6",
     1,
     "0*0*0|2.5",
     {},
     [](World& w) {
         w.playerObj->SetPosition({3, 0, 0});
         Param(w, "UseProps", 6);
         w.Sweep(TaskExcuteType::UseProps);
     },
     [](World& w) {
         w.playerObj->SetPosition({2.5f, 0, 0});  // at the radius counts
         Param(w, "UseProps", 6);
         w.Sweep(TaskExcuteType::UseProps);
     },
     1},
    {"PlayerUseSkill",
     TaskExcuteType::PlayerUseSkill,
     "3,10091",
     0,
     "",
     {},
     [](World& w) { Skill(w, 6, TaskExcuteType::PlayerUseSkill); },
     [](World& w) { Skill(w, 5, TaskExcuteType::PlayerUseSkill); },
     1},
    {"PlayerUseSkillWithState", TaskExcuteType::PlayerUseSkillWithState, "5", 0, "201|2",
     [](World& w) { AddStatus(*Holder(*w.playerObj), 201, 1); },
     [](World& w) { Skill(w, 5, TaskExcuteType::PlayerUseSkillWithState); },
     [](World& w) {
         // Raises the layers of the status added in setUp from 1 to 2, which meets "201|2". With
         // one layer the right status is present but too thin.
         Holder(*w.playerObj)->m_CharStatusResList.front()->m_AddBufferCount = 2;
         Skill(w, 5, TaskExcuteType::PlayerUseSkillWithState);
     },
     1},
    {"PlayerUseSkillHit",
     TaskExcuteType::PlayerUseSkillHit,
     "5",
     0,
     "",
     {},
     [](World& w) { Hit(w, 6, MakeCharacter("Slime"), TaskExcuteType::PlayerUseSkillHit); },
     [](World& w) { Hit(w, 5, MakeCharacter("Slime"), TaskExcuteType::PlayerUseSkillHit); },
     1},
    {"PlayerUseSkillHitWithTargetState",
     TaskExcuteType::PlayerUseSkillHitWithTargetState,
     "5",
     0,
     "201",
     {},
     [](World& w) { Hit(w, 5, MakeCharacter("Slime", 202), TaskExcuteType::PlayerUseSkillHitWithTargetState); },
     [](World& w) { Hit(w, 5, MakeCharacter("Slime", 201), TaskExcuteType::PlayerUseSkillHitWithTargetState); },
     1},
    {"PlayerUseSkillHitWithTargetDown",
     TaskExcuteType::PlayerUseSkillHitWithTargetDown,
     "5",
     0,
     "",
     {},
     [](World& w) { Hit(w, 5, KnockedDown("Slime", false), TaskExcuteType::PlayerUseSkillHitWithTargetDown); },
     [](World& w) { Hit(w, 5, KnockedDown("Slime", true), TaskExcuteType::PlayerUseSkillHitWithTargetDown); },
     1},
    // A step with no target and no count is reached from the start, so this one asks for one kill.
    {"PlayerKillWithTargetState",
     TaskExcuteType::PlayerKillWithTargetState,
     "",
     1,
     "201|3",
     {},
     [](World& w) { Kill(w, MakeCharacter("Slime", 201, 2), TaskExcuteType::PlayerKillWithTargetState); },
     [](World& w) { Kill(w, MakeCharacter("Slime", 201, 3), TaskExcuteType::PlayerKillWithTargetState); },
     1},
    {"PlayerKillWithTimeAndNum",
     TaskExcuteType::PlayerKillWithTimeAndNum,
     "10",
     3,
     "",
     {},
     [](World& w) { Kill(w, MakeCharacter("Slime"), TaskExcuteType::KillMonster); },
     [](World& w) { Kill(w, MakeCharacter("Slime"), TaskExcuteType::PlayerKillWithTimeAndNum); },
     3},
    {"PlayerNotHurtWithTime",
     TaskExcuteType::PlayerNotHurtWithTime,
     "",
     3,
     "",
     {},
     [](World& w) {
         // Takes the count to 1 and then has it cleared, so all three hits are still needed. If
         // the clearing did nothing, the second hit would complete the step and the loop would
         // catch it.
         Count(w, TaskExcuteType::PlayerNotHurtWithTime);
         LPlayerTaskStatus::TaskExcuteClearSweep(w.context, TaskExcuteType::PlayerNotHurtWithTime);  // a hit
     },
     [](World& w) { Count(w, TaskExcuteType::PlayerNotHurtWithTime); },
     3},
    {"PickedUpWeapon",
     TaskExcuteType::PickedUpWeapon,
     "",
     2,
     "",
     {},
     [](World& w) { Count(w, TaskExcuteType::PickedUpOtherWeapon); },
     [](World& w) { Count(w, TaskExcuteType::PickedUpWeapon); },
     2},
    {"PickedUpOtherWeapon",
     TaskExcuteType::PickedUpOtherWeapon,
     "",
     2,
     "",
     {},
     [](World& w) { Count(w, TaskExcuteType::PickedUpWeapon); },
     [](World& w) { Count(w, TaskExcuteType::PickedUpOtherWeapon); },
     2},
    {"SpendMoney",
     TaskExcuteType::SpendMoney,
     "",
     2,
     "",
     {},
     [](World& w) { Count(w, TaskExcuteType::PickedUpWeapon); },
     [](World& w) { Count(w, TaskExcuteType::SpendMoney); },
     2},
};

// Found by GoogleTest through the argument's namespace, so it must stay beside StepCase. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class TaskSteps : public ProgressFixture, public ::testing::WithParamInterface<StepCase> {};

}  // namespace

TEST_P(TaskSteps, AMissLeavesTheStepOpenAndTheOccurrencesReachIt) {
    const StepCase& c = GetParam();
    WriteTable("Task", "ID,Name,AutoHandover,AutoReceive\n1,Quest,false,false\n");
    // The target and the other column are quoted because a target may hold a comma: "3,10091"
    // would otherwise spill into the next column. The kind is written as its number.
    WriteTable("TaskExcute", "ID,TaskID,ExcuteType,TargetValue,TargetNum,OtherInfo\n10,1," +
                                 std::to_string(static_cast<int>(c.kind)) + ",\"" + c.target + "\"," +
                                 std::to_string(c.num) + ",\"" + c.other + "\"\n");
    // The clip name of skill 5 ends in 10091, which is how a use of skill 5 reaches the target
    // "3,10091". Skill 6 fits neither that list nor the cases that name skill 5 by id.
    WriteTable("Skills", "ID,ClipName,CharName\n5,Zirireve_CS_Attack_10091,Zirireve\n6,Zirireve_CS_Kick_7,Zirireve\n");
    // Braced initialisers run from left to right, so MakePlayer has filled the fixture's player
    // before the third member copies it. The other way round, the copy would be null.
    World w{this, &MakePlayer(), player, {}};
    ASSERT_TRUE(LPlayerTaskStatus::AddTaskTemplate(LPlayerTaskStatus::GetTaskData(1)));
    const auto task = LPlayerTaskStatus::GetTaskState(player->TaskList, 1);
    // Runs after the task is received, so what it adds to the player comes on top of a step that
    // is already open.
    if (c.setUp) c.setUp(w);

    c.miss(w);
    EXPECT_EQ(task->State, IMRoleTaskState::Progress) << c.name << " reached by a miss";
    // Checks after every hit, so a step that completes early fails as surely as one that never
    // does: with three hits the states must be Progress, Progress, Completed.
    for (int i = 1; i <= c.hits; ++i) {
        c.hit(w);
        EXPECT_EQ(task->State, i == c.hits ? IMRoleTaskState::Completed : IMRoleTaskState::Progress)
            << c.name << " after occurrence " << i;
    }
    EXPECT_TRUE(log.Unexpected().empty());
}

// Case names become part of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, TaskSteps, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
