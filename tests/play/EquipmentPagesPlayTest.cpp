// What she carries and wears, in the shipped game: the character menu's equipment tab shows her potion, weapon
// and side weapons; at the smith's in the town a side weapon for sale is refused while she is short of gold, is
// paid for when bought, replaces the weapon in the tapped slot and leaves that one on the ground, and the page
// cannot be closed while the install runs; the reed spear on sale goes into her hand; the inn's wardrobe changes
// her hair, its colour and her clothes, and she goes on to the next gate so. Each change shows on her figure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/InputCode.h"
#include "Model/InstanceModel/HairColor.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "play/PageChecks.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/pages/Control_PropInfo.h"
#include "ui/pages/Control_PropInfoItem.h"
#include "ui/pages/Page_Equipment.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "world/PropsTrigger.h"

namespace zn::test {
namespace {

using Model::Logic::LPlayerStatus;

constexpr int kKnife = 150, kStarVolley = 710, kBoomerang = 711, kSpear = 2200;

class EquipmentPagesPlay : public PlayFixture {
public:
    void TakeShot(const std::string& name) const { Shot(name); }

protected:
    static std::string TextOf(SceneObject& root, const std::string& path) {
        SceneObject* o = root.FindChild(path);
        auto* text = o ? o->GetComponent<Text>() : nullptr;
        return text ? text->text : "";
    }
    static std::string HintText() {
        auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
        return hint && hint->Owner().ActiveInHierarchy() && hint->LbMsg ? hint->LbMsg->text : "";
    }
    // Brings her to the smith's wares (items far from the camera sleep), walks her up to the item and takes it
    // once the item box shows it.
    static bool StepUpAndTake(const char* item) {
        Put(Vec3(-8, 0.2f, 0), true);
        RunUntil([item] { return Scene::Find(item) != nullptr; }, 180);
        SceneObject* target = Scene::Find(item);
        if (!target) return false;
        Put(target->Position() + Vec3(-1.2f, 0.2f, 0), true);
        Runtime::Frames(10);
        return WalkToAndTake(item, 240);
    }
    // In the town, her life kept up, with `gold` to spend.
    static bool InTown(int gold) {
        if (!Enter("StarRiver town")) return false;
        Runtime::Frames(30);
        KeepHerAlive();
        Record().Gold = gold;
        return true;
    }
    // She takes the knife on sale and the side-weapon page opens for it.
    static bool OpenForTheKnife() { return StepUpAndTake("Knife_OnSale") && TopPage() == "Page_WeaponChage"; }
    static SceneObject& Slot(int i) {
        SceneObject& content = Child(Top(), "Panel/List/Content");
        EXPECT_GT(content.Children().size(), static_cast<size_t>(i));
        return *content.Children().at(static_cast<size_t>(i));
    }
    static SceneObject* FigurePart(const std::string& name) {
        std::vector<SceneObject*> todo{&Heroine().Owner()};
        while (!todo.empty()) {
            SceneObject* o = todo.back();
            todo.pop_back();
            if (o->Name() == name) return o;
            for (SceneObject* c : o->Children()) todo.push_back(c);
        }
        return nullptr;
    }
    static bool PartShown(const std::string& name) {
        SceneObject* o = FigurePart(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->ActiveInHierarchy();
    }
    void ShotInBothLanguages(const std::string& name) { PageChecks::ShotInBothLanguages(*this, name, Top); }
    // Walks her to the inn's wardrobe and opens it.
    static bool OpenWardrobe() {
        SceneObject* wardrobe = Scene::Find("Tips_Wardrobe");
        if (!wardrobe) return false;
        Put(wardrobe->Position() + Vec3(0, 0.2f, 0), true);
        Runtime::Frames(30);
        Tap(Key::R, 10);
        return TopPage() == "Page_ClothesChange";
    }
    static DialogBoxWindow& Box() { return *AppUI::Instance->GetWindow<DialogBoxWindow>(); }
    static Control_PropInfo& Card() {
        auto* card = Child(Top(), "Panel/DropPropInfo").GetComponent<Control_PropInfo>();
        EXPECT_NE(card, nullptr);
        return *card;
    }
    static bool Dropped(int propsID) {
        for (PropsTrigger* t : Scene::FindComponents<PropsTrigger>())
            if (t->PropsID == propsID) return true;
        return false;
    }
};

TEST_F(EquipmentPagesPlay, TheEquipmentTabShowsHerPotionWeaponAndSideWeapons) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(30);
    Tap(Key::Home, 5);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    TapObject(Child(Top(), "MenuBar/equipment"));
    Runtime::Frames(5);
    ASSERT_EQ(TopPage(), "Page_Equipment");
    SceneObject& page = Top();
    EXPECT_TRUE(Child(page, "MenuBar/equipment/Selected").ActiveSelf()) << "the tab bar marks its own tab";
    EXPECT_EQ(TextOf(page, "Prop2Info/Head/Name"), "Gate Blade 1");
    EXPECT_TRUE(Child(page, "Prop1Info").ActiveSelf());
    ASSERT_EQ(Record().OtherWeaponList.size(), 2u);
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kStarVolley);
    EXPECT_TRUE(TextOf(page, "Prop3Info/Head/Name").starts_with("Star Volley"));
    ShotInBothLanguages("equipment_page");

    // A side-weapon slot emptied shows its place as empty; the page rebuilds each time it opens.
    Record().OtherWeaponList[1]->PropsID = 0;
    TapObject(Child(Top(), "BtnBack"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo") << "over her card the page only closes itself";
    TapObject(Child(Top(), "MenuBar/equipment"));
    Runtime::Frames(3);
    EXPECT_FALSE(Child(Top(), "Prop4Info").ActiveSelf());
    EXPECT_TRUE(Child(Top(), "Prop4Empty").ActiveInHierarchy());
    Tap(Key::Escape, 3);
    EXPECT_EQ(TopPage(), "Page_PlayerInfo");

    // Right over the battle page, closing it lets play go on.
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_BattleUI");
    UIUtility::OpenWindow(true);
    AppUI::Instance->GetWindow<PagesWindow>()->ShowPage("Page_Equipment", false);
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_Equipment");
    TapObject(Child(Top(), "BtnBack"));
    Runtime::Frames(3);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_FALSE(Model::Logic::LGame::IsUIOpen);
    // The battle page itself is never closed by it.
    auto* equipment = AppUI::Instance->GetPage<Page_Equipment>();
    ASSERT_NE(equipment, nullptr);
    equipment->Close();
    EXPECT_EQ(TopPage(), "Page_BattleUI");
}

TEST_F(EquipmentPagesPlay, AShopSideWeaponIsPaidForAndCannotBeClosedAwayWhileItGoesIn) {
    // Short of gold the item box itself refuses; with the price she may open the page.
    ASSERT_TRUE(InTown(50));
    ASSERT_TRUE(StepUpAndTake("Knife_OnSale"));
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    Record().Gold = 100;
    Tap(Key::R, 5);
    ASSERT_EQ(TopPage(), "Page_WeaponChage");
    SceneObject& page = Top();
    EXPECT_EQ(TextOf(page, "Panel/DropPropInfo/Head/Name"), "Throwing Knife 1");
    Runtime::Frames(160);  // the item box's refusal fades first
    ShotInBothLanguages("weapon_change");

    // Gold spent meanwhile: the slide ends in the refusal and the page stays.
    Record().Gold = 50;
    TapObject(Slot(0));
    Runtime::Frames(30);
    EXPECT_EQ(HintText(), "Not enough gold");
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    EXPECT_EQ(TopPage(), "Page_WeaponChage");
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kStarVolley);

    // With just the price: the slot is full, so she is asked; during the slide and the swap neither the close
    // button nor the back key closes the page, and the other slot takes no tap.
    Record().Gold = 80;
    TapObject(Slot(0));
    TapObject(Slot(1));
    TapObject(Child(Top(), "Panel/BtnClose"));
    Tap(Key::Escape, 1);
    EXPECT_EQ(TopPage(), "Page_WeaponChage");
    Runtime::Frames(25);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    auto* box = AppUI::Instance->GetWindow<DialogBoxWindow>();
    EXPECT_EQ(TextOf(box->Owner(), "Content"), "");
    TapObject(box->BtnSubmit->Owner());
    Runtime::Frames(1);
    TapObject(Child(Top(), "Panel/BtnClose"));
    Tap(Key::Escape, 1);
    EXPECT_EQ(TopPage(), "Page_WeaponChage") << "the swap is still flying";
    Runtime::Frames(20);
    EXPECT_EQ(TopPage(), "Page_BattleUI") << "the install closes its page and only its page";
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kKnife);
    EXPECT_EQ(Record().OtherWeaponList[1]->PropsID, kBoomerang);
    EXPECT_EQ(Record().Gold, 0) << "bought at its price";
    EXPECT_EQ(Scene::Find("Knife_OnSale"), nullptr);
    // The star volley lies at her feet, to be taken again.
    bool dropped = false;
    for (PropsTrigger* t : Scene::FindComponents<PropsTrigger>()) dropped = dropped || t->PropsID == kStarVolley;
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(PartShown("Zirireve_OtherWeapon_Knife_Throw")) << "the knife hangs at her hip";
    EXPECT_FALSE(PartShown("Zirireve_OtherWeapon_Star_Volley"));
    Shot("knife_at_her_hip");
}

TEST_F(EquipmentPagesPlay, WithBothSlotsEmptyTheSecondSlotChosenByKeysFillsTheFirst) {
    ASSERT_TRUE(InTown(500));
    for (auto& slot : Record().OtherWeaponList) slot->PropsID = 0;
    ASSERT_TRUE(OpenForTheKnife());
    // By keys: the arrows step onto the second slot and Enter takes it, as a tap would.
    Tap(Key::RightArrow, 2);
    Tap(Key::RightArrow, 2);
    auto* keys = Child(Top(), "Panel/List/Content").GetComponent<Control_PressToMove>();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->CurrentSelectedItem.Get(), &Slot(1));
    Tap(Key::Return, 1);
    Runtime::Frames(40);
    EXPECT_FALSE(DialogBoxWindow::IsShow) << "an empty slot is filled without a question";
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kKnife);
    EXPECT_EQ(Record().OtherWeaponList[1]->PropsID, 0);
    EXPECT_EQ(Record().Gold, 420);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
}

TEST_F(EquipmentPagesPlay, APageTakenDownDuringTheSlideInstallsNothing) {
    ASSERT_TRUE(InTown(500));
    for (auto& slot : Record().OtherWeaponList) slot->PropsID = 0;
    ASSERT_TRUE(OpenForTheKnife());
    TapObject(Slot(0));
    Runtime::Frames(5);
    // A root page frees every page over it, this one in the middle of its slide.
    AppUI::Instance->GetWindow<PagesWindow>()->ShowPage("Page_BattleUI", true);
    Runtime::Frames(40);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, 0);
    EXPECT_EQ(Record().Gold, 500);
    EXPECT_NE(Scene::Find("Knife_OnSale"), nullptr) << "the knife still lies for sale";
}

// The replace question can end without its answer: her record gone when the answer comes, or the shared box
// hidden by another caller. Either way nothing is installed and the page is free again: it closes, and opened
// anew its card stands where it first stood, not where the last slide left it.
TEST_F(EquipmentPagesPlay, AQuestionEndedWithoutItsAnswerLeavesThePageFree) {
    ASSERT_TRUE(InTown(500));
    ASSERT_TRUE(OpenForTheKnife());
    const float home = Card().Owner().Position().y;

    TapObject(Slot(0));
    Runtime::Frames(25);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    EXPECT_NE(Card().Owner().Position().y, home) << "the card slid to the slot";
    // The answer comes while no record is hers.
    const int role = Record().RoleID;
    auto& held = Record();
    held.RoleID = role + 1;
    Box().OnSubmit(Box().BtnSubmit->Owner());
    held.RoleID = role;
    EXPECT_FALSE(DialogBoxWindow::IsShow);
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_BattleUI") << "the page closes";
    EXPECT_EQ(Record().Gold, 500);
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kStarVolley);
    ASSERT_NE(Scene::Find("Knife_OnSale"), nullptr);

    Tap(Key::R, 5);
    ASSERT_EQ(TopPage(), "Page_WeaponChage");
    EXPECT_FLOAT_EQ(Card().Owner().Position().y, home) << "opened anew, the card stands at its place";
    TapObject(Slot(0));
    Runtime::Frames(25);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    // Another caller takes the box away.
    Box().Hide();
    Runtime::Frames(2);
    Tap(Key::Escape, 3);
    EXPECT_EQ(TopPage(), "Page_BattleUI") << "the page closes";
    EXPECT_EQ(Record().Gold, 500);
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kStarVolley);
    EXPECT_NE(Scene::Find("Knife_OnSale"), nullptr);
}

// Freed during the swap (the install is already made), the page lands its flying icons at once: no copy goes on
// moving over slots given back to the pool, and the card and slot icons show when they are used next.
TEST_F(EquipmentPagesPlay, APageTakenDownDuringTheSwapLeavesNoIconInFlight) {
    ASSERT_TRUE(InTown(500));
    ASSERT_TRUE(OpenForTheKnife());
    SceneObject& cardIcon = Card().ImageIcon->Owner();
    SceneObject& slot = Slot(0);
    SceneObject& slotIcon = slot.GetComponent<Control_PropInfoItem>()->ImageIcon->Owner();
    const int cardParts = cardIcon.Parent()->ChildCount(), slotParts = slotIcon.Parent()->ChildCount();

    TapObject(slot);
    Runtime::Frames(25);
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    TapObject(Box().BtnSubmit->Owner());
    Runtime::Frames(2);
    ASSERT_FALSE(cardIcon.ActiveSelf()) << "the icons are in flight";
    ASSERT_EQ(cardIcon.Parent()->ChildCount(), cardParts + 1);

    AppUI::Instance->GetWindow<PagesWindow>()->ShowPage("Page_BattleUI", true);
    Runtime::Frames(1);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_TRUE(cardIcon.ActiveSelf());
    EXPECT_TRUE(slotIcon.ActiveSelf());
    EXPECT_EQ(cardIcon.Parent()->ChildCount(), cardParts) << "no copy left flying";
    EXPECT_EQ(slotIcon.Parent()->ChildCount(), slotParts);
    // What was paid for stays installed.
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kKnife);
    EXPECT_EQ(Record().Gold, 420);
    EXPECT_TRUE(Dropped(kStarVolley));
    Runtime::Frames(30);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
}

// A record from an older or damaged save may hold fewer than two side-weapon slots. The page makes the record up
// to two: the second slot takes the weapon beside the first, and an empty record takes it at all.
TEST_F(EquipmentPagesPlay, AShortSideWeaponRecordIsMadeUpToTwoSlots) {
    ASSERT_TRUE(InTown(500));
    Record().OtherWeaponList.resize(1);
    ASSERT_TRUE(OpenForTheKnife());
    ASSERT_EQ(Record().OtherWeaponList.size(), 2u);
    EXPECT_EQ(Record().OtherWeaponList[1]->KeyCode, Model::Entity::InputCode::Skill2);
    TapObject(Slot(1));
    Runtime::Frames(40);
    EXPECT_FALSE(DialogBoxWindow::IsShow) << "an empty slot asks nothing";
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kStarVolley) << "the first slot is kept";
    EXPECT_EQ(Record().OtherWeaponList[1]->PropsID, kKnife);
    EXPECT_FALSE(Dropped(kStarVolley));
}

TEST_F(EquipmentPagesPlay, AnEmptySideWeaponRecordTakesTheWeapon) {
    ASSERT_TRUE(InTown(500));
    Record().OtherWeaponList.clear();
    ASSERT_TRUE(OpenForTheKnife());
    TapObject(Slot(0));
    Runtime::Frames(40);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    ASSERT_EQ(Record().OtherWeaponList.size(), 2u);
    EXPECT_EQ(Record().OtherWeaponList[0]->PropsID, kKnife);
    EXPECT_EQ(Record().OtherWeaponList[0]->KeyCode, Model::Entity::InputCode::Skill1);
    EXPECT_EQ(Record().Gold, 420);
}

TEST_F(EquipmentPagesPlay, TheReedSpearGoesIntoHerHand) {
    ASSERT_TRUE(Enter("StarRiver town"));
    Runtime::Frames(30);
    Record().Gold = 200;
    EXPECT_TRUE(PartShown("Zirireve_weapon_GP01"));
    ASSERT_TRUE(StepUpAndTake("Spear_OnSale"));
    Runtime::Frames(10);
    EXPECT_EQ(Record().Gold, 50);
    bool wears = false;
    for (const auto& piece : *Record().EquipmentList) wears = wears || piece->PropsID == kSpear;
    EXPECT_TRUE(wears);
    EXPECT_TRUE(PartShown("Zirireve_weapon_RS01"));
    EXPECT_FALSE(PartShown("Zirireve_weapon_GP01"));
    // Her blows go with any weapon in her hand.
    for (const auto& cast : *Record().SkillCastList) {
        if (cast->SkillID == 1001) {
            EXPECT_TRUE(cast->IsEnable);
        }
    }
    Shot("spear_in_hand");

    // The strengthen page raises the spear's level.
    Record().Gold = 400;
    AppUI::Instance->GetWindow<PagesWindow>()->ShowPage("Page_StrengthenDetail", false);
    Runtime::Frames(5);
    ASSERT_EQ(TopPage(), "Page_StrengthenDetail");
    SceneObject& page = Top();
    TapObject(Child(page, "Menu/Content/equipmen"));
    Runtime::Frames(5);
    SceneObject* spear = nullptr;
    std::string names;
    for (SceneObject* item : Child(page, "UpgradeList/Content").Children()) {
        const std::string name = item->FindChild("Name")->GetComponent<Text>()->text;
        names += name + "; ";
        if (item->ActiveSelf() && name.starts_with("Reed Spear")) spear = item;
    }
    ASSERT_NE(spear, nullptr) << names;
    TapObject(*spear);
    Runtime::Frames(3);
    TapObject(*spear->FindChild("BtnUpgrade"));
    Runtime::Frames(3);
    EXPECT_EQ(Record().Gold, 50);
    int level = 0;
    for (const auto& up : Record().EquipmentUpgradeList)
        if (up->PropsSignal == "Spear_RS") level = up->Level;
    EXPECT_EQ(level, 2);
    EXPECT_TRUE(PartShown("Zirireve_weapon_RS01"));
}

TEST_F(EquipmentPagesPlay, TheWardrobeChangesHerHairItsColourAndHerClothes) {
    ASSERT_TRUE(Enter("StarRiver town"));
    Runtime::Frames(30);
    ASSERT_TRUE(OpenWardrobe());
    EXPECT_TRUE(Heroine().IsPause) << "she stands still while the wardrobe is open";
    SceneObject& cells = Child(Top(), "Panel/List/Cells");
    EXPECT_EQ(cells.Children().at(0)->Name(), "item_394");
    EXPECT_EQ(cells.Children().at(4)->Name(), "item4") << "past her four hair styles the cells are empty";
    EXPECT_TRUE(PartShown("Zirireve_Hair_Hair01_Crown"));
    ShotInBothLanguages("wardrobe");

    TapObject(Child(cells, "item_396"));
    Runtime::Frames(5);
    EXPECT_TRUE(PartShown("Zirireve_Hair_Hair02_Bob"));
    EXPECT_FALSE(PartShown("Zirireve_Hair_Hair01_Crown"));
    EXPECT_TRUE(Child(cells, "item_396/clothesitem/eicon").ActiveSelf()) << "the worn mark moves";
    EXPECT_FALSE(Child(cells, "item_394/clothesitem/eicon").ActiveSelf());

    TapObject(Child(cells, "HairColorItem_Red"));
    Runtime::Frames(5);
    EXPECT_EQ(Record().HairColor, Model::InstanceModel::HairColor::Red);
    auto* hair = FigurePart("Zirireve_Hair_Hair02_Crown")->GetComponent<MeshRenderer>();
    ASSERT_NE(hair, nullptr);
    EXPECT_NEAR(hair->GetMaterial()->GetColor("_MainColor").r, 0.545f, 0.01f);
    EXPECT_TRUE(Child(cells, "HairColorItem_Red/clothesitem/eicon").ActiveSelf());

    // A colour cell named after no colour changes nothing, but she still turns and the cells are bound again.
    SceneObject& odd = Child(cells, "HairColorItem_Blue");
    odd.SetName("HairColorItem_Pink");
    Record().HairColor = Model::InstanceModel::HairColor::Black;
    TapObject(odd);
    Runtime::Frames(3);
    EXPECT_EQ(Record().HairColor, Model::InstanceModel::HairColor::Black);
    EXPECT_TRUE(Child(cells, "HairColorItem_Black/clothesitem/eicon").ActiveSelf()) << "bound again";
    EXPECT_FALSE(Child(cells, "HairColorItem_Red/clothesitem/eicon").ActiveSelf());
    EXPECT_EQ(Heroine().ani->GetCurrentStateInfo().nameHash, ASNH::NPCStory10);
    odd.SetName("HairColorItem_Blue");
    Record().HairColor = Model::InstanceModel::HairColor::Red;

    TapObject(Child(cells, "item_395"));
    Runtime::Frames(5);
    EXPECT_TRUE(PartShown("Zirireve_Fashion_Fashion02_Coat"));
    EXPECT_FALSE(PartShown("Zirireve_Fashion_Fashion01_Skirt"));
    // A cell without an item takes no tap.
    TapObject(Child(cells, "item9"));
    Runtime::Frames(3);
    Shot("wardrobe_changed");

    TapObject(Child(Top(), "Panel/BtnClose"));
    Runtime::Frames(5);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_FALSE(Heroine().IsPause) << "closing lets her move again";

    // Through the east gate to the creek: she arrives there as she was dressed, her hair still dyed.
    Put(Vec3(57.5f, 0.2f, 0), true);
    Runtime::Frames(30);
    Input::InjectKey(Key::D, true);
    const bool left = RunUntil([] { return Model::Logic::LMapStatus::InGateChange; }, 240);
    Input::InjectKey(Key::D, false);
    ASSERT_TRUE(left);
    ASSERT_TRUE(RunUntil(
        [] {
            return Scene::CurrentName() == "Silent_Creek" && !Model::Logic::LMapStatus::InGateChange &&
                   LPlayerStatus::GetCurrentPlayer();
        },
        1200));
    Runtime::Frames(30);
    EXPECT_TRUE(PartShown("Zirireve_Fashion_Fashion02_Coat"));
    EXPECT_TRUE(PartShown("Zirireve_Hair_Hair02_Bob"));
    auto* dyed = FigurePart("Zirireve_Hair_Hair02_Bob")->GetComponent<MeshRenderer>();
    ASSERT_NE(dyed, nullptr);
    EXPECT_NEAR(dyed->GetMaterial()->GetColor("_MainColor").r, 0.545f, 0.01f);
}

// The old outfit is never listed among what she owns, but while she wears it (an old save) it is listed, marked
// as worn.
TEST_F(EquipmentPagesPlay, TheOldOutfitIsListedOnlyWhileSheWearsIt) {
    constexpr int kOldOutfit = 397;
    ASSERT_TRUE(Enter("StarRiver town"));
    Runtime::Frames(30);
    auto owned = std::make_shared<Model::InstanceModel::IMRoleProps>();
    owned->PropID = kOldOutfit;
    owned->Num = 1;
    Record().PropsList.push_back(owned);
    ASSERT_TRUE(OpenWardrobe());
    const auto Listed = [] {
        int n = 0;
        for (SceneObject* cell : Child(Top(), "Panel/List/Cells").Children()) n += cell->Name() == "item_397";
        return n;
    };
    EXPECT_EQ(Listed(), 0) << "owned, it is not listed";
    TapObject(Child(Top(), "Panel/BtnClose"));
    Runtime::Frames(5);

    bool dressed = false;
    for (const auto& piece : *Record().EquipmentList)
        if (piece->Slot == Model::Entity::EquipmentSlot::Fashion) {
            piece->PropsID = kOldOutfit;
            dressed = true;
        }
    ASSERT_TRUE(dressed);
    ASSERT_TRUE(OpenWardrobe());
    ASSERT_EQ(Listed(), 1) << "worn, it is listed once";
    EXPECT_TRUE(Child(Top(), "Panel/List/Cells/item_397/clothesitem/eicon").ActiveSelf());
}

}  // namespace
}  // namespace zn::test
