// Staggers, knock-backs, knock-downs, floats, grabs and throws on one target, and the reaction kinds on an area's
// targets.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "EventStage.h"
#include "Model/Entity/GameEventType.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "combat/ObstacleEffectCtr.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "presentation/GamePlayCameraCtr.h"

using Model::Entity::StatusFuncType;

// Tests reach the reactions by two routes. Direct SkillEventsAct calls take a signed distance,
// where negative means backwards. Events passed through Run carry text cells and also go through
// the checks on parameter count and area. Only the dead-body test and the held-target test call
// Frames; the others read the values straight after the call, so a time such as 0.4 can be
// compared unreduced.
class Reactions : public eventstage::Stage {
protected:
    // A plain stagger of 10 with 0.4 s of lost control.
    static void Stagger(CharCtr& by, CharCtr& on, bool judge = false) {
        // With judge left false the force is not weighed against the target's tolerance, so a test
        // using this helper sees only the other reasons for refusing. Being static, the helper can
        // also be called from lambdas that capture nothing.
        SkillEventsAct::Interuption(by.OwnerRef(), on.OwnerRef(), 10, 0.4f, false, judge, false, 0, 0);
    }
};

// The comparison is strict: 10 + 5 does not beat 15, while 10 + 6 does. With combo set, the
// expected results are those of a force capped at maxForce: 30 capped to 20 fails against 20, and
// 5 capped to 0 still beats -1.
TEST_F(Reactions, AHitStaggersOnlyWhenItsForceBeatsTheTolerance) {
    const struct {
        int force, sunder, tolerance;
        bool combo;
        int maxForce;
        bool staggers;
    } cases[] = {{10, 5, 15, false, 0, false}, {10, 6, 15, false, 0, true},  {30, 0, 0, true, 0, false},
                 {30, 0, 20, true, 100, true}, {30, 0, 20, true, 20, false}, {5, 0, -1, true, 0, true}};
    // Each pair stands 20 further along than the last, which keeps earlier characters away from
    // the pair under test. The increment sits in the launcher's Make, so the target's x + 2 must
    // come in a later statement.
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& by = Make("Heroine", kHeroine, x += 20, 0, k.sunder);
        CharCtr& on = Make("Slime", kSlime, x + 2, k.tolerance);
        SkillEventsAct::Interuption(by.OwnerRef(), on.OwnerRef(), k.force, 0.4f, false, true, k.combo, k.maxForce, 0);
        EXPECT_EQ(Shown(on) == ASNH::Interupt0, k.staggers) << k.force << "+" << k.sunder << " vs " << k.tolerance;
        EXPECT_EQ(S(on).m_StartInterupt, k.staggers);
        // A refused stagger must leave no lost control behind, so the expected time is 0 and not
        // merely something other than 0.4.
        EXPECT_FLOAT_EQ(S(on).m_DisableLastTime, k.staggers ? 0.4f : 0);
    }
}

// A standing target alternates between the two stagger motions, and one that is lying or falling
// goes to the landing motion. One getting up keeps its motion. Crouching and floating are read
// from StandbyState and m_FloatPara, not from the shown state, which is StandBy in both of those
// rows.
TEST_F(Reactions, TheStaggerFollowsFromWhatTheTargetIsDoing) {
    const struct {
        const char* now;
        float standby;
        int floating;
        int played;
    } cases[] = {{"StandBy", 0, 0, ASNH::Interupt0},
                 {"Interupt0", 0, 0, ASNH::Interupt1},
                 {"Interupt1", 0, 0, ASNH::Interupt0},
                 {"Knockdown", 0, 0, ASNH::FloatKnockdownEnd},
                 {"FloatKnockdown", 0, 0, ASNH::FloatKnockdownEnd},
                 {"Getup", 0, 0, ASNH::Getup},
                 {"StandBy", 0.5f, 0, ASNH::CrouchInterupt},
                 {"StandBy", 0, 1, ASNH::FloatInterupt}};
    CharCtr& by = Make("Heroine", kHeroine, 0);
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& on = Make("Slime", kSlime, x += 20);
        // The starting state has to be in place before the stagger, because the motion to play is
        // chosen from it.
        Show(on, zn::Animator::StringToHash(k.now));
        S(on).StandbyState = k.standby;
        S(on).m_FloatPara = k.floating;
        Stagger(by, on);
        EXPECT_EQ(Shown(on), k.played) << k.now << " " << k.standby << " " << k.floating;
        // The lost control is set in each row, including Getup, where the motion itself does not
        // change.
        EXPECT_FLOAT_EQ(S(on).m_DisableLastTime, 0.4f) << k.now;
    }
}

// The same stagger without a push leaves 0.4 s of lost control. Here it leaves 0 although
// m_StartInterupt is set, so that flag alone does not tell whether the target has lost control.
TEST_F(Reactions, AStaggerCancelsARunningPushAndWithItTheLostControl) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    CharCtr& on = Make("Slime", kSlime, 2);
    on.SetForceMove(3, 0, 0.5f, false, CharForceMoveType::X, true, false);
    Stagger(by, on);
    EXPECT_FALSE(S(on).MoveState.HaveMoveState());
    EXPECT_FLOAT_EQ(S(on).m_DisableLastTime, 0);
    EXPECT_TRUE(S(on).m_StartInterupt);
}

TEST_F(Reactions, RefusedTargetsAreLeftUntouched) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    // The unary plus turns each lambda into a plain function pointer. Without it every lambda
    // would have its own type and the braces could not form one initializer list.
    const auto cases = {+[](CharCtr& c) { c.IsGrasped = true; }, +[](CharCtr& c) { Show(c, ASNH::RunTurn02); },
                        +[](CharCtr& c) { S(c).m_IsInDeadSkill = true; },
                        +[](CharCtr& c) { Give(c, StatusFuncType::InvalidInterrupt); },
                        +[](CharCtr& c) { S(c).m_CurrentDefendSkill = "CS_Guard_1"; }};
    float x = 0;
    for (auto refuse : cases) {
        CharCtr& on = Make("Slime", kSlime, x += 20);
        refuse(on);
        // Read after refuse, because the RunTurn02 case itself changes the shown state.
        const int before = Shown(on);
        Stagger(by, on);
        EXPECT_EQ(Shown(on), before);
        EXPECT_FALSE(S(on).m_StartInterupt);
        EXPECT_FLOAT_EQ(S(on).m_DisableLastTime, 0);
    }
    // Off the characters' layer nothing reacts either.
    CharCtr& part = Make("Slime", kSlime, x += 20);
    part.Owner().SetLayer(12);
    Stagger(by, part);
    EXPECT_FALSE(S(part).m_StartInterupt);
}

TEST_F(Reactions, AKnockbackTurnsToTheLauncherAndSlidesAwayFromIt) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    CharCtr& on = Make("Slime", kSlime, 2);
    // The later check expects the target to face left, which proves a turn only if it faces right
    // now.
    ASSERT_TRUE(S(on).IsCharForword);
    // The move time of 0.1 comes directly after the lost control of 0.5 here. The event row puts
    // the speed change between the two, so its cells cannot be handed over in the same order.
    SkillEventsAct::Knockback(by.OwnerRef(), on.OwnerRef(), 10, -2, 0.5f, 0.1f, false, 0, false, false, 0, 0, "None");
    const int state = Shown(on);
    EXPECT_TRUE(state == ASNH::Knockback0 || state == ASNH::Knockback1);
    EXPECT_FALSE(S(on).IsCharForword);  // faces the launcher on its left
    // The distance is measured along the target's facing. Once turned left towards the launcher,
    // -2 is a slide to the right, away from it.
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXDistance, -2);
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXRawTime, 0.1f);
    EXPECT_TRUE(S(on).MoveState.AddG);
    EXPECT_FLOAT_EQ(S(on).m_DisableLastTime, 0.5f);
    // The target may not turn for as long as it has lost control: both times come from the same
    // 0.5.
    EXPECT_FLOAT_EQ(S(on).m_ForbidChangeForwardTime, 0.5f);
    EXPECT_TRUE(S(on).m_IsDisable);
    // The next knock-back alternates the motion; a plant turns but never slides.
    SkillEventsAct::Knockback(by.OwnerRef(), on.OwnerRef(), 10, -2, 0.5f, 0.1f, false, 0, false, false, 0, 0, "None");
    EXPECT_NE(Shown(on), state);
    CharCtr& weed = Make("Weed", kWeed, 4);
    SkillEventsAct::Knockback(by.OwnerRef(), weed.OwnerRef(), 10, -2, 0.5f, 0.1f, false, 0, false, false, 0, 0, "None");
    EXPECT_FALSE(S(weed).MoveState.HaveMoveState());
    EXPECT_FALSE(S(weed).IsCharForword);
}

// The scripted knock-back row: the receiver comes as the event's object; its distance always pushes away, its
// cells reach the knock-back in their own places; an invincible receiver stands unless the row's raiser pierces.
TEST_F(Reactions, TheKnockbackRowPushesItsReceiverAwayAndSparesTheInvincible) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    // Builds the event by hand and sends it through EventManager, with the launcher as sender.
    // This covers the path of a scripted row, which has no area and no target list.
    const auto knock = [&](CharCtr& on) {
        auto e = std::make_shared<Model::Logic::OneEvent>();
        e->Name = Model::Entity::GameEventType::Knockback;
        // force, distance, lost control, speed change, move time, ignore invincibility, combo, most, least, facing
        e->Params = {"10", "2", "0.5", "0", "0.1", "false", "false", "0", "0", "None"};
        e->Sender = by.OwnerRef();
        // A std::any gives its value back only as the exact type that was stored, so the reader
        // has to ask for the type that OwnerRef returns.
        e->OtherPars = {std::any(on.OwnerRef())};
        Model::Logic::EventManager::ExcuteEvent(e);
    };
    CharCtr& on = Make("Slime", kSlime, 2);
    knock(on);
    // The cell holds "2" and the slide is -2: the row's distance is turned into a backward one,
    // unlike in the direct call, where the caller passes the sign.
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXDistance, -2);
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXRawTime, 0.1f);
    EXPECT_FLOAT_EQ(S(on).m_DisableLastTime, 0.5f);

    CharCtr& guarded = Make("Slime", kSlime, 22);
    Give(guarded, StatusFuncType::Invincible);
    knock(guarded);
    EXPECT_FALSE(S(guarded).MoveState.HaveMoveState());
    EXPECT_FLOAT_EQ(S(guarded).m_DisableLastTime, 0);
    Give(guarded, StatusFuncType::InvalidInvincible, 901);
    knock(guarded);
    EXPECT_FLOAT_EQ(S(guarded).MoveState.MoveXDistance, -2);
}

// A standing target falls and one already down lands, so the two calls must run in this order on
// the same slime. The status given by the first call is what protects the monster afterwards.
TEST_F(Reactions, KnockdownsLayTheTargetDownAndGuardAMonsterForAWhile) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    CharCtr& slime = Make("Slime", kSlime, 2);
    // The distance of -3 has no effect here, because the move time after the lost control is 0.
    SkillEventsAct::Knockdown(by.OwnerRef(), slime.OwnerRef(), 10, -3, 0.8f, 0, false, 0, false, false, 0, 0, "None");
    EXPECT_EQ(Shown(slime), ASNH::Knockdown);
    EXPECT_FALSE(S(slime).MoveState.HaveMoveState());  // no move time, no slide
    EXPECT_TRUE(Has(slime, StatusFuncType::Invincible));
    EXPECT_FLOAT_EQ(S(slime).m_DisableLastTime, 0.8f);
    // Down already: it lands.
    SkillEventsAct::Knockdown(by.OwnerRef(), slime.OwnerRef(), 10, -3, 0.8f, 0.3f, false, 0, false, false, 0, 0,
                              "None");
    // The slime still carries Invincible from the first call and reacts all the same. The direct
    // call does not stop at that status; the check belongs to the event routes.
    EXPECT_EQ(Shown(slime), ASNH::FloatKnockdownEnd);
    EXPECT_FLOAT_EQ(S(slime).MoveState.MoveXDistance, -3);

    // A flying role cannot fall: it is knocked back, with no invincibility.
    CharCtr& bat = Make("Bat", kBat, 6);
    SkillEventsAct::Knockdown(by.OwnerRef(), bat.OwnerRef(), 10, -3, 0.8f, 0.3f, false, 0, false, false, 0, 0, "None");
    const int state = Shown(bat);
    EXPECT_TRUE(state == ASNH::Knockback0 || state == ASNH::Knockback1);
    EXPECT_FALSE(Has(bat, StatusFuncType::Invincible));
    EXPECT_FALSE(S(bat).MoveState.AddG);  // a flyer slides without falling
}

// For a knock-back, "Left" gives the target the launcher's own facing and "Right" the opposite
// one. For a knock-down, "Left" turns it right and "Right" turns it left. "None" goes against the
// launcher's facing and not towards its position: the target stands on the launcher's right in
// both "None" rows, yet ends up facing left in one and right in the other.
TEST_F(Reactions, LeftAndRightMeanOneThingForKnockbacksAndAnotherForTheRest) {
    const struct {
        bool knockback;
        const char* forward;
        bool launcherRight, turnsRight;
    } cases[] = {{true, "Left", true, true},   {true, "Left", false, false},  {true, "Right", true, false},
                 {false, "Left", false, true}, {false, "Right", true, false}, {false, "None", true, false},
                 {false, "None", false, true}};
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& by = Make("Heroine", kHeroine, x += 20);
        by.SetCharForword(k.launcherRight, true, true, true);
        CharCtr& on = Make("Slime", kSlime, x + 2);
        // Starts the target with the facing opposite to the expected one, so that no row can pass
        // without a turn.
        on.SetCharForword(!k.turnsRight, true, true, true);
        if (k.knockback)
            SkillEventsAct::Knockback(by.OwnerRef(), on.OwnerRef(), 10, -1, 0, 0.1f, true, 0, false, false, 0, 0,
                                      k.forward);
        else
            SkillEventsAct::Knockdown(by.OwnerRef(), on.OwnerRef(), 10, -1, 0, 0.1f, true, 0, false, false, 0, 0,
                                      k.forward);
        EXPECT_EQ(S(on).IsCharForword, k.turnsRight) << k.knockback << " " << k.forward << " " << k.launcherRight;
    }
}

TEST_F(Reactions, AFloatLiftsTheTargetToItsHeightUnlessItOnlyFloatsAirborneTargets) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    CharCtr& on = Make("Slime", kSlime, 2);
    // A starting height of 1 tells the two heights apart: the rise is 3, while the target height
    // is absolute, 1 + 3 = 4.
    on.Owner().SetPosition({2, 1, 0});
    SkillEventsAct::BoundFloat(by.OwnerRef(), on.OwnerRef(), 10, 3, 1.5f, -2, 0.4f, 0, false, false, 0, 0, "None",
                               false);
    EXPECT_EQ(Shown(on), ASNH::BoundFloat);
    EXPECT_TRUE(on.ani->GetBool("BoundFloat"));
    EXPECT_FLOAT_EQ(S(on).m_BoundFloatLastTime, 1.5f);
    EXPECT_FLOAT_EQ(S(on).m_BoundFloatTargetHeight, 4);
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveYDistance, 3);
    // The rise has its own short time of 0.1 s and does not use the 0.4 passed in the call.
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveYRawTime, 0.1f);
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXDistance, -2);
    EXPECT_FALSE(Has(on, StatusFuncType::Invincible));

    CharCtr& grounded = Make("Slime", kSlime, 20);
    // The last argument restricts the float to targets that are already airborne. A refused target
    // gets neither the motion nor the push.
    SkillEventsAct::BoundFloat(by.OwnerRef(), grounded.OwnerRef(), 10, 3, 1.5f, -2, 0.4f, 0, false, false, 0, 0, "None",
                               true);
    EXPECT_EQ(Shown(grounded), ASNH::StandBy);
    EXPECT_FALSE(S(grounded).MoveState.HaveMoveState());
    // Airborne is decided by m_FloatPara and not by the height: this target has not moved, yet the
    // same call now lifts it.
    S(grounded).m_FloatPara = 1;
    SkillEventsAct::BoundFloat(by.OwnerRef(), grounded.OwnerRef(), 10, 3, 1.5f, -2, 0.4f, 0, false, false, 0, 0, "None",
                               true);
    EXPECT_EQ(Shown(grounded), ASNH::BoundFloat);
}

TEST_F(Reactions, AThrowPlaysItsMotionAndFlingsTheTargetAway) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    CharCtr& on = Make("Slime", kSlime, 1);
    SkillEventsAct::GraspTheCast(by.OwnerRef(), on.OwnerRef(), "Thrown", 99, -4, 0.5f, 1.2f, "Left", true, 0);
    // Shown gives a state's hash, so a motion that is known by its name has to be hashed before
    // comparing.
    EXPECT_EQ(Shown(on), zn::Animator::StringToHash("Thrown"));
    EXPECT_FALSE(S(on).IsCharForword);  // "Left" faces right, reflected
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXDistance, -4);
    EXPECT_TRUE(S(on).m_IsDisable);
}

// The targets are walked in list order. The first has reacted before the walk meets the invincible
// second one, and the third is missed although nothing protects it. If the launcher itself holds
// InvalidInvincible, the walk goes through to the end.
TEST_F(Reactions, AnAreaReactionEndsAtTheFirstInvincibleTarget) {
    for (bool pierces : {false, true}) {
        // The second round uses new characters 100 units away, because those of the first already
        // carry its statuses and staggers.
        CharCtr& by = Make("Heroine", kHeroine, pierces ? 100 : 0);
        if (pierces) Give(by, StatusFuncType::InvalidInvincible);
        CharCtr& a = Make("Slime", kSlime, by.Owner().Position().x + 1);
        CharCtr& b = Make("Slime", kSlime, by.Owner().Position().x + 2);
        CharCtr& c = Make("Slime", kSlime, by.Owner().Position().x + 3);
        Give(b, StatusFuncType::Invincible);
        Run(Event("Interupt", {"10", "0.4"}), by, {&a, &b, &c});
        EXPECT_TRUE(S(a).m_StartInterupt);
        EXPECT_EQ(S(b).m_StartInterupt, pierces);
        EXPECT_EQ(S(c).m_StartInterupt, pierces);
    }
}

TEST_F(Reactions, TheKindsCheckTheirParametersAndTheirAreaAndFillTheirDefaults) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    CharCtr& on = Make("Slime", kSlime, 2);
    // Two cells are one short of the three a knock-back needs, so it is refused with a log line.
    // The next two rows have enough cells and fail only because they are run without an area.
    Run(Event("Knockback", {"10", "2"}), by, {&on});
    Run(Event("Knockdown", {"10", "2", "0.5"}, false), by, {&on}, false);
    Run(Event("BoundFloat", {"10", "2", "0.5", "1", "0.2"}, false), by, {&on}, false);
    EXPECT_EQ(InfoLinesWith("Invaild Knockback Params"), 1);
    EXPECT_EQ(InfoLinesWith("Knockdown must base on area"), 1);
    EXPECT_EQ(InfoLinesWith("BoundFloat"), 0) << "a float off an area is silent";
    // Checked once for all three rows: none of them may have touched the target.
    EXPECT_FALSE(S(on).m_IsDisable);

    // Three parameters: a knock-back slides for 0.1 s, backwards whatever the sign; a knock-down stays put.
    Run(Event("Knockback", {"10", "2", "0.5"}), by, {&on});
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXDistance, -2);
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXRawTime, 0.1f);
    CharCtr& other = Make("Slime", kSlime, 4);
    // Empty cells take their defaults but still hold their places, since the facing is read from
    // the tenth cell.
    Run(Event("Knockdown", {"10", "2", "0.5", "", "", "", "", "", "", "Left"}), by, {&other});
    EXPECT_EQ(Shown(other), ASNH::Knockdown);
    EXPECT_FALSE(S(other).MoveState.HaveMoveState());
    EXPECT_TRUE(S(other).IsCharForword) << "\"Left\" lays it down facing right";
}

TEST_F(Reactions, AGrabWithoutAGripPointHoldsTheTargetInPlaceUntilTheRelease) {
    // The grab row names its skill by ID. The ClipName found for 1501 is what the grabber records
    // as GraspTheCastSkillName.
    WriteTable("Skills", "ID,CharName,ClipName\n1501,Zirireve,CS_Grab_1501\n");
    CharCtr& by = Make("Heroine", kHeroine, 0);
    zn::SceneObject& pack = zn::SceneObject::Create("Pack");
    CharCtr& on = Make("Slime", kSlime, 1.2f);
    // The parent is there to be checked: a grab without a grip point must not move the target out
    // of it, and the release must leave it there.
    on.Owner().SetParent(&pack);
    Run(Event("GraspTheCastBegin", {"1501", "Grasped"}), by, {&on});

    EXPECT_TRUE(on.IsGrasped);
    EXPECT_TRUE(on.IsStatic);
    // While held, the target's body is kinematic and its collider is off, so physics neither moves
    // it nor lets it collide. The release has to undo both.
    EXPECT_TRUE(on.body->IsKinematic);
    EXPECT_FALSE(on.charCollider->Enabled());
    EXPECT_EQ(Shown(on), zn::Animator::StringToHash("Grasped"));
    EXPECT_FALSE(S(on).IsCharForword) << "it faces the grabber";
    EXPECT_FLOAT_EQ(on.Owner().Position().x, 1.2f);
    EXPECT_EQ(on.Owner().Parent(), &pack);
    // Recorded, so that the release finds it.
    EXPECT_EQ(by.GraspTheCastTarget, on.OwnerRef());
    EXPECT_EQ(by.GraspTheCastSkillName, "CS_Grab_1501");
    EXPECT_EQ(on.GraspTheCastBeforeParent.Get(), &pack);
    EXPECT_EQ(by.GraspStatusID, 0) << "the toughness comes with a grip point only";

    // The release gets no target list. It finds the held target through the grabber's
    // GraspTheCastTarget, so it works only after a grab that recorded one. The second cell is the
    // throw distance, the third its time and the fourth the motion to play.
    Run(Event("GraspTheCastEnd", {"0", "0", "0", "StandBy"}, false), by, {}, false);
    EXPECT_FALSE(on.IsGrasped);
    EXPECT_FALSE(on.body->IsKinematic);
    EXPECT_TRUE(on.charCollider->Enabled());
    EXPECT_FLOAT_EQ(on.Owner().Position().x, 1.2f);
    EXPECT_EQ(on.Owner().Parent(), &pack);
    EXPECT_FALSE(by.GraspTheCastTarget);
    EXPECT_FALSE(S(on).MoveState.HaveMoveState()) << "a release over 0 throws nothing";
}

// The grip point is a child of the grabber found by its name. It changes three things: the target
// becomes its child, the grabber gains a status with a tolerance of 10000, and the release puts
// the target at the grip instead of where it was caught.
TEST_F(Reactions, AGrabWithAGripPointCarriesTheTargetAndTheReleaseThrowsIt) {
    WriteTable("Skills", "ID,CharName,ClipName\n1501,Zirireve,CS_Grab_1501\n");
    CharCtr& by = Make("Heroine", kHeroine, 0);
    zn::SceneObject& grip = zn::SceneObject::Create("GripPoint", &by.Owner());
    grip.SetLocalPosition({1, 2, 0});
    CharCtr& on = Make("Slime", kSlime, 3);
    CharCtr& climber = Make("Slime", kSlime, 5);
    S(climber).m_ClimbingPara = 1;
    Run(Event("GraspTheCastBegin", {"1501", "Grasped"}), by, {&climber});
    EXPECT_FALSE(climber.IsGrasped) << "a climbing target cannot be grabbed";

    Run(Event("GraspTheCastBegin", {"1501", "Grasped"}), by, {&on});
    EXPECT_EQ(on.Owner().Parent(), &grip);
    // The target hangs 1.5 below the grip. With the grip at height 2, that puts it 0.5 above the
    // grabber's origin.
    EXPECT_EQ(on.Owner().LocalPosition(), zn::Vec3(0, -1.5f, 0));
    ASSERT_NE(by.GraspStatusID, 0);
    // Fetched before the release and kept, so that the end of the test can read this same status
    // and see its remaining time set to 0.
    const auto toughness = Model::Logic::Status::GetStatus(by.OwnerRef(), by.GraspStatusID);
    ASSERT_TRUE(toughness);
    EXPECT_EQ(toughness->FightAttribute->Tolerance, 10000);
    EXPECT_GE(by.model->RoleStatus->FightAttribute->Tolerance, 10000) << "her attributes are worked out again";

    // Moves the grip between grab and release. The expected x of 1.5 then shows that the grip's
    // present place counts, and not the 1 it had at the grab or the 3 where the target stood.
    grip.SetLocalPosition({1.5f, 2, 0});
    Run(Event("GraspTheCastEnd", {"0", "3", "0.4", "Thrown"}, false), by, {}, false);
    EXPECT_EQ(on.Owner().Parent(), nullptr);
    EXPECT_FLOAT_EQ(on.Owner().Position().x, 1.5f);
    EXPECT_EQ(Shown(on), zn::Animator::StringToHash("Thrown"));
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXDistance, -3);
    EXPECT_FLOAT_EQ(toughness->m_CurLastTime, 0);
}

// The push follows the actor's facing and not the side the body lies on: the actor stands at 0 and
// faces left, so the body at 3 is driven left, towards it. A kind that does not knock, such as
// HPChange, leaves a body at rest even with the same cells.
TEST_F(Reactions, DeadBodiesInAKnockAreaArePushedUpAndAlongTheActorsFacing) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    by.SetCharForword(false, true, true, true);
    // The return type is spelled out because a deduced one would drop the reference and return a
    // copy of the component.
    auto body = [](float x) -> zn::Rigidbody& {
        zn::SceneObject& o = zn::SceneObject::Create("Dead");
        o.SetLayer(14);
        o.SetPosition({x, 0, 0});
        o.AddComponent<zn::BoxCollider>();
        auto& b = o.AddComponent<zn::Rigidbody>();
        // Without gravity, an upward speed after the frame can come only from the push, and the
        // body that was not knocked keeps a velocity of exactly zero.
        b.UseGravity = false;
        return b;
    };
    zn::Rigidbody& knocked = body(3);
    zn::Rigidbody& hit = body(6);
    SkillEventsAct::DeadBodyExecuteEvent(Event("Knockback", {"10", "2", "0.5"}), by.OwnerRef(), {knocked.OwnerRef()});
    SkillEventsAct::DeadBodyExecuteEvent(Event("HPChange", {"10", "2", "0.5"}), by.OwnerRef(), {hit.OwnerRef()});
    by.SetEnabled(false);
    Frames(1);
    EXPECT_LT(knocked.Velocity().x, 0);
    EXPECT_GT(knocked.Velocity().y, 0);
    EXPECT_TRUE(knocked.ContinuousDetection);
    EXPECT_EQ(hit.Velocity(), zn::Vec3(0));
}

// This test runs real frames to show that the hold depends on the grabber's animation. As long as
// the grabber shows the skill's clip, the target stays held, and leaving that state frees it
// without any release event.
TEST_F(Reactions, AHeldTargetStaysHeldWhileTheHoldPlaysAndIsFreedWhenItEnds) {
    // The clip name also has to match the animator state in which the grabber is expected during
    // the hold.
    WriteTable("Skills", "ID,CharName,ClipName,IsBreakOther\n1501,Zirireve,CS_Grab_1501,True\n");
    zn::SceneObject& camera = zn::SceneObject::Create("Gate Camera");
    camera.AddComponent<GamePlayCameraCtr>();
    Model::Logic::LWeather::GateCameraObj = camera;
    // The controllers run their frames only once the heroine is in the gate.
    CharCtr& by = Make(Model::Logic::LPlayerStatus::CurrentPlayer, kHeroine, 0);
    CharCtr& on = Make("Slime", kSlime, 1.2f);
    // Lets both controllers run before the grab, so that it does not fall into their first frames.
    Frames(2);
    Run(Event("GraspTheCastBegin", {"1501", "Grasped"}), by, {&on});
    // An area's tick runs before the animation pass of its frame, which shows the hold at once.
    by.ani->Evaluate();
    Frames(5);
    EXPECT_EQ(StateOf(by), zn::Animator::StringToHash("CS_Grab_1501"));
    EXPECT_TRUE(on.IsGrasped);
    EXPECT_EQ(by.GraspTheCastTarget, on.OwnerRef());

    // The hold is over once the grabber leaves its state: the target is given back where it stands.
    Show(by, ASNH::StandBy);
    Frames(2);
    EXPECT_FALSE(on.IsGrasped);
    EXPECT_FALSE(by.GraspTheCastTarget);
    EXPECT_TRUE(on.charCollider->Enabled());
    // Compared with a small tolerance, because frames have run since the target was placed.
    EXPECT_NEAR(on.Owner().Position().x, 1.2f, 1e-4f);
}

// The stop stands at x 2, between the grabber at 0 and the target at 4. Its layer and collider
// alone do not refuse the grab; the ObstacleEffectCtr component on it does.
TEST_F(Reactions, AGrabThroughALevelBarrierIsRefused) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    zn::SceneObject::Create("GripPoint", &by.Owner()).SetLocalPosition({1, 1, 0});
    CharCtr& on = Make("Slime", kSlime, 4);
    zn::SceneObject& stop = zn::SceneObject::Create("PlayerStop");
    stop.SetLayer(24);
    stop.SetPosition({2, 1, 0});
    stop.SetLocalScale({0.2f, 6, 4});
    stop.AddComponent<zn::BoxCollider>();
    // A stop without the barrier does not hold the grab back.
    Run(Event("GraspTheCastBegin", {"1501", "Grasped"}), by, {&on});
    EXPECT_TRUE(on.IsGrasped);
    by.GraspTheCastEnd(by.OwnerRef(), "StandBy", 0, 0, 0, 0, "None", false);
    ASSERT_FALSE(on.IsGrasped);
    // The first grab carried the target to the grip at x 1, on the near side of the stop. Without
    // putting it back at 4, the stop would not lie between the two in the second attempt.
    on.Owner().SetPosition({4, 0, 0});

    stop.AddComponent<ObstacleEffectCtr>();
    Run(Event("GraspTheCastBegin", {"1501", "Grasped"}), by, {&on});
    EXPECT_FALSE(on.IsGrasped);
    EXPECT_FALSE(by.GraspTheCastTarget);
}

// The grip is found below a bone as well as directly under the grabber, and here its name starts
// with a small letter.
TEST_F(Reactions, TheReleaseFindsAGripPointUnderABone) {
    WriteTable("Skills", "ID,CharName,ClipName\n1501,Zirireve,CS_Grab_1501\n");
    CharCtr& by = Make("Heroine", kHeroine, 0);
    zn::SceneObject& bone = zn::SceneObject::Create("Bip001 R Hand", &by.Owner());
    zn::SceneObject& grip = zn::SceneObject::Create("gripPoint", &bone);
    grip.SetLocalPosition({1, 2, 0});
    CharCtr& on = Make("Slime", kSlime, 3);
    on.Owner().SetPosition({3, 0, 0.4f});
    Run(Event("GraspTheCastBegin", {"1501", "Grasped"}), by, {&on});
    ASSERT_EQ(on.Owner().Parent(), &grip);

    // The grip is at depth 0.3 and the target was caught at 0.4, so the expected 0 can come from
    // neither of them.
    grip.SetLocalPosition({1.5f, 2, 0.3f});
    Run(Event("GraspTheCastEnd", {"0", "0", "0", "StandBy"}, false), by, {}, false);
    EXPECT_EQ(on.Owner().Parent(), nullptr);
    EXPECT_FLOAT_EQ(on.Owner().Position().x, 1.5f);
    EXPECT_FLOAT_EQ(on.Owner().Position().z, 0) << "set down at depth 0 by the grip point";
}

// The enforce status splits the targets by tolerance. Those below its 50 are forced to react in
// list order until an invincible one stops that walk; the rest take the normal force test.
TEST_F(Reactions, TargetsUnderTheEnforcedForceReactWithoutATest) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    auto enforce = chartest::OneRowStatus(StatusFuncType::EnforeInterruptOnTorlence, 901, 10);
    // The threshold is kept as text in the status row's first parameter.
    enforce->statusFuncEventList[StatusFuncType::EnforeInterruptOnTorlence].front()->Paramet1 = "50";
    by.model->m_CharStatusResList.push_back(enforce);
    // A force of 10 moves none of them by itself; the enforce status forces those below 50.
    CharCtr& soft = Make("Slime", kSlime, 1, 20);
    CharCtr& guarded = Make("Slime", kSlime, 2, 30);
    CharCtr& softAfter = Make("Slime", kSlime, 3, 40);
    CharCtr& hard = Make("Slime", kSlime, 4, 60);
    Give(guarded, StatusFuncType::Invincible);
    // The tolerance-60 target comes first in the list and is not invincible, so it does not keep
    // the forced ones behind it from being reached.
    Run(Event("Interupt", {"10", "0.4"}), by, {&hard, &soft, &guarded, &softAfter});
    EXPECT_TRUE(S(soft).m_StartInterupt);
    EXPECT_FALSE(S(guarded).m_StartInterupt);
    EXPECT_FALSE(S(softAfter).m_StartInterupt) << "the forced walk stops at the first invincible target";
    EXPECT_FALSE(S(hard).m_StartInterupt) << "the others are tested: 10 does not beat 60";
}

// Climbing is looked at before the protections. InvalidInterrupt and a running defence each refuse
// a stagger on the ground, yet here the stagger becomes a knock-down with its own slide of -1 over
// 0.2 s, and the climbing and jump counters are cleared.
TEST_F(Reactions, AClimberIsKnockedOffWhateverProtectsItOnTheGround) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    CharCtr& on = Make("Slime", kSlime, 2);
    S(on).m_ClimbingPara = 1;
    S(on).m_JumpTimes = 2;
    Give(on, StatusFuncType::InvalidInterrupt);
    S(on).m_CurrentDefendSkill = "CS_Guard_1";
    Stagger(by, on);
    EXPECT_EQ(Shown(on), ASNH::Knockdown);
    EXPECT_EQ(S(on).m_ClimbingPara, 0);
    EXPECT_EQ(S(on).m_JumpTimes, 0);
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXDistance, -1);
    EXPECT_FLOAT_EQ(S(on).MoveState.MoveXRawTime, 0.2f);
    // Contact with other characters is ignored for the same 0.2 s that the slide lasts.
    EXPECT_FLOAT_EQ(on.IgnoreCharColliderLastTime, 0.2f);
    EXPECT_FALSE(S(on).m_StartInterupt);
}

// Each immunity blocks its own reaction only, so both kinds are tried on both targets.
// InvalidParaAndDel decides by chance for each reaction, which takes a count over many targets to
// show.
TEST_F(Reactions, ImmunitiesRefuseTheirReactionAndHalfImmunityHalfOfThem) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    auto knockback = [&](CharCtr& on) {
        SkillEventsAct::Knockback(by.OwnerRef(), on.OwnerRef(), 10, -2, 0.5f, 0.1f, false, 0, false, false, 0, 0,
                                  "None");
    };
    auto knockdown = [&](CharCtr& on) {
        SkillEventsAct::Knockdown(by.OwnerRef(), on.OwnerRef(), 10, -2, 0.5f, 0.1f, false, 0, false, false, 0, 0,
                                  "None");
    };
    CharCtr& noBack = Make("Slime", kSlime, 2);
    Give(noBack, StatusFuncType::InvalidKnockback);
    knockback(noBack);
    EXPECT_FALSE(S(noBack).m_IsDisable);
    knockdown(noBack);
    EXPECT_EQ(Shown(noBack), ASNH::Knockdown) << "it may still be knocked down";
    CharCtr& noDown = Make("Slime", kSlime, 4);
    Give(noDown, StatusFuncType::InvalidKnockdown);
    knockdown(noDown);
    EXPECT_FALSE(S(noDown).m_IsDisable);
    knockback(noDown);
    EXPECT_TRUE(S(noDown).m_IsDisable) << "it may still be knocked back";

    // The fixed seed makes the 40 draws the same on each run. About 20 reactions are expected, and
    // the bounds accept 9 to 31.
    zn::Random::Seed(11);
    int reacted = 0;
    for (int i = 0; i < 40; ++i) {
        CharCtr& on = Make("Slime", kSlime, 10.f + 10.f * static_cast<float>(i));
        Give(on, StatusFuncType::InvalidParaAndDel);
        Stagger(by, on);
        reacted += S(on).m_StartInterupt ? 1 : 0;
    }
    EXPECT_GT(reacted, 8);
    EXPECT_LT(reacted, 32);
}

TEST_F(Reactions, ReactionsEndSleepAndOnlyKnocksFreeTheFacing) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    // A sleeper keeps sleeping behind its defence, but a knock-back wakes it first.
    CharCtr& guarded = Make("Slime", kSlime, 2);
    Give(guarded, StatusFuncType::Sleep);
    S(guarded).m_CurrentDefendSkill = "CS_Guard_1";
    // The knock-back clears this ban on turning before it reaches the defence check. That is why
    // it drops to 0 on a target that then refuses everything else.
    S(guarded).m_ForbidChangeForwardTime = 3;
    SkillEventsAct::Knockback(by.OwnerRef(), guarded.OwnerRef(), 10, -2, 0.5f, 0.1f, false, 0, false, false, 0, 0,
                              "None");
    EXPECT_FALSE(Has(guarded, StatusFuncType::Sleep));
    EXPECT_FLOAT_EQ(S(guarded).m_ForbidChangeForwardTime, 0);
    EXPECT_FALSE(S(guarded).m_IsDisable) << "the defence stops the rest";

    // A float wakes the sleeper too, but its turn is refused while the sleeper may not turn.
    CharCtr& floated = Make("Slime", kSlime, 4);
    // Starts facing left, because "Left" would turn it right and a refused turn must be visible.
    floated.SetCharForword(false, true, true, true);
    Give(floated, StatusFuncType::Sleep);
    S(floated).m_ForbidChangeForwardTime = 3;
    SkillEventsAct::BoundFloat(by.OwnerRef(), floated.OwnerRef(), 10, 3, 1.5f, -2, 0.4f, 0, false, false, 0, 0, "Left",
                               false);
    EXPECT_FALSE(Has(floated, StatusFuncType::Sleep));
    EXPECT_EQ(Shown(floated), ASNH::BoundFloat);
    // A float leaves the ban as it was, still the full 3 as no frame has run. Only a knock lifts
    // it.
    EXPECT_FLOAT_EQ(S(floated).m_ForbidChangeForwardTime, 3);
    EXPECT_FALSE(S(floated).IsCharForword) << "\"Left\" would face it right";
}

TEST_F(Reactions, AFloatOnAFlyerIsAKnockbackForItsTime) {
    CharCtr& by = Make("Heroine", kHeroine, 0);
    CharCtr& bat = Make("Bat", kBat, 2);
    // The value before the float is kept for comparison, so the test does not depend on what a new
    // bat starts with.
    const float floating = S(bat).m_BoundFloatLastTime;
    SkillEventsAct::BoundFloat(by.OwnerRef(), bat.OwnerRef(), 10, 3, 1.5f, -2, 0.4f, 0, false, false, 0, 0, "None",
                               false);
    const int state = Shown(bat);
    EXPECT_TRUE(state == ASNH::Knockback0 || state == ASNH::Knockback1);
    // The float time of 1.5 becomes the time of lost control, and the height of 3 is not used for
    // a lift.
    EXPECT_FLOAT_EQ(S(bat).m_DisableLastTime, 1.5f);
    EXPECT_FLOAT_EQ(S(bat).m_BoundFloatLastTime, floating) << "it does not float";
    EXPECT_FLOAT_EQ(S(bat).MoveState.MoveXDistance, -2);
    EXPECT_FALSE(S(bat).MoveState.AddG);
}

TEST_F(Reactions, ReactionsFireTheLaunchersTriggersButACrouchingStaggerDoesNot) {
    const struct {
        StatusFuncType trigger;
        // A plain function pointer is enough here, because none of the lambdas below captures
        // anything and each gets both characters as arguments.
        void (*react)(CharCtr& by, CharCtr& on);
    } cases[] = {
        {StatusFuncType::InterruptTrigger, [](CharCtr& by, CharCtr& on) { Stagger(by, on); }},
        {StatusFuncType::KnockbackTrigger,
         [](CharCtr& by, CharCtr& on) {
             SkillEventsAct::Knockback(by.OwnerRef(), on.OwnerRef(), 10, -2, 0.5f, 0.1f, false, 0, false, false, 0, 0,
                                       "None");
         }},
        {StatusFuncType::KnockdownTrigger,
         [](CharCtr& by, CharCtr& on) {
             SkillEventsAct::Knockdown(by.OwnerRef(), on.OwnerRef(), 10, -2, 0.5f, 0.1f, false, 0, false, false, 0, 0,
                                       "None");
         }},
        {StatusFuncType::BoundFloatTrigger,
         [](CharCtr& by, CharCtr& on) {
             SkillEventsAct::BoundFloat(by.OwnerRef(), on.OwnerRef(), 10, 3, 1.5f, -2, 0.4f, 0, false, false, 0, 0,
                                        "None", false);
         }},
    };
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& by = Make("Heroine", kHeroine, x += 20);
        auto trigger = chartest::OneRowStatus(k.trigger, 902, 10);
        // The trigger's count makes a firing visible: one reaction takes it from 5 to 4, so a
        // trigger that fired twice would fail as well.
        trigger->m_CurLastCount = 5;
        by.model->m_CharStatusResList.push_back(trigger);
        CharCtr& on = Make("Slime", kSlime, x + 2);
        k.react(by, on);
        EXPECT_EQ(trigger->m_CurLastCount, 4) << zn::EnumName(k.trigger);
        // A crouching target staggers without firing anything.
        if (k.trigger != StatusFuncType::InterruptTrigger) continue;
        // Uses the launcher whose trigger has already gone down to 4. The count staying at 4 shows
        // that the crouching stagger did not fire it.
        CharCtr& crouching = Make("Slime", kSlime, x + 4);
        S(crouching).StandbyState = 0.5f;
        k.react(by, crouching);
        EXPECT_EQ(Shown(crouching), ASNH::CrouchInterupt);
        EXPECT_EQ(trigger->m_CurLastCount, 4);
    }
}

TEST_F(Reactions, ThePlainTestAddsWholeNumbersExactly) {
    // Above 2^24 a float sum would round 16777217 + 1 down to 16777217 and refuse.
    CharCtr& by = Make("Heroine", kHeroine, 0, 0, 1);
    CharCtr& on = Make("Slime", kSlime, 2, 16777217);
    // The force of 16777217 plus the launcher's 1 gives 16777218, which beats the tolerance by
    // exactly one. judge is true so that the comparison runs, and combo is false so that maxForce
    // plays no part.
    SkillEventsAct::Interuption(by.OwnerRef(), on.OwnerRef(), 16777217, 0.4f, false, true, false, 0, 0);
    EXPECT_TRUE(S(on).m_StartInterupt);
}
