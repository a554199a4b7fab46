/*
 * Tests the two holders of an owned item, IMRoleProps for the bag and IMRoleEquipment for worn
 * equipment, against small item and attribute tables written before each test. A holder names its
 * item by number and carries a quality and its own attribute set; the base value comes from the
 * item's table row scaled by quality, and the strengthening text is the difference between the
 * two. The last cases put a player into the current game to check the item that grows with the
 * player's level, and map equipment parts to slots.
 */
#include <gtest/gtest.h>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"
#include "engine/core/Guid.h"

using namespace Model::InstanceModel;
using Model::Entity::EquipmentSlot;
using Model::Entity::EquipmentType;
using Model::Entity::QualityType;

namespace {

// Item 1 is equipment, 2 equipment that ignores quality, 3 an ordinary item, 4 has no attribute row.
class ItemHolders : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        WriteTable("Props",
                   "ID,Type,IsIngoreQuailty\n1,Equipment,False\n2,Equipment,True\n3,Props,False\n4,Equipment,False\n");
        // Item 1 has two rows, 10 and 13. The second carries figures far off the others, so a
        // lookup that took the wrong row would fail at once.
        WriteTable("PropsFightAttribute",
                   "ID,Type,OwnerID,Attack,Defend,LifeLimit,EnergyRevertSpeed,LifeRevertSpeed,CriticalStrikeOdds\n"
                   "10,Props,1,100,7,50,0.25,1.05,0.1\n11,Props,2,100,7,50,0.25,1,0.1\n12,Props,3,100,7,50,0.25,1,0.1\n"
                   "13,Props,1,999,999,999,9,9,0.9\n");
    }
    // Sets the three whole-number figures and leaves the others at their defaults; a test that
    // needs a speed or a chance sets it afterwards.
    static std::shared_ptr<IMRoleAttribute> Attribute(int attack, int defend, int life) {
        auto a = std::make_shared<IMRoleAttribute>();
        a->Attack = attack;
        a->Defend = defend;
        a->LifeLimit = life;
        return a;
    }
};

}  // namespace

TEST_F(ItemHolders, NewHoldersHaveTheirOwnIdsAndEmptyLists) {
    IMRoleProps p1, p2;
    IMRoleEquipment e1, e2;
    for (const auto* id : {&p1.ID, &p2.ID, &e1.ID, &e2.ID}) {
        // The text form of a GUID is 32 hex digits and four hyphens; the letters must be lower
        // case.
        EXPECT_EQ(id->size(), 36u);
        EXPECT_TRUE(zn::Guid::IsValid(*id));
        EXPECT_EQ(id->find_first_of("ABCDEF"), std::string::npos);
    }
    EXPECT_NE(p1.ID, p2.ID);
    EXPECT_NE(e1.ID, e2.ID);
    EXPECT_TRUE(p1.IntensifyMaterialLog.empty());
    EXPECT_TRUE(p1.IntensifyLevelMaterialLog.empty());
    EXPECT_TRUE(e1.IntensifyMaterialLog.empty());
    EXPECT_EQ(p1.Attribute, nullptr);
    EXPECT_EQ(p1.GetTime, 0);
    EXPECT_EQ(e1.Slot, EquipmentSlot::None);
    // A new holder has no skill text at all, which is distinct from an empty one.
    EXPECT_EQ(e1.PropsPassiveSkillIDs, std::nullopt);
}

// Rare scales by 1.15 and Legend by 1.3, and whole-number figures are cut, not rounded: life 50 *
// 1.15 = 57.5 gives 57, defence 7 * 1.3 = 9.1 gives 9. The energy speed stays a fraction. Scaling
// needs an item of the Equipment type that does not ignore quality, so items 2 and 3 keep their
// row's figures even as Legend.
TEST_F(ItemHolders, BaseValuesScaleEquipmentByQualityUnlessItIgnoresIt) {
    const struct {
        int item;
        QualityType quality;
        int attack, defend, life;
        float energy;
    } cases[] = {
        {1, QualityType::Ordinary, 100, 7, 50, 0.25f},      {1, QualityType::Rare, 115, 8, 57, 0.25f * 1.15f},
        {1, QualityType::Legend, 130, 9, 65, 0.25f * 1.3f}, {2, QualityType::Legend, 100, 7, 50, 0.25f},
        {3, QualityType::Legend, 100, 7, 50, 0.25f},        {4, QualityType::Legend, 0, 0, 0, 0.0f},
    };
    // Both holders go through the same cases, as an item must have the same base in the bag and
    // when worn. Their fields for item and quality are spelled differently.
    for (const auto& c : cases) {
        IMRoleProps p;
        p.PropID = c.item;
        p.quality = c.quality;
        IMRoleEquipment e;
        e.PropsID = c.item;
        e.Quality = c.quality;
        EXPECT_EQ(p.BaseAttackValue(), c.attack) << c.item;
        EXPECT_EQ(p.BaseDefendValue(), c.defend) << c.item;
        EXPECT_EQ(p.BaseLifeLimit(), c.life) << c.item;
        EXPECT_EQ(p.BaseEnergyRevertSpeed(), c.energy) << c.item;
        EXPECT_EQ(e.BaseAttackValue(), c.attack) << c.item;
        EXPECT_EQ(e.BaseDefendValue(), c.defend) << c.item;
        EXPECT_EQ(e.BaseEnergyRevertSpeed(), c.energy) << c.item;
    }
    IMRoleProps p;
    p.PropID = 1;
    EXPECT_EQ(p.GetPropBaseAttribute()->ID, 10);  // the first row of the item
    EXPECT_EQ(p.GetPropsEntity()->ID, 1);
}

// The gain is the holder's own figure less the scaled base: 140 - 115 = 25 for attack, 60 - 57 = 3
// for life. Where the two are equal, as with defence 8, the result is nullopt and not "0".
TEST_F(ItemHolders, StrengtheningTextsShowTheGainAndTheValueWithoutIt) {
    IMRoleProps p;
    p.PropID = 1;
    p.quality = QualityType::Rare;  // base attack 115, defence 8, life 57
    p.Attribute = Attribute(140, 8, 60);
    p.Attribute->EnergyRevertSpeed = 0.5;
    // Written as the same float product as the base, so that the two match exactly and no gain is
    // shown; a rounded decimal could leave a tiny difference.
    p.Attribute->LifeRevertSpeed = 1.05f * 1.15f;
    EXPECT_EQ(p.GetAttackValue(), 140);
    EXPECT_EQ(p.GetBaseAttackValue(), "115");
    EXPECT_EQ(p.GetStrengthenAttackValue(), "25");
    EXPECT_EQ(p.GetStrengthenDefendValue(), std::nullopt);
    EXPECT_EQ(p.GetBaseLifeLimit(), "57");
    EXPECT_EQ(p.GetStrengthenifeLimit(), "3");
    EXPECT_EQ(p.GetBaseEnergyRevertSpeed(), "0.3");  // 0.2875 to one decimal
    // 0.5 - 0.2875 = 0.2125. The difference is taken before rounding; the texts 0.5 and 0.3 only
    // happen to lie 0.2 apart as well.
    EXPECT_EQ(p.GetStrengthenEnergyRevertSpeed(), "0.2");
    EXPECT_EQ(p.GetStrengthenLifeRevertSpeed(), std::nullopt);

    // An item without an attribute row: everything it has counts as gain.
    IMRoleEquipment bare;
    bare.PropsID = 4;
    bare.Attribute = Attribute(30, 5, 0);
    EXPECT_EQ(bare.GetStrengthenAttackValue(), "30");
    EXPECT_EQ(bare.GetStrengthenDefendValue(), "5");
    EXPECT_EQ(bare.GetStrengthenifeLimit(), std::nullopt);
    EXPECT_EQ(bare.GetBaseAttackValue(), "0");
    // Speeds keep their one decimal even at zero, while whole-number figures show a bare "0".
    EXPECT_EQ(bare.GetBaseEnergyRevertSpeed(), "0.0");
}

// 0.25 is exact in binary and so a true tie. Formatting that rounds ties to even, as printf
// commonly does, would give "0.2".
TEST_F(ItemHolders, AnExactHalfRoundsAwayFromZeroInOneDecimal) {
    IMRoleProps p;
    p.PropID = 3;  // energy regeneration 0.25 exactly, unscaled
    EXPECT_EQ(p.GetBaseEnergyRevertSpeed(), "0.3");
}

// The base chance is 0.1. A gain of 0.005 is too small to show, while 0.02 shows as 2.0%.
TEST_F(ItemHolders, CriticalChanceGainsShowAboveOneHundredth) {
    const struct {
        double chance;
        std::optional<std::string> gain;
        const char* base;
    } cases[] = {{0.105, std::nullopt, "10.0%"}, {0.12, "2.0%", "10.0%"}, {0.1, std::nullopt, "10.0%"}};
    for (const auto& c : cases) {
        IMRoleProps p;
        p.PropID = 3;
        p.Attribute = Attribute(0, 0, 0);
        p.Attribute->CriticalStrikeOdds = c.chance;
        EXPECT_EQ(p.GetStrengthenCriticalStrikeOdds(), c.gain) << c.chance;
        EXPECT_EQ(p.GetBaseCriticalStrikeOdds(), c.base) << c.chance;
    }
}

// The bag shows the smaller of the item's defence and its base, 4 against 7 and then 7 against 10;
// the worn item shows the base in both cases.
TEST_F(ItemHolders, ALoweredDefenceShowsDifferentlyInTheBagAndWhenWorn) {
    IMRoleProps p;
    p.PropID = 2;  // base defence 7
    p.Attribute = Attribute(0, 4, 0);
    IMRoleEquipment e;
    e.PropsID = 2;
    // One set shared by both holders, so the later change to 10 reaches the two of them.
    e.Attribute = p.Attribute;
    EXPECT_EQ(p.GetBaseDefendValue(), "4");
    EXPECT_EQ(e.GetBaseDefendValue(), "7");
    p.Attribute->Defend = 10;
    EXPECT_EQ(p.GetBaseDefendValue(), "7");
    EXPECT_EQ(e.GetBaseDefendValue(), "7");
}

TEST_F(ItemHolders, ValuesNeedAnAttributeSetAndTheLevelBoundItemAPlayer) {
    IMRoleProps p;
    p.PropID = 1;
    // No attribute set has been given yet, and reading through the missing one must fail instead
    // of returning 0.
    EXPECT_THROW(p.GetAttackValue(), zn::Error);
    EXPECT_THROW(p.GetStrengthenAttackValue(), zn::Error);

    IMRoleEquipment e;
    e.PropsID = 296;
    e.Attribute = Attribute(10, 1, 100);
    // The set is there this time; what is missing is the player whose level the attack needs. The
    // critical value below does not use the level.
    EXPECT_THROW(e.GetAttackValue(), zn::Error);
    EXPECT_EQ(e.GetCriticalValue(), 0.0);
}

TEST_F(ItemHolders, TheLevelBoundItemGrowsWithHalfThePlayersLevel) {
    auto game = std::make_shared<IMGame>();
    auto heroine = std::make_shared<IMRole>();
    heroine->RoleID = 540;
    heroine->Level = 7;
    game->RoleStatusList.push_back(heroine);
    // The level is read through the current game, so the role has to be in that game's list for
    // the getters to find it.
    Model::DAL::StatusManager::Instance().GStatus = game;

    IMRoleEquipment bound, plain;
    bound.PropsID = 296;
    plain.PropsID = 1;
    // Both holders share one set, so a difference in the results can come from the item number
    // alone.
    bound.Attribute = plain.Attribute = Attribute(10, 1, 100);
    // Level 7 gives a step of 3: +3 attack and defence, +15 life limit; other items stay as they are.
    EXPECT_EQ(bound.GetAttackValue(), 13);
    EXPECT_EQ(bound.GetDefendValue(), 4);
    EXPECT_EQ(bound.GetLifeLimitValue(), 115);
    EXPECT_EQ(plain.GetAttackValue(), 10);
    EXPECT_EQ(plain.GetLifeLimitValue(), 100);

    // The table record follows the same rule, with the item number in OwnerID.
    Model::Entity::EFightRoleAttribute row;
    row.OwnerID = 296;
    row.Attack = 10;
    row.Defend = 1;
    row.LifeLimit = 100;
    EXPECT_EQ(row.GetAttackValue(), 13);
    EXPECT_EQ(row.GetDefendValue(), 4);
    EXPECT_EQ(row.GetLifeLimitValue(), 115);
    // Level 8 gives a step of 4 and 100 + 4 * 5 = 120. The level is read at the time of the call,
    // so no set has to be rebuilt after a level-up.
    heroine->Level = 8;
    EXPECT_EQ(row.GetLifeLimitValue(), 120);
    row.OwnerID = 295;
    EXPECT_EQ(row.GetLifeLimitValue(), 100);
}

TEST_F(ItemHolders, EachEquipmentPartWearsInItsSlot) {
    const struct {
        EquipmentType part;
        EquipmentSlot slot;
    } cases[] = {{EquipmentType::Body, EquipmentSlot::Body},
                 {EquipmentType::Weapon, EquipmentSlot::Weapon},
                 {EquipmentType::Boots, EquipmentSlot::Boots},
                 {EquipmentType::MChip, EquipmentSlot::MChip},
                 {EquipmentType::Fashion, EquipmentSlot::Fashion},
                 {EquipmentType::Hair, EquipmentSlot::Hair},
                 {EquipmentType{}, EquipmentSlot::None}};
    for (const auto& c : cases) EXPECT_EQ(IMRoleEquipment::SlotOf(c.part), c.slot);
    // Pins the numbers themselves, so that reordering the slots does not go unnoticed.
    EXPECT_EQ(static_cast<int>(EquipmentSlot::MChip), 8);
    EXPECT_EQ(static_cast<int>(EquipmentSlot::Hair), 9);
}
