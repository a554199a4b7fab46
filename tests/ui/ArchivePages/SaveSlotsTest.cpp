/*
 * Drives the save slot page and the mode page through a running stage and checks both what they
 * show and what they do to the game held in memory. A test writes its archives first, then starts
 * the stage, shows the page, runs a frame and taps or presses keys. The outcome is read back from
 * the slots, the page stack, the archive files and global state such as StatusManager's GStatus
 * and the flags of LMapStatus. Because those globals outlive a single tap, the tests set them to a
 * known wrong value before the action that has to change them.
 */
#include <gtest/gtest.h>

#include "ArchiveStage.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "ui/controls/Control_PressToMove.h"

using namespace archivetest;
using Model::DAL::StatusManager;
using Model::Entity::GameModelType;
using Model::Entity::LicenseCupType;
using Model::InstanceModel::DifficultType;
using Model::InstanceModel::IMRole;
using Model::Logic::LMapStatus;

namespace {

// A game status with the player carrying a task and an item found in a gate, another role, a gate state, play
// time, a random lock and a guide flag.
std::shared_ptr<IMGame> Played(const std::string& id, bool reStart) {
    // Each field gets a value that differs from what a new play-through should leave, so a reset
    // that skips one shows up. The play-through test expects role 540 and prop 7 to stay, and role
    // 601, the task, the gate state, the lock, the guide flag and the 512 of play time to go.
    auto game = std::make_shared<IMGame>();
    game->ID = id;
    game->ReStart = reStart;
    auto player = std::make_shared<IMRole>();
    player->RoleID = 540;
    player->TaskList.push_back(std::make_shared<Model::InstanceModel::IMRoleTask>());
    auto core = std::make_shared<Model::InstanceModel::IMRoleProps>();
    core->PropID = 7;
    // Not zero on purpose: the prop is kept by a new play-through, but its gate must fall back to
    // 0.
    core->GateID = 12;
    player->PropsList.push_back(core);
    auto other = std::make_shared<IMRole>();
    other->RoleID = 601;
    game->RoleStatusList = {player, other};
    game->MapStatusList.push_back(std::make_shared<Model::InstanceModel::IMStage>());
    game->RandomLockList.push_back(std::make_shared<Model::InstanceModel::IMRandomLock>());
    game->GuideAlreadyList = {"jump"};
    game->GameTimeLength = 512;
    return game;
}

}  // namespace

// Two archives are spread over four slots, so slots 0 and 1 show records and slots 2 and 3 offer a
// new game. The later part opens the page again and again with different arguments, because the
// slots are reused and could carry over an earlier selection.
TEST_F(ArchiveStage, SlotsShowTheArchivesInOrderAndTheFreeOnesOfferANewGame) {
    auto used = Entry("SaveGameStatus_20261224180509", "Silent_Creek");
    used->Gold = 1234;
    // In double precision 0.29 x 100 falls just below 29, so cutting it to a whole number would
    // show 28%; the slot must show 29%.
    used->Upgrade = 0.29;
    used->CupType = LicenseCupType::Gold;
    used->Jobtitle = "ui_Story";
    used->GameModel = GameModelType::Story;
    // Counted from zero: the slot is expected to show this value plus one, so 1 here reads as 2.
    used->WeeklyNum = 1;
    used->NewDifficultyType = DifficultType::B;
    auto finished = Entry("SaveGameStatus_20261225090000", "");
    WriteArchives({used, finished});
    Start();
    stack->ShowPage("Page_Archive", false);
    zn::Runtime::Frame();

    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_TRUE(Page<Page_Archive>("Page_Archive").BtnBack->Owner().ActiveSelf());
    const Control_ArchiveItem& first = Slot(0);
    EXPECT_EQ(first.Owner().Name(), used->ID);
    EXPECT_EQ(first.ArchiveID, used->ID);
    EXPECT_EQ(first.StageName, "Silent_Creek");
    EXPECT_EQ(first.RecordName->text, Text("ui_88") + "1");
    // The time comes from the digits of the ID: 20261224180509 gives 2026/12/24 18:05, and the
    // last two digits, the seconds, are dropped.
    EXPECT_EQ(first.TimeObj->text, "2026/12/24 18:05");
    EXPECT_EQ(first.DiamonObj->text, "1234");
    EXPECT_EQ(first.UpgradeObj->text, Text("ui_30") + " 29%");
    EXPECT_EQ(first.JobtitleText->text, Text("ui_Story"));
    EXPECT_EQ(first.NewFileObj->text, Text("ui_1590") + " 2");
    EXPECT_EQ(first.NewFileObj->fontSize, 25);
    EXPECT_EQ(first.GameModel->text, Text("ui_Story"));
    EXPECT_EQ(first.NanDu->text, Text("ui_1626") + " " + Text("dn_B"));
    EXPECT_TRUE(first.JobtitleImage->Owner().ActiveSelf());
    EXPECT_NE(first.JobtitleImage->sprite, nullptr);
    EXPECT_TRUE(first.HaveRecordPanel->ActiveSelf());
    EXPECT_TRUE(first.DelBtn->Owner().ActiveSelf());

    // A finished archive has no stage name but still has its ID. That is what sets it apart from a
    // free slot, whose ArchiveID is empty.
    EXPECT_EQ(Slot(1).StageName, "");
    EXPECT_EQ(Slot(1).ArchiveID, finished->ID);
    EXPECT_FALSE(Slot(1).JobtitleImage->Owner().ActiveSelf());
    for (int i : {2, 3}) {
        const Control_ArchiveItem& free = Slot(i);
        EXPECT_EQ(free.Owner().Name(), "item_new");
        EXPECT_EQ(free.ArchiveID, "");
        // Slots are numbered from 1 on screen, so the free slots with index 2 and 3 read 3 and 4,
        // going on from the used ones.
        EXPECT_EQ(free.RecordName->text, Text("ui_88") + std::to_string(i + 1));
        EXPECT_EQ(free.NewFileObj->text, Text("ui_1467"));
        EXPECT_EQ(free.NewFileObj->fontSize, 30);
        EXPECT_FALSE(free.HaveRecordPanel->ActiveSelf());
        EXPECT_FALSE(free.DelBtn->Owner().ActiveSelf());
    }
    // Opened without an archive ID, the page must not choose a slot by itself, unlike the mode
    // page, which opens with its first mode chosen.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(i).IsSelected()) << i;

    // From the rest menu the current archive's slot is shown selected.
    stack->ClosePage();
    EXPECT_FALSE(back->ActiveSelf());
    // The optional argument is the ID of the archive to show selected; it is matched against the
    // slots, here the second one.
    stack->ShowPage("Page_Archive", false, {std::string(finished->ID)});
    EXPECT_TRUE(Slot(1).IsSelected());
    EXPECT_FALSE(Slot(0).IsSelected());
    // Opened again from the title, or with another archive's id, no slot keeps the earlier selection.
    stack->ClosePage();
    stack->ShowPage("Page_Archive", false, {std::string(used->ID)});
    EXPECT_TRUE(Slot(0).IsSelected());
    EXPECT_FALSE(Slot(1).IsSelected());
    stack->ClosePage();
    stack->ShowPage("Page_Archive", false);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(i).IsSelected()) << i;
}

// Five archives meet four slots, and the page is shown with true as its second argument, which
// here leaves it without a back button. The back key has to agree with that and leave the page
// open, or the player would be left with no page at all.
TEST_F(ArchiveStage, ArchivesBeyondTheLastSlotAreNotShownAndTheOnlyPageHasNoWayBack) {
    std::vector<std::shared_ptr<IMGameTable>> five;
    for (int i = 0; i < 5; ++i) five.push_back(Entry("SaveGameStatus_" + std::to_string(i), "Silent_Creek"));
    WriteArchives(five);
    Start();
    stack->ShowPage("Page_Archive", true);
    zn::Runtime::Frame();
    // Slot i holds archive i, so the IDs ending in 0 to 3 are shown and the one ending in 4 has no
    // slot.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i).ArchiveID, five[static_cast<size_t>(i)]->ID);
    EXPECT_FALSE(Page<Page_Archive>("Page_Archive").BtnBack->Owner().ActiveSelf());
    PressKey(zn::Key::Escape);
    EXPECT_EQ(TopPage(), "Page_Archive");
}

// Follows a new game from a free slot to the opening's scene. It goes back once on the way, to
// show that the mode page can be left and entered again and that LGame::IsUIOpen follows it both
// times.
TEST_F(ArchiveStage, AFreeSlotLeadsToTheModePageWhereTheSecondTapBeginsTheGame) {
    Start();
    stack->ShowPage("Page_Archive", false);
    Tap(Slot(0).Owner());
    ASSERT_EQ(TopPage(), "Page_SelectModel");
    EXPECT_TRUE(Model::Logic::LGame::IsUIOpen);
    // The back key goes back to the slots, and the mode page can be opened again.
    PressKey(zn::Key::Escape);
    ASSERT_EQ(TopPage(), "Page_Archive");
    EXPECT_FALSE(Model::Logic::LGame::IsUIOpen);
    Tap(Slot(0).Owner());
    ASSERT_EQ(TopPage(), "Page_SelectModel");

    auto& page = Page<Page_SelectModel>("Page_SelectModel");
    zn::SceneObject& story = *page.MenuObj->FindChild("story");
    zn::SceneObject& roguelike = *page.MenuObj->FindChild("roguelike");
    // Story is already chosen when the page opens, so the first tap on roguelike only moves the
    // choice and the second one begins the game.
    EXPECT_TRUE(story.GetComponent<Control_ListViewItem>()->IsSelected());
    EXPECT_TRUE(story.FindChild("Text")->ActiveSelf());
    EXPECT_FALSE(roguelike.FindChild("Text")->ActiveSelf());
    EXPECT_EQ(page.ModelInfo->text, Text("ui_1496"));

    // A copy of the shared pointer, so the comparisons below ask whether GStatus is still the same
    // object. Holding it also keeps the old game alive, so a new one cannot turn up at the same
    // address.
    const auto before = StatusManager::Instance().GStatus;
    Tap(roguelike);
    EXPECT_TRUE(roguelike.GetComponent<Control_ListViewItem>()->IsSelected());
    EXPECT_FALSE(story.GetComponent<Control_ListViewItem>()->IsSelected());
    EXPECT_TRUE(roguelike.FindChild("Text")->ActiveSelf());
    EXPECT_FALSE(story.FindChild("Text")->ActiveSelf());
    EXPECT_EQ(page.ModelInfo->text, Text("ui_1497"));
    // The first tap may change the choice and its description but must not create a game yet.
    EXPECT_EQ(StatusManager::Instance().GStatus, before);

    Tap(roguelike);
    const auto& game = *StatusManager::Instance().GStatus;
    EXPECT_NE(StatusManager::Instance().GStatus, before);
    EXPECT_EQ(game.GameModel, GameModelType::Roguelike);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the ID
    // begins with this prefix.
    EXPECT_EQ(game.ID.rfind("SaveGameStatus_", 0), 0u);
    // A frame runs before the scene is read, so that a scene change carried out at the next frame
    // has happened.
    zn::Runtime::Frame();
    EXPECT_EQ(zn::Scene::CurrentName(), "startop");
}

// The mode page opens with the first mode chosen, so a tap on it begins a story game at once.
TEST_F(ArchiveStage, TheModeChosenOnOpeningBeginsOnItsFirstTap) {
    Start();
    stack->ShowPage("Page_SelectModel", false);
    zn::Runtime::Frame();
    Tap(*Page<Page_SelectModel>("Page_SelectModel").MenuObj->FindChild("story"));
    EXPECT_EQ(StatusManager::Instance().GStatus->GameModel, GameModelType::Story);
    zn::Runtime::Frame();
    EXPECT_EQ(zn::Scene::CurrentName(), "startop");
}

// By keys, too: Enter begins the mode chosen on opening without a move first.
TEST_F(ArchiveStage, TheKeysStartOnTheModeChosenOnOpening) {
    // The tests in this file that press Enter or the arrows first set up a fresh OtherStatus with
    // its mapping filled and handle plan 0, all before Start. Those that press only Escape do
    // without it.
    auto& other = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    other = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    other->InitMapping();
    other->SetHandlePlan(0);
    Start();
    stack->ShowPage("Page_SelectModel", false);
    zn::Runtime::Frame();
    const auto before = StatusManager::Instance().GStatus;
    PressKey(zn::Key::Return);
    EXPECT_NE(StatusManager::Instance().GStatus, before);
    EXPECT_EQ(StatusManager::Instance().GStatus->GameModel, GameModelType::Story);
}

// Goes through both answers to the question. Escape must leave the file and the page as they were;
// the submit button must remove the file and the list entry and close the gap in the slots.
TEST_F(ArchiveStage, DeletingAsksFirstAndTheBackKeyClosesOnlyTheQuestion) {
    auto a = Entry("SaveGameStatus_A", "Silent_Creek"), b = Entry("SaveGameStatus_B", "StarRiver town");
    WriteArchives({a, b});
    // Only the first archive gets a game file, since it is the one whose file is checked before
    // and after the deletion.
    WriteGame(*Played(a->ID, false));
    Start();
    stack->ShowPage("Page_Archive", false);
    zn::Runtime::Frame();

    Tap(Slot(0).DelBtn->Owner());
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    EXPECT_EQ(dialog->LbMsg->text, Text("ui_1464"));
    // A global switch that is off while the question is open. Both ways out have to turn it on
    // again, which is why it is checked after the back key and after the submit button.
    EXPECT_FALSE(Control_PressToMove::CanPressMove);
    PressKey(zn::Key::Escape);
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    EXPECT_EQ(TopPage(), "Page_Archive");
    EXPECT_TRUE(Control_PressToMove::CanPressMove);
    EXPECT_TRUE(ArchiveFileExists(a->ID));

    Tap(Slot(0).DelBtn->Owner());
    Tap(dialog->BtnSubmit->text->Owner());
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    EXPECT_TRUE(Control_PressToMove::CanPressMove);
    EXPECT_FALSE(ArchiveFileExists(a->ID));
    ASSERT_EQ(StatusManager::Instance().GetGameList().size(), 1u);
    // The remaining archive moves up from slot 1 to slot 0, and slot 1 turns into a free slot
    // without a delete button.
    EXPECT_EQ(Slot(0).ArchiveID, b->ID);
    EXPECT_EQ(Slot(1).Owner().Name(), "item_new");
    EXPECT_FALSE(Slot(1).DelBtn->Owner().ActiveSelf());
}

// The tapped slot has an empty stage name and a game file with ReStart set, which together begin
// the next play-through. The game keeps its ID, the player and her props, and everything tied to
// the old run is emptied before the opening starts.
TEST_F(ArchiveStage, AFinishedArchiveBeginsANewPlayThroughThatKeepsThePlayerAndHerThings) {
    const auto game = Played("SaveGameStatus_Finished", true);
    WriteGame(*game);
    WriteArchives({Entry(game->ID, "")});
    Start();
    stack->ShowPage("Page_Archive", false);
    zn::Runtime::Frame();
    // The volume and the warp action are moved away from the values expected later, 1 and "Warp",
    // so the checks prove that the tap resets them.
    zn::Audio::SetMasterVolume(0.2f);
    LMapStatus::WarpActionName("Transmit");

    // Set by hand as if a gate had been left open; the tap has to clear it and to raise
    // IsGameFirstOpened, which starts out false here.
    Model::Logic::LGateShare::Instance().IsOpened = true;
    LMapStatus::IsGameFirstOpened = false;
    Tap(Slot(0).Owner());
    // The gate that was left is closed without a fresh game status.
    EXPECT_FALSE(Model::Logic::LGateShare::Instance().IsOpened);
    EXPECT_TRUE(LMapStatus::IsGameFirstOpened);
    // Bound only after the tap: GStatus may point to another object by then, and a reference taken
    // earlier would still show the old one.
    const IMGame& now = *StatusManager::Instance().GStatus;
    EXPECT_EQ(now.ID, game->ID);
    EXPECT_TRUE(now.MapStatusList.empty());
    ASSERT_EQ(now.RoleStatusList.size(), 1u);
    const IMRole& player = *now.RoleStatusList[0];
    EXPECT_EQ(player.RoleID, 540);
    EXPECT_TRUE(player.TaskList.empty());
    ASSERT_EQ(player.PropsList.size(), 1u);
    EXPECT_EQ(player.PropsList[0]->PropID, 7);
    // The prop itself stays with the player, but the gate it was found in, 12, is forgotten.
    EXPECT_EQ(player.PropsList[0]->GateID, 0);
    EXPECT_EQ(now.GameTimeLength, 0);
    EXPECT_TRUE(now.RandomLockList.empty());
    EXPECT_TRUE(now.GuideAlreadyList.empty());
    EXPECT_FLOAT_EQ(zn::Audio::MasterVolume(), 1);
    EXPECT_EQ(LMapStatus::WarpActionName(), "Warp");
    EXPECT_TRUE(LMapStatus::IsGameFirstOpened);
    EXPECT_EQ(stack->PageCount(), 0);
    zn::Runtime::Frame();
    EXPECT_EQ(zn::Scene::CurrentName(), "startop");
}

// A finished archive whose file is gone leaves another game in memory; that one must not begin again.
TEST_F(ArchiveStage, AFinishedArchiveWithoutItsFileLeavesTheGameInMemoryAlone) {
    // The archive is listed, but no game file is written for it.
    WriteArchives({Entry("SaveGameStatus_Gone", "")});
    // ReStart is true here too, so that flag alone cannot tell this game from the tapped one; only
    // the ID differs.
    const auto inMemory = Played("SaveGameStatus_Other", true);
    StatusManager::Instance().GStatus = inMemory;
    Start();
    stack->ShowPage("Page_Archive", false);
    zn::Runtime::Frame();

    Tap(Slot(0).Owner());
    // With nothing to load, the tap is treated like one on a free slot and leads to the mode page.
    EXPECT_EQ(TopPage(), "Page_SelectModel");
    EXPECT_EQ(StatusManager::Instance().GStatus, inMemory);
    // The same pointer is not proof enough, since a play-through could clear the game in place.
    // The contents are therefore compared with what Played put in.
    EXPECT_EQ(inMemory->MapStatusList.size(), 1u);
    EXPECT_EQ(inMemory->RoleStatusList.size(), 2u);
    EXPECT_EQ(inMemory->RoleStatusList[0]->TaskList.size(), 1u);
    EXPECT_EQ(inMemory->RoleStatusList[0]->PropsList[0]->GateID, 12);
    EXPECT_EQ(inMemory->GameTimeLength, 512);
    zn::Runtime::Frame();
    EXPECT_NE(zn::Scene::CurrentName(), "startop");
}

// Checks the table of gates by itself first and then its use by a tap on a slot.
TEST_F(ArchiveStage, SavesInABossAreaResumeAtTheGateBeforeItsEntryPoint) {
    const struct {
        const char *saved, *entered;
    } cases[] = {
        {"Shadowland", "Desperateplace_sewer"},
        {"Devil's room", "Distant_capital"},
        {"Death Purgatory", "Burning battlefield"},
        {"another dimension", "Giant baby's home"},
        {"Silent_Creek", ""},
        {"shadowland", ""},
    };
    // An empty result means that the stage has no replacement. The names are compared with their
    // case, so "Shadowland" is found and "shadowland" is not.
    for (const auto& [saved, entered] : cases) EXPECT_EQ(Control_ArchiveItem::ResumeGateFor(saved), entered) << saved;

    WriteArchives({Entry("SaveGameStatus_Boss", "Devil's room")});
    Start();
    stack->ShowPage("Page_Archive", false);
    zn::Runtime::Frame();
    LMapStatus::IsGameFirstOpened = false;
    Tap(Slot(0).Owner());
    // The tap writes the replacement into the slot itself: Devil's room becomes Distant_capital.
    EXPECT_EQ(Slot(0).StageName, "Distant_capital");
    EXPECT_TRUE(LMapStatus::IsGameFirstOpened);
    EXPECT_EQ(TopPage(), "Page_Archive");
}

// By keys: a direction moves among the slots and Enter takes the slot; on the mode page moving to a mode chooses
// and describes it, and Enter begins the game. Taps still act once.
TEST_F(ArchiveStage, TheKeysWalkFromAFreeSlotThroughTheModePageToANewGame) {
    auto& other = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    other = std::make_shared<Model::InstanceModel::IMOtherStatus>();
    other->InitMapping();
    other->SetHandlePlan(0);
    Start();
    stack->ShowPage("Page_Archive", false);
    zn::Runtime::Frame();
    // No slot is selected at first, so the first direction key lands on slot 0 instead of moving
    // past it.
    PressKey(zn::Key::DownArrow);
    EXPECT_TRUE(Slot(0).IsSelected());
    PressKey(zn::Key::Return);
    ASSERT_EQ(TopPage(), "Page_SelectModel");

    auto& page = Page<Page_SelectModel>("Page_SelectModel");
    zn::SceneObject& roguelike = *page.MenuObj->FindChild("roguelike");
    // The choice has to be on roguelike after two presses; where it stands after the first is not
    // checked.
    PressKey(zn::Key::RightArrow);
    PressKey(zn::Key::RightArrow);
    EXPECT_TRUE(roguelike.GetComponent<Control_ListViewItem>()->IsSelected());
    EXPECT_TRUE(roguelike.FindChild("Text")->ActiveSelf());
    EXPECT_EQ(page.ModelInfo->text, Text("ui_1497"));
    // Taken after the moves, so the change seen below can come only from Enter.
    const auto before = StatusManager::Instance().GStatus;
    PressKey(zn::Key::Return);
    EXPECT_NE(StatusManager::Instance().GStatus, before);
    EXPECT_EQ(StatusManager::Instance().GStatus->GameModel, GameModelType::Roguelike);
}
