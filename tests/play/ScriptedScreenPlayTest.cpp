// Scripted events on the creek as its rows would raise them: the story save tells of a save only once it is
// stored, the battle page hides and comes back, the screen goes black in a colour, time slows for a while, the
// game pauses for its own sender only, the rest and strengthen pages start their story on closing in their own
// mode, the heroine is turned, made to walk, put back and held still, and a monster is turned and held.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/GameModelType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/pages/GameSaveArchiveTips.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/Page_Rest.h"
#include "ui/pages/Page_StrengthenDetail.h"
#include "world/GateController.h"
#include "world/SharedBattleCtr.h"

namespace zn::test {
namespace {

using Model::Entity::GameEventType;
using Model::Logic::LGame;

class ScriptedScreenPlay : public PlayFixture {
protected:
    static bool NoticeShows() {
        auto* notice = AppUI::Instance->GetWindow<GameSaveArchiveTips>();
        return notice && notice->Owner().ActiveInHierarchy();
    }
};

TEST_F(ScriptedScreenPlay, TheStorySaveShowsItsNoticeOnlyOnceTheSaveIsStored) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    auto record = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(record);
    // What the new game stored on entering is done first.
    Worker::Drain();
    // The tutorial's stand-in record is never saved: no notice either.
    record->IsTeachCopy = true;
    RunEvent(GameEventType::SaveStoryGame);
    Runtime::Frames(30);
    EXPECT_FALSE(NoticeShows());
    record->IsTeachCopy = false;
    // A store that the disk refuses (no byte can be written, as on a full disk; the limit holds for root too)
    // shows no notice either.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit none = old;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    log.Expect("excute save achievement error:cannot write");
    log.Expect("excute save game error:the archive");
    RunEvent(GameEventType::SaveStoryGame);
    Worker::Drain();
    Runtime::Frames(30);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(NoticeShows());
    RunEvent(GameEventType::SaveStoryGame);
    // The store runs on the worker, at the disk's pace: the notice waits for it, however long it takes.
    Worker::Drain();
    EXPECT_TRUE(RunUntil(NoticeShows, 240));
}

TEST_F(ScriptedScreenPlay, PageScreenAndTimeEvents) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    auto* battle = AppUI::Instance->GetPage<Page_BattleUI>();
    ASSERT_TRUE(battle);
    RunEvent(GameEventType::HideUI);
    EXPECT_FALSE(battle->Owner().ActiveSelf());
    RunEvent(GameEventType::StopHideUI);
    EXPECT_TRUE(battle->Owner().ActiveSelf());

    // The colour counts only when asked for.
    auto* curtain = AppUI::Instance->GetWindow<SceneTransitionWindow>();
    ASSERT_TRUE(curtain);
    RunEvent(GameEventType::BlackScreen, {"0.5", "true", "255*0*0"});
    Runtime::Frames(40);
    EXPECT_TRUE(curtain->Owner().ActiveSelf());
    EXPECT_NEAR(curtain->ImageBody->GetColor().r, 1, 1e-3);
    EXPECT_NEAR(curtain->ImageBody->GetColor().g, 0, 1e-3);
    EXPECT_TRUE(RunUntil([&] { return !curtain->Owner().ActiveSelf(); }, 240));
    RunEvent(GameEventType::BlackScreen, {"0.2", "false", "255*0*0"});
    Runtime::Frames(40);
    EXPECT_NEAR(curtain->ImageBody->GetColor().r, 0, 1e-3);
    EXPECT_TRUE(RunUntil([&] { return !curtain->Owner().ActiveSelf(); }, 240));

    // Slow time for a second of play, then back to full speed.
    RunEvent(GameEventType::TimeChange, {"0.5", "1"});
    Runtime::Frames(3);
    EXPECT_NEAR(Time::Scale(), 0.5f, 1e-3);
    EXPECT_TRUE(RunUntil([] { return Time::Scale() > 0.99f; }, 400));

    // A pause without a sender ends with a resume without one; a pause of another sender outlasts it.
    RunEvent(GameEventType::GamePause);
    EXPECT_TRUE(LGame::IsPaused);
    RunEvent(GameEventType::GameResume);
    EXPECT_FALSE(LGame::IsPaused);
    SceneObject& other = SceneObject::Create("Elder");
    LGame::Pause(Ref<SceneObject>(&other), true, true);
    RunEvent(GameEventType::GameResume);
    EXPECT_TRUE(LGame::IsPaused);
    LGame::Resume(Ref<SceneObject>(&other), true, false);

    RunEvent(GameEventType::EnableAutoSave, {"false"});
    EXPECT_FALSE(LGame::EnableAutoSave);
    RunEvent(GameEventType::EnableAutoSave, {"true"});
    EXPECT_TRUE(LGame::EnableAutoSave);
}

TEST_F(ScriptedScreenPlay, RestAndStrengthenPagesStartTheirStoryWhenTheyCloseInTheirOwnMode) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    // The rest page does not ship yet: the page stack says so once.
    log.Expect("no page \"Page_Rest\" to open");
    auto record = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(record && !record->ShortcutKeyList.empty());
    record->MaxTreatmentPotionNum = 4;
    record->ShortcutKeyList.front()->Num = 1;
    auto& game = *Model::DAL::StatusManager::Instance().GStatus;
    auto* hub = SharedBattleCtr::GetSharedBattleCtr();
    ASSERT_TRUE(hub);

    game.GameModel = Model::Entity::GameModelType::Story;
    RunEvent(GameEventType::OpenRestMenu, {"1000"});
    EXPECT_EQ(record->ShortcutKeyList.front()->Num, 4);
    hub->BeginStoryID = 0;
    ASSERT_TRUE(Page_StrengthenDetail::OnPageClosed);
    Page_StrengthenDetail::OnPageClosed();  // opened later from the rest page: starts nothing in this mode
    EXPECT_EQ(hub->BeginStoryID, 0);
    ASSERT_TRUE(Page_Rest::OnPageClosed);
    Page_Rest::OnPageClosed();
    EXPECT_EQ(hub->BeginStoryID, 1000);

    // The second strengthen page's story replaces the first.
    hub->BeginStoryID = 0;
    RunEvent(GameEventType::OpenStrengthenPage, {"5"});
    RunEvent(GameEventType::OpenStrengthenPage, {"1000"});
    Page_StrengthenDetail::OnPageClosed();
    EXPECT_EQ(hub->BeginStoryID, 1000);
    Runtime::Frames(5);
}

TEST_F(ScriptedScreenPlay, SceneSoundsAreHeardAtTheListenerAndTheMapNeedsTwoPlacesToGo) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    SceneObject* listener = Model::Logic::LWeather::SoundListener.Get();
    ASSERT_TRUE(listener);
    // At a position or on an object, the sound ends up just above the listener.
    for (const std::vector<std::string>& at :
         {std::vector<std::string>{"", "Crate_Crack", "", "0", "0", "1"},
          std::vector<std::string>{Model::Logic::LPlayerStatus::CurrentPlayer, "Crate_Knock1", "", "0", "0", "0"}}) {
        const int before = listener->ChildCount();
        RunEvent(GameEventType::PlaySoundEffect, at);
        ASSERT_EQ(listener->ChildCount(), before + 1) << at[1];
        SceneObject& sound = listener->Child(listener->ChildCount() - 1);
        EXPECT_EQ(sound.LocalPosition(), Vec3(0, 0.5f, 0)) << at[1];
    }

    // The creek offers no two places to travel between: a hint, and no map.
    auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
    ASSERT_TRUE(hint);
    RunEvent(GameEventType::OpenPage, {"Page_MaxMap"});
    EXPECT_TRUE(hint->Owner().ActiveSelf());
    EXPECT_NE(TopPage(), "Page_MaxMap");
}

TEST_F(ScriptedScreenPlay, AScriptedCharacterTakesItsNameInTheGateAndItsBossBarSetting) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    GateController* gate = Model::Logic::LMapStatus::GateObjController.Get();
    ASSERT_TRUE(gate);
    RunEvent(GameEventType::CreateChar, {"Moth_Scripted", "Monster_Moth01", "", "Monster", "2*1*0", "0*0*0", "true"});
    const Ref<SceneObject> first = gate->FindObj("Moth_Scripted");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->CompareTag("NPC"));
    EXPECT_NEAR(first->Position().x, 2, 1e-3);
    auto* ai = first->GetComponent<AIContorller>();
    ASSERT_TRUE(ai);
    EXPECT_FALSE(ai->ShowBossBloodVolume);
    EXPECT_FALSE(ai->SaveStatus);
    EXPECT_EQ(ai->InitSideNum, Model::Entity::CampType::Monster);
    // The same name again: the gate's entry is the new one, the first stays in the scene; an empty cell shows the bar.
    RunEvent(GameEventType::CreateChar, {"Moth_Scripted", "Monster_Moth01", "", "Monster", "4*1*0", "0*0*0", ""});
    const Ref<SceneObject> second = gate->FindObj("Moth_Scripted");
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_TRUE(first);
    EXPECT_TRUE(second->GetComponent<AIContorller>()->ShowBossBloodVolume);
    Runtime::Frames(10);
}

// A monster of the creek changes side, is held in a motion and let go again, and gets another way of acting.
TEST_F(ScriptedScreenPlay, AMonsterChangesSideIsHeldInAMotionAndTakesAnotherWayOfActing) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    CharCtr* moth = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (moth = Creature("Moth_Oak")) != nullptr; }, 200));
    auto* ai = moth->Owner().GetComponent<AIContorller>();
    ASSERT_TRUE(ai);
    // Rows find characters by name among the objects in play: she goes near, so that it is not put away.
    Put(moth->Owner().Position() + Vec3(-4, 0, 0), true);
    KeepHerAlive();
    ASSERT_TRUE(RunUntil([&] { return moth->Owner().ActiveInHierarchy(); }, 120));
    RunEvent(GameEventType::ChangeSide, {"Moth_Oak", "10"});
    EXPECT_EQ(ai->InitSideNum, Model::Entity::CampType::NonStandPoint);
    EXPECT_EQ(RoleOf(moth->Owner()).SideNum, Model::Entity::CampType::NonStandPoint);
    log.Expect("执行游戏事件出错");
    RunEvent(GameEventType::ChangeSide, {"Nobody", "1"});  // no such NPC in the gate: the event fails
    EXPECT_EQ(ai->InitSideNum, Model::Entity::CampType::NonStandPoint);

    RunEvent(GameEventType::ForcePlayMotion, {"Moth_Oak", "StandBy", "0", "false"});
    EXPECT_TRUE(ai->InForcePlayMotionState);
    RunEvent(GameEventType::CancelForcePlayMotion, {"Moth_Oak"});
    EXPECT_FALSE(ai->InForcePlayMotionState);

    RunEvent(GameEventType::ChangeNPCActionModel, {"Moth_Oak", "Monster_Spore01"});
    EXPECT_EQ(ai->AppointModel, std::optional<std::string>("Monster_Spore01"));

    // A story's hand on it is let go by the row that ends every scripted hand.
    ai->SetHandControl("story-walk", "StandBy", true);
    EXPECT_EQ(ai->StoryActionID, "story-walk");
    RunEvent(GameEventType::CancelAllHandControl);
    EXPECT_TRUE(ai->StoryActionID.empty());
    Runtime::Frames(30);
}

TEST_F(ScriptedScreenPlay, HerControlsFacingWalkAndPutBack) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    CharCtr& kessra = Heroine();
    CharStatesParams& state = *kessra.GetCharStateParams();
    const struct {
        const char* move;
        bool walking;
    } moves[] = {{"Walk", true}, {"Run", false}, {"Walk", true}, {"None", false}};
    for (const auto& m : moves) {
        RunEvent(GameEventType::ChangePlayerMoveType, {m.move});
        EXPECT_EQ(state.m_IsWalk, m.walking) << m.move;
    }
    log.Expect("执行游戏事件出错");
    RunEvent(GameEventType::ChangePlayerMoveType, {"Walk"});
    RunEvent(GameEventType::ChangePlayerMoveType, {"Fly"});  // no such way of moving: nothing changes
    EXPECT_TRUE(state.m_IsWalk);
    RunEvent(GameEventType::ChangePlayerMoveType, {"Run"});

    RunEvent(GameEventType::ChangePlayerForword, {"false"});
    EXPECT_FALSE(state.IsCharForword);
    RunEvent(GameEventType::ChangePlayerForword, {"true"});
    EXPECT_TRUE(state.IsCharForword);

    auto* controls = kessra.Owner().GetComponent<PlayerController>();
    ASSERT_TRUE(controls);
    RunEvent(GameEventType::EnablePlayerController, {"false"});
    EXPECT_FALSE(controls->Enabled());
    RunEvent(GameEventType::EnablePlayerController, {"true"});
    EXPECT_TRUE(controls->Enabled());

    // Put back after no delay: on the next frame, not at once.
    const Vec3 start = kessra.Owner().LocalPosition();
    const Vec3 target = start + Vec3(-3, 2, 0);
    RunEvent(GameEventType::PlayerBack, {"-3*2*0", "0"});
    RunEvent(GameEventType::PlayerBack, {fmt::format("{}*{}*{}", target.x, target.y, target.z), "0"});
    EXPECT_EQ(kessra.Owner().LocalPosition(), start);
    Runtime::Frame();
    EXPECT_NEAR(kessra.Owner().LocalPosition().x, target.x, 0.2f);
    EXPECT_NEAR(kessra.Owner().LocalPosition().y, target.y, 0.2f);
}

}  // namespace
}  // namespace zn::test
