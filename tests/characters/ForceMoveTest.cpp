// Forced moves, the move to a point, the temporary mass and releasing a grabbed character.
#include <gtest/gtest.h>

#include <cmath>

#include "BodyStage.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharInstanceModel.h"
#include "combat/ReplisomeObj.h"

using namespace bodytest;

namespace {

// Drives the forced move of a (switched-off) controller once per physics step, as the physics step does, so
// that nothing else of the controller moves the body.
class MoveDriver : public zn::Component {
public:
    // OnStep uses this without a check, so it must be set before the first physics step; Driven
    // does so as it adds the component.
    zn::Ref<CharCtr> ctr;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // The time is taken off first, so the move of the same step already works with the reduced
    // time and a move that has just run out is not driven once more.
    void OnStep() override {
        ctr->ForceMoveTimeUpdate();
        ctr->ForceMove();
    }
};

}  // namespace

class ForceMoves : public Stage {
protected:
    // A character made here is moved by the physics steps of Frames. One made with MakeChar alone
    // has no driver, and its test calls ForceMove and ForceMoveTimeUpdate by hand to look at
    // single steps.
    CharCtr& Driven(const std::string& name, zn::Vec3 at) {
        CharCtr& c = MakeChar(name, "Slime", at);
        c.Owner().AddComponent<MoveDriver>().ctr = c;
        return c;
    }
};

TEST_F(ForceMoves, ADecelerationOrATimeGivesTheMoveItsDurationAndSpeed) {
    // With a deceleration the time is the root of 2 * distance / a, and the start speed is a *
    // time: 4 and 8 give 1 second and 8. Without one the speed is constant, distance / t: 2 in 0.5
    // seconds gives 4. The third row has both, and its t of 3 is ignored: -4 and -8 give 1 second
    // again and a speed of -8.
    const struct {
        float distance, a, t;
        CharForceMoveType type;
        float rawTime, startSpeed;
    } cases[] = {{4, 8, 0, CharForceMoveType::X, 1, 8},
                 {2, 0, 0.5f, CharForceMoveType::X, 0.5f, 4},
                 {-4, -8, 3, CharForceMoveType::X, 1, -8},
                 {4, 8, 0, CharForceMoveType::Y, 1, 8},
                 {-2, 0, 0.5f, CharForceMoveType::Y, 0.5f, -4}};
    float x = 0;
    for (const auto& k : cases) {
        // Each case gets a new character 50 further along, so bodies left from earlier cases
        // cannot touch it.
        CharCtr& c = MakeChar("Slime_1", "Slime", {x += 50, 0, 0});
        c.SetForceMove(k.distance, k.a, k.t, false, k.type, true, false);
        const CharForceMoveState& m = S(c).MoveState;
        const bool isX = k.type == CharForceMoveType::X;
        EXPECT_FLOAT_EQ(isX ? m.MoveXRawTime : m.MoveYRawTime, k.rawTime);
        // The deceleration is stored as a negative number whichever way the move goes; the
        // direction is in the speed, not here.
        EXPECT_FLOAT_EQ(isX ? m.MoveXA : m.MoveYA, -std::fabs(k.a));
        EXPECT_EQ(isX ? m.HaveMoveXState() : m.HaveMoveYState(), true);
        // The sixth argument of SetForceMove was true, so the character is also disabled, for
        // exactly as long as the move lasts.
        EXPECT_TRUE(S(c).m_IsDisable);
        EXPECT_FLOAT_EQ(S(c).m_DisableLastTime, k.rawTime);
        // Gravity is switched on first so that the check below shows ForceMove switching it off.
        c.IsUseGravity = true;
        EXPECT_TRUE(c.ForceMove());
        EXPECT_FALSE(c.IsUseGravity);
        ASSERT_TRUE(VelocitySetterBuilt(c));
        const zn::Vec3 v = c.body->Velocity();
        // No time update has run yet, so this is the speed at the very start of the move, before
        // any deceleration.
        EXPECT_FLOAT_EQ(isX ? v.x : v.y, k.startSpeed) << k.distance << " " << k.a;
    }
}

TEST_F(ForceMoves, SomeCharactersGetNoMove) {
    // stopsSleep is passed as the last argument of SetForceMove and lets the move through to a
    // sleeper, which otherwise gets none. A clone of type 2 obeys IsCanMove, while one of type 3
    // is moved even when that is false.
    const struct {
        const char* what;
        const char* name;
        bool bound, frozen, stopped, asleep, stopsSleep;
        int cloneType;
        bool cloneMoves, moves;
    } cases[] = {
        {"a free character", "Slime_1", false, false, false, false, false, 0, true, true},
        {"a bound one", "Slime_1", true, false, false, false, false, 0, true, false},
        {"a frozen one", "Slime_1", false, true, false, false, false, 0, true, false},
        {"a stopped one", "Slime_1", false, false, true, false, false, 0, true, false},
        {"a sleeper", "Slime_1", false, false, false, true, false, 0, true, false},
        {"a sleeper woken by the move", "Slime_1", false, false, false, true, true, 0, true, true},
        {"a pinned clone", "Slime_Goust", false, false, false, false, false, 2, false, false},
        {"a free clone", "Slime_Goust", false, false, false, false, false, 2, true, true},
        {"a pinned clone of an ordinary kind", "Slime_Goust", false, false, false, false, false, 3, false, true}};
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& c = MakeChar(k.name, "Slime", {x += 50, 0, 0});
        S(c).m_bLastFreamBound = k.bound;
        S(c).bLastFreamFrozen = k.frozen;
        S(c).bLastFreamStop = k.stopped;
        S(c).m_bSleepStatus = k.asleep;
        // Type 0 stands for a character that is no clone, so it gets no ReplisomeObj at all.
        if (k.cloneType) {
            auto& clone = c.Owner().AddComponent<ReplisomeObj>();
            clone.ReplisomeType = k.cloneType;
            clone.IsCanMove = k.cloneMoves;
        }
        c.SetForceMove(4, 8, 0, false, CharForceMoveType::X, false, k.stopsSleep);
        EXPECT_EQ(S(c).MoveState.HaveMoveXState(), k.moves) << k.what;
    }
    CharCtr& c = MakeChar("Slime_1", "Slime", {x += 50, 0, 0});
    // The root of 2 * 0 / 8 is 0, so there is a deceleration but no duration, and no move starts.
    c.SetForceMove(0, 8, 0, false, CharForceMoveType::X, false, false);
    EXPECT_FALSE(S(c).MoveState.HaveMoveState()) << "no distance, no time";
}

TEST_F(ForceMoves, AKnockBackSlidesItsDistanceAndStops) {
    // The distance is relative to the side the character faces: 4 ends at +4 facing right and at
    // -4 facing left, and a negative distance goes backwards.
    const struct {
        float distance, a, t;
        bool forward;
        float expected;
    } cases[] = {{4, 8, 0, true, 4}, {4, 8, 0, false, -4}, {-2, 0, 0.5f, true, -2}};
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& c = Driven("Slime_1", {x += 50, 0, 0});
        ASSERT_TRUE(VelocitySetterBuilt(c)) << "the velocity setter must work here";
        S(c).IsCharForword = k.forward;
        c.SetForceMove(k.distance, k.a, k.t, false, CharForceMoveType::X, false, false);
        // The longest of these moves lasts 1 second and has to be over by now, since the checks
        // below expect no move left and a body at rest.
        Frames(70);
        // The tolerance leaves room for the speed changing step by step instead of smoothly.
        EXPECT_NEAR(c.Owner().Position().x - x, k.expected, 0.1f) << k.distance;
        EXPECT_FALSE(S(c).MoveState.HaveMoveState());
        EXPECT_FLOAT_EQ(c.body->Velocity().x, 0);
    }
}

TEST_F(ForceMoves, AForwardMoveFollowsATurnAndAWallThatCancelsStopsIt) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    ASSERT_TRUE(VelocitySetterBuilt(c)) << "the velocity setter must work here";
    c.SetForceMove(2, 0, 1, false, CharForceMoveType::X, false, false);
    ASSERT_TRUE(c.ForceMove());
    EXPECT_FLOAT_EQ(c.body->Velocity().x, 2);
    // The facing is read again at each ForceMove, not fixed when the move is set, so turning in
    // the middle of a move flips 2 to -2.
    S(c).IsCharForword = false;
    ASSERT_TRUE(c.ForceMove());
    EXPECT_FLOAT_EQ(c.body->Velocity().x, -2);

    c.m_IsTouchWallCancelMove = true;
    // 0.5 is neither 2 nor -2, so finding it unchanged proves that the refused ForceMove wrote no
    // speed of its own.
    c.body->SetVelocity({0.5f, 0, 0});
    EXPECT_FALSE(c.ForceMove());
    EXPECT_FLOAT_EQ(c.body->Velocity().x, 0.5f);
    // The wall flag is still on. In these two states it is ignored, and the move goes on at the
    // speed it had.
    for (int state : {ASNH::Sprint, ASNH::CS_Zirireve_30031}) {
        Show(c, state);
        EXPECT_TRUE(c.ForceMove());
        EXPECT_FLOAT_EQ(c.body->Velocity().x, -2);
    }
}

TEST_F(ForceMoves, AFallingMoveFallsAtLeastAtHalfGravityAndAVerticalMoveKeepsTheSideSpeed) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    ASSERT_TRUE(VelocitySetterBuilt(c)) << "the velocity setter must work here";
    zn::Physics::SetGravity({0, -37, 0});
    // The fourth argument adds the fall to a side move; it is kept as AddG in the move state.
    c.SetForceMove(2, 0, 1, true, CharForceMoveType::X, false, false);
    S(c).MoveState.MoveXTime = 0.2f;
    ASSERT_TRUE(c.ForceMove());
    // Half of 37 is 18.5 downwards, the least speed this move falls with.
    EXPECT_FLOAT_EQ(c.body->Velocity().y, -37 * 0.5f);

    // The side move must end first, or it would go on writing the x speed that the next part
    // expects to stay at 3.
    c.CancelForceMove(true, false);
    c.body->SetVelocity({3, 0, 0});
    c.SetForceMove(1, 0, 0.5f, false, CharForceMoveType::Y, false, false);
    // Several calls in a row show that the side speed is kept and not changed a little by each
    // one. The upward speed is 1 / 0.5 = 2.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(c.ForceMove());
    EXPECT_FLOAT_EQ(c.body->Velocity().x, 3);
    EXPECT_FLOAT_EQ(c.body->Velocity().y, 2);
}

TEST_F(ForceMoves, CancellingEndsTheChosenAxisOnly) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    // Both axes run at the same time, each with its own distance and time. The side move also
    // brings the fall and the disabling, so ending it has to clear those as well.
    c.SetForceMove(4, 8, 0, true, CharForceMoveType::X, true, false);
    c.SetForceMove(2, 0, 1, false, CharForceMoveType::Y, false, false);
    c.CancelForceMove(true, false);
    // This is a reference to the live state, so the checks after the second cancel read the new
    // values.
    const CharForceMoveState& m = S(c).MoveState;
    EXPECT_FALSE(m.HaveMoveXState());
    EXPECT_FALSE(m.AddG);
    EXPECT_EQ(m.MoveXDistance, 0);
    EXPECT_EQ(m.MoveXRawTime, 0);
    EXPECT_EQ(S(c).m_DisableLastTime, 0);
    EXPECT_TRUE(m.HaveMoveYState());
    // The first argument of CancelForceMove ends the side move and the second the vertical one.
    c.CancelForceMove(false, true);
    EXPECT_FALSE(m.HaveMoveState());
    EXPECT_EQ(m.MoveYDistance, 0);
}

TEST_F(ForceMoves, TheTimeRunsOutAndGravityComesBackInASkill) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    S(c).m_InSkill = true;
    // 0.04 seconds outlast two time updates and run out in the third, which lets the test look at
    // both sides of the end.
    c.SetForceMove(1, 0, 0.04f, false, CharForceMoveType::Y, false, false);
    // This one call switches gravity off. No ForceMove follows it, so the time update that ends
    // the move must be what switches gravity on again.
    c.ForceMove();
    ASSERT_FALSE(c.IsUseGravity);
    c.ForceMoveTimeUpdate();
    c.ForceMoveTimeUpdate();
    EXPECT_TRUE(S(c).MoveState.HaveMoveYState());
    c.ForceMoveTimeUpdate();
    EXPECT_FALSE(S(c).MoveState.HaveMoveYState());
    EXPECT_EQ(S(c).MoveState.MoveYTime, 0);
    EXPECT_TRUE(c.IsUseGravity);
}

TEST_F(ForceMoves, MovingToAPointStopsAtTheFirstObstacle) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    c.MoveTo({5, 1, 0});
    EXPECT_TRUE(zn::NearlyEqual(c.Owner().Position(), {5, 1, 0}));
    // The wall is 1 wide around x = 8, so its near face is at 7.5, and that is where the move to
    // 12 ends.
    MakeBox("Wall", {8, 1, 0}, {1, 4, 1}, 15);
    // It stands in front of the wall with its near face at 6.4, so the character would stop there
    // if this layer counted.
    MakeBox("Sensorless", {6.5f, 1, 0}, {0.2f, 4, 1}, 8);  // not an obstacle
    c.MoveTo({12, 1, 0});
    EXPECT_NEAR(c.Owner().Position().x, 7.5f, 1e-4f);
    EXPECT_NEAR(c.Owner().Position().y, 1, 1e-4f);
}

TEST_F(ForceMoves, ASecondMassChangeStillGivesTheBodyItsOwnMassBack) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    c.ChangeMass(1, 5e9f);
    // The first change is still running here, so the body's current mass is the temporary 5e9.
    // OldMass must keep the 100 saved by the first change, or the body would later be given 5e9
    // back as its own.
    c.ChangeMass(2, 300);
    EXPECT_FLOAT_EQ(c.OldMass, 100);
    EXPECT_FLOAT_EQ(c.ChangeMassLastTime, 2);
    EXPECT_FLOAT_EQ(c.body->Mass, 300);
    // A time of 0 means that no change is running. The next ChangeMass then saves the body's
    // present mass again, which is why it is put back to 100 first.
    c.ChangeMassLastTime = 0;
    c.body->Mass = 100;
    c.ChangeMass(1, 50);
    EXPECT_FLOAT_EQ(c.OldMass, 100);
    c.SetSuffer();
    EXPECT_EQ(c.SufferLastFrameCount, 4);
}

TEST_F(ForceMoves, TheEndOfASlowDownReadsTheRunValuesAgain) {
    CharCtr& c = MakeChar("Slime_1", "Slime", {0, 0, 0});
    c.m_bDecStatus = true;
    // 10 stands for a slowed value. It has to be replaced by the character's own 2305, not scaled
    // back up from what is there.
    c.m_MovePower = 10;
    c.RecoverInitMovePower();
    EXPECT_FALSE(c.m_bDecStatus);
    EXPECT_FLOAT_EQ(c.m_MovePower, 2305);
    EXPECT_FLOAT_EQ(c.m_StandardRunVelocity, 6);
    EXPECT_FLOAT_EQ(c.m_MinStepVelocity, 1);
}

TEST_F(ForceMoves, ReleasingAGrabbedCharacterGivesItBackItsBodyAndPlace) {
    CharCtr& holder = MakeChar("Hero", "Zirireve", {0, 0, 0}, "Player");
    zn::SceneObject& grip = zn::SceneObject::Create("GripPoint", &holder.Owner());
    grip.SetLocalPosition({1.5f, 1, 0});
    zn::SceneObject& home = zn::SceneObject::Create("Home");
    CharCtr& held = MakeChar("Slime_1", "Slime", {0, 3, 0});
    zn::SceneObject& part = zn::SceneObject::Create("Part", &held.Owner());
    auto& partBox = part.AddComponent<zn::BoxCollider>();
    // Both the collider and its object are off, so the release has to find colliders on inactive
    // children too when it enables them again.
    partBox.SetEnabled(false);
    part.SetActive(false);
    held.Owner().SetParent(&grip);
    // The parent from before the grab is kept on the held character, not on the holder. The
    // release hangs it back there and then clears the reference.
    held.GraspTheCastBeforeParent = home;
    // From here to the move power of 1 the test puts in place what a grab leaves on the held
    // character: static, kinematic, stopped in time and slowed. Each of these is checked again
    // after the release.
    held.IsGrasped = true;
    held.IsStatic = true;
    held.body->IsKinematic = true;
    S(held).TimeOut = true;
    S(held).IsCharForword = false;
    held.m_MovePower = 1;
    holder.GraspTheCastTarget = held.Owner();
    holder.GraspStatusID = 77;
    holder.GraspTheCastSkillName = "CS_Zirireve_30031";

    holder.GraspTheCastEnd(holder.OwnerRef(), "FloatKnockdownEnd", 0, 0, 0, 0, "None", false);
    EXPECT_EQ(held.Owner().Parent(), &home);
    EXPECT_FALSE(held.IsGrasped);
    EXPECT_FALSE(held.IsStatic);
    EXPECT_FALSE(held.body->IsKinematic);
    EXPECT_FALSE(S(held).TimeOut);
    EXPECT_TRUE(S(held).TimeOutPlayStandBy);
    EXPECT_FLOAT_EQ(held.m_MovePower, 2305);
    EXPECT_TRUE(partBox.Enabled());
    // The x of 1.5 is the grip's, while the height of 3 is the one the character was made at and
    // not the grip's 1.
    EXPECT_TRUE(zn::NearlyEqual(held.Owner().Position(), {1.5f, 3, 0}));
    // The held character has IsCharForword false, so it is set down at a yaw of 180 with no other
    // tilt.
    EXPECT_TRUE(zn::NearlyEqual(held.Owner().LocalEuler(), {0, 180, 0}));
    EXPECT_FALSE(holder.GraspTheCastTarget);
    EXPECT_EQ(holder.GraspStatusID, 0);
    EXPECT_TRUE(holder.GraspTheCastSkillName.empty());
    EXPECT_FALSE(held.GraspTheCastBeforeParent);
    // With nothing held a second release changes nothing.
    holder.GraspTheCastEnd(holder.OwnerRef(), "FloatKnockdownEnd", 0, 0, 0, 0, "None", false);
}

TEST_F(ForceMoves, UnderHerTimeStopAVerticalMoveLeavesTheHeroinesSideSpeedAlone) {
    CharCtr& hero = MakePlayer({0, 0, 0});
    auto& holder = hero.Owner().AddComponent<CharInstanceModel>();
    hero.model = &holder;
    // The time stop is a status in the heroine's own list, with time left and one layer, whose
    // events include TimeStop.
    auto stop = std::make_shared<Model::Logic::CharStatusRes>();
    stop->m_CurLastTime = 10;
    stop->m_AddBufferCount = 1;
    stop->statusFuncEventList[Model::Entity::StatusFuncType::TimeStop] = {
        std::make_shared<Model::Entity::EStatusFuncEvent>()};
    holder.m_CharStatusResList.push_back(stop);
    zn::Time::SetScale(0.5f);
    // The speeds below are worked out from this scale, so the test stops here if the status is not
    // taken as a time stop.
    ASSERT_EQ(hero.GetTimeScale(), 0.5f) << "the character time scale follows the game's";
    ASSERT_TRUE(VelocitySetterBuilt(hero)) << "the velocity setter must work here";

    hero.body->SetVelocity({3, 0, 0});
    hero.SetForceMove(1, 0, 0.5f, false, CharForceMoveType::Y, false, false);
    // The side speed belongs to the world already and must not be divided by the scale. Doing that
    // in each call would double 3 every time and reach 96 after five.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(hero.ForceMove());
    EXPECT_FLOAT_EQ(hero.body->Velocity().x, 3);
    // 1 in 0.5 seconds is 2 in her time, and divided by the scale of 0.5 that is 4 in the world.
    EXPECT_FLOAT_EQ(hero.body->Velocity().y, 4);
    // A move's own speed is in her time: a side move of 2 a second runs at 4 in the slowed world.
    hero.CancelForceMove(false, true);
    hero.SetForceMove(1, 0, 0.5f, false, CharForceMoveType::X, false, false);
    ASSERT_TRUE(hero.ForceMove());
    EXPECT_FLOAT_EQ(hero.body->Velocity().x, 4);
}

// Only the heroine lives in her own time: under her time stop her scale is the game's, everyone else's stays 1.
TEST_F(ForceMoves, OnlyTheHeroineTakesTheGameTimeScaleUnderHerTimeStop) {
    CharCtr& hero = MakePlayer({0, 0, 0});
    CharCtr& slime = MakeChar("Slime_1", "Slime", {3, 0, 0});
    auto& holder = hero.Owner().AddComponent<CharInstanceModel>();
    hero.model = &holder;
    auto stop = std::make_shared<Model::Logic::CharStatusRes>();
    stop->m_CurLastTime = 10;
    stop->m_AddBufferCount = 1;
    stop->statusFuncEventList[Model::Entity::StatusFuncType::TimeStop] = {
        std::make_shared<Model::Entity::EStatusFuncEvent>()};
    // The first two rows differ only in the game's scale: at 0 she falls back to 1, while the
    // scale for things that are no characters follows the game down to 0. Without the time stop
    // all three are 1, even though the game runs at 0.5.
    const struct {
        bool timeStop;
        float gameScale;
        float hers, others, notChar;
    } cases[] = {
        {true, 0.5f, 0.5f, 1, 0.5f},
        {true, 0, 1, 1, 0},  // a stopped game leaves her at 1
        {false, 0.5f, 1, 1, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.timeStop << " " << k.gameScale);
        // The rows share one holder, so a status left from an earlier row would make the last one
        // run under a time stop.
        holder.m_CharStatusResList.clear();
        if (k.timeStop) holder.m_CharStatusResList.push_back(stop);
        zn::Time::SetScale(k.gameScale);
        EXPECT_FLOAT_EQ(hero.GetTimeScale(), k.hers);
        EXPECT_FLOAT_EQ(slime.GetTimeScale(), k.others);
        // The status is only in the heroine's list, yet the slime reports it too: this tells
        // whether a time stop is on, not whether the character asked is the one who has it.
        EXPECT_EQ(slime.GetInTimeScale(), k.timeStop);
        EXPECT_FLOAT_EQ(CharCtr::GetTimeScaleNotChar(), k.notChar);
    }
}
