// The scripted events of travel and special fights: the challenge gate's way in and out with its tasks, the magic
// Zintel's entrance, the difficulty, and the boss and wave events that need a loaded gate or the battle page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/DifficultType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Status/StatusFixture.h"
#include "engine/core/Log.h"

namespace zn::test {
namespace {

using Model::Entity::GameEventType;
using Model::InstanceModel::DifficultType;
using Model::InstanceModel::IMRoleTask;
using Model::Logic::EventManager;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::OneEvent;

constexpr const char* kFailed = "执行游戏事件出错:";

class TravelEvents : public StatusFixture {
protected:
    void SetUp() override {
        StatusFixture::SetUp();
        WriteTable("Gate", "ID,Name\n3,Silent_Creek\n41,Zintel_Gate\n77,Arena\n");
        LMapStatus::SetCurrentStage("Silent_Creek");
        player = &Player();
        role = Holder(player).RoleStatus;
        Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(role);
        // This small world has no warp motions, no cover window and no other gate's scene.
        log.Expect("has no motion \"Warp_in\"");
        log.Expect("no scene-transition window");
        log.Expect("cannot warp to gate");
    }
    static void Run(GameEventType type, std::vector<std::string> params) {
        auto e = std::make_shared<OneEvent>();
        e->Name = type;
        e->Params = std::move(params);
        EventManager::ExcuteEvent(e);
    }
    void GiveTask(int templateID, const std::string& id) {
        auto task = std::make_shared<IMRoleTask>();
        task->TaskTemplateID = templateID;
        task->ID = id;
        role->TaskList.push_back(task);
    }
    std::vector<std::string> TaskIds() const {
        std::vector<std::string> ids;
        for (const auto& t : role->TaskList) ids.push_back(t->ID);
        return ids;
    }
    Model::InstanceModel::IMGame& Game() { return *Model::DAL::StatusManager::Instance().GStatus; }

    Obj player;
    std::shared_ptr<Model::InstanceModel::IMRole> role;
};

TEST_F(TravelEvents, EnteringAChallengeRemembersWhereSheStood) {
    player->SetPosition(Vec3(12.5f, -3, 0));
    Run(GameEventType::EnterChallengeGate, {"77", "5|7"});
    EXPECT_TRUE(LGame::InChallengeGate);
    EXPECT_EQ(LGame::EnterChallengeGateBeforeGateID, 3);
    EXPECT_EQ(LGame::EnterChallengeGateBeforePlayerPosition, Vec3(12.5f, -3, 0));
    EXPECT_EQ(LGame::EnterChallengeGateTasks, "5|7");
}

TEST_F(TravelEvents, LeavingAChallengeTakesOneTaskPerIdAndClearsTheState) {
    const struct {
        const char* tasks;
        std::vector<std::string> left;
    } cases[] = {
        {"5|7", {"b", "d"}},          // the first task of each id goes
        {"", {"a", "b", "c", "d"}},   // no tasks: nothing goes, the state still clears
        {"5||x|7", {"b", "d"}},       // empty and unreadable ids are passed over
        {"9", {"a", "b", "c", "d"}},  // an id she does not hold
    };
    for (const auto& c : cases) {
        role->TaskList.clear();
        GiveTask(5, "a");
        GiveTask(5, "b");
        GiveTask(7, "c");
        GiveTask(8, "d");
        LGame::InChallengeGate = true;
        LGame::EnterChallengeGateBeforeGateID = 3;
        LGame::EnterChallengeGateBeforePlayerPosition = Vec3(1, 2, 0);
        LGame::EnterChallengeGateTasks = c.tasks;
        Run(GameEventType::ExitChallengeGate, {});
        EXPECT_EQ(TaskIds(), c.left) << c.tasks;
        EXPECT_FALSE(LGame::InChallengeGate) << c.tasks;
        EXPECT_EQ(LGame::EnterChallengeGateBeforeGateID, 0);
        EXPECT_EQ(LGame::EnterChallengeGateBeforePlayerPosition, Vec3(0));
        EXPECT_EQ(LGame::EnterChallengeGateTasks, "");
    }
}

// In and out: the challenge's tasks are received on the way in; on the way out she stands where she left and
// only those tasks go.
TEST_F(TravelEvents, AChallengeRoundTripGivesItsTasksThenPutsHerBackWhereSheStood) {
    WriteTable("Task", "ID,Name\n5,a\n7,b\n8,c\n");
    GiveTask(8, "kept");
    player->SetPosition(Vec3(12.5f, -3.25f, 0));
    Run(GameEventType::EnterChallengeGate, {"77", "5|7"});
    std::vector<int> held;
    for (const auto& t : role->TaskList) held.push_back(t->TaskTemplateID);
    EXPECT_EQ(held, (std::vector<int>{8, 5, 7}));
    // The fight takes her elsewhere in the gate she came from (the arena has no scene here).
    player->SetPosition(Vec3(40, 6, 0));
    Run(GameEventType::ExitChallengeGate, {});
    EXPECT_EQ(player->Position(), Vec3(12.5f, -3.25f, 0));
    EXPECT_EQ(TaskIds(), std::vector<std::string>{"kept"});
    EXPECT_FALSE(LGame::InChallengeGate);
}

TEST_F(TravelEvents, TheLastBossOpensWithTheTipOfTheDifficulty) {
    LGame::ShowLogInfo = true;
    const struct {
        DifficultType difficulty;
        const char* drama;
    } cases[] = {{DifficultType::None, "50000077"},
                 {DifficultType::B, "50000077"},
                 {DifficultType::A, "50000079"},
                 {DifficultType::SS, "50000079"}};
    // No drama rows here: the tip says which drama it looked for.
    std::vector<std::string> asked;
    const int sink = Log::AddSink([&](LogLevel, std::string_view line) {
        if (line.find("TipsEventSay DramaID ") != std::string_view::npos) asked.emplace_back(line);
    });
    for (const auto& c : cases) {
        Game().NewDifficultyType = c.difficulty;
        asked.clear();
        Run(GameEventType::FightLastBoss, {});
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NE(asked[0].find(std::string("DramaID ") + c.drama + " "), std::string::npos) << asked[0];
    }
    Log::RemoveSink(sink);
    LGame::ShowLogInfo = false;
}

TEST_F(TravelEvents, TheDifficultyTakesOnlyItsOwnNames) {
    log.Expect(kFailed);
    Run(GameEventType::ChangeDifficultyType, {"B"});
    EXPECT_EQ(Game().NewDifficultyType, DifficultType::B);
    for (const char* bad : {"b", "5", "", "Z"}) {
        Run(GameEventType::ChangeDifficultyType, {bad});
        EXPECT_EQ(Game().NewDifficultyType, DifficultType::B) << bad;
    }
    Run(GameEventType::ChangeDifficultyType, {});
    EXPECT_EQ(Game().NewDifficultyType, DifficultType::B);
    EXPECT_TRUE(log.Saw(kFailed));
}

TEST_F(TravelEvents, TheMagicZintelWarpsAFirstRunWithTheTransmitAction) {
    Game().WeeklyNum = 0;
    LMapStatus::WarpActionName("");
    Run(GameEventType::EnterMagicZintel, {});
    EXPECT_EQ(LMapStatus::WarpActionName(), "Transmit");
}

TEST_F(TravelEvents, BossAndWaveEventsWithoutTheirGateOrPageFailQuietly) {
    log.Expect(kFailed);
    Game().InBoosBattle = false;
    for (auto type : {GameEventType::BossBattleStart, GameEventType::BossBattleTimeEnd, GameEventType::ShowTiaoZhanEnd,
                      GameEventType::ShowTiaoZhanBoCi})
        Run(type, {"True", "3"});
    Run(GameEventType::BossBattleEnd, {"3", "JuniorVarnik"});
    Run(GameEventType::BossBattleEnd, {});
    EXPECT_FALSE(Game().InBoosBattle);
    EXPECT_TRUE(log.Saw(kFailed));
    EXPECT_EQ(role->GetLastLicense(), nullptr);
}

}  // namespace
}  // namespace zn::test
