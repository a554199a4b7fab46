// The Spore Queen's hollow, the boss gate at the end of the lair road, in the shipped game: the first step into
// it plays the queen's waking (the camera on her, a shake, slowed time, captions) and gives Kessra back her
// control with the fight's banner and clock; the queen's fall brings the result with the time, the grading, the
// cup and the licence, and then the end of the play-through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GameEventType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/Entity/LicenseType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Visual.h"
#include "presentation/GamePlayCameraCtr.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/Page_GameEndSelect.h"
#include "ui/pages/StoryBoxWindow.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

namespace {

constexpr const char* kHollow = "Zintel_Hollow";

std::string Text(const char* tag) { return Model::Logic::LLanguageInfo::GetValue(tag).value_or(""); }

class BossGatePlay : public zn::test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(Enter(kHollow)) << "the hollow did not open with the heroine in it";
        Model::DAL::GameSettingManager::Instance().GameSetting->Language = "en";
        queen = zn::Scene::Find("SporeQueen");
        ASSERT_NE(queen, nullptr) << "the boss gate mounts its queen";
        ASSERT_NE(queen->GetComponent<CharCtr>(), nullptr);
    }

    static GamePlayCameraCtr& Rig() {
        return *Model::Logic::LWeather::GateCameraObj->GetComponent<GamePlayCameraCtr>();
    }
    static Page_BattleUI& Battle() { return *AppUI::Instance.Checked().GetPage<Page_BattleUI>(); }
    static std::string Caption() {
        auto* box = AppUI::Instance.Checked().GetWindow<StoryBoxWindow>();
        return box && box->Owner().ActiveSelf() && box->LbMsg ? box->LbMsg->text : std::string();
    }
    static Model::InstanceModel::IMGame& Game() { return *Model::DAL::StatusManager::Instance().GStatus; }
    // The licence's award, carried by the gate camera.
    static zn::SceneObject* Award() {
        for (zn::SceneObject* child : Model::Logic::LWeather::GateCameraObj->Children())
            if (child->ActiveSelf() && child->Name().rfind("license_get", 0) == 0) return child;
        return nullptr;
    }

    // She arrives by the seal, inside the step that wakes the queen: the waking holds her at once.
    void ArriveInTheHollow() {
        ASSERT_TRUE(zn::test::RunUntil([] { return LGame::InStory; }, 120)) << "her arrival wakes the queen";
    }
    // The waking plays out; afterwards she is hers again and the fight is on.
    void SitThroughTheWaking() {
        ASSERT_TRUE(zn::test::RunUntil([] { return !LGame::InStory; }, 1800)) << "the waking ends";
        ASSERT_TRUE(zn::test::RunUntil([] { return !LGame::IsPaused; }, 180)) << "the banner lets go of the game";
    }

    zn::SceneObject* queen = nullptr;
};

TEST_F(BossGatePlay, TheQueensWakingFocusesAndShakesTheCameraSlowsTimeShowsCaptionsAndGivesControlBack) {
    Shot("hollow_entry");
    ASSERT_NO_FATAL_FAILURE(ArriveInTheHollow());
    EXPECT_TRUE(LGame::IsPaused) << "the cut scene holds the game";
    ASSERT_TRUE(zn::test::RunUntil([] { return Rig().PositionState == CameraPositionChangeState::FocusObj; }, 120));
    EXPECT_EQ(Rig().m_FocusObjectTransform.Get(), queen) << "the camera goes to the queen";
    ASSERT_TRUE(zn::test::RunUntil([] { return !Caption().empty(); }, 240));
    EXPECT_EQ(Caption(), Text("ui_8051")) << "the captions show in the player's language";
    EXPECT_EQ(Caption(), "Something vast stirs among the glowing caps.");

    auto* hub = SharedBattleCtr::GetSharedBattleCtr();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(zn::test::RunUntil([] { return Rig().m_RawShakeChangeLastTime == 1.2f; }, 240)) << "she roars: a shake";
    ASSERT_TRUE(zn::test::RunUntil([&] { return hub->CurTimeScale < 1; }, 5)) << "and time slows";
    EXPECT_FLOAT_EQ(hub->CurTimeScale, 0.35f);
    EXPECT_NEAR(zn::Time::Scale(), 0.35f, 1e-4f);
    zn::Runtime::Frames(20);
    Shot("hollow_waking");
    EXPECT_TRUE(zn::test::RunUntil([&] { return hub->CurTimeScale == 1; }, 240)) << "for a moment only";

    ASSERT_TRUE(zn::test::RunUntil([] { return Caption() == Text("ui_8052"); }, 600)) << Caption();
    ASSERT_TRUE(zn::test::RunUntil([] { return Caption() == Text("role_540") + ":" + Text("ui_8054"); }, 600))
        << "Kessra answers, under her name: " << Caption();
    Shot("hollow_kessra");
    EXPECT_TRUE(LGame::InStory);
    EXPECT_FALSE(Game().InBoosBattle) << "the fight waits for the cut scene's end";

    const int full = RoleOf(Heroine().Owner()).FightAttribute->LifeLimit;
    ASSERT_NO_FATAL_FAILURE(SitThroughTheWaking());
    EXPECT_EQ(Life(Heroine()), full) << "the queen waits for her waking to end";
    EXPECT_EQ(Rig().PositionState, CameraPositionChangeState::Follow) << "the camera follows her again";
    EXPECT_TRUE(Game().InBoosBattle);
    // Control is hers again: the A key walks her back to the shut seal.
    const float x = Heroine().Owner().Position().x;
    zn::Input::InjectKey(zn::Key::A, true);
    zn::Runtime::Frames(40);
    zn::Input::InjectKey(zn::Key::A, false);
    EXPECT_LT(Heroine().Owner().Position().x, x - 1) << "she walks where she likes";
}

TEST_F(BossGatePlay, TheFightOpensWithItsBannerAndClockAndEndsWithTheTimeTheGradingTheCupAndTheLicence) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheHollow());
    ASSERT_TRUE(zn::test::RunUntil([] { return !LGame::InStory; }, 1800));
    Control_BossBattleBegin& begin = *Battle().BossBattleBegin;
    ASSERT_TRUE(begin.Owner().ActiveInHierarchy()) << "the fight opens with its banner";
    EXPECT_TRUE(begin.BeginTransform->ActiveSelf());
    EXPECT_EQ(begin.BeginTransform->FindChild("Title")->GetComponent<zn::Text>()->text, Text("ui_8067"));
    Shot("boss_banner");
    ASSERT_TRUE(zn::test::RunUntil([&] { return begin.TimePanelRectTransform->ActiveSelf(); }, 180))
        << "the banner gives way to the clock";
    EXPECT_FALSE(begin.BeginTransform->ActiveSelf());
    // Eleven seconds of the fight, Kessra kept alive and out of the queen's reach.
    KeepHerAlive();
    Put(zn::Vec3(19, 0, 0), true);
    ASSERT_TRUE(zn::test::RunUntil([&] { return begin.TimeSText->text == "10"; }, 60 * 12)) << begin.TimeSText->text;
    EXPECT_EQ(begin.TimeMText->text, "0");
    Shot("boss_clock");

    // She fells the queen.
    KeepHerAlive();
    const float fought = Game().BossBattleTime;
    auto& queenRole = RoleOf(*queen);
    while (queenRole.CurHP > 0 && !queen->GetComponent<CharCtr>()->m_CharStatesParams->m_IsDead)
        Blow(Heroine().Owner(), *queen, queenRole.CurHP + 100);
    Control_BossBattleEnd& end = *Battle().BossBattleEnd;
    ASSERT_TRUE(zn::test::RunUntil([&] { return end.BoxRectTransform->ActiveSelf(); }, 400))
        << "two seconds after her fall the result opens";
    EXPECT_FALSE(begin.Owner().ActiveSelf()) << "the clock has gone";
    EXPECT_FALSE(Game().InBoosBattle);
    const int seconds = static_cast<int>(fought);
    EXPECT_EQ(end.TimeInfo->text, "Clear time: 0:" + std::to_string(seconds));
    EXPECT_EQ(end.MagicInfo->text, "Magic cores: 1/1") << "the queen's own core counts for her gate";
    EXPECT_EQ(end.SilverText->text, "Silver: within 12 min") << "the goals of the trainee licence";
    EXPECT_EQ(end.GoldText->text, "Gold: within 8 min and every core");
    ASSERT_TRUE(zn::test::RunUntil([&] { return end.AnyKey->Owner().ActiveSelf(); }, 400))
        << "the marks, then the cup, then the way on";
    for (zn::Image* mark : {end.CopperInfo.Get(), end.SilverInfo.Get(), end.GoldInfo.Get(), end.MagicCoreInfo.Get()}) {
        EXPECT_EQ(mark->sprite, end.TrueSprite) << mark->Owner().Name();
        EXPECT_FLOAT_EQ(mark->Owner().LocalScale().x, 1);
    }
    ASSERT_TRUE(end.CupObj->Owner().ActiveSelf());
    EXPECT_EQ(end.CupObj->sprite, end.goldSprite) << "a quick fight with every core wins gold";
    Shot("boss_result");

    auto& licences = RoleOf(Heroine().Owner()).LicenseList;
    ASSERT_EQ(licences.size(), 1u);
    EXPECT_EQ(licences[0]->CupType, Model::Entity::LicenseCupType::Gold);
    EXPECT_EQ(licences[0]->Entity()->Type, Model::Entity::LicenseType::TraineeVarnikLicense);

    zn::test::TapObject(end.AnyKey->Owner());
    zn::SceneObject* award = nullptr;
    ASSERT_TRUE(zn::test::RunUntil([&] { return (award = Award()) != nullptr; }, 30))
        << "the licence's award plays before the camera";
    EXPECT_FALSE(end.BoxRectTransform->ActiveSelf());
    const auto label = [&](const char* path) { return award->FindChild(path)->GetComponent<zn::TextLabel>()->text; };
    EXPECT_EQ(label("ls_lv1/New Text (1)"), "Trainee Licence");
    EXPECT_EQ(label("ls_lv1/New Text"), "Licence obtained");
    auto* cup = award->FindChild("ls_lv1/New Sprite")->GetComponent<zn::SpriteRenderer>();
    ASSERT_TRUE(cup->sprite);
    zn::Runtime::Frames(20);
    Shot("boss_licence");

    // Then the hollow's last words, and the end of the play-through.
    ASSERT_TRUE(zn::test::RunUntil([] { return Caption() == Text("ui_8055"); }, 300)) << Caption();
    ASSERT_TRUE(zn::test::RunUntil([] { return Caption() == Text("ui_8056"); }, 600)) << Caption();
    Shot("boss_after");
}

// After the queen's last words the play-through ends: the end card, the archive kept as the next play-through,
// and the menu that offers a new journey or the title; a new journey starts in the town.
TEST_F(BossGatePlay, TheQueensFallEndsThePlayThroughAndOffersANewJourney) {
    const std::string id = Game().ID;
    const int weeks = Game().WeeklyNum;
    ASSERT_NO_FATAL_FAILURE(ArriveInTheHollow());
    ASSERT_NO_FATAL_FAILURE(SitThroughTheWaking());
    KeepHerAlive();
    auto& queenRole = RoleOf(*queen);
    while (queenRole.CurHP > 0) Blow(Heroine().Owner(), *queen, queenRole.CurHP + 100);
    Control_BossBattleEnd& end = *Battle().BossBattleEnd;
    ASSERT_TRUE(zn::test::RunUntil([&] { return end.AnyKey->Owner().ActiveSelf(); }, 900));
    zn::test::TapObject(end.AnyKey->Owner());
    ASSERT_TRUE(zn::test::RunUntil([] { return zn::test::TopPage() == "Page_GameEnd"; }, 1200)) << zn::test::TopPage();
    Shot("end_card");
    ASSERT_TRUE(zn::test::RunUntil([] { return zn::test::TopPage() == "Page_GameEndSelect"; }, 300))
        << zn::test::TopPage();
    Shot("end_menu");
    ASSERT_TRUE(Model::Logic::LMapStatus::WaitForArchiveSave(id));
    EXPECT_EQ(Game().WeeklyNum, weeks + 1) << "the finished play-through is counted";
    EXPECT_TRUE(Game().ReStart);
    EXPECT_FALSE(LPlayerStatus::GetCurrentPlayer()) << "play is over";

    // A new journey: the opening gives way to the town, and she is what she was, her licence with her.
    auto* menu = AppUI::Instance.Checked().GetPage<Page_GameEndSelect>("Page_GameEndSelect");
    ASSERT_NE(menu, nullptr);
    zn::SceneObject* newJourney = menu->Owner().FindChild("MenuObj/continue");
    ASSERT_NE(newJourney, nullptr);
    zn::test::TapObject(*newJourney);
    ASSERT_TRUE(zn::test::RunUntil(
        [] {
            return zn::Scene::CurrentName() == "StarRiver town" && LPlayerStatus::GetCurrentPlayer() &&
                   !LGame::IsUIOpen;
        },
        60 * 60))
        << zn::Scene::CurrentName() << " " << zn::test::TopPage();
    EXPECT_EQ(Game().ID, id);
    EXPECT_EQ(Game().WeeklyNum, weeks + 1);
    ASSERT_EQ(RoleOf(Heroine().Owner()).LicenseList.size(), 1u) << "she keeps her licence";
    zn::Runtime::Frames(120);
    Shot("new_journey");
}

// The root stair behind the queen's court climbs to the town's west quay; leaving by it mid-fight ends the fight
// without a result, so that no banner or clock follows her into the town.
TEST_F(BossGatePlay, TheRootStairLeavesTheFightWithoutAResultAndComesOutOnTheTownsQuay) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheHollow());
    ASSERT_NO_FATAL_FAILURE(SitThroughTheWaking());
    ASSERT_TRUE(Game().InBoosBattle);
    KeepHerAlive();
    Put(zn::Vec3(46, 0, 0), true);
    zn::Input::InjectKey(zn::Key::D, true);
    const bool inTown = zn::test::RunUntil(
        [] {
            return zn::Scene::CurrentName() == "StarRiver town" && LPlayerStatus::GetCurrentPlayer() &&
                   !LGame::IsUIOpen;
        },
        60 * 20);
    zn::Input::InjectKey(zn::Key::D, false);
    ASSERT_TRUE(inTown) << "the stair leads up to the town";
    EXPECT_FALSE(Game().InBoosBattle) << "the fight was left";
    EXPECT_NEAR(Heroine().Owner().Position().x, -52.5f, 1.5f) << "on the west quay";
    zn::Runtime::Frames(60);
    EXPECT_FALSE(Battle().BossBattleBegin->Owner().ActiveSelf()) << "no banner or clock in the town";
    EXPECT_FALSE(Battle().BossBattleEnd->Owner().ActiveSelf());
}

// The challenge panels of the battle page, as the scripted events call them: the wave banner with its wave, and
// the end panel, whose defeat offers a new try and whose "back to the title" choice leaves play.
TEST_F(BossGatePlay, TheWaveBannerAndTheChallengesEndPanelShowTheirWavesAndLeadBackToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheHollow());
    ASSERT_NO_FATAL_FAILURE(SitThroughTheWaking());
    const auto run = [](Model::Entity::GameEventType type, std::vector<std::string> params) {
        auto row = std::make_shared<Model::Entity::EGameEvent>();
        row->EventName = type;
        row->Paramet1 = params.at(0);
        row->Paramet2 = params.size() > 1 ? params[1] : "";
        Model::Logic::EventManager::ExcuteAllEvent(std::vector{row}, zn::Ref<zn::SceneObject>{});
    };
    Control_TiaoZhanBoChi& banner = *Battle().TiaoZhanBoChi;
    run(Model::Entity::GameEventType::ShowTiaoZhanBoCi, {"true", "3"});
    zn::Runtime::Frames(10);
    ASSERT_TRUE(banner.Owner().ActiveInHierarchy());
    EXPECT_EQ(banner.BoChi->text, "Wave 3");
    EXPECT_TRUE(banner.SelfBg && banner.SelfBg->sprite) << "the banner has its band";
    Shot("wave_banner");

    Control_TiaoZhanEnd& end = *Battle().TiaoZhanEnd;
    run(Model::Entity::GameEventType::ShowTiaoZhanEnd, {"false"});
    zn::Runtime::Frames(30);
    ASSERT_TRUE(end.Owner().ActiveInHierarchy());
    EXPECT_FALSE(banner.Owner().ActiveSelf()) << "the end panel closes the banner";
    EXPECT_EQ(end.Title->sprite, end.FaildSprite);
    EXPECT_FALSE(end.victoryText->Owner().ActiveSelf());
    EXPECT_EQ(end.historyText->text, "Best wave: 3");
    EXPECT_EQ(end.currentText->text, "This run: wave 3");
    EXPECT_TRUE(end.reStartTiaoZhan->ActiveSelf()) << "a defeat may try again";
    EXPECT_TRUE(LGame::IsPaused);
    Shot("challenge_defeat");

    zn::test::TapObject(*end.Menu->Owner().FindChild("backmenu"));
    EXPECT_FALSE(end.Owner().ActiveSelf());
    EXPECT_TRUE(zn::test::RunUntil([] { return zn::test::TopPage() == "Page_Main"; }, 300)) << zn::test::TopPage();
    EXPECT_FALSE(LPlayerStatus::GetCurrentPlayer()) << "play is left";
}

TEST_F(BossGatePlay, TheChallengesVictoryShowsItsLaurelAndNoNewTry) {
    ASSERT_NO_FATAL_FAILURE(ArriveInTheHollow());
    ASSERT_NO_FATAL_FAILURE(SitThroughTheWaking());
    auto row = std::make_shared<Model::Entity::EGameEvent>();
    row->EventName = Model::Entity::GameEventType::ShowTiaoZhanEnd;
    row->Paramet1 = "true";
    Model::Logic::EventManager::ExcuteAllEvent(std::vector{row}, zn::Ref<zn::SceneObject>{});
    zn::Runtime::Frames(30);
    Control_TiaoZhanEnd& end = *Battle().TiaoZhanEnd;
    ASSERT_TRUE(end.Owner().ActiveInHierarchy());
    EXPECT_EQ(end.Title->sprite, end.VectorySprite);
    EXPECT_TRUE(end.victoryText->Owner().ActiveSelf());
    EXPECT_EQ(end.victoryText->text, "Every wave is beaten!");
    EXPECT_FALSE(end.historyText->Owner().ActiveSelf());
    EXPECT_FALSE(end.reStartTiaoZhan->ActiveSelf());
    Shot("challenge_victory");
    // "Continue" only closes the panel and lets play go on.
    zn::test::TapObject(*end.Menu->Owner().FindChild("continue"));
    EXPECT_FALSE(end.Owner().ActiveSelf());
    EXPECT_TRUE(zn::test::RunUntil([] { return !LGame::IsPaused; }, 30));
    EXPECT_TRUE(LPlayerStatus::GetCurrentPlayer()) << "she is still in play";
}

// The way in: at the end of the lair road she rings both bells, the seal opens, and walking on through it takes
// her into the hollow at its west end, by the seal.
class LairToHollowPlay : public zn::test::PlayFixture {
protected:
    void SetUp() override { PlayFixture::SetUp(); }
};

TEST_F(LairToHollowPlay, PastTheOpenSealTheRoadLeadsIntoTheQueensHollow) {
    ASSERT_TRUE(Enter("Zintel_01"));
    EXPECT_EQ(zn::Scene::Find("SporeQueen"), nullptr) << "the queen is no longer on the road";
    zn::Runtime::Frames(60);
    Put(zn::Vec3(14.5f, 0, 0), true);
    zn::Input::InjectKey(zn::Key::D, true);
    const bool arrived = zn::test::RunUntil(
        [] { return zn::Scene::CurrentName() == kHollow && LPlayerStatus::GetCurrentPlayer() && !LGame::IsUIOpen; },
        60 * 30);
    zn::Input::InjectKey(zn::Key::D, false);
    ASSERT_TRUE(arrived) << "she walks through the bells and the open seal into the hollow " << zn::Scene::CurrentName()
                         << " " << Heroine().Owner().Position().x;
    EXPECT_NEAR(Heroine().Owner().Position().x, 19.5f, 1.5f) << "by the seal at the hollow's west end";
    EXPECT_EQ(Model::Logic::LMapStatus::CurrentGate->ID, 42);
    EXPECT_TRUE(Model::Logic::LMapStatus::CurrentGate->IsBoosGate);
    EXPECT_NE(zn::Scene::Find("SporeQueen"), nullptr);
    Shot("hollow_arrival");
}

// The licence award on its own, as a scripted event of the gate plays it: the card with the licence's name, its
// words and the cup, in front of the camera.
TEST_F(BossGatePlay, ALicenceEventPlaysTheAwardWithTheLicencesPartsFilled) {
    zn::Runtime::Frames(5);
    ASSERT_TRUE(LPlayerStatus::GetCurrentPlayerStatus());
    auto row = std::make_shared<Model::Entity::EGameEvent>();
    row->EventName = Model::Entity::GameEventType::ObtainALicense;
    row->Paramet1 = "JuniorVarnik";
    Model::Logic::EventManager::ExcuteAllEvent(std::vector{row}, zn::Ref<zn::SceneObject>{});
    zn::SceneObject* award = Award();
    ASSERT_NE(award, nullptr);
    const auto label = [&](const char* path) { return award->FindChild(path)->GetComponent<zn::TextLabel>()->text; };
    EXPECT_EQ(label("ls_lv1/New Text (1)"), Text("license_2"));
    EXPECT_EQ(label("ls_lv1/New Text (2)"), Text("license_2_intro"));
    EXPECT_EQ(label("ls_lv1/New Text (3)"), "Licence obtained");
    auto* cup = award->FindChild("ls_lv1/New Sprite")->GetComponent<zn::SpriteRenderer>();
    ASSERT_TRUE(cup->sprite);
    const auto& licences = RoleOf(Heroine().Owner()).LicenseList;
    ASSERT_EQ(licences.size(), 1u);
    EXPECT_EQ(licences[0]->Entity()->Type, Model::Entity::LicenseType::JuniorVarnik);
    zn::Runtime::Frames(30);
    Shot("licence_event");
}

}  // namespace
