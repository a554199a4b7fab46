// The rest points of the creek and the town, in the shipped game: the fire bowl lights when Kessra first comes
// to it; there the interaction key heals her, fills her potions and opens the rest menu, whose entries save (the
// notice comes once the save is stored), open the save slots, travel to the town's rest point and leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/pages/ArchiveSlots.h"
#include "ui/pages/GameSaveArchiveTips.h"
#include "ui/pages/Page_Rest.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "world/DoorObj.h"

using Model::DAL::StatusManager;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

class RestPoints : public ::testing::Test {
protected:
    void SetUp() override {
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::OpenShotWindowWhenAsked());
        ASSERT_TRUE(zn::test::LoadShippedMainScene(0));
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    static CharCtr& Heroine() { return *LPlayerStatus::GetCurrentPlayer()->GetComponent<CharCtr>(); }
    static void Put(float x, float y) {
        Heroine().Owner().SetPosition({x, y + 0.1f, 0});
        zn::Runtime::Frames(30);
    }
    static zn::SceneObject* Find(const std::string& name) { return zn::Scene::Find(name); }
    // Taps an entry of the page on top, found by its object name.
    static bool TapEntry(const std::string& name) {
        zn::SceneObject* entry = Find(name);
        if (!entry) return false;
        zn::test::TapObject(*entry);
        zn::Runtime::Frames(3);
        return true;
    }
    static bool Rests() {
        // A new game greets her with the card of her first equipment, which the same key puts away first.
        if (AppUI::PropInfoBoxWindow()->Owner().ActiveInHierarchy()) zn::test::Tap(zn::Input::KeyFromName("R"), 5);
        zn::test::Tap(zn::Input::KeyFromName("R"), 5);
        return zn::test::TopPage() == "Page_Rest";
    }
    static void Shot(const char* name) { zn::test::KeepShot(name); }
    static Model::InstanceModel::IMGame& Game() { return *StatusManager::Instance().GStatus; }
    // A new game of the story mode, as the mode page makes it.
    static void StoryGame() {
        Game().GameModel = Model::Entity::GameModelType::Story;
        Game().ID = "SaveGameStatus_RestPoints";
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_F(RestPoints, TheCreekRestPointHealsSavesAndTakesHerToTheTownsWhereTheMenuCloses) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    StoryGame();
    zn::SceneObject* bowl = Find("rest__1000011");
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->GetComponent<DoorObj>()->CurrentStep, 0) << "cold until she comes";

    Put(-2.5f, 0);
    ASSERT_TRUE(zn::test::RunUntil([&] { return bowl->GetComponent<DoorObj>()->CurrentStep == 1; }, 60))
        << "its flame rises when she walks up";
    auto record = LPlayerStatus::GetCurrentPlayerStatus();
    record->CurHP = 1;
    record->ShortcutKeyList.at(0)->Num = 0;
    zn::Runtime::Frames(120);

    ASSERT_TRUE(Rests()) << "the interaction key opens the rest menu, not " << zn::test::TopPage();
    EXPECT_GT(record->CurHP, 1) << "resting heals her";
    EXPECT_EQ(record->ShortcutKeyList.at(0)->Num, record->MaxTreatmentPotionNum) << "and fills her potions";
    EXPECT_TRUE(Model::Logic::LGame::IsStop) << "the game stands still behind the menu";
    EXPECT_FALSE(Find("restart")) << "no run to abandon in the creek";
    Shot("rest-0-menu.png");

    // The save is stored, then the notice tells of it; the menu stays.
    const std::string archive = Game().ID;
    ASSERT_FALSE(archive.empty());
    ASSERT_TRUE(TapEntry("archive"));
    auto* notice = AppUI::Instance->GetWindow<GameSaveArchiveTips>();
    // The store runs in the background, so its notice may take a while on a busy machine.
    ASSERT_TRUE(zn::test::RunUntil([&] { return notice->Owner().ActiveSelf(); }, 3000)) << "the notice tells of it";
    EXPECT_EQ(LMapStatus::ArchiveSaveStored(archive), std::optional<bool>(true));
    bool listed = false;
    for (const auto& entry : StatusManager::Instance().GetGameList()) listed = listed || entry->ID == archive;
    EXPECT_TRUE(listed) << "the slot list holds the archive";
    EXPECT_EQ(zn::test::TopPage(), "Page_Rest");

    // "Load" shows the save slots over the menu; back returns to it.
    ASSERT_TRUE(TapEntry("readfile"));
    EXPECT_EQ(zn::test::TopPage(), "Page_Archive");
    zn::SceneObject* slot = Find(archive);
    ASSERT_NE(slot, nullptr) << "its slot is there";
    const auto* face = slot->GetComponent<Control_ArchiveItem>();
    EXPECT_FALSE(face->TimeObj->text.empty()) << "with its time";
    EXPECT_EQ(face->DiamonObj->text, std::to_string(static_cast<int>(record->Gold))) << "and her gold";
    EXPECT_TRUE(face->DelBtn->Owner().ActiveSelf()) << "and can be deleted";
    zn::test::Tap(zn::Key::Escape, 5);
    EXPECT_EQ(zn::test::TopPage(), "Page_Rest");

    // Travel offers the town's rest point, and one tap takes her there.
    ASSERT_TRUE(TapEntry("transfer"));
    ASSERT_EQ(zn::test::TopPage(), "Page_SelectRest");
    zn::SceneObject* town = Find("StarRiver town*rest__43000021");
    ASSERT_NE(town, nullptr) << "the town's rest point is offered";
    Shot("rest-1-travel.png");
    zn::test::TapObject(*town);
    ASSERT_TRUE(zn::test::RunUntil(
        [] {
            const auto player = LPlayerStatus::GetCurrentPlayer();
            return LMapStatus::CurrentGateName == "StarRiver town" && player && !LMapStatus::InGateChange &&
                   std::abs(player->Position().x - -45.2f) < 1.5f;
        },
        900))
        << "she arrives at the town's rest point";
    EXPECT_FALSE(Model::Logic::LGame::IsStop);

    // In town the rest menu opens at the fire bowl, does not offer its own point, and closes on "exit".
    Put(-45.2f, -1);
    zn::Runtime::Frames(30);
    ASSERT_TRUE(Rests());
    ASSERT_TRUE(TapEntry("transfer"));
    EXPECT_EQ(Find("StarRiver town*rest__43000021"), nullptr) << "she stands at it";
    zn::test::Tap(zn::Key::Escape, 5);
    ASSERT_TRUE(TapEntry("exit"));
    EXPECT_EQ(zn::test::TopPage(), "Page_BattleUI");
    zn::Runtime::Frames(5);
    EXPECT_FALSE(Model::Logic::LGame::IsStop) << "play goes on";

    // Away from the bowl the town is offered once, though its lit bowl is an opened rest door of the town's state
    // too (stored under the gate's lower-case name).
    Heroine().Owner().SetPosition({-5.f, 0.1f, 0});
    int offered = 0;
    for (const RestPoint& point : Page_SelectRest::ListRestPoints())
        if (zn::text::ToLower(point.ID) == "starriver town*rest__43000021") ++offered;
    EXPECT_EQ(offered, 1);
}

TEST_F(RestPoints, InAZintelRunFromTheSecondPlayThroughTheRestMenuStartsTheRunOverInTheTown) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Zintel_01"));
    StoryGame();
    Game().WeeklyNum = 1;
    // What she had when this play-through began.
    Game().PreWeeklyPlayerStatus =
        std::make_shared<Model::InstanceModel::IMRole>(*LPlayerStatus::GetCurrentPlayerStatus());
    Put(-7, 0);
    ASSERT_TRUE(Rests()) << "the moss hollow by the lair's save point rests her, not " << zn::test::TopPage();
    zn::SceneObject* restart = Find("restart");
    ASSERT_NE(restart, nullptr) << "a run may be abandoned here";

    // A save that the store refuses tells nothing.
    StatusManager::Instance().Enable = false;
    ASSERT_TRUE(TapEntry("archive"));
    auto* notice = AppUI::Instance->GetWindow<GameSaveArchiveTips>();
    zn::Runtime::Frames(120);
    EXPECT_FALSE(notice->Owner().ActiveSelf()) << "no notice of a save that was not made";
    StatusManager::Instance().Enable = true;
    Shot("rest-2-restart.png");
    zn::test::TapObject(*restart);
    zn::Runtime::Frames(3);
    ASSERT_TRUE(DialogBoxWindow::IsShow) << "it asks first";
    auto* box = AppUI::Instance->GetWindow<DialogBoxWindow>();
    EXPECT_EQ(box->LbMsg->text, "Abandon this run and start over from the town?");
    zn::test::TapObject(box->BtnSubmit->Owner());
    ASSERT_TRUE(zn::test::RunUntil(
        [] {
            return LMapStatus::CurrentGateName == "StarRiver town" && !LMapStatus::InGateChange &&
                   LPlayerStatus::GetCurrentPlayer();
        },
        1200))
        << "she starts over in the town";
    EXPECT_FALSE(Game().ReStart);
    EXPECT_FALSE(Model::Logic::LGame::IsStop);
}

}  // namespace
