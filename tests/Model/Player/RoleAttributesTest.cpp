/*
 * Checks how a role's fight figures are put together: level row, role row, worn pieces, upgrades,
 * magic cores and bonus rows are summed, then scaled, floored and capped. A test makes a record
 * with Character, changes the record, and calls Recalculate, which hands back a set without
 * storing it in the record, though it may correct CurHP and CurMP on the way. Both helpers share
 * the holder field, so a recalculation works with the character made last. Tables and gates are
 * prepared before the first recalculation that reads them.
 */
#include <gtest/gtest.h>

#include "Model/Entity/GateRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Player/PlayerFixture.h"
#include "combat/NetherCharStateCtr.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Check.h"
#include "world/GateController.h"

using namespace Model::InstanceModel;
using Model::Entity::ArmorType;
using Model::Entity::EquipmentSlot;
using Model::Logic::LBase;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

// Making a second character moves holder on to it; a test with two characters has to finish its
// recalculations of the first before it makes the next.
class RoleAttributes : public zn::test::PlayerFixture {
protected:
    // A character with a fresh record of its role at level 1, held by its status holder.
    std::shared_ptr<IMRole> Character(const std::string& name, const std::string& role) {
        auto& object = MakeCharacter(name, role);
        LPlayerStatus::InitRoleData(&object, 1);
        holder = object.GetComponent<CharInstanceModel>();
        return holder->RoleStatus;
    }

    // In Recalculate(Character(...)) the argument is evaluated first, so holder already points at
    // the new character when this body reads it.
    std::shared_ptr<IMRoleAttribute> Recalculate(const std::shared_ptr<IMRole>& record) {
        return LPlayerStatus::RecalculateRoleAttribute(record, holder, 0);
    }

    // The heroine with a sword (upgraded by half), plate armour, three magic cores and a permanent bonus.
    std::shared_ptr<IMRole> EquippedPlayer() {
        auto player = Character("Zirireve_Player", "Zirireve");
        Game().RoleStatusList.push_back(player);
        player->EquipmentList->push_back(Worn(kSword, EquipmentSlot::Weapon, 30));
        auto plate = Worn(kPlate, EquipmentSlot::Body, 0, 8);
        plate->Attribute->LifeLimit = 40;
        plate->PropsPassiveSkillIDs = "31";
        player->EquipmentList->push_back(plate);
        auto upgrade = std::make_shared<IMRoleEquipmentUpgrade>();
        upgrade->PropsSignal = "Sword";
        upgrade->AttackAddition = 0.5f;
        player->EquipmentUpgradeList.push_back(upgrade);
        auto cores = std::make_shared<IMRoleProps>();
        cores->PropID = kCore;
        cores->Num = 3;
        player->PropsList.push_back(cores);
        // Row 50 gives life 20 and attack 7; no row has the ID 999, which adds nothing and does no
        // harm.
        player->FightAttributeList = {50, 999};
        player->OtherAddHPLimit = 10;
        player->EntityLimitAdd = 30;
        return player;
    }

    // Reads the gate row at once, so a test with a Gate table of its own must write it before this
    // call.
    static void PlayGateOne() {
        auto& gate = zn::SceneObject::Create("Gate").AddComponent<GateController>();
        gate.MyGate = LBase::Get<Model::Entity::EGate>(1);
        LMapStatus::GateObjController = &gate;
    }

    zn::Ref<CharInstanceModel> holder;
};

}  // namespace

TEST_F(RoleAttributes, ThePlayersSetSumsLevelEquipmentCoresAndBonuses) {
    auto player = EquippedPlayer();
    // Both values lie above the limits worked out below, 600 and 150, so the recalculation has to
    // bring them down.
    player->CurHP = 700;
    player->CurMP = 200;
    const auto set = Recalculate(player);
    EXPECT_EQ(set->LifeLimit, 600);  // 500 level + 10 extra + 40 plate + 3 x 10 cores + 20 bonus
    EXPECT_EQ(set->Attack, 75);      // 20 level + 30 sword + 15 upgrade + 3 cores + 7 bonus
    EXPECT_EQ(set->Defend, 21);      // 10 level + 8 plate + 3 cores
    // 120 from the role row and 30 from EntityLimitAdd. Energy comes from the role row, while that
    // row's life 100 and attack 10 stay out of the sums above: the level row stands in their
    // place.
    EXPECT_EQ(set->EnergyLimit, 150);
    // Role row and level row add up here: 2 + 1 for life, 3 + 2 for energy.
    EXPECT_EQ(set->LifeRevertSpeed, 3.0);
    EXPECT_EQ(set->EnergyRevertSpeed, 5.0);
    EXPECT_EQ(set->Tolerance, 3);
    EXPECT_EQ(set->Sunder, 4);
    EXPECT_EQ(set->Critical, 1.5);
    // The role row's odds and penetration rate count twice.
    EXPECT_EQ(set->CriticalStrikeOdds, static_cast<double>(0.05f + 0.05f));
    EXPECT_EQ(set->PenetrateScale, static_cast<double>(0.1f + 0.1f));
    EXPECT_EQ(set->Penetrate, 4);
    EXPECT_EQ(set->MoveSpeed, 5.0);
    EXPECT_EQ(set->Jump1Height, 3);
    // The plate's passive skill keeps a status whose add-on names the armour kind.
    EXPECT_EQ(set->ArmorType, ArmorType::Shield);
    EXPECT_EQ(player->CurHP, 600);
    EXPECT_EQ(player->CurMP, 150.0);
    // The recalculation answers; the caller stores.
    EXPECT_NE(player->FightAttribute, set);
}

// The heroine's 0.4 counts twice and would make 0.8, so she stops at the configured 0.5; the
// slime's 0.2 makes 0.4 and stays below the limit.
TEST_F(RoleAttributes, CriticalOddsStopAtTheConfiguredMaximum) {
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID,CriticalStrikeOdds\n1,Role,540,0.4\n2,Role,700,0.2\n");
    EXPECT_EQ(Recalculate(Character("Zirireve_Player", "Zirireve"))->CriticalStrikeOdds, 0.5);
    EXPECT_EQ(Recalculate(Character("Slime_1", "Slime"))->CriticalStrikeOdds, static_cast<double>(0.2f + 0.2f));
}

// The role and level are the heroine's, and the object's name alone marks the copy. The comparison
// is of pointers: the record's own set comes back, not an equal new one.
TEST_F(RoleAttributes, ACasterCopyKeepsItsSet) {
    auto record = Character("Zirireve_Caster", "Zirireve");
    const auto before = record->FightAttribute;
    record->EquipmentList->push_back(Worn(kSword, EquipmentSlot::Weapon, 500));
    record->Level = 99;  // no such level: a real recalculation would fail
    EXPECT_EQ(Recalculate(record), before);
}

// The order shows in CurHP: the limit is first 500 + 12000 = 12500, which leaves 11000 alone, and
// is cut to 9999 afterwards. With the cap first, CurHP would have dropped to 9999.
TEST_F(RoleAttributes, ThePlayersFiguresAreCappedAfterHPFollowsTheLimit) {
    auto player = Character("Zirireve_Player", "Zirireve");
    auto big = Worn(kSword, EquipmentSlot::Weapon, 12000);
    big->Attribute->LifeLimit = 12000;
    big->Attribute->CriticalStrikeOdds = 3;
    big->Attribute->Critical = 40;
    player->EquipmentList->push_back(big);
    player->CurHP = 11000;
    const auto set = Recalculate(player);
    EXPECT_EQ(set->Attack, 9999);
    EXPECT_EQ(set->LifeLimit, 9999);
    EXPECT_EQ(set->Critical, 10.0);
    EXPECT_EQ(set->CriticalStrikeOdds, 0.5);
    EXPECT_EQ(player->CurHP, 11000);

    auto monster = Character("Slime_1", "Slime");
    monster->EquipmentList->push_back(Worn(kSword, EquipmentSlot::Body, 12000));
    // 8 from the level and 12000 from the piece: the cap of 9999 does not hold for a monster.
    EXPECT_EQ(Recalculate(monster)->Attack, 12008);
}

TEST_F(RoleAttributes, HPFollowsTheLifeLimitBothWays) {
    auto player = Character("Zirireve_Player", "Zirireve");
    player->CurHP = 0;
    player->FightAttributeList = {50};
    // Storing the answer matters: the next call compares the new limit with the one in the record.
    // Here 500 grows to 520 and lifts an HP of 0 to 1, not by the 20 gained.
    player->FightAttribute = Recalculate(player);
    EXPECT_EQ(player->FightAttribute->LifeLimit, 520);
    EXPECT_EQ(player->CurHP, 1);

    // No growth, no revival.
    player->CurHP = 0;
    player->FightAttribute = Recalculate(player);
    EXPECT_EQ(player->CurHP, 0);

    // Full life at the limit of 520; without the bonus row the limit falls back to 500 and takes
    // HP down with it.
    player->CurHP = 520;
    player->FightAttributeList.clear();
    player->FightAttribute = Recalculate(player);
    EXPECT_EQ(player->CurHP, 500);
}

TEST_F(RoleAttributes, AttackIsAtLeastOneAndDefenceAtLeastZero) {
    // The negative growth values would give -50 and -30, so the results below are the two floors
    // themselves.
    WriteTable("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Slime,1,100,-50,-30\n");
    const auto set = Recalculate(Character("Slime_1", "Slime"));
    EXPECT_EQ(set->Attack, 1);
    EXPECT_EQ(set->Defend, 0);
}

TEST_F(RoleAttributes, AWeaponUpgradeAddsItsShareOfTheConvertedAttack) {
    auto player = Character("Zirireve_Player", "Zirireve");
    player->EquipmentList->push_back(Worn(kSword, EquipmentSlot::Weapon, 101));
    EXPECT_EQ(Recalculate(player)->Attack, 20 + 101);
    auto upgrade = std::make_shared<IMRoleEquipmentUpgrade>();
    // The upgrade finds its weapon by the item's SignName in Props, not by its id.
    upgrade->PropsSignal = "Sword";
    upgrade->AttackAddition = 0.5f;
    player->EquipmentUpgradeList.push_back(upgrade);
    // Half of 101 is 50.5, and the fraction is dropped: 101 + 50 = 151.
    EXPECT_EQ(Recalculate(player)->Attack, 20 + 151);
    // Only a piece in the weapon slot is upgraded.
    player->EquipmentList->front()->Slot = EquipmentSlot::Boots;
    EXPECT_EQ(Recalculate(player)->Attack, 20 + 101);
}

TEST_F(RoleAttributes, TheHardestDifficultiesHardenEveryMonsterButNotThePlayer) {
    PlayGateOne();
    // The slime starts from life 100 and tolerance 1, and gate 1 scales by 1, so the life column
    // shows the difficulty's own factor: 6, 8 and 30. The long fraction is 0.2f widened to double,
    // which is compared exactly.
    const struct {
        DifficultType difficulty;
        int tolerance;
        double penetrateScale;
        int life;
    } cases[] = {{DifficultType::A, 1, 0, 600},
                 {DifficultType::S, 9999, 0, 800},
                 {DifficultType::SS, 9999, 0.20000000298023224, 3000}};
    for (const auto& c : cases) {
        Game().NewDifficultyType = c.difficulty;
        const auto monster = Character("Slime_1", "Slime");
        const auto set = Recalculate(monster);
        EXPECT_EQ(set->Tolerance, c.tolerance);
        EXPECT_EQ(set->PenetrateScale, c.penetrateScale);
        EXPECT_EQ(set->LifeLimit, c.life);
        const auto player = Recalculate(Character("Zirireve_Player", "Zirireve"));
        EXPECT_EQ(player->Tolerance, 3);
        EXPECT_EQ(player->LifeLimit, 500);
    }
}

TEST_F(RoleAttributes, DifficultyLowersHPToTheScaledBaseLimitBeforeAddOns) {
    // The life factor 0.5 makes the level's 100 into 50, and HP 90 is lowered to that. The piece's
    // 100 comes on top unscaled, for a limit of 150, and does not raise HP again.
    WriteTable("Gate", "ID,Name,LifeDifficulty,AttackDifficulty,DefendDifficulty\n1,Silent_Creek,0.5,1,1\n");
    PlayGateOne();
    auto monster = Character("Slime_1", "Slime");
    monster->EquipmentList->push_back(Worn(kPlate, EquipmentSlot::Body));
    monster->EquipmentList->front()->Attribute->LifeLimit = 100;
    monster->CurHP = 90;
    const auto set = Recalculate(monster);
    EXPECT_EQ(set->LifeLimit, 150);
    EXPECT_EQ(monster->CurHP, 50);
}

TEST_F(RoleAttributes, AMissingLevelRowFailsAndNamesTheRole) {
    auto player = Character("Zirireve_Player", "Zirireve");
    const auto before = player->FightAttribute;
    player->Level = 9;
    log.Expect("缺少级别");
    // The assignment sits inside the checked statement: the throw comes before it, so the record
    // keeps its former set, as the last line checks.
    EXPECT_THROW(player->FightAttribute = Recalculate(player), zn::Error);
    EXPECT_TRUE(log.Saw("角色Zirireve缺少级别9的配置"));
    EXPECT_EQ(player->FightAttribute, before);
}

TEST_F(RoleAttributes, AFightingCloneFightsWithItsOwnSetOrThePlayersAttack) {
    auto player = Character("Zirireve_Player", "Zirireve");
    Game().RoleStatusList.push_back(player);
    // Written into the stored set, where a recalculation would give 20; a clone that shows 333 has
    // therefore read the player's record as it stands.
    player->FightAttribute->Attack = 333;

    auto clone = Character("Slime_Clone", "Slime");
    // The component goes on the object behind holder, so this must follow the Character call for
    // the clone.
    auto& replisome = holder->Owner().AddComponent<ReplisomeObj>();
    log.Expect("no value");
    // With the component but no base set, the miss is logged and the usual figure of the level row
    // is used.
    EXPECT_EQ(Recalculate(clone)->Attack, 8);
    replisome.BaseFightAttribute = std::make_shared<IMRoleAttribute>();
    replisome.BaseFightAttribute->Attack = 40;
    replisome.BaseFightAttribute->LifeLimit = 300;
    auto set = Recalculate(clone);
    EXPECT_EQ(set->Attack, 40);
    EXPECT_EQ(set->LifeLimit, 300);
    // The player's attack now wins over the clone's own 40.
    replisome.isPlayerAttack = true;
    EXPECT_EQ(Recalculate(clone)->Attack, 333);

    auto nether = Character("Slime_Nether", "Slime");
    // This component leads to the same borrowed attack without a ReplisomeObj on the object.
    holder->Owner().AddComponent<NetherCharStateCtr>().IsPlayerAttack = true;
    EXPECT_EQ(Recalculate(nether)->Attack, 333);
}

TEST_F(RoleAttributes, TheArmourKindComesFromBodyArmourOnly) {
    using Pieces = std::vector<LPlayerStatus::EquipmentPtr>;
    // With nothing worn, the kind passed in comes back.
    EXPECT_EQ(LPlayerStatus::SetArmorType({}, ArmorType::Armor), ArmorType::Armor);
    // A sword worn on the body is no armour.
    EXPECT_EQ(LPlayerStatus::SetArmorType(Pieces{Worn(kSword, EquipmentSlot::Body)}, ArmorType::Armor),
              ArmorType::Armor);
    auto plate = Worn(kPlate, EquipmentSlot::Body);
    EXPECT_EQ(LPlayerStatus::SetArmorType(Pieces{Worn(kSword, EquipmentSlot::Weapon), plate}, ArmorType::Armor),
              ArmorType::Body);
    // Skill 32 gives a status without an armour row and is passed over; the search goes on to 31.
    plate->PropsPassiveSkillIDs = "32|31";
    EXPECT_EQ(LPlayerStatus::GetEquipmentArmorType(plate), ArmorType::Shield);
    // An id without a passive skill row is passed over too, and the plate falls back to Body.
    plate->PropsPassiveSkillIDs = "32|77";
    EXPECT_EQ(LPlayerStatus::GetEquipmentArmorType(plate), ArmorType::Body);
    // A kind set on the piece itself is used, ahead of both that fallback and the kind passed in.
    plate->Attribute->ArmorType = ArmorType::Armor;
    EXPECT_EQ(LPlayerStatus::SetArmorType(Pieces{plate}, ArmorType::Body), ArmorType::Armor);
}

TEST_F(RoleAttributes, AnAttributeDefinitionIsFoundByItsExactName) {
    // Two rows carry the name Attack; the first one answers.
    WriteTable("AttributeDefind", "ID,AttrType,AttrDefind\n1,Critical,crit_text\n2,Attack,atk_text\n3,Attack,other\n");
    EXPECT_EQ(LPlayerStatus::GetAttributeDefind("Attack"), "atk_text");
    EXPECT_EQ(LPlayerStatus::GetAttributeDefind("attack"), std::nullopt);
    EXPECT_EQ(LPlayerStatus::GetAttributeDefind("Defend"), std::nullopt);
}

TEST_F(RoleAttributes, AttackAndDefenceScalesGrowTheFinalFigures) {
    // The role row's scale counts once, unlike its critical odds: 0.25 from row 2 and 0.25 from
    // row 51 make 0.5.
    WriteTable("FightRoleAttribute",
               "ID,Type,OwnerID,LifeLimit,Attack,Defend,AttackScale,DefendScale\n"
               "2,Role,700,50,5,2,0.25,0\n"
               "51,SkillMastery,1,0,0,0,0.25,0.3\n"
               "52,SkillMastery,2,0,0,-20,0,0.5\n");
    auto monster = Character("Slime_1", "Slime");  // level 1: attack 8, defence 4
    monster->FightAttributeList = {51};
    auto set = Recalculate(monster);
    EXPECT_EQ(set->AttackScale, static_cast<double>(0.25f + 0.25f));
    EXPECT_EQ(set->DefendScale, static_cast<double>(0.3f));
    EXPECT_EQ(set->Attack, 12);  // 8 + trunc(0.5 x 8)
    EXPECT_EQ(set->Defend, 5);   // 4 + trunc(0.3 x 4)

    // A negative defence scales from 0.
    monster->FightAttributeList = {52};
    set = Recalculate(monster);
    EXPECT_EQ(set->Defend, 0);
    EXPECT_EQ(set->Attack, 10);  // 8 + trunc(0.25 x 8)
}

TEST_F(RoleAttributes, OnlyMagicCoresInTheBagAddTheirSets) {
    // The new table gives the potion a large set of its own; two potions would add 200 to each
    // figure if the item's type were not looked at. The sums stay those of the equipped heroine.
    WriteTable("PropsFightAttribute",
               "ID,Type,OwnerID,Attack,Defend,LifeLimit\n"
               "3,Props,103,1,1,10\n"
               "4,Props,104,100,100,100\n");
    auto player = EquippedPlayer();
    auto potions = std::make_shared<IMRoleProps>();
    potions->PropID = kPotion;
    potions->Num = 2;
    player->PropsList.push_back(potions);
    const auto set = Recalculate(player);
    EXPECT_EQ(set->Attack, 75);
    EXPECT_EQ(set->Defend, 21);
    EXPECT_EQ(set->LifeLimit, 600);
}

TEST_F(RoleAttributes, DifficultyScalesOnlyInsideALoadedGate) {
    // The level number alone changes nothing yet: with no gate controller set, the first result is
    // the plain level row.
    LMapStatus::IsInDlcLevel = true;
    LMapStatus::DlcLevelNum = 1;  // life 0.4, attack 0.5, defence 0.8
    auto monster = Character("Slime_1", "Slime");
    auto set = Recalculate(monster);
    EXPECT_EQ(set->LifeLimit, 100);
    EXPECT_EQ(set->Attack, 8);

    PlayGateOne();
    set = Recalculate(monster);
    // 100 x 0.4 = 40 and 8 x 0.5 = 4; the defence of 4 x 0.8 = 3.2 loses its fraction.
    EXPECT_EQ(set->LifeLimit, 40);
    EXPECT_EQ(set->Attack, 4);
    EXPECT_EQ(set->Defend, 3);
}

// The broken parts are put right one after another, so that a throw can be traced to the entry
// broken last.
TEST_F(RoleAttributes, ABrokenRecordFailsInsteadOfCrashing) {
    auto player = Character("Zirireve_Player", "Zirireve");
    player->EquipmentList->push_back(nullptr);
    EXPECT_THROW(Recalculate(player), zn::Error);
    player->EquipmentList = nullptr;
    EXPECT_THROW(Recalculate(player), zn::Error);
    EXPECT_THROW(LPlayerStatus::SetArmorType({nullptr}, ArmorType::Body), zn::Error);
    player->EquipmentList = std::make_shared<std::vector<std::shared_ptr<IMRoleEquipment>>>();
    player->PropsList.push_back(nullptr);
    EXPECT_THROW(Recalculate(player), zn::Error);
    player->PropsList.clear();
    player->EquipmentUpgradeList.push_back(nullptr);
    // A weapon has to be worn here, since upgrades are looked up for a piece in the weapon slot.
    player->EquipmentList->push_back(Worn(kSword, EquipmentSlot::Weapon, 30));
    EXPECT_THROW(Recalculate(player), zn::Error);
}
