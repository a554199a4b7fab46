// Statuses reacting to hits, interrupts, lethal changes, stealing, life loss, hit counts and hide breaks.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "combat/ReplisomeObj.h"
#include "npc/CharPartCtr.h"

using Model::Logic::Status;

namespace {

class Reactions : public zn::test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ZN_NEEDS_ROW_QUERIES();
        WriteTable("Role",
                   "ID,RoleName,Type,ActivityRange,LevelMode\n700,Slime,NPC,Ground,Slime\n701,Golem,Boss,Ground,\n602,"
                   "Warden,NPC,Ground,\n"
                   "703,Bat,NPC,Air,\n");
        WriteTable("Skills", "ID,ClipName,CharName\n5012,Slime_CS_Dead_1,Slime\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax\n1,Slime,0,1000\n");
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,LifeLimit,EnergyLimit\n1,Role,700,1000,50\n");
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,isBuff,SuccessScale,AddSuccessScale\n77,a,5,true,100,100\n78,b,5,true,100,100\n"
                   "79,c,5,true,100,100\n");
        attacker = Fighter("attacker");
        target = Fighter("target");
        for (const Obj& o : {attacker, target}) {
            o->AddComponent<CharCtr>();
            Role(o).FightAttribute->LifeLimit = 1000;
            Role(o).FightAttribute->EnergyLimit = 50;
            Role(o).CurHP = 1000;
        }
    }
    // Gives a record a template with a trigger delay and a cooling time.
    static void Timed(const Model::Logic::CharStatusResPtr& res, float delay, float cooling, bool buff = true) {
        auto m = std::make_shared<Model::Entity::ECharStatusModel>();
        m->TriggerDelayTime = delay;
        m->CountCoolingTime = cooling;
        m->isBuff = buff;
        m->SuccessScale = 100;
        res->resModel = m;
    }
    static CharStatesParams& State(const Obj& o) { return *o->GetComponent<CharCtr>()->m_CharStatesParams; }
    Obj attacker, target;
};

TEST_F(Reactions, HitRowsFollowTheirSkillDelayAndCharge) {
    auto tied = AddRecord(attacker, 1, {{Kind::HitTagger, {"true", "0"}}});
    tied->CasterSkillID = 101;
    tied->m_CurLastCount = 5;
    Timed(tied, 2, 0);
    auto any = AddRecord(attacker, 2, {{Kind::HitTagger, {"false", ""}}});
    Timed(any, 3, 0);

    Status::HitTrigger(attacker, target, 102);
    EXPECT_EQ(tied->TriggerDelayTime, 0);  // tied to skill 101: did not fire
    EXPECT_EQ(any->TriggerDelayTime, 3);   // fires for every skill
    Status::HitTrigger(attacker, target, 101);
    EXPECT_EQ(tied->TriggerDelayTime, 2);
    EXPECT_EQ(tied->m_CurLastCount, 4);
    // Fired in this frame: the delay holds both back now.
    Status::HitTrigger(attacker, target, 101);
    EXPECT_EQ(tied->m_CurLastCount, 4);

    // The force flag fires a row regardless.
    auto forced = AddRecord(attacker, 3, {{Kind::HitTagger, {"false", "", "true"}}});
    forced->CasterSkillID = 101;
    forced->m_CurLastCount = 2;
    forced->TriggerDelayTime = 9;
    Timed(forced, 1, 0);
    Status::HitTrigger(attacker, target, 102);
    EXPECT_EQ(forced->m_CurLastCount, 1);
    EXPECT_EQ(forced->TriggerDelayTime, 1);

    // An ended record does not fire, also with its force flag.
    forced->m_CurLastTime = 0;
    Status::HitTrigger(attacker, target, 102);
    EXPECT_EQ(forced->m_CurLastCount, 1);
}

TEST_F(Reactions, InterruptRowsIgnoreTheDelayAndSpendTheirCharge) {
    auto res = AddRecord(attacker, 1, {{Kind::KnockbackTrigger, {"true"}}});
    Timed(res, 4, 0);
    res->TriggerDelayTime = 10;
    res->m_CurLastCount = 3;
    Status::TriggerStatus(Kind::KnockbackTrigger, attacker, target, {});
    Status::TriggerStatus(Kind::KnockbackTrigger, attacker, target, {});
    EXPECT_EQ(res->m_CurLastCount, 1);
    EXPECT_EQ(res->TriggerDelayTime, 10);
    // Another occasion kind does not reach these rows.
    Status::TriggerStatus(Kind::KnockdownTrigger, attacker, target, {});
    EXPECT_EQ(res->m_CurLastCount, 1);
    // A fighting clone's combo hits fire nothing.
    auto combo = AddRecord(attacker, 2, {{Kind::ComboHitTrigger, {}}});
    Timed(combo, 5, 0);
    attacker->AddComponent<ReplisomeObj>();
    Status::ComboHitTrigger(attacker, target, 0);
    EXPECT_EQ(combo->TriggerDelayTime, 0);
}

TEST_F(Reactions, LethalChangeBecomesADeadSkillUnderProtection) {
    Role(target).CurHP = 100;
    auto res = AddRecord(target, 1, {{Kind::DeadTagger, {"5012", "", "true", ""}}});
    res->TriggerDelayTime = -1;
    auto debuff = AddRecord(target, 2, {{Kind::Decelerate, {}}});
    Timed(debuff, 0, 0, false);

    Status::TriggerStatus(Kind::DeadTagger, target, Obj(), {-120});
    auto& s = State(target);
    EXPECT_TRUE(s.m_IsInDeadSkill);
    EXPECT_EQ(s.m_DeadSkill, "Slime_CS_Dead_1");
    EXPECT_EQ(s.m_DeadHP, 100);
    EXPECT_TRUE(s.m_IsValidHPInDeadSkill);
    EXPECT_EQ(Role(target).CurHP, 100);
    EXPECT_EQ(debuff->m_CurLastTime, 0);
    // The protective status: 30 s, damage cut to 1 %, interrupts ignored.
    const auto dead = Holder(target).m_CharStatusResList.back();
    EXPECT_EQ(s.m_DeadStatus, dead->MoldeID);
    EXPECT_FLOAT_EQ(dead->m_CurLastTime, 30);
    ASSERT_TRUE(dead->FightAttribute);
    EXPECT_EQ(dead->FightAttribute->Tolerance, 10000);
    EXPECT_EQ(Status::TriggerDamageDrate(attacker, target, -100, 0), -1);

    // A second lethal change during the dead skill does nothing.
    const size_t count = Holder(target).m_CharStatusResList.size();
    res->TriggerDelayTime = -1;
    dead->m_CurLastTime = 5;
    Status::DeadTrigger(target, -500);
    EXPECT_EQ(Holder(target).m_CharStatusResList.size(), count);
    EXPECT_FLOAT_EQ(dead->m_CurLastTime, 5);
    // After it, a new reaction refreshes the same status.
    s.m_IsInDeadSkill = false;
    res->TriggerDelayTime = -1;
    Status::DeadTrigger(target, -500);
    EXPECT_EQ(Holder(target).m_CharStatusResList.size(), count);
    EXPECT_FLOAT_EQ(dead->m_CurLastTime, 30);
}

TEST_F(Reactions, DeadSkillVariants) {
    // Invincible instead of the damage cut.
    Role(target).CurHP = 100;
    AddRecord(target, 1, {{Kind::DeadTagger, {"5012", "", "", "true"}}})->TriggerDelayTime = -1;
    Status::DeadTrigger(target, -120);
    const auto dead = Holder(target).m_CharStatusResList.back();
    EXPECT_EQ(dead->statusFuncEventList.count(Kind::Invincible), 1u);
    EXPECT_EQ(dead->statusFuncEventList.count(Kind::DamageAdd), 0u);
    EXPECT_FALSE(State(target).m_IsValidHPInDeadSkill);

    // A ground character floating does not react without a row allowing it; one of the air does.
    auto floating = Fighter("floating");
    floating->AddComponent<CharCtr>().m_CharStatesParams->m_FloatPara = 1;
    AddRecord(floating, 1, {{Kind::DeadTagger, {"5012"}}})->TriggerDelayTime = -1;
    Status::DeadTrigger(floating, -5);
    EXPECT_FALSE(State(floating).m_IsInDeadSkill);
    Role(floating).RoleID = 703;
    Status::DeadTrigger(floating, -5);
    EXPECT_TRUE(State(floating).m_IsInDeadSkill);

    // A change that is not lethal does nothing.
    auto healthy = Fighter("healthy");
    healthy->AddComponent<CharCtr>();
    Role(healthy).CurHP = 50;
    AddRecord(healthy, 1, {{Kind::DeadTagger, {"5012"}}})->TriggerDelayTime = -1;
    Status::DeadTrigger(healthy, -10);
    EXPECT_FALSE(State(healthy).m_IsInDeadSkill);
}

TEST_F(Reactions, DeadDamageThreshold) {
    auto res = AddRecord(target, 1, {{Kind::DeadDamage, {"50", "Slime_Last"}}});
    Timed(res, 6, 0);
    for (int change : {-50, -80}) {
        Status::TriggerDeadDamageEvent(target, change);
        EXPECT_EQ(res->TriggerDelayTime, 0) << change;
    }
    Status::TriggerStatus(Kind::DeadDamage, target, Obj(), {-30});
    EXPECT_EQ(res->TriggerDelayTime, 6);
}

TEST_F(Reactions, StealingLifeAndEnergy) {
    AddRecord(attacker, 1, {{Kind::StealHP, {"0.1", "drain"}}, {Kind::StealMP, {"0.5"}}});
    Role(attacker).CurHP = 500;
    Status::TriggerStatus(Kind::StealHP, attacker, target, {-250.0f});
    EXPECT_EQ(Role(target).CurHP, 975);
    EXPECT_EQ(Role(attacker).CurHP, 525);
    // A boss loses half as much; the warden gives nothing.
    Role(target).RoleID = 701;
    Status::TriggerStealEffect(Kind::StealHP, attacker, target, -250);
    EXPECT_EQ(Role(target).CurHP, 963);
    Role(target).RoleID = 602;
    Status::TriggerStealEffect(Kind::StealHP, attacker, target, -250);
    EXPECT_EQ(Role(target).CurHP, 963);

    // Energy never leaves the victim below 0 nor lifts the thief above its limit.
    Role(target).CurMP = 20;
    Role(attacker).CurMP = 40;
    Status::TriggerStealEffect(Kind::StealMP, attacker, target, -100);
    EXPECT_DOUBLE_EQ(Role(target).CurMP, 0);
    EXPECT_DOUBLE_EQ(Role(attacker).CurMP, 50);
}

TEST_F(Reactions, LifeLossAndLifeThreshold) {
    auto big = AddRecord(target, 1, {{Kind::LoseLife, {"0.3", "77"}}});
    auto small = AddRecord(target, 2, {{Kind::LoseLife, {"0.2", "78"}}});
    Timed(big, 0, 5);
    Timed(small, 0, 5);
    Status::TriggerLoseLife(target, -250);
    EXPECT_EQ(small->m_ExtrasStatusID, 78);
    EXPECT_EQ(small->m_CountCoolingTime, 5);
    EXPECT_EQ(big->m_CountCoolingTime, 0);
    // The cooling holds repeats back; a smaller loss never triggers.
    small->m_ExtrasStatusID = 0;
    Status::TriggerLoseLife(target, -250);
    EXPECT_EQ(small->m_ExtrasStatusID, 0);

    auto rebound = AddRecord(attacker, 3, {{Kind::LifeRebound, {"0.3", "79"}}});
    Timed(rebound, 0, 4);
    auto kept = AddRecord(attacker, 79, {});
    Role(attacker).CurHP = 200;  // below 30 %
    Status::TriggerLifeRebound(attacker);
    EXPECT_EQ(rebound->m_CountCoolingTime, 4);
    EXPECT_GT(kept->m_CurLastTime, 0);
    Role(attacker).CurHP = 300;  // at the threshold: the kept status ends
    Status::TriggerStatus(Kind::LifeRebound, attacker, Obj(), {});
    EXPECT_EQ(kept->m_CurLastTime, 0);
}

TEST_F(Reactions, HitCountsPerDistance) {
    AddRecord(target, 1, {{Kind::InjuredCount, {"3", "", "7001", "Near"}}});
    auto& s = State(target);
    s.m_NearDisInjuredCount = 2;
    s.m_FarDisInjuredCount = 4;
    Status::TriggerInjuredCountToDefend(target, Model::Entity::AttackDistanceType::Far);
    EXPECT_EQ(s.m_FarDisInjuredCount, 4);  // far hits neither count nor reset the near counter
    EXPECT_EQ(s.m_NearDisInjuredCount, 2);
    Status::TriggerStatus(Kind::InjuredCount, target, Obj(), {std::string("Near")});
    EXPECT_EQ(s.m_NearDisInjuredCount, 2);  // two near hits are not three
    s.m_NearDisInjuredCount = 3;
    Status::TriggerInjuredCountToDefend(target, Model::Entity::AttackDistanceType::Near);
    EXPECT_EQ(s.m_NearDisInjuredCount, 0);
    EXPECT_EQ(s.m_FarDisInjuredCount, 4);

    // A row for every distance counts all hits and resets all counters.
    auto all = Fighter("all");
    all->AddComponent<CharCtr>();
    AddRecord(all, 1, {{Kind::InjuredCount, {"3"}}});
    auto& t = State(all);
    t.m_NormalDisInjuredCount = 1;
    t.m_SpecialDisInjuredCount = 2;
    Status::TriggerInjuredCountToDefend(all, Model::Entity::AttackDistanceType::Normal);
    EXPECT_EQ(t.m_NormalDisInjuredCount + t.m_SpecialDisInjuredCount, 0);
}

TEST_F(Reactions, HideBreaksUnlessProtectedAgainstSmallHits) {
    auto hide = AddRecord(target, 1, {{Kind::Hide, {"", "", "", "100"}}});
    Status::ClearHideStatus(target, attacker, "Blade", -10);
    EXPECT_EQ(hide->m_CurLastTime, 0);  // no protection: any hit breaks it

    auto guarded = Fighter("guarded");
    auto cover = AddRecord(guarded, 1, {{Kind::Hide, {"", "", "", "100"}}});
    AddRecord(guarded, 2, {{Kind::DamageAdd, {"0", "-0.2"}}, {Kind::Hide, {"Blade", "-0.5"}}});
    Status::TriggerStatus(Kind::Hide, guarded, attacker, {std::string("Blade"), -90.0f});
    EXPECT_GT(cover->m_CurLastTime, 0);
    Status::ClearHideStatus(guarded, attacker, "Energy", -90);  // no protection against energy
    EXPECT_EQ(cover->m_CurLastTime, 0);
}

TEST_F(Reactions, HitRowsAddTheirStatusToTheAttackerOrTheOneHit) {
    AddRecord(attacker, 1, {{Kind::HitTagger, {"true", "77"}}});
    AddRecord(attacker, 2, {{Kind::HitTagger, {"false", "78"}}});
    Status::HitTrigger(attacker, target, 0);
    EXPECT_TRUE(Status::GetStatus(attacker, 77));
    EXPECT_FALSE(Status::GetStatus(attacker, 78));
    EXPECT_TRUE(Status::GetStatus(target, 78));
    EXPECT_FALSE(Status::GetStatus(target, 77));

    // A hit on a body part counts for its character; a part that lost its character takes nothing.
    auto golem = Fighter("golem");
    auto& arm = zn::SceneObject::Create("GolemArm");
    arm.SetLayer(12);
    arm.AddComponent<CharPartCtr>().CharObj = golem;
    auto& loose = zn::SceneObject::Create("LooseArm");
    loose.SetLayer(12);
    loose.AddComponent<CharPartCtr>();
    auto hitter = Fighter("hitter");
    AddRecord(hitter, 3, {{Kind::HitTagger, {"false", "79"}}});
    Status::HitTrigger(hitter, Obj(&arm), 0);
    EXPECT_TRUE(Status::GetStatus(golem, 79));
    Status::GetStatus(golem, 79)->m_CurLastTime = 0;
    EXPECT_NO_THROW(Status::HitTrigger(hitter, Obj(&loose), 0));
    EXPECT_EQ(Holder(golem).m_CharStatusResList.size(), 1u);
    EXPECT_FALSE(Status::GetStatus(hitter, 79));
}

TEST_F(Reactions, OccasionsReachTheirHandlersWithTheRightCharacters) {
    // Aura: the status goes from the aura's holder to the other one.
    AddRecord(attacker, 1, {{Kind::Aura, {"77"}}});
    Status::TriggerStatus(Kind::Aura, attacker, target, {});
    EXPECT_TRUE(Status::GetStatus(target, 77));
    EXPECT_FALSE(Status::GetStatus(attacker, 77));
    // A hit's status row of the attacker lands on the one hit.
    AddRecord(attacker, 2, {{Kind::HitTagger, {"false", "78"}}});
    Status::TriggerStatus(Kind::HitTagger, attacker, target, {0, std::string("ComboCount")});
    EXPECT_TRUE(Status::GetStatus(target, 78));

    // Combo hits walk the attacker's rows, hits taken the rows of the one hit; firing re-arms the delay.
    auto combo = AddRecord(attacker, 3, {{Kind::ComboHitTrigger, {}}});
    Timed(combo, 5, 0);
    combo->m_CurLastCount = 3;
    auto taken = AddRecord(target, 4, {{Kind::GetHitTrigger, {"true"}}});
    Timed(taken, 6, 0);
    auto targetsCombo = AddRecord(target, 5, {{Kind::ComboHitTrigger, {}}});
    Timed(targetsCombo, 7, 0);
    auto attackersTaken = AddRecord(attacker, 6, {{Kind::GetHitTrigger, {"false"}}});
    Timed(attackersTaken, 8, 0);
    Status::TriggerStatus(Kind::ComboHitTrigger, attacker, target, {0});
    Status::TriggerStatus(Kind::GetHitTrigger, attacker, target, {});
    EXPECT_EQ(combo->TriggerDelayTime, 5);
    EXPECT_EQ(combo->m_CurLastCount, 2);
    EXPECT_EQ(taken->TriggerDelayTime, 6);
    EXPECT_EQ(targetsCombo->TriggerDelayTime, 0);
    EXPECT_EQ(attackersTaken->TriggerDelayTime, 0);
    // Until the delay runs out the combo row stays quiet.
    Status::TriggerStatus(Kind::ComboHitTrigger, attacker, target, {0});
    EXPECT_EQ(combo->m_CurLastCount, 2);
}

TEST_F(Reactions, PickingAnItemFiresTheHeroinesPickStatus) {
    WriteTable("StatusEvent", "ID,IndexID,Type,OwnerID,EventName,Paramet1\n1,0,StatusTrigger,9,ChangeHP,Nobody\n");
    auto hero = Fighter(Model::Logic::LPlayerStatus::CurrentPlayer, 540);
    hero->SetTag("Player");
    AddRecord(target, 9, {{Kind::PickProp, {}}});  // not hers
    Status::TriggerPickProp();
    EXPECT_EQ(InfoLinesWith("ChangeHP Can not find Obj Nobody"), 0);
    AddRecord(hero, 9, {{Kind::PickProp, {}}});
    Status::TriggerStatus(Kind::PickProp, target, attacker, {});
    EXPECT_GT(InfoLinesWith("ChangeHP Can not find Obj Nobody"), 0);
}

TEST_F(Reactions, TheOracleTakesHerLastStandOnlyWithoutHerGuards) {
    auto& guard = zn::SceneObject::Create("Warrior");
    guard.SetTag("NPC");
    guard.AddComponent<CharCtr>().m_RoleName = "BossWarriorS";
    const auto oracle = [&](const std::string& name) {
        auto o = Fighter(name);
        o->AddComponent<CharCtr>();
        Role(o).FightAttribute->LifeLimit = 1000;
        Role(o).CurHP = 100;
        AddRecord(o, 1, {{Kind::DeadTagger, {"5012", "", "true", ""}}})->TriggerDelayTime = -1;
        Status::TriggerStatus(Kind::DeadTagger, o, Obj(), {-120});
        return o;
    };
    const auto guarded = oracle("BossOracleS_1");
    EXPECT_EQ(State(guarded).m_DeadSkill, "Slime_CS_Dead_1");
    EXPECT_FALSE(State(guarded).m_IsExcuteSpecialDeadSkill);
    zn::SceneObject::DestroyNow(guard);
    const auto alone = oracle("BossOracleS_2");
    EXPECT_EQ(State(alone).m_DeadSkill, "CS_BossOracleS_5");
    EXPECT_TRUE(State(alone).m_IsExcuteSpecialDeadSkill);
    EXPECT_TRUE(State(alone).m_IsInDeadSkill);
    // Any other character without guards keeps its own dead skill.
    const auto other = oracle("Slime_9");
    EXPECT_EQ(State(other).m_DeadSkill, "Slime_CS_Dead_1");
}

}  // namespace
