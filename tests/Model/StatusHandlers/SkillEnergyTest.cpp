// Skill replacement answers, no-cost casts, the life-share damage bonuses and linked statuses.
#include "StatusHandlerFixture.h"

namespace zn::test {
namespace {

// Runs skill replacement, free casts, life-share damage, linked statuses and trigger events
// against status records put straight into a character's holder. A test builds a character,
// inserts a status with Give, calls a static Status function and checks the returned value or what
// the call left in the record's count, time or link. Damage is a negative number, so a bonus makes
// the result lower. Loops that make a character destroy it at the end of the pass, so the next
// case starts with a new holder. The two event tests have no result to read and look for a logged
// line.
class SkillEnergy : public StatusHandlerFixture {};

TEST_F(SkillEnergy, ReplacementAnswersWhileTheWindowIsOpen) {
    auto& kessra = MakeCharacter("Kessra");
    // Runs before the guard below, so it accepts both outcomes: the skill handed back as 300 when
    // the holder answers, 0 when it does not.
    EXPECT_EQ(Status::ReplaceSkill(&kessra, 300, false, false), HolderIsBuilt(kessra) ? 300 : 0);
    ZN_NEEDS_HOLDER(kessra);
    auto window = Give(kessra, 50, Kind::ReplaceSkill, {{"", "300", "310"}});
    window->m_CurLastCount = 3;
    EXPECT_EQ(Status::ReplaceSkill(&kessra, 300, false, false), 300);  // closed
    // The flag and a time above zero are set together; with both in place 300 becomes 310, while
    // 301, which the row does not name, comes back as it went in.
    window->m_isTrigger = true;
    window->TriggerValidTime = 2;
    EXPECT_EQ(Status::ReplaceSkill(&kessra, 300, false, false), 310);
    EXPECT_EQ(Status::ReplaceSkill(&kessra, 301, false, false), 301);
    EXPECT_TRUE(window->m_isTrigger);  // a command answer leaves the window open
    EXPECT_EQ(window->TriggerValidTime, 2);
    EXPECT_EQ(window->m_CurLastCount, 3);
}

TEST_F(SkillEnergy, ReplacementAfterPrerequisitesNeedsOneOfThemCast) {
    // The first parameter joins prerequisite skills with '#', and one of them cast at least once
    // is enough: in the last case 302 alone, with two casts, turns 300 into 310.
    const struct {
        int cast301, cast302;
        int expected;
    } cases[] = {{0, 0, 300}, {1, 0, 310}, {0, 2, 310}};
    for (const auto& c : cases) {
        auto& kessra = MakeCharacter("Kessra");
        ASSERT_TRUE(HolderIsBuilt(kessra)) << "the status holder's queries must answer here";
        State(kessra).m_InSkill = true;  // mid-skill, a command answer needs no break-in
        Cast(kessra, 301)->CastCount = c.cast301;
        Cast(kessra, 302)->CastCount = c.cast302;
        auto window = Give(kessra, 51, Kind::ReplaceSkill, {{"301#302", "300", "310"}});
        window->m_isTrigger = true;
        window->TriggerValidTime = 1;
        EXPECT_EQ(Status::ReplaceSkill(&kessra, 300, false, false), c.expected);
        SceneObject::DestroyNow(kessra);
    }
    auto& kessra = MakeCharacter("Kessra");
    auto window = Give(kessra, 52, Kind::ReplaceSkill, {{"301#x", "300", "310"}});
    window->m_isTrigger = true;
    window->TriggerValidTime = 1;
    // With 301 uncast the first prerequisite cannot settle the list, so the entry that is not a
    // number has to surface as an error.
    Cast(kessra, 301)->CastCount = 0;
    EXPECT_THROW(Status::ReplaceSkill(&kessra, 300, false, false), zn::Error);
}

TEST_F(SkillEnergy, NoCostCastsMatchTheSkillsDecimalTextAndCountUses) {
    // The skill is looked up as text: 30 is free because its digits occur inside "1305", although
    // the list does not name it, while 99 occurs nowhere in "1201|1305".
    const struct {
        const char* skills;
        int skill;
        bool free;
    } cases[] = {{"1201|1305", 1305, true}, {"1201|1305", 30, true}, {"1201|1305", 99, false}, {"", 99, true}};
    for (const auto& c : cases) {
        auto& kessra = MakeCharacter("Kessra");
        ASSERT_TRUE(HolderIsBuilt(kessra)) << "the status holder's queries must answer here";
        auto res = Give(kessra, 53, Kind::EnergyConservation, {{c.skills}});
        res->m_CurLastCount = 1;
        // With true the call just asks and the count stays at 1. With false a free cast takes one
        // use, 1 to 0, and a refused one takes none.
        EXPECT_EQ(Status::TriggerEnergyConservation(&kessra, c.skill, true), c.free) << c.skills << " " << c.skill;
        EXPECT_EQ(res->m_CurLastCount, 1);
        EXPECT_EQ(Status::TriggerEnergyConservation(&kessra, c.skill, false), c.free);
        EXPECT_EQ(res->m_CurLastCount, c.free ? 0 : 1);
        SceneObject::DestroyNow(kessra);
    }
}

TEST_F(SkillEnergy, AttackerAboveItsLifeThresholdHitsHarder) {
    // At 80 of 100 life the row with threshold 0.5 and factor 2 decides: (0.8 - 0.5) x 2 = 0.6, so
    // -100 becomes -160. The 0.7 row would give -150 and the 0.6 row -280. Life exactly at 0.5
    // adds nothing.
    const struct {
        int hp;
        int damage, expected;
    } cases[] = {{80, -100, -160}, {50, -100, -100}, {100, -7, -14}};
    for (const auto& c : cases) {
        auto& kessra = MakeCharacter("Kessra", 0, c.hp, 100);
        ASSERT_TRUE(HolderIsBuilt(kessra)) << "the status holder's queries must answer here";
        Give(kessra, 54, Kind::SelfMoreHPTransformDamage, {{"0.7", "5"}, {"0.5", "2"}, {"0.6", "9"}});
        EXPECT_EQ(Status::TriggerHPTransformDamage(&kessra, c.damage), c.expected) << c.hp;
        SceneObject::DestroyNow(kessra);
    }
}

TEST_F(SkillEnergy, LowLifeTargetBonusIsUsedOnce) {
    auto& kessra = MakeCharacter("Kessra");
    auto& golem = MakeCharacter("Golem", 3, 200, 1000);
    ZN_NEEDS_HOLDER(kessra);
    auto res = Give(kessra, 55, Kind::TargetLowerHPIncreaseDamage, {{"0.3", "0.01"}});
    // The golem has 200 of 1000 life, a share of 0.2 and so below the threshold of 0.3; the hit
    // grows by a tenth.
    EXPECT_EQ(Status::TriggerTargetLowerHPIncreaseDamage(&kessra, &golem, -100), -110);
    EXPECT_EQ(res->m_CurLastTime, 0);
    EXPECT_EQ(Status::TriggerTargetLowerHPIncreaseDamage(&kessra, &golem, -100), -100);

    // The bonus share is capped at threshold x factor x 100.
    Give(kessra, 56, Kind::TargetLowerHPIncreaseDamage, {{"0.3", "0.01"}});
    // The cap is 0.3 x 0.01 x 100 = 0.3, so a hit of 500 gains 150 at most.
    EXPECT_EQ(Status::TriggerTargetLowerHPIncreaseDamage(&kessra, &golem, -500), -650);
    // Above the threshold nothing happens.
    Role(golem).CurHP = 400;
    // A fresh status is given so that the unchanged damage comes from the golem's share of 0.4,
    // not from a bonus already spent.
    Give(kessra, 57, Kind::TargetLowerHPIncreaseDamage, {{"0.3", "0.01"}});
    EXPECT_EQ(Status::TriggerTargetLowerHPIncreaseDamage(&kessra, &golem, -100), -100);
}

TEST_F(SkillEnergy, LinkedStatusOfAMoveEndsWithTheNextHitItLands) {
    // Status 91 is added by the call under test instead of by Give, so it needs a template row of
    // its own.
    WriteTable("CharStatusModel", "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n91,Rush,10,100,100,true\n");
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    auto move = Give(kessra, 58, Kind::MoveAddStatus, {{"91"}});
    Status::CheckMoveAddStatus(&kessra);
    auto linked = Status::GetStatus(&kessra, 91);
    ASSERT_TRUE(linked);
    EXPECT_EQ(move->m_ExtrasStatusID, 91);
    EXPECT_GT(linked->m_CurLastTime, 0);
    Status::TriggerMoveAddStatus(&kessra);
    EXPECT_EQ(linked->m_CurLastTime, 0);
    EXPECT_EQ(move->m_ExtrasStatusID, 91);  // the link stays for the next move
}

TEST_F(SkillEnergy, LifeShareOfARoleWithoutLifeLimitGivesNoBonus) {
    // A limit of 0 leaves no share to compute: in floating point 50 / 0 is infinite and would
    // exceed any threshold.
    auto& kessra = MakeCharacter("Kessra", 0, 50, 0);
    auto& golem = MakeCharacter("Golem", 3, 0, 0);
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 54, Kind::SelfMoreHPTransformDamage, {{"0.5", "2"}});
    EXPECT_EQ(Status::TriggerHPTransformDamage(&kessra, -100), -100);
    auto low = Give(kessra, 55, Kind::TargetLowerHPIncreaseDamage, {{"0.3", "0.01"}});
    EXPECT_EQ(Status::TriggerTargetLowerHPIncreaseDamage(&kessra, &golem, 0), 0);
    EXPECT_EQ(Status::TriggerTargetLowerHPIncreaseDamage(&kessra, &golem, -100), -100);
    EXPECT_GT(low->m_CurLastTime, 0);  // not used up
}

// Trigger events run their rows; a row that looks for a missing character says so each time it runs.
constexpr const char* kEventsRun = "ChangeHP Can not find Obj Nobody";

TEST_F(SkillEnergy, HeavyEnergyUseFiresFromItsThresholdOn) {
    // OwnerID 60 ties the row to the status given below, and its missing target makes a run
    // visible in the log.
    WriteTable("StatusEvent", "ID,IndexID,Type,OwnerID,EventName,Paramet1\n1,0,StatusTrigger,60,ChangeHP,Nobody\n");
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    Status::TriggerMoreEnergyConsume(&kessra, 80, false, 80);  // no rows
    Give(kessra, 60, Kind::MoreEnergyConsumeTrigger, {{"50"}});
    // Spending 80 passes the threshold of 50 yet stays quiet when the transform flag is set and
    // the cost is 60. The firing call below has the flag too, but spent and cost are both 50.
    const struct {
        int spent;
        bool transform;
        int cost;
    } quiet[] = {{49, false, 49}, {80, true, 60}, {49, true, 40}};
    for (const auto& c : quiet) {
        Status::TriggerMoreEnergyConsume(&kessra, c.spent, c.transform, c.cost);
        EXPECT_EQ(InfoLinesWith(kEventsRun), 0) << c.spent << " " << c.transform << " " << c.cost;
    }
    Status::TriggerMoreEnergyConsume(&kessra, 50, true, 50);
    EXPECT_GT(InfoLinesWith(kEventsRun), 0);
}

TEST_F(SkillEnergy, KillsFireTheKillStatusesEvents) {
    WriteTable("StatusEvent", "ID,IndexID,Type,OwnerID,EventName,Paramet1\n1,0,StatusTrigger,61,ChangeHP,Nobody\n");
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    // A status of another kind comes first, to show that a kill does not run rows for whatever the
    // holder carries.
    Give(kessra, 62, Kind::DamageAdd, {{"0", "0.1"}});
    Status::TriggerKillEnemy(&kessra);
    EXPECT_EQ(InfoLinesWith(kEventsRun), 0);
    auto kill = Give(kessra, 61, Kind::KillEnemy, {{}}, 1, 0);  // ended: not active
    Status::TriggerKillEnemy(&kessra);
    EXPECT_EQ(InfoLinesWith(kEventsRun), 0);
    // The same record gets time back and nothing else changes, so the time left decides whether
    // the kill fires it.
    kill->m_CurLastTime = 5;
    Status::TriggerKillEnemy(&kessra);
    EXPECT_GT(InfoLinesWith(kEventsRun), 0);
}

}  // namespace
}  // namespace zn::test
