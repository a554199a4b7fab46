/*
 * Covers the attribute sets and scale records that belong to statuses: turning a set into one for
 * a number of layers, summing two sets, combining scales, and loading both from tables. The
 * operations return new records and carry over just part of the fields, so the tests fill in
 * fields that should be dropped and check that they come back at their defaults.
 */
#include <gtest/gtest.h>

#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"

using Model::Logic::LBase;
using namespace Model::Entity;

namespace {

class StatusAttribute : public zn::test::TableFixture {};

// A set with figures, identity and fixed traits all filled in, so that a test can tell which of
// them an operation scales, keeps or drops.
EStatusFightAttribute Buff() {
    EStatusFightAttribute s;
    s.Type = ModelType::Status;
    s.OwnerID = 12;
    s.PreStatus = StatusFuncType{1};
    s.Attack = 5;
    s.Jump1Height = 2;
    s.MoveSpeed = 0.1f;
    s.DefendScale = 0.2f;
    s.LifeRevertSpeedScale = 0.5f;
    s.CanJump2 = true;
    s.ArmorType = ArmorType::Shield;
    s.SATK = 2;
    s.POW = 4;
    return s;
}

}  // namespace

// Figures grow with the layers, Attack 5 * 3 = 15, while the jump flag, the armour type and SATK
// are taken over as they are.
TEST_F(StatusAttribute, ASetForLayersMultipliesTheFiguresAndKeepsTheRest) {
    const EStatusFightAttribute buff = Buff();
    const auto three = buff.ConvertToEntity(3);
    EXPECT_EQ(three->Attack, 15);
    EXPECT_EQ(three->Jump1Height, 6);
    EXPECT_EQ(three->MoveSpeed, 0.1f * 3.0f);
    // The float product 0.1f * 3.0f rounds to the float nearest 0.3, so both comparisons hold.
    EXPECT_EQ(three->MoveSpeed, 0.3f);
    EXPECT_EQ(three->DefendScale, 0.2f * 3.0f);
    EXPECT_EQ(three->LifeRevertSpeedScale, 1.5f);
    EXPECT_TRUE(three->CanJump2);
    EXPECT_EQ(three->ArmorType, ArmorType::Shield);
    EXPECT_EQ(three->SATK, 2);
    EXPECT_EQ(three->Type, ModelType{});
    EXPECT_EQ(three->OwnerID, 0);
    EXPECT_EQ(three->attrList, nullptr);

    // Zero layers still give a set, not null: the figures drop to 0 but the flag, the armour type
    // and SATK remain.
    const auto none = buff.ConvertToEntity(0);
    EXPECT_EQ(none->Attack, 0);
    EXPECT_EQ(none->MoveSpeed, 0.0f);
    EXPECT_TRUE(none->CanJump2);
    EXPECT_EQ(none->ArmorType, ArmorType::Shield);
    EXPECT_EQ(none->SATK, 2);
}

TEST_F(StatusAttribute, TheSumOfTwoStatusSetsAddsAndTakesTheLargerMoves) {
    EStatusFightAttribute a = Buff(), b = Buff();
    b.MoveSpeed = 0.4f;
    b.Jump1Height = 1;
    b.CanJump2 = false;
    const auto sum = a + b;
    EXPECT_EQ(sum->Attack, 10);
    EXPECT_EQ(sum->DefendScale, 0.4f);
    EXPECT_EQ(sum->MoveSpeed, 0.4f);
    EXPECT_EQ(sum->Jump1Height, 2);
    EXPECT_TRUE(sum->CanJump2);
    EXPECT_EQ(sum->Type, ModelType{});
    EXPECT_EQ(sum->OwnerID, 0);
    EXPECT_EQ(sum->PreStatus, StatusFuncType{});
    // Both operands are Shield with the same POW and SATK, yet the sum leaves these at their
    // defaults, unlike the set for layers, which keeps the armour type and SATK.
    EXPECT_EQ(sum->ArmorType, ArmorType{});
    EXPECT_EQ(sum->POW, 0);
    EXPECT_EQ(sum->SATK, 0);
    EXPECT_EQ(a.Attack, 5);  // operands unchanged
}

TEST_F(StatusAttribute, ScalesCombineFieldByFieldOnTheScaleFieldsOnly) {
    EStatusAttributeScale a, b;
    a.OwnerID = b.OwnerID = 3;
    a.SkillID = 40;
    a.SkillCastCount = 2;
    a.NextSkillID = "41#42";
    a.AttackPerent = 0.1f;
    b.AttackPerent = 0.3f;
    a.DefendPerent = -0.2f;
    a.PenetrateScale = 0.05f;
    b.EnergyDamageDeratePerent = 0.25f;
    // Set on both sides to show that the combinations leave this field out; the loop at the end
    // expects 0 from each of them.
    a.EnergyConsumeDeratePerent = b.EnergyConsumeDeratePerent = 0.5f;

    const auto max = EStatusAttributeScale::Max(a, b);
    EXPECT_EQ(max->AttackPerent, 0.3f);
    // An unset field counts as 0, so Max of -0.2 and nothing is 0 and the reduction is lost; the
    // sum below keeps it.
    EXPECT_EQ(max->DefendPerent, 0.0f);
    EXPECT_EQ(max->EnergyDamageDeratePerent, 0.25f);

    const auto sum = a + b;
    EXPECT_EQ(sum->AttackPerent, 0.1f + 0.3f);
    EXPECT_EQ(sum->PenetrateScale, 0.05f);
    EXPECT_EQ(sum->DefendPerent, -0.2f);

    // Add multiplies by its argument: 0.1 * 2 = 0.2, and a negative scale doubles too.
    const auto twice = a.Add(2);
    EXPECT_EQ(twice->AttackPerent, 0.2f);
    EXPECT_EQ(twice->DefendPerent, -0.4f);
    EXPECT_EQ(twice->PenetrateScale, 0.1f);

    for (const auto& r : {max, sum, twice}) {
        EXPECT_EQ(r->EnergyConsumeDeratePerent, 0.0f);
        EXPECT_EQ(r->OwnerID, 0);
        EXPECT_EQ(r->SkillID, 0);
        EXPECT_EQ(r->SkillCastCount, 0);
        EXPECT_EQ(r->NextSkillID, "");
    }
    EXPECT_EQ(a.AttackPerent, 0.1f);
}

TEST_F(StatusAttribute, StatusTablesLoadTheirColumns) {
    WriteTable("StatusFightAttribute",
               "ID,Type,OwnerID,PreStatus,Attack,MoveSpeed,CanJump2,ArmorType,POW,SATK\n"
               "1,Status,12,1,5,0.1,True,Shield,4,2\n");
    WriteTable("StatusAttributeScale",
               "ID,OwnerID,SkillID,SkillCastCount,NextSkillID,AttackPerent,PenetrateScale,EnergyConsumeDeratePerent\n"
               "1,12,40,2,41#42,0.1,0.05,0.5\n");
    const auto set = LBase::Get<EStatusFightAttribute>(1);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Type, ModelType::Status);
    // PreStatus is given as a number in the table, whereas the type and the armour are given by
    // name.
    EXPECT_EQ(set->PreStatus, StatusFuncType{1});
    EXPECT_EQ(set->Attack, 5);
    EXPECT_EQ(set->ArmorType, ArmorType::Shield);
    EXPECT_EQ(set->POW, 4);
    const auto scale = LBase::Get<EStatusAttributeScale>(1);
    ASSERT_TRUE(scale);
    // The list of skills stays one text; loading does not split it at the '#'.
    EXPECT_EQ(scale->NextSkillID, "41#42");
    EXPECT_EQ(scale->PenetrateScale, 0.05f);
    EXPECT_EQ(scale->EnergyConsumeDeratePerent, 0.5f);
}
