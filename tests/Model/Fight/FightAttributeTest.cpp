/*
 * Pins down how a set of fight figures behaves: merging, reading by name, display lines,
 * conversion to and from the saved form, and loading from tables. Sets are built in memory where
 * possible; tests that need rows write small CSV tables through the fixture and then look them up
 * by row number or by a record's own finder. The cases that expect a failure or a zero bonus for
 * want of a player rely on no current game being set when they run. Floats are compared exactly,
 * so changing the precision or the order of the arithmetic can break a test.
 */
#include <gtest/gtest.h>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"
#include "engine/scene/ComponentType.h"

using Model::InstanceModel::IMRoleAttribute;
using Model::Logic::LBase;
using namespace Model::Entity;

namespace {

class FightAttribute : public zn::test::TableFixture {
protected:
};

}  // namespace

// Merging the same set twice tells the two rules apart. A summed figure moves again on the second
// merge, Attack 10 + 4 + 4 = 18, while a figure that takes the larger stays put, MoveSpeed 0.2 and
// not 0.5.
TEST_F(FightAttribute, MergeAddsMostFiguresAndTakesTheLargerMoveSpeedAndJumps) {
    EFightRoleAttribute target, other;
    target.Type = ModelType::Role;
    target.OwnerID = 4;
    target.MoveSpeed = 0.1f;
    target.Jump1Height = 5;
    target.CanJump2 = true;
    target.Attack = 10;
    target.LifeRevertSpeedScale = 0.5f;
    target.attrList = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Attack_3"});
    other.Type = ModelType::Props;
    other.OwnerID = 9;
    other.MoveSpeed = 0.2f;
    other.Jump1Height = 3;
    other.Jump2Height = 7;
    other.Attack = 4;
    other.SATK = 2;
    other.PenetrateScale = 0.25f;
    other.LifeRevertSpeedScale = 0.25f;
    other.ChaosDamageDerate = 0.5f;
    // Set on the merged side to show that the armour type does not carry over; the target keeps
    // its own, as it does its type, owner and list.
    other.ArmorType = ArmorType::Shield;
    // Held so that the later check compares pointers: the merge must leave the very same list in
    // place, not an equal copy.
    const auto list = target.attrList;

    target.Merge(other);
    target.Merge(other);
    EXPECT_EQ(target.MoveSpeed, 0.2f);
    // The target's 5 beats the other's 3, whereas Jump2Height starts at 0 and takes the other's 7.
    EXPECT_EQ(target.Jump1Height, 5);
    EXPECT_EQ(target.Jump2Height, 7);
    EXPECT_TRUE(target.CanJump2);
    EXPECT_EQ(target.Attack, 18);
    EXPECT_EQ(target.SATK, 4);
    EXPECT_EQ(target.PenetrateScale, 0.5f);
    // 0.5 + 0.25 + 0.25; quarters and halves are exact in binary, so the sum can be compared
    // without a tolerance.
    EXPECT_EQ(target.LifeRevertSpeedScale, 1.0f);
    EXPECT_EQ(target.ChaosDamageDerate, 1.0f);
    EXPECT_EQ(target.ArmorType, ArmorType{});
    EXPECT_EQ(target.Type, ModelType::Role);
    EXPECT_EQ(target.OwnerID, 4);
    EXPECT_EQ(target.attrList, list);

    // The jump flag has to survive from either side: above the target held it, here the merged set
    // does.
    EFightRoleAttribute jumper;
    jumper.CanJump2 = true;
    EFightRoleAttribute plain;
    plain.Merge(jumper);
    EXPECT_TRUE(plain.CanJump2);
    // A null set is an error, not a merge that adds nothing.
    EXPECT_THROW(plain.Merge(std::shared_ptr<EFightRoleAttribute>()), zn::Error);
}

// A known name gives text, "0" included, and an unknown one gives nullopt, so a caller can tell a
// zero figure from a name that has no answer. Names are matched with their case: "Attack" is
// found, "attack" is not.
TEST_F(FightAttribute, AttributesReadByNameAsText) {
    EFightRoleAttribute s;
    s.Attack = 10;
    s.Defend = -3;
    s.SATK = 2;
    // Both penetration figures are set, to different values, to show which one the name
    // "Penetrate" reads: the scale 0.25, not the whole number 7. The name "PenetrateScale" itself
    // has no answer.
    s.Penetrate = 7;
    s.PenetrateScale = 0.25f;
    s.MoveSpeed = 0.1f;
    // A third has no finite decimal form, so it shows where the text stops: seven significant
    // digits.
    s.Critical = 1.0f / 3.0f;
    // Small enough to switch to exponent form, written with a capital E and a two-digit exponent.
    s.CriticalStrikeOdds = 0.00001f;
    s.EnergyLimit = 50;
    s.Jump1Height = 4;
    const struct {
        const char* name;
        std::optional<std::string> text;
    } cases[] = {{"Attack", "10"},
                 {"Defend", "-3"},
                 {"SATK", "2"},
                 {"Penetrate", "0.25"},
                 {"MoveSpeed", "0.1"},
                 {"Critical", "0.3333333"},
                 {"CriticalStrikeOdds", "1E-05"},
                 {"ArmorType", "0"},
                 {"LifeLimit", "0"},
                 {"PenetrateScale", std::nullopt},
                 {"attack", std::nullopt},
                 {"movespeed", std::nullopt},
                 {"EnergyLimit", std::nullopt},
                 {"Jump1Height", std::nullopt},
                 {"LifeRevertSpeedScale", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(s.GetAttrValue(c.name), c.text) << c.name;
    // Left at its default, the armour type read as the number 0 in the table above; a named value
    // reads as its name.
    s.ArmorType = ArmorType::Shield;
    EXPECT_EQ(s.GetAttrValue("ArmorType"), "Shield");

    // The saved set writes fifteen digits of its doubles and knows no SATK.
    const auto saved = s.ConvertToStatus();
    // Widening 0.1f to double keeps the float's error, which seven digits hid and fifteen bring
    // out.
    EXPECT_EQ(saved->GetAttrValue("MoveSpeed"), "0.100000001490116");
    EXPECT_EQ(saved->GetAttrValue("Penetrate"), "0.25");
    EXPECT_EQ(saved->GetAttrValue("Attack"), "10");
    EXPECT_EQ(saved->GetAttrValue("SATK"), std::nullopt);
    EXPECT_EQ(saved->GetAttrValue("PenetrateScale"), std::nullopt);
}

// The figures below are assigned in a jumbled sequence on purpose: the order of the lines comes
// from ListAttrValue, not from the order of assignment.
TEST_F(FightAttribute, DisplayLinesShowEachFigureThatIsNotZeroInTheirOrder) {
    EFightRoleAttribute defendOnly;
    defendOnly.Defend = -3;
    // A negative figure brings its own minus sign; the plus is put before positive ones.
    EXPECT_EQ(defendOnly.ListAttrValue(nullptr), std::vector<std::string>{"Attr_Defend -3"});

    EFightRoleAttribute s;
    s.LifeRevertSpeed = 1.5f;
    // Shown as a percentage, 0.15 giving +15%, as is the move speed, 0.05 giving +5%.
    // LifeRevertSpeed stays a plain number.
    s.AttackScale = 0.15f;
    s.Defend = 4;
    // A derate is shown with its sign turned and without a percentage: 0.2 becomes -0.2.
    s.SwordDamageDerate = 0.2f;
    s.ArmorType = ArmorType::Armor;
    s.MoveSpeed = 0.05f;
    s.Attack = 12;
    s.EnergyLimit = 30;             // no line
    s.Jump1Height = 2;              // no line
    s.LifeRevertSpeedScale = 0.1f;  // no line
    const std::vector<std::string> lines = {
        "Attr_AttackScale +15%", "Attr_Attack +12",       "Attr_Defend +4",           "Attr_SwordDamageDerate -0.2",
        "Attr_MoveSpeed +5%",    "Attr_ArmorType +Armor", "Attr_LifeRevertSpeed +1.5"};
    EXPECT_EQ(s.ListAttrValue(nullptr), lines);
    EXPECT_TRUE(EFightRoleAttribute{}.ListAttrValue(nullptr).empty());

    // The soul-cage item always shows the player's bonus in place of its attack; with no player it is 0.
    auto cage = std::make_shared<EProps>();
    cage->ID = EFightRoleAttribute::kSoulCageItemId;
    EXPECT_EQ(EFightRoleAttribute{}.ListAttrValue(cage), std::vector<std::string>{"Attr_Attack +0"});
    // Index 1, because the AttackScale line comes first. The set's own attack of 12 is replaced by
    // the bonus, and the line stays even though the bonus is 0.
    EXPECT_EQ(s.ListAttrValue(cage)[1], "Attr_Attack +0");
}

TEST_F(FightAttribute, OnlyTheLevelBoundItemReadsThePlayersLevel) {
    EFightRoleAttribute s;
    s.Attack = 10;
    s.Defend = 3;
    s.LifeLimit = 100;
    s.Critical = 0.5f;
    s.CriticalStrikeOdds = 0.25f;
    // An owner other than the level-bound item: the getters return the stored figures and need no
    // player.
    s.OwnerID = 295;
    EXPECT_EQ(s.GetAttackValue(), 10);
    EXPECT_EQ(s.GetDefendValue(), 3);
    EXPECT_EQ(s.GetLifeLimitValue(), 100);
    EXPECT_EQ(s.GetCriticalValue(), 0.5);
    EXPECT_EQ(s.GetCriticalStrikeOddsValue(), 0.25);

    // Without a current player the level-bound item has no level to read: a failure, not a made-up value.
    s.OwnerID = EFightRoleAttribute::kLevelBoundItemId;
    EXPECT_THROW(s.GetAttackValue(), zn::Error);
    EXPECT_THROW(s.GetLifeLimitValue(), zn::Error);
    // The critical value does not depend on the level, so it is still readable without a player.
    EXPECT_EQ(s.GetCriticalValue(), 0.5);
}

// Going to the saved set and back is not symmetrical: the figures come back, but the type, the
// owner and the two revert-speed scales do not.
TEST_F(FightAttribute, ConversionsBetweenTheWorkingAndTheSavedSet) {
    EFightRoleAttribute s;
    s.Type = ModelType::Role;
    s.OwnerID = 8;
    s.Attack = 7;
    s.LifeLimit = 120;
    s.MoveSpeed = 0.1f;
    s.LifeRevertSpeedScale = 0.3f;
    s.EnergyRevertSpeedScale = 0.4f;
    s.CanJump2 = true;
    s.ArmorType = ArmorType::Body;
    s.SATK = 5;
    s.ChaosDamageAdd = 0.75f;
    s.attrList = std::make_shared<std::vector<std::string>>();

    const auto saved = s.ConvertToStatus();
    // Compared with the widened float, since the double literal 0.1 is a different number.
    EXPECT_EQ(saved->MoveSpeed, static_cast<double>(0.1f));
    EXPECT_EQ(saved->LifeLimit, 120);
    EXPECT_EQ(saved->ChaosDamageAdd, 0.75);
    EXPECT_TRUE(saved->CanJump2);
    EXPECT_EQ(saved->ArmorType, ArmorType::Body);
    // The value itself is carried over, although the saved set gives no answer when asked for SATK
    // by name.
    EXPECT_EQ(saved->SATK, 5);
    // The list is shared by pointer, so both sets see one list.
    EXPECT_EQ(saved->attrList, s.attrList);

    // Attack is raised by the given share and then cut to a whole number: 7 * 1.5 = 10.5 gives 10,
    // and 7 * 1.15 = 8.05 gives 8. A share of -1 takes it down to 0.
    const struct {
        float attPer;
        int attack;
    } raises[] = {{0.5f, 10}, {-1.0f, 0}, {0.0f, 7}, {0.15f, 8}};
    for (const auto& c : raises) {
        const auto back = saved->ConvertToEntity(c.attPer);
        EXPECT_EQ(back->Attack, c.attack) << c.attPer;
        // Narrowing gives back the same float, as widening it had lost nothing.
        EXPECT_EQ(back->MoveSpeed, 0.1f);
        // The source set had 0.3 and 0.4 in these two, so the zeros show that they were dropped.
        EXPECT_EQ(back->LifeRevertSpeedScale, 0.0f);
        EXPECT_EQ(back->EnergyRevertSpeedScale, 0.0f);
        EXPECT_EQ(back->Type, ModelType{});
        EXPECT_EQ(back->OwnerID, 0);
        EXPECT_EQ(back->SATK, 5);
        EXPECT_EQ(back->attrList, s.attrList);
    }

    EPropsFightAttribute item;
    item.ID = 3;
    item.Type = ModelType::Props;
    item.OwnerID = 41;
    item.LifeLimitScale = 0.2f;
    item.SATK = 9;
    item.ArmorType = ArmorType::Shield;
    item.attrList = s.attrList;
    // The copy keeps the figures but not what ties them to a row: number, type, owner and, unlike
    // the saved set's conversion, the list are left at their defaults.
    const auto free = item.ConvertToEntity();
    EXPECT_EQ(free->ID, 0);
    EXPECT_EQ(free->Type, ModelType{});
    EXPECT_EQ(free->OwnerID, 0);
    EXPECT_EQ(free->attrList, nullptr);
    EXPECT_EQ(free->LifeLimitScale, 0.2f);
    EXPECT_EQ(free->SATK, 9);
    EXPECT_EQ(free->ArmorType, ArmorType::Shield);
}

TEST_F(FightAttribute, TheAttributeTablesLoadAndAnswerTheirLookups) {
    // Enum columns are given by name and booleans as True, and the header decides which field a
    // column fills.
    WriteTable("FightRoleAttribute",
               "ID,Type,OwnerID,LifeLimit,AttackScale,CanJump2,ArmorType,SATK\n1,Role,7,500,0.1,True,Armor,3\n");
    WriteTable("PropsFightAttribute", "ID,Type,OwnerID,Attack,Defend\n1,Props,41,100,7\n");
    WriteTable("AttackTypeBonus",
               "ID,ArmorType,AttackType,Value\n1,Shield,Blade,0.5\n2,Shield,Blade,3\n3,Body,Energy,1.5\n");
    WriteTable("AttributeDefind", "ID,AttrType,AttrDefind\n1,Penetrate,Pierce\n2,Attack,Strength\n");
    WriteTable("RoleBaseAttributeList",
               "ID,RoleName,m_MovePower,m_StandardRunVelocity,m_IsIngoreBackAndDown,m_DeadStatusID\n"
               "1,Hero,12.5,6,True,30\n");

    const auto role = LBase::Get<EFightRoleAttribute>(1);
    ASSERT_TRUE(role);
    EXPECT_EQ(role->Type, ModelType::Role);
    EXPECT_EQ(role->LifeLimit, 500);
    EXPECT_EQ(role->AttackScale, 0.1f);
    EXPECT_TRUE(role->CanJump2);
    EXPECT_EQ(role->ArmorType, ArmorType::Armor);
    EXPECT_EQ(role->SATK, 3);
    EXPECT_EQ(LBase::Get<EPropsFightAttribute>(1)->Defend, 7);

    // Two rows match Shield and Blade, and the first one counts: 0.5, not 3. The table lists the
    // armour first, while the lookup takes the attack type first.
    EXPECT_EQ(EAttackTypeBonus::FactorOf(AttackType::Blade, ArmorType::Shield), 0.5f);
    EXPECT_EQ(EAttackTypeBonus::FactorOf(AttackType::Energy, ArmorType::Body), 1.5f);
    // A pair without a row gives the neutral factor 1.
    EXPECT_EQ(EAttackTypeBonus::FactorOf(AttackType::Blade, ArmorType::Body), 1.0f);

    EXPECT_EQ(IMRoleAttribute::GetAttributeDefind("Penetrate"), "Pierce");
    // An attribute without a row gives nullopt, so the caller has to supply its own wording.
    EXPECT_EQ(IMRoleAttribute::GetAttributeDefind("Defend"), std::nullopt);

    const auto base = LBase::Get<ERoleBaseAttributeList>(1);
    EXPECT_EQ(base->RoleName, "Hero");
    EXPECT_EQ(base->m_MovePower, 12.5f);
    EXPECT_TRUE(base->m_IsIngoreBackAndDown);
    EXPECT_EQ(base->m_DeadStatusID, 30);
}

// A row holds one amount per quality; AddTo picks the column by quality and the field by attribute
// name, and adds to what the set already has.
TEST_F(FightAttribute, RandomAttributesAddTheirQualitysAmountByName) {
    WriteTable(
        "RandomAttribute",
        "ID,Tag,AttributeName,Part,OrdinaryValue,RareValue,LegendValue\n"
        "1,atk,Attack,Weapon,1.9,-2.7,5\n2,pen,Penetrate,Weapon,0.1,0.2,0.3\n3,boots,MoveSpeed,Boots,0.05,0,0\n");
    const auto attack = ERandomAttribute::Find(RandomAttributeType::Attack, EquipmentType::Weapon);
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->ID, 1);
    // Both the attribute and the part must match: Attack has a row for weapons but none for boots.
    EXPECT_EQ(ERandomAttribute::Find(RandomAttributeType::Attack, EquipmentType::Boots), nullptr);

    EFightRoleAttribute set;
    set.Attack = 10;
    attack->AddTo(set, QualityType::Ordinary);  // 1.9 cut to 1
    EXPECT_EQ(set.Attack, 11);
    attack->AddTo(set, QualityType::Rare);  // -2.7 cut toward zero to -2
    EXPECT_EQ(set.Attack, 9);
    attack->AddTo(set, QualityType{});  // no quality, no amount
    EXPECT_EQ(set.Attack, 9);
    LBase::Get<ERandomAttribute>(2)->AddTo(set, QualityType::Legend);
    // The Penetrate row raises the scale, the same field that the name reads elsewhere. In the
    // whole-number field 0.3 would have been cut to 0.
    EXPECT_EQ(set.PenetrateScale, 0.3f);
    EXPECT_EQ(set.Penetrate, 0);

    // An item's strengthening rows by slot.
    EProps material;
    // These fields hold row numbers of the RandomAttribute table, not amounts.
    material.WeaponIntensify = 2;
    material.BootsIntensify = 3;
    EXPECT_EQ(material.GetRandomAttribute(EquipmentType::Weapon)->ID, 2);
    EXPECT_EQ(material.GetRandomAttribute(EquipmentType::Boots)->ID, 3);
    // No row was set on this item for the body or the hair, and the answer is null, so callers
    // must check it.
    EXPECT_EQ(material.GetRandomAttribute(EquipmentType::Body), nullptr);
    EXPECT_EQ(material.GetRandomAttribute(EquipmentType::Hair), nullptr);
}

// No attribute table is written here, so the lookups find no row and fall back to the empty set.
TEST_F(FightAttribute, OwnersWithoutARowShareOneEmptySet) {
    ERole a, b;
    a.ID = 1;
    b.ID = 2;
    const auto set = a.FightAttribute();
    ASSERT_TRUE(set);
    // Pointers are compared: both roles get the same object, so a figure changed through one would
    // show up for the other.
    EXPECT_EQ(set, b.FightAttribute());
    EXPECT_EQ(set->LifeLimit, 0);
    EXPECT_EQ(set->Attack, 0);

    ECharStatusModel status;
    status.ID = 5;
    ASSERT_TRUE(status.FightAttribute());
    EXPECT_EQ(status.FightAttribute()->Attack, 0);
}

TEST_F(FightAttribute, TheEquipmentMarkerIsAComponentWithoutFields) {
    // Component types are found by their registered name, so registration has to come before the
    // lookup.
    RegisterEntityComponents();
    const auto* type = zn::ComponentType::Find("EEquipment");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->Fields().Fields().empty());
}
