// Damage increase and reduction, caps, hide factors, energy saving, emphasis, area widening, parry, blade rebound
// and rebound, on status records put straight into the fighters' holders.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "Model/Entity/StatusRecords.h"
#include "characters/CharCtr.h"
#include "skills/CharSkillCtr.h"

using Model::Logic::Status;

namespace {

class DamageModifiers : public zn::test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ZN_NEEDS_ROW_QUERIES();
        WriteTable("Role", "ID,RoleName,Type\n700,Slime,NPC\n701,Golem,Boss\n540,Zirireve,Player\n");
        attacker = Fighter("attacker");
        target = Fighter("target");
    }
    // Puts the two on the x axis, each facing right or left.
    void Place(const Obj& o, float x, bool facingRight) {
        auto& ctr = o->GetComponent<CharCtr>() ? *o->GetComponent<CharCtr>() : o->AddComponent<CharCtr>();
        o->SetPosition({x, 0, 0});
        ctr.m_CharStatesParams->IsCharForword = facingRight;
    }
    std::shared_ptr<Model::Entity::ECharStatusModel> Template(float cooldown) {
        auto m = std::make_shared<Model::Entity::ECharStatusModel>();
        m->CountCoolingTime = cooldown;
        m->SuccessScale = 100;
        return m;
    }
    Obj attacker, target;
};

TEST_F(DamageModifiers, IncreaseAndReductionShares) {
    // Attacker rows (0, 0.2) with two layers and (55, 0.5): the shares add in single precision.
    AddRecord(attacker, 11, {{Kind::DamageAdd, {"0", "0.2"}}}, 2);
    AddRecord(attacker, 12, {{Kind::DamageAdd, {"55", "0.5"}}});
    // A negative share on the attacker does not count for it.
    AddRecord(attacker, 13, {{Kind::DamageAdd, {"", "-0.5"}}});
    EXPECT_EQ(Status::TriggerDamageAdd(attacker, target, -100, 55), -190);
    EXPECT_EQ(Status::TriggerDamageAdd(attacker, target, -100, 7), -140);
    // The target's reductions: -0.6 and -0.5 make -1.1, held at -0.99; its positive share does not count.
    AddRecord(target, 21, {{Kind::DamageAdd, {"0", "-0.6"}}});
    AddRecord(target, 22, {{Kind::DamageAdd, {"None", "-0.5"}}, {Kind::DamageAdd, {"0", "3"}}});
    EXPECT_EQ(Status::TriggerDamageDrate(attacker, target, -100, 7), -1);
    // The dead state's own row alone cuts to 1 % as well; a row for another skill does not count.
    auto dead = Fighter("dead");
    AddRecord(dead, 31, {{Kind::DamageAdd, {"0", "-0.99"}}, {Kind::DamageAdd, {"8", "-0.5"}}});
    EXPECT_EQ(Status::TriggerDamageDrate(attacker, dead, -100, 7), -1);
    // Without rows nothing changes.
    EXPECT_EQ(Status::TriggerDamageDrate(attacker, Fighter("plain"), -100, 7), -100);
}

TEST_F(DamageModifiers, ArmourBoundIncrease) {
    AddRecord(attacker, 11, {{Kind::DamageAddBaseOnArmorType, {"Armor", "0.3"}}});
    Attr(target).ArmorType = Model::Entity::ArmorType::Armor;
    EXPECT_EQ(Status::TriggerDamageAdd(attacker, target, -100, 0), -130);
    Attr(target).ArmorType = Model::Entity::ArmorType::Body;
    EXPECT_EQ(Status::TriggerDamageAdd(attacker, target, -100, 0), -100);
    // Empty or "0" means any armour.
    AddRecord(attacker, 12, {{Kind::DamageAddBaseOnArmorType, {"0", "0.1"}}});
    EXPECT_EQ(Status::TriggerDamageAdd(attacker, target, -100, 0), -110);
}

TEST_F(DamageModifiers, CapHideFactorAndPercents) {
    struct CapCase {
        std::vector<std::string> caps;
        int expected;
    };
    for (const CapCase& c : {CapCase{{"50", "30"}, 30}, CapCase{{"30", "50"}, 30}, CapCase{{"0"}, 0}}) {
        auto o = Fighter("capped");
        int id = 40;
        for (const auto& cap : c.caps) AddRecord(o, id++, {{Kind::MaxDamage, {cap}}});
        EXPECT_EQ(Status::GetMaxDamage(o, attacker), c.expected);
    }

    // Hide rows (0, 1.5, empty) and (9001, 2, 3): skill 9001 has its own factor, every other skill the largest.
    auto hidden = AddRecord(attacker, 51, {{Kind::Hide, {"0", "1.5", "", "0"}}, {Kind::Hide, {"9001", "2", "3", "0"}}});
    EXPECT_FLOAT_EQ(Status::GetHideEffectPerent(attacker, target, 9001, "Blade", -10), 3);
    EXPECT_FLOAT_EQ(Status::GetHideEffectPerent(attacker, target, 7, "Blade", -10), 2);
    // When no row passes its chance the factor is 0; without rows it is 1.
    hidden->SuccessScale = 0;
    EXPECT_FLOAT_EQ(Status::GetHideEffectPerent(attacker, target, 7, "Blade", -10), 0);
    EXPECT_FLOAT_EQ(Status::GetHideEffectPerent(target, attacker, 7, "Blade", -10), 1);

    AddRecord(target, 61, {{Kind::DropPercent, {"0.2"}}, {Kind::ReplyPropAddPercent, {"0.25"}}});
    AddRecord(target, 62, {{Kind::DropPercent, {"0.5"}}, {Kind::ReplyPropAddPercent, {"x"}}});
    AddRecord(target, 63, {{Kind::DropPercent, {"-3"}}, {Kind::ReplyPropAddPercent, {"0.5"}}});
    EXPECT_FLOAT_EQ(Status::GetMaxPercent(target, Kind::DropPercent), 0.5f);
    EXPECT_FLOAT_EQ(Status::GetAddPercent(target, Kind::ReplyPropAddPercent), 0.75f);
    EXPECT_FLOAT_EQ(Status::GetMaxPercent(target, Kind::ExpAdd), 0);
}

TEST_F(DamageModifiers, EnergySavingTakesTheLargestOrTheSum) {
    const auto withSaving = [&](const Obj& o, int id, float saving, const std::string& adds) {
        auto res = AddRecord(o, id, {{Kind::SkillEnergyDerate, {"0", adds}}});
        res->StatusScale = std::make_shared<Model::Entity::EStatusAttributeScale>();
        res->StatusScale->EnergyConsumeDeratePerent = saving;
    };
    auto singles = Fighter("singles");
    withSaving(singles, 1, 0.3f, "");
    withSaving(singles, 2, 0.5f, "false");
    EXPECT_FLOAT_EQ(Status::GetSkillEnergyDeratePerent(singles, 7), 0.5f);
    auto adding = Fighter("adding");
    withSaving(adding, 1, 0.3f, "true");
    withSaving(adding, 2, 0.5f, "true");
    EXPECT_FLOAT_EQ(Status::GetSkillEnergyDeratePerent(adding, 7), 0.8f);
    withSaving(adding, 3, 0.4f, "true");
    EXPECT_FLOAT_EQ(Status::GetSkillEnergyDeratePerent(adding, 7), 0.95f);
    // A row bound to a command slot serves the skill only while it sits in slot 3, 4, 9 or 12.
    auto slotted = Fighter("slotted");
    auto res = AddRecord(slotted, 1, {{Kind::SkillEnergyDerate, {"0", "", "true"}}});
    res->StatusScale = std::make_shared<Model::Entity::EStatusAttributeScale>();
    res->StatusScale->EnergyConsumeDeratePerent = 0.4f;
    auto cast = std::make_shared<Model::InstanceModel::IMRoleSkillCast>();
    cast->SkillID = 7;
    cast->CommandID = 2;
    Role(slotted).SkillCastList->push_back(cast);
    EXPECT_FLOAT_EQ(Status::GetSkillEnergyDeratePerent(slotted, 7), 0);
    cast->CommandID = 9;
    EXPECT_FLOAT_EQ(Status::GetSkillEnergyDeratePerent(slotted, 7), 0.4f);
}

TEST_F(DamageModifiers, EmphasisAreaAndAttackType) {
    WriteTable("SkillEmphasis", "ID,SkillID,Level\n1,7,1\n2,7,3\n3,8,5\n4,7,2\n");
    AddRecord(attacker, 71, {{Kind::SelfSkillEmphasis, {"1"}}, {Kind::SelfSkillEmphasis, {"3"}}});
    AddRecord(attacker, 72, {{Kind::SelfSkillEmphasis, {"2"}}, {Kind::SelfSkillEmphasis, {"4"}}});
    AddRecord(attacker, 73, {{Kind::SelfSkillEmphasis, {"99"}}});  // no such row: skipped
    EXPECT_EQ(Status::GetSkillEmphasisID(attacker, 7), 2);
    EXPECT_EQ(Status::GetSkillEmphasisID(attacker, 8), 3);
    EXPECT_EQ(Status::GetSkillEmphasisID(attacker, 9), 0);

    AddRecord(attacker, 81, {{Kind::ExpandSkillRange, {"Slash", "2"}}});
    auto& slash = zn::SceneObject::Create("Slash");
    auto& clone = zn::SceneObject::Create("Slash(Clone)");
    auto& other = zn::SceneObject::Create("Thrust");
    for (auto* area : {&slash, &clone, &other}) {
        const Obj got = Status::GetNewAreaObj(Obj(area), zn::Ref<CharInstanceModel>(&Holder(attacker)));
        EXPECT_EQ(got, Obj(area));
    }
    EXPECT_EQ(slash.LocalScale(), zn::Vec3(3, 1, 1));
    EXPECT_EQ(clone.LocalScale(), zn::Vec3(3, 1, 1));
    EXPECT_EQ(other.LocalScale(), zn::Vec3(1, 1, 1));

    EXPECT_FALSE(Status::GetAttackType(attacker).has_value());
    AddRecord(attacker, 91, {{Kind::ChangeAttackType, {"Energy"}}});
    EXPECT_EQ(Status::GetAttackType(attacker), std::optional<std::string>("Energy"));
    // Several rows and no weapon of a changing kind: none.
    AddRecord(attacker, 92, {{Kind::ChangeAttackType, {"Chaos"}}});
    EXPECT_FALSE(Status::GetAttackType(attacker).has_value());
}

TEST_F(DamageModifiers, ParryFromTheFrontOnlyExceptAgainstABoss) {
    Place(attacker, 0, true);
    Place(target, 2, true);  // the defender turns its back on the attacker
    auto parry = AddRecord(target, 101, {{Kind::DefendSkill, {"", "0", "", ""}}});
    parry->resModel = Template(4);
    EXPECT_FALSE(Status::DefendSkill(target, attacker, "Near"));
    EXPECT_EQ(parry->m_CountCoolingTime, 0);  // stopped before the parry

    // A boss is parried from any side: the parry goes through and its cooling starts.
    Role(attacker).RoleID = 701;
    Status::DefendSkill(target, attacker, "Near");
    EXPECT_EQ(parry->m_CountCoolingTime, 4);
    // While cooling it answers false and keeps the trigger window open.
    EXPECT_FALSE(Status::DefendSkill(target, attacker, "Near"));
    EXPECT_TRUE(parry->m_isTrigger);

    // Distances it does not list are not parried.
    auto limited = Fighter("limited");
    Place(limited, 4, false);
    auto far = AddRecord(limited, 102, {{Kind::DefendSkill, {"", "0", "false", "Far|Special"}}});
    far->resModel = Template(2);
    EXPECT_FALSE(Status::DefendSkill(limited, attacker, "Near"));
    EXPECT_EQ(far->m_CountCoolingTime, 0);
    Status::DefendSkill(limited, attacker, "Far");
    EXPECT_EQ(far->m_CountCoolingTime, 2);
}

TEST_F(DamageModifiers, BladeReboundAndRebound) {
    Place(attacker, 0, true);
    Place(target, 2, false);  // they face each other
    AddRecord(target, 111, {{Kind::ReboundKnife, {}}});
    EXPECT_TRUE(Status::TriggerReboundKnife(target, attacker, "Far"));
    EXPECT_TRUE(Status::TriggerReboundKnife(target, attacker, "Near"));
    Place(target, 2, true);  // turned away: the front is needed
    EXPECT_FALSE(Status::TriggerReboundKnife(target, attacker, "Far"));
    EXPECT_FALSE(Status::TriggerReboundKnife(attacker, target, "Far"));  // no rows

    // Rebound: 0 + (-0.5) x (-200) = 100 back to the attacker.
    Place(target, 2, false);
    Role(attacker).CurHP = 500;
    Role(attacker).FightAttribute->LifeLimit = 500;
    AddRecord(target, 121, {{Kind::Rebound, {"0", "", "", "-0.5"}}});
    Status::TriggerRebound(attacker, target, "Near", -200);
    EXPECT_EQ(Role(attacker).CurHP, 400);
    auto farOnly = Fighter("farOnly");
    Place(farOnly, 2, false);
    AddRecord(farOnly, 122, {{Kind::Rebound, {"0", "Far", "", "-0.5"}}});
    Status::TriggerRebound(attacker, farOnly, "Near", -200);
    EXPECT_EQ(Role(attacker).CurHP, 400);
    Status::TriggerRebound(attacker, farOnly, "Far", -200);
    EXPECT_EQ(Role(attacker).CurHP, 300);
    // An invincible attacker takes nothing back.
    AddRecord(attacker, 123, {{Kind::Invincible, {}}});
    Status::TriggerRebound(attacker, farOnly, "Far", -200);
    EXPECT_EQ(Role(attacker).CurHP, 300);
}

TEST_F(DamageModifiers, ParryByAttackerKindAndSide) {
    // The attacker stands at 0 facing right; the defender at 2 faces it (front) or turns away (behind). A parry
    // that goes through starts its cooling of 4.
    const struct {
        int role;  // 700 a monster, 701 a boss, 999 no role row
        bool front;
        bool parried;
    } cases[] = {{700, true, true}, {700, false, false}, {701, false, true},
                 {701, true, true}, {999, true, true},   {999, false, false}};
    for (const auto& c : cases) {
        auto defender = Fighter("defender");
        Role(attacker).RoleID = c.role;
        Place(attacker, 0, true);
        Place(defender, 2, !c.front);
        auto parry = AddRecord(defender, 101, {{Kind::DefendSkill, {"", "0", "", ""}}});
        parry->resModel = Template(4);
        EXPECT_FALSE(Status::DefendSkill(defender, attacker, "Near"));  // no counter skill to break into
        EXPECT_EQ(parry->m_CountCoolingTime, c.parried ? 4 : 0) << c.role << " " << c.front;
        zn::SceneObject::DestroyNow(*defender);
    }
}

TEST_F(DamageModifiers, ParryEndsTheSkillOfAnAttackerWithoutController) {
    auto thrower = Fighter("thrower");  // a role with a skill controller but no character controller
    auto& skill = thrower->AddComponent<CharSkillCtr>();
    skill.InSkill = true;
    Place(target, 2, false);
    // It faces nobody, so a parry that needs the front never holds against it.
    auto front = AddRecord(target, 101, {{Kind::DefendSkill, {"", "0", "", ""}}});
    front->resModel = Template(4);
    EXPECT_FALSE(Status::DefendSkill(target, thrower, "Near"));
    EXPECT_EQ(front->m_CountCoolingTime, 0);
    EXPECT_TRUE(skill.InSkill);
    // From any side its skill is ended.
    auto anySide = Fighter("anySide");
    Place(anySide, 2, false);
    auto any = AddRecord(anySide, 102, {{Kind::DefendSkill, {"", "0", "false", ""}}});
    any->resModel = Template(4);
    Status::DefendSkill(anySide, thrower, "Near");
    EXPECT_EQ(any->m_CountCoolingTime, 4);
    EXPECT_FALSE(skill.InSkill) << "its skill has ended";
}

TEST_F(DamageModifiers, CapIsZeroWhenNoRowPassesItsChance) {
    auto o = Fighter("capped");
    AddRecord(o, 40, {{Kind::MaxDamage, {"50"}}})->SuccessScale = 0;
    AddRecord(o, 41, {{Kind::MaxDamage, {"30"}}})->SuccessScale = 0;
    EXPECT_EQ(Status::GetMaxDamage(o, attacker), 0);
    AddRecord(o, 42, {{Kind::MaxDamage, {"70"}}});
    EXPECT_EQ(Status::GetMaxDamage(o, attacker), 70);
}

}  // namespace
