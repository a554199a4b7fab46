// Missiles: the ten ways of moving, boomerangs, ageing and ending, the events they carry, launching and the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharStatesParams.h"
#include "characters/CharacterFixture.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/LGameObjectManager.h"
#include "combat/LifeTimeCtr.h"
#include "combat/MissilesAreaPoolManager.h"
#include "combat/MissilesPoolManager.h"
#include "combat/SkillAreaPoolManager.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "world/SharedBattleCtr.h"

using Model::Entity::CampType;

namespace {

using zn::SceneObject;
using zn::Vec3;
using ObjRef = zn::Ref<SceneObject>;

// What Target holds depends on MoveWay: a point for Line, four parts split by bars for Parabola, a
// time and an angle for Rotation. Values with commas in them must be quoted in the rows.
constexpr const char* kObjectHeader =
    "ID,ObjectName,LifeFrame,MoveWay,MoveSpeed,Gravity,Target,IsBoomerang,MoveBackDelayTime,IsAutoRatation,"
    "RandomMoveSpeed\n";
// An empty RangeName makes the event a direct one, run on the missile itself; a name puts it on an
// attack area of that name. Events of frame -1 belong to the missile's end.
constexpr const char* kEventHeader =
    "ID,ObjectID,Frame,Index,RangeName,RangeLifeTime,RangeRetriggerTimes,RangeRetriggerInterval,RangeDestroyParent,"
    "RangeTriggerCountLimit,RangeRayJudge,EventName,EventParam1,EventParam2\n";

// A test writes its rows with Rows, which builds the pool from them, then makes its characters,
// fires and steps the frames by hand. Launching only places a missile; it is set up in the first
// frame after that, so most tests run a frame before they look at its flight.
class Missiles : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        zn::Time::SetScale(1);
        // The content folder and the empty cache must come before the prefab is written and
        // loaded, or the area pools could be filled from an earlier test's files.
        zn::Paths::SetContent(root);
        zn::Assets::ClearCache();
        Write(
            "Prefabs/SkillArea/Slash_Front_Area.object",
            R"({"layer": 9, "scale": [0.5, 0.5, 1], "components": [{"component": "BoxCollider", "IsTrigger": true}]})");
        SkillAreaPoolManager::LoadToPools();
        // The floor carries the characters and the rolling missile, and it is the level geometry
        // that the box test runs into.
        Floor(-60, 60);
    }

    void Write(const std::string& relative, const std::string& text) {
        // The stream does not create missing folders, so they are made first.
        std::filesystem::create_directories((root / relative).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next call loads it.
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    // The rows, then one template per row (named like the row) under the scene's resource object.
    void Rows(const std::string& objects, const std::string& events = "") {
        WriteTable("GameObject", std::string(kObjectHeader) + objects);
        WriteTable("GameObjectEvent", std::string(kEventHeader) + events);
        SceneObject& resources = SceneObject::Create("MissilesResourcePool");
        // The rows are read back from the table just written, so the templates cannot drift apart
        // from it. Both tables have to be written before this loop.
        for (const auto& row : Model::Logic::LBase::ListAll<Model::Entity::EGameObject>()) {
            SceneObject& t = SceneObject::Create(row.ObjectName, &resources);
            t.SetActive(false);
            // Each template carries its row's id, and a missile launched by name alone takes its
            // row from there.
            t.AddComponent<GameObjectBase>().MissileID = row.ID;
            auto& body = t.AddComponent<zn::Rigidbody>();
            body.UseGravity = false;
            // Without gravity and drag of its own, the body keeps exactly the speed the row's way
            // of moving gives it: 4 units a second for half a second is 2 units.
            body.Drag = 0;
        }
        MissilesPoolManager::LoadToPool();
    }

    // The facing is kept in two places, the flag and the turn about y, and both are set so that
    // they agree. The Player side makes the characters from Enemy, on the Monster side, its
    // opponents.
    CharCtr& Caster(Vec3 at = Vec3(0), bool facingRight = true) {
        CharCtr& c = MakeChar(kHeroine, at);
        c.model->RoleStatus->SideNum = CampType::Player;
        c.m_CharStatesParams->IsCharForword = facingRight;
        c.Owner().SetEuler(Vec3(0, facingRight ? 0.f : 180.f, 0));
        return c;
    }

    CharCtr& Enemy(Vec3 at) {
        CharCtr& c = MakeChar(kMonster, at);
        c.model->RoleStatus->SideNum = CampType::Monster;
        return c;
    }

    // The parameters go by position: 0 a bound object, 1 the missile, 2 the count, 3 the angle in
    // degrees, 4 the wait between missiles in seconds, 5 a launch area, 8 a named point on the
    // caster, 9 the facing and 10 an offset such as 1*0*0.
    static std::shared_ptr<SkillEventAnalysisInfo> Launch(std::vector<std::string> params) {
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = "LaunchMissile";
        info->SkillID = 1701;
        info->EventParams = std::move(params);
        return info;
    }

    // Launches `count` missiles of the template from the caster, all at once.
    std::vector<GameObjectBase*> Fire(CharCtr& caster, const std::string& name, int count = 1,
                                      std::vector<std::string> extra = {}) {
        // The five leading values stay fixed at angle 0 and wait 0, so whatever a test passes as
        // extra begins at position 5, the launch area.
        std::vector<std::string> params = {"", name, std::to_string(count), "0", "0"};
        params.insert(params.end(), extra.begin(), extra.end());
        // The caster is also the launcher here. With no wait the whole launch is over when the
        // call returns, so no component is handed in to carry it on.
        LGameObjectManager::CreatObjectMultiple(caster.OwnerRef(), caster.OwnerRef(), Launch(params), {}, {});
        // The list holds every missile in flight, also those of earlier launches, which is why
        // tests often clear the pool between launches.
        return Flying();
    }

    // The pointers hold only as long as the missiles fly: ending one takes its behaviour off the
    // object. Tests that look on after the end keep an ObjRef to the object.
    static std::vector<GameObjectBase*> Flying() {
        std::vector<GameObjectBase*> out;
        for (const auto& obj : MissilesPoolManager::pool.ListAllNotDespawnObject())
            if (obj && !obj->IsDestroyed())
                if (auto* m = obj->GetComponent<GameObjectBase>()) out.push_back(m);
        return out;
    }

    // A destroyed missile does not count as parked, so this tells a return to the pool from a
    // removal for good.
    static bool Parked(const ObjRef& obj) { return obj && MissilesPoolManager::pool.IsInPool(obj.Get()); }
};

// ---- Ways of moving ----

TEST_F(Missiles, EachWayOfMovingFliesItsCourse) {
    // With a LifeFrame of 0 none of these ages out during the 60 frames it is watched.
    Rows(
        "1,None,0,None,0,0,,False,0,False,\n"
        "2,Follow,0,Follow,0,0,6,False,0,False,\n"
        "3,Line,0,Line,10,0,\"5,0,0\",False,0,False,\n"
        "4,Custom,0,Custom,0,0,,False,0,False,\n"
        "5,Parabola,0,Parabola,0,-10,\"8|false|4,1|4,1\",False,0,False,\n"
        "6,FreeFall,0,FreeFall,0,0,,False,0,False,\n"
        "7,Rotation,0,Rotation,0,0,\"0.5|0,0,90|false\",False,0,False,\n"
        "8,GroundRoll,0,GroundRoll,0,0,3|0.25,False,0,False,\n"
        "9,BrokenLine,0,BrokenLine,10,0,2*2*0*0*0*0|0*0*3*3*0*0,False,0,False,6\n"
        "10,RandomAngle,0,RandomInitAngleLine,0,0,90|false,False,0,False,4\n");
    // The check gets the place the missile had before its first frame, so each course is judged as
    // a change from there.
    struct Case {
        const char* name;
        bool facingRight;
        std::function<void(const Vec3& start, GameObjectBase& m, const Vec3& casterMiddle)> check;
    };
    const Vec3 enemyAt(6, 0, 0);
    const std::vector<Case> cases = {
        {"None", true, [](const Vec3& s, GameObjectBase& m, const Vec3&) { EXPECT_EQ(m.Owner().Position(), s); }},
        {"Follow", true,
         [&](const Vec3& s, GameObjectBase& m, const Vec3&) {
             // The aim is the middle of the target's collider and not its feet; in one second the
             // missile must come at least 3 units nearer to it.
             const Vec3 target = AreaDetectionCtr::GetColliderMiddle(m.FollowTarget);
             EXPECT_LT(glm::distance(m.Owner().Position(), target), glm::distance(s, target) - 3);
         }},
        {"Line", false,
         [](const Vec3& s, GameObjectBase& m, const Vec3&) {
             // At 10 units a second the 5 units take half a second, so being exactly there after a
             // full second also shows that it stopped. The x of 5 became -5 because the caster
             // faces left.
             EXPECT_TRUE(zn::NearlyEqual(m.Owner().Position(), s + Vec3(-5, 0, 0), 1e-3f)) << "5 units to the left";
         }},
        {"Custom", true, [](const Vec3& s, GameObjectBase& m, const Vec3&) { EXPECT_EQ(m.Owner().Position(), s); }},
        {"Parabola", true,
         [](const Vec3& s, GameObjectBase& m, const Vec3&) {
             // The 8 is the first part of the row's Target. The second check allows no more than
             // 1.5 units above the start, as gravity has bent the arc down by then.
             EXPECT_NEAR(m.Owner().Position().x, s.x + 8, 0.2f) << "8 units a second across";
             EXPECT_LT(m.Owner().Position().y, s.y + 1.5f) << "and down again past its top";
         }},
        {"FreeFall", true,
         [](const Vec3& s, GameObjectBase& m, const Vec3&) { EXPECT_LT(m.Owner().Position().y, s.y - 0.5f); }},
        {"Rotation", true,
         [](const Vec3&, GameObjectBase& m, const Vec3&) { EXPECT_NEAR(m.Owner().LocalEuler().z, 90, 0.5f); }},
        {"GroundRoll", true,
         [](const Vec3& s, GameObjectBase& m, const Vec3&) {
             EXPECT_EQ(m.Owner().Layer(), 17);
             // The template has no collider, so the way of moving adds one itself; 0.25 is the
             // second part of its Target.
             ASSERT_TRUE(m.Owner().GetComponent<zn::SphereCollider>());
             EXPECT_FLOAT_EQ(m.Owner().GetComponent<zn::SphereCollider>()->Radius, 0.25f);
             EXPECT_GT(m.Owner().Position().x, s.x + 2);
         }},
        {"BrokenLine", false,
         [](const Vec3& s, GameObjectBase& m, const Vec3&) {
             // Both speeds in the row, 10 and 6, cover the 5 units of the two legs within the 60
             // frames. Only the first leg is mirrored for the caster facing left, since the second
             // goes straight up.
             EXPECT_TRUE(zn::NearlyEqual(m.Owner().Position(), s + Vec3(-2, 3, 0), 1e-3f)) << "2 left, then 3 up";
         }},
        {"RandomAngle", true,
         [](const Vec3& s, GameObjectBase& m, const Vec3&) {
             const Vec3 moved = m.Owner().Position() - s;
             EXPECT_NEAR(moved.x, 0, 0.05f);
             EXPECT_GT(moved.y, 3) << "straight up at 4 units a second";
         }},
    };
    // One enemy serves all ten cases, though only the homing missile needs it.
    Enemy(enemyAt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharCtr& caster = Caster(Vec3(0, 0, 0), c.facingRight);
        // The caster gets a frame of its own before it launches anything.
        zn::Runtime::Frames(1);
        const auto fired = Fire(caster, c.name);
        ASSERT_EQ(fired.size(), 1u) << c.name;
        GameObjectBase& m = *fired.front();
        // The start has to be read before the next frames run, for the first of them already moves
        // the missile.
        const Vec3 start = m.Owner().Position();
        zn::Runtime::Frames(60);
        ASSERT_TRUE(m.IsSetUp()) << c.name;
        c.check(start, m, AreaDetectionCtr::GetColliderMiddle(caster.OwnerRef()));
        MissilesPoolManager::DestroyAll();
        SceneObject::Destroy(caster.Owner());
        // Destroy takes effect only as the frames go on. Without this one the old caster would
        // still stand there when the next case makes its own.
        zn::Runtime::Frames(1);
    }
}

TEST_F(Missiles, AParabolaPassesThroughItsLandingPointAndOneAimedStraightUpKeepsItsVelocity) {
    Rows(
        "1,Lob,0,Parabola,0,-10,\"8|true|2,1|6,3\",False,0,False,\n"
        "2,Straight,0,Parabola,0,-10,\"8|false|0,2|0,2\",False,0,False,\n");
    CharCtr& caster = Caster();
    Enemy(Vec3(10, 5, 0));
    zn::Runtime::Frames(1);
    GameObjectBase& lob = *Fire(caster, "Lob").front();
    zn::Runtime::Frames(1);
    // The landing point counts from the middle of the caster. The two pairs in the row are the
    // least and the greatest reach, so the 10 across becomes 6 and the 5 up becomes 3.
    const Vec3 aim = AreaDetectionCtr::GetColliderMiddle(caster.OwnerRef()) + Vec3(6, 3, 0);
    float nearest = 1e9f;
    // At 8 units a second the 6 across take about 0.75 seconds, or 45 frames, so 90 are enough to
    // fly through the point and past it. The nearest approach is kept because no single frame is
    // sure to hit the point exactly.
    for (int i = 0; i < 90; ++i) {
        nearest = std::min(nearest, glm::distance(lob.Owner().Position(), aim));
        zn::Runtime::Frames(1);
    }
    EXPECT_LT(nearest, 0.25f) << "the target 10 across and 5 up is held to 6 across and 3 up";

    // A landing point with the missile's own x gives no flight time; the missile keeps still rather than fly off
    // at an endless speed.
    GameObjectBase& straight = *Fire(caster, "Straight").front();
    straight.Owner().SetPosition(AreaDetectionCtr::GetColliderMiddle(caster.OwnerRef()));
    zn::Runtime::Frames(1);
    const Vec3 v = straight.Owner().GetComponent<zn::Rigidbody>()->Velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << v.x << "," << v.y;
}

TEST_F(Missiles, DuringTheHitPauseOnlyTheHeroinesMissilesArePushed) {
    Rows("1,Lob,0,Parabola,0,-10,\"8|false|4,1|4,1\",False,0,False,\n");
    CharCtr& heroine = Caster();
    CharCtr& spore = Enemy(Vec3(-5, 0, 0));
    // Enemy leaves the facing alone, so it is set here before the launch.
    spore.m_CharStatesParams->IsCharForword = true;
    zn::Runtime::Frames(1);
    GameObjectBase& hers = *Fire(heroine, "Lob").front();
    LGameObjectManager::CreatObjectMultiple(spore.OwnerRef(), spore.OwnerRef(), Launch({"", "Lob", "1", "0", "0"}), {},
                                            {});
    GameObjectBase* its = nullptr;
    // The list now holds both missiles, and the spore's is the one that is not hers.
    for (GameObjectBase* m : Flying())
        if (m != &hers) its = m;
    ASSERT_NE(its, nullptr);
    // The velocities are given at the set-up, so one frame must pass before they can be compared.
    zn::Runtime::Frames(1);
    const float hersBefore = hers.Owner().GetComponent<zn::Rigidbody>()->Velocity().y;
    const float itsBefore = its->Owner().GetComponent<zn::Rigidbody>()->Velocity().y;
    // Five frames under a gravity of 10 change the upward speed by about 0.83, which is more than
    // the 0.5 asked of her missile. The spore's must not change at all.
    SharedBattleCtr::FixWaitTime = 1;
    zn::Runtime::Frames(5);
    // This is shared static state; left at 1 it would hold back missiles in later tests.
    SharedBattleCtr::FixWaitTime = 0;
    EXPECT_LT(hers.Owner().GetComponent<zn::Rigidbody>()->Velocity().y, hersBefore - 0.5f);
    EXPECT_FLOAT_EQ(its->Owner().GetComponent<zn::Rigidbody>()->Velocity().y, itsBefore) << "held in the pause";
}

TEST_F(Missiles, HomingMissilesTakeAnEnemyEachAndFanOutWithoutOne) {
    Rows("1,Star,120,Follow,0,0,8,False,0,False,\n");
    CharCtr& caster = Caster();
    // Two of the three enemies are near enough, so three missiles are one more than there are
    // candidates.
    const ObjRef a = Enemy(Vec3(4, 0, 0)).OwnerRef();
    const ObjRef b = Enemy(Vec3(6, 0, 0)).OwnerRef();
    Enemy(Vec3(30, 0, 0));  // too far to be followed
    zn::Runtime::Frames(1);
    const auto stars = Fire(caster, "Star", 3);
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_EQ(stars[0]->FollowTarget, a);
    EXPECT_EQ(stars[1]->FollowTarget, b);
    EXPECT_TRUE(stars[2]->FollowTarget == a || stars[2]->FollowTarget == b) << "past the candidates, one at random";
    // The shares are spread evenly about 0, so three missiles launched together part from each
    // other: one goes up, one level, one down.
    const float moveY[] = {0.5f, 0, -0.5f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(stars[i]->FollowY, moveY[i]);
    MissilesPoolManager::DestroyAll();

    SceneObject::Destroy(*a);
    SceneObject::Destroy(*b);
    // Both enemies must really be gone before the next launch, or they would still be candidates.
    // The one 30 units away stays and must not be chosen.
    zn::Runtime::Frames(1);
    const auto lonely = Fire(caster, "Star", 3);
    ASSERT_EQ(lonely.size(), 3u);
    std::vector<Vec3> from;
    // The starts are noted one by one, as the change in height is compared with each missile's own
    // start.
    for (auto* m : lonely) from.push_back(m->Owner().Position());
    zn::Runtime::Frames(30);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(lonely[i]->FollowTarget);
        EXPECT_NEAR(lonely[i]->Owner().Position().y - from[i].y, moveY[i], 0.07f) << "each changes height by its share";
        EXPECT_NEAR(lonely[i]->Owner().Position().x - from[i].x, 2, 0.05f) << "4 units a second for half a second";
    }
}

TEST_F(Missiles, AnEnemyIsFollowedOnlyWithinElevenWholeUnitsAndTheLevelBlocksTheBoxTest) {
    Rows("1,Star,120,Follow,0,0,8,False,0,False,\n");
    CharCtr& caster = Caster();
    // Collider middles 0.8 above the feet: 11.9 units away (cut to 11) and 12.03 away.
    const ObjRef near = Enemy(Vec3(11.873f, 0, 0)).OwnerRef();
    Enemy(Vec3(-12, 0, 0));
    zn::Runtime::Frames(1);
    for (GameObjectBase* m : Fire(caster, "Star", 2)) EXPECT_EQ(m->FollowTarget, near);

    EXPECT_TRUE(LGameObjectManager::IsHaveBox(Vec3(0, 3, 0), Vec3(0, -3, 0))) << "the floor lies between";
    // This line runs level, 3 units above the floor, and so meets no part of the level.
    EXPECT_FALSE(LGameObjectManager::IsHaveBox(Vec3(-5, 3, 0), Vec3(5, 3, 0)));
}

TEST_F(Missiles, ABoomerangTurnsAtHalfItsLifeComesHomeAndEndsThereNotByAge) {
    // The way of 3 units at 12 a second takes 15 frames, but the turn comes at half of the 60
    // frames, so the blade stands at the end for about 15 more.
    Rows("1,Blade,60,Line,12,0,\"3,0,0\",True,0,False,\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& blade = *Fire(caster, "Blade").front();
    const ObjRef obj = blade.OwnerRef();
    float farthest = 0;
    bool turned = false;
    // The limit of 240 frames is four times its life and only keeps a blade that never comes home
    // from looping forever.
    for (int i = 0; i < 240 && !Parked(obj); ++i) {
        zn::Runtime::Frames(1);
        // The frame just run may have ended the blade. Its behaviour must not be read after that,
        // so the loop leaves first.
        if (Parked(obj)) break;
        farthest = std::max(farthest, obj->Position().x);
        turned = turned || blade.MoveForward == -1;
    }
    EXPECT_TRUE(turned);
    EXPECT_NEAR(farthest, 3, 0.01f) << "it waits at the end of its way until it turns";
    EXPECT_TRUE(Parked(obj)) << "back at the heroine's middle it goes back to the pool";
    // Ending also takes the missile off its caster's list.
    EXPECT_TRUE(caster.m_CastedMissileList.empty());
}

// ---- Turning and homing ----

// The angle of the missile's +x axis against the direction it flies, in degrees.
float OffCourse(GameObjectBase& m) {
    const Vec3 v = m.Owner().GetComponent<zn::Rigidbody>()->Velocity();
    // Rounding can push the product of two unit vectors slightly past 1, where acos gives no
    // number, hence the clamp. The missile has to be moving, since a velocity of 0 has no
    // direction to compare with.
    const float c = glm::dot(glm::normalize(m.Owner().Right()), glm::normalize(v));
    return zn::kRad2Deg * std::acos(std::clamp(c, -1.f, 1.f));
}

TEST_F(Missiles, AnAutoTurningMissileFacesItsFlightWhicheverWayItFlies) {
    Rows(
        "1,Lob,0,Parabola,0,-10,\"8|false|4,1|4,1\",False,0,True,\n"
        "2,Slant,0,Line,10,0,\"3,-3,0\",False,0,True,\n"
        "3,Zig,0,BrokenLine,6,0,2*2*0*0*0*0|0*0*3*3*0*0,False,0,True,6\n");
    // Each check is made for both facings, because a mirrored missile turns the other way about
    // and a mistake in sign would show on one side only.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        CharCtr& caster = Caster(Vec3(0, 2, 0), right);
        zn::Runtime::Frames(1);
        // Rising, then falling past its top: its nose follows the arc, down on the far side too.
        GameObjectBase& lob = *Fire(caster, "Lob").front();
        // Ten frames of gravity take about 1.7 off the upward speed and sixty take 10 off it, so
        // the first look finds the missile rising and the second finds it falling.
        zn::Runtime::Frames(10);
        EXPECT_GT(lob.Owner().GetComponent<zn::Rigidbody>()->Velocity().y, 0);
        EXPECT_LT(OffCourse(lob), 3);
        zn::Runtime::Frames(50);
        EXPECT_LT(lob.Owner().GetComponent<zn::Rigidbody>()->Velocity().y, -2);
        EXPECT_LT(OffCourse(lob), 3);

        // A straight way down and away starts turned to it.
        MissilesPoolManager::DestroyAll();
        GameObjectBase& slant = *Fire(caster, "Slant").front();
        zn::Runtime::Frames(1);
        // The point 3 across and 3 down gives a slope of 45 degrees, with the x turned round for a
        // caster facing left. A product above 0.999 means within about 2.6 degrees of it.
        const Vec3 along = glm::normalize(Vec3(right ? 3.f : -3.f, -3, 0));
        EXPECT_GT(glm::dot(slant.Owner().Right(), along), 0.999f);

        // A broken line turns from one leg to the next the short way, five degrees at a time: after its move and in
        // the physics step, so ten a frame.
        MissilesPoolManager::DestroyAll();
        GameObjectBase& zig = *Fire(caster, "Zig").front();
        zn::Runtime::Frames(1);
        EXPECT_GT(glm::dot(zig.Owner().Right(), Vec3(right ? 1.f : -1.f, 0, 0)), 0.999f) << "along its first leg";
        float biggestStep = 0, lowest = 1;
        Vec3 before = zig.Owner().Right();
        // The legs of 2 and 3 units at 6 a second take 20 and 30 frames, so 90 frames cover both
        // and the turn between them.
        for (int i = 0; i < 90; ++i) {
            // One frame at a time, since the largest turn within a single frame is what is
            // measured. A quarter turn at ten degrees a frame takes nine frames.
            zn::Runtime::Frame();
            const Vec3 now = zig.Owner().Right();
            biggestStep = std::max(biggestStep, zn::kRad2Deg * std::acos(std::clamp(glm::dot(now, before), -1.f, 1.f)));
            // The height of the nose's direction goes from 0 to 1 on the short way. A turn the
            // long way round would pass through values near -1.
            lowest = std::min(lowest, now.y);
            before = now;
        }
        EXPECT_LE(biggestStep, 10.01f);
        EXPECT_GT(lowest, -0.01f) << "never round by way of down";
        EXPECT_GT(glm::dot(zig.Owner().Right(), Vec3(0, 1, 0)), 0.999f) << "up its second leg";
        MissilesPoolManager::DestroyAll();
        SceneObject::Destroy(caster.Owner());
        zn::Runtime::Frames(1);
    }
}

TEST_F(Missiles, AHomingMissileChoosesItsWayByWhereItsTargetIsAndDropsOneBehindARightLaunch) {
    Rows("1,Star,0,Follow,0,0,8,False,0,False,\n");
    // A target at about the same height gives way 3, one high above and hardly across gives way 1,
    // and one both far and at another height gives way 2. The sign follows the side of the target
    // in way 1; in way 2 it is -1 for a target above and 1 for one below.
    const struct {
        const char* name;
        Vec3 enemy;
        int way, xForward;
    } cases[] = {{"level", {5, 0, 0}, 3, 1},
                 {"overhead", {0.3f, 4, 0}, 1, 1},
                 {"overhead behind", {-0.3f, 4, 0}, 1, -1},
                 {"high and far", {6, 3, 0}, 2, -1},
                 {"low and far", {6, -3, 0}, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharCtr& caster = Caster(Vec3(0, 0, 0));
        CharCtr& spore = Enemy(c.enemy);
        // Some enemies are placed in the air. As a kinematic body the spore stays there instead of
        // falling to the floor before the way is chosen.
        spore.Owner().GetComponent<zn::Rigidbody>()->IsKinematic = true;
        zn::Runtime::Frames(1);
        GameObjectBase& star = *Fire(caster, "Star").front();
        zn::Runtime::Frame();
        ASSERT_EQ(star.FollowTarget, spore.OwnerRef());
        EXPECT_EQ(star.followMoveWay, c.way);
        EXPECT_EQ(star.followXForward, c.xForward);
        MissilesPoolManager::DestroyAll();
        SceneObject::Destroy(caster.Owner());
        // The spore goes as well as the caster, or the next case could find two targets and follow
        // the wrong one.
        SceneObject::Destroy(spore.Owner());
        zn::Runtime::Frames(1);
    }

    // An arc's start angle is drawn within 40 degrees below and 39 above the way across.
    CharCtr& caster = Caster(Vec3(0, 0, 0));
    CharCtr& spore = Enemy(Vec3(6, 3, 0));
    spore.Owner().GetComponent<zn::Rigidbody>()->IsKinematic = true;
    zn::Runtime::Frames(1);
    // Thirty missiles give thirty draws of the angle in one launch, enough to see both its limits
    // and its spread.
    const auto arcs = Fire(caster, "Star", 30);
    zn::Runtime::Frame();
    float lowest = 90, highest = -90;
    for (GameObjectBase* m : arcs) {
        // The speed along the arc is the long side of a triangle and speed.y its height, so the
        // arcsine of their ratio gives back the drawn angle. The clamp keeps rounding from leaving
        // the range of asin.
        const float a = zn::kRad2Deg * std::asin(std::clamp(m->speed.y / m->randFollowSpeedX, -1.f, 1.f));
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    EXPECT_GE(lowest, -40.01f);
    EXPECT_LE(highest, 39.01f);
    // The possible range is 79 degrees wide, so thirty separate draws that all fall within 20 of
    // each other are practically impossible.
    EXPECT_GT(highest - lowest, 20) << "drawn, not fixed";
    MissilesPoolManager::DestroyAll();

    // Launched to the right with its only target behind: no target, the arc without one.
    SceneObject::Destroy(spore.Owner());
    Enemy(Vec3(-5, 0, 0));
    zn::Runtime::Frames(1);
    // The tenth parameter names Right as the facing, and that is what makes an enemy at x = -5
    // count as behind.
    LGameObjectManager::CreatObjectMultiple(caster.OwnerRef(), caster.OwnerRef(),
                                            Launch({"", "Star", "1", "0", "0", "", "False", "False", "", "Right"}), {},
                                            {});
    GameObjectBase& lone = *Flying().front();
    EXPECT_TRUE(lone.FollowTarget) << "the launch gave it the one behind";
    const Vec3 from = lone.Owner().Position();
    zn::Runtime::Frames(30);
    // The target given at the launch is dropped only in flight, so it can be seen right after the
    // launch and is gone here.
    EXPECT_FALSE(lone.FollowTarget);
    EXPECT_NEAR(lone.Owner().Position().x - from.x, 2, 0.05f) << "4 units a second to the right";
}

// A paused missile holds still, ages not and runs no events; a boomerang whose pause runs out turns for home.
TEST_F(Missiles, APausedMissileNeitherMovesNorAgesAndALongerLifeKeepsOneFlying) {
    Rows(
        "1,Dart,30,None,0,0,,False,0,False,\n"
        "2,Blade,120,Line,6,0,\"6,0,0\",True,0.2,False,\n"
        "3,Star,0,Follow,0,0,8,False,0,False,\n",
        "1,1,1,1,,0,0,0,False,0,True,SetMissileForward,False,\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& dart = *Fire(caster, "Dart").front();
    // The pause of 0.5 seconds covers 30 frames: the first 20 fall inside it, and the next 20 run
    // 10 past its end.
    dart.PauseMoveTime = 0.5f;
    zn::Runtime::Frames(20);
    EXPECT_EQ(dart.CurrentLifeTime, 0);
    EXPECT_EQ(dart.LastFrameExcuted, 0) << "its frame-1 event waits";
    EXPECT_TRUE(dart.StartForward);
    zn::Runtime::Frames(20);
    EXPECT_GT(dart.CurrentLifeTime, 0);
    EXPECT_FALSE(dart.StartForward) << "its event ran once the pause was over";
    // Half a second more than its life of 30 frames.
    dart.ExtraLifeTime = 0.5f;
    // Thirty frames of life and half a second extra make 60. About 10 are used up by now, so after
    // 30 more it still flies, and after another 40 it must have ended.
    const ObjRef dartObj = dart.OwnerRef();
    zn::Runtime::Frames(30);
    EXPECT_FALSE(Parked(dartObj));
    zn::Runtime::Frames(40);
    EXPECT_TRUE(Parked(dartObj));

    GameObjectBase& blade = *Fire(caster, "Blade").front();
    zn::Runtime::Frames(10);
    // The pause lasts 18 frames. After 15 the blade is still held; the 10 that follow carry it
    // past the end of the pause.
    blade.PauseMoveTime = 0.3f;
    const Vec3 held = blade.Owner().Position();
    zn::Runtime::Frames(15);
    EXPECT_EQ(blade.Owner().Position(), held) << "a paused boomerang holds still";
    EXPECT_EQ(blade.MoveForward, 1);
    zn::Runtime::Frames(10);
    EXPECT_EQ(blade.MoveForward, -1) << "its pause over, it turns for home at once";
    // Its life is 120 frames, so by age it would turn at one second plus the row's delay of 0.2. A
    // smaller age here shows that the end of the pause caused the turn.
    EXPECT_LT(blade.CurrentLifeTime, blade.TotalLifeTime / 2 + 0.2f);

    Enemy(Vec3(6, 0, 0));
    zn::Runtime::Frames(1);
    GameObjectBase& star = *Fire(caster, "Star").front();
    zn::Runtime::Frames(2);
    star.PauseMoveTime = 1;
    zn::Runtime::Frames(2);
    EXPECT_EQ(star.Owner().GetComponent<zn::Rigidbody>()->Velocity(), Vec3(0)) << "a paused homing missile stops";
}

TEST_F(Missiles, WhatTheLauncherAndTheCasterGiveAMissileAtItsSetUpAndInFlight) {
    Rows(
        "1,Dart,30,None,0,0,,False,0,False,\n"
        "2,Ray,0,Line,10,0,\"0,0,0\",False,0,False,\n"
        "3,Roller,0,GroundRoll,0,0,2|0.25,False,0,False,\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);

    // A level object's stand-in caster lives as long as its missile.
    SceneObject& shell = SceneObject::Create("Lamp_Caster");
    LGameObjectManager::CreatObjectMultiple(shell, shell, Launch({"", "Dart", "1", "0", "0"}), {}, {});
    zn::Runtime::Frame();
    ASSERT_NE(shell.GetComponent<LifeTimeCtr>(), nullptr);
    // Thirty frames are 0.5 seconds. The margin of one frame allows for the life having begun to
    // run down already.
    EXPECT_NEAR(shell.GetComponent<LifeTimeCtr>()->m_LifeTime, 0.5f, 1.01f / 60) << "its life of 30 frames";
    MissilesPoolManager::DestroyAll();

    // A barrier that launches faces the missile its own way, whatever the caster faces.
    for (const float turn : {0.f, 180.f}) {
        SceneObject& barrier = SceneObject::Create("Barrier");
        barrier.SetLayer(25);
        barrier.SetLocalEuler(Vec3(0, turn, 0));
        // Caster and launcher differ here. The caster faces right in both rounds, so the missile
        // facing left at 180 degrees can only have that from the barrier.
        LGameObjectManager::CreatObjectMultiple(caster.OwnerRef(), barrier, Launch({"", "Dart", "1", "0", "0"}), {},
                                                {});
        GameObjectBase& m = *Flying().front();
        zn::Runtime::Frame();
        EXPECT_EQ(m.StartForward, turn == 0) << turn;
        MissilesPoolManager::DestroyAll();
    }

    // A straight flight with no end point given goes 100 units along its launch angle.
    LGameObjectManager::CreatObjectMultiple(caster.OwnerRef(), caster.OwnerRef(), Launch({"", "Ray", "1", "30", "0"}),
                                            {}, {});
    GameObjectBase& ray = *Flying().front();
    const Vec3 from = ray.Owner().Position();
    zn::Runtime::Frames(10);
    EXPECT_GT(glm::dot(glm::normalize(ray.Owner().Position() - from), glm::normalize(Vec3(86.6f, 50, 0))), 0.9999f);
    EXPECT_TRUE(zn::NearlyEqual(ray.lineNewTargetPosition, Vec3(86.6f, 50, 0), 0.05f));
    MissilesPoolManager::DestroyAll();

    // A roll that rises above the caster's height ends.
    GameObjectBase& roller = *Fire(caster, "Roller").front();
    const ObjRef rollerObj = roller.OwnerRef();
    // It has to roll on undisturbed first; otherwise its end below would prove nothing about the
    // height.
    zn::Runtime::Frames(5);
    ASSERT_FALSE(Parked(rollerObj));
    // The object is moved through its Ref, as the behaviour may be gone after the next frames.
    rollerObj->SetPosition(rollerObj->Position() + Vec3(0, 3, 0));
    zn::Runtime::Frames(2);
    EXPECT_TRUE(Parked(rollerObj));

    // A gravity field riding on a missile is carried along.
    GameObjectBase& carrier = *Fire(caster, "Dart").front();
    SceneObject& field = SceneObject::Create("Kessra_Gravity");
    field.SetPosition(Vec3(10, 10, 0));
    const Vec3 at = carrier.Owner().Position();
    // The field is the parent here, and true keeps the missile where it is. The frame then moves
    // the field to the missile's place, from (10, 10) to the point noted before.
    carrier.Owner().SetParent(&field, true);
    zn::Runtime::Frame();
    EXPECT_TRUE(zn::NearlyEqual(field.Position(), at, 1e-3f));
    MissilesPoolManager::DestroyAll();

    // Without its caster a straight flight cannot know its way; a missile with neither caster nor character is
    // never set up.
    GameObjectBase& lost = *Fire(caster, "Ray").front();
    zn::Runtime::Frame();
    const Vec3 stopped = lost.Owner().Position();
    // The missile was set up with a caster and loses it in flight, so the stop comes from the way
    // of moving, which reports the lack once in each of the three frames.
    lost.SkillCaster = {};
    zn::Runtime::Frames(3);
    EXPECT_EQ(lost.Owner().Position(), stopped);
    EXPECT_EQ(InfoLinesWith("直线运动的目标位置，是相对技能施放者的，缺少技能施放者！"), 3);
    // Made straight from the pool, this missile is given no caster at all.
    ASSERT_TRUE(MissilesPoolManager::Create("Dart", Vec3(0), zn::Quat(1, 0, 0, 0)));
    zn::Runtime::Frame();
    EXPECT_EQ(InfoLinesWith("弹道上没有CharCtr"), 1);
}

// ---- Life, events and the end ----

TEST_F(Missiles, AMissileThatAgesOutRunsItsLastFramesThereAndThenEndsWithItsAreas) {
    // Frame 3 puts an area on the missile; the life ends after frame 4, whose turn still runs where it is.
    Rows("1,Dart,4,None,0,0,,False,0,False,\n",
         "1,1,3,1,Slash_Front_Area,5,1,0.1,False,1,True,HPChange,1,1\n"
         "2,1,4,1,,0,0,0,False,0,True,SetMissileForward,True,\n");
    CharCtr& caster = Caster(Vec3(0, 0, 0));
    zn::Runtime::Frames(1);
    GameObjectBase& dart = *Fire(caster, "Dart").front();
    // One Ref follows the behaviour and one the object, because the end treats them differently:
    // the behaviour is removed while the object goes back to the pool.
    const zn::Ref<GameObjectBase> ref(&dart);
    const ObjRef obj = dart.OwnerRef();
    // An age of 4 frames does not yet pass the life of 4, so the missile still flies and has just
    // run its last frame's event.
    zn::Runtime::Frames(4);
    ASSERT_TRUE(ref);
    EXPECT_EQ(dart.LastFrameExcuted, 4);
    EXPECT_FALSE(dart.StartForward) << "the turn of frame 4 ran";
    // A frame of three standard frames: age 7/60 passes the life of 4 frames.
    zn::Runtime::Frame(3.f / 60.f);
    EXPECT_TRUE(Parked(obj));
    EXPECT_FALSE(ref) << "the ended missile lost its behaviour";
    // The argument true also finds hidden areas. The area was given 5 seconds, so it is gone
    // because its missile ended and not because of its own age.
    EXPECT_TRUE(obj->GetComponentsInChildren<AreaDetectionCtr>(true).empty()) << "no area stays under it";
}

TEST_F(Missiles, AnEndedMissileIsHandedOutAgainCleanInTheSameFrameAndAnAreaThatTakesItsParentSparesIt) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n", "1,1,1,1,Slash_Front_Area,5,1,0.1,True,1,True,HPChange,1,1\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& first = *Fire(caster, "Dart").front();
    const ObjRef obj = first.OwnerRef();
    // The area comes with frame 1 and is marked to take its parent along, so ending the missile
    // has to deal with the area without losing the object.
    zn::Runtime::Frames(2);
    ASSERT_EQ(obj->GetComponentsInChildren<AreaDetectionCtr>().size(), 1u);
    first.LastFrameExcuted = 99;  // state that must not reach the next launch
    first.DestroySelf();
    EXPECT_FALSE(obj->IsDestroyed()) << "the area would have destroyed its parent";
    EXPECT_TRUE(Parked(obj));

    GameObjectBase& again = *Fire(caster, "Dart").front();
    EXPECT_EQ(&again.Owner(), obj.Get()) << "the pool hands out the copy parked last";
    EXPECT_NE(&again, &first);
    EXPECT_EQ(again.MissileID, 1) << "the template's settings";
    // The 99 written before must not come back with the object, or the events up to frame 99 would
    // count as already run.
    EXPECT_EQ(again.LastFrameExcuted, 0);
    zn::Runtime::Frames(2);
    EXPECT_TRUE(again.IsSetUp());
    EXPECT_EQ(again.LastFrameExcuted, 2);
}

// The events of one frame go by area name in the order the names first come, the direct ones last.
TEST_F(Missiles, TheEventsOfAFrameRunGroupedByAreaThenTheDirectOnes) {
    Write("Prefabs/SkillArea/Slash_Air_Area.object",
          R"({"layer": 9, "scale": [0.5, 0.5, 1], "components": [{"component": "BoxCollider", "IsTrigger": true}]})");
    // The pools were filled in SetUp, before the second prefab existed, so they are loaded again.
    SkillAreaPoolManager::LoadToPools();
    Rows("1,Dart,0,None,0,0,,False,0,False,\n",
         "1,1,5,1,Slash_Front_Area,5,1,0.1,False,1,True,HPChange,1,1\n"
         "2,1,5,2,Slash_Air_Area,5,1,0.1,False,1,True,HPChange,2,1\n"
         "3,1,5,3,Slash_Front_Area,5,1,0.1,False,1,True,HPChange,3,1\n"
         "4,1,5,4,,0,0,0,False,0,True,SetMissileForward,False,\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& dart = *Fire(caster, "Dart").front();
    // Four frames stop just short of frame 5, and the two checks below make sure that nothing has
    // been made before it.
    zn::Runtime::Frames(4);
    ASSERT_TRUE(dart.StartForward);
    ASSERT_TRUE(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().empty());
    // Frame 5 hangs its areas under the missile in the order made; each one's event names its amount.
    zn::Runtime::Frame();
    std::vector<std::string> made;
    // An area is known by the first parameter of its event. The table's order is 1, 2, 3, but the
    // second Front area joins the first one's group, which makes it 1, 3, 2.
    for (const auto& obj : dart.Owner().Children()) {
        auto* area = obj->GetComponent<AreaDetectionCtr>();
        if (!area || area->m_FullEventInfoList.empty()) continue;
        made.push_back(area->m_FullEventInfoList.front()->EventParams.at(0));
    }
    EXPECT_EQ(made, (std::vector<std::string>{"1", "3", "2"})) << "Front's two, then Air's";
    EXPECT_FALSE(dart.StartForward) << "and the direct event";
}

// Where on the missile an area hangs: on the missile, on each b under the first a, or on each of a name.
TEST_F(Missiles, AnAreaHangsWhereItsParentSettingSays) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n");
    // The shared header has no RangeParent column, so the event table is written anew with one.
    // This has to happen before the missile's first frame, whose events are the ones under test.
    WriteTable("GameObjectEvent",
               "ID,ObjectID,Frame,Index,RangeName,RangeLifeTime,RangeRetriggerTimes,RangeRetriggerInterval,"
               "RangeDestroyParent,RangeTriggerCountLimit,RangeRayJudge,RangeParent,EventName,EventParam1,EventParam2\n"
               "1,1,1,1,Slash_Front_Area,5,1,0.1,False,1,True,,HPChange,1,1\n"
               "2,1,1,2,Slash_Front_Area,5,1,0.1,False,1,True,WING#TIP,HPChange,2,1\n"
               "3,1,1,3,Slash_Front_Area,5,1,0.1,False,1,True,Tip,HPChange,3,1\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& dart = *Fire(caster, "Dart").front();
    // The tree is Body, wing, then Tip and tip, with a second Tip right on the missile. It must
    // stand before frame 1 looks for its places.
    SceneObject& body = SceneObject::Create("Body", &dart.Owner());
    SceneObject& wing = SceneObject::Create("wing", &body);
    wing.SetActive(false);
    SceneObject& upper = SceneObject::Create("Tip", &wing);
    SceneObject& lower = SceneObject::Create("tip", &wing);
    SceneObject& nose = SceneObject::Create("Tip", &dart.Owner());
    zn::Runtime::Frame();
    auto areasUnder = [](SceneObject& place) {
        std::vector<std::string> amounts;
        for (SceneObject* child : place.Children())
            if (auto* area = child->GetComponent<AreaDetectionCtr>())
                amounts.push_back(area->m_FullEventInfoList.front()->EventParams.at(0));
        return amounts;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(areasUnder(dart.Owner()), Names{"1"});
    // The setting WING#TIP ignores case and puts an area on both objects under the wing. The plain
    // name Tip goes by exact case, so it finds this one and the nose but not the lower tip.
    EXPECT_EQ(areasUnder(upper), (Names{"2", "3"})) << "the first wing, hidden or not, any case";
    EXPECT_EQ(areasUnder(lower), Names{"2"});
    EXPECT_EQ(areasUnder(nose), Names{"3"}) << "a plain name: every one so named";
    // The added objects are removed at once, so that they do not stay on an object that belongs to
    // the pool.
    SceneObject::DestroyNow(body);
    SceneObject::DestroyNow(nose);
}

TEST_F(Missiles, EventsOfEveryFramePassedRunInOrderAndAnEndedSkillSkipsThemButNotTheEndEvents) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n",
         "1,1,1,1,,0,0,0,False,0,True,SetMissileForward,True,\n"
         "2,1,2,1,,0,0,0,False,0,True,SetMissileForward,True,\n"
         "3,1,3,2,,0,0,0,False,0,True,SetMissileForward,False,True\n"
         "4,1,3,1,,0,0,0,False,0,True,SetMissileForward,False,False\n"
         "5,1,9,1,,0,0,0,False,0,True,SetMissileForward,True,\n"
         "6,1,-1,1,Slash_Front_Area,5,1,0.1,False,1,True,HPChange,1,1\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& dart = *Fire(caster, "Dart").front();
    zn::Runtime::Frame();  // set up, and frame 1
    // One long step of three frames takes the missile from frame 1 to frame 4, so the events of
    // frames 2 and 3 have to be caught up in a single call.
    zn::Runtime::Frame(3.f / 60.f);
    EXPECT_EQ(dart.LastFrameExcuted, 4);
    // The table lists index 2 of frame 3 before index 1. Run in the order of the table, the last
    // turn would be to the left and this would be false.
    EXPECT_TRUE(dart.StartForward) << "turned twice, then index 1 (left) before index 2 (right)";

    caster.m_CharStatesParams->m_EndSkillStatus = true;
    // The missile goes from frame 4 to frame 12 and passes frame 9, whose turn would have made
    // StartForward false.
    zn::Runtime::Frames(8);
    EXPECT_TRUE(dart.StartForward) << "frame 9 was skipped";
    const Vec3 endedAt = dart.Owner().Position();
    dart.DestroySelf();
    // The ended skill holds back the events of frames in flight only; the one of frame -1 still
    // makes its area.
    ASSERT_EQ(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().size(), 1u);
    const ObjRef area = SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().front();
    EXPECT_EQ(area->Parent(), nullptr) << "an end area stays where the missile ended";
    EXPECT_TRUE(zn::NearlyEqual(area->Position(), endedAt));
}

TEST_F(Missiles, AMissileWithoutItsCasterRunsNoEndEventsAndAShellCasterLosesItsLifeWhenTheEndIsSkipped) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n", "1,1,-1,1,Slash_Front_Area,5,1,0.1,False,1,True,HPChange,1,1\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& dart = *Fire(caster, "Dart").front();
    zn::Runtime::Frames(1);
    // The caster has to be gone at once. With the deferred Destroy it would still be there when
    // the missile ends in the next statement.
    SceneObject::DestroyNow(caster.Owner());
    dart.DestroySelf();
    EXPECT_TRUE(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().empty());

    SceneObject& shell = SceneObject::Create("Lamp_Caster");
    auto& life = shell.AddComponent<LifeTimeCtr>();
    life.m_LifeTime = 5;
    GameObjectBase& quiet = *Fire(Caster(), "Dart").front();
    // The missile was launched by a real character and is then handed to the shell, so that the
    // end has a LifeTimeCtr to act on.
    quiet.SkillCaster = shell;
    quiet.SetExcuteEvent(false);
    quiet.DestroySelf();
    // With its end events switched off the missile makes no area, but it still brings the shell's
    // five seconds down to 0.
    EXPECT_EQ(life.m_LifeTime, 0);
    EXPECT_TRUE(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().empty());
}

// An area that takes its parent with it destroys the missile; until the frame is over the engine still calls it.
TEST_F(Missiles, AMissileItsOwnAreaDestroyedDoesNothingMoreThatFrame) {
    Rows("1,Dart,2,None,0,0,,False,0,False,\n",
         "1,1,2,1,Slash_Front_Area,5,1,0.1,False,1,True,HPChange,1,1\n"
         "2,1,-1,1,Slash_Front_Area,5,1,0.1,False,1,True,HPChange,1,1\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& dart = *Fire(caster, "Dart").front();
    zn::Runtime::Frame();
    ASSERT_EQ(dart.LastFrameExcuted, 1);
    // The object is only marked here and goes when the frame is over, so its behaviour is still
    // called in the long step below.
    SceneObject::Destroy(dart.Owner());
    // Long enough to reach frame 2 and to outlive its life of 2 frames.
    zn::Runtime::Frame(3.f / 60.f);
    EXPECT_TRUE(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().empty())
        << "neither frame 2's area nor its end area was made";
    EXPECT_EQ(InfoLinesWith("Can not find"), 0);
}

// The area pool hands out the copy parked last, which still names its last owner.
TEST_F(Missiles, AMissileWhoseCasterIsGoneMakesNoAreaThatActsForAnother) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n", "1,1,3,1,Slash_Front_Area,5,1,0.1,False,1,True,HPChange,1,1\n");
    CharCtr& heroine = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& hers = *Fire(heroine, "Dart").front();
    zn::Runtime::Frames(4);
    ASSERT_EQ(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().size(), 1u);
    // This sends the heroine's area back to the pool, which makes it the copy that the next
    // request would get.
    hers.DestroySelf();
    ASSERT_TRUE(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().empty());

    CharCtr& lamp = Caster(Vec3(3, 0, 0));
    zn::Runtime::Frames(1);
    Fire(lamp, "Dart");
    zn::Runtime::Frame();
    // The lamp is removed after its missile was set up but before frame 3, so the event comes due
    // with nobody to own its area.
    SceneObject::DestroyNow(lamp.Owner());
    zn::Runtime::Frames(4);
    EXPECT_TRUE(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().empty())
        << "no area woke up still owned by the heroine";
}

// Ways of moving that a quick look at the end point does not tell apart.
TEST_F(Missiles, AWholeTurnGoesRoundAndAHomingAimWithNoFlightTimeKeepsAFiniteVelocity) {
    Rows(
        "1,Spin,0,Rotation,0,0,\"1|0,0,360|false\",False,0,False,\n"
        "2,Star,120,Follow,0,0,8,False,0,False,\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& spin = *Fire(caster, "Spin").front();
    float farthest = 0;
    // The turn takes 60 frames at 6 degrees each. The 75 frames run past its end, and with such
    // small steps one of them must come within 10 degrees of facing back.
    for (int i = 0; i < 75; ++i) {
        zn::Runtime::Frame();
        const zn::Vec3 right = spin.Owner().Right();
        farthest = std::max(farthest, zn::kRad2Deg * std::acos(std::clamp(right.x, -1.f, 1.f)));
    }
    // Turned by 360 degrees the missile looks just as it did at 0, so only the farthest angle
    // shows that it turned at all.
    EXPECT_GT(farthest, 170) << "it faced back on its way round";
    EXPECT_NEAR(spin.Owner().Right().x, 1, 1e-3f) << "and came round to where it started";
    MissilesPoolManager::DestroyAll();

    // The enemy's middle straight above the launch point, within a unit: a level aim with no way across.
    const ObjRef spore = Enemy(Vec3(2, 0, 0)).OwnerRef();
    zn::Runtime::Frames(1);
    GameObjectBase& star = *Fire(caster, "Star").front();
    ASSERT_EQ(star.FollowTarget, spore);
    // With the same x as the target there is nothing to cross. A flight time worked out from that
    // distance would be 0, and dividing by it would give an endless speed.
    star.Owner().SetPosition(Vec3(AreaDetectionCtr::GetColliderMiddle(spore).x, 0, 0));
    zn::Runtime::Frames(5);
    const Vec3 v = star.Owner().GetComponent<zn::Rigidbody>()->Velocity();
    const Vec3 p = star.Owner().Position();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << v.x << "," << v.y;
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(Missiles, APoolThatWentWithItsGateIsMadeAnewAndAnEndedTurnStopsTurning) {
    Rows("1,Spin,0,Rotation,0,0,\"1|0,0,180|false\",False,0,False,\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    GameObjectBase& spin = *Fire(caster, "Spin").front();
    const ObjRef obj = spin.OwnerRef();
    zn::Runtime::Frames(20);
    // After 20 of 60 frames it stands at about 60 degrees. If the turn went on in the pool, 30
    // more frames would bring it to 150.
    spin.DestroySelf();
    zn::Runtime::Frames(30);
    EXPECT_NEAR(obj->LocalEuler().z, 0, 0.01f) << "the parked copy no longer turns";

    // The pool's root hangs in the gate and goes with it; the next gate's resources make the pool again.
    SceneObject::DestroyNow(*MissilesPoolManager::pool.GetManager());
    zn::Runtime::Frames(1);
    SceneObject& resources = SceneObject::Create("MissilesResourcePool");
    SceneObject& t = SceneObject::Create("Spin", &resources);
    t.SetActive(false);
    t.AddComponent<GameObjectBase>().MissileID = 1;
    // The second load must notice that the old root is gone and build a new one from the template
    // just made.
    MissilesPoolManager::LoadToPool();
    const ObjRef again = MissilesPoolManager::Create("Spin", Vec3(0), zn::Quat(1, 0, 0, 0));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_NE(again->GetComponent<GameObjectBase>(), nullptr);
}

TEST(MissileText, EventRowsBecomeTheSkillEventTextAndLoseTheirIdWhenDirect) {
    Model::Entity::EGameObjectEvent e;
    e.ID = 7;
    e.RangeName = "Weapon2_1_Area";
    e.RangeLifeTime = 0.2;
    e.RangeRetriggerTimes = 1;
    e.RangeRetriggerInterval = 0.1;
    e.RangeTriggerCountLimit = 3;
    e.EventName = Model::Entity::ParmaEventType::HPChange;
    e.EventParam1 = "100";
    e.EventParam2 = "1";
    // The area part ends at the @, the event's name and parameters follow with ! between them, and
    // the row's id comes after the colon. RangeParent is empty here and still keeps its place,
    // which is why two ! stand next to each other.
    EXPECT_EQ(GameObjectBase::ConvertToEventParams(e, true),
              "Weapon2_1_Area!0.2!1!0.1!0!False!3!False!False!True!!False!False!False@HPChange!100!1:7");
    e.EventParam1 = "5";
    e.EventParam2 = "";
    e.EventParam3 = "2";
    // An empty parameter in the middle is kept, so that the 2 stays in third place; the empty ones
    // after it are dropped.
    EXPECT_EQ(GameObjectBase::ConvertToEventParams(e, false), "HPChange!5!!2:7");

    const struct {
        const char *text, *direct;
    } cases[] = {{"HPChange!5", "HPChange!5"}, {"HPChange!5:7", "HPChange!5"}, {"HPChange:5:7", ""}};
    // The text is split at the colon: one part or two give the first part, and three give an empty
    // text.
    for (const auto& c : cases) EXPECT_EQ(GameObjectBase::RemoveEventIDFromParamStr(c.text), c.direct) << c.text;
    // The angle is mirrored left to right as 180 minus itself, and a negative result gets 360
    // added: 180 - 270 is -90 and becomes 270, 180 - 200 is -20 and becomes 340.
    EXPECT_FLOAT_EQ(GameObjectBase::GetReflectAngle(30), 150);
    EXPECT_FLOAT_EQ(GameObjectBase::GetReflectAngle(-30), 210);
    EXPECT_FLOAT_EQ(GameObjectBase::GetReflectAngle(270), 270);
    EXPECT_FLOAT_EQ(GameObjectBase::GetReflectAngle(200), 340);
}

// ---- Launching ----

TEST_F(Missiles, ALaunchFromACasterFacingLeftMirrorsTheTemplatesPlaceAndANamedPointGivesTheAngle) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n");
    // The template's own place serves as the offset from the caster. Facing left turns the 2 into
    // -2, so from x = 10 the missile starts at 8, while the height of 1 stays.
    MissilesPoolManager::GetTemplate("Dart")->SetLocalPosition(Vec3(2, 1, 0));
    CharCtr& left = Caster(Vec3(10, 0, 0), false);
    zn::Runtime::Frames(1);
    GameObjectBase& m = *Fire(left, "Dart").front();
    EXPECT_TRUE(zn::NearlyEqual(m.Owner().Position(), Vec3(8, 1, 0)));
    EXPECT_NEAR(m.Owner().Euler().y, 180, 0.01f);
    MissilesPoolManager::DestroyAll();

    SceneObject& hand = SceneObject::Create("Hand", &left.Owner());
    hand.SetLocalPosition(Vec3(0, 1.5f, 0));
    // An angle above a full turn is chosen on purpose: 400 counts as 40, and the 5 of the launch
    // make it 45.
    hand.SetEuler(Vec3(0, 0, 400));
    LGameObjectManager::CreatObjectMultiple(
        left.OwnerRef(), left.OwnerRef(),
        Launch({"", "Dart", "1", "5", "0", "", "False", "False", "Hand", "Right", "1*0*0"}), {}, {});
    GameObjectBase& fromHand = *Flying().front();
    EXPECT_NEAR(fromHand.BirthAngle, 45, 0.01f) << "the point's 40 degrees and 5 more";
    // The hand is at (10, 1.5) and the offset 1*0*0 adds 1 to x. It is not mirrored, although the
    // caster faces left, as the launch names Right.
    EXPECT_TRUE(zn::NearlyEqual(fromHand.Owner().Position(), Vec3(11, 1.5f, 0)));
    EXPECT_EQ(fromHand.attackForward, Model::Entity::AttackForwad::Right);
    ASSERT_FALSE(left.m_CastedMissileList.empty());
    EXPECT_EQ(left.m_CastedMissileList.back(), fromHand.OwnerRef());
}

// The missile event of an attack area hands its first receiver to the missiles as their target; a skill frame's
// event gives them none.
TEST_F(Missiles, TheMissileEventAimsAtTheAreasFirstReceiverAndASkillFramesAtNone) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n");
    CharCtr& heroine = Caster();
    CharCtr& first = Enemy(Vec3(4, 0, 0));
    CharCtr& second = Enemy(Vec3(6, 0, 0));
    zn::Runtime::Frames(1);
    // The list of receivers holds two, and only the first may become the target.
    SkillEventsAct::ExecuteEvent(Launch({"", "Dart", "1", "0", "0"}),
                                 SkillEventsAct::ObjList{first.OwnerRef(), second.OwnerRef()}, heroine.OwnerRef(), {},
                                 heroine.OwnerRef(), {});
    ASSERT_EQ(Flying().size(), 1u);
    GameObjectBase* aimed = Flying().front();
    EXPECT_EQ(aimed->AttackTarget, first.OwnerRef());
    // No list at all is passed here, which is not the same as an empty one; it is how the event of
    // a skill frame arrives.
    SkillEventsAct::ExecuteEvent(Launch({"", "Dart", "1", "0", "0"}), std::nullopt, heroine.OwnerRef(), {},
                                 heroine.OwnerRef(), {});
    ASSERT_EQ(Flying().size(), 2u);
    for (GameObjectBase* m : Flying())
        if (m != aimed) {
            EXPECT_FALSE(m->AttackTarget);
        }
}

TEST_F(Missiles, ADelayedLaunchMakesOneMissileAtEachWaitAndAnEmptyOrUnknownLaunchMakesNone) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n");
    CharCtr& caster = Caster();
    zn::Runtime::Frames(1);
    // This launch outlasts the call, so it is given the caster's component to run on; Fire passes
    // none because it has no waits.
    LGameObjectManager::CreatObjectMultiple(caster.OwnerRef(), caster.OwnerRef(), Launch({"", "Dart", "4", "0", "0.5"}),
                                            zn::Ref<zn::Component>(&caster), {});
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        // The count is taken before the frames run. The first missile is there at once, and one
        // more has come after each 30 frames, or 0.5 seconds.
        counts.push_back(static_cast<int>(Flying().size()));
        zn::Runtime::Frames(30);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
    MissilesPoolManager::DestroyAll();

    Fire(caster, "Dart", 0);
    // The unknown name is reported once for each missile asked for, hence two lines for a count of
    // 2.
    Fire(caster, "Nowhere", 2);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(InfoLinesWith("LaunchMissile Invaild MissileObjs Nowhere"), 2);
    const auto bad = Fire(caster, "Dart", 1, {"", "False", "False", "", "Sideways"});
    EXPECT_EQ(InfoLinesWith("弹道Dart创建失败！"), 1) << "an unknown facing is a table error";
}

TEST_F(Missiles, ALaunchAreaScattersTheStartPointsLeavesTheAngleAndGoesOnceTheLaunchIsOver) {
    Rows("1,Dart,0,None,0,0,,False,0,False,\n");
    SceneObject& areas = SceneObject::Create("MissilesAreaResourcePool");
    SceneObject& box = SceneObject::Create("Cloud", &areas);
    // The size of the area is its scale. The missiles start within half of it on either side: 2
    // across, 1 up and down, and none in depth.
    box.SetLocalScale(Vec3(4, 2, 0));
    box.SetActive(false);
    MissilesAreaPoolManager::LoadAreaToPool();
    CharCtr& caster = Caster(Vec3(3, 0, 0));
    zn::Runtime::Frames(1);
    const auto fired = Fire(caster, "Dart", 6, {"Cloud"});
    ASSERT_EQ(fired.size(), 6u);
    for (auto* m : fired) {
        const Vec3 p = m->Owner().Position() - Vec3(3, 0, 0);
        EXPECT_LE(std::abs(p.x), 2.f);
        EXPECT_LE(std::abs(p.y), 1.f);
        EXPECT_EQ(p.z, 0);
    }
    // A launch without waits is over within the call, so its area is already off the list here.
    EXPECT_TRUE(MissilesAreaPoolManager::MissilesAreaPool.ListAllNotDespawnObject().empty());
    MissilesPoolManager::DestroyAll();

    // With an area, a named point or a bound object leaves the angle as asked.
    SceneObject& hand = SceneObject::Create("Hand", &caster.Owner());
    hand.SetEuler(Vec3(0, 0, 40));
    SceneObject::Create("Banner").SetEuler(Vec3(0, 0, 70));
    // The hand would give 40 degrees and the banner 70, but with Cloud at position 5 only the 5
    // degrees of the launch may count.
    LGameObjectManager::CreatObjectMultiple(
        caster.OwnerRef(), caster.OwnerRef(),
        Launch({"Banner", "Dart", "2", "5", "0", "Cloud", "False", "False", "Hand"}), {}, {});
    ASSERT_EQ(Flying().size(), 2u);
    for (GameObjectBase* m : Flying()) EXPECT_FLOAT_EQ(m->BirthAngle, 5);
    MissilesPoolManager::DestroyAll();

    // A slow launch keeps its area until a wait after its last missile, then the area goes for good.
    LGameObjectManager::CreatObjectMultiple(caster.OwnerRef(), caster.OwnerRef(),
                                            Launch({"", "Dart", "4", "0", "0.5", "Cloud"}),
                                            zn::Ref<zn::Component>(&caster), {});
    ASSERT_EQ(MissilesAreaPoolManager::MissilesAreaPool.ListAllNotDespawnObject().size(), 1u);
    const ObjRef cloud = MissilesAreaPoolManager::MissilesAreaPool.ListAllNotDespawnObject().front();
    // The missiles come at 0, 0.5, 1 and 1.5 seconds and the area goes one wait later, at 2. These
    // 115 frames end at 1.92 seconds and the next 10 at 2.08, one on either side of it.
    zn::Runtime::Frames(115);
    EXPECT_EQ(Flying().size(), 4u);
    EXPECT_TRUE(cloud && !cloud->IsDestroyed()) << "still there at 1.9 seconds";
    zn::Runtime::Frames(10);
    EXPECT_FALSE(cloud && !cloud->IsDestroyed()) << "gone at 2 seconds";
}

}  // namespace
