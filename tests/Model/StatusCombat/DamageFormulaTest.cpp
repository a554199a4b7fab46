// The damage formula against figures worked out by hand, step by step.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "Model/Entity/AttackType.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/status/LFight.h"
#include "characters/PlayerController.h"

using Model::Entity::AttackType;
using Model::Logic::LConfig;
using Model::Logic::LFight;

namespace {

class DamageFormula : public zn::test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        WriteTable("AttackTypeBonus", "ID,ArmorType,AttackType,Value\n1,Armor,Blade,1.25\n2,Armor,Blade,3\n");
        LConfig::Damage_AttackCorrection = 1;
        LConfig::Damage_LevelDefendCoefficient = 100;
        LConfig::Damage_MinDerateScale = 0.05f;
        LConfig::Damage_MaxDerateScale = 0.75f;
        LConfig::Damage_MinCriticalScale = 0;
        LConfig::Damage_MaxCriticalScale = 1;
        LConfig::Damage_RandomRange = 0;
        attacker = Fighter("attacker");
        defender = Fighter("defender");
    }
    int Hit(int hp, float hpScale, AttackType type, bool& critical, int skill = 0, int weapon = 0) {
        return LFight::Damage(attacker, defender, Holder(attacker).RoleStatus, Holder(defender).RoleStatus, hp, hpScale,
                              type, critical, skill, weapon);
    }
    Obj attacker, defender;
};

// Each row: the inputs and the figure worked by hand (single precision, cut toward zero at the end).
struct Case {
    const char* what;
    int attack, defend;
    float penetrate, critical, odds, swordAdd, swordDerate, blowAdd;
    Model::Entity::ArmorType armour;
    int hp;
    float hpScale;
    AttackType type;
    int expected;
    bool expectCritical;
};

TEST_F(DamageFormula, MatchesHandWorkedFigures) {
    using Model::Entity::ArmorType;
    const Case cases[] = {
        // (40 + 80 x 1.5) x 1.25 = 200; 300 / 400 - 0.25 = 0.5 -> x 0.5 = 100; critical x 1.5 = 150;
        // 0.3 - 0.1 -> x 1.2 = 180.
        {"blade on armour, critical", 80, 300, 0.25f, 0.5f, 1, 0.3f, 0.1f, 0, ArmorType::Armor, 40, 1.5f,
         AttackType::Blade, 180, true},
        // No bonus row for the body: factor 1; 0 + 50 x 2 = 100; no defence and no coefficient counts as no ratio,
        // so the lower bound 0.05 holds: 95; no critical extra; blow 0.1 -> 104.5 -> 104.
        {"special on body, no defence", 50, 0, 0, 0, 0, 0, 0, 0.1f, ArmorType::Body, 0, 2, AttackType::Special, 104,
         false},
        // Penetration beyond the ratio: the derate is the lower bound, never below it. 100 x 0.95 = 95.
        {"penetration beyond the ratio", 100, 100, 0.9f, 0, 0, 0, 0, 0, ArmorType::Body, 0, 1, AttackType::Energy, 95,
         false},
        // A defence ratio above the upper bound is held at 0.75: 400 x 0.25 = 100.
        {"derate held at its upper bound", 400, 100000, 0, 0, 0, 0, 0, 0, ArmorType::Body, 0, 1, AttackType::Chaos, 100,
         false},
        // An attack type outside the four kinds has no correction, whatever the attributes say.
        {"unknown attack type", 100, 0, 0, 0, 0, 0.5f, 0, 0.5f, ArmorType::Body, 0, 1, static_cast<AttackType>(9), 95,
         false},
        // A hit worth less than 1 is lifted to 1.
        {"floor of one", 0, 0, 0, 0, 0, 0, 0, 0, ArmorType::Body, 0, 1, AttackType::Blade, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& a = Attr(attacker);
        a.Attack = c.attack;
        a.PenetrateScale = c.penetrate;
        a.Critical = c.critical;
        a.CriticalStrikeOdds = c.odds;
        a.SwordDamageAdd = c.swordAdd;
        a.BlowDamageAdd = c.blowAdd;
        auto& d = Attr(defender);
        d.Defend = c.defend;
        d.ArmorType = c.armour;
        d.SwordDamageDerate = c.swordDerate;
        bool critical = !c.expectCritical;
        EXPECT_EQ(Hit(c.hp, c.hpScale, c.type, critical), c.expected);
        EXPECT_EQ(critical, c.expectCritical);
    }
}

TEST_F(DamageFormula, PartsAnswerTheirOwnFigures) {
    Attr(attacker).Attack = 80;
    Attr(defender).ArmorType = Model::Entity::ArmorType::Armor;
    // The first bonus row of the pair counts; the correction multiplies the attack.
    LConfig::Damage_AttackCorrection = 2;
    EXPECT_FLOAT_EQ(LFight::GetRoleAttack(nullptr, Holder(attacker).RoleStatus, Holder(defender).RoleStatus, 40, 1.5f,
                                          AttackType::Blade, 0),
                    400.0f);
    EXPECT_FLOAT_EQ(LFight::GetRoleAttack(nullptr, Holder(attacker).RoleStatus, Holder(defender).RoleStatus, 40, 1.5f,
                                          AttackType::Energy, 0),
                    320.0f);
    // Every hit is 1 when the configuration sets no attack correction.
    LConfig::Damage_AttackCorrection = 0;
    bool critical = true;
    EXPECT_EQ(Hit(1000, 10, AttackType::Blade, critical), 1);
    // Negative defence counts as none.
    Attr(defender).Defend = -50;
    EXPECT_FLOAT_EQ(
        LFight::GetRoleDefense(Holder(attacker).RoleStatus, Holder(defender).RoleStatus, 0, 0, AttackType::Blade),
        0.05f);
}

TEST_F(DamageFormula, MissingObjectDealsNothing) {
    bool critical = true;
    EXPECT_EQ(LFight::Damage(Obj(), defender, Holder(attacker).RoleStatus, Holder(defender).RoleStatus, 100, 1,
                             AttackType::Blade, critical, 0, 0),
              0);
    EXPECT_FALSE(critical);
    critical = true;
    EXPECT_EQ(LFight::Damage(attacker, Obj(), Holder(attacker).RoleStatus, Holder(defender).RoleStatus, 100, 1,
                             AttackType::Blade, critical, 0, 0),
              0);
    EXPECT_FALSE(critical);
}

TEST_F(DamageFormula, SpreadComesAfterTheFloorSoAHitCanDealNothing) {
    LConfig::Damage_RandomRange = 0.5f;
    int zeros = 0, ones = 0;
    for (int i = 0; i < 200; ++i) {
        bool critical = false;
        const int d = Hit(0, 0, AttackType::Blade, critical);
        ASSERT_TRUE(d == 0 || d == 1) << d;
        (d == 0 ? zeros : ones)++;
        const float spread = LFight::GetDamageFloat();
        ASSERT_GE(spread, -0.5f);
        ASSERT_LE(spread, 0.5f);
    }
    EXPECT_GT(zeros, 0);
    EXPECT_GT(ones, 0);
}

TEST_F(DamageFormula, ZeroOddsStillCriticalOnceInAHundred) {
    Attr(attacker).Critical = 1;
    Attr(attacker).CriticalStrikeOdds = 0;
    int criticals = 0;
    for (int i = 0; i < 4000; ++i)
        if (LFight::GetCritical(Holder(attacker).RoleStatus, Holder(defender).RoleStatus) > 0) ++criticals;
    EXPECT_GT(criticals, 15);
    EXPECT_LT(criticals, 70);
    // The odds are held inside the configured bounds: 0.3 with an upper bound of 0.1 is 11 in 100.
    Attr(attacker).CriticalStrikeOdds = 0.3;
    LConfig::Damage_MaxCriticalScale = 0.1f;
    criticals = 0;
    for (int i = 0; i < 4000; ++i)
        if (LFight::GetCritical(Holder(attacker).RoleStatus, Holder(defender).RoleStatus) > 0) ++criticals;
    EXPECT_GT(criticals, 340);
    EXPECT_LT(criticals, 540);
}

TEST_F(DamageFormula, OwedCriticalsOfThePlayerDoubleHerNextHits) {
    auto player = Holder(attacker).RoleStatus;
    player->RoleID = 540;
    Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(player);
    auto& controller = attacker->AddComponent<PlayerController>();
    controller.OtherCritNumber = 3;
    Attr(attacker).Attack = 100;
    for (int i = 0; i < 3; ++i) {
        bool critical = false;
        EXPECT_EQ(Hit(0, 1, AttackType::Blade, critical), 190);  // 100 x 0.95 x 2
        EXPECT_TRUE(critical);
    }
    EXPECT_EQ(controller.OtherCritNumber, 0);
    bool critical = true;
    EXPECT_EQ(Hit(0, 1, AttackType::Blade, critical), 95);
    EXPECT_FALSE(critical);

    // Another attacker with owed criticals is no player: its counter stays.
    auto other = Fighter("other");
    auto& otherController = other->AddComponent<PlayerController>();
    otherController.OtherCritNumber = 2;
    Attr(other).Attack = 100;
    critical = true;
    EXPECT_EQ(LFight::Damage(other, defender, Holder(other).RoleStatus, Holder(defender).RoleStatus, 0, 1,
                             AttackType::Blade, critical, 0, 0),
              95);
    EXPECT_FALSE(critical);
    EXPECT_EQ(otherController.OtherCritNumber, 2);
}

TEST_F(DamageFormula, SecondaryWeaponOfThePlayer) {
    WriteTable("Props", "ID,Name,SignName\n900,Gun,Gun\n901,Bow,Bow\n");
    WriteTable("PropsFightAttribute", "ID,Type,OwnerID,Attack\n1,Role,900,999\n2,Props,900,40\n3,Props,900,70\n");
    auto player = Holder(attacker).RoleStatus;
    player->RoleID = 540;
    Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(player);
    auto gun = std::make_shared<Model::InstanceModel::IMRoleOtherWeapon>();
    gun->PropsID = 900;
    player->OtherWeaponList.push_back(gun);
    // The first item attribute row of the item counts: 40.
    EXPECT_EQ(LFight::GetOtherWeaponAttack(900), 40);
    // An upgrade of the same family raises it by its share, then SATK by its percent: 40 x 1.5 = 60, x 1.5 = 90.
    auto upgrade = std::make_shared<Model::InstanceModel::IMRoleEquipmentUpgrade>();
    upgrade->PropsSignal = "Gun";
    upgrade->AttackAddition = 0.5f;
    player->EquipmentUpgradeList.push_back(upgrade);
    player->FightAttribute->SATK = 50;
    EXPECT_EQ(LFight::GetOtherWeaponAttack(900), 90);
    EXPECT_EQ(LFight::GetOtherWeaponAttack(901), 0);  // not owned
    EXPECT_EQ(LFight::GetOtherWeaponAttack(902), 0);  // no item
    EXPECT_EQ(LFight::GetOtherWeaponAttack(0), 0);
    // In the hit: (0 + 100) + 90 = 190, x 0.95 = 180.5.
    Attr(attacker).Attack = 100;
    bool critical = false;
    EXPECT_EQ(Hit(0, 1, AttackType::Blade, critical, 0, 900), 180);
}

TEST_F(DamageFormula, FearAndRevengeMark) {
    ZN_NEEDS_ROW_QUERIES();
    Attr(attacker).Attack = 100;
    Attr(defender).Defend = 100;  // ratio 0.5
    bool critical = false;
    EXPECT_EQ(Hit(0, 1, AttackType::Blade, critical), 50);
    // Fear: the defence counts for nothing, even the lower bound.
    auto fear = AddRecord(defender, 31, {{Kind::Fear, {}}});
    EXPECT_EQ(Hit(0, 1, AttackType::Blade, critical), 100);
    fear->m_CurLastTime = 0;
    // The revenge mark makes every hit critical with the attacker's own extra: 50 x 1.5.
    Attr(attacker).Critical = 0.5;
    AddRecord(defender, 32, {{Kind::BeRevengeMarker, {}}});
    EXPECT_EQ(Hit(0, 1, AttackType::Blade, critical), 75);
    EXPECT_TRUE(critical);
}

TEST_F(DamageFormula, EnergyTransformRaisesTheAttackerInPlaceOnEveryHit) {
    ZN_NEEDS_ROW_QUERIES();
    Attr(attacker).Attack = 100;
    auto transform = std::make_shared<Model::Logic::CharStatusEventTransformRes>();
    transform->m_AddBufferSkill = "112";
    transform->m_HpChangePer = 2;
    transform->m_AttackTransformAdd = 10;
    Holder(attacker).m_CharEnergyTransformList.push_back(transform);
    // Skill 12 finds the bonus listing 112: attack 110, hp 20 x 2, share 1 x 2: (40 + 220) x 0.95 = 247.
    bool critical = false;
    EXPECT_EQ(Hit(20, 1, AttackType::Blade, critical, 12), 247);
    EXPECT_EQ(Attr(attacker).Attack, 110);
    // Until the next recalculation every hit adds the bonus again: (40 + 240) x 0.95 = 266.
    EXPECT_EQ(Hit(20, 1, AttackType::Blade, critical, 12), 266);
    // Another skill has no bonus: (20 + 120) x 0.95 = 133.
    EXPECT_EQ(Hit(20, 1, AttackType::Blade, critical, 5), 133);
}

TEST_F(DamageFormula, TransformComesBeforeTheSkillsExtraDamageAndCutsTheHitValue) {
    ZN_NEEDS_ROW_QUERIES();
    Attr(attacker).Attack = 100;
    auto transform = std::make_shared<Model::Logic::CharStatusEventTransformRes>();
    transform->m_AddBufferSkill = "112";
    transform->m_HpChangePer = 1.5f;
    Holder(attacker).m_CharEnergyTransformList.push_back(transform);
    AddRecord(attacker, 41, {{Kind::SkillExtraDamage, {"12", "10", "0.5"}}});
    // hp 5 x 1.5 = 7.5 cut to 7, then + 10 = 17; share 1 x 1.5 + 0.5 = 2: (17 + 200) x 0.95 = 206.15 -> 206.
    // The extra first would give (22 + 225) x 0.95 = 234; rounding the hp value, 207.
    bool critical = false;
    EXPECT_EQ(Hit(5, 1, AttackType::Blade, critical, 12), 206);
}

}  // namespace
