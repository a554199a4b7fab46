// Townsfolk standing with their idle motions, resting on chairs and beds of the gate, and following a leader on a
// leash.
#include <gtest/gtest.h>

#include <set>

#include "Model/Logic/gate/LMapStatus.h"
#include "TownStage.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "npc/NPCRestActions.h"
#include "npc/NPCTownActions.h"
#include "world/GateController.h"
#include "world/SmallLevelObjects.h"

namespace towntest {
namespace {

// An empty fixture that puts the standing and time line tests in a suite of their own; the street,
// the townsman and the frame stepping come from Street.
class RestActions : public Street {};

// ---- Standing ----

TEST_F(RestActions, AStandPlaysEveryIdleOncePerCycleAndEndsOnlyBetweenCycles) {
    AIContorller& ai = Townsman();
    NPCStandAction stand(ai.Owner());
    EXPECT_TRUE(stand.CanAction());
    stand.MotionList = {"NPCStandBy", "NPCXiuXian1", "NPCXiuXian2"};
    // Far shorter than one cycle of three half-second motions.
    stand.MinLastTime = stand.MaxLastTime = 0.1f;
    // The seed is fixed so that whatever the action draws at random comes out the same on each
    // run.
    zn::Random::Seed(3);
    stand.Init();
    EXPECT_EQ(stand.CurrentMotionList.size(), 3u);
    std::set<std::string> played;
    int frames = 0;
    // The frame limit makes a stand that does not end fail on the State check below instead of
    // hanging the test.
    while (stand.State == NPCActionState::Run && frames++ < 600) {
        Step(stand, ai);
        // CurrentMotion can be empty between motions, so the empty name is kept out of the set
        // that is compared below.
        if (!stand.CurrentMotion.empty()) played.insert(stand.CurrentMotion);
    }
    EXPECT_EQ(stand.State, NPCActionState::End);
    EXPECT_EQ(played, (std::set<std::string>{"NPCStandBy", "NPCXiuXian1", "NPCXiuXian2"}));
    // Three half-second motions take about 90 frames at sixty a second. The bound of 80 leaves
    // room for frames lost at the changeovers, yet is far above the 6 frames that 0.1 seconds
    // would give.
    EXPECT_GE(frames, 80) << "ended before the three motions had played";
    EXPECT_EQ(Model(ai).NPCAnimatorState, NPCAnimatorState::NPCStandBy);
}

TEST_F(RestActions, AStandWithoutIdleMotionsPlaysNothingAndEndsOnceItsTimeIsUp) {
    AIContorller& ai = Townsman();
    NPCStandAction stand(ai.Owner());
    stand.MotionList.clear();
    stand.MinLastTime = stand.MaxLastTime = 0.5f;
    stand.Init();
    // Half a second is 30 frames: after 10 steps the stand must still run, and after 35 it must be
    // over, though no motion was there to mark the time.
    Step(stand, ai, 10);
    EXPECT_EQ(stand.State, NPCActionState::Run);
    EXPECT_TRUE(stand.CurrentMotion.empty());
    Step(stand, ai, 25);
    EXPECT_EQ(stand.State, NPCActionState::End);
    EXPECT_TRUE(stand.CurrentMotion.empty());
}

TEST_F(RestActions, AStandWaitsInTheCharactersOwnStandbyAndDuringADeadSkill) {
    AIContorller& ai = Townsman();
    NPCStandAction stand(ai.Owner());
    stand.Init();
    // The state is set straight on the animator, and one frame passes so that it is current before
    // the action first looks at it.
    ai.Owner().GetComponent<zn::Animator>()->Play("StandBy");
    Frames(1);
    Step(stand, ai, 5);
    EXPECT_TRUE(stand.CurrentMotion.empty());
    EXPECT_TRUE(Now(ai).IsName("StandBy"));

    // The animator leaves StandBy first. Otherwise the own standby would still hold the action
    // back and the check would say nothing about the dead skill.
    ai.Owner().GetComponent<zn::Animator>()->Play("NPCWalk");
    States(ai).m_DeadSkill = "Dead";
    Step(stand, ai, 5);
    EXPECT_TRUE(stand.CurrentMotion.empty());
    States(ai).m_DeadSkill.clear();
    // One step after the skill name is cleared a motion is chosen, so the wait leaves nothing
    // behind that needs a new Init.
    Step(stand, ai);
    EXPECT_FALSE(stand.CurrentMotion.empty());

    // No animation component, no standing.
    zn::SceneObject& bare = zn::SceneObject::Create("Bare");
    EXPECT_FALSE(NPCStandAction(bare).CanAction());
}

// ---- Resting on furniture: one design on chairs and beds ----

template <class A>
struct RestKind;
// RestKind gives the differently named members of the two rest actions one spelling, so the typed
// tests below can be written once. The primary template is declared but not defined, so an action
// without a specialization fails to compile.
template <>
struct RestKind<NPCSitDownAction> {
    using Furniture = ChairObj;
    // Returned by reference, as Piece appends to the gate's own list through it; a copy would
    // leave the gate without furniture.
    static auto& List(GateController& g) { return g.GateChairs; }
    // Also a reference: one test assigns the remembered piece through it.
    static auto& Taken(NPCSitDownAction& a) { return a.SiteChairObj; }
    static bool Resting(NPCSitDownAction& a) { return a.IsSitDown; }
    static void SetTime(NPCSitDownAction& a, float t) { a.SiteLastTime = t; }
    // The name of the looping state. The tests append "Begin" to it for the motion before the
    // loop, so the animator's state names must keep that pattern.
    static constexpr const char* kLoop = "NPCSitDown";
    static constexpr NPCAnimatorState kBegin = NPCAnimatorState::NPCSitDownBegin;
    static constexpr NPCAnimatorState kEnd = NPCAnimatorState::NPCSitDownEnd;
};
// The same set of names for beds. A member added to one specialization and used in a typed test
// has to be added here too, or the test does not compile for both actions.
template <>
struct RestKind<NPCLayDownAction> {
    using Furniture = BedObj;
    static auto& List(GateController& g) { return g.GateBeds; }
    static auto& Taken(NPCLayDownAction& a) { return a.LayBedObj; }
    static bool Resting(NPCLayDownAction& a) { return a.IsLayDown; }
    static void SetTime(NPCLayDownAction& a, float t) { a.LayLastTime = t; }
    static constexpr const char* kLoop = "NPCLayDown";
    static constexpr NPCAnimatorState kBegin = NPCAnimatorState::NPCLayDownBegin;
    static constexpr NPCAnimatorState kEnd = NPCAnimatorState::NPCLayDownEnd;
};

// The fixture for both rest actions. Its base depends on the type parameter, so tests must reach
// the members through this-> or TestFixture.
template <class A>
class Resting : public Street {
protected:
    using K = RestKind<A>;
    using F = typename K::Furniture;

    void SetUp() override {
        Street::SetUp();
        // A gate controller holding only furniture; kept inactive, so it loads no gate.
        zn::SceneObject& holder = zn::SceneObject::Create("Gate");
        // The holder is switched off before the controller is added; the other way round the
        // controller would join an active object.
        holder.SetActive(false);
        gate = &holder.AddComponent<GateController>();
        // This pointer is static and outlives a test, so each set-up points it at the controller
        // made for that test.
        Model::Logic::LMapStatus::GateObjController = gate;
    }
    // A piece of furniture of the gate at x, turned by yaw.
    F& Piece(float x, float yaw = 0) {
        zn::SceneObject& o = zn::SceneObject::Create("Furniture", &gate->Owner());
        o.SetPosition({x, 0, 0});
        o.SetEuler({0, yaw, 0});
        F& f = o.AddComponent<F>();
        // Pieces enter the list in the order of creation, and the search test below relies on that
        // order.
        K::List(*gate).emplace_back(&f);
        return f;
    }
    // The NPC's model holds a walk-to action for the walk back to the born point.
    std::shared_ptr<NPCWalkToAction> WalkBack(AIContorller& ai) {
        auto walk = std::make_shared<NPCWalkToAction>(ai.Owner());
        // The model and the test share the action, so a test can read the target that a finished
        // rest has written into it.
        Model(ai).ActionList.push_back(walk);
        return walk;
    }

    GateController* gate = nullptr;
};

using RestTypes = ::testing::Types<NPCSitDownAction, NPCLayDownAction>;
// Each TYPED_TEST below runs twice, once for sitting and once for lying down.
TYPED_TEST_SUITE(Resting, RestTypes);

TYPED_TEST(Resting, TakesTheFirstFreePieceInSightSkippingTakenOnes) {
    AIContorller& ai = this->Townsman({0, 0, 0});
    TypeParam rest(ai.Owner());
    auto& taken = this->Piece(1);
    taken.IsBeTaken = true;
    auto& farther = this->Piece(6);
    auto& exact = this->Piece(-5);
    // From x 0 the piece at 1 is taken and the one at 6 is out of sight although it comes earlier
    // in the list. The one at -5 lies exactly at distance 5 and still counts.
    EXPECT_EQ(rest.FindTarget().Get(), &exact);
    EXPECT_TRUE(rest.CanAction());
    exact.IsBeTaken = true;
    // The piece at 6 is still free here, so finding nothing shows that the limit is on distance
    // and not just on the marks.
    EXPECT_FALSE(rest.FindTarget());
    EXPECT_FALSE(rest.CanAction());
    // The remembered piece wins over distance and over its own mark.
    TestFixture::K::Taken(rest) = &farther;
    EXPECT_EQ(rest.FindTarget().Get(), &farther);
}

TYPED_TEST(Resting, RestsThenFreesThePieceWalksBackAndWaitsBeforeTheNextRest) {
    using K = typename TestFixture::K;
    AIContorller& ai = this->Townsman({0, 0, 0});
    this->Model(ai).BornPosition = {-2, 0, 0};
    const auto walkBack = this->WalkBack(ai);
    auto& piece = this->Piece(3, 180);
    TypeParam rest(ai.Owner());
    K::SetTime(rest, 1);
    rest.ActionIdleLastTime = 4;
    rest.Init();
    // The first step just sets out: the piece is looked at and walked to, but it is marked as
    // taken on arrival, so another can still claim it on the way.
    this->Step(rest, ai);
    EXPECT_TRUE(this->Near(this->Model(ai).CurrentLookAt, zn::Vec3(3, 0, 0)));
    EXPECT_EQ(this->Model(ai).MoveType, Model::Entity::MoveType::Walk);
    EXPECT_FALSE(piece.IsBeTaken);

    ai.Owner().SetPosition({3, 0, 0});
    this->Step(rest, ai);
    EXPECT_TRUE(piece.IsBeTaken);
    EXPECT_TRUE(K::Resting(rest));
    EXPECT_EQ(K::Taken(rest).Get(), &piece);
    EXPECT_EQ(this->Model(ai).NPCAnimatorState, K::kBegin);
    // It faces the way the piece does: a piece turned about faces -x.
    ASSERT_TRUE(this->Model(ai).CurrentLookAt);
    // The look point lies one unit ahead of the resting NPC: at x 3 and turned by 180 degrees that
    // is 3 - 1 = 2.
    EXPECT_NEAR(this->Model(ai).CurrentLookAt->x, 2, 1e-4);
    // Forty frames are enough for the begin motion to pass into the loop, yet short of the one
    // second of rest set above.
    this->Step(rest, ai, 40);
    EXPECT_TRUE(this->Now(ai).IsName(K::kLoop));

    // Time is up: the end motion plays out before the piece is freed.
    this->Step(rest, ai, 25);
    EXPECT_EQ(this->Model(ai).NPCAnimatorState, K::kEnd);
    EXPECT_EQ(rest.State, NPCActionState::Run);
    EXPECT_TRUE(piece.IsBeTaken);
    int frames = 0;
    while (rest.State == NPCActionState::Run && frames++ < 120) this->Step(rest, ai);
    EXPECT_EQ(rest.State, NPCActionState::End);
    EXPECT_FALSE(piece.IsBeTaken);
    EXPECT_FALSE(K::Resting(rest));
    EXPECT_FALSE(K::Taken(rest));
    // The rest does not walk home itself. It hands the born point to the walk-to action found in
    // the model's list.
    EXPECT_EQ(walkBack->TargetPoint, zn::Vec3(-2, 0, 0));
    EXPECT_EQ(walkBack->MoveType, Model::Entity::MoveType::Walk);
    EXPECT_FALSE(this->Model(ai).IsBackToBorn);

    // The pause counts down on every pass, running or not.
    EXPECT_FALSE(rest.CanAction());
    // Four seconds are 240 frames, and five more give some margin. UpdateAction is called directly
    // because the rest has ended and the pause must still run down.
    for (int i = 0; i < 245; ++i) rest.UpdateAction(), zn::Runtime::Frame();
    EXPECT_TRUE(rest.CanAction());
}

TYPED_TEST(Resting, ABreakBeforeTheRestMotionKeepsThePieceTakenAndALaterOneWaitsForTheEnd) {
    using K = typename TestFixture::K;
    AIContorller& ai = this->Townsman({3, 0, 0});
    auto& piece = this->Piece(3);
    TypeParam rest(ai.Owner());
    rest.Init();
    // The NPC already stands at the piece, so the rest begins without a walk, and five frames in
    // the begin motion is still playing.
    this->Step(rest, ai, 5);
    ASSERT_TRUE(this->Now(ai).IsName(std::string(K::kLoop) + "Begin"));
    rest.BreakAction();
    EXPECT_EQ(rest.State, NPCActionState::Break);
    EXPECT_FALSE(K::Resting(rest));
    // The broken rest keeps its claim and its memory of the piece, which is what lets it be
    // resumed below.
    EXPECT_TRUE(piece.IsBeTaken);
    EXPECT_EQ(K::Taken(rest).Get(), &piece);

    // Resumed without Init it goes back to its piece; broken in the loop it stands up first.
    rest.State = NPCActionState::Run;
    this->Step(rest, ai, 40);
    ASSERT_TRUE(this->Now(ai).IsName(K::kLoop));
    rest.BreakAction();
    EXPECT_EQ(rest.State, NPCActionState::Run);
    int frames = 0;
    // No Step here: BreakAction itself has to be called again on each frame until it finds the end
    // motion played out and turns Run into Break.
    while (rest.State == NPCActionState::Run && frames++ < 120) {
        zn::Runtime::Frame();
        rest.BreakAction();
    }
    EXPECT_EQ(rest.State, NPCActionState::Break);
    EXPECT_FALSE(piece.IsBeTaken);
}

TYPED_TEST(Resting, ARestBrokenBeforeTheRestMotionAndStartedAfreshFreesItsPiece) {
    using K = typename TestFixture::K;
    AIContorller& ai = this->Townsman({3, 0, 0});
    auto& piece = this->Piece(3);
    TypeParam rest(ai.Owner());
    rest.Init();
    this->Step(rest, ai, 5);
    ASSERT_TRUE(this->Now(ai).IsName(std::string(K::kLoop) + "Begin"));
    rest.BreakAction();
    ASSERT_TRUE(piece.IsBeTaken);

    // Init drops the claim left by the broken run. Without that the mark would stay on a piece
    // that no action remembers, and the search would pass it over from then on.
    rest.Init();
    EXPECT_FALSE(piece.IsBeTaken);
    EXPECT_EQ(K::Taken(rest).Get(), nullptr);
    EXPECT_EQ(rest.FindTarget().Get(), &piece) << "the piece can be taken again";
}

TYPED_TEST(Resting, WithoutAPieceTheActionEndsWithoutItsEndWorkButWithItsTimeLine) {
    this->ActionRows();
    AIContorller& ai = this->Townsman({0, 0, 0});
    const auto walkBack = this->WalkBack(ai);
    auto& piece = this->Piece(3);
    TypeParam rest(ai.Owner());
    rest.ActionID = kTimedAction;
    rest.Init();
    this->Step(rest, ai);
    ASSERT_TRUE(zn::Scene::Find("StoryObj")) << "on its way to the piece the action's time line runs";
    // Another takes the piece on the way: the rest ends where it is, no walk back, and its time line goes too.
    piece.IsBeTaken = true;
    this->Step(rest, ai);
    EXPECT_EQ(rest.State, NPCActionState::End);
    // The unset target tells this ending from a full rest, which would have written the born point
    // here.
    EXPECT_FALSE(walkBack->TargetPoint);
    EXPECT_FALSE(zn::Scene::Find("StoryObj"));
    EXPECT_TRUE(this->log.Saw("markExit")) << "its closing rows ran";
    // The next run starts a time line of its own.
    piece.IsBeTaken = false;
    rest.Init();
    this->Step(rest, ai);
    EXPECT_TRUE(zn::Scene::Find("StoryObj"));
}

// ---- Following ----

class Following : public Street {
protected:
    // The object is named after the FollowTargetName the tests use, as the action finds its leader
    // by name. The yaw is set as a local angle, the same way the spot test turns the leader.
    zn::SceneObject& Leader(zn::Vec3 at, float yaw = 0) {
        zn::SceneObject& o = zn::SceneObject::Create("Captain");
        o.SetPosition(at);
        o.SetLocalEuler({0, yaw, 0});
        return o;
    }
};

TEST_F(Following, AFollowerBeyondTheLeashIsPulledOntoItKeepingItsHeight) {
    zn::SceneObject& leader = Leader({0, 0, 0});
    AIContorller& ai = Townsman({20, 3, 0});
    NPCFollowAction follow(ai.Owner());
    follow.FollowTargetName = "Captain";
    follow.FightFollowRange = 8;
    // CanAction does more than answer: it also looks up the leader and pulls the follower in, so
    // the position is read after this call.
    EXPECT_TRUE(follow.CanAction());
    EXPECT_EQ(follow.TargetObj.Get(), &leader);
    const zn::Vec3 at = ai.Owner().Position();
    EXPECT_NEAR(at.y, 3, 1e-5);
    // The offset (20, 3, 0) is sqrt(409), about 20.22, long, so x becomes 8 * 20 / 20.22, about
    // 7.91. The length includes the height, but the height itself is not scaled.
    EXPECT_NEAR(at.x, 8 * 20 / std::sqrt(409.f), 1e-4);
    EXPECT_EQ(at.z, 0);

    // Within the leash nothing moves; the start distance is FollowDistance, or the leash while fighting.
    ai.Owner().SetPosition({5, 0, 0});
    EXPECT_TRUE(follow.CanAction());
    EXPECT_EQ(ai.Owner().Position(), zn::Vec3(5, 0, 0));
    // With a fight as the current action the leash of 8 becomes the start distance, so the 5 units
    // that were enough a moment ago no longer are.
    auto fight = std::make_shared<NPCAction>(ai.Owner());
    fight->Type = Model::Entity::NPCActionType::Fight;
    Model(ai).CurrentAction = fight;
    EXPECT_FALSE(follow.CanAction());
    // Pulled back to exactly the leash, it is no longer farther than it.
    ai.Owner().SetPosition({8.5f, 0, 0});
    EXPECT_FALSE(follow.CanAction());
    EXPECT_NEAR(ai.Owner().Position().x, 8, 1e-5);
}

// The spot lies two units from the leader on the side away from its facing. Yaws below 90 or above
// 270 count as facing +x and give -2; 90 and 270 themselves belong to the other side.
TEST_F(Following, TheSpotIsBehindTheLeaderByItsYaw) {
    const struct {
        float yaw;
        float spotX;
    } cases[] = {{0, -2}, {89, -2}, {90, 2}, {180, 2}, {270, 2}, {271, -2}};
    zn::SceneObject& leader = Leader({0, 1, 0});
    AIContorller& ai = Townsman({6, 1, 0});
    NPCFollowAction follow(ai.Owner());
    follow.FollowTargetName = "Captain";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        leader.SetLocalEuler({0, c.yaw, 0});
        // Init starts the action afresh for each yaw, so that the spot is worked out from the
        // leader's new facing.
        follow.Init();
        Step(follow, ai);
        // The spot is also stored as the born point, so the place the follower returns to moves
        // along with its leader.
        EXPECT_TRUE(Near(Model(ai).BornPosition, zn::Vec3(c.spotX, 1, 0)));
        EXPECT_TRUE(Near(Model(ai).CurrentLookAt, zn::Vec3(c.spotX, 1, 0)));
        EXPECT_EQ(Model(ai).MoveType, Model::Entity::MoveType::Run);
    }
}

TEST_F(Following, AtItsSpotTheFollowerSetsTheHeroinesLifeFromItsOwnRoleAndEnds) {
    auto& heroine = Heroine({-10, 0, 0});
    Leader({0, 0, 0});
    // The leader at 0 with yaw 0 gives the spot -2; standing 0.1 from it counts as arrived, so a
    // single step ends the follow.
    AIContorller& ai = Townsman({-2.1f, 0, 0});
    NPCFollowAction follow(ai.Owner());
    follow.FollowTargetName = "Captain";
    follow.Init();
    Step(follow, ai);
    EXPECT_EQ(follow.State, NPCActionState::End);
    // The townsman's level row for her level 1.
    EXPECT_EQ(heroine.CurHP, 77);
}

TEST_F(Following, AFollowerWhoseRoleHasNoRowForHerLevelStillEndsAtItsSpot) {
    const struct {
        // The two ways for a row to be missing: a known role without a row for level 3, and a role
        // that has no rows at all.
        int level;
        int roleID;
    } cases[] = {{3, kTownsman}, {1, 9999}};
    auto& heroine = Heroine({-10, 0, 0});
    Leader({0, 0, 0});
    AIContorller& ai = Townsman({-2.1f, 0, 0});
    NPCFollowAction follow(ai.Owner());
    follow.FollowTargetName = "Captain";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        heroine.Level = c.level;
        // A known value is set before each run so that a write to her life would show; with no row
        // it must stay at 10.
        heroine.CurHP = 10;
        ai.charCtr->model->RoleStatus->RoleID = c.roleID;
        follow.Init();
        Step(follow, ai);
        EXPECT_EQ(follow.State, NPCActionState::End);
        EXPECT_EQ(heroine.CurHP, 10);
    }
}

TEST_F(Following, AGoneLeaderEndsTheFollowWithItsTimeLineAndMakesItUnable) {
    ActionRows();
    AIContorller& ai = Townsman({5, 0, 0});
    NPCFollowAction follow(ai.Owner());
    // No leader name has been set yet, so there is nothing to follow.
    EXPECT_FALSE(follow.CanAction());
    follow.FollowTargetName = "Captain";
    follow.ActionID = kTimedAction;
    zn::SceneObject& leader = Leader({-5, 0, 0});
    EXPECT_TRUE(follow.CanAction());
    follow.Init();
    Step(follow, ai);
    ASSERT_TRUE(zn::Scene::Find("StoryObj"));

    zn::SceneObject::Destroy(leader);
    // A frame passes so that the destroyed leader is gone from the scene before the follow is
    // asked again.
    Frames(1);
    EXPECT_FALSE(follow.CanAction());
    Step(follow, ai);
    EXPECT_EQ(follow.State, NPCActionState::End);
    EXPECT_FALSE(zn::Scene::Find("StoryObj")) << "the time line ends with its action";
    // The entered mark is cleared as well, so that a later run can enter the action anew.
    EXPECT_FALSE(follow.IsEnterAction);
}

// An action dropped from its NPC (its fight step rebuilt, its model changed) takes its time line with it.
TEST_F(RestActions, ADroppedActionsTimeLineEndsAndRunsItsClosingRows) {
    ActionRows();
    AIContorller& ai = Townsman();
    auto stand = std::make_shared<NPCStandAction>(ai.Owner());
    stand->ActionID = kTimedAction;
    stand->Init();
    Step(*stand, ai);
    ASSERT_TRUE(zn::Scene::Find("StoryObj"));
    // The action is still running when its handle is dropped, so the time line is ended by its
    // destruction and not by a normal end.
    stand.reset();
    // The frames give the time line the chance to run its closing rows and its object the chance
    // to leave the scene.
    Frames(2);
    EXPECT_FALSE(zn::Scene::Find("StoryObj"));
    EXPECT_TRUE(log.Saw("markExit"));
}

}  // namespace
}  // namespace towntest
