// The scripted events of tasks: receiving, failing, finishing and handing over by id lists, which are numbers;
// finishing matches the ids as written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "ProgressFixture.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::InstanceModel::IMRoleTaskState;
using Model::Logic::EventManager;
using Model::Logic::LPlayerTaskStatus;

namespace {

// Sends single event rows through EventManager::ExcuteAllEvent and reads the results back from the
// player's task list and from the log. SetUp writes both tables before the first event looks
// anything up, then makes the player who receives the tasks. The tests feed id lists in through
// Row and check them with StateOf and Failures, so the order of rows within a test matters.
constexpr const char* kFailed = "执行游戏事件出错:";

class TaskEvents : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        WriteTable("Task", "ID,Name,AutoHandover,AutoReceive\n7,Hunt,false,false\n8,Talk,false,false\n");
        WriteTable("TaskExcute", "ID,TaskID,ExcuteType,TargetValue,TargetNum,OtherInfo\n");
        MakePlayer();
    }
    static void Row(GameEventType type, const std::string& p1) {
        auto row = std::make_shared<EGateGameEvent>();
        row->EventName = type;
        row->Paramet1 = p1;
        EventManager::ExcuteAllEvent(std::vector{row}, Ref<SceneObject>{});
    }
    // Gives -1, cast to the enum, for a task that is not held, so the caller gets a value to
    // compare instead of a read through a null record.
    IMRoleTaskState StateOf(int id) {
        const auto task = LPlayerTaskStatus::GetTaskState(player->TaskList, id);
        return task ? task->State : static_cast<IMRoleTaskState>(-1);
    }
    // Counts over the whole log, so a later check compares with the running total and not with the
    // failures since the last check.
    int Failures() const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.find(kFailed) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST_F(TaskEvents, ReceiveTakesEachListedTaskOnceAndSkipsIdsWithoutARow) {
    Row(GameEventType::ReceiveTasks, "");
    EXPECT_TRUE(player->TaskList.empty());
    // 99 has no Task row and the second 7 is already held, so four ids leave two records.
    Row(GameEventType::ReceiveTasks, "7|99|8|7");
    ASSERT_EQ(player->TaskList.size(), 2u);
    EXPECT_EQ(StateOf(7), IMRoleTaskState::Progress);
    EXPECT_EQ(StateOf(8), IMRoleTaskState::Progress);
}

TEST_F(TaskEvents, FinishMatchesIdsAsWrittenWhileFailureReadsThemAsNumbers) {
    Row(GameEventType::ReceiveTasks, "7|8");
    // "07" is not the text "7", so nothing finishes here, while the same text read as a number
    // below fails task 7.
    Row(GameEventType::FinishTask, "07");
    EXPECT_EQ(StateOf(7), IMRoleTaskState::Progress);
    Row(GameEventType::TasksFailed, "07");
    EXPECT_EQ(StateOf(7), IMRoleTaskState::Failure);

    // In the air she finishes nothing; on the ground the task is done.
    PlayerCtr().m_CharStatesParams->m_JumpTimes = 1;
    Row(GameEventType::FinishTask, "8");
    EXPECT_EQ(StateOf(8), IMRoleTaskState::Progress);
    PlayerCtr().m_CharStatesParams->m_JumpTimes = 0;
    Row(GameEventType::FinishTask, "8");
    EXPECT_NE(StateOf(8), IMRoleTaskState::Progress);
}

TEST_F(TaskEvents, AListWithTextFailsTheEventAfterTheIdsBeforeIt) {
    log.Expect(kFailed);
    // Ids are handled one at a time: 7 is received before "soon" fails to parse, and 8 behind it
    // is not reached.
    Row(GameEventType::ReceiveTasks, "7|soon|8");
    EXPECT_EQ(StateOf(7), IMRoleTaskState::Progress);
    EXPECT_TRUE(LPlayerTaskStatus::GetTaskState(player->TaskList, 8) == nullptr);
    Row(GameEventType::TasksFailed, "x");
    Row(GameEventType::FinishTask, "7|x");
    EXPECT_EQ(Failures(), 3);
    // A task she does not hold is left alone; handing over one she does not hold gives nothing.
    Row(GameEventType::TasksFailed, "8");
    Row(GameEventType::HandoverTask, "8");
    EXPECT_TRUE(LPlayerTaskStatus::GetTaskState(player->TaskList, 8) == nullptr);
    EXPECT_EQ(Failures(), 3);
}
