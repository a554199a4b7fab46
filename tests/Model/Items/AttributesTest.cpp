// The attribute sets new equipment draws, and strengthening and decomposing with materials.
#include <gtest/gtest.h>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Items/ItemsFixture.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"

namespace zn::test {
namespace {

using Model::Entity::EFightRoleAttribute;
using Model::Entity::EquipmentSlot;
using Model::Entity::EquipmentType;
using Model::Entity::QualityType;
using Model::InstanceModel::IMRoleProps;
using Model::Logic::LPlayerPropsStatus;

// Feeds hand-written table rows to the attribute draw and to strengthening, then compares the
// figures and texts that come out. Draw goes straight to the draw function with a bare item, while
// the strengthening tests own real items and let the calls change the shared record: its gold, bag
// and worn pieces. A strengthened piece carries logs of its materials and gained attributes, which
// later calls read to refuse repeats and to give materials back.
class AttributesTest : public ItemsFixture {
protected:
    // The item carries just an ID and the requested quality, so whatever else ends up in the set
    // comes from the tables or from chance. The requested quality may differ from the one in the
    // item's row.
    std::shared_ptr<EFightRoleAttribute> Draw(int id, QualityType quality) {
        auto props = std::make_shared<IMRoleProps>();
        props->PropID = id;
        props->quality = quality;
        return LPlayerPropsStatus::EquipmentRandomAttribute(record, props);
    }
    std::vector<std::string> Texts(const EFightRoleAttribute& set) {
        return set.attrList ? *set.attrList : std::vector<std::string>{};
    }
};

TEST_F(AttributesTest, NamedFieldsAndBaseAttributes) {
    EFightRoleAttribute set;
    // Attack is an integer field, so 2.9 is cut to 2. Penetrate lands in PenetrateScale and leaves
    // the field called Penetrate at 0. SATK and 0 are names that change nothing and must not
    // throw.
    const std::pair<const char*, float> adds[] = {
        {"Attack", 2.9f}, {"Penetrate", 0.25f}, {"MoveSpeed", 1.5f}, {"SATK", 4}, {"0", 1}};
    for (const auto& [name, v] : adds) LPlayerPropsStatus::SetRandomAttributeValue(name, v, set);
    EXPECT_EQ(set.Attack, 2);
    EXPECT_FLOAT_EQ(set.PenetrateScale, 0.25f);
    EXPECT_EQ(set.Penetrate, 0);
    EXPECT_FLOAT_EQ(set.MoveSpeed, 1.5f);
    EXPECT_EQ(set.SATK, 0);
    EXPECT_TRUE(LPlayerPropsStatus::IsHaveRandomAttributeValue("Penetrate", set));
    EXPECT_FALSE(LPlayerPropsStatus::IsHaveRandomAttributeValue("Defend", set));
    EXPECT_FALSE(LPlayerPropsStatus::IsHaveRandomAttributeValue("SATK", set));

    // Whether an attribute gets a text depends on the part and the name together: Attack is listed
    // on a Body piece, while LifeLimit, a base figure of that part, is not.
    const std::tuple<EquipmentType, const char*, bool> texts[] = {{EquipmentType::Body, "LifeLimit", false},
                                                                  {EquipmentType::Body, "Attack", true},
                                                                  {EquipmentType::Boots, "EnergyRevertSpeed", false},
                                                                  {EquipmentType::Weapon, "Sunder", false},
                                                                  {EquipmentType::Weapon, "Defend", true},
                                                                  {EquipmentType::MChip, "Attack", true}};
    for (const auto& [part, name, listed] : texts)
        EXPECT_EQ(LPlayerPropsStatus::IsAddAttrList(part, name), listed) << name;
}

TEST_F(AttributesTest, AnOrdinaryWeaponGetsItsBaseAndSpecialAttributeOnly) {
    // The row holds no attack figure, so the 30 expected below is a base value from outside this
    // table. It gets no text; the special attribute does, as name, underscore and value.
    WriteTable("Props",
               "ID,Name,Type,EquippedPart,Quality,SpeacialRanAttr,SpeacialRanAttrValue\n"
               "101,Sword,Equipment,Weapon,Ordinary,Critical,0.5\n");
    const auto set = Draw(kSword, QualityType::Ordinary);
    EXPECT_EQ(set->Attack, 30);
    EXPECT_FLOAT_EQ(set->Critical, 0.5f);
    EXPECT_EQ(Texts(*set), std::vector<std::string>{"Critical_0.5"});
}

TEST_F(AttributesTest, ALegendArmourIsScaledAndItsBaseFiguresUseUpTheDraw) {
    const auto set = Draw(kPlate, QualityType::Legend);
    EXPECT_EQ(set->LifeLimit, 130);
    EXPECT_EQ(set->Defend, 13);
    EXPECT_TRUE(Texts(*set).empty());
}

TEST_F(AttributesTest, ARareBootsDrawsOneAttributeAtTheRowsQuality) {
    std::string rows = "ID,AttributeName,Part,OrdinaryValue,RareValue,LegendValue\n";
    const char* names[] = {"MoveSpeed",        "DefendScale",        "AttackScale",        "LifeLimitScale",
                           "Tolerance",        "Critical",           "CriticalStrikeOdds", "Penetrate",
                           "SwordDamageAdd",   "BlowDamageAdd",      "EnergyDamageAdd",    "SwordDamageDerate",
                           "BlowDamageDerate", "EnergyDamageDerate", "ChaosDamageDerate",  "ChaosDamageAdd",
                           "LifeRevertSpeed",  "LifeLimit"};
    int id = 1;
    // Each name gets the same three values, so the random pick does not matter and the number in
    // the text tells which quality column was read.
    for (const char* n : names) rows += std::to_string(id++) + "," + n + ",Boots,1,2,7\n";
    WriteTable("RandomAttribute", rows);
    // The row says Legend while the draw below asks for Rare, which lets the test tell the two
    // qualities apart: 7 is the Legend column, 2 would be the Rare one.
    WriteTable("Props", "ID,Name,Type,EquippedPart,Quality\n112,Boots,Equipment,Boots,Legend\n");
    WriteTable("PropsFightAttribute", "ID,Type,OwnerID,Defend\n1,Props,112,6\n");
    const auto set = Draw(kBoots, QualityType::Rare);
    EXPECT_EQ(set->Defend, 6);  // 6 × 1.15, cut
    ASSERT_EQ(Texts(*set).size(), 1u);
    EXPECT_EQ(Texts(*set)[0].substr(Texts(*set)[0].size() - 2), "_7");
}

TEST_F(AttributesTest, ASpecialPenetrationUsesUpTheDraw) {
    WriteTable("Props",
               "ID,Name,Type,EquippedPart,Quality,SpeacialRanAttr,SpeacialRanAttrValue\n"
               "112,Boots,Equipment,Boots,Rare,Penetrate,0.1\n");
    // A header without rows leaves the boots no base figures, so the special attribute alone
    // accounts for the single draw of Rare boots being used up.
    WriteTable("PropsFightAttribute", "ID,Type,OwnerID,Defend\n");
    const auto set = Draw(kBoots, QualityType::Rare);
    EXPECT_FLOAT_EQ(set->PenetrateScale, 0.1f);
    EXPECT_EQ(Texts(*set), std::vector<std::string>{"Penetrate_0.1"});
}

TEST_F(AttributesTest, ChipsAndFashionKeepTheirFiguresAndFashionNeverDraws) {
    WriteTable("PropsFightAttribute", "ID,Type,OwnerID,Attack,LifeLimit\n1,Props,105,10,0\n2,Props,109,0,0\n");
    // The one drawable row belongs to Fashion, so a draw for the dress would have to show up as
    // Tolerance 5.
    WriteTable("RandomAttribute",
               "ID,AttributeName,Part,OrdinaryValue,RareValue,LegendValue\n"
               "1,Tolerance,Fashion,5,5,5\n");
    EXPECT_EQ(Draw(kChip, QualityType::Legend)->Attack, 10);
    const auto dress = Draw(kDress, QualityType::Legend);
    EXPECT_EQ(dress->Tolerance, 0);
    EXPECT_TRUE(Texts(*dress).empty());
}

// ---- Strengthening ----

class StrengthenTest : public AttributesTest {
protected:
    // The base set-up comes first because the record is written to right after it. Gold is ample
    // so that cost refuses nothing unless a test lowers it, and quality and Attack are fixed
    // because the expected cost and gain are worked out from them.
    void SetUp() override {
        AttributesTest::SetUp();
        record->Gold = 100000;
        sword = Own(kSword);
        sword->quality = QualityType::Ordinary;
        sword->Attribute->Attack = 30;
    }
    std::shared_ptr<IMRoleProps> sword;
};

TEST_F(StrengthenTest, LevelZeroUsesTwoUnitsAndGivesTheMaterialsAttribute) {
    Own(kOre, 1);
    // Both units come out of this record, 3 down to 1, and the other keeps its single one: 1 + 1 =
    // 2 owned.
    const auto ore = Own(kOre, 3);
    // The flag tells which argument holds the piece: false takes the bag item, true the worn one.
    // This check has to precede the strengthening, after which the ore's attribute would be
    // refused as a repeat.
    ASSERT_TRUE(LPlayerPropsStatus::ValidateIntensifyParameter(false, sword, nullptr, kOre));
    const auto list = LPlayerPropsStatus::ListMaterial(false, sword, nullptr);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].second);

    LPlayerPropsStatus::IntensifyEquipment(false, sword, nullptr, kOre);
    EXPECT_EQ(sword->Level, 1);
    EXPECT_EQ(ore->Num, 1);
    EXPECT_EQ(Owned(kOre), 2);
    EXPECT_EQ(record->Gold, 100000 - 10 * 1 * 2);  // SellPrice × B × G^1 × (Q + 1)^0
    EXPECT_EQ(sword->Attribute->Attack, 34);       // + round(30 / 7)
    EXPECT_NEAR(sword->Attribute->CriticalStrikeOdds, 0.01, 1e-6);
    EXPECT_NEAR(sword->Attribute->Critical, 0.1, 1e-6);
    // Two logs are kept: the attribute names gained, and the material entries with their units,
    // which decomposing gives back.
    EXPECT_EQ(sword->IntensifyLevelMaterialLog, std::vector<std::string>{"Critical"});
    ASSERT_EQ(sword->IntensifyMaterialLog.size(), 1u);
    EXPECT_EQ(sword->IntensifyMaterialLog[0]->Num, 2);
    EXPECT_EQ(sword->IntensifyMaterialLog[0]->AttributeName, "Critical");
    ASSERT_TRUE(sword->Attribute->attrList);
    EXPECT_EQ(*sword->Attribute->attrList, std::vector<std::string>{"Critical_0.1"});
}

TEST_F(StrengthenTest, RefusalsChangeNothing) {
    Own(kOre, 1);
    EXPECT_FALSE(LPlayerPropsStatus::ValidateIntensifyParameter(false, sword, nullptr, kOre));  // too few units
    Own(kOre, 40);
    sword->Level = 7;
    EXPECT_FALSE(LPlayerPropsStatus::ValidateIntensifyParameter(false, sword, nullptr, kOre));
    // Strengthening checks for itself: called without a passed validation, it leaves level and ore
    // untouched.
    LPlayerPropsStatus::IntensifyEquipment(false, sword, nullptr, kOre);
    EXPECT_EQ(sword->Level, 7);
    EXPECT_EQ(Owned(kOre), 41);

    sword->Level = 0;
    // One short of the 20 gold that this step costs at level 0.
    record->Gold = 19;
    EXPECT_FALSE(LPlayerPropsStatus::ValidateIntensifyParameter(false, sword, nullptr, kOre));
    record->Gold = 100000;
    EXPECT_FALSE(LPlayerPropsStatus::ValidateIntensifyParameter(false, sword, nullptr, kPotion));  // no attribute
    // A log entry with just a name is enough to block the ore; the sword's attribute set has not
    // gained Critical.
    auto used = std::make_shared<Model::InstanceModel::IMIntensifyMaterial>();
    used->AttributeName = "Critical";
    sword->IntensifyMaterialLog.push_back(used);
    EXPECT_FALSE(LPlayerPropsStatus::ValidateIntensifyParameter(false, sword, nullptr, kOre));  // has it already
}

TEST_F(StrengthenTest, AWornPieceKeepsItsDrawnAttributesOutOfLaterDraws) {
    WriteTable("Props", std::string(kPropsHeader) + kProps +
                            "140,Flint,Props,Body,Ordinary,Flint,1,50,,,false,true,Materials,0,0,0,1,3,0,false\n");
    Own(kOre, 2);
    LPlayerPropsStatus::IntensifyEquipment(false, sword, nullptr, kOre);
    sword->Level = 3;  // as if strengthened twice more
    // Level and logs move to the worn object, so the Critical gained in the bag still counts when
    // the flint's draw is made.
    const auto worn = Model::Logic::LPlayerStatus::ChangeEquipment(sword->ID, EquipmentSlot::Weapon);
    ASSERT_NE(worn, nullptr);
    Own(140, 8);
    // The ore's attribute is taken; only the flint's can be drawn, whatever the weights.
    LPlayerPropsStatus::IntensifyEquipment(true, nullptr, worn, 140);
    EXPECT_EQ(worn->Level, 4);
    EXPECT_EQ(worn->IntensifyLevelMaterialLog, (std::vector<std::string>{"Critical", "Sunder"}));
    EXPECT_EQ(worn->Attribute->Sunder, 4);
    EXPECT_EQ(Owned(140), 0);
}

TEST_F(StrengthenTest, DecomposingAWornPieceTakesItOffAndGivesTheMaterialsBack) {
    Own(kOre, 2);
    LPlayerPropsStatus::IntensifyEquipment(false, sword, nullptr, kOre);
    const auto worn = Model::Logic::LPlayerStatus::ChangeEquipment(sword->ID, EquipmentSlot::Weapon);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(record->PassiveSkillsList, std::vector<int>{31});
    const double gold = record->Gold;

    // Besides returning the ore, this undoes what wearing brought, passive skill 31 included, and
    // it costs 20 gold rather than paying any out.
    ASSERT_TRUE(LPlayerPropsStatus::DecomposeEquipment(true, nullptr, worn));
    EXPECT_TRUE(record->EquipmentList->empty());
    EXPECT_TRUE(record->PassiveSkillsList.empty());
    EXPECT_TRUE(record->EquipmentPassiveSkillsList.empty());
    EXPECT_EQ(Owned(kOre), 2);
    EXPECT_EQ(record->Gold, gold - 10 * 2);  // G^1 at level 1
    ASSERT_EQ(Owned(kSword), 1);
    for (const auto& p : record->PropsList)
        if (p->PropID == kSword) {
            EXPECT_EQ(p->Level, 0);
        }

    const auto fresh = Own(kSword);
    EXPECT_FALSE(LPlayerPropsStatus::DecomposeEquipment(false, fresh, nullptr));  // level 0
}

}  // namespace
}  // namespace zn::test
