// Side barriers, skill obstacles, obstacle-effect markers and the missiles' contact triggers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/PlayerStopCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/ObstacleBaseOnSideCtr.h"
#include "combat/SkillAreaPoolManager.h"
#include "combat/SkillObjectStage.h"
#include "combat/SkillObstacleCtr.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "engine/physics/Physics.h"
#include "npc/CharPartCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace {

using Model::Entity::CampType;
using Model::Entity::StatusFuncType;
using zn::SceneObject;
using zn::Vec3;

// The tests share a heroine at x 0 on the player side and a monster at x 6 on the other. They
// raise walls through SkillEventsAct, then either run frames or hand a contact straight to a
// handler such as OnTriggerEnter, AreaTriggerStay or DestroySelf, which needs no real overlap in
// the physics. Whether something has ended is read from an ObjRef, which turns false once its
// object is destroyed.
class Barrier : public zn::test::SkillObjectStage {
protected:
    void SetUp() override {
        SkillObjectStage::SetUp();
        // Later checks are built on these numbers: the offset of 1.5 puts the heroine's wall at x
        // 1.5, and the x scale of 0.5 goes with the reach of 0.25 expected of a defending
        // obstacle. Change them and those expectations must change too.
        Write("Prefabs/SkillArea/Wall.object",
              R"({"position": [1.5, 0.5, 0], "scale": [0.5, 3, 2], "components": [{"component": "BoxCollider"}]})");
        // The 2 is the area's width; the mirror test expects a spawned area half of it, 1, beyond
        // the wall.
        AreaTemplate("MirrorArea", 2);
        heroine = Fighter(kHeroine, 0, CampType::Player);
        monster = Fighter(kMonster, 6, CampType::Monster);
    }

    // Raises a barrier with the caster also serving as the object it is attached to. Tests that
    // need a different father, such as a missile, call SkillEventsAct::ObstacleBaseOnSide
    // themselves. Fails through Deref if no barrier came into being.
    ObstacleBaseOnSideCtr& Side(const ObjRef& caster, float time = 5, bool clear = true, bool mirror = false,
                                const std::string& ids = "", float fCool = 0, float bCool = 0,
                                const std::string& destroyEvent = "", bool follow = false) {
        SkillEventsAct::ObstacleBaseOnSide(caster, caster, time, clear, "Wall", follow, mirror, "Front", "Back", ids,
                                           fCool, bCool, destroyEvent);
        ObstacleBaseOnSideCtr* made = nullptr;
        // The loop keeps the last one found, so with several barriers standing the result is the
        // new one as long as the search lists them in order of creation.
        for (ObstacleBaseOnSideCtr* b : zn::Scene::FindComponents<ObstacleBaseOnSideCtr>()) made = b;
        return zn::Deref(made, "barrier");
    }
    static zn::Collider& ColliderOf(const SceneObject& o) { return zn::Deref(o.GetComponent<zn::Collider>()); }

    // An attack area of an owner standing at x.
    static AreaDetectionCtr& Area(const ObjRef& owner, float x, int skill = 10091) {
        SceneObject& o = SceneObject::Create("Slash_Front_Area");
        o.SetLayer(9);
        o.SetPosition(Vec3(x, 1, 0));
        o.SetLocalScale(Vec3(1, 1, 1));
        auto& area = o.AddComponent<AreaDetectionCtr>();
        area.Init(owner, false);
        area.m_LifeTime = 5;
        auto hit = std::make_shared<SkillEventAnalysisInfo>();
        hit->EventName = "HPChange";
        hit->SkillID = skill;
        auto other = std::make_shared<SkillEventAnalysisInfo>();
        other->EventName = "HPChange";
        other->SkillID = skill;
        // Two separate hits, so that a test can watch an obstacle strip them one by one: 2, then
        // 1, then 0.
        area.m_FullEventInfoList = {hit, other};
        return area;
    }

    ObjRef heroine, monster;
};

// The controller sits on the first child, a trigger that notices missiles and areas; the second
// child is a solid copy without a controller. Both copies take the side's layer, 25 for the
// heroine's side and 26 for the monster's, while the root keeps layer 2.
TEST_F(Barrier, ASideBarrierIsARootAndTwoCopiesOnTheLayerOfItsCastersSide) {
    ObstacleBaseOnSideCtr& mine = Side(heroine);
    SceneObject& root = *mine.Root();
    EXPECT_EQ(root.Name(), "Wall(Clone)");
    EXPECT_EQ(root.Layer(), 2);
    EXPECT_FALSE(ColliderOf(root).IsTrigger);
    EXPECT_EQ(root.Position(), Vec3(1.5f, 0.5f, 0)) << "the template's offset ahead of the caster";
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(&mine.Owner(), root.Children()[0]);
    EXPECT_EQ(mine.Owner().Layer(), 25);
    EXPECT_TRUE(ColliderOf(mine.Owner()).IsTrigger);
    const SceneObject& solid = *root.Children()[1];
    EXPECT_EQ(solid.Layer(), 25);
    EXPECT_FALSE(ColliderOf(solid).IsTrigger);
    EXPECT_FALSE(solid.GetComponent<ObstacleBaseOnSideCtr>());

    // Facing the other way, the monster at x 6 gets its wall at 6 - 1.5 = 4.5 instead of 7.5. The
    // facing has to be set before the barrier is raised, as the position is checked straight
    // after.
    monster->GetComponent<CharCtr>()->m_CharStatesParams->IsCharForword = false;
    ObstacleBaseOnSideCtr& theirs = Side(monster);
    EXPECT_EQ(theirs.SideLayer, 26);
    EXPECT_EQ(theirs.Root()->Position(), Vec3(4.5f, 0.5f, 0)) << "mirrored by the caster's facing";
    EXPECT_FALSE(theirs.m_Forward);

    // The missing template logs an error of the engine's own besides the message checked below, so
    // it is announced before the call.
    log.Expect("no SceneObject asset");
    SkillEventsAct::ObstacleBaseOnSide(heroine, heroine, 5, true, "NoWall", false, false, "", "", "", 0, 0, "");
    EXPECT_TRUE(Logged("Don't find SkillArea:NoWall"));
}

// Bodies meet the root and no one meets the solid copy; those the barrier may not stop (breaking mirrors, a main
// body that cannot be hit, a plant) pass the root too, and so do their body parts and stops. A following barrier
// never stops its launcher.
TEST_F(Barrier, WhoPassesASideBarrierAndWhoIsStoppedByIt) {
    const ObjRef plain = Fighter(kMonster, 8, CampType::Monster, "Plain");
    const ObjRef breaker = Fighter(kMonster, 9, CampType::Monster, "Breaker");
    GiveStatus(breaker, StatusFuncType::InvalidMirror);
    const ObjRef ghost = Fighter(kGhost, 10, CampType::Monster, "Ghost");
    const ObjRef sprout = Fighter(kMonster, 11, CampType::Monster, "Sprout");
    // A body part has a collider of its own and names its character through CharObj; it has to
    // share the plant's exemption although it is a separate object.
    SceneObject& leaf = SceneObject::Create("Leaf", sprout.Get());
    leaf.AddComponent<zn::BoxCollider>();
    leaf.AddComponent<CharPartCtr>().CharObj = sprout;
    zn::Runtime::Frames(1);
    {
        // A scarecrow of a plant's kind.
        CharCtr& c = *sprout->GetComponent<CharCtr>();
        // The species is changed on a copy of the record, so whatever else holds the record that
        // roleEntity pointed to keeps its old species. This comes before the barrier is raised,
        // because the pairs to ignore are already in place when that call returns: no frame runs
        // before the checks.
        auto plant = std::make_shared<Model::Entity::ERole>(*c.roleEntity);
        plant->Species = Model::Entity::SpeciesType::Plant;
        c.roleEntity = plant;
    }

    const ObstacleBaseOnSideCtr& ward = Side(heroine, 5, true, false, "", 0, 0, "", true);
    const zn::Collider& root = ColliderOf(*ward.Root());
    const zn::Collider& solid = ColliderOf(*ward.Root()->Children()[1]);
    EXPECT_TRUE(zn::Physics::IsIgnoringCollision(ColliderOf(*heroine), root)) << "it follows her: she is not stopped";
    const struct {
        const char* what;
        ObjRef who;
        bool passes;
    } cases[] = {{"an ordinary monster", plain, false},
                 {"one that breaks mirrors", breaker, true},
                 {"a main body that cannot be hit", ghost, true},
                 {"a plant", sprout, true}};
    for (const auto& k : cases) {
        EXPECT_EQ(zn::Physics::IsIgnoringCollision(ColliderOf(*k.who), root), k.passes) << k.what;
        // The solid copy is ignored by every one of the four, even the ordinary monster, who is
        // stopped by the root alone.
        EXPECT_TRUE(zn::Physics::IsIgnoringCollision(ColliderOf(*k.who), solid)) << k.what;
    }
    EXPECT_TRUE(zn::Physics::IsIgnoringCollision(ColliderOf(leaf), root)) << "the plant's part";
    EXPECT_TRUE(zn::Physics::IsIgnoringCollision(ColliderOf(leaf), solid));
}

// A missile is destroyed when barrier and caster are of different sides and it is neither a
// boomerang nor marked to ignore mirrors. The first row, the heroine's barrier against a monster's
// missile, is destroyed; the fifth and sixth differ from it by one flag each and survive. The last
// row touches with a child trigger and still costs the missile its life.
TEST_F(Barrier, ABarrierDestroysOnlyTheOtherSidesMissilesThatMayNotPass) {
    struct Case {
        bool playerBarrier;
        bool casterIsPlayer;
        bool boomerang, ignoreMirror, throughTrigger;
        bool destroyed;
    } cases[] = {
        {true, false, false, false, false, true}, {true, true, false, false, false, false},
        {false, true, false, false, false, true}, {false, false, false, false, false, false},
        {true, false, true, false, false, false}, {true, false, false, true, false, false},
        {true, false, false, false, true, true},
    };
    ObstacleBaseOnSideCtr& mine = Side(heroine);
    ObstacleBaseOnSideCtr& theirs = Side(monster);
    for (const Case& k : cases) {
        GameObjectBase& m =
            Missile(k.casterIsPlayer ? heroine : monster, Vec3(2, 1, 0), 1001, k.boomerang, k.ignoreMirror);
        const ObjRef missile = m.OwnerRef();
        ObjRef touching = missile;
        // Here the barrier is touched by a child of the missile, so it has to find its way from
        // the trigger to the missile that carries it.
        if (k.throughTrigger) {
            SceneObject& t = SceneObject::Create("Trigger", &m.Owner());
            t.AddComponent<CollisionDestroyTrigger>();
            touching = &t;
        }
        (k.playerBarrier ? mine : theirs).OnTriggerEnter(Touch(touching));
        // Destruction is given a frame to take effect before the reference is read.
        zn::Runtime::Frames(1);
        EXPECT_EQ(!missile, k.destroyed) << k.playerBarrier << k.casterIsPlayer << k.boomerang << k.ignoreMirror
                                         << k.throughTrigger;
    }
}

TEST_F(Barrier, AWardStopsEnemyBlowsAndAMirrorWardTheHeroinesListedSkills) {
    // The monster is moved to x 3 so that the wall at x 1.5 lies between the two. Each area below
    // is placed on its victim, which puts the wall between the area's owner and the one it would
    // hit.
    monster->SetPosition(Vec3(3, 0, 0));
    Side(heroine, 20, false, true, "10091");  // stands at x 1.5, between the two
    zn::Runtime::Frames(1);
    AreaDetectionCtr& listed = Area(heroine, 3, 10091);
    AreaDetectionCtr& other = Area(heroine, 3, 1001);
    AreaDetectionCtr& bite = Area(monster, 0, 2001);
    // The areas are handed their contacts directly, so a character missing from m_InAreaChar was
    // turned away by the ward and not by a lack of overlap.
    listed.AreaTriggerStay(Touch(monster));
    other.AreaTriggerStay(Touch(monster));
    bite.AreaTriggerStay(Touch(heroine));
    EXPECT_TRUE(listed.m_InAreaChar.empty()) << "the mirror answers that skill";
    EXPECT_EQ(other.m_InAreaChar, std::vector<ObjRef>{monster}) << "her other blows pass her ward";
    EXPECT_TRUE(bite.m_InAreaChar.empty()) << "an enemy's blow stops at it";
}

TEST_F(Barrier, TheMirrorAnswersListedSkillsOncePerCoolDownFromTheSideTheyCameFrom) {
    // Two actions, Back and Front, each lead to one event that spawns a MirrorArea, so the size of
    // mirror.list counts how often the mirror has answered.
    Actions("1,Zirireve,Back,\"31\"\n2,Zirireve,Front,\"32\"\n",
            "31,0,SkillEventBaseOnArea,HPChange,,MirrorArea,1,1,0.1,0,3,False,False,True,,True,False,False,1\n"
            "32,0,SkillEventBaseOnArea,HPChange,,MirrorArea,1,1,0.1,0,3,False,False,True,,True,False,False,1\n");
    ObstacleBaseOnSideCtr& mirror = Side(heroine, 20, false, true, "10091", 2, 3);
    // The ids need not equal the listed one: the digits of 1009, 91 and 0 all occur within the
    // text 10091, and those of 1234 do not.
    for (int id : {10091, 1009, 91, 0}) EXPECT_TRUE(mirror.IsTriggerSkill(id)) << id;
    EXPECT_FALSE(mirror.IsTriggerSkill(1234));

    // The heroine stands behind the barrier she faces: her own blow comes from behind it. Her counter keeps what
    // the mirror spawns while it plays.
    heroine->GetComponent<CharCtr>()->SetEnabled(false);  // she holds the pose
    Play(*heroine->GetComponent<CharCtr>(), "CS_Zirireve_10091");
    // At x 1.2 the blow is on the heroine's side of the wall at x 1.5, which makes it one from
    // behind and starts the back cool-down of 3, not the front one of 2.
    const ObjRef blow = Area(heroine, 1.2f).OwnerRef();
    mirror.OnTriggerEnter(Touch(blow));
    zn::Runtime::Frames(1);
    EXPECT_FALSE(blow) << "the answered area ends";
    ASSERT_EQ(mirror.list.size(), 1u);
    // The cool-down starts at its full 3 seconds on contact and has lost exactly the one frame run
    // since.
    EXPECT_FLOAT_EQ(mirror.currBackCoolTime, 3 - zn::Time::kFrame);
    EXPECT_TRUE(mirror.isTrigger);
    EXPECT_FLOAT_EQ(mirror.list[0]->Position().x, 1.5f + 1) << "half its width toward the other side";

    mirror.TriggerMirrorEvent(heroine, "Front");
    EXPECT_EQ(mirror.list.size(), 1u) << "the back cool-down still runs";
    // Long enough for the cool-down to run out, yet within the barrier's life of 20 seconds. The
    // heroine still holds her pose, so the first spawned area stays in the list and the next
    // answer makes two.
    zn::Runtime::Frames(400);
    EXPECT_FLOAT_EQ(mirror.currBackCoolTime, -1) << "it stops at -1";
    mirror.TriggerMirrorEvent(heroine, "Front");
    EXPECT_EQ(mirror.list.size(), 2u);

    mirror.TriggerEvent(10091, monster);
    EXPECT_EQ(mirror.list.size(), 2u) << "an enemy's skill does not trigger it";

    // Once the counter is over the mirror cleans up, once.
    const ObjRef first = mirror.list[0];
    const float before = mirror.time;
    // Leaving the counter's state is what sets off the clean-up; the spawned areas are destroyed
    // with it.
    Play(*heroine->GetComponent<CharCtr>(), "StandBy");
    zn::Runtime::Frames(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(mirror.isDelete);
    // The clean-up takes 2 seconds off the remaining time, besides the two frames that passed.
    // Were it to run again on the second frame, the difference would be 4 seconds, so isDelete has
    // to hold it to one run.
    EXPECT_NEAR(mirror.time, before - 2 - 2 * zn::Time::kFrame, 1e-4);

    // The first mirror is still standing, so this relies on Side returning the newer of the two.
    ObstacleBaseOnSideCtr& silent = Side(heroine, 20, false, true, "10091");
    silent.MirrorBackTriggerEvent = "Nothing";
    silent.TriggerMirrorEvent(heroine, "Nothing");
    EXPECT_FALSE(silent.isTrigger) << "an action without events sets nothing";
    EXPECT_FLOAT_EQ(silent.currBackCoolTime, 0);
}

// The father is a missile here, not a character, which decides its fate: the barrier ends it along
// with itself. The area put into wall.list by hand stands for what a mirror would have spawned.
TEST_F(Barrier, AtItsEndABarrierRunsItsDestroyEventEndsWhatItSpawnedAndTakesAFollowedMissile) {
    // The destroy event removes an object named Crumbled, so the marker's disappearance proves
    // that the event ran.
    Actions("1,Zirireve,Crumble,\"41\"\n", std::string("41,0,SkillEvent,DestroyObject,Crumbled,") + kNoArea);
    const ObjRef marker = Marker("Crumbled");
    const ObjRef father = Missile(heroine, Vec3(0, 1, 0)).OwnerRef();
    SkillEventsAct::ObstacleBaseOnSide(father, heroine, 0.1f, true, "Wall", true, false, "", "", "", 0, 0, "Crumble");
    ObstacleBaseOnSideCtr& wall = zn::Deref(zn::Scene::FindComponent<ObstacleBaseOnSideCtr>());
    const ObjRef root = wall.Root();
    EXPECT_EQ(root->Parent(), father.Get());
    const ObjRef spawned = &SceneObject::Create("Spawned");
    spawned->AddComponent<AreaDetectionCtr>().Init(heroine, false);
    wall.list.push_back(spawned);
    // Eight frames outlast the barrier's life of 0.1 seconds and leave time for the destruction
    // that follows.
    zn::Runtime::Frames(8);
    EXPECT_FALSE(root);
    EXPECT_FALSE(marker) << "the destroy event ran";
    EXPECT_FALSE(spawned);
    EXPECT_FALSE(father) << "a followed father that is no character goes too";
}

// The missiles' pool parks an ended copy (inactive) instead of destroying it, and hands it out again later.
TEST_F(Barrier, ABarrierFollowingAMissileEndsWhenItsPoolParksTheMissile) {
    Actions("1,Zirireve,Crumble,\"41\"\n", std::string("41,0,SkillEvent,DestroyObject,Crumbled,") + kNoArea);
    const ObjRef marker = Marker("Crumbled");
    GameObjectBase& father = Missile(heroine, Vec3(0, 1, 0));
    const ObjRef copy = father.OwnerRef();
    // The life of 5 seconds is far longer than the few frames run below, so the barrier can end
    // here for no reason but the parking of its missile.
    SkillEventsAct::ObstacleBaseOnSide(copy, heroine, 5, true, "Wall", true, false, "", "", "", 0, 0, "Crumble");
    const ObjRef root = zn::Deref(zn::Scene::FindComponent<ObstacleBaseOnSideCtr>()).Root();
    zn::Runtime::Frames(2);
    // Parking is imitated by hand: the copy is moved far away and switched off, but not destroyed.
    // A barrier that waited for its father's destruction would therefore miss it.
    copy->SetPosition(Vec3(-1000000.f, 0, 0));
    copy->SetActive(false);
    zn::Runtime::Frames(2);
    EXPECT_FALSE(root) << "the barrier ended with its missile, its time notwithstanding";
    EXPECT_FALSE(marker) << "and ran its destroy event";
    EXPECT_TRUE(copy) << "the parked copy is the pool's";

    // The copy's next launch brings no barrier back.
    copy->SetPosition(Vec3(3, 1, 0));
    copy->SetActive(true);
    zn::Runtime::Frames(2);
    EXPECT_TRUE(zn::Scene::FindComponents<ObstacleBaseOnSideCtr>().empty());
    // The object is looked for as well as its controller, since a wall without one would still
    // block the way.
    EXPECT_EQ(zn::Scene::Find("Wall(Clone)"), nullptr);
}

// A character's pool strips the scripts below a character it takes back and leaves the objects: a wall that
// follows the character must not stay behind without its controller.
TEST_F(Barrier, AWallWhoseControllerIsStrippedGoesWithIt) {
    Write("Prefabs/SkillArea/Ball.object", R"({"components": [{"component": "SphereCollider"}]})");
    Write("Prefabs/SkillArea/Post.object", R"({"scale": [1, 3, 2], "components": [{"component": "BoxCollider"}]})");
    SkillEventsAct::ObstacleBaseOnSide(monster, monster, 5, true, "Wall", true, false, "", "", "", 0, 0, "");
    ObstacleBaseOnSideCtr& side = zn::Deref(zn::Scene::FindComponent<ObstacleBaseOnSideCtr>());
    const ObjRef root = side.Root();
    SkillEventsAct::Obstacle(monster, monster, 5, "Ball", true, "Post", true);
    SkillObstacleCtr& obstacle = zn::Deref(zn::Scene::FindComponent<SkillObstacleCtr>());
    const ObjRef wall = obstacle.OwnerRef();
    const ObjRef ball = obstacle.Sphere;
    // The sphere must exist first, or its absence at the end would prove nothing.
    ASSERT_TRUE(ball);
    zn::Runtime::Frames(1);
    // These calls destroy the components, not their objects, as the character's pool does. Taking
    // the objects along is left to the controllers, which is why root, wall and ball were noted
    // beforehand.
    SceneObject::Destroy(side);
    SceneObject::Destroy(obstacle);
    zn::Runtime::Frames(1);
    EXPECT_FALSE(root) << "the side barrier's root and copies";
    EXPECT_FALSE(wall) << "the skill obstacle";
    EXPECT_FALSE(ball) << "and its sphere";
}

TEST_F(Barrier, ASkillObstacleRaisesItsSphereAtTheActorAndNoneWithoutAnObstacle) {
    Write("Prefabs/SkillArea/Ball.object",
          R"({"position": [4, 0.5, 0.25], "components": [{"component": "SphereCollider", "IsTrigger": true}]})");
    log.Expect("no SceneObject asset");
    // The sphere's template exists and the wall's does not, so a sphere raised before the wall is
    // looked up would be left standing with nothing to remove it.
    SkillEventsAct::Obstacle(monster, monster, 5, "Ball", true, "NoSuchWall", false);
    EXPECT_TRUE(Logged("Don't find SkillArea:NoSuchWall"));
    EXPECT_EQ(zn::Scene::Find("Ball(Clone)"), nullptr) << "no sphere is left behind without its obstacle";
    EXPECT_EQ(zn::Scene::Find("Ball"), nullptr);

    SkillEventsAct::Obstacle(monster, monster, 5, "Ball", true, "Wall", false);
    SceneObject* ball = zn::Scene::Find("Ball(Clone)");
    ASSERT_NE(ball, nullptr);
    // The template's x of 4 is dropped in favour of the monster's 6, while its height of 0.5 and z
    // of 0.25 remain. Its trigger flag is cleared as well, so the sphere is solid.
    EXPECT_EQ(ball->Position(), Vec3(6, 0.5f, 0.25f)) << "at the actor's x, raised by its own height, at its z";
    EXPECT_EQ(ball->Layer(), 8);
    EXPECT_FALSE(ColliderOf(*ball).IsTrigger);
    EXPECT_EQ(zn::Deref(zn::Scene::FindComponent<SkillObstacleCtr>()).Sphere, ObjRef(ball));
}

TEST_F(Barrier, ASkillObstacleDefendsWithinItsReachAndStripsOneLongRangeHitAFrame) {
    SkillEventsAct::Obstacle(heroine, heroine, 5, "", false, "Wall", false);
    SkillObstacleCtr& plain = zn::Deref(zn::Scene::FindComponent<SkillObstacleCtr>());
    // Without the defending flag the reach stays 0; with it the same wall gets 0.25, half its x
    // scale of 0.5.
    EXPECT_FLOAT_EQ(plain.distance, 0);
    EXPECT_FALSE(ColliderOf(plain.Owner()).IsTrigger);
    EXPECT_FALSE(plain.Owner().GetComponent<PlayerStopCtr>()) << "the heroine's obstacle stops no one of hers";
    // Removed at once, since a call that finds an obstacle standing may renew it, as the end of
    // this test shows, and FindComponent below has to find the new one.
    SceneObject::DestroyNow(plain.Owner());

    SkillEventsAct::Obstacle(heroine, heroine, 5, "", true, "Wall", false);
    SkillObstacleCtr& guard = zn::Deref(zn::Scene::FindComponent<SkillObstacleCtr>());
    EXPECT_FLOAT_EQ(guard.distance, 0.25f);
    // The obstacle stands at x 1.5: this missile is 0.1 away, inside the reach of 0.25, and the
    // next one 1.5 away, outside it.
    const ObjRef own = Missile(heroine, Vec3(1.6f, 0.5f, 0)).OwnerRef();
    const ObjRef away = Missile(monster, Vec3(3, 0.5f, 0)).OwnerRef();
    AreaDetectionCtr& far = Area(monster, 1.5f);   // launched from beyond the reach
    AreaDetectionCtr& near = Area(heroine, 1.5f);  // the obstacle's own caster
    // All three areas lie at the wall; what tells them apart is where their owners stand. This one
    // is 0.1 from the heroine, inside 0.25, so its hits are kept, while the monster at x 6 loses
    // its own.
    const ObjRef closeBy = Fighter(kMonster, 0.1f, CampType::Monster);
    AreaDetectionCtr& close = Area(closeBy, 1.5f);  // launched from within the reach of the caster
    zn::Runtime::Frames(1);
    EXPECT_FALSE(own) << "any side's missile within its reach";
    EXPECT_TRUE(away);
    EXPECT_EQ(far.m_FullEventInfoList.size(), 1u) << "one hit a frame";
    zn::Runtime::Frames(1);
    EXPECT_TRUE(far.m_FullEventInfoList.empty());
    EXPECT_EQ(near.m_FullEventInfoList.size(), 2u);
    EXPECT_EQ(close.m_FullEventInfoList.size(), 2u);

    const Vec3 at = guard.Owner().Position();
    // With the heroine at x -4 a newly raised wall would stand at -4 + 1.5 = -2.5, so an unchanged
    // position shows that the old one was renewed.
    heroine->SetPosition(Vec3(-4, 0, 0));
    SkillEventsAct::Obstacle(heroine, monster, 9, "", true, "Wall", false);
    EXPECT_EQ(zn::Scene::FindComponents<SkillObstacleCtr>().size(), 1u);
    EXPECT_EQ(guard.Owner().Position(), at) << "renewed where it stands";
    // The new time replaces what was left of the 5 seconds and is not added to it.
    EXPECT_FLOAT_EQ(guard.time, 9);
    EXPECT_TRUE(guard.Owner().GetComponent<PlayerStopCtr>()) << "a monster's obstacle stops the heroine";
}

TEST_F(Barrier, AnObstacleMarkerLivesOnLayer27UntilItsLifeOrItsCasterEnds) {
    AreaTemplate("Slash_Front_Area", 1);
    // The pool is filled from the templates, so the template has to be written before this call.
    SkillAreaPoolManager::LoadToPools();
    const ObjRef owner = Fighter(kMonster, 2, CampType::Monster);
    const ObjRef other = Fighter(kMonster, 3, CampType::Monster);
    std::vector<ObjRef> markers;
    for (const ObjRef& caster : {owner, other}) {
        const ObjRef obj = SkillAreaPoolManager::Create("Slash_Front_Area");
        ASSERT_TRUE(obj);
        obj->SetParent(caster.Get(), false);
        obj->GetComponent<AreaDetectionCtr>()->SetEnabled(false);  // a marker hits nobody
        auto& marker = obj->AddComponent<TriggerObstacleEffectCtr>();
        marker.Caster = caster;
        // Each marker gets one reason to end: the first runs out of life while its caster stands,
        // the second loses its caster with 10 seconds to go.
        marker.m_LifeTime = caster == owner ? 0.1f : 10;
        EXPECT_EQ(obj->Layer(), 27);
        markers.push_back(obj);
    }
    markers[1]->GetComponent<TriggerObstacleEffectCtr>()->Caster = {};  // its caster is gone
    zn::Runtime::Frames(10);
    for (const ObjRef& obj : markers) {
        ASSERT_TRUE(obj) << "a pooled object is kept";
        // The marker component has to come off before the object is parked, or the next skill to
        // take the area from the pool would inherit it.
        EXPECT_FALSE(obj->GetComponent<TriggerObstacleEffectCtr>());
        EXPECT_EQ(obj->Parent(), SkillAreaPoolManager::GetPoolManager().Get()) << "back in the pool";
    }
}

TEST_F(Barrier, AContactTriggerWatchesTheHeroinesBarriersUnlessItIsHers) {
    SceneObject& hers = SceneObject::Create("Trigger", heroine.Get());
    auto& own = hers.AddComponent<CollisionDestroyTrigger>();
    own.skillCaster = heroine;
    own.TargetLayers = {8};
    EXPECT_EQ(hers.Layer(), 17);
    Model::Logic::LPlayerStatus::GetCurrentPlayer();
    GameObjectBase& m = Missile(monster, Vec3(2, 1, 0));
    SceneObject& t = SceneObject::Create("Trigger", &m.Owner());
    auto& missiles = t.AddComponent<CollisionDestroyTrigger>();
    missiles.skillCaster = m.OwnerRef();
    missiles.myCamp = CampType::Monster;
    missiles.TargetLayers = {8};

    SceneObject& wall = SceneObject::Create("Ground");
    wall.AddComponent<zn::BoxCollider>();
    // The ground is on no listed layer, so neither call ends anything; what matters is the side
    // effect on the lists. The missile's trigger adds layer 25, that of the heroine's barriers, to
    // its targets, and the heroine's own leaves its list alone.
    own.OnTriggerStay(Touch(&wall));
    missiles.OnTriggerStay(Touch(&wall));
    EXPECT_EQ(own.TargetLayers, std::vector<int>{8});
    EXPECT_EQ(missiles.TargetLayers, (std::vector<int>{8, 25}));
    EXPECT_FALSE(m.colliderToDestory) << "layer 0 is not listed";

    // The same trigger meets both characters in turn: the monster shares myCamp and is passed
    // over, the heroine does not and her collider is recorded on the missile.
    missiles.OnTriggerStay(Touch(monster));
    EXPECT_FALSE(m.colliderToDestory) << "its own side";
    missiles.OnTriggerStay(Touch(heroine));
    EXPECT_EQ(m.colliderToDestory, heroine->GetComponent<zn::Collider>());
}

// For a boomerang, losing the trigger component replaces being destroyed: the missile lives on and
// can no longer be ended by contacts on its way back.
TEST_F(Barrier, ABoomerangTurnsBackAtTheGroundAndLosesItsTrigger) {
    GameObjectBase& m = Missile(monster, Vec3(2, 1, 0), 1001, true);
    SceneObject& t = SceneObject::Create("Trigger", &m.Owner());
    auto& trigger = t.AddComponent<CollisionDestroyTrigger>();
    trigger.TargetLayers = {0, 8};
    trigger.DestroySelf(heroine->GetComponent<zn::Collider>());
    EXPECT_TRUE(t.GetComponent<CollisionDestroyTrigger>()) << "a character does not turn it";
    SceneObject& ground = SceneObject::Create("Ground");
    trigger.DestroySelf(&ground.AddComponent<zn::BoxCollider>());
    EXPECT_FALSE(t.GetComponent<CollisionDestroyTrigger>());
    EXPECT_TRUE(m.OwnerRef()) << "it flies home";
}

}  // namespace

namespace {

// A straight missile ends on a character. One that rolls along the ground survives the ground but
// not a character. A following one passes characters other than its target, and ends on its target
// or on the ground.
TEST_F(Barrier, AContactEndsAMissileByItsWayOfMovingAndWhatItTouched) {
    using Model::Entity::MoveWay;
    SceneObject& ground = SceneObject::Create("Ground");
    auto& groundBox = ground.AddComponent<zn::BoxCollider>();
    struct Case {
        MoveWay way;
        bool onGround, touchesItsTarget;
        bool ends;
    } cases[] = {
        {MoveWay::Line, false, false, true},       {MoveWay::GroundRoll, true, false, false},
        {MoveWay::GroundRoll, false, false, true}, {MoveWay::Follow, false, false, false},
        {MoveWay::Follow, false, true, true},      {MoveWay::Follow, true, false, true},
    };
    // Each case gets a fresh missile and sets its way of moving outright, so an earlier case that
    // ended its missile cannot affect the next.
    for (const Case& k : cases) {
        GameObjectBase& m = Missile(monster, Vec3(2, 1, 0));
        m.MissileObj->MoveWay = k.way;
        if (k.touchesItsTarget) m.FollowTarget = heroine;
        SceneObject& t = SceneObject::Create("Trigger", &m.Owner());
        auto& trigger = t.AddComponent<CollisionDestroyTrigger>();
        trigger.TargetLayers = {0, 8};
        trigger.DestroySelf(k.onGround ? zn::Ref<zn::Collider>(&groundBox) : heroine->GetComponent<zn::Collider>());
        // A missile may end by being destroyed or by being parked inactive, and either counts. No
        // frame is run first, as m is a plain reference and must still be valid when it is read.
        const bool ended = m.Owner().IsDestroyed() || !m.Owner().ActiveInHierarchy();
        EXPECT_EQ(ended, k.ends) << static_cast<int>(k.way) << k.onGround << k.touchesItsTarget;
    }
}

}  // namespace
