// Gaining, stacking, using and discarding items, the item lookups, and the hot bar.
#include <gtest/gtest.h>

#include "Model/Entity/PropsRecords.h"
#include "Model/Items/ItemsFixture.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerShortcutKeyStatus.h"

namespace zn::test {
namespace {

using Model::Entity::EquipmentSlot;
using Model::Entity::QualityType;
using Model::Logic::LPlayerPropsStatus;
using Model::Logic::LPlayerShortcutKeyStatus;

// Drives gains, uses, discards and hot bar assignments against one player record and checks the
// unit counts they leave. Records in the bag are found by their ID, while gaining goes by item
// number and fills or creates records. The hot bar keeps units of its own: assigning moves them
// out of the bag, and replacing an entry brings them back. Item rows and conditions come from
// tables, some of which a test writes before its first call.
class InventoryTest : public ItemsFixture {
protected:
    // The false after the count turns off the notice, and with it the healing on gain, so these
    // calls just add units.
    LPlayerPropsStatus::PropsPtr Gain(int id, int num, QualityType quality = QualityType::Ordinary) {
        return LPlayerPropsStatus::GetProps(id, num, false, quality, nullptr, 0, false);
    }
};

TEST_F(InventoryTest, UnitsFillTheFirstOpenRecordThenNewOnesAtTheFront) {
    const auto first = Own(kPotion, 2);
    // The stack is 3: one unit completes the first record, 2 to 3, and the other four form new
    // records of 3 and 1. Each new record goes to the front, so the last, with 1 unit, is at index
    // 0 and is returned.
    const auto last = Gain(kPotion, 5);
    ASSERT_EQ(record->PropsList.size(), 3u);
    EXPECT_EQ(record->PropsList[0], last);
    EXPECT_EQ(record->PropsList[0]->Num, 1);
    EXPECT_EQ(record->PropsList[1]->Num, 3);
    EXPECT_EQ(record->PropsList[2], first);
    EXPECT_EQ(first->Num, 3);
    EXPECT_TRUE(last->IsNew);
}

TEST_F(InventoryTest, EquipmentNeverStacksAndDrawsItsOwnAttributes) {
    Gain(kSword, 2);
    ASSERT_EQ(record->PropsList.size(), 2u);
    // The sets are separate objects, so a later change to one sword does not show in the other.
    EXPECT_NE(record->PropsList[0]->Attribute, record->PropsList[1]->Attribute);
    EXPECT_EQ(record->PropsList[0]->Attribute->Attack, 30);
    EXPECT_EQ(record->PropsList[0]->EquippedPart, Model::Entity::EquipmentType::Weapon);
}

TEST_F(InventoryTest, AFashionPieceIsOwnedOnce) {
    // Three units are more than a fashion piece may have; the refused gain also brings the record
    // back to 1.
    const auto owned = Own(kDress, 3);
    EXPECT_EQ(Gain(kDress, 1), nullptr);
    EXPECT_EQ(owned->Num, 1);
    EXPECT_EQ(record->PropsList.size(), 1u);

    record->PropsList.clear();
    auto worn = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    worn->PropsID = kDress;
    worn->Attribute = std::make_shared<Model::InstanceModel::IMRoleAttribute>();
    record->EquipmentList->push_back(worn);
    EXPECT_EQ(Gain(kDress, 1), nullptr);
    EXPECT_TRUE(record->PropsList.empty());
}

TEST_F(InventoryTest, GoldIsAddedNotKept) {
    EXPECT_EQ(Gain(kGold, 3), nullptr);
    EXPECT_EQ(record->Gold, 15);
    EXPECT_TRUE(record->PropsList.empty());
}

TEST_F(InventoryTest, AHealingItemHealsWhenGainedAndIsKept) {
    WriteTable("Props", "ID,Name,Type,PropsMaxNum,HPRecover\n114,Herb,HPRecover,9,0.25\n");
    // HPRecover is a share, not points: 0.25 brings 50 to 75.
    record->CurHP = 50;
    LPlayerPropsStatus::GetProps(114, 1, true, QualityType::Ordinary, nullptr, 0, false);
    EXPECT_EQ(record->CurHP, 75);
    EXPECT_EQ(Owned(114), 1);
    LPlayerPropsStatus::GetProps(114, 1, false, QualityType::Ordinary, nullptr, 0, false);  // no notice, no heal
    EXPECT_EQ(record->CurHP, 75);
}

TEST_F(InventoryTest, UsingItems) {
    const auto book = Own(kBook, 2);
    // Use succeeds, yet the count stays: this item is not consumed by use, unlike the potion.
    EXPECT_TRUE(LPlayerPropsStatus::UseProps(book->ID, EquipmentSlot::None, false));
    EXPECT_EQ(book->Num, 2);

    const auto potion = Own(kPotion, 1);
    EXPECT_TRUE(LPlayerPropsStatus::UseProps(potion->ID, EquipmentSlot::None, false));
    EXPECT_EQ(Owned(kPotion), 0);
    // The record went with its last unit, so its ID finds nothing any more.
    EXPECT_FALSE(LPlayerPropsStatus::UseProps(potion->ID, EquipmentSlot::None, false));

    const auto empty = Own(kPotion, 0);
    EXPECT_FALSE(LPlayerPropsStatus::UseProps(empty->ID, EquipmentSlot::None, false));
    EXPECT_FALSE(LPlayerPropsStatus::UseProps("no such record", EquipmentSlot::None, false));

    // Asked only to run its events, an item is not consumed.
    const auto more = Own(kPotion, 2);
    EXPECT_TRUE(LPlayerPropsStatus::UseProps(more->ID, EquipmentSlot::None, true));
    EXPECT_EQ(more->Num, 2);
}

TEST_F(InventoryTest, AnItemWhoseConditionsDoNotHoldIsNotUsed) {
    // The condition is tied to item 113, the elixir, and asks for a player level of exactly 9.
    // When it fails, the unit stays.
    WriteTable("GameCondition",
               "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue\n1,Props,113,PlayerLevel,Equal,9\n");
    const auto elixir = Own(kElixir, 1);
    EXPECT_FALSE(LPlayerPropsStatus::UseProps(elixir->ID, EquipmentSlot::None, false));
    EXPECT_EQ(elixir->Num, 1);
}

TEST_F(InventoryTest, UsingASideWeaponPutsItIntoAFreeSlot) {
    for (int i = 0; i < 2; ++i)
        record->OtherWeaponList.push_back(std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>());
    const auto dagger = Own(kDagger, 1);
    EXPECT_TRUE(LPlayerPropsStatus::UseProps(dagger->ID, EquipmentSlot::None, false));
    EXPECT_EQ(record->OtherWeaponList[0]->PropsID, kDagger);
    EXPECT_EQ(record->OtherWeaponList[0]->SkillCode, 77);
    EXPECT_EQ(Owned(kDagger), 0);
}

TEST_F(InventoryTest, EquipmentThatDoesNotFitTheSlotStaysInTheBag) {
    const auto plate = Own(kPlate, 1);
    // A failed use must not cost the unit, so the same record can still be put on the right slot
    // below.
    EXPECT_FALSE(LPlayerPropsStatus::UseProps(plate->ID, EquipmentSlot::Weapon, false));
    EXPECT_EQ(Owned(kPlate), 1);
    EXPECT_EQ(plate->Num, 1);
    EXPECT_TRUE(record->EquipmentList->empty());

    EXPECT_TRUE(LPlayerPropsStatus::UseProps(plate->ID, EquipmentSlot::Body, false));
    EXPECT_EQ(Owned(kPlate), 0);
    ASSERT_NE(WornIn(EquipmentSlot::Body), nullptr);
    EXPECT_EQ(WornIn(EquipmentSlot::Body)->Attribute, plate->Attribute);
}

TEST_F(InventoryTest, DiscardingFollowsTheRow) {
    const auto book = Own(kBook, 1);
    const auto potion = Own(kPotion, 2);
    EXPECT_EQ(LPlayerPropsStatus::DiscardProps(book->ID), nullptr);
    // Discarding removes the whole record, both units, and returns it; the book's row forbids it,
    // which gives null.
    EXPECT_EQ(LPlayerPropsStatus::DiscardProps(potion->ID), potion);
    EXPECT_EQ(LPlayerPropsStatus::GetPropNum(kPotion), 0);
    EXPECT_EQ(LPlayerPropsStatus::GetPropNum(kBook), 1);
}

TEST_F(InventoryTest, IconCategoriesAndQualityColours) {
    const std::pair<int, const char*> icons[] = {
        {kBook, "book"}, {kPlate, "clothes"}, {kDress, "clothes"},   {kSword, "weapon"},  {kBoots, "boots"},
        {kChip, "chip"}, {kOre, "others"},    {kPotion, "medicine"}, {kDagger, "PropCL"}, {999, ""}};
    for (const auto& [id, icon] : icons) EXPECT_EQ(LPlayerPropsStatus::GetPropIconName(id), icon) << id;
    EXPECT_EQ(LPlayerPropsStatus::GetPropName(999), std::nullopt);

    Model::InstanceModel::IMRoleProps piece;
    piece.PropID = kSword;
    piece.quality = QualityType::Legend;
    EXPECT_EQ(LPlayerPropsStatus::GetPropColor(piece), Color(1, 0.588f, 0.023f, 1));
    piece.quality = QualityType::Rare;
    EXPECT_EQ(LPlayerPropsStatus::GetPropColor(piece), Color(0.537f, 0.812f, 1, 1));
    // Quality is still Rare, so white shows that the quality colour does not apply to a potion.
    piece.PropID = kPotion;
    EXPECT_EQ(LPlayerPropsStatus::GetPropColor(piece), Color::White());
}

// ---- The hot bar ----

TEST_F(InventoryTest, AssigningMovesAtMost99UnitsAndSetsTheRowsCapacity) {
    const auto big = Own(kPotion, 150);
    // 150 units split into 99 on the bar and 51 in the bag. The call also writes the limit into
    // the loaded row, where later reads see it.
    LPlayerShortcutKeyStatus::SetShortcutKey("", big->ID, 1);
    ASSERT_EQ(record->ShortcutKeyList.size(), 1u);
    EXPECT_EQ(record->ShortcutKeyList[0]->Num, 99);
    EXPECT_TRUE(record->ShortcutKeyList[0]->IsSelected);
    EXPECT_EQ(big->Num, 51);
    EXPECT_EQ(Model::Logic::LBase::Get<Model::Entity::EProps>(kPotion)->ShortcutMaxNum, 99);

    const auto small = Own(kBook, 30);
    LPlayerShortcutKeyStatus::SetShortcutKey("K", small->ID, 2);
    EXPECT_EQ(Owned(kBook), 0);
    EXPECT_EQ(record->ShortcutKeyList[1]->Num, 30);
    // Counts what the bag still holds, not the 99 already on the bar.
    EXPECT_EQ(LPlayerShortcutKeyStatus::GetShortcutKeyPropsCount(kPotion), 51);
}

TEST_F(InventoryTest, AssigningToAnOccupiedPositionReturnsTheOldUnits) {
    const auto potions = Own(kPotion, 7);
    LPlayerShortcutKeyStatus::SetShortcutKey("", potions->ID, 1);
    // Added after the first assignment, so that an open record is there when the 7 potions return:
    // 2 fill it up and 5 go into a new one at the front.
    const auto open = Own(kPotion, 1);
    const auto books = Own(kBook, 4);
    LPlayerShortcutKeyStatus::SetShortcutKey("", books->ID, 1);

    ASSERT_EQ(record->ShortcutKeyList.size(), 1u);
    EXPECT_EQ(record->ShortcutKeyList[0]->PropsID, kBook);
    EXPECT_EQ(open->Num, 3);  // topped up to the stack of 3
    ASSERT_FALSE(record->PropsList.empty());
    EXPECT_EQ(record->PropsList[0]->PropID, kPotion);
    EXPECT_EQ(record->PropsList[0]->Num, 5);  // the rest in one record, above the stack
    EXPECT_FALSE(record->PropsList[0]->IsNew);
}

TEST_F(InventoryTest, UsingAPositionTakesOneUnitAndKeepsTheEmptyEntry) {
    const auto potion = Own(kPotion, 1);
    LPlayerShortcutKeyStatus::SetShortcutKey("", potion->ID, 1);
    LPlayerShortcutKeyStatus::UseShortcutKey(1);
    ASSERT_EQ(record->ShortcutKeyList.size(), 1u);
    EXPECT_EQ(record->ShortcutKeyList[0]->Num, 0);
    // At 0 a further use changes nothing, so the count does not go negative and the entry keeps
    // its position.
    LPlayerShortcutKeyStatus::UseShortcutKey(1);
    EXPECT_EQ(record->ShortcutKeyList[0]->Num, 0);
    LPlayerShortcutKeyStatus::UseShortcutKey(-1);
}

TEST_F(InventoryTest, APositionWhoseItemFailsItsConditionsIsNotUsed) {
    WriteTable("GameCondition",
               "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue\n1,Props,113,PlayerLevel,Equal,9\n");
    const auto elixir = Own(kElixir, 2);
    // Assigning is allowed though the condition fails; it is checked on use, and both units stay.
    LPlayerShortcutKeyStatus::SetShortcutKey("", elixir->ID, 3);
    LPlayerShortcutKeyStatus::UseShortcutKey(3);
    EXPECT_EQ(record->ShortcutKeyList[0]->Num, 2);
}

}  // namespace
}  // namespace zn::test
