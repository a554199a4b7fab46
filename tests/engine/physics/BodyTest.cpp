/*
 * Checks how rigid bodies answer to forces, gravity, drag, freeze bits, transform writes,
 * kinematic moves, time scale, friction and bounce, and that a long mixed scene repeats exactly.
 * Tests build objects in one shared scene, often through FreeBody, whose gravity is off so that
 * only the effect under test changes the motion. Settings and velocities are written first,
 * Runtime::Frame then advances the world, and positions and velocities are read back. Expected
 * values are often multiples of Time::Step(), so they rely on one step per frame. Loops that
 * rebuild a scene clear it after each round, or leftover bodies would collide with the next ones.
 */
#include "PhysicsFixture.h"

using namespace zn;
using namespace zn::test;

namespace {

// Gives a unit box with a body that nothing accelerates, so a velocity set on it stays until a
// test disturbs it. Tests that need gravity switch it back on afterwards.
SceneObject& FreeBody(Vec3 position, float mass = 2) {
    SceneObject& o = MakeBox("Body", position, {1, 1, 1});
    auto& rb = o.AddComponent<Rigidbody>();
    rb.Mass = mass;
    rb.UseGravity = false;
    return o;
}

// Pushes once in its first step, then sets the velocity after the push.
struct PushOnce : Component {
    Vec3 force{0};
    ForceMode mode = ForceMode::Force;
    bool thenSetVelocity = false;
    int steps = 0;
    void OnStep() override {
        // The counter goes up in every step but only the first gets past this line, so a velocity
        // that keeps growing later would mean the engine applied the force again.
        if (steps++ != 0) return;
        auto* rb = GetComponent<Rigidbody>();
        rb->AddForce(force, mode);
        // Setting the velocity to zero must not cancel the force queued just before it. The force
        // is added to the new velocity in the coming step, so the expected result is the same as
        // without this call.
        if (thenSetVelocity) rb->SetVelocity({0, 0, 0});
    }
};

}  // namespace

TEST(Bodies, AForceActsForTheNextStepOnlyEvenWhenTheVelocityIsSetAfterIt) {
    LogWatch log;
    const float dt = Time::Step();
    const struct {
        ForceMode mode;
        bool thenSet;
        // Force and Impulse divide by the mass, Force and Acceleration multiply by the step. For a
        // push of 10 on mass 2, Impulse gives 10 / 2 = 5 and Force gives 5 * dt, while
        // VelocityChange gives the full 10.
        float expected;  // x velocity after the first and every later step; mass 2, vector 10
    } cases[] = {
        {ForceMode::Force, false, 10 * dt / 2},   {ForceMode::Force, true, 10 * dt / 2},
        {ForceMode::Acceleration, true, 10 * dt}, {ForceMode::Impulse, false, 10.f / 2},
        {ForceMode::VelocityChange, false, 10},
    };
    for (auto& c : cases) {
        SceneObject& o = FreeBody({0, 0, 0});
        auto& push = o.AddComponent<PushOnce>();
        push.force = {10, 0, 0};
        push.mode = c.mode;
        push.thenSetVelocity = c.thenSet;
        auto* rb = o.GetComponent<Rigidbody>();
        Runtime::Frame();
        EXPECT_NEAR(rb->Velocity().x, c.expected, 1e-5) << EnumName(c.mode);
        // With no gravity the velocity must hold over three more steps, which shows that the force
        // was used up in the first one.
        Runtime::Frames(3);
        EXPECT_NEAR(rb->Velocity().x, c.expected, 1e-5) << EnumName(c.mode) << " later";
        Scene::Clear();
    }
}

TEST(Bodies, GravityDragAndMass) {
    LogWatch log;
    SceneObject& o = FreeBody({0, 0, 0}, 3);
    auto* rb = o.GetComponent<Rigidbody>();
    rb->UseGravity = true;
    Runtime::Frames(60);
    // Sixty steps make up one second, so the speed gained equals the gravity value itself. The
    // body's mass of 3 does not enter into it.
    EXPECT_NEAR(rb->Velocity().y, Physics::Gravity().y, 1e-3);
    // Gravity goes to zero so that drag alone changes the speed in the next step. Drag 1 then
    // removes the fraction 1 * Time::Step() of it.
    Physics::SetGravity({0, 0, 0});
    rb->Drag = 1;
    const float before = rb->Velocity().y;
    Runtime::Frame();
    EXPECT_NEAR(rb->Velocity().y, before * (1 - Time::Step()), 1e-5);
}

TEST(Bodies, FreezeBitsHoldPositionAndRotationAxes) {
    LogWatch log;
    using namespace RigidbodyConstraints;
    const struct {
        int bits;
        Vec3 moves;  // which axes still move under velocity (1, 1, 1)
    } cases[] = {{None, {1, 1, 1}},
                 {FreezePositionX, {0, 1, 1}},
                 {FreezePositionY, {1, 0, 1}},
                 {FreezePositionZ | FreezeRotation, {1, 1, 0}},
                 {FreezePosition, {0, 0, 0}}};
    for (auto& c : cases) {
        SceneObject& o = FreeBody({0, 0, 0});
        auto* rb = o.GetComponent<Rigidbody>();
        rb->Constraints = c.bits;
        // Gravity stays on so that a frozen y axis has to hold against a steady pull as well as
        // against the velocity set below.
        rb->UseGravity = true;
        Runtime::Frame();
        rb->SetVelocity({1, 1, 1});
        Runtime::Frames(30);
        for (int axis = 0; axis < 3; ++axis) {
            // Frozen axes are compared exactly with 0, since even a tiny drift per step would
            // break the hold. Free axes only need to have moved.
            if (c.moves[axis] == 0)
                EXPECT_EQ(o.Position()[axis], 0) << c.bits << " axis " << axis;
            else
                EXPECT_NE(o.Position()[axis], 0) << c.bits << " axis " << axis;
        }
        Scene::Clear();
    }
    SceneObject& spinner = FreeBody({0, 0, 0});
    auto* rb = spinner.GetComponent<Rigidbody>();
    rb->Constraints = FreezeRotationX | FreezeRotationY;
    // Without this, angular drag would slow the free z axis and it would no longer read 3 after
    // ten steps.
    rb->AngularDrag = 0;
    Runtime::Frame();
    rb->SetAngularVelocity({3, 3, 3});
    Runtime::Frames(10);
    EXPECT_NEAR(rb->AngularVelocity().x, 0, 1e-6);
    EXPECT_NEAR(rb->AngularVelocity().z, 3, 1e-3);
    EXPECT_NEAR(spinner.Euler().y, 0, 1e-3);
    // Ten steps at 3 radians a second turn the box by about 0.5 radians, or 29 degrees, far beyond
    // the 1 degree asked for.
    EXPECT_GT(spinner.Euler().z, 1);
}

TEST(Bodies, AWrittenTransformTeleportsKeepsTheVelocityAndShowsAtOnce) {
    LogWatch log;
    SceneObject& o = FreeBody({0, 0, 0});
    auto* rb = o.GetComponent<Rigidbody>();
    Runtime::Frame();
    rb->SetVelocity({3, 0, 0});
    Runtime::Frame();
    o.SetPosition({10, 5, 0});
    // Bounds and rays see the new place before any step.
    EXPECT_TRUE(NearlyEqual(o.GetComponent<BoxCollider>()->Bounds().center, {10, 5, 0}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {0, 1, 0}, hit));
    // The ray starts at y 0 and meets the underside of a unit box centred at y 5, so the distance
    // is 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
    EXPECT_EQ(hit.rigidbody.Get(), rb);
    Runtime::Frame();
    EXPECT_NEAR(o.Position().x, 10 + 3 * Time::Step(), 1e-4);
    EXPECT_NEAR(rb->Velocity().x, 3, 1e-5);
    // Moved and given a new collider in one go: the collider sits where its object is.
    o.SetPosition({20, 5, 0});
    // The head is a child placed 2 above its parent at y 5, so its centre is at 7 and its top at
    // 7.5. No frame runs before the ray, so the query itself must see both the move and the new
    // collider.
    MakeBox("Head", {0, 2, 0}, {1, 1, 1}, false, &o);
    ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object->Name(), "Head");
    EXPECT_NEAR(hit.point.y, 7.5f, 1e-4);
}

TEST(Bodies, KinematicBodiesMoveByMovePositionAndPushOthers) {
    LogWatch log;
    SceneObject& pusher = FreeBody({0, 0, 0});
    auto* k = pusher.GetComponent<Rigidbody>();
    k->IsKinematic = true;
    SceneObject& box = FreeBody({1.2f, 0, 0}, 1);
    box.GetComponent<Rigidbody>()->Constraints = RigidbodyConstraints::FreezeRotation;
    for (int i = 1; i <= 30; ++i) {
        // Targets are absolute, not offsets: each frame asks for a point 0.05 further on, ending
        // at 30 * 0.05 = 1.5.
        k->MovePosition({0.05f * static_cast<float>(i), 0, 0});
        Runtime::Frame();
    }
    EXPECT_NEAR(pusher.Position().x, 1.5f, 1e-5);
    // Two unit boxes touch when their centres are 1 apart, so a pusher at 1.5 should have its
    // partner near 2.5. The bound leaves 0.1 for overlap.
    EXPECT_GT(box.Position().x, 2.4f) << "pushed ahead";
    EXPECT_NEAR(k->Velocity().x, 0.05f / Time::Step(), 1e-2);
}

TEST(Bodies, NoStepsAtTimeScaleZero) {
    LogWatch log;
    SceneObject& o = FreeBody({0, 0, 0});
    auto* rb = o.GetComponent<Rigidbody>();
    Runtime::Frame();
    rb->SetVelocity({1, 0, 0});
    Time::SetScale(0);
    Runtime::Frames(10);
    EXPECT_EQ(o.Position().x, 0);
    Time::SetScale(1);
    Runtime::Frame();
    // Exactly one step of travel is expected. Time spent at scale zero must not be saved up and
    // replayed once the scale is back at 1.
    EXPECT_NEAR(o.Position().x, Time::Step(), 1e-6);
}

TEST(Bodies, SameInputsGiveBitIdenticalPositionsAfterTenThousandFrames) {
    LogWatch log;
    // Builds the whole scene, runs it and returns seven floats per mover. Creation order is part
    // of the input, and the first four movers must be the characters, because the loop below
    // fetches their drivers by index.
    auto run = [] {
        MakeFloor(20);
        MakeBox("Wall", {20.5f, 2, 0}, {1, 4, 2});
        std::vector<SceneObject*> movers;
        for (int i = 0; i < 4; ++i) {
            SceneObject& c = MakeCharacter({1.f + 3.f * static_cast<float>(i), 2.f + static_cast<float>(i), 0});
            c.GetComponent<CharacterDriver>()->runSpeed = 2.f + static_cast<float>(i);
            movers.push_back(&c);
        }
        for (int i = 0; i < 6; ++i) {
            SceneObject& b = MakeBox("Crate", {2.f + 2.5f * static_cast<float>(i), 4, 0}, {0.8f, 0.8f, 0.8f});
            b.AddComponent<Rigidbody>().Mass = 1.f + static_cast<float>(i);
            b.GetComponent<BoxCollider>()->Material.Bounciness = 0.3f;
            movers.push_back(&b);
        }
        SceneObject& ball = SceneObject::Create("Ball");
        ball.SetPosition({5, 8, 0});
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<Rigidbody>();
        movers.push_back(&ball);
        for (int f = 0; f < 10000; ++f) {
            // Frame 0 counts too, so the characters are reversed before their first step and then
            // again every 700 frames, which keeps them running into crates and walls.
            if (f % 700 == 0)
                for (size_t i = 0; i < 4; ++i) {
                    auto* d = movers[i]->GetComponent<CharacterDriver>();
                    d->runSpeed = -d->runSpeed;
                }
            Runtime::Frame();
        }
        std::vector<float> state;
        for (SceneObject* o : movers) {
            Vec3 p = o->Position();
            Quat q = o->Rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        Scene::Clear();
        // Runs one frame on the emptied scene, so that the second run starts after the first one's
        // objects are gone.
        Runtime::Frame();
        return state;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "value " << i;
    // Something did move: the crates fell and the characters ran.
    EXPECT_LT(first[4 * 7 + 1], 4);
}

TEST(Bodies, FrictionAndBounceFollowTheCombineRules) {
    LogWatch log;
    using C = PhysicsCombine;
    const struct {
        C a, b;
        // When the two sides differ, the stronger rule decides, in the rising order Average,
        // Minimum, Multiply, Maximum. Multiply against Minimum gives 0.2 * 0.6 = 0.12, and Average
        // against Minimum gives 0.2.
        float expected;  // of 0.2 and 0.6
    } rules[] = {{C::Average, C::Average, 0.4f},
                 {C::Average, C::Minimum, 0.2f},
                 {C::Multiply, C::Minimum, 0.12f},
                 {C::Multiply, C::Maximum, 0.6f},
                 {C::Maximum, C::Average, 0.6f}};
    for (auto& r : rules) {
        EXPECT_NEAR(PhysicsMaterial::Combine(0.2f, r.a, 0.6f, r.b), r.expected, 1e-6);
        EXPECT_NEAR(PhysicsMaterial::Combine(0.6f, r.b, 0.2f, r.a), r.expected, 1e-6) << "symmetric";
    }
    // A box sliding on the floor stops with friction and keeps going without.
    const struct {
        float friction;
        C combine;
        bool stops;
    } slides[] = {{0.6f, C::Average, true}, {0, C::Minimum, false}};
    for (auto& s : slides) {
        // At speed 5 the frictionless box covers about 10 units in 120 frames, from x 1 to 11, so
        // a floor of 30 keeps it from running off the end.
        MakeFloor(30);
        SceneObject& o = MakeBox("Slider", {1, 0.5f, 0}, {1, 1, 1});
        auto& rb = o.AddComponent<Rigidbody>();
        rb.Constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ;
        auto* box = o.GetComponent<BoxCollider>();
        box->Material.StaticFriction = box->Material.DynamicFriction = s.friction;
        box->Material.FrictionCombine = s.combine;
        Runtime::Frame();
        rb.SetVelocity({5, 0, 0});
        Runtime::Frames(120);
        if (s.stops)
            EXPECT_NEAR(rb.Velocity().x, 0, 1e-3);
        else
            EXPECT_NEAR(rb.Velocity().x, 5, 1e-3);
        Scene::Clear();
    }
    // A bouncy ball comes back up from the floor.
    MakeFloor(3);
    SceneObject& ball = SceneObject::Create("Ball");
    ball.SetPosition({1.5f, 3, 0});
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.Material.Bounciness = 0.9f;
    sphere.Material.BounceCombine = C::Maximum;
    auto& rb = ball.AddComponent<Rigidbody>();
    float lowest = 3, highestAfter = 0;
    bool bounced = false;
    for (int i = 0; i < 120; ++i) {
        Runtime::Frame();
        // An upward speed above 1 marks the bounce. Heights count towards highestAfter only from
        // then on, or the starting height of 3 would pass the check by itself.
        if (rb.Velocity().y > 1) bounced = true;
        lowest = std::min(lowest, ball.Position().y);
        if (bounced) highestAfter = std::max(highestAfter, ball.Position().y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highestAfter, 2);
    EXPECT_GT(lowest, 0.45f);
}

TEST(Bodies, ABodyUnderAMovingBodyIsCarriedAndKeepsItsOwnMotion) {
    LogWatch log;
    SceneObject& parent = FreeBody({0, 0, 0});
    SceneObject& child = MakeBox("Child", {0, 3, 0}, {1, 1, 1}, false, &parent);
    auto& childBody = child.AddComponent<Rigidbody>();
    childBody.UseGravity = false;
    Runtime::Frame();
    parent.GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
    childBody.SetVelocity({0, 1, 0});
    Runtime::Frames(30);
    const float t = 30 * Time::Step();
    EXPECT_NEAR(parent.Position().x, 2 * t, 1e-4);
    EXPECT_NEAR(child.Position().x, 2 * t, 1e-3) << "carried";
    EXPECT_NEAR(child.Position().y, 3 + t, 1e-3) << "its own motion";
    // The child's velocity leaves out the carrying: it reads its own 1 along y, while its world
    // position also follows the parent's 2 * t along x.
    EXPECT_NEAR(childBody.Velocity().y, 1, 1e-5);
}
