// Townsfolk walking to a point, patrolling or pacing, working, talking and playing their custom motions, each
// driven frame by frame on a small street with the body moved by hand.
#include <gtest/gtest.h>

#include <set>

#include "TownStage.h"
#include "engine/core/Random.h"
#include "npc/NPCTownActions.h"

namespace towntest {
namespace {

using Model::Entity::MoveType;

// An empty fixture that gives these tests their own suite; the stage and its helpers come from
// Street.
class TownActions : public Street {};

TEST_F(TownActions, AWalkHeadsForItsTargetAndEndsWithinReach) {
    AIContorller& ai = Townsman({0, 0, 0});
    NPCWalkToAction walk(ai.Owner());
    EXPECT_FALSE(walk.CanAction());
    walk.TargetPoint = zn::Vec3(5, 0, 0);
    walk.MoveType = MoveType::Walk;
    EXPECT_TRUE(walk.CanAction());
    walk.Init();
    // The flag is raised by hand to show that the first step of a new walk lowers it; a walk that
    // gives up leaves it raised.
    Model(ai).CanNotBackToBorn = true;
    Step(walk, ai);
    EXPECT_FALSE(Model(ai).CanNotBackToBorn);
    EXPECT_TRUE(Near(Model(ai).CurrentLookAt, zn::Vec3(5, 0, 0)));
    EXPECT_EQ(Model(ai).MoveType, MoveType::Walk);
    EXPECT_EQ(walk.State, NPCActionState::Run);

    // Within 0.3 of a target at depth 0: the walk ends and the NPC is put onto depth 0.
    ai.Owner().SetPosition({4.8f, 0, 0.1f});
    // At (4.8, 0, 0.1) the target is sqrt(0.04 + 0.01), about 0.22, away and so within reach. The
    // flag is set to show that arriving ends a walk home.
    Model(ai).IsBackToBorn = true;
    Step(walk, ai);
    EXPECT_EQ(walk.State, NPCActionState::End);
    // The target is used up on arrival, so CanAction refuses until someone sets a new one.
    EXPECT_FALSE(walk.TargetPoint);
    EXPECT_FALSE(Model(ai).CurrentLookAt);
    EXPECT_FALSE(Model(ai).IsBackToBorn);
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::Unknown);
    EXPECT_NEAR(ai.Owner().Position().z, 0, 1e-6);

    // Without a target the walk ends at once.
    walk.Init();
    Model(ai).IsBackToBorn = true;
    // Init does not bring the old target back. The walk must still lower the flag here, or the NPC
    // would count as walking home for good.
    Step(walk, ai);
    EXPECT_EQ(walk.State, NPCActionState::End);
    EXPECT_FALSE(Model(ai).IsBackToBorn);
}

TEST_F(TownActions, AStuckWalkGivesUpAfterTwoTestsThreeSecondsApart) {
    AIContorller& ai = Townsman({0, 0, 0});
    NPCWalkToAction walk(ai.Owner());
    walk.TargetPoint = zn::Vec3(10, 0, 0);
    walk.Init();
    Model(ai).IsBackToBorn = true;
    // The first test only records where the NPC stands; the body never moves here.
    Step(walk, ai, 185);
    // Three seconds are 180 frames, so after 185 the first test has been made. It had no earlier
    // position to compare with and cannot end the walk.
    EXPECT_EQ(walk.State, NPCActionState::Run);
    ASSERT_TRUE(walk.PrePosition);
    int frames = 0;
    while (walk.State == NPCActionState::Run && frames++ < 400) Step(walk, ai);
    EXPECT_EQ(walk.State, NPCActionState::End);
    // The second test falls at about frame 360, which is 360 - 185 = 175 steps into this loop; the
    // tolerance of 2 allows for rounding of the summed frame times.
    EXPECT_NEAR(frames, 175, 2);
    // Giving up differs from arriving in this flag, which records that the way was blocked.
    EXPECT_TRUE(Model(ai).CanNotBackToBorn);
    EXPECT_FALSE(Model(ai).IsBackToBorn);
    // The recorded position is cleared, so the next walk starts with a fresh first test and is not
    // judged by an old place.
    EXPECT_FALSE(walk.PrePosition);
}

TEST_F(TownActions, AWalkBackToTheBornPointRefusesToBreak) {
    AIContorller& ai = Townsman();
    NPCWalkToAction walk(ai.Owner());
    walk.Init();
    Model(ai).IsBackToBorn = true;
    // While the NPC is on its way home the request is dropped and not stored: once the flag is
    // down, BreakAction has to be called again.
    walk.BreakAction();
    EXPECT_EQ(walk.State, NPCActionState::Run);
    Model(ai).IsBackToBorn = false;
    walk.BreakAction();
    EXPECT_EQ(walk.State, NPCActionState::Break);
}

TEST_F(TownActions, AGuardInOrderWalksItsPointsThenItsBornPointAndSkipsThoseReached) {
    AIContorller& ai = Townsman({0, 0, 0});
    // Off the origin: the zero vector stands for "no point".
    const zn::Vec3 a{-6, 0, 0}, b{6, 0, 0}, born{1, 0, 0};
    Model(ai).BornPosition = born;
    NPCWalkGuardAction guard(ai.Owner());
    guard.InOrderOf = true;
    guard.PointList = {a, b};
    // At x 3 the guard stands on none of its points, so nothing is skipped and the plain order
    // shows.
    ai.Owner().SetPosition({3, 0, 0});
    // Two full rounds, to show that the born point comes after the listed ones and that the round
    // then starts over.
    const std::vector<zn::Vec3> expected{a, b, born, a, b, born};
    for (const zn::Vec3& next : expected) {
        // Each successful CanAction moves on to the next point, so asking twice without running
        // would pass one over.
        ASSERT_TRUE(guard.CanAction());
        EXPECT_EQ(guard.CurrentPoint, next);
    }
    // Standing on the next point skips it.
    ai.Owner().SetPosition(a);
    // The last point given was the born point, so a would be next; the guard stands on it and gets
    // b.
    EXPECT_EQ(guard.FindNextPoint(), b);

    // The born point is not added twice, and a round whose every point is reached gives nothing.
    NPCWalkGuardAction post(ai.Owner());
    post.InOrderOf = true;
    post.PointList = {born};
    ai.Owner().SetPosition(born);
    EXPECT_FALSE(post.CanAction());
}

TEST_F(TownActions, AGuardAtRandomPicksAPointItDoesNotStandOnAndKeepsTheList) {
    AIContorller& ai = Townsman({-6, 0, 0});
    Model(ai).BornPosition = {1, 0, 0};
    NPCWalkGuardAction guard(ai.Owner());
    guard.PointList = {{-6, 0, 0}, {6, 0, 0}};
    zn::Random::Seed(11);
    std::set<float> picked;
    // The candidates are -6, 6 and the born point at 1. The guard stands on -6, so that value must
    // be missing from all forty picks.
    for (int i = 0; i < 40; ++i) picked.insert(guard.FindNextPoint().x);
    EXPECT_EQ(picked, (std::set<float>{1.f, 6.f}));
    // The point it stands on is passed over but stays in the list, ready for when the guard has
    // moved away.
    EXPECT_EQ(guard.CurrentPointList.size(), 3u);
}

TEST_F(TownActions, AGuardWithPointsEndsEachRunAtItsPoint) {
    AIContorller& ai = Townsman({0, 0, 0});
    Model(ai).BornPosition = {1, 0, 0};
    NPCWalkGuardAction guard(ai.Owner());
    guard.InOrderOf = true;
    guard.PointList = {{4, 0, 0}};
    // The point is chosen here, before Init, and Init leaves it in place for the walk.
    ASSERT_TRUE(guard.CanAction());
    guard.Init();
    Step(guard, ai);
    EXPECT_TRUE(Near(Model(ai).CurrentLookAt, zn::Vec3(4, 0, 0)));
    EXPECT_EQ(Model(ai).MoveType, MoveType::Walk);
    ai.Owner().SetPosition({4, 0, 0});
    Step(guard, ai);
    EXPECT_EQ(guard.State, NPCActionState::End);
    // The zero vector marks that no point is chosen.
    EXPECT_EQ(guard.CurrentPoint, zn::Vec3(0));
    EXPECT_FALSE(Model(ai).CurrentLookAt);
}

TEST_F(TownActions, PacingDrawsItsTimeOnEveryAskAndGoesOneUnitAhead) {
    AIContorller& ai = Townsman({0, 0, 0});
    NPCWalkGuardAction pace(ai.Owner());
    pace.MinLastTime = 2;
    pace.MaxLastTime = 5;
    for (int i = 0; i < 20; ++i) {
        // Without a point list the guard paces, and the length of the run is drawn in CanAction,
        // within both bounds.
        ASSERT_TRUE(pace.CanAction());
        EXPECT_GE(pace.CurrentLastTime, 2);
        EXPECT_LE(pace.CurrentLastTime, 5);
    }
    pace.Init();
    Frames(3);
    States(ai).IsCharForword = false;
    Step(pace, ai);
    // Facing is read from the forward flag: standing at 0 and turned backward, the point one unit
    // ahead is 0 - 1 = -1.
    EXPECT_TRUE(Near(pace.CurrentPoint, zn::Vec3(-1, 0, 0)));
    EXPECT_TRUE(Near(Model(ai).CurrentLookAt, zn::Vec3(-1, 0, 0)));

    pace.CurrentLastTime = 0;
    Step(pace, ai);
    EXPECT_EQ(pace.State, NPCActionState::End);
}

TEST_F(TownActions, PacingTurnsAtAWallOrACliffAndWaitsLongerWhenTheWayBackIsBlockedToo) {
    const struct {
        // A wall ahead is given as a touch flag, a wall behind as a real box, and the cliff by
        // standing 0.2 from the end of the floor. The pause is 0.02 when the way back is open and
        // 2 when it is blocked.
        const char* name;
        bool wallAhead;
        bool wallBehind;
        float x;  // on the floor from -20 to 20
        float pause;
    } cases[] = {
        {"WallAhead", true, false, -10, 0.02f},
        {"WallAheadAndBehind", true, true, 0, 2},
        {"CliffAhead", false, false, 19.8f, 0.02f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wallBehind) Box("WallBehind", {c.x - 0.6f, 1, 0}, {0.4f, 2, 4});
        // The characters of earlier cases stay in the scene, so each case uses its own name and a
        // place well apart from the others.
        AIContorller& ai = Character(c.name, kTownsman, {c.x, 0, 0});
        NPCWalkGuardAction pace(ai.Owner());
        pace.Init();
        // Ten seconds keep the pace from running out, so a cleared look point can come from the
        // turn alone.
        pace.CurrentLastTime = 10;
        Frames(2);
        CharStatesParams& s = States(ai);
        s.IsCharForword = true;
        s.m_IsTouchWall = c.wallAhead;
        s.m_IsTouchChar = false;
        s.m_FloatPara = 0;
        s.m_LandingTriggerState = true;
        s.m_ForbidChangeForwardTime = 1;
        Model(ai).CurrentLookAt = zn::Vec3(5, 0, 0);
        // Action is called directly, with no frame in between, so it reads exactly the flags set
        // by hand above.
        pace.Action(Model(ai));
        EXPECT_FALSE(s.IsCharForword);
        EXPECT_FLOAT_EQ(pace.TrunLastTime, c.pause);
        EXPECT_FALSE(Model(ai).CurrentLookAt);
        // While the pause lasts the last move goes on: no new point, no second turn.
        zn::Runtime::Frame();
        // The short pause lasts barely longer than a frame, so the waiting is checked on the
        // two-second case. The touch flag may still be set there, and a second turn would bring
        // the forward flag back.
        if (c.pause > 1) {
            pace.Action(Model(ai));
            EXPECT_FALSE(Model(ai).CurrentLookAt);
            EXPECT_FALSE(s.IsCharForword);
        }
    }
}

TEST_F(TownActions, WorkWalksToItsSpotThenBeginsLoopsAndEndsThroughItsEndMotion) {
    AIContorller& ai = Townsman({0, 0, 0});
    NPCWorkAction work(ai.Owner());
    work.WorkPosition = {3, 0, 0};
    EXPECT_TRUE(work.CanAction());
    work.Init();
    EXPECT_FALSE(work.IsWorking);
    // Init draws the working time, and no shorter than three seconds, so the forty steps below
    // cannot run it out.
    EXPECT_GE(work.CurrentLastTime, 3);
    Step(work, ai);
    EXPECT_TRUE(Near(Model(ai).CurrentLookAt, zn::Vec3(3, 0, 0)));
    EXPECT_EQ(Model(ai).MoveType, MoveType::Walk);
    EXPECT_FALSE(work.IsWorking);

    ai.Owner().SetPosition({3, 0, 0});
    // Arrival and the begin motion fall into the same step.
    Step(work, ai);
    EXPECT_TRUE(work.IsWorking);
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::NPCWorkBegin);
    EXPECT_TRUE(Now(ai).IsName("NPCWorkBegin"));
    Step(work, ai, 40);
    EXPECT_TRUE(Now(ai).IsName("NPCWork"));

    // Time is up: the end motion is asked for and the action runs until it has played out.
    work.CurrentLastTime = 0;
    Step(work, ai);
    EXPECT_EQ(work.State, NPCActionState::Run);
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::NPCWorkEnd);
    int frames = 0;
    while (work.State == NPCActionState::Run && frames++ < 120) Step(work, ai);
    EXPECT_EQ(work.State, NPCActionState::End);
    EXPECT_FALSE(work.IsWorking);
    // The action must outlast the end motion; ending as soon as the time was up would leave the
    // loop after a frame or so.
    EXPECT_GE(frames, 25) << "ended before the end motion had played out";
}

TEST_F(TownActions, ABreakWaitsForTheEndMotionOnlyOnceTheLoopPlays) {
    AIContorller& ai = Townsman({0, 0, 0});
    NPCWorkAction work(ai.Owner());
    work.WorkPosition = {3, 0, 0};
    work.Init();
    Step(work, ai);
    // Still walking there: at once.
    work.BreakAction();
    EXPECT_EQ(work.State, NPCActionState::Break);

    // Init after a break starts over, this time with the body already at its spot, so the forty
    // steps reach the loop.
    work.Init();
    ai.Owner().SetPosition({3, 0, 0});
    Step(work, ai, 40);
    ASSERT_TRUE(Now(ai).IsName("NPCWork"));
    work.BreakAction();
    EXPECT_EQ(work.State, NPCActionState::Run);
    EXPECT_TRUE(work.IsWorking);
    int frames = 0;
    // Frames pass without Step, so the break completes through repeated BreakAction calls alone,
    // each one looking whether the end motion has finished.
    while (work.State == NPCActionState::Run && frames++ < 120) {
        zn::Runtime::Frame();
        work.BreakAction();
    }
    EXPECT_EQ(work.State, NPCActionState::Break);
    EXPECT_FALSE(work.IsWorking);
    EXPECT_TRUE(Now(ai).IsName("NPCWorkEnd"));
}

TEST_F(TownActions, ACustomMotionPlaysFromItsStartAndEndsWithoutAnEndMotion) {
    AIContorller& ai = Townsman();
    NPCCustomAction dance(ai.Owner(), Model::Entity::NPCActionType::CustomAction3);
    EXPECT_EQ(dance.Type, Model::Entity::NPCActionType::CustomAction3);
    dance.ActionName = "Dance";
    dance.MinLastTime = 1;
    dance.MaxLastTime = 1;
    dance.Init();
    EXPECT_EQ(dance.State, NPCActionState::Run);
    Step(dance, ai);
    EXPECT_TRUE(dance.IsInAction);
    EXPECT_TRUE(Now(ai).IsName("Dance"));
    // The motion is played by its name and the model's state stays Unknown, unlike work, which
    // goes through the states of the model.
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::Unknown);
    Step(dance, ai, 50);
    EXPECT_EQ(dance.State, NPCActionState::Run);
    EXPECT_TRUE(Now(ai).IsName("Dance"));
    // One second is 60 frames: after 1 + 50 steps the dance still runs, and after 15 more, 66 in
    // all, it has ended with no motion to wait for.
    Step(dance, ai, 15);
    EXPECT_EQ(dance.State, NPCActionState::End);
}

TEST_F(TownActions, AThreePhaseMotionBeginsWhereItStandsAndCountsFromItsStart) {
    AIContorller& ai = Townsman({0, 0, 0});
    NPCCustom3Action bow(ai.Owner(), Model::Entity::NPCActionType::Custom3Action2);
    bow.MotionName = "Bow";
    bow.MinLastTime = 1;
    bow.MaxLastTime = 1;
    bow.Init();
    Step(bow, ai);
    EXPECT_TRUE(bow.IsActioning);
    // The state names are built from MotionName: "BowBegin" leads into "Bow".
    EXPECT_TRUE(Now(ai).IsName("BowBegin"));
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::Unknown);
    EXPECT_FALSE(Model(ai).CurrentLookAt);
    // No new time at the begin motion: one second after Init the end is asked for.
    Step(bow, ai, 50);
    EXPECT_TRUE(Now(ai).IsName("Bow"));
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::Unknown);
    Step(bow, ai, 20);
    // By now 71 steps have passed, more than the 60 of one second. The end is asked for through
    // the model's work end state, though the begin and the loop left that state Unknown.
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::NPCWorkEnd);
    int frames = 0;
    while (bow.State == NPCActionState::Run && frames++ < 120) Step(bow, ai);
    EXPECT_EQ(bow.State, NPCActionState::End);
    EXPECT_FALSE(bow.IsActioning);
}

TEST_F(TownActions, ATalkLooksAtTheHeroinePlaysItsMotionOnceAndNeedsANewRequest) {
    Heroine({-4, 0, 0});
    AIContorller& ai = Townsman({0, 0, 0});
    NPCTalkAction talk(ai.Owner());
    EXPECT_EQ(talk.ExcuteLevel, Model::Entity::NPCActionExcuteLevel::Enforce3);
    EXPECT_FALSE(talk.CanAction());
    // IsTalk is the request to talk; without it CanAction refuses, as checked just above.
    talk.IsTalk = true;
    ASSERT_TRUE(talk.CanAction());
    talk.Init();
    Step(talk, ai);
    EXPECT_TRUE(talk.IsInTalk);
    EXPECT_TRUE(Near(Model(ai).CurrentLookAt, zn::Vec3(-4, 0, 0)));
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::NPCTalk);
    EXPECT_TRUE(Now(ai).IsName("NPCTalk"));
    int frames = 0;
    while (talk.State == NPCActionState::Run && frames++ < 120) Step(talk, ai);
    EXPECT_EQ(talk.State, NPCActionState::End);
    // No length was set for the talk: it lasts as long as its motion, so an end after a few frames
    // would mean the motion was cut short.
    EXPECT_GE(frames, 25);
    // The request is cleared at the end, which keeps the NPC from starting the same talk again by
    // itself.
    EXPECT_FALSE(talk.IsTalk);
    EXPECT_FALSE(talk.CanAction());

    // A scripted scene (guide mode) keeps its speakers' gaze.
    Model(ai).CurrentLookAt.reset();
    ai.IsGuideMode = true;
    talk.IsTalk = true;
    talk.Init();
    Step(talk, ai);
    EXPECT_FALSE(Model(ai).CurrentLookAt);
}

}  // namespace
}  // namespace towntest
