// The heroine's template and the test course load from the game's content and stand on real physics.
#include <gtest/gtest.h>

#include <set>

#include "CourseFixture.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharColliderTriggerCtr.h"
#include "characters/CharCtr.h"
#include "characters/CharHeadTriggerCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/ClimbTriggerCtr.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/TouchWallTriggerCtr.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace {

// Both fixtures use the loaded stage as it stands and add nothing to it, so their names only group
// the tests. Most of the checks are static: objects are found by name or path, and their tags,
// layers, boxes, components and animation states are compared with literals that other code relies
// on. One test sets the heroine up with role data and steps real frames, to show that her physics
// and the course floor work together. A renamed object or a moved layer in the content therefore
// fails here first.
class HeroineTemplate : public coursetest::Stage {};
class TestCourse : public coursetest::Stage {};

}  // namespace

// Existence checks use ASSERT where a later line goes through the pointer or index, and EXPECT
// elsewhere, so that one run reports as many mismatches as it can.
TEST_F(HeroineTemplate, HasTheSensorsBonesAndAStateForEveryNamedState) {
    EXPECT_EQ(kessra->Tag(), "Player");
    EXPECT_EQ(kessra->Layer(), 8);
    // Each row pairs a child's name with a lambda that looks for one component type. The type
    // differs from row to row, so it cannot be plain data; the lambdas capture nothing and so fit
    // a function pointer.
    const struct {
        const char* name;
        bool (*carries)(const zn::SceneObject&);
    } sensors[] = {
        {"TouchWallTrigger", [](const zn::SceneObject& o) { return o.GetComponent<TouchWallTriggerCtr>() != nullptr; }},
        {"LandingTrigger1", [](const zn::SceneObject& o) { return o.GetComponent<LandingTriggerCtr>() != nullptr; }},
        {"ClimbTrigger1", [](const zn::SceneObject& o) { return o.GetComponent<ClimbTriggerCtr>() != nullptr; }},
        {"ClimbTrigger2", [](const zn::SceneObject& o) { return o.GetComponent<ClimbTriggerCtr>() != nullptr; }},
        {"CharColliderTriggerCtr",
         [](const zn::SceneObject& o) { return o.GetComponent<CharColliderTriggerCtr>() != nullptr; }},
        {"HeadTrigger", [](const zn::SceneObject& o) { return o.GetComponent<CharHeadTriggerCtr>() != nullptr; }},
    };
    for (const auto& sensor : sensors) {
        const zn::SceneObject* s = kessra->FindChild(sensor.name);
        ASSERT_NE(s, nullptr) << sensor.name;
        // The parent check demands a direct child: a sensor hung under a bone would move with the
        // animation.
        EXPECT_EQ(s->Parent(), kessra) << sensor.name;
        // Layer 0 holds the floors and the shelf of the course and layer 13 its push box, so a
        // sensor may share neither.
        EXPECT_NE(s->Layer(), 0);
        EXPECT_NE(s->Layer(), 13);
        EXPECT_TRUE(s->GetComponent<zn::BoxCollider>()->IsTrigger) << sensor.name;
        EXPECT_TRUE(sensor.carries(*s)) << sensor.name << " carries its sensor component";
    }
    // LandingTrigger1 already carries one, so a size of 1 rules out a second landing sensor
    // anywhere below her.
    EXPECT_EQ(kessra->GetComponentsInChildren<LandingTriggerCtr>(true).size(), 1u);
    EXPECT_NE(kessra->FindChild("ClimbTarget"), nullptr);
    EXPECT_NE(kessra->FindChild("body"), nullptr);
    // The adjacent literals join into one slash-separated path, so a bone renamed or moved at any
    // step down to the right hand makes the lookup fail.
    EXPECT_NE(kessra->FindChild("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/"
                                "Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand"),
              nullptr);
    const auto* box = kessra->GetComponent<zn::BoxCollider>();
    // The ledge tests put her head point 1.628 above her feet: with feet at 1.5 it lies at 3.128,
    // 0.128 over a top at 3. The body box has to end below that point.
    EXPECT_LT(box->Size.y, 1.628f);
    // Centre minus half the height is the bottom of the box in her own space; a box 1.6 high, for
    // example, needs its centre at 0.8.
    EXPECT_FLOAT_EQ(box->Center.y - box->Size.y / 2, 0) << "origin at the feet";
    const auto* rb = kessra->GetComponent<zn::Rigidbody>();
    EXPECT_FLOAT_EQ(rb->Mass, 100);
    // She falls under her own gravity, so the engine's must stay off or the two would add up.
    EXPECT_FALSE(rb->UseGravity);

    const auto* anim = kessra->GetComponent<zn::Animator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->Controller, nullptr);
    const std::set<std::string> others{"CS_BossOracleS_5", "CS_BossOracleS_5_End"};
    for (const char* name : {"StandBy",
                             "Float",
                             "RunStop",
                             "RunStop2",
                             "Jump1",
                             "Run",
                             "FloatInterupt",
                             "Landing2",
                             "JumpFromWall",
                             "Jump4",
                             "Jump3",
                             "JumpCrushWall",
                             "Climbing",
                             "Jump2",
                             "RunTurn",
                             "Sprint",
                             "Landing1",
                             "Walk",
                             "FloatSprint",
                             "NPCStandBy",
                             "Hprestore_now",
                             "Hprestore_start",
                             "Hprestore_End",
                             "Interupt1",
                             "Interupt0",
                             "Born",
                             "Getup",
                             "FloatKnockdownEnd",
                             "BoundFloat",
                             "Resurrection",
                             "Knockback1",
                             "Knockback0",
                             "Dead2",
                             "FloatKnockdown",
                             "Knockdown",
                             "Coma",
                             "RunTurn02",
                             "Dead",
                             "StandByWalk",
                             "HoldEdge",
                             "Climb",
                             "ClimbEnd",
                             "PushPara",
                             "PullBox",
                             "PushBox",
                             "Getup2",
                             "ClimbDown",
                             "CS_Squat_60021",
                             "CS_Zirireve_10091"}) {
        // States are looked up by the hash of their name. A negative index means there is no such
        // state, and the ASSERT stops the test before that index reaches States().
        const int state = anim->Controller->FindState(zn::Animator::StringToHash(name));
        ASSERT_GE(state, 0) << name;
        EXPECT_NE(anim->Controller->States()[state].clip, nullptr) << name << " has a clip";
    }
    // Parameters are found by hash in the same way, and a negative result means that the
    // controller lacks one.
    for (int hash : {APNH::Moving, APNH::Float, APNH::Jumping, APNH::InClimbing, APNH::IsHoldingEdge, APNH::PushPara})
        EXPECT_GE(anim->Controller->FindParameter(hash), 0);
}

// Role data is filled in before the first frame runs, with current life equal to the limit, so her
// components update with a living role.
TEST_F(HeroineTemplate, StandsOnTheCourseFloorAndFallsUnderHerOwnGravity) {
    auto& holder = zn::Deref(kessra->GetComponent<CharInstanceModel>());
    holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
    holder.RoleStatus->RoleID = 540;
    holder.RoleStatus->FightAttribute->LifeLimit = 100;
    holder.RoleStatus->CurHP = 100;
    // She starts 3 above the floor. At the gravity of 37 named in the jump tests the fall takes
    // about 0.4 s, some 24 frames at 60 a second, so 90 frames leave time to come to rest.
    kessra->SetPosition({2, 3, 0});
    zn::Runtime::Frames(90);
    EXPECT_NEAR(kessra->Position().y, 0, 0.02f) << "on FloorA";
    EXPECT_NEAR(kessra->Position().x, 2, 0.01f);
    // One step of gravity adds about 37 / 60 = 0.62 to the speed, and the tolerance of 0.7 leaves
    // room for it.
    EXPECT_NEAR(kessra->GetComponent<zn::Rigidbody>()->Velocity().y, 0, 0.7f);
}

TEST_F(TestCourse, HoldsEveryKindOfTerrainOnItsLayer) {
    const struct {
        const char* path;
        int layer;
        bool trigger;
    } cases[] = {
        {"Course/FloorA", 0, false},
        {"Course/FloorB", 0, false},
        {"Course/WallLeft", 15, false},
        {"Course/WallRight", 15, false},
        {"Course/LedgeBlock", 0, false},
        {"Course/HangingEdge", 19, true},
        {"Course/Ladder", 11, true},
        {"Course/Shelf", 0, false},
        {"Course/DropPlatform", 22, false},
        {"Course/DropPlatform/CrossTrigger", 16, true},
        {"Course/RidePlatform/Deck", 22, false},
        {"Course/PushBox", 13, false},
    };
    for (const auto& k : cases) {
        // The search starts at the Course object itself, so the first 7 characters, "Course/", are
        // cut off: "Course/DropPlatform/CrossTrigger" becomes "DropPlatform/CrossTrigger".
        const zn::SceneObject* o = zn::Deref(zn::Scene::Find("Course")).FindChild(std::string(k.path).substr(7));
        ASSERT_NE(o, nullptr) << k.path;
        EXPECT_EQ(o->Layer(), k.layer) << k.path;
        EXPECT_EQ(zn::Deref(o->GetComponent<zn::BoxCollider>()).IsTrigger, k.trigger) << k.path;
        // Play happens in the plane z = 0, so a piece set off that plane could be missed by her
        // box.
        EXPECT_NEAR(o->Position().z, 0, 1e-6) << k.path;
    }
    EXPECT_NE(zn::Scene::Find("PushBox")->GetComponent<zn::Rigidbody>(), nullptr);

    // Kinds and materials for the sounds of steps, climbs and wall contacts.
    const std::pair<const char*, const char*> tags[] = {{"FloorA", "RockGround"},
                                                        {"FloorB", "RockGround"},
                                                        {"Ladder", "WoodLadder"},
                                                        {"WallLeft", "RockLadder"},
                                                        {"WallRight", "MetalLadder"}};
    // The two walls share layer 15, so the tag is what tells their materials apart.
    for (const auto& [name, tag] : tags) EXPECT_EQ(zn::Deref(zn::Scene::Find(name)).Tag(), tag) << name;
    // The ladder reaches above the shelf and overlaps its left end, so the climb off its top lands on the shelf.
    const zn::Bounds ladder = zn::Scene::Find("Ladder")->GetComponent<zn::BoxCollider>()->WorldBounds();
    const zn::Bounds shelf = zn::Scene::Find("Shelf")->GetComponent<zn::BoxCollider>()->WorldBounds();
    EXPECT_GT(ladder.Max().y, shelf.Max().y);
    // Together with the next check this places the overlap: the ladder starts no more than 0.01
    // right of the shelf's left end and reaches over 0.5 past it.
    EXPECT_GT(ladder.Max().x, shelf.Min().x + 0.5f);
    EXPECT_LT(ladder.Min().x, shelf.Min().x + 0.01f);
}
