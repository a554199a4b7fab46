// The rules of the character pages on the shipped tables, in the creek: what an upgrade entry shows and when it
// is refused, how a command is drawn, the player card's time, the licence's gold cup line, where the chip slots
// sit and what the change page lets into a slot, and the tab bar's way with the page stack and the exit question.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/QualityType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "play/PageChecks.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/pages/Control_Menu.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/pages/Page_CharacterInfo.h"
#include "ui/pages/Page_MChipsChange.h"
#include "ui/pages/Page_StrengthenDetail.h"
#include "utility/ZkrvResource.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/PropsTrigger.h"

namespace zn::test {
namespace {

using Model::InstanceModel::IMRoleEquipmentUpgrade;
using Model::InstanceModel::IMRoleFunctional;
using Model::InstanceModel::IMRoleSkillCast;
using Model::Logic::LPlayerStatus;

// Each test starts in the creek with the strengthen page open on top of the battle page. A test
// about another page closes this one first, so that its own page lies directly on the battle page
// and page counts come out as expected.
class CharacterPageRules : public PlayFixture {
public:
    void TakeShot(const std::string& name) const { Shot(name); }

protected:
    // A failed ASSERT here only leaves SetUp, but gtest then skips the test body, so the tests may
    // use page without checking it for null. The base SetUp must run first, since Enter and the
    // page stack build on it.
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(Enter("Silent_Creek"));
        Stack().ShowPage("Page_StrengthenDetail", false);
        Runtime::Frames(3);
        page = AppUI::Instance->GetPage<Page_StrengthenDetail>();
        ASSERT_NE(page, nullptr);
    }
    static PagesWindow& Stack() { return *AppUI::Instance->GetWindow<PagesWindow>(); }
    // Yields an empty string when the hint window is missing, hidden or has no label. The check
    // for an active window keeps the text of a hint that has already gone from being read as a new
    // one.
    static std::string HintText() {
        auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
        return hint && hint->Owner().ActiveInHierarchy() && hint->LbMsg ? hint->LbMsg->text : "";
    }
    static std::string TextOf(const Ref<Text>& t) { return t ? t->text : "<none>"; }
    // An upgrade entry of the page's list loaded with a record of our own.
    Control_UpgradeItem& Entry(std::any record) {
        // Always reloads the first row of the list, which must therefore have at least one. The
        // any holds a shared_ptr, so the test and the row share one record, and a level bought
        // through the row shows in the test's own pointer.
        SceneObject* content = page->UpgradeList->Content.Get();
        auto& item = *content->Child(0).GetComponent<Control_UpgradeItem>();
        item.LoadData(std::move(record));
        return item;
    }
    // An emphasisID of 0 stands for a skill at level 0, with nothing bought yet; row 5 of the
    // rising cut reads as level 5.
    static std::shared_ptr<IMRoleSkillCast> Cast(int skill, int emphasisID) {
        auto cast = std::make_shared<IMRoleSkillCast>();
        cast->SkillID = skill;
        cast->EmphasisID = emphasisID;
        cast->IsInherentSkills = true;
        return cast;
    }

    // Set afresh by SetUp for every test, as gtest builds a new fixture each time. Tests that
    // close the strengthen page must not use it afterwards.
    Page_StrengthenDetail* page = nullptr;
};

TEST_F(CharacterPageRules, EntriesShowTheirLevelCostAndEndAndRefuseWhatCannotBeBought) {
    // The rising cut at level 5 (emphasis row 5) is finished; a further level is refused.
    auto top = Cast(3, 5);
    // Bound once and used to the end: later calls of Entry load other records into this same row,
    // so item shows whichever record was loaded last.
    Control_UpgradeItem& item = Entry(top);
    EXPECT_EQ(TextOf(item.Level), "Lv.5/5");
    EXPECT_TRUE(item.IsDone());
    // Plenty of gold, so that the refusal can only come from the level.
    Record().Gold = 5000;
    page->Upgrade(&item);
    EXPECT_EQ(HintText(), "Highest level reached.");

    // A skill without emphasis rows (and not yet enabled): the cost says so and the upgrade finds no row.
    auto locked = Cast(1, 0);
    locked->IsEnable = false;
    Entry(locked);
    EXPECT_EQ(item.Icon->sprite, ZkrvResource::Load<Sprite>("SkillIcon/lock"));
    EXPECT_EQ(TextOf(item.NeedUse), "10000000");
    // The price shown, 10000000, is far above her 5000 gold, yet the hint speaks of the missing
    // level: the next row is looked up before gold is compared.
    page->Upgrade(&item);
    EXPECT_EQ(HintText(), "There is no next level.");
    EXPECT_EQ(Record().Gold, 5000);

    // A weapon of a sign without level rows counts as finished at "-1" and offers no button.
    auto weapon = std::make_shared<IMRoleEquipmentUpgrade>();
    weapon->Type = Model::Entity::EquipmentType::Weapon;
    weapon->PropsSignal = "NoSuchSign";
    Entry(weapon);
    EXPECT_EQ(TextOf(item.Level), "Lv.0/-1");
    // The row is selected first, so that the missing button can't be put down to the entry not
    // being chosen.
    item.SetSelected(true);
    EXPECT_FALSE(item.BtnUpgrade->Owner().ActiveSelf());

    // The triple jump before the double jump: gold is tested first, then the jump.
    auto thrice = std::make_shared<IMRoleFunctional>();
    thrice->EntityID = 7;
    Entry(thrice);
    EXPECT_FALSE(item.Owner().ActiveSelf()) << "hidden until she can jump twice";
    Record().Gold = 10;
    // Calls the page directly instead of pressing the button, so the refusals are tested even
    // though the entry is hidden.
    page->Upgrade(&item);
    EXPECT_EQ(HintText(), "Not enough gold.");
    Record().Gold = 5000;
    page->Upgrade(&item);
    EXPECT_EQ(HintText(), "Learn the double jump first.");
    EXPECT_EQ(Record().Gold, 5000);
    EXPECT_EQ(thrice->Level, 0);

    // An enhancement at its last level costs the price out of reach and is finished.
    auto twice = std::make_shared<IMRoleFunctional>();
    twice->EntityID = 6;
    twice->Level = 1;
    Entry(twice);
    EXPECT_EQ(TextOf(item.NeedUse), "1000000000");
    EXPECT_TRUE(item.IsDone());

    // A bought skill level takes its price and names the level row.
    auto ward = Cast(850, 0);
    Entry(ward);
    EXPECT_EQ(TextOf(item.NeedUse), "100");
    // The refusals above took nothing, so she still has 5000; the price of 100 leaves 4900, and
    // the ward goes from level 0 to 1.
    page->Upgrade(&item);
    EXPECT_EQ(Record().Gold, 4900);
    EXPECT_EQ(ward->Level(), 1);
    EXPECT_EQ(HintText(), "Upgraded!");
}

TEST_F(CharacterPageRules, ClosingRunsTheCloseActionOnceAndTheBackKeyWaitsForAnOpenBox) {
    int closed = 0;
    // The action is static and captures a local by reference, so it must be gone before this test
    // returns. The page clears it when it closes, which the last check confirms.
    Page_StrengthenDetail::OnPageClosed = [&closed] { ++closed; };
    AppUI::Instance->GetWindow<DialogBoxWindow>()->Show("", "", "?", 700, 400, nullptr, nullptr);
    Tap(Key::Escape, 2);
    EXPECT_EQ(TopPage(), "Page_StrengthenDetail") << "the key closed the box, not the page";
    Tap(Key::Escape, 2);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Page_StrengthenDetail::OnPageClosed);
}

TEST_F(CharacterPageRules, CommandsTimeAndCupLines) {
    Stack().ClosePage();
    Stack().ShowPage("Page_Skill", false);
    Runtime::Frames(3);
    auto& item =
        *AppUI::Instance->GetPage<Page_Skill>()->SkillList->Content->Child(0).GetComponent<Control_SkillItem>();
    const auto picture = [](const char* a) { return ZkrvResource::Load<Sprite>(a); };
    // The part before the colon decides the space mark: "Air" shows it, "Ground" doesn't. The
    // arrows fill Command1 to Command3 in order, and the last letter gives the key, J for Attack1
    // and K for Attack2. In "Ground:↑↓←→J" the fourth arrow finds no slot and is dropped.
    const struct {
        const char* combo;
        bool space;
        std::vector<const char*> shown;  // Command1..3 shown, in order
        Model::Entity::InputCode key;
    } cases[] = {
        {"Air:↓K", true, {"DirectionIcon/down"}, Model::Entity::InputCode::Attack2},
        {"Ground:↑↓←→J",
         false,
         {"DirectionIcon/up", "DirectionIcon/down", "DirectionIcon/left"},
         Model::Entity::InputCode::Attack1},
        {"Ground:↖↗K", false, {"DirectionIcon/leftup", "DirectionIcon/rightup"}, Model::Entity::InputCode::Attack2},
    };
    for (const auto& c : cases) {
        auto cast = Cast(850, 0);
        cast->ComboType = c.combo;
        item.LoadData(cast);
        EXPECT_EQ(item.Space->ActiveSelf(), c.space) << c.combo;
        const Ref<Image> slots[] = {item.Command1, item.Command2, item.Command3};
        // All three slots are checked, since the row is reused: the second case fills Command3,
        // and the third, with two arrows, must hide it again.
        for (size_t i = 0; i < 3; ++i) {
            const bool shown = i < c.shown.size();
            EXPECT_EQ(slots[i]->Owner().ActiveSelf(), shown) << c.combo << " slot " << i;
            if (shown) {
                EXPECT_EQ(slots[i]->sprite, picture(c.shown[i])) << c.combo;
            }
        }
        EXPECT_EQ(item.Command4->InputCode, c.key) << c.combo;
    }
    // A sign that is none of the eight arrows yields the bare folder name with no picture after
    // it.
    EXPECT_EQ(Control_SkillItem::GetSprite(U'\u2194'), "DirectionIcon/");

    // 3725.5 seconds are 1 hour (3600), 2 minutes (120) and 5.5 seconds. The parts aren't padded
    // with zeros, and the fraction shows only when there is one.
    EXPECT_EQ(Page_PlayerInfo::TimeText(3725.5), "1:2:5.5");
    EXPECT_EQ(Page_PlayerInfo::TimeText(59), "0:0:59");

    Stack().ClosePage();
    Stack().ShowPage("Page_License", false);
    Runtime::Frames(3);
    auto* licences = AppUI::Instance->GetPage<Page_License>();
    // Works on a copy of the table row, so that changing GoldSlayTime below leaves the shared
    // table as it was for other tests.
    auto row = std::make_shared<Model::Entity::ELicense>(*Model::Logic::LBase::Get<Model::Entity::ELicense>(1));
    licences->ShowInfo(row);
    EXPECT_EQ(TextOf(licences->TextGoldDescription), "Beat the boss within 8 minutes, find every magic core");
    row->GoldSlayTime = 0;
    licences->ShowInfo(row);
    EXPECT_EQ(TextOf(licences->TextGoldDescription), "Beat the boss within {0} minutes");
}

TEST_F(CharacterPageRules, ChipSlotsSitOnTheHoneycombAndTheChangePageGuardsPowerCopiesAndPrice) {
    // Eight slots to a row, 111.6 apart, so slot 7 sits at 91 + 781.2. Slot 8 starts the second
    // row, 54 further left and 96 lower; slot 16 starts the third, back at x 91 and another 96
    // down.
    const struct {
        int i;
        float x, y;
    } places[] = {{0, 91, -45}, {7, 91 + 111.6f * 7, -45}, {8, 37, -141}, {16, 91, -237}};
    for (const auto& s : places) {
        EXPECT_FLOAT_EQ(chipslots::SlotPosition(s.i).x, s.x) << s.i;
        EXPECT_FLOAT_EQ(chipslots::SlotPosition(s.i).y, s.y) << s.i;
    }

    // A 2-power chip installed, and as much power as it draws.
    Stack().ClosePage();
    auto bagged = Model::Logic::LPlayerPropsStatus::GetProps(210, 1, true, Model::Entity::QualityType::Ordinary,
                                                             nullptr, 0, false);
    ASSERT_TRUE(bagged);
    ASSERT_TRUE(LPlayerStatus::ChangeEquipment(bagged->ID, Model::Entity::EquipmentSlot::MChip));
    Record().MaxPow = 2;
    // The page takes its arguments as std::any, which gives a value back only as the exact type
    // stored, hence an int for the chip and a bool for the sale.
    const auto open = [](int chip, bool forSale) {
        Stack().ShowPage("Page_MchipChage", false, {std::any(chip), std::any(), std::any(forSale)});
        Runtime::Frames(3);
        return AppUI::Instance->GetPage<Page_MChipsChange>();
    };
    auto* change = open(210, true);
    ASSERT_NE(change, nullptr);
    SceneObject& slots = *change->InstallChipsGroupObj;
    // An occupied slot is named after the ID of its chip and the free one "new". The child is
    // looked up on each tap because those names change with the chips.
    const auto tap = [&](const std::string& name) {
        change->OnItemClicked(*slots.FindChild(name));
        Runtime::Frames(2);
    };
    // Kept as a copy, because the swap below takes this chip out of the list.
    const std::string installed = Record().ListMChips().front()->ID;
    tap("new");
    EXPECT_EQ(HintText(), "Not enough power for this chip.") << "a second copy would draw 4";
    Record().MaxPow = 10;
    tap("new");
    EXPECT_EQ(HintText(), "This chip is installed already and cannot be installed twice.");

    // The same chip may replace its own copy at the limit, and costs exactly what she has.
    Record().MaxPow = 2;
    Record().Gold = 119;
    tap(installed);
    tap(installed);
    EXPECT_EQ(HintText(), "Not enough gold");
    Record().Gold = 120;
    tap(installed);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    AppUI::Instance->GetWindow<DialogBoxWindow>()->OnSubmit(AppUI::Instance->Owner());
    Runtime::Frames(20);
    EXPECT_EQ(Record().Gold, 0);
    ASSERT_EQ(Record().ListMChips().size(), 1u);
    EXPECT_NE(Record().ListMChips().front()->ID, installed);
    EXPECT_EQ(change->TheProps->ID, 210) << "the chip taken off is offered now";

    // Into the free slot it goes with power enough; then nothing is offered.
    Record().MaxPow = 10;
    // Her gold is 0 after the swap, so this chip is offered without a price; and 211 isn't
    // installed yet, so the rule against second copies doesn't stop it. Nothing comes off a free
    // slot, which leaves TheProps null.
    change->ChangeProp(211, {});
    change->IsItForSale = false;
    tap("new");
    Runtime::Frames(20);
    EXPECT_EQ(Record().ListMChips().size(), 2u);
    EXPECT_EQ(change->TheProps, nullptr);
    tap("new");
    EXPECT_EQ(HintText(), "There is no chip to install.");
}

TEST_F(CharacterPageRules, ATabReplacesTheCharacterPageAndLeavingAsksFirst) {
    Stack().ClosePage();
    Stack().ShowPage("Page_PlayerInfo", false);
    Runtime::Frames(3);
    auto* card = AppUI::Instance->GetPage<Page_PlayerInfo>();
    SceneObject& bar = card->Menu->Owner();
    card->Menu->OnItemClicked(*bar.FindChild("skills"));
    Runtime::Frames(2);
    // The battle page, her card and the skill page.
    EXPECT_EQ(Stack().PageCount(), 3);
    auto* skills = AppUI::Instance->GetPage<Page_Skill>();
    skills->Menu->OnItemClicked(*skills->Menu->Owner().FindChild("license"));
    Runtime::Frames(2);
    EXPECT_EQ(TopPage(), "Page_License");
    EXPECT_EQ(Stack().PageCount(), 3) << "the licence page replaced the skill page";

    auto* licences = AppUI::Instance->GetPage<Page_License>();
    licences->Menu->OnItemClicked(*licences->Menu->Owner().FindChild("exit"));
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    AppUI::Instance->GetWindow<DialogBoxWindow>()->OnCancel(AppUI::Instance->Owner());
    Runtime::Frames(2);
    EXPECT_EQ(TopPage(), "Page_License");
    licences->Menu->OnItemClicked(*licences->Menu->Owner().FindChild("exit"));
    AppUI::Instance->GetWindow<DialogBoxWindow>()->OnSubmit(AppUI::Instance->Owner());
    // Leaving loads another scene, which takes a varying number of frames, so both the page and
    // the scene name are awaited, with 600 as the limit.
    EXPECT_TRUE(RunUntil([] { return TopPage() == "Page_Main" && Scene::CurrentName() == "main"; }, 600));
}

TEST_F(CharacterPageRules, TheChoiceBehindADoorDropsAnItemOrInstallsAChipAndOnlyThenOpensTheDoor) {
    Stack().ClosePage();
    SceneObject* gate = Model::Logic::LMapStatus::GateObjController->Owner().FindChild("Door_CreekGate");
    ASSERT_NE(gate, nullptr);
    auto* door = gate->GetComponent<DoorObj>();
    ASSERT_NE(door, nullptr);
    // The door shut (step 0); the choice steps it open (step 1).
    door->Step(0);
    ASSERT_EQ(door->CurrentStep, 0);
    // The choices are prop IDs joined by "|", listed in that order: index 0 is 700, the ore, and
    // index 1 is 210, the chip. The second argument names the door to open. Both are wrapped in
    // std::string, since a bare literal would be stored in the any as a const char*.
    const auto choose = [](int index) {
        Stack().ShowPage("Page_MchipSelectOne", false,
                         {std::any(std::string("700|210")), std::any(std::string("Door_CreekGate"))});
        Runtime::Frames(3);
        EXPECT_TRUE(Model::Logic::LGame::IsStop);
        auto* page = AppUI::Instance->GetPage<Page_MchipSelectOne>();
        SceneObject& item = page->MchipListView->Content->Child(index);
        EXPECT_EQ(item.FindChild("Content/Name")->GetComponent<Text>()->text, index == 0 ? "Iron Ore" : "Power Chip 1");
        page->OnItemClicked(item);
        Runtime::Frames(2);
    };

    // Three choices, for the pictures only; the page is closed without choosing before the real
    // runs begin.
    Stack().ShowPage("Page_MchipSelectOne", false,
                     {std::any(std::string("700|210|466")), std::any(std::string("Door_CreekGate"))});
    Runtime::Frames(3);
    PageChecks::ShotInBothLanguages(*this, "chip_choice", Top);
    AppUI::Instance->GetPage<Page_MchipSelectOne>()->Close();
    Runtime::Frames(2);

    // The ore drops at her feet and the door opens at once.
    choose(0);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_EQ(door->CurrentStep, 1);
    EXPECT_FALSE(Model::Logic::LGame::IsStop);
    bool dropped = false;
    for (PropsTrigger* item : Scene::FindComponents<PropsTrigger>()) dropped = dropped || item->PropsID == 700;
    EXPECT_TRUE(dropped);

    // The chip goes to the change page; given up there, the door stays as it was; installed, it opens.
    door->Step(0);
    choose(1);
    ASSERT_EQ(TopPage(), "Page_MchipChage");
    AppUI::Instance->GetPage<Page_MChipsChange>()->Close();
    Runtime::Frames(2);
    EXPECT_EQ(door->CurrentStep, 0);
    choose(1);
    ASSERT_EQ(TopPage(), "Page_MchipChage");
    auto* change = AppUI::Instance->GetPage<Page_MChipsChange>();
    change->OnItemClicked(*change->InstallChipsGroupObj->FindChild("new"));
    Runtime::Frames(20);
    // One chip in all: the run given up before this one installed nothing, yet left the choice
    // open to be made again.
    EXPECT_EQ(Record().ListMChips().size(), 1u);
    EXPECT_EQ(door->CurrentStep, 1);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
}

}  // namespace
}  // namespace zn::test
