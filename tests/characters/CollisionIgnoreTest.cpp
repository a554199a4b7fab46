// Collisions between characters switched off and on, pass-through platforms, the body box and terrain probes.
#include <gtest/gtest.h>

#include <limits>

#include "BodyStage.h"

using namespace bodytest;

namespace {
// Asks physics about the pair itself. A character's own list may say otherwise, so the tests look
// at both.
bool Ignoring(const CharCtr& a, const CharCtr& b) {
    return zn::Physics::IsIgnoringCollision(*a.charCollider, *b.charCollider);
}
}  // namespace

class CharCollisions : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        hero = &MakePlayer({0, 0, 0});
        a = &MakeChar("Slime_1", "Slime", {10, 0, 0});
        b = &MakeChar("Slime_2", "Slime", {20, 0, 0});
        hero->m_CharGUID = 1;
        a->m_CharGUID = 2;
        b->m_CharGUID = 3;
    }
    CharCtr *hero = nullptr, *a = nullptr, *b = nullptr;
};

// Closing a's window takes the heroine, GUID 1, off a's list, so IsIgnoreCharCollision turns false
// while physics still lets the two pass through each other. Neither answer can be used in place of
// the other.
TEST_F(CharCollisions, AWindowPassesThroughEveryCharacterAndAMonsterClosingItFreesNobody) {
    a->IgnoreCharCollider(2);
    b->IgnoreCharCollider(2);
    EXPECT_FLOAT_EQ(a->IgnoreCharColliderLastTime, 2);
    ASSERT_EQ(a->IgnoreCharColliderList.size(), 2u);
    EXPECT_EQ(a->IgnoreCharColliderList[0].first, 3);  // the monsters first, then the heroine
    EXPECT_EQ(a->IgnoreCharColliderList[1].first, 1);
    EXPECT_TRUE(a->IsIgnoreCharCollision(hero->OwnerRef()));
    EXPECT_TRUE(Ignoring(*a, *b));
    EXPECT_TRUE(Ignoring(*a, *hero));

    a->IgnoreCharCollider(0);
    EXPECT_EQ(a->IgnoreCharColliderLastTime, 0);
    // A closing monster window leaves it passing through the heroine and keeps the other monster listed.
    EXPECT_TRUE(Ignoring(*a, *hero));
    EXPECT_TRUE(Ignoring(*a, *b));
    ASSERT_EQ(a->IgnoreCharColliderList.size(), 1u);
    EXPECT_EQ(a->IgnoreCharColliderList[0].first, 3);
    EXPECT_FALSE(a->IsIgnoreCharCollision(hero->OwnerRef()));
}

// Her closing call decides each pair by the other character's list: a does not list her, so that
// pair collides again; b does, so that pair stays ignored. Her own list empties either way.
TEST_F(CharCollisions, TheHeroineClosingHerWindowFreesThoseThatNoLongerPassThroughHer) {
    hero->IgnoreCharCollider(1);
    b->IgnoreCharCollider(1);  // b still lists her
    ASSERT_EQ(hero->IgnoreCharColliderList.size(), 2u);
    hero->CancelIgnoreCharCollider();
    EXPECT_FALSE(Ignoring(*hero, *a));
    EXPECT_TRUE(Ignoring(*hero, *b));
    EXPECT_TRUE(hero->IgnoreCharColliderList.empty());
}

TEST_F(CharCollisions, SkippedAreTheInactiveTheColliderlessAndTheRoleThatNeverCollides) {
    b->Owner().SetActive(false);
    a->IgnoreCharCollider(1);
    EXPECT_FALSE(a->IsIgnoreCharCollision(b->OwnerRef()));
    b->Owner().SetActive(true);
    b->charCollider->SetEnabled(false);
    a->IgnoreCharCollider(1);
    EXPECT_FALSE(a->IsIgnoreCharCollision(b->OwnerRef()));

    // For this role the cancel changes nothing: the window still shows its 1 s and the pair is
    // still ignored.
    CharCtr& ghost = MakeChar("Ghost_1", "Ghost", {30, 0, 0});
    ghost.m_CharGUID = 4;
    ghost.IgnoreCharCollider(1);
    ghost.CancelIgnoreCharCollider();
    EXPECT_FLOAT_EQ(ghost.IgnoreCharColliderLastTime, 1);
    EXPECT_TRUE(Ignoring(ghost, *hero));
}

// The window is tied to the listed states, not to a duration, so its time is set to the largest
// float. Going from Knockdown to Knockback0 stays within the list and keeps it open; StandBy is
// not listed, so the time returns to 0.
TEST_F(CharCollisions, AKnockDownStateOpensAnEndlessWindowAndLeavingItClosesIt) {
    a->MotionIgnoreCharColliderList = {"Knockback0", "Knockback1", "Knockdown", "FloatKnockdown", "FloatKnockdownEnd"};
    Show(*a, ASNH::Knockdown);
    a->CheckInMotionIgnoreCharCollider();
    EXPECT_TRUE(a->InMotionIgnoreCharCollider);
    EXPECT_EQ(a->IgnoreCharColliderLastTime, std::numeric_limits<float>::max());
    EXPECT_TRUE(Ignoring(*a, *hero));
    Show(*a, ASNH::Knockback0);
    a->CheckInMotionIgnoreCharCollider();
    EXPECT_EQ(a->IgnoreCharColliderLastTime, std::numeric_limits<float>::max());
    Show(*a, ASNH::StandBy);
    a->CheckInMotionIgnoreCharCollider();
    EXPECT_FALSE(a->InMotionIgnoreCharCollider);
    EXPECT_EQ(a->IgnoreCharColliderLastTime, 0);
    EXPECT_TRUE(Ignoring(*a, *hero));  // the monster keeps passing through her
}

// The trigger is a child of the platform, and the collider recorded and ignored is the parent's,
// not the trigger's own.
TEST_F(CharCollisions, APassThroughPlatformIsIgnoredWhileItsTriggerIsTouched) {
    zn::SceneObject& platform = MakeBox("Platform", {0, 2, 0}, {4, 0.2f, 1}, 22);
    zn::SceneObject& pass = zn::SceneObject::Create("PassThrough", &platform);
    pass.SetLayer(16);
    pass.SetLocalPosition({0, -2, 0});
    pass.SetLocalScale({1, 10, 1});
    pass.AddComponent<zn::BoxCollider>().IsTrigger = true;
    Frames(2);
    ASSERT_EQ(hero->IgnorePlatformColliderDic.size(), 1u);
    const auto& [collider, record] = hero->IgnorePlatformColliderDic[0];
    EXPECT_EQ(collider.Get(), platform.GetComponent<zn::Collider>());
    EXPECT_EQ(record->CurrentColliderFrame, static_cast<float>(zn::Time::FrameCount()));
    EXPECT_TRUE(zn::Physics::IsIgnoringCollision(*hero->charCollider, *platform.GetComponent<zn::Collider>()));
}

// Both boxes stand on the feet: 0.9 high with its centre at 0.45, or 1.6 high with its centre at
// 0.8, puts the bottom at 0. GetColliderMiddle answers in world space, and gives zero for an
// object without a collider, which a caller cannot tell from a middle at the origin.
TEST_F(CharCollisions, TheBodyBoxComesBackAndItsMiddleIsFound) {
    hero->m_CharNormalColliderCenter = {0, 0.8f, 0};
    hero->m_CharNormalColliderSize = {0.6f, 1.6f, 1};
    hero->SetBoundingBox(0.5f, 0.9f);
    EXPECT_FLOAT_EQ(hero->BoundingBoxChangeLastTime, 0.5f);
    EXPECT_FLOAT_EQ(hero->BoundingBoxChangeHeight, 0.9f);
    auto* box = hero->Owner().GetComponent<zn::BoxCollider>();
    box->Size = {0.6f, 0.9f, 1};
    box->Center = {0, 0.45f, 0};
    hero->RecoverCollider();
    EXPECT_EQ(box->Size, zn::Vec3(0.6f, 1.6f, 1));
    EXPECT_EQ(box->Center, zn::Vec3(0, 0.8f, 0));
    EXPECT_TRUE(zn::NearlyEqual(CharCtr::GetColliderMiddle(a->OwnerRef()), {10, 0.8f, 0}));
    EXPECT_EQ(CharCtr::GetColliderMiddle(zn::SceneObject::Create("Bare")), zn::Vec3(0));
}

TEST_F(CharCollisions, ALineBetweenTwoCharactersIsBlockedByWallsAndLedges) {
    const struct {
        int layer;
        bool blocked;
    } cases[] = {{0, true}, {13, true}, {15, true}, {19, true}, {11, false}, {8, false}};
    for (const auto& k : cases) {
        zn::SceneObject& wall = MakeBox("Between", {5, 1, 0}, {0.5f, 4, 1}, k.layer);
        EXPECT_EQ(hero->CheckObstacle(a->OwnerRef()), k.blocked) << k.layer;
        // Removed at once because no frame runs between cases; the wall of layer 19 left standing
        // would block the line for layer 11 too.
        zn::SceneObject::DestroyNow(wall);
    }
    EXPECT_FALSE(hero->CheckObstacle(a->OwnerRef(), 1 << 15));
}

class Probes : public Stage {};

// Layer 15 counts as a wall for BehindTheWall but not for BackIsWall, while layer 0 counts for
// both. BackIsWallOrCliff follows BackIsWall, so it misses layer 15 as well. A boss gets true from
// FrontIsNotCliff at the same edge where the slime gets false.
TEST_F(Probes, CliffsAndWallsAheadAndBehind) {
    // The floor ends 0.2 ahead of the character; behind it goes on or drops at 0.2, with a wall 0.75 behind or not.
    const struct {
        const char* what;
        bool floorBehind, boss;
        int wallLayer;  // -1: none
        bool frontNotCliff, backCliff, backWall, backWallOrCliff, behindTheWall;
    } cases[] = {
        {"floor behind", true, false, -1, false, false, false, false, false},
        {"a drop behind", false, false, -1, false, true, false, true, false},
        {"a wall behind", true, false, 15, false, false, false, false, true},
        {"level geometry behind", true, false, 0, false, false, true, true, true},
        {"a boss at the edge", true, true, -1, true, false, false, false, false},
    };
    float x = 0;
    for (const auto& k : cases) {
        // Nothing is destroyed between cases, so the 50 units keep one case's floor and wall out
        // of reach of the next.
        x += 50;
        if (k.floorBehind) {
            // The right edge is x - 3.3 + 3.5 = x + 0.2, the same as that of the short floor, so
            // the view ahead does not differ between the cases.
            MakeBox("Floor", {x - 3.3f, -0.5f, 0}, {7, 1, 1}, 0);
        } else {
            MakeBox("Floor", {x, -0.5f, 0}, {0.4f, 1, 1}, 0);
        }
        if (k.wallLayer >= 0) MakeBox("Wall", {x - 1, 1, 0}, {0.5f, 2, 1}, k.wallLayer);
        CharCtr& c = MakeChar("Walker", k.boss ? "Golem" : "Slime", {x, 0, 0});
        Frames(1);
        EXPECT_EQ(c.FrontIsNotCliff(0.1f), k.frontNotCliff) << k.what;
        EXPECT_EQ(c.BackIsCliff(0.5f), k.backCliff) << k.what;
        EXPECT_EQ(c.BackIsWall(0.5f), k.backWall) << k.what;
        EXPECT_EQ(c.BackIsWallOrCliff(0.5f), k.backWallOrCliff) << k.what;
        EXPECT_EQ(c.BehindTheWall(0.5f), k.behindTheWall) << k.what;
    }
}

// An answer is kept for the whole frame whatever distance is asked next, so two distances cannot
// be compared within one frame. The Frames(1) calls are what make each new question count.
TEST_F(Probes, TheFrontProbeAnswersOnceAFrameAndWithoutABoxLooksAFixedDistance) {
    MakeBox("Floor", {0, -0.5f, 0}, {1, 1, 1}, 0);  // ends 0.5 ahead
    CharCtr& c = MakeChar("Walker", "Slime", {0, 0, 0});
    Frames(1);
    EXPECT_TRUE(c.FrontIsNotCliff(0.1f));
    EXPECT_TRUE(c.FrontIsNotCliff(2)) << "the first answer of the frame";
    Frames(1);
    EXPECT_FALSE(c.FrontIsNotCliff(2));
    // Without a box: 0.3 whatever is asked.
    zn::SceneObject::DestroyNow(*c.Owner().GetComponent<zn::BoxCollider>());
    c.charCollider = {};
    Frames(1);
    EXPECT_TRUE(c.FrontIsNotCliff(2));
    // The floor ends 0.5 behind as well, yet without a box the answer is false.
    EXPECT_FALSE(c.BackIsWallOrCliff(5));
}
