// The pages that end a run, on the shipped main scene: the offer to rise again, the death summary, the end of a
// play-through with its menu, and the closing card.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "platform/PlatformKit.h"
#include "platform/PlatformSdk.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/pages/Control_EndMenuItem.h"
#include "ui/pages/Page_GameEnd.h"
#include "ui/pages/Page_GameEndSelect.h"
#include "ui/pages/Page_GameOver.h"
#include "ui/pages/Page_Resurrection.h"
#include "world/GameOverData.h"

using Model::DAL::GameSettingManager;
using Model::DAL::StatusManager;
using Model::Entity::GameModelType;
using Model::InstanceModel::DifficultType;

namespace {

// Dividing ticks by this gives a whole day number, which is how the advert test compares dates
// without their time of day.
constexpr int64_t kDay = zn::Clock::kTicksPerDay;
// Noon of some day, in local ticks.
constexpr int64_t kNoon = 739'000 * kDay + kDay / 2;

// Runs each test on the shipped main scene, with a platform kit whose answers the test controls
// and a fresh game status. What the resurrection page reports on closing is gathered in results,
// so a test can check both the outcome and that it came only once.
class EndPages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
        // The logo gives way to the title on its own; the pages open over the title.
        ASSERT_TRUE(zn::test::RunUntil([] { return TopPage() == "Page_Main"; }, 900));
        // The tests write straight into GStatus, so it has to exist before their bodies run.
        StatusManager::Instance().CreateNewStatus();
        // The callback is static and captures this fixture, so TearDown has to clear it; otherwise
        // it would outlive the object it points to.
        Page_Resurrection::OnPageClosed = [this](int result) { results.push_back(result); };
    }
    void TearDown() override {
        Page_Resurrection::OnPageClosed = nullptr;
        // Read before Quit, so the check covers what was logged while the test ran.
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    static PagesWindow& Stack() { return *AppUI::Instance.Checked().GetWindow<PagesWindow>(); }
    static std::string TopPage() {
        // The last entry is the page on top. An empty stack gives an empty name, which lets
        // RunUntil poll this at any moment.
        auto& list = Stack()._PageList;
        return list.empty() ? "" : list.back()->Owner().Name();
    }
    template <class P>
    static P& Page(const std::string& name) {
        // Finds a page whether or not it is open: one test below works on Page_GameEnd without
        // showing it.
        return *AppUI::Instance.Checked().GetPage<P>(name);
    }
    static void TapOn(zn::SceneObject& obj) { zn::test::TapObject(obj); }
    static void PressKey(zn::Key key) { zn::test::Tap(key, 1); }
    // Looked up anew on each call, so it also gives the current settings after Read() has loaded
    // them again.
    static Model::InstanceModel::IMGameSetting& Settings() { return *GameSettingManager::Instance().GameSetting; }

    // Sets the coins before the page opens, because its texts are filled from that number. The
    // page is pushed over the title rather than opened as a root page, so closing it uncovers the
    // page beneath.
    Page_Resurrection& OpenResurrection(int coins) {
        Settings().ResurrectionCoinNum = coins;
        Stack().ShowPage("Page_Resurrection", false);
        zn::Runtime::Frame();
        return Page<Page_Resurrection>("Page_Resurrection");
    }

    // Constructed with the fixture and therefore before SetUp loads the scene.
    zn::test::PlatformKit kit;
    zn::test::LogWatch log;
    // One entry for each time the resurrection page closed with an answer, in order.
    std::vector<int> results;
};

TEST_F(EndPages, TheResurrectionPageShowsTheCoinsAndACoinRevivesAndIsSaved) {
    Page_Resurrection& page = OpenResurrection(3);
    EXPECT_EQ(page.TimeDown->text, "9");
    EXPECT_EQ(page.LeaveText->text, FrontPageKit::Text("ui_1710") + "3");
    EXPECT_EQ(page.Btn1Text->text, FrontPageKit::Text("ui_1708"));
    EXPECT_TRUE(page.Btn2->Owner().ActiveSelf()) << "the platform has an advert ready";

    TapOn(page.Btn1->Owner());
    // The whole list is compared, so a second report from the same press would fail as well.
    EXPECT_EQ(results, std::vector<int>{Page_Resurrection::kCoinSpent});
    EXPECT_NE(TopPage(), "Page_Resurrection");
    // Spoils the value in memory, so the 2 after Read() can only come from the saved settings: 3
    // coins less the one spent.
    Settings().ResurrectionCoinNum = 99;
    GameSettingManager::Instance().Read();
    EXPECT_EQ(Settings().ResurrectionCoinNum, 2) << "the spent coin is in the saved settings";
}

TEST_F(EndPages, WithoutCoinsOrAnAdvertTheButtonsSaySo) {
    // Set before the page opens, so that the advert button starts out hidden.
    kit.Sdk().Settings().AdvertReady = false;
    Page_Resurrection& page = OpenResurrection(0);
    EXPECT_EQ(page.LeaveText->text, FrontPageKit::Text("ui_1710") + "0");
    EXPECT_EQ(page.Btn1Text->text, FrontPageKit::Text("ui_1712"));
    EXPECT_FALSE(page.Btn2->Owner().ActiveSelf());
    // Without a coin the coin button neither revives nor spends.
    TapOn(page.Btn1->Owner());
    // The count must stay at 0 and not fall to -1, and the page stays open for another choice.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(TopPage(), "Page_Resurrection");
    EXPECT_EQ(Settings().ResurrectionCoinNum, 0);
    // An advert that loads while the page is up is offered.
    kit.Sdk().Settings().AdvertReady = true;
    // One frame is enough: the open page keeps asking whether an advert is ready, not just when it
    // opens.
    zn::Runtime::Frame();
    EXPECT_TRUE(page.Btn2->Owner().ActiveSelf());
}

TEST_F(EndPages, EscapeDeclinesUnlessAMessageBoxShows) {
    OpenResurrection(1);
    // Only the flag is set; no box is opened. It is static, so it has to be false again before the
    // test ends, or it would still block Escape in later tests.
    DialogBoxWindow::IsShow = true;
    PressKey(zn::Key::Escape);
    EXPECT_EQ(TopPage(), "Page_Resurrection");
    EXPECT_TRUE(results.empty());
    DialogBoxWindow::IsShow = false;
    PressKey(zn::Key::Escape);
    // The same key now closes the page and reports a refusal, exactly once although it was pressed
    // twice.
    EXPECT_EQ(results, std::vector<int>{Page_Resurrection::kDeclined});
    EXPECT_NE(TopPage(), "Page_Resurrection");
}

TEST_F(EndPages, AdvertRevivalsCountDownTheDayAndStartAgainTheNextDay) {
    // Each row has the moment of the revival, the start of that day and the number left
    // afterwards. Noon and six hours later fall on the same day, so 2 drops to 1. Noon a day later
    // is a new day: counting straight on would give 0, but the number starts again and stands at
    // 2.
    const struct {
        int64_t now;
        int64_t day;
        int times;
    } revivals[] = {
        {kNoon, kNoon - kDay / 2, 2}, {kNoon + kDay / 4, kNoon - kDay / 2, 1}, {kNoon + kDay, kNoon + kDay / 2, 2}};
    for (const auto& r : revivals) {
        zn::Clock::Set(r.now);
        // Gives the page the answer directly, with no request to the platform. Each pass opens the
        // page again, since a granted revival closes it.
        OpenResurrection(1).OnAdvertAnswered(true);
        // Both sides are cut to whole days, so the stored time of day does not matter.
        EXPECT_EQ(Settings().ResurrectionAdDate / kDay, r.day / kDay);
        EXPECT_EQ(Settings().ResurrectionAdTodayTimes, r.times);
    }
    EXPECT_EQ(results, std::vector<int>(3, Page_Resurrection::kAdvertWatched));
    EXPECT_EQ(Settings().ResurrectionCoinNum, 1) << "an advert spends no coin";
}

TEST_F(EndPages, TheAdvertRevivesOnItsRewardAndARefusalLeavesThePageUsable) {
    Page_Resurrection& page = OpenResurrection(1);
    kit.Sdk().Settings().AdvertFails = true;
    // Holds back the platform's answer, which keeps the request open long enough to press the
    // other button.
    kit.Sdk().Settings().Hold = true;
    TapOn(page.Btn2->Owner());
    // This flag marks a request under way and blocks the coin button too, so that one death cannot
    // be paid for twice.
    EXPECT_TRUE(page.isclicked);
    TapOn(page.Btn1->Owner());
    EXPECT_TRUE(results.empty()) << "the coin waits while the advert is asked for";
    kit.Sdk().Settings().Hold = false;
    // With the hold lifted, the refusal arrives within these frames. It must clear the flag, or
    // neither button would work again.
    kit.Frames(3);
    EXPECT_FALSE(page.isclicked);
    EXPECT_EQ(TopPage(), "Page_Resurrection");

    kit.Sdk().Settings().AdvertFails = false;
    TapOn(page.Btn2->Owner());
    // Enough frames for both answers of a watched advert, the reward and then the close. Only the
    // reward may revive.
    kit.Frames(5);
    EXPECT_EQ(results, std::vector<int>{Page_Resurrection::kAdvertWatched})
        << "the close after the reward adds nothing";
    EXPECT_EQ(Settings().ResurrectionCoinNum, 1);
    // The page's opening, each press of its advert button and the revival were reported, in that order.
    std::vector<std::string> reports;
    // Reports about adverts being loaded are left out, so the list holds the page's own steps
    // alone. The press that ended in a refusal counts as well, hence ClickPlayAdButton twice and
    // only one success.
    for (const auto& r : kit.Sdk().Requests())
        if (r.starts_with("CustomEvent ") && !r.starts_with("CustomEvent AdLoadComplated")) reports.push_back(r);
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "CustomEvent OpenResurrection userid=", "CustomEvent ClickPlayAdButton userid=",
                           "CustomEvent ClickPlayAdButton userid=", "CustomEvent AdResurrectionSuccess userid="}));
}

TEST_F(EndPages, AnAdvertThatAnswersAfterThePlayerGaveUpRevivesNobody) {
    Page_Resurrection& page = OpenResurrection(1);
    TapOn(page.Btn2->Owner());
    // Declines while the advert request is still open. The answer comes during the frames that
    // follow, as many as the reward needed in the test above, and must find nothing left to do: no
    // second result and no revival counted for the day.
    page.OnBackClicked();
    kit.Frames(5);
    EXPECT_EQ(results, std::vector<int>{Page_Resurrection::kDeclined});
    EXPECT_EQ(Settings().ResurrectionAdTodayTimes, 0);
}

// A run with a different value in each field, so a page that mixed up two of them would show it.
// LicenseName is a text key that the page translates, while ArrivalsAddress appears as it stands.
std::shared_ptr<GameOverData> Summary(Model::Entity::LicenseCupType cup) {
    auto data = std::make_shared<GameOverData>();
    data->ArrivalsAddress = "Zintel_01(3)";
    data->UseTime = "1:2:3";
    data->KilledNum = 17;
    data->CurrentGold = 420;
    data->LicenseName = "ui_end_gold";
    data->LicenseCupType = cup;
    data->LoseGold = 120;
    data->LoseChip = 3;
    return data;
}

TEST_F(EndPages, TheSummaryShowsTheRunMutedWithItsCupAndWhatTheDeathCostOutsideTheStory) {
    // Set before the page opens, because the game model decides whether the losses are shown.
    StatusManager::Instance().GStatus->GameModel = GameModelType::Roguelike;
    Stack().ShowPage("Page_GameOver", true, {Summary(Model::Entity::LicenseCupType::Silver)});
    zn::Runtime::Frame();
    auto& page = Page<Page_GameOver>("Page_GameOver");
    EXPECT_EQ(zn::Audio::MasterVolume(), 0);
    EXPECT_EQ(page.ArrivalsAddress->text, "Zintel_01(3)");
    EXPECT_EQ(page.UseTime->text, "1:2:3");
    EXPECT_EQ(page.KilledNum->text, "17");
    EXPECT_EQ(page.CurrentGold->text, "420");
    EXPECT_EQ(page.LicenseName->text, FrontPageKit::Text("ui_end_gold"));
    EXPECT_TRUE(page.LicenseIcon->Owner().ActiveSelf());
    EXPECT_TRUE(page.LicenseIcon->sprite) << "License/SilverCup";
    EXPECT_EQ(page.LoseInfo->text, FrontPageKit::Format("ui_1172", {"120", "3"}));
    // The line above compares two results of the same text lookup and would also hold if the text
    // had no places for the numbers. This one makes sure that a number really appears.
    EXPECT_NE(page.LoseInfo->text.find("120"), std::string::npos);
    EXPECT_TRUE(page.LoseInfo->Owner().ActiveSelf());

    // Opens the same page again over itself. As a root page it is first freed and then opened anew
    // with the new summary; the object stays the same, so page remains valid.
    StatusManager::Instance().GStatus->GameModel = GameModelType::Story;
    Stack().ShowPage("Page_GameOver", true, {Summary(Model::Entity::LicenseCupType::None)});
    zn::Runtime::Frame();
    // Two separate causes: the icon is hidden because there is no cup, the losses because this is
    // a story run.
    EXPECT_FALSE(page.LicenseIcon->Owner().ActiveSelf());
    EXPECT_FALSE(page.LoseInfo->Owner().ActiveSelf());
}

TEST_F(EndPages, StoryAreasContinueElsewhereAndTheRestWhereTheyWere) {
    // Each row has the map where the run ended, the gate to continue at and whether to start at
    // its birth point. The first four lead to another gate. Silent_Creek stands for maps without
    // such a rule: it leads to itself, and not to the birth point.
    const struct {
        const char* map;
        const char* gate;
        bool atBirth;
    } cases[] = {{"Shadowland", "Desperateplace_sewer", true},
                 {"Devil's room", "Distant_capital", true},
                 {"Death Purgatory", "Burning battlefield", true},
                 {"another dimension", "Giant baby's home", true},
                 {"Silent_Creek", "Silent_Creek", false}};
    for (const auto& c : cases) {
        // Needs no open page, as the choice depends on the map name alone. The names are matched
        // as written, with their spaces, apostrophes and underscores.
        const auto [gate, atBirth] = Page_GameOver::ContinueGateOf(c.map);
        EXPECT_EQ(gate, c.gate) << c.map;
        EXPECT_EQ(atBirth, c.atBirth) << c.map;
    }
}

TEST_F(EndPages, ContinuingGivesTheSoundBackAndARoguelikeRunGoesOnInTown) {
    auto& game = *StatusManager::Instance().GStatus;
    // An ID that no saved archive has, so the story run below finds nothing to continue.
    game.ID = "archive-7";
    game.GameModel = GameModelType::Story;
    Stack().ShowPage("Page_GameOver", true, {Summary(Model::Entity::LicenseCupType::None)});
    zn::Runtime::Frame();
    auto& page = Page<Page_GameOver>("Page_GameOver");
    // A story archive that the archive list does not hold enters no gate.
    page.OnBtnContinueClicked();
    // The sound comes back even though no gate is entered; otherwise the game would stay mute
    // after a failed continue.
    EXPECT_EQ(zn::Audio::MasterVolume(), 1);
    EXPECT_FALSE(Model::Logic::LMapStatus::InGateChange);

    game.GameModel = GameModelType::Roguelike;
    // The same unknown ID is no obstacle here: a roguelike run does not depend on the archive list
    // and starts the gate change.
    page.OnBtnContinueClicked();
    EXPECT_TRUE(Model::Logic::LMapStatus::InGateChange);
}

TEST_F(EndPages, BackToTheTitleClosesThePlayAndOpensTheTitlePage) {
    // A mark that shows whether the status was replaced. The test looks GStatus up again
    // afterwards instead of keeping a reference, since going back creates a new one.
    StatusManager::Instance().GStatus->ID = "old";
    Stack().ShowPage("Page_GameOver", true, {Summary(Model::Entity::LicenseCupType::None)});
    zn::Runtime::Frame();
    Page<Page_GameOver>("Page_GameOver").OnBtnBackClicked();
    zn::Runtime::Frame();
    EXPECT_EQ(TopPage(), "Page_Main");
    EXPECT_EQ(zn::Audio::MasterVolume(), 1);
    EXPECT_NE(StatusManager::Instance().GStatus->ID, "old") << "a fresh game status";
    EXPECT_TRUE(AppUI::Instance.Checked().UIBack->ActiveSelf());
}

// Each value is one that the end of a play-through must change or use: 5 of 300 life, 4 potions at
// most, two shortcut slots, an open task and an item tied to gate 41. The RoleID tells her from
// the other role in the list.
std::shared_ptr<Model::InstanceModel::IMRole> Heroine() {
    auto heroine = std::make_shared<Model::InstanceModel::IMRole>();
    heroine->RoleID = 540;
    heroine->CurHP = 5;
    heroine->FightAttribute->LifeLimit = 300;
    heroine->MaxTreatmentPotionNum = 4;
    heroine->ShortcutKeyList = {std::make_shared<Model::InstanceModel::IMRoleShortcutKey>(),
                                std::make_shared<Model::InstanceModel::IMRoleShortcutKey>()};
    heroine->TaskList = {std::make_shared<Model::InstanceModel::IMRoleTask>()};
    auto item = std::make_shared<Model::InstanceModel::IMRoleProps>();
    item->GateID = 41;
    heroine->PropsList = {item};
    return heroine;
}

TEST_F(EndPages, TheEndOfAPlayThroughKeepsTheHeroineAloneAndWholeAndAsksForAReviewOnce) {
    auto& game = *StatusManager::Instance().GStatus;
    const auto heroine = Heroine();
    // She stands second, so keeping simply the first role would fail.
    game.RoleStatusList = {std::make_shared<Model::InstanceModel::IMRole>(), heroine};
    // A null entry is enough, because the list is only emptied.
    game.MapStatusList = {nullptr};
    game.GuideAlreadyList = {"guide"};
    game.BackGroundMusic = "BGM_Zintel";
    game.NewDifficultyType = DifficultType::None;
    auto& end = Page<Page_GameEnd>("Page_GameEnd");

    end.SaveGameOverState();
    EXPECT_EQ(game.WeeklyNum, 1);
    EXPECT_TRUE(game.ReStart);
    // A play-through without a chosen difficulty is entered as E, while NewDifficultyType itself
    // stays None.
    EXPECT_EQ(game.DifficultWeeklyNum, std::vector<DifficultType>{DifficultType::E});
    EXPECT_EQ(game.NewDifficultyType, DifficultType::None);
    ASSERT_EQ(game.RoleStatusList.size(), 1u);
    EXPECT_EQ(game.RoleStatusList[0], heroine);
    EXPECT_EQ(heroine->CurHP, 300);
    // The first slot is refilled up to MaxTreatmentPotionNum, here 4; the second gets nothing.
    EXPECT_EQ(heroine->ShortcutKeyList[0]->Num, 4);
    EXPECT_EQ(heroine->ShortcutKeyList[1]->Num, 0);
    EXPECT_TRUE(heroine->TaskList.empty());
    EXPECT_EQ(heroine->PropsList[0]->GateID, 0);
    EXPECT_TRUE(game.MapStatusList.empty() && game.GuideAlreadyList.empty() && game.BackGroundMusic.empty());
    ASSERT_TRUE(game.PreWeeklyPlayerStatus);
    EXPECT_NE(game.PreWeeklyPlayerStatus, heroine) << "a copy, not the record itself";
    // The copy has full life, not the 5 she ended with, so it is taken after she is restored.
    EXPECT_EQ(game.PreWeeklyPlayerStatus->CurHP, 300);

    // A second end adds its difficulty behind the first. The request for a review must not be
    // repeated, so the count below stays at 1 after two ends.
    game.NewDifficultyType = DifficultType::B;
    end.SaveGameOverState();
    EXPECT_EQ(game.DifficultWeeklyNum, (std::vector<DifficultType>{DifficultType::E, DifficultType::B}));
    const auto& asked = kit.Sdk().Requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "ReviewPrompt"), 1);
}

TEST_F(EndPages, TheEndPageOpensTheMenuAfterTwoSecondsWithNothingChosen) {
    StatusManager::Instance().GStatus->RoleStatusList = {Heroine()};
    Stack().ShowPage("Page_GameEnd", true);
    // Sixty frames are too few for the change and 130 in all are enough, so the test fails if the
    // menu comes much too early or too late.
    zn::Runtime::Frames(60);
    EXPECT_EQ(TopPage(), "Page_GameEnd");
    zn::Runtime::Frames(70);
    ASSERT_EQ(TopPage(), "Page_GameEndSelect");
    // Set by SaveGameOverState, so the page has saved the end by itself before it gave way to the
    // menu.
    EXPECT_TRUE(StatusManager::Instance().GStatus->ReStart);

    auto& select = Page<Page_GameEndSelect>("Page_GameEndSelect");
    EXPECT_TRUE(select.Menu->IsFocus);
    // The menu has the focus but no selected item, so the marks of its items must all be hidden as
    // well.
    EXPECT_EQ(select.Menu->GetSelectedItem(), nullptr);
    zn::SceneObject& items = *select.Menu->ContentObj;
    for (zn::SceneObject* item : items.Children())
        EXPECT_FALSE(item->GetComponent<Control_EndMenuItem>()->SelectedImage->Owner().ActiveSelf()) << item->Name();

    auto& next = *items.FindChild("continue")->GetComponent<Control_EndMenuItem>();
    next.SetSelected(true);
    zn::SceneObject& mark = next.SelectedImage->Owner();
    EXPECT_TRUE(mark.ActiveSelf());
    // The mark appears at width 0 and grows to full width within the next 20 frames.
    EXPECT_EQ(mark.LocalScale().x, 0);
    zn::Runtime::Frames(20);
    EXPECT_FLOAT_EQ(mark.LocalScale().x, 1);
    next.SetSelected(false);
    // Hiding is immediate: no frame runs between the call and this check.
    EXPECT_FALSE(mark.ActiveSelf());

    items.FindChild("restart")->GetComponent<Control_EndMenuItem>()->OnClicked();
    zn::Runtime::Frame();
    EXPECT_EQ(TopPage(), "Page_Main");
}

TEST_F(EndPages, ANewJourneyGoesOnWithTheArchiveThroughTheOpening) {
    auto& game = *StatusManager::Instance().GStatus;
    game.ID = "journey-1";
    game.RoleStatusList = {Heroine()};
    // The files hold this archive from before the end. The end save is refused (no heroine on the stage), so
    // going on must keep the new play-through rather than read the old one back.
    Model::InstanceModel::IMGame before;
    before.ID = game.ID;
    // Stored under the game's ID with the suffix _GStatus, the record that reading the archive
    // back would find. It lacks the ReStart mark, which is how the check below tells the two
    // apart.
    ASSERT_TRUE(PlatformSdk::StorageStatus("journey-1_GStatus", Model::DAL::StoredRecord::ToText(before), false));
    Stack().ShowPage("Page_GameEnd", true);
    // The menu opens by itself after the wait on the end page; 200 frames leave room for that.
    ASSERT_TRUE(zn::test::RunUntil([] { return TopPage() == "Page_GameEndSelect"; }, 200));
    auto& select = Page<Page_GameEndSelect>("Page_GameEndSelect");
    select.Menu->ContentObj->FindChild("continue")->GetComponent<Control_EndMenuItem>()->OnClicked();
    // Looked up again rather than through game, since continuing may put another status in its
    // place.
    ASSERT_TRUE(StatusManager::Instance().GStatus);
    EXPECT_TRUE(StatusManager::Instance().GStatus->ReStart) << "the archive waits for its new play-through";
    EXPECT_EQ(zn::Audio::MasterVolume(), 1);
    // The change of scene takes some frames, so the test polls for up to 60 of them.
    EXPECT_TRUE(zn::test::RunUntil([] { return zn::Scene::CurrentName() == "startop"; }, 60));
}

TEST_F(EndPages, AnyKeyOnTheClosingCardGoesToTheTitle) {
    // Opened as a root page, which frees the title below it. The key therefore has to open the
    // title again; closing the card would leave an empty stack.
    Stack().ShowPage("Page_GamePass", true);
    zn::Runtime::Frames(3);
    EXPECT_EQ(TopPage(), "Page_GamePass");
    PressKey(zn::Key::Space);
    EXPECT_EQ(TopPage(), "Page_Main");
}

}  // namespace
