// The trial hall under StarRiver town, in the shipped game: at the guild house's hatch she takes the stair down,
// three waves come at her one after the other under the wave banner, each called by the task of the one before,
// the end panel closes the trial, and the arch of light that then opens brings her back to the very spot in the
// town where she stood, with the trial's tasks gone from her list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "world/GateController.h"
#include "world/LevelTriggers.h"

namespace {

using Model::InstanceModel::IMRoleTaskState;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

constexpr const char* kTown = "StarRiver town";
constexpr const char* kHall = "Conference Room";
const std::vector<int> kTrialTasks = {1900, 1901, 1902};

class ChallengeGatePlay : public zn::test::PlayFixture {
protected:
    void SetUp() override { PlayFixture::SetUp(); }
    void TearDown() override {
        zn::Input::InjectKey(zn::Input::KeyFromName("R"), false);
        PlayFixture::TearDown();
    }

    static Page_BattleUI& Battle() { return *AppUI::Instance->GetPage<Page_BattleUI>(); }
    static bool InGate(const char* gate) {
        return LMapStatus::CurrentGateName == gate && !LMapStatus::InGateChange && LPlayerStatus::GetCurrentPlayer() &&
               !LGame::IsPaused;
    }
    // The state of her task of that template, or none while she does not hold it.
    static std::optional<IMRoleTaskState> Task(int id) {
        for (const auto& t : LPlayerStatus::GetCurrentPlayerStatus()->TaskList)
            if (t && t->TaskTemplateID == id) return t->State;
        return std::nullopt;
    }
    // The tip of a gate object, awake or asleep.
    static TipsTrigger* Tip(const char* name) {
        GateController* gate = LMapStatus::GetCurrentGateController();
        zn::SceneObject* obj = gate ? gate->FindObj(name).Get() : nullptr;
        return obj ? obj->GetComponent<TipsTrigger>() : nullptr;
    }
    // Presses the interaction key over a frame, as she does at a tip.
    static void Interact() { zn::test::Tap(zn::Input::KeyFromName("R"), 2); }
    // The creatures of the trial that still fight.
    static std::vector<zn::SceneObject*> Fighting() {
        std::vector<zn::SceneObject*> out;
        for (AIContorller* ai : zn::Scene::FindComponents<AIContorller>()) {
            const CharCtr* c = ai->Owner().GetComponent<CharCtr>();
            if (c && c->m_CharStatesParams && !c->m_CharStatesParams->m_IsDead && ai->Owner().ActiveInHierarchy())
                out.push_back(&ai->Owner());
        }
        return out;
    }
};

TEST_F(ChallengeGatePlay, TheTrialHallReturnsHerToTheSpotSheLeftAndRemovesItsTasks) {
    ASSERT_TRUE(Enter(kTown));
    const double goldBefore = LPlayerStatus::GetCurrentPlayerStatus()->Gold;

    // At the hatch of the guild house the tip offers the stair; the interaction key asks whether she goes down.
    Put({-2.6f, 0.1f, 0}, true);
    TipsTrigger* hatch = Tip("Tips_TrialHall");
    ASSERT_NE(hatch, nullptr);
    ASSERT_TRUE(zn::test::RunUntil([&] { return hatch->m_IsShowTips; }, 180)) << "the hatch offers nothing";
    Shot("trial-0-hatch");
    Interact();
    SpeakBoxWindow* box = AppUI::Instance->GetWindow<SpeakBoxWindow>();
    ASSERT_TRUE(zn::test::RunUntil([&] { return box->Owner().ActiveInHierarchy(); }, 60)) << "no question";
    zn::Runtime::Frames(30);            // the box opens
    zn::test::TapObject(box->Owner());  // the words complete
    const std::string question = Model::Logic::LLanguageInfo::GetValue("ui_8113").value_or("?");
    ASSERT_TRUE(zn::test::RunUntil([&] { return box->TextSpeakContent->text == question; }, 600));
    zn::SceneObject& choices = box->SelectItems->Owner();
    ASSERT_TRUE(choices.ActiveSelf());
    ASSERT_EQ(choices.Child(0).Name(), "1900");
    EXPECT_TRUE(choices.Child(1).ActiveSelf()) << "she may also say no";
    Shot("trial-0b-question");
    const zn::Vec3 spot = Heroine().Owner().Position();
    zn::test::TapObject(choices.Child(0));
    zn::test::TapObject(choices.Child(0));

    // Down the stair: the hall takes her to the middle of its floor, the first wave's banner up and its task hers;
    // the later tasks wait for the waves before them.
    ASSERT_TRUE(zn::test::RunUntil([] { return InGate(kHall); }, 60 * 20)) << "she never reached the hall";
    EXPECT_TRUE(LGame::InChallengeGate);
    EXPECT_EQ(LGame::EnterChallengeGateBeforeGateID, 43);
    EXPECT_NEAR(Heroine().Owner().Position().x, 130, 1.f);
    EXPECT_EQ(Task(1900), IMRoleTaskState::Progress);
    EXPECT_EQ(Task(1901), std::nullopt);
    EXPECT_EQ(Task(1902), std::nullopt);
    Control_TiaoZhanBoChi& banner = Battle().TiaoZhanBoChi.Checked();
    ASSERT_TRUE(zn::test::RunUntil([&] { return banner.Owner().ActiveSelf(); }, 60)) << "no wave banner";
    EXPECT_EQ(banner.CurrentNum, 1);
    ASSERT_NE(Tip("Tips_ExitArch"), nullptr);
    EXPECT_FALSE(Tip("Tips_ExitArch")->Owner().ActiveInHierarchy()) << "the way back is shut while the trial runs";

    // She fells each creature as it comes; every wave's task done calls the next wave and raises the banner.
    Control_TiaoZhanEnd& end = Battle().TiaoZhanEnd.Checked();
    std::set<std::string> roles;
    std::vector<int> waves{banner.CurrentNum};
    int felled = 0;
    bool shotFight = false;
    const bool won = zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            if (banner.CurrentNum != waves.back()) waves.push_back(banner.CurrentNum);
            if (end.Owner().ActiveSelf()) return true;
            for (zn::SceneObject* creature : Fighting()) {
                if (!shotFight) {
                    Shot("trial-1-first-wave");
                    shotFight = true;
                }
                EXPECT_GT(creature->Position().x, 111.f);
                EXPECT_LT(creature->Position().x, 149.f);
                roles.insert(creature->GetComponent<CharCtr>()->m_RoleName);
                Blow(Heroine().Owner(), *creature, 100000);
                ++felled;
            }
            return false;
        },
        60 * 90);
    ASSERT_TRUE(won) << "the trial never ended: " << felled << " felled, wave " << banner.CurrentNum;
    EXPECT_EQ(waves, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(felled, 9) << "three spores, three moths, two spores and a spitter";
    EXPECT_EQ(roles, (std::set<std::string>{"Monster_Spore01", "Monster_Moth01", "Monster_SporeSpitter"}));
    for (int id : kTrialTasks) EXPECT_EQ(Task(id), IMRoleTaskState::GetRewards) << id;
    EXPECT_GE(LPlayerStatus::GetCurrentPlayerStatus()->Gold, goldBefore + 150);
    EXPECT_FALSE(banner.Owner().ActiveSelf()) << "the end panel takes the banner down";
    EXPECT_TRUE(LGame::IsPaused);
    Shot("trial-2-victory");

    // She goes on from the panel; the arch of light stands open at the back of the hall.
    zn::SceneObject* goOn = end.Menu ? end.Menu->Owner().FindChild("continue") : nullptr;
    ASSERT_NE(goOn, nullptr) << "the end panel offers no way on";
    zn::test::TapObject(*goOn);
    EXPECT_FALSE(end.Owner().ActiveSelf());
    ASSERT_TRUE(zn::test::RunUntil([] { return !LGame::IsPaused; }, 30));
    TipsTrigger* archTip = Tip("Tips_ExitArch");
    ASSERT_NE(archTip, nullptr);
    ASSERT_TRUE(zn::test::RunUntil([&] { return archTip->Owner().ActiveInHierarchy(); }, 120))
        << "the way back did not open";
    Put({129.4f, 34.6f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil([&] { return archTip->m_IsShowTips; }, 600)) << "the arch offers nothing";
    Shot("trial-3-arch");
    // What the waves dropped at the arch is taken up first, one piece a press; then the arch leads her up.
    for (int press = 0; press < 12 && LGame::InChallengeGate; ++press) {
        Interact();
        zn::Runtime::Frames(20);
    }
    EXPECT_FALSE(LGame::InChallengeGate) << "the arch never led her up";

    // Up in the town again, where she stood when she went down; the trial's tasks are gone and the trial is over.
    ASSERT_TRUE(zn::test::RunUntil([] { return LMapStatus::CurrentGateName == kTown; }, 60 * 10));
    ASSERT_TRUE(zn::test::RunUntil([] { return InGate(kTown); }, 60 * 20)) << "she never came back up";
    zn::Runtime::Frames(30);
    const zn::Vec3 back = Heroine().Owner().Position();
    EXPECT_NEAR(back.x, spot.x, 0.3f);
    EXPECT_NEAR(back.y, spot.y, 0.3f);
    for (int id : kTrialTasks) EXPECT_EQ(Task(id), std::nullopt) << id;
    EXPECT_FALSE(LGame::InChallengeGate);
    EXPECT_EQ(LGame::EnterChallengeGateTasks, "");
    Shot("trial-4-back");

    // With the old tasks gone she may take the trial again from its first wave.
    hatch = Tip("Tips_TrialHall");  // the town was entered anew
    ASSERT_NE(hatch, nullptr);
    ASSERT_TRUE(zn::test::RunUntil([&] { return hatch->m_IsShowTips; }, 180)) << "the hatch offers nothing now";
    Interact();
    ASSERT_TRUE(zn::test::RunUntil([&] { return box->Owner().ActiveInHierarchy(); }, 60));
    zn::Runtime::Frames(30);
    zn::test::TapObject(box->Owner());
    ASSERT_TRUE(zn::test::RunUntil([&] { return box->TextSpeakContent->text == question; }, 600));
    zn::test::TapObject(choices.Child(0));
    zn::test::TapObject(choices.Child(0));
    ASSERT_TRUE(zn::test::RunUntil([] { return InGate(kHall); }, 60 * 20)) << "she never went down again";
    EXPECT_EQ(Task(1900), IMRoleTaskState::Progress);
    EXPECT_EQ(Task(1901), std::nullopt);
    EXPECT_TRUE(zn::test::RunUntil([&] { return Battle().TiaoZhanBoChi->CurrentNum == 1; }, 60));
}

// A challenge chosen from the title enters the same hall as the slots do; there the first wave's task comes with
// her arrival, and her fall in the second wave shows the defeat panel with the wave she reached.
TEST_F(ChallengeGatePlay, AChallengeFromTheTitleTakesItsFirstTaskInTheHallAndHerFallShowsTheWaveReached) {
    ASSERT_TRUE(zn::test::LoadShippedMainScene());
    ASSERT_TRUE(zn::test::RunUntil([] { return LGame::IsUIOpen; }, 600));
    Model::DAL::StatusManager::Instance().CreateNewStatus();
    LMapStatus::EnterGate(kHall, zn::Vec3(130, 35, 0), std::nullopt, false, false, true);
    ASSERT_TRUE(zn::test::RunUntil([] { return InGate(kHall); }, 60 * 20)) << "she never reached the hall";
    EXPECT_TRUE(LMapStatus::IsTiaoZhanGate);
    EXPECT_FALSE(LGame::InChallengeGate);
    ASSERT_TRUE(zn::test::RunUntil([] { return Task(1900).has_value(); }, 60)) << "the first task never came";
    Control_TiaoZhanBoChi& banner = Battle().TiaoZhanBoChi.Checked();
    EXPECT_TRUE(banner.Owner().ActiveSelf());
    EXPECT_EQ(banner.CurrentNum, 1);

    // The first wave falls; a moth of the second takes all her life.
    Control_TiaoZhanEnd& end = Battle().TiaoZhanEnd.Checked();
    bool struck = false;
    const bool over = zn::test::RunUntil(
        [&] {
            if (end.Owner().ActiveSelf()) return true;
            for (zn::SceneObject* creature : Fighting()) {
                if (banner.CurrentNum < 2) {
                    KeepHerAlive();
                    Blow(Heroine().Owner(), *creature, 100000);
                } else if (!struck && LPlayerStatus::GetCurrentPlayer()) {
                    Blow(*creature, Heroine().Owner(), 100000);
                    struck = true;
                }
            }
            return false;
        },
        60 * 60);
    ASSERT_TRUE(over) << "no end panel; wave " << banner.CurrentNum;
    EXPECT_TRUE(struck);
    EXPECT_EQ(banner.CurrentNum, 2);
    EXPECT_FALSE(banner.Owner().ActiveSelf());
    if (end.currentText) {
        EXPECT_NE(end.currentText->text.find('2'), std::string::npos) << end.currentText->text;
    }
    if (end.reStartTiaoZhan) {
        EXPECT_TRUE(end.reStartTiaoZhan->ActiveSelf()) << "a defeat offers to try again";
    }
    Shot("trial-5-defeat");
}

}  // namespace
