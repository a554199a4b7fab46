// Tolerance interrupts, equipment bonuses, counter and defence skills, silence, clone values and the hit counter.
#include "Model/Entity/FightRecords.h"
#include "StatusHandlerFixture.h"

namespace zn::test {
namespace {

// Checks statuses that interrupt, guard, silence, counter or count hits. A test prepares
// tolerances, cast records or table rows, gives the status, calls the trigger or query, and then
// reads the returned value, a counter or the log. Calls within a test build on one another,
// because cooldowns and hit counts carry over, so reordering them changes the results. Where an
// effect cannot be seen directly, a lookup or creation that fails with a log message shows that it
// was attempted.
class Defence : public StatusHandlerFixture {};

TEST_F(Defence, ToleranceInterruptForcesWeakerTargetsAndStartsTheShortestCooldown) {
    auto& kessra = MakeCharacter("Kessra");
    auto& tough = MakeCharacter("Tough", 2);
    auto& weak = MakeCharacter("Weak", 3);
    ZN_NEEDS_HOLDER(kessra);
    Role(tough).FightAttribute->Tolerance = 30;
    Role(weak).FightAttribute->Tolerance = 29;
    EXPECT_FALSE(Status::IsEnforeInterruptOnTorlence(&kessra));
    const std::vector<Status::Obj> targets = {&tough, &weak};
    // Without the status the target list comes back unfiltered.
    EXPECT_EQ(Status::GetEnforeInterruptObjsOnTorlence(&kessra, targets), targets);

    // The 10 at three layers makes a threshold of 30. The comparison is strict: tolerance 29 is
    // forced, 30 is not.
    auto slow = Give(kessra, 60, Kind::EnforeInterruptOnTorlence, {{"10"}}, 3);
    slow->resModel->CountCoolingTime = 5;
    auto quick = Give(kessra, 61, Kind::EnforeInterruptOnTorlence, {{"0"}});
    quick->resModel->CountCoolingTime = 3;
    EXPECT_TRUE(Status::IsEnforeInterruptOnTorlence(&kessra));
    // This call starts a cooldown, which the query before it does not. Only the shortest one
    // starts, 3 on the quick status, and that is enough for the query below to refuse although the
    // slow one is not cooling.
    EXPECT_EQ(Status::GetEnforeInterruptObjsOnTorlence(&kessra, targets), std::vector<Status::Obj>{&weak});
    EXPECT_EQ(quick->m_CountCoolingTime, 3);
    EXPECT_EQ(slow->m_CountCoolingTime, 0);
    EXPECT_FALSE(Status::IsEnforeInterruptOnTorlence(&kessra));
}

TEST_F(Defence, EquipmentBonusRaisesOnlyByPositiveSums) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    // Two layers double each share: 100 * (1 + 0.4) = 140 and 41 * (1 + 1) = 82. Defend has a
    // share of -0.1 and stays at 50 instead of falling. The set passed in is changed in place and
    // returned.
    Give(kessra, 62, Kind::EquipmantAdd, {{"0", "0", "0.2", "0", "0", "0.5", "-0.1"}}, 2);
    auto sum = std::make_shared<Model::Entity::EFightRoleAttribute>();
    sum->Attack = 100;
    sum->LifeLimit = 41;
    sum->Defend = 50;
    EXPECT_EQ(Status::TriggerEquipmentAdd(&kessra, sum), sum);
    EXPECT_EQ(sum->Attack, 140);
    EXPECT_EQ(sum->LifeLimit, 82);
    EXPECT_EQ(sum->Defend, 50);
}

TEST_F(Defence, ValueDefenceCountsHitsOfItsDistanceAndResetsWhenTheSkillCannotStart) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    // The row holds the threshold, the defence skill and the distance it listens to. Hits are
    // negative but are counted as a positive loss, so a near hit of -50 adds 50 and a far one adds
    // nothing.
    auto guard = Give(kessra, 63, Kind::LoseLifeValueDefend, {{"100", "77", "Near"}});
    int hit = -50;
    Status::TriggerLoseLifeValueDefend(&kessra, hit, "Far");
    EXPECT_EQ(guard->loseLifeValCount, 0);
    Status::TriggerLoseLifeValueDefend(&kessra, hit, "Near");
    EXPECT_EQ(guard->loseLifeValCount, 50);
    EXPECT_EQ(hit, -50);
    // The threshold is reached, but the defence skill cannot start yet: the count restarts and the hit stands.
    Status::TriggerLoseLifeValueDefend(&kessra, hit, "Near");
    EXPECT_EQ(guard->loseLifeValCount, 0);
    EXPECT_EQ(hit, -50);
    // While cooling down the count only grows.
    guard->m_CountCoolingTime = 1;
    Status::TriggerLoseLifeValueDefend(&kessra, hit, "Near");
    Status::TriggerLoseLifeValueDefend(&kessra, hit, "Near");
    EXPECT_EQ(guard->loseLifeValCount, 100);
}

TEST_F(Defence, SilenceStopsThePlayerAlwaysAndOthersByTheirFlags) {
    WriteTable("CharStatusModel", "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n92,Mute,5,100,100,false\n");
    auto& kessra = MakePlayer();
    auto& slime = MakeCharacter("Slime", 3);
    ZN_NEEDS_HOLDER(kessra);
    EXPECT_FALSE(Status::IsSilenceReboundKnife(&slime, false));
    // The flags stand for the rebound knife and the defence skill, the last column for a status
    // that shows the silence. The player is silenced in spite of two false flags, and status 92 is
    // not given even when the second argument asks for it.
    Give(kessra, 64, Kind::Silence, {{"false", "false", "92"}});
    Give(slime, 65, Kind::Silence, {{"false", "true", "92"}});
    EXPECT_TRUE(Status::IsSilenceReboundKnife(&kessra, true));
    EXPECT_TRUE(Status::IsSilenceDefendSkill(&kessra, true));
    EXPECT_FALSE(Status::GetStatus(&kessra, 92));
    EXPECT_FALSE(Status::IsSilenceReboundKnife(&slime, true));
    // For others the flag decides, and the second argument only controls whether status 92 is
    // given: the same call with true adds it.
    EXPECT_TRUE(Status::IsSilenceDefendSkill(&slime, false));
    EXPECT_FALSE(Status::GetStatus(&slime, 92));
    EXPECT_TRUE(Status::IsSilenceDefendSkill(&slime, true));
    EXPECT_TRUE(Status::GetStatus(&slime, 92));
}

TEST_F(Defence, CounterSkillNeedsTheGroundOrTheAirUnlockAndTheCast) {
    auto& kessra = MakeCharacter("Kessra", 0);
    auto& slime = MakeCharacter("Slime", 3);
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 66, Kind::DefendQE, {{}});
    EXPECT_FALSE(Status::TriggerDefendQE(&kessra, &slime));  // no cast of 2949 yet
    Cast(kessra, 2949);
    State(kessra).IsCharForword = false;
    EXPECT_TRUE(Status::TriggerDefendQE(&kessra, &slime));
    EXPECT_FALSE(State(kessra).BreakSkillForward);
    State(kessra).m_FloatPara = 1;
    // This cast is recorded before the call, so the missing unlock alone explains the refusal. The
    // identical call succeeds once UnlockAirQE is given.
    Cast(kessra, 2955);
    EXPECT_FALSE(Status::TriggerDefendQE(&kessra, &slime));  // floating without the air unlock
    Give(kessra, 67, Kind::UnlockAirQE, {{}});
    EXPECT_TRUE(Status::TriggerDefendQE(&kessra, &slime));
}

TEST_F(Defence, ValueQueriesSumOrPickTheirRows) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    EXPECT_EQ(Status::GetEnergyLimit(&kessra), 0);
    // The highest row counts, 220, not the sum of 460.
    Give(kessra, 68, Kind::EnergyLimit, {{"150"}, {"220"}, {"90"}});
    EXPECT_EQ(Status::GetEnergyLimit(&kessra), 220);
    // The index names a column, counted from 1, and the rows are summed down it: 0.1 + 0.3 = 0.4.
    // An empty text and x count as 0, which leaves 0.2 and 0.5.
    Give(kessra, 69, Kind::ReplisomeState, {{"0.1", "0.2", "0.5"}, {"0.3", "", "x"}});
    EXPECT_FLOAT_EQ(Status::GetReplisomeState(&kessra, 1), 0.4f);
    EXPECT_FLOAT_EQ(Status::GetReplisomeState(&kessra, 2), 0.2f);
    EXPECT_FLOAT_EQ(Status::GetReplisomeState(&kessra, 3), 0.5f);
    Give(kessra, 70, Kind::AddIterruptInvincibleTime, {{"0.5"}, {"1.25"}});
    EXPECT_FLOAT_EQ(Status::TriggerAddIterruptInvincibleTime(&kessra), 1.75f);
    Give(kessra, 71, Kind::ComboCount, {{}}, 1, 4);
    auto longest = Give(kessra, 72, Kind::ComboCount, {{}}, 1, 9);
    // The status given with 9 is chosen over the one with 4, but the answer is its m_CurLastTime,
    // 2.5, and not the 9.
    longest->m_CurLastTime = 2.5f;
    EXPECT_FLOAT_EQ(Status::GetCharComboValidTime(&kessra), 2.5f);
}

TEST_F(Defence, HitCounterCyclesAndSetsItsDecayOnTheFirstHit) {
    auto& golem = MakeCharacter("Golem");
    ZN_NEEDS_HOLDER(golem);
    Give(golem, 73, Kind::SpecialInjureCount, {{"3", "2", "6", "", "3#Golem_Quake"}});
    // The row's first value, 3, is the length of the cycle: the third hit wraps to 0 and the
    // fourth starts again at 1. The second value, 2, supplies the cooling times checked below.
    const int counts[] = {1, 2, 0, 1};
    for (int expected : counts) {
        Status::TriggerSpecialInjuredCount(&golem);
        EXPECT_EQ(State(golem).m_CurrentSpecialCount, expected);
    }
    EXPECT_FLOAT_EQ(State(golem).m_SpecialCountCoolingDeltaTime, 2);
    EXPECT_FLOAT_EQ(State(golem).m_SpecialCountCoolingTime, 2);
    EXPECT_FLOAT_EQ(State(golem).m_CurrentSpecialCountCoolingDeltaTime, 2);
}

// Trigger events run their rows; a row that looks for a missing character says so each time it runs.
constexpr const char* kEventsRun = "ChangeHP Can not find Obj Nobody";

TEST_F(Defence, SkillEventsTellTheSpecialCommandSlotsFromTheOthers) {
    // OwnerID 63 ties the event to the status given below. No character is called Nobody, so
    // running the event leaves a log line that can be counted.
    WriteTable("StatusEvent", "ID,IndexID,Type,OwnerID,EventName,Paramet1\n1,0,StatusTrigger,63,ChangeHP,Nobody\n");
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    // A row for the ordinary commands only: the slots 3, 4, 9 and 12 stay quiet, slot 5 fires.
    Give(kessra, 63, Kind::SkillSpecialEvent, {{"false", "false"}});
    for (int command : {3, 4, 9, 12}) {
        // Each slot uses its own skill ID, 103 for slot 3, so the cast record of an earlier round
        // cannot answer for it.
        Cast(kessra, 100 + command, 0, command);
        Status::TriggerSkillSpecialEvent(&kessra, 100 + command);
        EXPECT_EQ(InfoLinesWith(kEventsRun), 0) << command;
    }
    Status::TriggerSkillSpecialEvent(&kessra, 77);  // a skill without its cast record
    EXPECT_EQ(InfoLinesWith(kEventsRun), 0);
    Cast(kessra, 105, 0, 5);
    Status::TriggerSkillSpecialEvent(&kessra, 105);
    EXPECT_GT(InfoLinesWith(kEventsRun), 0);
}

TEST_F(Defence, KillCloneGoesOnlyToFriendsBelowTheToleranceLimit) {
    auto& kessra = MakeCharacter("Kessra");
    auto& dead = MakeCharacter("Dead", 4);
    auto& tough = MakeCharacter("Tough", 2);
    auto& weak = MakeCharacter("Weak", 3);
    ZN_NEEDS_HOLDER(kessra);
    Role(dead).FightAttribute->Tolerance = 40;
    Role(tough).FightAttribute->Tolerance = 500;
    Role(weak).FightAttribute->Tolerance = 499;
    // The gate has no pool here, so a clone that is asked for logs the role it could not make.
    constexpr const char* kCloneAsked = "创建角色分身失败！角色名：";
    // The row must reach the dead one's tolerance of 40: 39 does nothing, while 40 in the next
    // status is enough.
    Give(kessra, 64, Kind::KillEnemyBaseOnTorlance, {{"39"}});  // weaker than the dead one's tolerance
    Status::TriggerKillEnemyBaseOnTorlence(&kessra, &dead, {&weak});
    EXPECT_EQ(InfoLinesWith(kCloneAsked), 0);
    Give(kessra, 65, Kind::KillEnemyBaseOnTorlance, {{"40"}});
    Status::TriggerKillEnemyBaseOnTorlence(&kessra, &dead, {&tough});  // every friend at the limit or above
    EXPECT_EQ(InfoLinesWith(kCloneAsked), 0);
    // Of the two friends, 499 passes and 500 does not. Exactly one line is expected although both
    // statuses are held, so the 39 row still adds no clone.
    Status::TriggerKillEnemyBaseOnTorlence(&kessra, &dead, {&tough, &weak});
    EXPECT_EQ(InfoLinesWith(std::string(kCloneAsked) + "Weak"), 1);
}

}  // namespace
}  // namespace zn::test
