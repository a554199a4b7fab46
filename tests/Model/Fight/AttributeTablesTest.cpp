/*
 * Checks the registered columns of the attribute tables against a fixed list, then sends one
 * status row through text and back. The first test compares names and order only; the second
 * builds its header and row from the same kind of field list, so the loader has to match each
 * column to the field that wrote it.
 */
#include <gtest/gtest.h>

#include "Model/DAL/DBase.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/TableRecords.h"
#include "Model/TableFixture.h"
#include "engine/core/Text.h"

using Model::DAL::TableTypes;
using namespace Model::Entity;

namespace {

class AttributeTables : public zn::test::TableFixture {};

// Shared by three tables below. It must stay defined above kColumns, whose initialiser joins it
// into longer strings at start-up.
const std::string kSet =
    "LifeLimit,LifeLimitScale,LifeRevertSpeed,LifeRevertSpeedScale,EnergyLimit,EnergyRevertSpeed,"
    "EnergyRevertSpeedScale,Attack,AttackScale,Defend,DefendScale,Tolerance,Sunder,Critical,CriticalStrikeOdds,"
    "Penetrate,PenetrateScale,MoveSpeed,Jump1Height,CanJump2,Jump2Height,SwordDamageAdd,BlowDamageAdd,"
    "EnergyDamageAdd,SwordDamageDerate,BlowDamageDerate,EnergyDamageDerate,ChaosDamageAdd,ChaosDamageDerate,ArmorType";

// ID and IsChange are left out here because the test puts them in front of every entry.
const std::pair<const char*, std::string> kColumns[] = {
    {"FightRoleAttribute", "Type,OwnerID," + kSet + ",SATK"},
    {"PropsFightAttribute", "Type,OwnerID," + kSet + ",SATK"},
    {"StatusFightAttribute", "Type,OwnerID,PreStatus," + kSet + ",POW,SATK"},
    {"StatusAttributeScale",
     "OwnerID,SkillID,SkillCastCount,NextSkillID,AttackPerent,DefendPerent,TolerancePerent,SunderPerent,"
     "CriticalPerent,CriticalStrikePerent,PenetratePerent,PenetrateScale,SwordDamageAddPerent,BlowDamageAddPerent,"
     "EnergyDamageAddPerent,BlowDamageDeratePerent,SwordDamageDeratePerent,EnergyDamageDeratePerent,"
     "EnergyConsumeDeratePerent"},
    {"AttackTypeBonus", "ArmorType,AttackType,Value"},
    {"AttributeDefind", "AttrType,AttrDefind"},
    {"RoleBaseAttributeList",
     "RoleName,m_ExtraJumpingLimit,m_MovePower,m_WalkPower,m_StandardRunVelocity,m_MinStepVelocity,"
     "m_StandardClimbVelocity,m_MinClimbVelocity,m_FloatMovePow,m_JumpPower,m_JumpPrepareTime,m_ClimbForce,"
     "m_RopeMoveForce,m_LeaveHoldingDelay,m_IsIngoreBackAndDown,m_DeadStatusID"},
    {"RandomAttribute", "Tag,AttributeName,Part,OrdinaryValue,RareValue,LegendValue"},
    {"RandomAttributeModel", "Tag,AttributeName,Part,OrdinaryValue,RareValue,LegendValue"},
    {"PropEquipmentBaseDataModel", "Part,Name,Notes,Attack,Sunder,LifeLimit,Defend,LifeRevertSpeed,EnergyRevertSpeed"},
};

}  // namespace

// The columns are the save and table formats: their names and order are fixed.
TEST_F(AttributeTables, EachTableIsRegisteredWithItsColumnsInOrder) {
    RegisterTableRecords();
    for (const auto& [table, columns] : kColumns) {
        const auto* type = TableTypes::Find(table);
        // A missing table ends the test here, before the null pointer is used, so later entries go
        // unchecked.
        ASSERT_NE(type, nullptr) << table;
        std::vector<std::string> names;
        for (const auto& f : type->fields->Fields()) names.push_back(f.Name());
        // For AttackTypeBonus the expected names are ID, IsChange, ArmorType, AttackType, Value; a
        // missing, extra or swapped one fails.
        EXPECT_EQ(names, zn::text::Split("ID,IsChange," + columns, ',')) << table;
    }
}

// A row written from a set with every figure set reads back equal, through each column's text form.
TEST_F(AttributeTables, AFullRowRoundTripsThroughTheLoader) {
    EStatusFightAttribute s;
    s.ID = 3;
    s.Type = ModelType::Status;
    s.OwnerID = 9;
    s.PreStatus = StatusFuncType{2};
    s.LifeLimit = -4;
    s.LifeLimitScale = 0.125f;
    // One third has no exact float, so its text must carry enough digits to compare equal
    // afterwards.
    s.MoveSpeed = 1.0f / 3.0f;
    s.CanJump2 = true;
    s.ArmorType = ArmorType::Shield;
    s.ChaosDamageDerate = 0.7f;
    s.POW = 11;
    s.SATK = 12;
    const auto& fields = zn::FieldList::Of<EStatusFightAttribute>();
    std::string header, row;
    for (const auto& f : fields.Fields()) {
        // With no such column in the row, the loaded IsChange does not come from the text.
        if (f.Name() == "IsChange") continue;
        header += (header.empty() ? "" : ",") + f.Name();
        // The comma depends on row being non-empty, which holds after the first field because ID
        // gives "3".
        row += (row.empty() ? "" : ",") + f.Type().ToText(f.At(static_cast<const void*>(&s)));
    }
    WriteTable("StatusFightAttribute", header + "\n" + row + "\n");
    const auto loaded = Model::DAL::DBase::MakeSureToCache<EStatusFightAttribute>().Get(3);
    ASSERT_TRUE(loaded);
    // The cast to void yields the start of the complete object, which field access by raw address
    // needs.
    EXPECT_TRUE(fields.Equal(dynamic_cast<const void*>(loaded.get()), &s)) << row;
}
