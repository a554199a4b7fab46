// Facing: who may turn and when, the turn delay of monsters, turn locks and the run-turn of bosses.
#include <gtest/gtest.h>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "characters/CharacterFixture.h"

using namespace zn;
using namespace zn::test;
using Model::InstanceModel::DifficultType;

namespace {

// Every test gets a floor from -20 to 20 and a heroine at the origin. The tests compare two things
// that can differ for a while: the flag IsCharForword, which is the side asked for, and the yaw of
// the body, which may follow later.
class Facing : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        Floor(-20, 20);
        MakeChar(kHeroine, {0, 0, 0});
        // GStatus hangs on a singleton and so outlives a test. A new object for each one keeps a
        // difficulty set by an earlier test from deciding the delay in the next.
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
    }
    // The yaw in degrees: 0 goes with IsCharForword true, 180 with false.
    static float LocalY(const CharCtr& c) { return c.Owner().LocalEuler().y; }
};

}  // namespace

TEST_F(Facing, AtOnceTurnsTheBodyAndADelayedTurnWaitsByDifficulty) {
    CharCtr& monster = MakeChar(kMonster, {3, 0, 0});
    CharStatesParams& s = *monster.m_CharStatesParams;
    // The first argument is the side asked for and the second wants the body turned at once. The
    // third is true for a skill or a hit.
    EXPECT_TRUE(monster.SetCharForword(false, true, false, true));
    EXPECT_FALSE(s.IsCharForword);
    EXPECT_NEAR(LocalY(monster), 180, 1e-3);
    EXPECT_TRUE(monster.SetCharForword(true, true, false, true));
    EXPECT_NEAR(LocalY(monster), 0, 1e-3);

    const struct {
        DifficultType difficulty;
        float delay;
    } cases[] = {{DifficultType::E, 0.6f},
                 {DifficultType::B, 0.6f},
                 {DifficultType::A, 0.1f},
                 {DifficultType::S, 0.1f},
                 {DifficultType::SS, 0.1f}};
    for (const auto& k : cases) {
        Model::DAL::StatusManager::Instance().GStatus->NewDifficultyType = k.difficulty;
        // The case before left the flag at false and a delay still running, and in that state the
        // same request is refused. Both must be reset for the request to count as a new one.
        s.IsCharForword = true;
        s.m_ForwardTurnTime = 0;
        EXPECT_TRUE(monster.SetCharForword(false, false, false, true));
        EXPECT_FLOAT_EQ(s.m_ForwardTurnTime, k.delay);
        EXPECT_FALSE(s.IsCharForword);
        // The flag has already flipped while the yaw stays at the 0 of the last at-once turn. That
        // gap is what isPlayRurnTurn reports on the next line.
        EXPECT_NEAR(LocalY(monster), 0, 1e-3) << "the body waits";
        EXPECT_TRUE(monster.isPlayRurnTurn());
        // Asked again for the same side within the delay: refused, and the delay is not restarted.
        s.m_ForwardTurnTime = 0.05f;
        EXPECT_FALSE(monster.SetCharForword(false, false, false, true));
        // 0.05 lies below both delays, so a restarted timer would show up here as 0.1 or 0.6.
        EXPECT_FLOAT_EQ(s.m_ForwardTurnTime, 0.05f);
    }
}

TEST_F(Facing, TurnLocksRoleRowsAndSkillEvents) {
    CharCtr& monster = MakeChar(kMonster, {3, 0, 0});
    CharCtr& statue = MakeChar(kStatue, {6, 0, 0});
    CharStatesParams& s = *monster.m_CharStatesParams;
    s.m_ForbidChangeForwardTime = 1;
    EXPECT_FALSE(monster.SetCharForword(false, true, false, true)) << "locked";
    EXPECT_TRUE(s.IsCharForword);
    // The refused call left the flag at true, so this asks for the side the monster already has.
    // That succeeds even under the lock, because nothing has to change.
    EXPECT_TRUE(monster.SetCharForword(true, true, false, true)) << "already facing that way";
    EXPECT_TRUE(monster.SetCharForword(false, true, true, true)) << "a skill ignores the lock";
    EXPECT_FALSE(s.IsCharForword);

    EXPECT_FALSE(statue.SetCharForword(false, true, false, true)) << "a role that never turns";
    // The request differs from the refused one only in its third argument.
    EXPECT_TRUE(statue.SetCharForword(false, true, true, true)) << "but a hit turns it";
    EXPECT_NEAR(LocalY(statue), 180, 1e-3);
}

TEST_F(Facing, ARunningRunTurnBlocksEvenSkillsAndEndsOnAnAtOnceRequestForTheSameSide) {
    CharCtr& boss = MakeChar(kBoss, {3, 0, 0});
    CharStatesParams& s = *boss.m_CharStatesParams;
    // The flag is set by hand, so the refusal depends on it alone and not on PlayRunTurnMotion
    // having started a motion.
    boss.m_IsRunTurning = true;
    EXPECT_FALSE(boss.SetCharForword(false, true, true, true));
    EXPECT_TRUE(boss.m_IsRunTurning);
    EXPECT_TRUE(s.IsCharForword);
    // 90 belongs to neither side. The yaw of 0 checked below can therefore only come from the turn
    // being ended, not from a body that was never moved.
    boss.Owner().SetLocalEuler({0, 90, 0});
    EXPECT_TRUE(boss.SetCharForword(true, true, false, true));
    EXPECT_FALSE(boss.m_IsRunTurning);
    EXPECT_NEAR(LocalY(boss), 0, 1e-3) << "the run-turn's end sets the facing rotation";
}

TEST_F(Facing, ABossFlipsAtOnceAndPlaysItsRunTurnUntilTheBodyFollows) {
    CharCtr& boss = MakeChar(kBoss, {3, 0, 0});
    CharStatesParams& s = *boss.m_CharStatesParams;
    // Even without the at-once argument the flag flips during the call. Only the body is left
    // behind, for the run-turn to bring round.
    EXPECT_TRUE(boss.SetCharForword(false, false, false, true));
    EXPECT_FALSE(s.IsCharForword);
    EXPECT_FLOAT_EQ(s.m_ForwardTurnTime, 0) << "bosses have no delay";
    EXPECT_TRUE(boss.isPlayRurnTurn()) << "the body still faces right";
    boss.PlayRunTurnMotion(true);
    EXPECT_TRUE(boss.m_IsRunTurning);
    // The end of the turn takes the yaw from the flag: IsCharForword is false, so the body goes to
    // 180 and no longer lags.
    boss.FinishRunTurn(true);
    EXPECT_FALSE(boss.m_IsRunTurning);
    EXPECT_NEAR(LocalY(boss), 180, 1e-3);
    EXPECT_FALSE(boss.isPlayRurnTurn());
}

TEST_F(Facing, ALeftFacingBodyCountsAsTurnedFromAnAngleThatRoundsTo180) {
    CharCtr& boss = MakeChar(kBoss, {3, 0, 0});
    // The side asked for is left, so the body counts as turned when its yaw rounds to 180: 179.6
    // and 180.4 do, while 179.4 rounds to 179 and still needs a turn.
    boss.m_CharStatesParams->IsCharForword = false;
    const struct {
        float angle;
        bool turning;
    } cases[] = {{179.6f, false}, {180.4f, false}, {179.4f, true}, {90, true}};
    for (const auto& k : cases) {
        boss.Owner().SetLocalEuler({0, k.angle, 0});
        EXPECT_EQ(boss.isPlayRurnTurn(), k.turning) << k.angle;
    }
    // The heroine's own body turns at once instead of playing a run-turn.
    CharCtr& heroine = *Model::Logic::LPlayerStatus::GetCurrentPlayer()->GetComponent<CharCtr>();
    heroine.m_CharStatesParams->IsCharForword = false;
    // No frame runs between this call and the check, so the yaw of 180 has to be set inside the
    // call itself.
    heroine.PlayRunTurnMotion(false);
    EXPECT_NEAR(LocalY(heroine), 180, 1e-3);
}

// The run-turn is refused to a monster in a skill, a sleeper, a role that is no boss, and a body already turned.
TEST_F(Facing, ARunTurnIsPlayedOnlyForABossWhoseBodyLagsBehind) {
    CharCtr& boss = MakeChar(kBoss, {3, 0, 0});
    CharCtr& monster = MakeChar(kMonster, {-3, 0, 0});
    // The first four rows each spoil one condition and the last spoils none, so a failing row
    // names the condition that broke.
    const struct {
        const char* what;
        CharCtr* who;
        bool inSkill, sleeping;
        float bodyY;
        bool plays;
    } cases[] = {
        {"a boss in a skill", &boss, true, false, 0, false}, {"a sleeping boss", &boss, false, true, 0, false},
        {"a monster", &monster, false, false, 0, false},     {"already turned", &boss, false, false, 180, false},
        {"a boss that lags", &boss, false, false, 0, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        CharCtr& c = *k.who;
        CharStatesParams& s = *c.m_CharStatesParams;
        // Rows share the same boss, so what an earlier row set must be overwritten. A run-turn
        // flag left on would make a refusal look like a turn that plays.
        c.m_IsRunTurning = false;
        // With the flag at left, a bodyY of 0 lags behind and 180 is already turned.
        s.IsCharForword = false;
        s.m_InSkill = k.inSkill;
        s.m_bSleepStatus = k.sleeping;
        c.Owner().SetLocalEuler({0, k.bodyY, 0});
        c.PlayRunTurnMotion(true);
        EXPECT_EQ(c.m_IsRunTurning, k.plays);
        // This holds for the row that plays too: starting a run-turn does not move the yaw, which
        // changes when the turn ends.
        EXPECT_NEAR(LocalY(c), k.bodyY, 1e-3) << "the body is left to the motion";
    }
}

// A run-turn state that leaves by its exit time at the end of its clip still ends the turn in the frame update.
TEST_F(Facing, ARunTurnThatLeavesByItsExitTimeEndsTheTurn) {
    CharCtr& boss = MakeChar(kBoss, {3, 0, 0});
    // The only way out of RunTurn02 is the exit time at the end of its half-second clip, and the
    // test never calls FinishRunTurn itself. The turn has to be ended by the frames that run
    // below.
    boss.ani->SetController(AnimatorController::FromText(R"({
        "defaultState": "StandBy",
        "states": [{"name": "StandBy", "clip": null}, {"name": "RunTurn02"}],
        "transitions": [{"from": "RunTurn02", "to": "StandBy", "exitTime": 1}],
        "clips": {"RunTurn02": {"length": 0.5, "loop": false}}
    })",
                                                         "test/RunTurn"));
    Runtime::Frame();
    boss.m_CharStatesParams->IsCharForword = false;
    boss.PlayRunTurnMotion(true);
    // Without this stop the loop would be skipped for a turn that never began, and the next check
    // would pass for the wrong reason.
    ASSERT_TRUE(boss.m_IsRunTurning);
    // The limit of 60 frames turns a run-turn that never ends into a failed check instead of a
    // test that hangs.
    for (int i = 0; i < 60 && boss.m_IsRunTurning; ++i) Runtime::Frame();
    EXPECT_FALSE(boss.m_IsRunTurning);
    EXPECT_NEAR(LocalY(boss), 180, 1e-3) << "the body faces the way she turned";
    EXPECT_FALSE(boss.isPlayRurnTurn());
}
