// The challenge's wave banner and end panel raised by rows on the battle page, and the way into the magic Zintel:
// straight to its road on a first play-through, through the difficulty page after that.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/LocalPublisherSdk.h"
#include "platform/PlatformSdk.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"

namespace zn::test {
namespace {

using Model::Entity::GameEventType;
using Model::Logic::LGame;

class ChallengeAndZintelEvents : public PlayFixture {
protected:
    static Model::InstanceModel::IMGame& Game() { return *Model::DAL::StatusManager::Instance().GStatus; }
};

TEST_F(ChallengeAndZintelEvents, TheWaveBannerComesAndGoesAndTheEndPanelHoldsPlay) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    auto* page = AppUI::Instance->GetPage<Page_BattleUI>();
    ASSERT_TRUE(page && page->TiaoZhanBoChi && page->TiaoZhanEnd);
    Control_TiaoZhanBoChi& banner = *page->TiaoZhanBoChi;
    auto& others = *Model::DAL::OtherStatusManager::Instance().OtherStatus;
    others.MaxTiaoZhan = 2;
    RunEvent(GameEventType::ShowTiaoZhanBoCi, {"true", "4"});
    EXPECT_TRUE(banner.Owner().ActiveSelf());
    EXPECT_EQ(banner.CurrentNum, 4);
    EXPECT_EQ(others.MaxTiaoZhan, 4);
    // Closing takes no wave: whatever the second cell says, the banner goes and the wave stays.
    RunEvent(GameEventType::ShowTiaoZhanBoCi, {"false", "9"});
    EXPECT_FALSE(banner.Owner().ActiveSelf());
    EXPECT_EQ(banner.CurrentNum, 4);
    EXPECT_EQ(others.MaxTiaoZhan, 4);

    RunEvent(GameEventType::ShowTiaoZhanBoCi, {"true", "3"});
    RunEvent(GameEventType::ShowTiaoZhanEnd, {"false"});
    Control_TiaoZhanEnd& end = *page->TiaoZhanEnd;
    EXPECT_TRUE(end.Owner().ActiveSelf());
    EXPECT_FALSE(banner.Owner().ActiveSelf()) << "the end panel closes the wave banner";
    EXPECT_TRUE(LGame::IsPaused);
    end.Close();
    EXPECT_FALSE(LGame::IsPaused);
}

TEST_F(ChallengeAndZintelEvents, TheMagicZintelAsksTheDifficultyAfterTheFirstPlayThrough) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Game().WeeklyNum = 1;
    RunEvent(GameEventType::EnterMagicZintel, {});
    EXPECT_EQ(TopPage(), "Page_SelectDifficult");
    EXPECT_FALSE(Model::Logic::LMapStatus::InGateChange);
}

TEST_F(ChallengeAndZintelEvents, AFirstPlayThroughGoesStraightToTheZintelRoad) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Game().WeeklyNum = 0;
    RunEvent(GameEventType::EnterMagicZintel, {});
    // Going into the Zintel is reported.
    EXPECT_EQ(dynamic_cast<LocalPublisherSdk&>(PlatformSdk::Sdk()).Requests().back(), "CustomEvent GoZintel userid=");
    EXPECT_EQ(Model::Logic::LMapStatus::WarpActionName(), "Transmit");
    EXPECT_TRUE(
        RunUntil([] { return Scene::CurrentName() == "Zintel_01" && !Model::Logic::LMapStatus::InGateChange; }, 1200));
}

}  // namespace
}  // namespace zn::test
