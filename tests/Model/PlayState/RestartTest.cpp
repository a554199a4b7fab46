// A new play-through from the town's rest point: the record saved at the start of the play-through comes back,
// with the tasks of the current one.
#include <gtest/gtest.h>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Clock.h"
#include "support/LogWatch.h"

namespace {

using namespace Model::InstanceModel;
using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

std::shared_ptr<IMRole> Record(int gold) {
    auto r = std::make_shared<IMRole>();
    r->RoleID = 540;
    r->Name = LPlayerStatus::CurrentPlayer;
    r->Gold = gold;
    return r;
}

TEST(Restart, ThePlayThroughBeginsAgainAtTheTownWithTheCurrentTasks) {
    zn::test::LogWatch log;
    auto& game = *Model::DAL::StatusManager::Instance().GStatus;
    game.NewDifficultyType = DifficultType::S;
    game.ReStart = true;
    game.ID = "";              // an archive that was never given an id
    game.GameTimeLength = 77;  // the play-through's status, cleared for the new one
    game.RandomLockList.push_back(std::make_shared<IMRandomLock>());
    auto current = Record(900);
    current->CurTime = 321;
    current->TaskList.push_back(std::make_shared<IMRoleTask>());
    game.RoleStatusList.push_back(current);
    auto saved = Record(10);
    saved->MaxTreatmentPotionNum = 4;
    saved->IsForword = true;
    saved->ShortcutKeyList.push_back(std::make_shared<IMRoleShortcutKey>());
    auto cast = std::make_shared<IMRoleSkillCast>();
    cast->ComboType = "Air:J";
    saved->SkillCastList->push_back(cast);
    game.PreWeeklyPlayerStatus = saved;
    zn::Clock::Set(zn::Clock::ToTicks({2026, 5, 6, 7, 8, 9, 0}));

    LGame::ReStart();
    // The warp to the town is under way: its entry waits for the town's scene.
    EXPECT_EQ(Model::Logic::LMapStatus::WarpGateID, 43);
    EXPECT_TRUE(Model::Logic::LMapStatus::InGateChange);

    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(player);
    EXPECT_NE(player, saved);  // a copy
    EXPECT_EQ(player->Gold, 10);
    EXPECT_EQ(player->TaskList, current->TaskList);
    EXPECT_FLOAT_EQ(static_cast<float>(player->PositionX), 10.95f);
    EXPECT_FLOAT_EQ(static_cast<float>(player->PositionY), 30.77f);
    EXPECT_EQ(player->PositionZ, 0);
    EXPECT_TRUE(player->IsForword);
    EXPECT_EQ(player->CurTime, 0);
    ASSERT_EQ(player->ShortcutKeyList.size(), 1u);
    EXPECT_EQ(player->ShortcutKeyList[0]->Num, 4);
    EXPECT_EQ(game.NewDifficultyType, DifficultType::None);
    EXPECT_FALSE(game.ReStart);
    EXPECT_EQ(game.ID, "SaveGameStatus_20260506070809");
    // The play-through's status was cleared and the grouped casts rebuilt for the new record.
    EXPECT_EQ(game.GameTimeLength, 0);
    EXPECT_TRUE(game.RandomLockList.empty());
    const auto* group = player->GetGroupCastSkill().find("Air:J");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 1u);
    EXPECT_EQ(group->front()->ComboType, "Air:J");
}

}  // namespace
