/*
 * Runs ray and overlap queries against small scenes of boxes and spheres whose answers can be
 * worked out by hand. The objects are placed and queried at once, with no frame in between, so a
 * query has to see a collider as soon as it is created, moved or scaled. Results become lists of
 * object names, and comparing those lists checks the order of the hits as well as which objects
 * were found.
 */
#include "PhysicsFixture.h"

using namespace zn;
using namespace zn::test;

namespace {

// Keeps the query's order and any duplicates, so an object reported twice would fail the
// comparison.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.object->Name());
    return out;
}

std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->Owner().Name());
    return out;
}

}  // namespace

TEST(Rays, TakeAMaskALengthAndTriggersOnRequest) {
    LogWatch log;
    MakeBox("Near", {2, 0, 0}, {1, 1, 1}).SetLayer(1);
    MakeBox("Zone", {4, 0, 0}, {1, 1, 1}, true).SetLayer(2);
    SceneObject& ball = SceneObject::Create("Far");
    ball.SetPosition({6, 0, 0});
    ball.AddComponent<SphereCollider>().Radius = 0.5f;
    // Along x the surfaces start at 1.5 (Near), 3.5 (Zone) and 5.5 (Far). A length of 3.6
    // therefore just reaches Zone, and 1.4 falls short of Near. Far is never given a layer and is
    // found through bit 0.
    const struct {
        int mask;
        bool triggers;
        float length;
        std::vector<std::string> hits;
    } cases[] = {
        {Physics::kAllLayers, true, 100, {"Near", "Zone", "Far"}},
        {Physics::kAllLayers, false, 100, {"Near", "Far"}},
        {1 << 2, true, 100, {"Zone"}},
        {(1 << 0) | (1 << 2), true, 100, {"Zone", "Far"}},
        {Physics::kAllLayers, true, 3.6f, {"Near", "Zone"}},
        {Physics::kAllLayers, true, 1.4f, {}},
    };
    for (auto& c : cases) {
        auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, c.length, c.mask, c.triggers);
        EXPECT_EQ(Names(hits), c.hits) << c.mask << " " << c.length;
        RaycastHit nearest;
        // The single-hit query must agree with the full list: false exactly when the list is
        // empty, otherwise its first entry.
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, {1, 0, 0}, nearest, c.length, c.mask, c.triggers), !c.hits.empty());
        if (!c.hits.empty()) {
            EXPECT_EQ(nearest.object->Name(), c.hits.front());
        }
    }
    // The direction has length 2, yet the distances below stay in world units: 1.5, not 0.75.
    auto hits = Physics::RaycastAll({0, 0, 0}, {2, 0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5);
    EXPECT_TRUE(NearlyEqual(hits[0].point, {1.5f, 0, 0}));
    EXPECT_TRUE(NearlyEqual(hits[0].normal, {-1, 0, 0}));
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-5);
    EXPECT_TRUE(NearlyEqual(hits[2].normal, {-1, 0, 0}));
    EXPECT_FALSE(hits[0].rigidbody);
}

TEST(Rays, MissTheColliderTheyStartInAndFollowRotationAndScale) {
    LogWatch log;
    MakeBox("Room", {0, 0, 0}, {4, 4, 4});
    SceneObject& ball = SceneObject::Create("Ball");
    ball.AddComponent<SphereCollider>().Radius = 1;
    // The origin lies inside both shapes, and their far sides are not reported either.
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 1, 0}).empty());
    // Seen from outside, both are there.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 20)), (std::vector<std::string>{
                                                                          "Room",
                                                                          "Ball",
                                                                      }));
    SceneObject& tilted = MakeBox("Tilted", {10, 0, 0}, {1, 1, 1});
    tilted.SetEuler({0, 0, 45});
    tilted.SetLocalScale({2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    // Scaled to side 2 and turned by 45 degrees, the box points a corner up, √2 above its centre.
    // The ray meets that corner, so either slanted face may give the normal; hence the abs below.
    EXPECT_NEAR(hit.point.y, std::sqrt(2.f), 1e-4);
    EXPECT_NEAR(std::abs(hit.normal.x), std::sqrt(0.5f), 1e-4);
    Bounds b = tilted.GetComponent<BoxCollider>()->Bounds();
    EXPECT_TRUE(NearlyEqual(b.extents, Vec3(std::sqrt(2.f), std::sqrt(2.f), 1), 1e-4f));
}

TEST(Overlaps, FindCollidersInABoxOrSphere) {
    LogWatch log;
    MakeBox("A", {0, 0, 0}, {1, 1, 1});
    MakeBox("B", {3, 0, 0}, {1, 1, 1}, true).SetLayer(4);
    SceneObject& ball = SceneObject::Create("C");
    ball.SetPosition({0, 3, 0});
    ball.AddComponent<SphereCollider>();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), (std::vector<std::string>{"A"}));
    // The nearest points of A and B are √2, about 1.41, away. C's centre is about 2.12 away, so
    // its default radius must make up the last 0.42.
    EXPECT_EQ(Names(Physics::OverlapSphere({1.5f, 1.5f, 0}, 1.7f)), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({1.5f, 1.5f, 0}, 1.6f, 1 << 4)), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({1.5f, 1.5f, 0}, 1.7f, Physics::kAllLayers, false)),
              (std::vector<std::string>{"A", "C"}));
    // The second argument holds half extents: 0.9 spans x from 0.6 to 2.4, between the faces at
    // 0.5 and 2.5, while 1.1 spans 0.4 to 2.6 and touches both.
    EXPECT_EQ(Names(Physics::OverlapBox({1.5f, 0, 0}, {0.9f, 0.1f, 0.1f})), (std::vector<std::string>{}));
    EXPECT_EQ(Names(Physics::OverlapBox({1.5f, 0, 0}, {1.1f, 0.1f, 0.1f})), (std::vector<std::string>{"A", "B"}));
    // Turned by 45 degrees the same box reaches farther along x.
    EXPECT_EQ(Names(Physics::OverlapBox({1.5f, 0, 0}, {0.75f, 0.75f, 0.1f}, FromEuler({0, 0, 45}))),
              (std::vector<std::string>{"A", "B"}));
}
