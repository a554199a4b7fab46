// The Spore Queen in her lair, and the end of a run, in the shipped game: her core takes hits for her at half
// strength and bursts once; Kessra's death offers a revival for an advert or a coin, and without one leads to
// the summary, from which a Roguelike run goes on in "StarRiver town".
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "npc/CharPartCtr.h"
#include "platform/PlatformKit.h"
#include "skills/SkillEventsAct.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/Page_GameOver.h"
#include "ui/pages/Page_Resurrection.h"

using Model::Logic::LPlayerStatus;

namespace {

constexpr const char* kLair = "Zintel_01";
constexpr const char* kQueen = "SporeQueen";

class EndOfRunPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // Neighbours that later work builds, met on the way into the lair, at a death and on the way to town.
        zn::test::ExpectUnbuiltOfAGateRun(log);
        for (const char* later :
             {"EventProcessor::ScreenShake", "EventProcessor::PlaySoundEffect", "PropInfoBoxWindow::Hide",
              "LOperationalEvent::OpenResurrection", "LOperationalEvent::ClickPlayAdButton",
              "LOperationalEvent::AdResurrectionSuccess", "LOperationalEvent::AdLoadComplated", "TeachUI::Close",
              "StatManager::SetStringStat", "Control_BossHP::Show", "Control_BossHP::Hide"})
            log.Expect(std::string("not built yet: ") + later);
        zn::test::UseShippedContent();
        zn::Window::RequestResolution(1280, 720, false);
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    static std::string TopPage() { return zn::test::TopPage(); }
    static void TapOn(zn::SceneObject& obj) { zn::test::TapObject(obj); }
    static zn::SceneObject& Heroine() { return *LPlayerStatus::GetCurrentPlayer(); }
    static Model::InstanceModel::IMRole& RoleOf(zn::SceneObject& character) {
        return *character.GetComponent<CharInstanceModel>()->RoleStatus;
    }
    static bool Dead(zn::SceneObject& character) {
        return character.GetComponent<CharCtr>()->m_CharStatesParams->m_IsDead;
    }
    // Her first slash, or the queen's slam.
    static int SkillOf(zn::SceneObject& from) { return &from == &Heroine() ? 1 : 11; }
    // A blow from one character to another (or to a body part), through the game's hit.
    static void Strike(zn::SceneObject& from, zn::SceneObject& to, int blow) {
        SkillEventsAct::HPChange(from, to, blow, 0, SkillOf(from), 1, "Blade", "Default#None", {}, nullptr, 0, 0, false,
                                 false, 0, false, 0, false, {}, false);
    }
    // The queen strikes Kessra down; the death step then asks the player what to do.
    void FellHer(zn::SceneObject& queen) {
        Strike(queen, Heroine(), RoleOf(Heroine()).CurHP + 1000);
        zn::Runtime::Frame();
    }

    zn::test::PlatformKit kit;
    zn::test::LogWatch log;
};

TEST_F(EndOfRunPlay, TheQueensCoreTakesHitsForHerAtHalfStrengthAndBurstsOnce) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kLair)) << "the lair did not open with the heroine in it";
    zn::SceneObject* queen = zn::Scene::Find(kQueen);
    ASSERT_NE(queen, nullptr) << "the lair mounts its queen";
    ASSERT_NE(queen->GetComponent<CharCtr>(), nullptr);
    zn::Runtime::Frames(5);
    CharPartCtr* core = queen->GetComponentInChildren<CharPartCtr>();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Owner().Name(), "Part_Core");
    EXPECT_EQ(core->Owner().Layer(), 12);
    ASSERT_TRUE(core->CharPartEntity) << "the core found its row by name";
    EXPECT_FLOAT_EQ(core->CurrentScale, 0.5f);
    EXPECT_FLOAT_EQ(core->CurrentLife, 300);

    // A blow of 40 from her slash: whatever the reckoning makes of it, the core takes all of it and the queen half.
    const auto blowOnCore = [&] {
        const float life = core->CurrentLife;
        const int hp = RoleOf(*queen).CurHP;
        Strike(Heroine(), core->Owner(), 40);
        const float taken = life - core->CurrentLife;
        EXPECT_GT(taken, 0);
        EXPECT_EQ(hp - RoleOf(*queen).CurHP, static_cast<int>(taken * 0.5f)) << "a hit of " << taken;
    };
    int blows = 0;
    while (!core->IsDead && blows < 30) {
        blowOnCore();
        ++blows;
    }
    EXPECT_TRUE(core->IsDead);
    EXPECT_TRUE(log.Saw("EventProcessor::ScreenShake")) << "the burst's rows ran";
    // The burst core stays where it is and still passes hits on.
    blowOnCore();
    // The part lives on with its queen: a template part has no time limit.
    zn::Runtime::Frames(120);
    EXPECT_FALSE(core->Owner().IsDestroyed());
}

// One run of hers in the lair: she falls three times, rises for a coin and then for an advert, and the third
// time, taking neither, ends the run.
class EndOfRunInLair : public EndOfRunPlay {
protected:
    void SetUp() override {
        EndOfRunPlay::SetUp();
        ASSERT_TRUE(zn::test::EnterGateAsNewGame(kLair));
        queen = zn::Scene::Find(kQueen);
        ASSERT_NE(queen, nullptr);
        settings().ResurrectionCoinNum = 2;
        Model::DAL::StatusManager::Instance().GStatus->GameModel = Model::Entity::GameModelType::Roguelike;
        // The curtain lifts once the floor's mark has climbed its path.
        ASSERT_TRUE(zn::test::RunUntil(
            [] { return !AppUI::Instance.Checked().GetWindow<SceneTransitionWindow>()->Owner().ActiveSelf(); }, 600));
    }
    static Model::InstanceModel::IMGameSetting& settings() {
        return *Model::DAL::GameSettingManager::Instance().GameSetting;
    }
    static Page_Resurrection& Offer() {
        return *AppUI::Instance.Checked().GetPage<Page_Resurrection>("Page_Resurrection");
    }
    static CharCtr& Controller() { return *Heroine().GetComponent<CharCtr>(); }
    // How far her figure leans from upright, in degrees (90: lying on the ground).
    static float Lean() {
        zn::SceneObject* hips = Heroine().FindChild("Bip001");
        return hips ? std::abs(hips->LocalEuler().z) : -1;
    }
    // She falls, and the offer to rise again comes up over the lair, with the coins she holds.
    void FallAndAsk(char coins) {
        FellHer(*queen);
        ASSERT_TRUE(Controller().IsInDeading);
        ASSERT_TRUE(zn::test::RunUntil([] { return TopPage() == "Page_Resurrection"; }, 120));
        EXPECT_EQ(Offer().LeaveText->text.back(), coins);
    }
    // The offer closes; she gets up off the ground and stands again, mortal as before.
    void ExpectRisen() {
        ASSERT_TRUE(zn::test::RunUntil([] { return TopPage() != "Page_Resurrection"; }, 120));
        zn::Runtime::Frame();
        ASSERT_EQ(Controller().ani->GetCurrentStateInfo().nameHash, ASNH::Dead2) << "the revival's rise plays";
        EXPECT_GT(Lean(), 60.f) << "she rises from the ground";
        ASSERT_TRUE(zn::test::RunUntil([] { return !Controller().IsInDeading; }, 180)) << "the rise ends";
        EXPECT_EQ(Controller().ani->GetCurrentStateInfo().nameHash, ASNH::StandBy);
        EXPECT_LT(Lean(), 5.f) << "on her feet";
        zn::Runtime::Frames(30);
        EXPECT_EQ(TopPage(), "Page_BattleUI");
        EXPECT_FALSE(Dead(Heroine()));
        EXPECT_GT(RoleOf(Heroine()).CurHP, 0);
    }
    zn::SceneObject* queen = nullptr;
};

TEST_F(EndOfRunInLair, ACoinThenAnAdvertBringHerBackAndGivingUpLeadsToTheSummaryAndOnInTown) {
    ASSERT_NO_FATAL_FAILURE(FallAndAsk('2'));
    TapOn(Offer().Btn1->Owner());
    ASSERT_NO_FATAL_FAILURE(ExpectRisen());
    EXPECT_EQ(settings().ResurrectionCoinNum, 1);

    ASSERT_NO_FATAL_FAILURE(FallAndAsk('1'));
    ASSERT_TRUE(Offer().Btn2->Owner().ActiveSelf()) << "the platform has an advert ready";
    TapOn(Offer().Btn2->Owner());
    ASSERT_NO_FATAL_FAILURE(ExpectRisen());
    EXPECT_EQ(settings().ResurrectionCoinNum, 1) << "the advert leaves the coin";
    EXPECT_EQ(settings().ResurrectionAdTodayTimes, 2);

    ASSERT_NO_FATAL_FAILURE(FallAndAsk('1'));
    TapOn(Offer().BackObj->Owner());
    EXPECT_NE(TopPage(), "Page_Resurrection");
    ASSERT_TRUE(zn::test::RunUntil([] { return TopPage() == "Page_GameOver"; }, 900)) << TopPage();
    auto& summary = *AppUI::Instance.Checked().GetPage<Page_GameOver>("Page_GameOver");
    EXPECT_EQ(summary.ArrivalsAddress->text.empty(), false);
    EXPECT_FALSE(summary.UseTime->text.empty());
    EXPECT_TRUE(summary.LoseInfo->Owner().ActiveSelf()) << "a Roguelike death shows its cost";
    TapOn(summary.BtnContinue->Owner());
    ASSERT_TRUE(zn::test::RunUntil(
        [] { return zn::Scene::CurrentName() == "StarRiver town" && LPlayerStatus::GetCurrentPlayer(); }, 900));
    zn::Runtime::Frames(60);
    EXPECT_FALSE(Dead(Heroine()));
    EXPECT_EQ(settings().ResurrectionCoinNum, 1) << "giving up spends no coin";
}

}  // namespace
