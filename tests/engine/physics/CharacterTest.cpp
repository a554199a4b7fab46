/*
 * Checks that a box-shaped character driven by CharacterDriver runs, lands, stops, slides, rides
 * and pushes without snags, sinking or jitter. Each test sets up a floor or deck, sets the
 * driver's speed or the body's velocity and steps frame by frame. Several tests assert or track
 * extremes after every frame, because a fault lasting one step would no longer show in the final
 * position. Expected x positions are a wall's face minus 0.3, half the character's width.
 */
#include "PhysicsFixture.h"

using namespace zn;
using namespace zn::test;

namespace {

// Takes the collider to be centred on the object, upright and unscaled, so the lowest point lies
// half its height below the position. Floors have their top at y 0, so a standing character gives
// about 0.
float Bottom(const SceneObject& character) {
    return character.Position().y - character.GetComponent<BoxCollider>()->Size.y * 0.5f;
}

// Moves its object every frame, like a platform that a tween drives.
struct Mover : Component {
    Vec3 perFrame{0};
    // Writes the transform directly instead of going through a body, so whatever rides on this
    // object gets no velocity from it.
    void OnFrame() override { Owner().Translate(perFrame); }
};

}  // namespace

TEST(Character, RunsOverOneHundredAdjoiningFloorBoxesWithoutASnag) {
    LogWatch log;
    MakeFloor(100);
    // Facing right, and facing left as the game turns its characters: half a turn about y.
    const struct { float startX, speed, turn; } runs[] = {{0.5f, 8, 0}, {99.5f, -8, 180}, {0.5f, 14, 0}};
    for (auto& run : runs) {
        SceneObject& c = MakeCharacter({run.startX, 0, 0});
        c.SetLocalEuler({0, run.turn, 0});
        c.GetComponent<CharacterDriver>()->runSpeed = run.speed;
        auto* rb = c.GetComponent<Rigidbody>();
        Runtime::Frames(10);
        float lastX = c.Position().x;
        while (c.Position().x < 98 && c.Position().x > 2) {
            Runtime::Frame();
            ASSERT_NEAR(rb->Velocity().x, run.speed, 1e-3) << "at x " << c.Position().x;
            // A body can report the right velocity while a seam holds it back, so the distance
            // covered is checked too: at speed 14 that is about 0.233 a frame.
            ASSERT_NEAR(c.Position().x - lastX, run.speed * Time::Step(), 1e-3) << "at x " << c.Position().x;
            ASSERT_NEAR(Bottom(c), 0, 0.02) << "at x " << c.Position().x;
            lastX = c.Position().x;
        }
        SceneObject::Destroy(c);
        // Destroy takes effect later, so this frame lets the old character go before the next one
        // appears on the same floor.
        Runtime::Frame();
    }
}

TEST(Character, LandsFromFourteenUnitsASecondWithoutSinking) {
    LogWatch log;
    MakeFloor(3);
    // Started so that the step before touching leaves a gap smaller than one step's fall.
    const struct { float height; } cases[] = {{5.f}, {5.1f}, {5.17f}, {3.33f}};
    for (auto [height] : cases) {
        SceneObject& c = MakeCharacter({1.5f, height, 0});
        auto* rb = c.GetComponent<Rigidbody>();
        rb->SetVelocity({0, -14, 0});
        float lowest = height;
        for (int i = 0; i < 120; ++i) {
            Runtime::Frame();
            // Keeps the deepest point of the whole fall, since a character that sinks and is
            // pushed out again would pass the final check.
            lowest = std::min(lowest, Bottom(c));
        }
        EXPECT_GT(lowest, -0.01f) << "from " << height;
        EXPECT_NEAR(Bottom(c), 0, 0.01f) << "from " << height;
        EXPECT_NEAR(rb->Velocity().y, 0, 0.5f);
        SceneObject::Destroy(c);
        Runtime::Frame();
    }
}

TEST(Character, StillStopsAtARealStep) {
    LogWatch log;
    MakeFloor(10);
    MakeBox("Step", {7.5f, 0.1f, 0}, {1, 0.2f, 2});
    SceneObject& c = MakeCharacter({1, 0, 0});
    c.GetComponent<CharacterDriver>()->runSpeed = 6;
    Runtime::Frames(120);
    // The step's left face is at 7.5 - 0.5 = 7. At speed 6 the character would cover 12 units in
    // 120 frames, so ending at 6.7 means that the 0.2 high step stopped it.
    EXPECT_NEAR(c.Position().x, 7 - 0.3f, 0.02f);
    EXPECT_NEAR(Bottom(c), 0, 0.02f);
}

TEST(Character, SlidesDownAWallOfStackedBoxesWithoutSticking) {
    LogWatch log;
    MakeFloor(4);
    for (int i = 0; i < 10; ++i) MakeBox("Wall", {3.5f, 0.5f + static_cast<float>(i), 0}, {1, 1, 2});
    SceneObject& c = MakeCharacter({2.6f, 8, 0});
    c.GetComponent<CharacterDriver>()->runSpeed = 5;
    // Puts the driver's limit on falling speed out of reach, so that only the wall could slow the
    // fall.
    c.GetComponent<CharacterDriver>()->maxFall = -1000;
    auto* rb = c.GetComponent<Rigidbody>();
    float lastY = c.Position().y;
    // Twenty-five steps take about 0.42 seconds and drop the character some 3.2 units from 8, past
    // several seams between boxes but well short of the floor.
    for (int i = 1; i <= 25; ++i) {
        Runtime::Frame();
        float t = static_cast<float>(i) * Time::Step();
        // Free fall under the body's own gravity, within a step's worth of the exact value.
        EXPECT_NEAR(rb->Velocity().y, -37 * t, 37 * Time::Step() * 1.01f) << "step " << i;
        EXPECT_LT(c.Position().y, lastY) << "step " << i;
        EXPECT_LE(c.Position().x, 3 - 0.3f + 0.02f);
        lastY = c.Position().y;
    }
    EXPECT_GT(c.Position().x, 3 - 0.3f - 0.05f) << "pressed against the wall";
}

TEST(Character, RidesAMovingParent) {
    LogWatch log;
    SceneObject& ship = SceneObject::Create("Ship");
    MakeBox("Deck", {0, -0.5f, 0}, {20, 1, 2}, false, &ship);
    auto& mover = ship.AddComponent<Mover>();
    SceneObject& c = MakeCharacter({0, 0, 0});
    Runtime::Frames(10);
    // Joined only after ten frames of settling and while the ship is still at rest, so the local
    // position taken next is a settled one to compare with.
    c.SetParent(&ship);
    const Vec3 start = c.LocalPosition();
    mover.perFrame = {0.05f, 0.01f, 0};
    for (int i = 0; i < 120; ++i) {
        Runtime::Frame();
        ASSERT_NEAR(c.LocalPosition().x, start.x, 1e-3) << "frame " << i;
        ASSERT_NEAR(c.LocalPosition().y, start.y, 0.02f) << "frame " << i;
    }
    // 120 frames of 0.05 each make 6, which confirms that the ship really moved under the
    // character.
    EXPECT_NEAR(ship.Position().x, 6, 1e-3);
}

TEST(Character, PushesAgainstAVeryHeavyBoxWithoutJitter) {
    LogWatch log;
    MakeFloor(10);
    SceneObject& crate = MakeBox("Crate", {4, 1, 0}, {2, 2, 2});
    auto& heavy = crate.AddComponent<Rigidbody>();
    heavy.Mass = 5e9f;
    // Movement along x stays free, so the crate is held by its mass and friction and not by a
    // constraint.
    heavy.Constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
    SceneObject& c = MakeCharacter({1, 0, 0});
    c.GetComponent<CharacterDriver>()->runSpeed = 3;
    // The crate's face is at x 3, so the character needs 1.7 units to reach it. Ninety frames at
    // speed 3 allow 4.5, so measuring starts well after contact.
    Runtime::Frames(90);
    const Vec3 crateStart = crate.Position();
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 120; ++i) {
        Runtime::Frame();
        lo = std::min(lo, c.Position().x);
        hi = std::max(hi, c.Position().x);
        ASSERT_NEAR(Bottom(c), 0, 0.02f);
    }
    EXPECT_NEAR(hi, 3 - 0.3f, 0.02f) << "stands at the crate";
    EXPECT_LT(hi - lo, 1e-3f) << "jitter";
    EXPECT_LT(glm::length(crate.Position() - crateStart), 1e-3f);
}

TEST(Character, ChildTriggersReportStayInEveryStepAtRest) {
    LogWatch log;
    MakeFloor(3);
    SceneObject& c = MakeCharacter({1.5f, 0, 0});
    SceneObject& feet = MakeBox("LandingTrigger", {0, -0.8f, 0}, {0.4f, 0.2f, 0.4f}, true, &c);
    // Around x 1.5 this trigger spans 1.1 to 1.9 and stays over one floor box of unit width.
    // Across a seam it would report two stays a step and break the exact counts below.
    SceneObject& body = MakeBox("BodyTrigger", {0, 0, 0}, {0.8f, 1.7f, 0.8f}, true, &c);
    auto& feetLog = feet.AddComponent<ContactRecorder>();
    auto& bodyLog = body.AddComponent<ContactRecorder>();
    Runtime::Frames(30);
    feetLog.reports.clear();
    bodyLog.reports.clear();
    const int steps = 300;
    Runtime::Frames(steps);
    EXPECT_EQ(feetLog.Count("trigger stay"), steps);
    EXPECT_EQ(bodyLog.Count("trigger stay"), steps);
    // The total equals the number of stays, so no exit or second enter slipped in between them.
    EXPECT_EQ(feetLog.reports.size(), static_cast<size_t>(steps));
    for (auto& r : bodyLog.reports) EXPECT_EQ(r.other, "Floor");
}
