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
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharPoolManager.h"
#include "characters/CharStatesParams.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "npc/AIContorller.h"
#include "npc/CharGroupObj.h"
#include "npc/CharPartCtr.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"
#include "platform/PlatformKit.h"
#include "platform/PlatformSdk.h"
#include "play/PageChecks.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/GlobalSoundSettings.h"
#include "skills/SkillEventsAct.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/Page_GameEndSelect.h"
#include "ui/pages/Page_GameOver.h"
#include "ui/pages/Page_Resurrection.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LPlayerStatus;

namespace {

constexpr const char* kLair = "Zintel_01";
// The queen holds her court in a gate of her own at the end of the lair road.
constexpr const char* kHollow = "Zintel_Hollow";
constexpr const char* kQueen = "SporeQueen";

class EndOfRunPlay : public ::testing::Test {
protected:
    void SetUp() override {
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

    // Her arrival in the hollow plays the queen's waking, which holds the game; the fight starts after it.
    static void SitThroughTheWaking() {
        using Model::Logic::LGame;
        ASSERT_TRUE(zn::test::RunUntil([] { return LGame::InStory; }, 120)) << "the queen wakes as she arrives";
        ASSERT_TRUE(zn::test::RunUntil([] { return !LGame::InStory; }, 1800));
        ASSERT_TRUE(zn::test::RunUntil([] { return !LGame::IsPaused; }, 180));
    }

    static GamePlayCameraCtr& Rig() {
        return *Model::Logic::LWeather::GateCameraObj->GetComponent<GamePlayCameraCtr>();
    }

    zn::test::PlatformKit kit;
    zn::test::LogWatch log;
};

TEST_F(EndOfRunPlay, TheQueensCoreTakesHitsForHerAtHalfStrengthAndBurstsOnce) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kHollow)) << "the hollow did not open with the heroine in it";
    ASSERT_NO_FATAL_FAILURE(SitThroughTheWaking());
    zn::SceneObject* queen = zn::Scene::Find(kQueen);
    ASSERT_NE(queen, nullptr) << "the hollow mounts its queen";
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
    EXPECT_GT(Rig().m_ShakeChangeLastTime, 0) << "the burst shakes the lair";
    // The burst core stays where it is and still passes hits on.
    blowOnCore();
    // The part lives on with its queen: a template part has no time limit.
    zn::Runtime::Frames(120);
    EXPECT_FALSE(core->Owner().IsDestroyed());
}

// Below half her life the queen changes her way of fighting: another step of her fight model, with the slam put
// first and a rage before it. A clean blow of 40 on her core costs the core 40 and her 20; the core bursts once,
// and without it she fights on as the broken queen, whose first moves shake the lair.
TEST_F(EndOfRunPlay, TheQueenSwapsHerSkillsAtHalfLifeAndHerCoreTakesWhatItIsHit) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kHollow));
    ASSERT_NO_FATAL_FAILURE(SitThroughTheWaking());
    zn::SceneObject* queen = zn::Scene::Find(kQueen);
    ASSERT_NE(queen, nullptr);
    AIContorller& ai = *queen->GetComponent<AIContorller>();
    const auto fight = [&]() -> NPCFightAction* {
        for (const auto& a : ai.imNPC->ActionList)
            if (auto* f = dynamic_cast<NPCFightAction*>(a.get())) return f;
        return nullptr;
    };
    const auto firstSkill = [&] {
        NPCFightAction* f = fight();
        return f && !f->SkillList.empty() ? f->SkillList.front()->SkillCommand : std::string("none");
    };
    zn::Runtime::Frames(5);
    ASSERT_EQ(ai.CurrentActionModel, "Monster_SporeQueen");
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(ai.imNPC->CurrentFightStepID, 4) << "whole, she fights her first step";
    EXPECT_EQ(fight()->FightBeforeMotion, "Roar");
    EXPECT_EQ(firstSkill(), "1");

    auto& role = RoleOf(*queen);
    const int life = role.FightAttribute->LifeLimit;
    role.CurHP = life / 2 - 1;
    ASSERT_TRUE(zn::test::RunUntil([&] { return ai.imNPC->CurrentFightStepID == 5; }, 300))
        << "below half her life she takes her second step";
    ASSERT_NE(fight(), nullptr);
    EXPECT_EQ(fight()->FightBeforeMotion, "Rage");
    EXPECT_EQ(firstSkill(), "3") << "the slam comes first now";
    EXPECT_FLOAT_EQ(fight()->SkillList.front()->NextSkillDelayTime, 1.5f);

    // A clean blow: no defence, bonus, critical or spread in the reckoning.
    Model::Logic::LConfig::Damage_RandomRange = 0;
    auto& mine = *RoleOf(Heroine()).FightAttribute;
    mine.CriticalStrikeOdds = mine.Critical = mine.EnergyDamageAdd = mine.PenetrateScale = 0;
    auto& hers = *role.FightAttribute;
    hers.Defend = 0;
    hers.EnergyDamageDerate = 0;
    CharPartCtr* core = queen->GetComponentInChildren<CharPartCtr>();
    ASSERT_NE(core, nullptr);
    ASSERT_FLOAT_EQ(core->CurrentScale, 0.5f);
    const auto cleanBlow = [&] {
        SkillEventsAct::HPChange(Heroine(), core->Owner(), 40, 0, 1, 1, "Energy", "Default#None", {}, nullptr, 0, 0,
                                 false, false, 0, false, 0, false, {}, false);
    };
    const float coreLife = core->CurrentLife;
    const int hp = role.CurHP;
    cleanBlow();
    EXPECT_FLOAT_EQ(coreLife - core->CurrentLife, 40);
    EXPECT_EQ(hp - role.CurHP, 20);

    Rig().CancelCameraShake();
    while (!core->IsDead && core->CurrentLife > -1000) cleanBlow();
    ASSERT_TRUE(core->IsDead);
    EXPECT_FLOAT_EQ(Rig().m_ShakeChangeLastTime, 0.5f) << "the burst shakes the lair";
    Rig().CancelCameraShake();
    const int before = role.CurHP;
    cleanBlow();
    EXPECT_EQ(Rig().m_ShakeChangeLastTime, 0) << "a burst core does not burst again";
    EXPECT_EQ(before - role.CurHP, 20) << "and still passes hits on";

    ASSERT_TRUE(zn::test::RunUntil([&] { return ai.CurrentActionModel == "Monster_SporeQueen_Broken"; }, 200))
        << "without her core she is the broken queen";
    Heroine().SetPosition(queen->Position() + zn::Vec3(-8, 0, 0));
    ASSERT_TRUE(zn::test::RunUntil([&] { return fight() && fight()->IsEnterAction; }, 600)) << "and fights on";
    EXPECT_TRUE(zn::test::RunUntil([&] { return Rig().m_RawShakeChangeLastTime == 0.6f; }, 30))
        << "her broken fight starts with a shake";
}

// The spore chorus of the lair shakes the ground now and then while Kessra is near it.
TEST_F(EndOfRunPlay, TheSporeChorusShakesTheLairWhileSheIsNear) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kLair));
    zn::SceneObject* chorus = zn::Scene::Find("SporeChorus");
    ASSERT_NE(chorus, nullptr);
    ASSERT_NE(chorus->GetComponent<CharGroupObj>(), nullptr);
    Heroine().SetPosition(chorus->Position() + zn::Vec3(-2, 0, -chorus->Position().z));
    Rig().CancelCameraShake();
    EXPECT_TRUE(zn::test::RunUntil([] { return Rig().m_RawShakeChangeLastTime == 0.2f; }, 240));
}

// One run of hers in the lair: she falls three times, rises for a coin and then for an advert, and the third
// time, taking neither, ends the run.
class EndOfRunInLair : public EndOfRunPlay {
protected:
    void SetUp() override {
        EndOfRunPlay::SetUp();
        ASSERT_TRUE(zn::test::EnterGateAsNewGame(kHollow));
        ASSERT_NO_FATAL_FAILURE(SitThroughTheWaking());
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
    // She falls to the ground first, and lies there while she is asked.
    void FallAndAsk(char coins) {
        FellHer(*queen);
        ASSERT_TRUE(Controller().IsInDeading);
        EXPECT_NE(TopPage(), "Page_Resurrection") << "she is asked only once she lies on the ground";
        ASSERT_TRUE(zn::test::RunUntil([] { return TopPage() == "Page_Resurrection"; }, 180));
        EXPECT_EQ(Controller().ani->GetCurrentStateInfo().nameHash, ASNH::Dead);
        EXPECT_GT(Lean(), 60.f) << "she lies where she fell";
        zn::Runtime::Frames(30);
        EXPECT_GT(Lean(), 60.f) << "and stays down while the offer is up";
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
    zn::Runtime::Frames(10);
    EXPECT_GT(Lean(), 60.f) << "giving up, she does not get up to fall again";
    ASSERT_TRUE(zn::test::RunUntil([] { return TopPage() == "Page_GameOver"; }, 900)) << TopPage();
    auto& summary = *AppUI::Instance.Checked().GetPage<Page_GameOver>("Page_GameOver");
    EXPECT_EQ(summary.ArrivalsAddress->text.empty(), false);
    EXPECT_FALSE(summary.UseTime->text.empty());
    EXPECT_TRUE(summary.LoseInfo->Owner().ActiveSelf()) << "a Roguelike death shows its cost";
    settings().Language = "en";
    Control_TextLanguage::ReloadAll();
    zn::Runtime::Frames(2);
    zn::test::PageChecks::ExpectReadable(summary.Owner(), "summary");
    // The longest place she can fall at reads whole on its one row as well.
    summary.ArrivalsAddress->text = "Zintel: First Gate(The Lair Road)";
    zn::Runtime::Frames(2);
    zn::test::PageChecks::ExpectReadable(summary.Owner(), "summary of the lair road");
    TapOn(summary.BtnContinue->Owner());
    ASSERT_TRUE(zn::test::RunUntil(
        [] { return zn::Scene::CurrentName() == "StarRiver town" && LPlayerStatus::GetCurrentPlayer(); }, 900));
    zn::Runtime::Frames(60);
    EXPECT_FALSE(Dead(Heroine()));
    EXPECT_EQ(settings().ResurrectionCoinNum, 1) << "giving up spends no coin";
}

// A play-through ends in the lair: the archive is saved as the next play-through, and then the play is torn
// down, time running again at its own pace, the music and the heroine let go, before the menu shows.
TEST_F(EndOfRunInLair, TheEndOfAPlayThroughSavesTheArchiveThenTearsThePlayDown) {
    auto& game = *Model::DAL::StatusManager::Instance().GStatus;
    const std::string id = game.ID;
    ASSERT_FALSE(id.empty());
    const int weeks = game.WeeklyNum;
    // What the run leaves behind: the game paused at a slowed time, a music clip, and the end's own canvas.
    auto* hub = SharedBattleCtr::GetSharedBattleCtr();
    ASSERT_NE(hub, nullptr);
    hub->TimeScaleChange(0.3f, 100, false, false);
    // Paused by the queen, as a scripted scene of hers would.
    Model::Logic::LGame::Pause(zn::Ref<zn::SceneObject>(queen), true, false, nullptr);
    ASSERT_TRUE(Model::Logic::LGame::IsPaused);
    Model::Logic::LMapStatus::IsGameFirstOpened = false;
    auto* sound = GlobalSoundSettings::GetSoundSettings();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->CurrentBackGroundMusicClip) << "the lair plays its music";
    zn::SceneObject& endCanvas = zn::SceneObject::Create("EndCanvas");
    ASSERT_FALSE(CharPoolManager::CharsPool.ListAllNotDespawnObject().empty()) << "the lair's characters";

    AppUI::Instance.Checked().GetWindow<PagesWindow>()->ShowPage("Page_GameEnd", true);
    ASSERT_TRUE(zn::test::RunUntil([] { return TopPage() == "Page_GameEndSelect"; }, 900)) << TopPage();

    // The archive is written, and it holds the new play-through.
    ASSERT_TRUE(Model::Logic::LMapStatus::WaitForArchiveSave(id)) << "the end save was refused";
    const auto stored =
        Model::DAL::StoredRecord::FromText<Model::InstanceModel::IMGame>(PlatformSdk::ReadStatus(id + "_GStatus"), id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->WeeklyNum, weeks + 1);
    EXPECT_TRUE(stored->ReStart);
    ASSERT_EQ(stored->RoleStatusList.size(), 1u);
    EXPECT_EQ(stored->RoleStatusList[0]->CurHP, stored->RoleStatusList[0]->FightAttribute->LifeLimit);
    bool listed = false;
    for (const auto& entry : Model::DAL::StatusManager::Instance().CurrentGameList())
        if (entry && entry->ID == id) {
            listed = true;
            EXPECT_EQ(entry->MapName, "") << "the next play-through starts from no gate";
        }
    EXPECT_TRUE(listed);

    // Then the play is gone.
    EXPECT_FLOAT_EQ(hub->CurTimeScale, 1);
    EXPECT_NEAR(hub->CurTimeChangeLastTime, 3.5f, 0.05f) << "for three and a half seconds";
    EXPECT_FALSE(Model::Logic::LGame::IsPaused) << "whoever paused it";
    EXPECT_FALSE(sound->CurrentBackGroundMusicClip);
    EXPECT_FALSE(LPlayerStatus::GetCurrentPlayer());
    EXPECT_TRUE(Model::Logic::LMapStatus::IsGameFirstOpened);
    EXPECT_FALSE(endCanvas.ActiveSelf());
    EXPECT_TRUE(CharPoolManager::CharsPool.ListAllNotDespawnObject().empty()) << "every character back in its pool";
}

}  // namespace
