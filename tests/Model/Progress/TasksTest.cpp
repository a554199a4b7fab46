// Receiving, finishing, rewarding, failing and clearing tasks.
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "ProgressFixture.h"
#include "world/TaskCtr.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::TaskExcuteType;
using Model::InstanceModel::IMRoleTaskState;
using Model::Logic::LPlayerTaskStatus;
using Model::Logic::TaskContext;

namespace {

// Calls LPlayerTaskStatus directly to take tasks from receiving through finishing and rewards, or
// into failure. Give puts a task in the player's list and returns its record, KillSlime reports
// one occurrence, and Listen receives automatic tasks and then judges the held ones again. The
// tests keep the returned record and read its state and step counters after later calls. A test
// that needs other table rows writes them before its first lookup.
class Tasks : public ProgressFixture {
protected:
    // Task 1 pays on finishing and asks for two slimes; task 2 waits for its hand-over and has no steps; task 3
    // asks for ten seconds without a hit and a door step named in capitals.
    void SetUp() override {
        ProgressFixture::SetUp();
        WriteTable("Task",
                   "ID,Name,AutoHandover,AutoReceive\n1,Hunt,true,false\n2,Talk,false,true\n3,Wait,false,false\n");
        WriteTable("TaskExcute",
                   "ID,TaskID,ExcuteType,TargetValue,TargetNum,OtherInfo\n"
                   "10,1,KillMonster,Slime,2,\n"
                   "30,3,PlayerKillWithTimeAndNum,10,2,\n"
                   "31,3,DoorIsOpen,Gate_Door,0,1\n");
        MakePlayer();
    }
    // Returns the record that sits in the player's list, so a test sees what later sweeps do to
    // it. EXPECT is used because the ASSERT macros cannot be used in a function that returns a
    // value.
    std::shared_ptr<Model::InstanceModel::IMRoleTask> Give(int id) {
        EXPECT_TRUE(LPlayerTaskStatus::AddTaskTemplate(LPlayerTaskStatus::GetTaskData(id)));
        return LPlayerTaskStatus::GetTaskState(player->TaskList, id);
    }
    // Reports the name alone, with no victim object, which is enough for a step whose OtherInfo is
    // empty.
    void KillSlime() {
        TaskContext context;
        context.SetParamsValue("KillMonster", std::string("Slime"));
        LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::KillMonster);
    }
    // Receiving comes first, so a task received here is already in the list for the sweep. The
    // FinishTask sweep has an empty context and adds no kills, but it lets a task whose steps are
    // all reached finish at last.
    void Listen() {
        TaskContext context;
        LPlayerTaskStatus::TaskReceiveSweep(context);
        LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::FinishTask);
    }
};

}  // namespace

TEST_F(Tasks, ALastKillInMidAirFinishesAfterLandingAndPaysOnce) {
    const auto task = Give(1);
    KillSlime();
    auto& states = *PlayerCtr().m_CharStatesParams;
    states.m_JumpTimes = 1;
    // The second of two kills, made while the jump count is 1, so the step is reached at a moment
    // when the task may not finish.
    KillSlime();
    EXPECT_EQ(task->State, IMRoleTaskState::Progress);
    EXPECT_EQ(task->ExcuteList.front()->TargetNum, 2);  // the step is reached; the task waits for the ground
    Listen();
    states.m_JumpTimes = 0;
    states.m_FloatPara = 1;  // falling without a jump is no better
    Listen();
    EXPECT_EQ(task->State, IMRoleTaskState::Progress);

    states.m_FloatPara = 0;
    Listen();
    // Task 1 has AutoHandover set, so a single sweep on the ground takes it past Completed to
    // GetRewards.
    EXPECT_EQ(task->State, IMRoleTaskState::GetRewards);
    // Nothing brings it back to be paid again: not more sweeps, not the scripted finish or hand-over.
    KillSlime();
    Listen();
    TaskContext context;
    LPlayerTaskStatus::TaskFinish(context, task, LPlayerTaskStatus::GetTaskData(1));
    EXPECT_EQ(task->State, IMRoleTaskState::GetRewards);
    LPlayerTaskStatus::TaskGetRewards(context, 1);
    EXPECT_EQ(task->State, IMRoleTaskState::GetRewards);
}

// A task handed over by hand: finishing it again, as the scripted "FinishTask" does, never makes it payable again.
TEST_F(Tasks, FinishingARewardedTaskLeavesItRewarded) {
    // Turns AutoHandover off for task 1, so it stops at Completed and only the explicit
    // TaskGetRewards call pays it.
    WriteTable("Task", "ID,Name,AutoHandover,AutoReceive\n1,Hunt,false,false\n");
    const auto task = Give(1);
    KillSlime();
    KillSlime();
    EXPECT_EQ(task->State, IMRoleTaskState::Completed);
    TaskContext context;
    LPlayerTaskStatus::TaskGetRewards(context, 1);
    EXPECT_EQ(task->State, IMRoleTaskState::GetRewards);
    LPlayerTaskStatus::TaskFinish(context, task, LPlayerTaskStatus::GetTaskData(1));
    EXPECT_EQ(task->State, IMRoleTaskState::GetRewards);
}

TEST_F(Tasks, ReceivingMakesOneProgressRecordPerStepAndOnlyOnce) {
    const auto task = Give(3);
    ASSERT_EQ(task->ExcuteList.size(), 2u);
    // Progress records follow the order of the step rows, 30 then 31, and the other tests rely on
    // these positions. Each points to the player's own task record through PlayerTaskID, and its
    // TargetValue stays empty until progress is made.
    EXPECT_EQ(task->ExcuteList[0]->TaskTemplateStepID, 30);
    EXPECT_EQ(task->ExcuteList[1]->PlayerTaskID, task->ID);
    EXPECT_EQ(task->ExcuteList[1]->TargetValue, "");
    EXPECT_EQ(task->State, IMRoleTaskState::Progress);

    LPlayerTaskStatus::TaskFailure(task);
    EXPECT_EQ(task->State, IMRoleTaskState::Failure);
    // A failed task stays in the list, and a record there in that state still prevents the task
    // from being received again.
    EXPECT_FALSE(LPlayerTaskStatus::AddTaskTemplate(LPlayerTaskStatus::GetTaskData(3)));  // failed blocks too
    EXPECT_EQ(player->TaskList.size(), 1u);
}

TEST_F(Tasks, TheListenerReceivesAutomaticTasksAndAStepLessTaskWaitsForItsHandOver) {
    Listen();
    const auto talk = LPlayerTaskStatus::GetTaskState(player->TaskList, 2);
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(player->TaskList.size(), 1u);  // only the automatic one
    // Task 2 is already held by now, so this call must judge it without adding a second record.
    Listen();
    EXPECT_EQ(player->TaskList.size(), 1u);
    EXPECT_EQ(talk->State, IMRoleTaskState::Completed);  // no steps: complete at the first sweep after receiving

    TaskContext context;
    LPlayerTaskStatus::TaskGetRewards(context, 2);
    EXPECT_EQ(talk->State, IMRoleTaskState::GetRewards);
    LPlayerTaskStatus::TaskFailure(talk);
    EXPECT_EQ(talk->State, IMRoleTaskState::GetRewards);  // a rewarded task cannot fail
}

TEST_F(Tasks, RewardsWaitForCompletionAndAFailedTaskIsNeverJudgedAgain) {
    const auto hunt = Give(1);
    TaskContext context;
    // Asking for the rewards of a task still in Progress changes nothing.
    LPlayerTaskStatus::TaskGetRewards(context, 1);
    EXPECT_EQ(hunt->State, IMRoleTaskState::Progress);
    LPlayerTaskStatus::TaskFailure(hunt);
    // Two kills would normally complete the step. The counter staying at 0 shows that the sweep
    // passes over a failed task altogether, rather than merely keeping its state.
    KillSlime();
    KillSlime();
    EXPECT_EQ(hunt->State, IMRoleTaskState::Failure);
    EXPECT_EQ(hunt->ExcuteList.front()->TargetNum, 0);
}

TEST_F(Tasks, AStepTargetInCapitalsIsReachedByTheSameTextInLowerCase) {
    const auto task = Give(3);
    // Fills in the timed kill step by hand as if two kills had been made in time, which leaves the
    // door step as the only open one.
    task->ExcuteList[0]->TargetValue = "10";
    task->ExcuteList[0]->TargetNum = 2;
    TaskContext context;
    context.SetParamsValue("DoorIsOpen", std::string("gate_door"));
    context.SetParamsValue("OtherInfo", 1);
    LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::DoorIsOpen);
    // The record keeps the target as the table spells it, not the lower-case text that was
    // reported.
    EXPECT_EQ(task->ExcuteList[1]->TargetValue, "Gate_Door");
    task->ExcuteList[1]->TargetValue = "gate_door";
    Listen();
    EXPECT_EQ(task->State, IMRoleTaskState::Completed);
}

TEST_F(Tasks, TimedKillsLoseTheirProgressOnceTheWindowHasPassed) {
    const auto task = Give(3);
    auto& listenerObj = SceneObject::Create("Listener");
    auto& listener = listenerObj.AddComponent<TaskCtr>();
    auto kill = [] {
        TaskContext context;
        LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::PlayerKillWithTimeAndNum);
    };
    // Plays one second of the listener: raises its timer, then runs the clearing sweep. The
    // listener goes into the context because the sweep reads the timer through it and also sets it
    // back to 0.
    auto second = [&] {
        listener.PlayerKillWithTime += 1;
        TaskContext context;
        context.SetParamsValue("TaskCtr", Ref<TaskCtr>(listener));
        LPlayerTaskStatus::TaskExcuteClearSweep(context, TaskExcuteType::PlayerKillWithTimeAndNum);
    };
    kill();
    for (int i = 0; i < 10; ++i) second();
    EXPECT_EQ(task->ExcuteList[0]->TargetNum, 1);  // ten seconds are still inside the window
    // The eleventh second takes the timer to 11, past the window of 10, and so clears both the
    // kill count and the timer. At exactly 10 the count was kept.
    second();
    EXPECT_EQ(task->ExcuteList[0]->TargetNum, 0);
    EXPECT_EQ(listener.PlayerKillWithTime, 0);
    // After the reset, two kills one second apart fall within the window, so the count reaches 2
    // and the window length is stored as the step's TargetValue.
    kill();
    second();
    kill();
    EXPECT_EQ(task->ExcuteList[0]->TargetValue, "10");
    EXPECT_EQ(task->ExcuteList[0]->TargetNum, 2);
}

TEST_F(Tasks, AKillOutsideTheStepsRadiusDoesNotCount) {
    WriteTable("Task", "ID,Name,AutoHandover,AutoReceive\n1,Hunt,false,false\n");
    const auto task = Give(1);
    const auto step = LPlayerTaskStatus::GetTaskData(1)->ExcuteList().front();
    // Changes the loaded template step, not the player's progress record. It takes effect although
    // the task was received earlier, because the sweep reads OtherInfo from the template when it
    // judges a kill.
    step->OtherInfo = "0*5*0|10";
    auto kill = [](Vec3 at) {
        auto& slime = MakeCharacter("Slime");
        slime.SetPosition(at);
        TaskContext context;
        context.SetParamsValue("KillMonster", std::string("SLIME"));
        context.SetParamsValue("bekilled", Ref<SceneObject>(slime));
        LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::KillMonster);
    };
    // The centre is (0, 5, 0) and the radius 10. This kill is 12 away and is ignored; the next, at
    // (0, -5, 0), is exactly 10 away and counts.
    kill({12, 5, 0});
    EXPECT_EQ(task->ExcuteList[0]->TargetNum, 0);
    kill({0, -5, 0});
    EXPECT_EQ(task->ExcuteList[0]->TargetNum, 1);
}

TEST_F(Tasks, ParametersConvertBetweenTextAndNumbersAndRefuseOtherKinds) {
    TaskContext context;
    context.SetParamsValue("TipsHappened", 12);
    context.SetParamsValue("KillMonster", std::string("7"));
    context.SetParamsValue("bekilled", Ref<SceneObject>(SceneObject::Create("x")));
    EXPECT_EQ(context.GetParamsValue<std::string>("TipsHappened"), "12");
    EXPECT_EQ(context.GetParamsValue<int>("KillMonster"), 7);
    // A name that was never set gives the type's default, 0 or an empty reference, while a value
    // of a kind that cannot be converted throws.
    EXPECT_EQ(context.GetParamsValue<int>("absent"), 0);
    EXPECT_FALSE(context.GetParamsValue<Ref<SceneObject>>("absent"));
    EXPECT_THROW(context.GetParamsValue<int>("bekilled"), zn::Error);
    // Setting a name again replaces its value instead of keeping the first one.
    context.SetParamsValue("TipsHappened", 13);
    EXPECT_EQ(context.GetParamsValue<int>("TipsHappened"), 13);
}

TEST_F(Tasks, AStepKindWithoutAnEvaluatorIsLoggedAndStopsJudgingThatTask) {
    // Both steps use kind 20, which has no evaluator. One log line for two such steps shows that
    // judging the task stops at the first of them.
    WriteTable("TaskExcute",
               "ID,TaskID,ExcuteType,TargetValue,TargetNum,OtherInfo\n"
               "10,1,20,x,1,\n"
               "11,1,20,y,1,\n");
    const auto task = Give(1);
    TaskContext context;
    LPlayerTaskStatus::TaskExcuteSweep(context, static_cast<TaskExcuteType>(20));
    EXPECT_EQ(InfoLinesWith("TaskExcute need Define ConditionType:20"), 1);
    EXPECT_EQ(task->State, IMRoleTaskState::Progress);
}
