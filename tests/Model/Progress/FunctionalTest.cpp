// Functional enhancements: the entries of a new record, the effects of each level, prices and descriptions, and
// the upgrade progress figures.
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LUpgradeFunctional.h"
#include "ProgressFixture.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::EFunctionalEnhancement;
using Model::InstanceModel::IMRoleEquipmentUpgrade;
using Model::InstanceModel::IMRoleFunctional;
using Model::Logic::LBase;
using Model::Logic::LPlayerStatus;
using Model::Logic::LUpgradeFunctional;

namespace {

// Checks how enhancement levels stored in the player's record turn into abilities, limits, prices
// and progress figures. LUpgradeFunctional::Init fills the record from the enhancement table and
// applies the starting levels, and a later purchase stores the new level before Upgrade applies
// its effect. The effects land in fields of the shared player object, which the tests read back.
// The progress figures of LPlayerStatus are computed from the levels in the record.
class Functional : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The columns after MaxLevel are four description tags, five values and four prices. The
        // IDs have gaps, so a row's place in the record is not its ID: enhancement 6 comes fifth.
        WriteTable("FunctionalEnhancement",
                   "ID,Name,MaxLevel,Level1,Level2,Level3,Level4,Level1Value,Level2Value,Level3Value,Level4Value,"
                   "Level5Value,Level1Use,Level2Use,Level3Use,Level4Use\n"
                   "1,Potions,5,fe_1,fe_2,fe_3,fe_4,2,3,4,5,6,100,200,300,400\n"
                   "2,Speed,3,,,,,,,,,,0,0,0,0\n"
                   "3,ChipPower,4,,,,,10,12,14,16,,0,0,0,0\n"
                   "4,ChipUse,2,,,,,3,,,,,0,0,0,0\n"
                   "6,DoubleJump,1,,,,,1,,,,,0,0,0,0\n"
                   "7,TripleJump,1,,,,,1,,,,,0,0,0,0\n"
                   "10,Energy,2,,,,,20,40,,,,0,0,0,0\n"
                   "11,GoldPull,1,,,,,1,,,,,0,0,0,0\n");
        // Items 6 and 60 share the sign name Potion at levels 1 and 2, so 60 is the next step
        // after 6. Item 7 belongs to another family and must not be picked.
        WriteTable("Props",
                   "ID,Name,SignName,Level,Type\n6,Potion,Potion,1,HPRecover\n60,Big Potion,Potion,2,HPRecover\n"
                   "7,Elixir,Elixir,1,HPRecover\n");
        WriteTable("LanguageInfo", "ID,Tag,en\n1,fe_3,Heals four times\n");
        WriteTable("Role", "ID,RoleName,LevelMode\n540,Zirireve,Player\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax\n1,Player,0,100\n");
        // The base energy limit of 50 is what the Energy enhancement adds to.
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,LifeLimit,EnergyLimit\n1,Role,540,100,50\n");
        // The player comes last because the role, level and attribute tables have to be in place
        // first.
        MakePlayer();
    }
    static std::shared_ptr<EFunctionalEnhancement> Row(int id) { return LBase::Get<EFunctionalEnhancement>(id); }
    // Adds an entry behind those already on the hot bar. After Init the front entry is therefore
    // still the one Init made.
    void HotBar(int propsID, int num) {
        auto key = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
        key->Position = 1;
        key->PropsID = propsID;
        key->Num = num;
        player->ShortcutKeyList.push_back(key);
    }
    // Sets an enhancement's level as the strengthening page does before it applies the level.
    void Buy(int id, int level) {
        // An ID that is not in the record changes no level here, but Upgrade is still called for
        // it.
        for (const auto& entry : player->FunctionaList)
            if (entry->EntityID == id) entry->Level = level;
        LUpgradeFunctional::Upgrade(Row(id), level);
    }
};

}  // namespace

TEST_F(Functional, ANewRecordStartsAtLevelOneForItsFiveFirstEnhancements) {
    LUpgradeFunctional::Init();
    ASSERT_EQ(player->FunctionaList.size(), 8u);
    for (const auto& entry : player->FunctionaList) {
        // Enhancements 1, 2, 3, 4 and 10 begin at level 1. The others are entered at 0, so they
        // can be bought later.
        const bool first = entry->EntityID == 1 || entry->EntityID == 2 || entry->EntityID == 3 ||
                           entry->EntityID == 4 || entry->EntityID == 10;
        EXPECT_EQ(entry->Level, first ? 1 : 0) << entry->EntityID;
    }
    // This is the level 1 value of the Potions row, and the hot bar entry is filled up to the same
    // number.
    EXPECT_EQ(player->MaxTreatmentPotionNum, 2);
    ASSERT_FALSE(player->ShortcutKeyList.empty());  // the first potions wait on the hot bar
    EXPECT_EQ(player->ShortcutKeyList.front()->PropsID, 6);
    EXPECT_EQ(player->ShortcutKeyList.front()->Num, 2);
    // The starting levels are applied as well as stored: 10 is the level 1 value of ChipPower, and
    // the 20 below is that of Energy.
    EXPECT_EQ(player->MaxPow, 10);
    EXPECT_EQ(player->EntityLimitAdd, 20);
    EXPECT_EQ(player->FightAttribute->EnergyLimit, 50 + 20);  // recalculated with the larger energy limit
    EXPECT_EQ(LUpgradeFunctional::GetFuncationalCurLevelByID(10), 1);
    // An unknown ID reads as level 0, the same as an enhancement not bought yet.
    EXPECT_EQ(LUpgradeFunctional::GetFuncationalCurLevelByID(99), 0);

    // An archive made before an enhancement existed gets it at level 0 and keeps the others.
    player->FunctionaList.erase(player->FunctionaList.begin() + 4);  // drop enhancement 6
    LUpgradeFunctional::AttachNotInit();
    ASSERT_EQ(player->FunctionaList.size(), 8u);
    // The missing entry is added at the end and not at its old place, so entries have to be found
    // by EntityID.
    EXPECT_EQ(player->FunctionaList.back()->EntityID, 6);
    EXPECT_EQ(player->FunctionaList.back()->Level, 0);
    EXPECT_EQ(player->FunctionaList.front()->Level, 1);
}

TEST_F(Functional, EachLevelHasItsEffect) {
    LUpgradeFunctional::Init();
    HotBar(6, 1);
    // Level 2 raises the number from 2 to 3 and refills the entry, but the potion stays the same.
    Buy(1, 2);
    EXPECT_EQ(player->MaxTreatmentPotionNum, 3);
    EXPECT_EQ(player->ShortcutKeyList.front()->Num, 3);
    EXPECT_EQ(player->ShortcutKeyList.front()->PropsID, 6);
    // Level 4 has the value 5 and also moves the slot from item 6 to item 60, the next level under
    // the same sign name.
    Buy(1, 4);  // the stronger potion of the family takes the slot
    EXPECT_EQ(player->ShortcutKeyList.front()->PropsID, 60);
    EXPECT_EQ(player->ShortcutKeyList.front()->Num, 5);
    Buy(1, 5);  // no third potion: nothing changes
    EXPECT_EQ(player->ShortcutKeyList.front()->PropsID, 60);
    EXPECT_EQ(player->ShortcutKeyList.front()->Num, 5);
    // The message says that no item of the next level was found. The test looks for this exact
    // text, so rewording the log line would fail it.
    EXPECT_EQ(InfoLinesWith("没找到下一级道具"), 1);

    // The value of a level replaces the earlier one: going from level 1 to 3 gives 14, not 10 +
    // 14.
    Buy(3, 3);
    EXPECT_EQ(player->MaxPow, 14);
    // The two jump flags are independent, each set by its own enhancement, 6 and then 7.
    EXPECT_FALSE(player->CanTwiceJump);
    Buy(6, 1);
    EXPECT_TRUE(player->CanTwiceJump);
    EXPECT_FALSE(player->CanTripleJump);
    Buy(7, 1);
    EXPECT_TRUE(player->CanTripleJump);
    Buy(11, 1);
    EXPECT_TRUE(player->CanAbsorbGold);
    Buy(10, 2);
    // Level 2 sets the addition to 40 in place of the earlier 20, and the energy limit is
    // recalculated to 90.
    EXPECT_EQ(player->EntityLimitAdd, 40);
    EXPECT_EQ(player->FightAttribute->EnergyLimit, 50 + 40);
    // Row 2 has no values, and upgrading it must simply pass.
    LUpgradeFunctional::Upgrade(Row(2), 2);  // an enhancement without an effect here
}

TEST_F(Functional, PotionsWithoutAHotBarEntryChangeNothing) {
    LUpgradeFunctional::Init();
    player->ShortcutKeyList.clear();
    Buy(1, 2);
    // Level 2 would allow 3 potions, but without a hot bar entry the maximum stays at 2. The log
    // line checked next says that no shortcut item was found.
    EXPECT_EQ(player->MaxTreatmentPotionNum, 2);
    EXPECT_EQ(InfoLinesWith("没找到快捷道具"), 1);
}

TEST_F(Functional, PricesDescriptionsAndValuesStopAtTheTopLevel) {
    // Descriptions are tags looked up in the language table, and this setting picks its en column.
    Model::Logic::LConfig::Language = "en";
    const auto potions = Row(1);
    EXPECT_EQ(LUpgradeFunctional::GetFunctionalLevelUse(4, potions), 400);
    // Levels 0 and 6 have no price and return 1000000000, a cost far above any price in the table.
    EXPECT_EQ(LUpgradeFunctional::GetFunctionalLevelUse(6, potions), 1000000000);
    EXPECT_EQ(LUpgradeFunctional::GetFunctionalLevelUse(0, potions), 1000000000);
    // Level 3 holds the tag fe_3, which the language table turns into the text. A level past the
    // last one gives an empty text.
    EXPECT_EQ(LUpgradeFunctional::GetFunctionalLevelDescription(3, potions), "Heals four times");
    EXPECT_EQ(LUpgradeFunctional::GetFunctionalLevelDescription(6, potions), "");
    // Values come back as text, and this call takes the row first and the level second, the other
    // way round from the two calls above.
    EXPECT_EQ(LUpgradeFunctional::GetFuncationalLevelValue(potions, 5), "6");
    EXPECT_EQ(LUpgradeFunctional::GetFuncationalLevelValue(potions, 11), "");
}

TEST_F(Functional, ChipPowerUseAddsEnhancementFourAndAnEmptyValueGivesZero) {
    LUpgradeFunctional::Init();
    // The power in use is the given 12 plus the current value of enhancement 4, which is 3 at
    // level 1.
    EXPECT_EQ(LUpgradeFunctional::GetCurUsePow(12), 15);
    for (const auto& entry : player->FunctionaList)
        if (entry->EntityID == 4) entry->Level = 2;  // level 2 has no value
    // An empty value makes the whole result 0 and does not leave the given 12 standing.
    EXPECT_EQ(LUpgradeFunctional::GetCurUsePow(12), 0);
}

TEST_F(Functional, ProgressIsTheShareOfAllLevelsReached) {
    // These smaller tables replace those of the fixture, so that the sums below can be followed by
    // hand.
    WriteTable("FunctionalEnhancement", "ID,Name,MaxLevel\n1,A,10\n2,B,10\n");
    WriteTable("SkillEmphasis", "ID,SkillID,Level\n7,1,2\n");
    WriteTable("Props",
               "ID,Name,SignName,Level,Type,EquippedPart\n"
               "40,Chip,Chip,1,Equipment,MChip\n41,Chip+,Chip,4,Equipment,MChip\n");
    // Levels 5 and 0 out of 10 + 10 give 5 / 20 = 0.25.
    for (int id : {1, 2}) {
        auto entry = std::make_shared<IMRoleFunctional>();
        entry->EntityID = id;
        entry->Level = id == 1 ? 5 : 0;
        player->FunctionaList.push_back(entry);
    }
    auto cast = std::make_shared<Model::InstanceModel::IMRoleSkillCast>();
    cast->IsInherentSkills = true;
    // The skill's level is not in the cast but in emphasis row 7, which holds 2. Out of 5 that
    // gives 0.4.
    cast->EmphasisID = 7;
    player->SkillCastList->push_back(cast);
    // If this second cast were counted, the possible levels would grow and the share would fall
    // below 0.4.
    player->SkillCastList->push_back(std::make_shared<Model::InstanceModel::IMRoleSkillCast>());  // not inherent
    auto weapon = std::make_shared<IMRoleEquipmentUpgrade>();
    weapon->Type = Model::Entity::EquipmentType::Weapon;
    // Level 3 out of 5 gives 0.6.
    weapon->Level = 3;
    player->EquipmentUpgradeList.push_back(weapon);

    EXPECT_FLOAT_EQ(LPlayerStatus::GetFunctionalUpgradeProcess(), 0.25f);
    EXPECT_FLOAT_EQ(LPlayerStatus::GetSkillUpgradeProcess(), 0.4f);
    EXPECT_FLOAT_EQ(LPlayerStatus::GetEquipmentUpgradeProcess(), 0.6f);
    EXPECT_EQ(LPlayerStatus::GetMChipUpgradeProcess(), 0.f);  // nothing to count is 0, never a division by zero
    // The total pools the levels and does not average the shares: (5 + 2 + 3) / (20 + 5 + 5) = 10
    // / 30, while the mean of the four figures would be 0.3125.
    EXPECT_FLOAT_EQ(LPlayerStatus::GetUpgradeTotalProcess(), 1.f / 3.f);

    auto chip = std::make_shared<IMRoleEquipmentUpgrade>();
    chip->Type = Model::Entity::EquipmentType::MChip;
    // The item leads to its family through the sign name, and item 41 sets the top level of 4.
    // Level 2 is therefore half the way.
    chip->PropsID = 40;
    chip->Level = 2;
    player->EquipmentUpgradeList.push_back(chip);
    EXPECT_FLOAT_EQ(LPlayerStatus::GetMChipUpgradeProcess(), 0.5f);  // of the family's top level 4
    // The chip adds 2 to the levels reached and 4 to those possible, so 10 / 30 becomes 12 / 34.
    EXPECT_FLOAT_EQ(LPlayerStatus::GetUpgradeTotalProcess(), 12.f / 34.f);
}

TEST_F(Functional, EveryFigureOfAnEmptyRecordIsZero) {
    // The table keeps its header but has no rows, and the player's record has not been filled by
    // Init, so every sum of possible levels is 0.
    WriteTable("FunctionalEnhancement", "ID,Name,MaxLevel\n");
    for (float figure : {LPlayerStatus::GetFunctionalUpgradeProcess(), LPlayerStatus::GetSkillUpgradeProcess(),
                         LPlayerStatus::GetEquipmentUpgradeProcess(), LPlayerStatus::GetMChipUpgradeProcess(),
                         LPlayerStatus::GetUpgradeTotalProcess()})
        EXPECT_EQ(figure, 0.f);
}
