// Pushes, locks, dashes, moves behind a target, placements and turns.
#include <gtest/gtest.h>

#include "EventStage.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "combat/CollisionDestroyTrigger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"

// Fires skill events at characters and loose bodies, then reads the outcome from the physics body
// or the character's state. Pushes are checked through the sign of the velocity, so those tests
// run one frame before reading it. The other events are checked straight after the call, with no
// frame in between. Tables of cases share one scene, so their rows are set apart along an axis to
// keep bodies of different rows from meeting.
class Movement : public eventstage::Stage {
protected:
    // A loose body on the characters' layer; nothing but the push moves it.
    static zn::Rigidbody& Crate(float x) {
        zn::SceneObject& o = zn::SceneObject::Create("Crate");
        o.SetLayer(8);
        o.SetPosition({x, 0, 0});
        o.AddComponent<zn::BoxCollider>().Size = {0.2f, 0.2f, 0.2f};
        auto& b = o.AddComponent<zn::Rigidbody>();
        // Gravity would add a downward speed during the frame and spoil the check that a push
        // leaves no vertical velocity.
        b.UseGravity = false;
        b.Mass = 1;
        return b;
    }
    // A wall of level geometry from x0 to x1, standing at height y.
    static void Wall(float x0, float x1, float y) {
        zn::SceneObject& o = zn::SceneObject::Create("Wall");
        // The centre lies 2 above y and the height is 8, so the wall reaches from 2 below y to 6
        // above it. That covers a character at y, yet stays clear of rows 20 apart.
        o.SetPosition({(x0 + x1) / 2, y + 2, 0});
        o.SetLocalScale({x1 - x0, 8, 4});
        o.AddComponent<zn::BoxCollider>();
    }
};

// The launcher stands at x 0 and the force points to +x. "Forword" sends a body at 3 to the right
// and one at -3 to the left, "Backword" does the reverse, and "World" keeps +x even at -3. A body
// at the launcher's own x counts as being on its right, hence +1 and -1 for the two zero rows.
TEST_F(Movement, APushPointsAwayFromOrTowardsTheLauncherByItsWord) {
    const struct {
        const char* word;
        float receiverX;
        float sign;
    } cases[] = {{"Forword", 3, 1},   {"Forword", -3, -1}, {"Forword", 0, 1}, {"Backword", 3, -1},
                 {"Backword", 0, -1}, {"Backword", -3, 1}, {"World", -3, 1}};
    CharCtr& launcher = Make("Heroine", kHeroine, 0);
    std::vector<std::pair<zn::Rigidbody*, float>> pushed;
    float z = 0;
    for (const auto& k : cases) {
        zn::Rigidbody& crate = Crate(k.receiverX);
        // Each crate gets its own depth, 10 further on, because several rows share the same x and
        // would otherwise overlap.
        crate.Owner().SetPosition({k.receiverX, 0, z += 10});
        // An upward speed of 5 is given beforehand so that the zero vertical velocity expected
        // below proves the old motion was dropped.
        crate.SetVelocity({0, 5, 0});
        SkillEventsAct::AddForceToTargets(launcher.OwnerRef(), crate.OwnerRef(), {1, 0, 0}, 60, k.word);
        pushed.emplace_back(&crate, k.sign);
    }
    // The controller is switched off after the pushes and before the frame, so the launcher takes
    // no part in the motion being measured.
    launcher.SetEnabled(false);
    Frames(1);
    for (size_t i = 0; i < pushed.size(); ++i) {
        const zn::Vec3 v = pushed[i].first->Velocity();
        EXPECT_GT(v.x * pushed[i].second, 0) << cases[i].word << " at " << cases[i].receiverX;
        EXPECT_FLOAT_EQ(v.y, 0) << "the push stops the body first";
    }
}

// Facing and word each may flip the sign: "World" gives +1 facing right and -1 facing left,
// "Backword" facing right gives -1, and "Forword" facing left gives -1. Unlike a push on others,
// even "World" follows the facing here.
TEST_F(Movement, ALeftFacingCharacterPushesItselfMirroredWhateverTheWord) {
    const struct {
        const char* word;
        bool right;
        float sign;
    } cases[] = {{"World", true, 1}, {"World", false, -1}, {"Backword", true, -1}, {"Forword", false, -1}};
    std::vector<CharCtr*> movers;
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& c = Make("Slime", kSlime, x += 20);
        c.SetCharForword(k.right, true, true, true);
        c.body->Mass = 1;
        SkillEventsAct::AddForceToSelf(c.OwnerRef(), {}, {5, 0, 0}, 12, k.word);
        // Off before the frame, so that the controller cannot change the velocity the push gives.
        c.SetEnabled(false);
        movers.push_back(&c);
    }
    Frames(1);
    for (size_t i = 0; i < movers.size(); ++i)
        EXPECT_GT(movers[i]->body->Velocity().x * cases[i].sign, 0) << cases[i].word << " " << cases[i].right;
}

// Three receivers stand in list order at 1, 2 and 3 from the launcher, the middle one invincible.
// Without InvalidInvincible on the launcher the first alone moves; the crate behind the slime
// stays still although it is not invincible itself. With it, all three move.
TEST_F(Movement, AnAreaPushEndsAtTheFirstInvincibleTargetAndWithoutAnAreaPushesTheActor) {
    for (bool pierces : {false, true}) {
        // The second round is set up at 100, away from the bodies left over from the first.
        CharCtr& launcher = Make("Heroine", kHeroine, pierces ? 100 : 0);
        if (pierces) Give(launcher, Model::Entity::StatusFuncType::InvalidInvincible);
        const float x = launcher.Owner().Position().x;
        zn::Rigidbody& a = Crate(x + 1);
        CharCtr& b = Make("Slime", kSlime, x + 2);
        Give(b, Model::Entity::StatusFuncType::Invincible);
        zn::Rigidbody& c = Crate(x + 3);
        SkillEventsAct::ExecuteEvent(Event("AddForce", {"1", "0", "0", "60", "Forword"}),
                                     SkillEventsAct::ObjList{a.OwnerRef(), b.OwnerRef(), c.OwnerRef()},
                                     launcher.OwnerRef(), {}, {}, {});
        launcher.SetEnabled(false);
        b.SetEnabled(false);
        Frames(1);
        EXPECT_GT(a.Velocity().x, 0) << pierces;
        EXPECT_EQ(c.Velocity().x > 0, pierces) << "the walk ends at the invincible target unless the push pierces";
        EXPECT_EQ(b.body->Velocity().x > 0, pierces);
    }

    CharCtr& self = Make("Slime", kSlime, 300);
    self.body->Mass = 1;
    Run(Event("AddForce", {"5", "0", "0", "12", "World"}, false), self, {}, false);
    // No parameters at all: the event logs one line and gives up. The count of 1 also shows that
    // the valid push before it logged nothing.
    Run(Event("AddForce", {}, false), self, {}, false);
    EXPECT_EQ(InfoLinesWith("Invaild AddForceOnHit Params"), 1);
    self.SetEnabled(false);
    Frames(1);
    EXPECT_GT(self.body->Velocity().x, 0) << "off an area the actor pushes itself";
}

// The word "z" is not known and leaves the constraints at 120. Measured against that, "x" adds 2,
// "y" adds 4 and "xy" adds both, giving 126.
TEST_F(Movement, ALockFreezesTheNamedAxesForItsFrames) {
    const struct {
        const char* dir;
        // The unknown word must stay the last row: every slime has the same name and logged lines
        // add up, so a row after it would find its message too.
        int constraints;
        bool logged;
    } cases[] = {{"x", 122, false}, {"y", 124, false}, {"xy", 126, false}, {"z", 120, true}};
    float x = 0;
    for (const auto& k : cases) {
        CharCtr& c = Make("Slime", kSlime, x += 20);
        SkillEventsAct::LockPos(c.OwnerRef(), k.dir, 10);
        EXPECT_EQ(c.body->Constraints, k.constraints) << k.dir;
        EXPECT_EQ(S(c).m_LockPosLastFream, 10) << "the count is set even for a word it does not know";
        EXPECT_EQ(InfoLinesWith(std::string("Invalid LockPos Params in GameObject: Slime")) > 0, k.logged);
    }
}

// A target 5 away on either side gives a dash of 3.5, leaving a gap of 1.5. One only 1 away is
// nearer than that gap and still gives a positive 0.5. The actor turns towards the target, and a
// target with no health starts no dash.
TEST_F(Movement, ADashStopsShortOfTheNearestLivingTarget) {
    const struct {
        float targetX;
        int hp;
        bool moves;
        float distance;
        bool facesRight;
    } cases[] = {
        {5, 100, true, 3.5f, true}, {1, 100, true, 0.5f, true}, {-5, 100, true, 3.5f, false}, {5, 0, false, 0, true}};
    float y = 0;
    for (const auto& k : cases) {
        CharCtr& actor = Make("Heroine", kHeroine, 0);
        actor.Owner().SetPosition({0, y += 20, 0});
        CharCtr& target = Make("Slime", kSlime, 0);
        target.Owner().SetPosition({k.targetX, y, 0});
        target.model->RoleStatus->CurHP = k.hp;
        // The second parameter, 0.3, comes back below as the time during which the actor may not
        // turn.
        Run(Event("FindNearestTargetToMove", {"0", "0.3", "False"}), actor, {&target});
        EXPECT_EQ(S(actor).MoveState.HaveMoveXState(), k.moves) << k.targetX;
        if (!k.moves) continue;
        EXPECT_FLOAT_EQ(S(actor).MoveState.MoveXDistance, k.distance) << k.targetX;
        EXPECT_EQ(S(actor).IsCharForword, k.facesRight);
        EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 0.3f);
    }
}

// With no wall the actor lands at 6.5, which is 1.5 past the target at 5, and turns left to face
// it. A refused move leaves it at its starting x of 0.
TEST_F(Movement, MovingBehindATargetLandsAtItsBackUnlessAWallStandsBetween) {
    const struct {
        float wallFrom, wallTo;  // 0 and 0: no wall
        bool moves;
        float x;
        bool facesRight;
    } cases[] = {{0, 0, true, 6.5f, false},
                 // The wall's face is exactly at the target: between, ends included.
                 {5, 5.5f, false, 0, true},
                 {2, 3, false, 0, true},
                 // A wall behind the target stops the actor short, on its own side.
                 {6, 6.4f, true, 4.2f, true}};
    float y = 0;
    for (const auto& k : cases) {
        CharCtr& actor = Make("Zirireve_Player", kHeroine, 0);
        CharCtr& target = Make("Slime", kSlime, 5);
        actor.Owner().SetPosition({0, y += 20, 0});
        target.Owner().SetPosition({5, y, 0});
        // Facing left puts the target's back on its right, the far side from the actor, so the
        // move has to pass the target.
        target.SetCharForword(false, true, true, true);
        if (k.wallTo > k.wallFrom) Wall(k.wallFrom, k.wallTo, y);
        Run(Event("MoveAroundBack", {}), actor, {&target});
        EXPECT_FLOAT_EQ(actor.Owner().Position().x, k.moves ? k.x : 0) << k.wallFrom;
        if (k.moves) {
            EXPECT_EQ(S(actor).IsCharForword, k.facesRight) << k.wallFrom;
        }
    }
}

// Offsets are written as numbers joined by "*". With an empty name, "3*4*0" is itself the new
// position; with a name it is measured from that object.
TEST_F(Movement, PlacementsFollowNamedObjectsOrTheOffsetItself) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    Run(Event("ChangePosition", {"", "3*4*0"}, false), actor, {}, false);
    EXPECT_EQ(actor.Owner().Position(), zn::Vec3(3, 4, 0));

    // In front of a named character, face to face.
    CharCtr& slime = Make("Slime", kSlime, 10);
    slime.SetCharForword(false, true, true, true);
    // The slime at 10 faces left, so 2 in front of it is 10 - 2 = 8, and the actor has to face
    // right to look at it.
    Run(Event("ChangePosition", {"Slime", "2*0*0"}, false), actor, {}, false);
    EXPECT_EQ(actor.Owner().Position(), zn::Vec3(8, 0, 0));
    EXPECT_TRUE(S(actor).IsCharForword);

    // Towards a character, stopping short on the actor's side at its own height.
    actor.Owner().SetPosition({4, 1, 0});
    Run(Event("MoveToTargetPosition", {"Slime", "2*0*0", "0.5"}, false), actor, {}, false);
    // The goal is 10 - 2 = 8 and the actor stands at 4, which leaves 4 to go.
    EXPECT_FLOAT_EQ(S(actor).MoveState.MoveXDistance, 4);
    EXPECT_FALSE(S(actor).MoveState.HaveMoveYState());
    Run(Event("MoveToTargetPosition", {"Nobody", "2*0*0"}, false), actor, {}, false);
    EXPECT_EQ(InfoLinesWith("Nobody"), 1);
}

// At 0.5 from the heroine the slime keeps facing right though she is on its left; at 2 it turns to
// her.
TEST_F(Movement, TurnsTowardsTheHeroineWaitUntilSheIsClear) {
    CharCtr& heroine = Make(Model::Logic::LPlayerStatus::CurrentPlayer, kHeroine, 0);
    CharCtr& slime = Make("Slime", kSlime, 0.5f);
    Run(Event("SetForward", {"True", "True"}, false), slime, {}, false);
    EXPECT_TRUE(S(slime).IsCharForword);
    slime.Owner().SetPosition({2, 0, 0});
    Run(Event("SetForward", {"True", "True"}, false), slime, {}, false);
    EXPECT_FALSE(S(slime).IsCharForword);

    // Only the heroine's own air steering can be switched.
    Run(Event("EnableOperatingMove", {"False"}, false), slime, {}, false);
    EXPECT_TRUE(slime.EnableOperatingMove);
    // Asked while a single object bears the name, this makes sure the heroine is the current
    // player before a namesake is added.
    ASSERT_EQ(Model::Logic::LPlayerStatus::GetCurrentPlayer(), heroine.OwnerRef());
    CharCtr& namesake = Make(Model::Logic::LPlayerStatus::CurrentPlayer, kHeroine, 8);
    Run(Event("EnableOperatingMove", {"False"}, false), namesake, {}, false);
    EXPECT_TRUE(namesake.EnableOperatingMove) << "a copy of her name is not her";
    Run(Event("EnableOperatingMove", {"False"}, false), heroine, {}, false);
    EXPECT_FALSE(heroine.EnableOperatingMove);
}

// The area event moves both slimes and leaves the actor alone; without an area the same kind of
// event moves the actor.
TEST_F(Movement, ForcedMovesGoToTheAreaTargetsOrElseToTheActor) {
    CharCtr& actor = Make("Heroine", kHeroine, 0);
    CharCtr& a = Make("Slime", kSlime, 2);
    CharCtr& b = Make("Slime", kSlime, 4);
    Run(Event("ForceMoveX", {"3", "0", "0.5", "True", "True"}), actor, {&a, &b});
    for (CharCtr* t : {&a, &b}) {
        EXPECT_FLOAT_EQ(S(*t).MoveState.MoveXDistance, 3);
        EXPECT_TRUE(S(*t).MoveState.AddG);
        EXPECT_FLOAT_EQ(S(*t).m_DisableLastTime, 0.5f);
    }
    EXPECT_FALSE(S(actor).MoveState.HaveMoveState());

    // The 0.25 is given without the "True" flags used above, so no disabled time is set.
    Run(Event("ForceMoveY", {"2", "0", "0.25"}, false), actor, {}, false);
    EXPECT_FLOAT_EQ(S(actor).MoveState.MoveYDistance, 2);
    EXPECT_FLOAT_EQ(S(actor).m_DisableLastTime, 0) << "no lost control unless asked";
    Run(Event("CancelForceMove", {}, false), actor, {}, false);
    EXPECT_FALSE(S(actor).MoveState.HaveMoveState());

    Run(Event("IgnoreCharCollision", {"2"}), actor, {&a});
    EXPECT_FLOAT_EQ(a.IgnoreCharColliderLastTime, 2);
    Run(Event("ChangeCharMass", {"3", "40"}, false), actor, {}, false);
    EXPECT_FLOAT_EQ(actor.body->Mass, 40);
    EXPECT_FLOAT_EQ(actor.ChangeMassLastTime, 3);
    Run(Event("BoundingBoxChange", {"1.5", "0.8"}, false), actor, {}, false);
    EXPECT_FLOAT_EQ(actor.BoundingBoxChangeLastTime, 1.5f);
    EXPECT_FLOAT_EQ(actor.BoundingBoxChangeHeight, 0.8f);
    Run(Event("ForbidChangeForward", {"0.7"}, false), actor, {}, false);
    EXPECT_FLOAT_EQ(S(actor).m_ForbidChangeForwardTime, 0.7f);
    // Set by hand because the moves above left it at 0, and clearing a zero would prove nothing.
    S(actor).m_DisableLastTime = 2;
    Run(Event("ClearDisableTime", {}, false), actor, {}, false);
    EXPECT_FLOAT_EQ(S(actor).m_DisableLastTime, 0);
}

// The object ends up as the child of a new falling body that takes over its place, while the
// trigger child is centred on the object and loses its own rigidbody.
TEST_F(Movement, AFallingBodyIsMadeOfTheCollisionDestroyTriggerAndCarriesTheObject) {
    CharCtr& caster = Make("Heroine", kHeroine, 0);
    zn::SceneObject& stone = zn::SceneObject::Create("Stone(Clone)");
    stone.SetLayer(8);
    stone.SetPosition({3, 2, 0});
    zn::SceneObject& hit = zn::SceneObject::Create("Hit", &stone);
    hit.SetLocalPosition({0.5f, 0, 0});
    // Scale 2 by 1 by 1 becomes the size of the new box. The child's offset of 0.5 along x is not
    // carried over: the box is centred at x 0 and raised by half its height, 0.5, so its bottom
    // lies at the stone's position.
    hit.SetLocalScale({2, 1, 1});
    hit.AddComponent<zn::BoxCollider>().IsTrigger = true;
    hit.AddComponent<zn::Rigidbody>();
    hit.AddComponent<CollisionDestroyTrigger>();
    SkillEventsAct::ExecuteEvent(Event("ChangeMass", {"50"}, false), std::nullopt, SkillEventsAct::ObjRef(&stone), {},
                                 caster.OwnerRef(), {});

    zn::SceneObject* fall = stone.Parent();
    ASSERT_TRUE(fall);
    EXPECT_EQ(fall->Name(), "Stone_Gravity");
    EXPECT_EQ(fall->Position(), zn::Vec3(3, 2, 0));
    EXPECT_EQ(fall->Layer(), 22);
    EXPECT_FALSE(fall->GetComponent<CollisionDestroyTrigger>());
    const auto* box = fall->GetComponent<zn::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->IsTrigger);
    EXPECT_EQ(box->Size, zn::Vec3(2, 1, 1));
    EXPECT_EQ(box->Center, zn::Vec3(0, 0.5f, 0));
    const auto* body = fall->GetComponent<zn::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->Mass, 50);
    EXPECT_TRUE(body->UseGravity);
    EXPECT_FALSE(body->IsKinematic);
    EXPECT_EQ(hit.LocalPosition(), zn::Vec3(0));
    EXPECT_FALSE(hit.GetComponent<zn::Rigidbody>());
    EXPECT_TRUE(hit.GetComponent<CollisionDestroyTrigger>()) << "the missile keeps its own trigger";
}
