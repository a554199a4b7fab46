// Missiles in the shipped game: the heroine's two side weapons throw three homing stars and a boomerang blade,
// the spore spitter on the meadow lobs slime at her, and leaving the creek or the spitter's death with missiles
// in flight leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Model/Entity/MissileRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/GameObjectBase.h"
#include "combat/LGameObjectManager.h"
#include "combat/MissilesPoolManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "support/PlayFixture.h"

namespace {

using Model::Logic::LPlayerStatus;

// Each test starts as a new game in Silent_Creek. The tests place the heroine, launch or provoke
// missiles, and then step frames until a condition holds or a frame limit runs out. The limits
// count frames at 60 a second, so 900 is fifteen seconds.
class MissilePlay : public zn::test::PlayFixture {
protected:
    // The order matters: the base prepares the run, the scene must be loaded before the gate can
    // open, and the heroine is fetched last. A failed ASSERT returns early and leaves the pointer
    // null, and gtest then skips the test body.
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek")) << "the creek did not open with the heroine in it";
        heroine = &Heroine();
    }
    // The side weapon in the slot has a throw ready.
    static bool Ready(int slot) {
        const auto player = LPlayerStatus::GetCurrentPlayerStatus();
        return player && player->OtherWeaponList.size() > static_cast<size_t>(slot) &&
               player->OtherWeaponList[static_cast<size_t>(slot)]->CastCount > 0;
    }
    // Looks in two places, since a missile is both a component in the scene and an object lent out
    // by the pool. Null or already destroyed entries in the pool's list do not count as left over.
    static bool NothingLeft() {
        if (!zn::Scene::FindComponents<GameObjectBase>().empty()) return false;
        for (const auto& obj : MissilesPoolManager::pool.ListAllNotDespawnObject())
            if (obj && !obj->IsDestroyed()) return false;
        return true;
    }

    CharCtr* heroine = nullptr;
};

// Every missile row the game ships, launched by Kessra where no enemy is near, flown for a second and watched
// frame by frame against what its way of moving says.
TEST_F(MissilePlay, EveryShippedMissileFliesAsItsWaySays) {
    using Model::Entity::MoveWay;
    // Against the west wall, far from the dummy and the spores.
    Put({-12, 0.1f, 0}, true);
    zn::Runtime::Frames(30);
    // Values copied after each frame, so the path can still be judged once the missile has gone.
    // An object without a Rigidbody records a velocity of zero.
    struct Sample {
        zn::Vec3 at, velocity, right;
    };
    std::set<MoveWay> ways;
    for (const auto& row : Model::Logic::LBase::ListAll<Model::Entity::EGameObject>()) {
        SCOPED_TRACE(row.ObjectName);
        ways.insert(row.MoveWay);
        KeepHerAlive();
        // The launch event is built by hand and handed straight to the manager, so a row can be
        // tested without any skill that uses it. The row's name travels as the second parameter.
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = "LaunchMissile";
        info->EventParams = {"", row.ObjectName, "1", "0", "0"};
        LGameObjectManager::CreatObjectMultiple(heroine->OwnerRef(), heroine->OwnerRef(), info, {}, {});
        const auto fired = Flying(row.ObjectName);
        ASSERT_EQ(fired.size(), 1u);
        const zn::Ref<GameObjectBase> missile(fired.front());
        zn::SceneObject& obj = missile->Owner();
        std::vector<Sample> flight;
        for (int i = 0; i < 60 && missile; ++i) {
            zn::Runtime::Frame();
            // The frame just run may have ended the missile, so the Ref is tested again before its
            // object is read. The loop condition alone would check one step too late.
            if (!missile) break;
            const auto* body = obj.GetComponent<zn::Rigidbody>();
            flight.push_back({obj.Position(), body ? body->Velocity() : zn::Vec3(0), obj.Right()});
        }
        // Five samples make front, back and the second sample valid for the cases below. Cases
        // that index deeper assert their own length first. Movement is measured from the first
        // sample, which is already one frame after the launch.
        ASSERT_GE(flight.size(), 5u) << "it flew for a few frames at least";
        const Sample& first = flight.front();
        const Sample& last = flight.back();
        const zn::Vec3 moved = last.at - first.at;
        switch (row.MoveWay) {
            case MoveWay::None:
                EXPECT_LT(glm::length(moved), 1e-4f) << "it stays";
                break;
            case MoveWay::Custom:
                // Only its own body moves it: straight down under its gravity, slowed by its drag.
                EXPECT_NEAR(moved.x, 0, 1e-3f);
                EXPECT_LT(moved.y, 0);
                // A free fall from rest covers about 4.9 units in one second; 80 percent of that,
                // about 3.92, is the most this missile may drop. The bound is meant for the full
                // 60 samples, as a shorter flight meets it more easily.
                EXPECT_GT(moved.y, -0.5f * 9.81f * 0.8f) << "slower than a free fall";
                break;
            case MoveWay::Follow:
                // No enemy near: the arc without a target, 4 units a second across.
                ASSERT_GE(flight.size(), 31u);
                // Sample 30 lies 30 frames after sample 0, which is half a second: 4 units a
                // second times 0.5 gives 2. The sign is positive because she was placed facing
                // right.
                EXPECT_NEAR(flight[30].at.x - first.at.x, 2, 0.2f);
                break;
            case MoveWay::Line: {
                // Toward the end of its straight way: along the row's offset, never past it.
                const zn::Vec3 offset = row.ReadLineOffset();
                ASSERT_GE(flight.size(), 20u);
                const zn::Vec3 out = flight[19].at - first.at;
                // A dot product above 0.999 allows about 2.5 degrees between the two directions. A
                // missile that has not moved fails too, because normalizing a zero vector gives
                // NaN, and NaN is not greater than anything.
                EXPECT_GT(glm::dot(glm::normalize(out), glm::normalize(offset)), 0.999f);
                EXPECT_LE(glm::length(out), glm::length(offset) + 1e-3f);
                break;
            }
            case MoveWay::Parabola:
                // Steady across, ever more downward.
                EXPECT_NEAR(last.velocity.x, first.velocity.x, 1e-3f);
                // Without this, a missile with no sideways speed, or with no Rigidbody at all,
                // would pass the steadiness check above.
                EXPECT_NE(first.velocity.x, 0);
                EXPECT_LT(last.velocity.y, first.velocity.y - 1);
                break;
            case MoveWay::FreeFall:
                EXPECT_NEAR(moved.x, 0, 1e-3f);
                // Sixty samples span 59 frame steps, so the expected change is -9.81 * 59 / 60,
                // about -9.65. Using the sample count keeps the check right for a missile that
                // lands early.
                EXPECT_NEAR(last.velocity.y - first.velocity.y, -9.81f * static_cast<float>(flight.size() - 1) / 60,
                            0.3f)
                    << "it falls under the world's gravity";
                break;
            case MoveWay::Rotation: {
                EXPECT_LT(glm::length(moved), 1e-3f) << "it turns where it is";
                // The widest angle is kept rather than the last one, because a full turn brings
                // the right axis back to where it began and would read as zero. The clamp stops a
                // dot product rounded slightly above 1 from turning acos into NaN.
                float widest = 0;
                for (const Sample& s : flight)
                    widest = std::max(widest,
                                      zn::kRad2Deg * std::acos(std::clamp(glm::dot(s.right, first.right), -1.f, 1.f)));
                EXPECT_GT(widest, 90) << "and it turns far";
                break;
            }
            case MoveWay::GroundRoll:
                EXPECT_EQ(obj.Layer(), 17);
                EXPECT_NE(obj.GetComponent<zn::SphereCollider>(), nullptr) << "its roll adds its ball";
                // The middle sample is taken, index 30 of 60, so the speed is read well after the
                // launch and well before the end.
                EXPECT_NEAR(flight[flight.size() / 2].velocity.x, row.ReadGroundRoll().HorizontalSpeed, 0.05f)
                    << "rolling her way at its speed";
                break;
            case MoveWay::BrokenLine:
                // From point to point at the row's drawn speed, each of the shipped points upward.
                EXPECT_GT(moved.y, 0);
                // Each step is bounded from above only, because a step that rounds a corner covers
                // less straight distance than the path travelled. At a speed of 6, a frame may
                // cover at most 0.1. The first step is then held to the exact length.
                for (size_t i = 1; i < flight.size(); ++i)
                    EXPECT_LE(glm::distance(flight[i].at, flight[i - 1].at), row.MoveSpeed / 60 + 1e-3);
                EXPECT_NEAR(glm::length(flight[1].at - flight[0].at), row.MoveSpeed / 60, 1e-3);
                break;
            case MoveWay::RandomInitAngleLine:
                // The heading is not known beforehand, so the flight is compared with the
                // missile's own right axis instead of a fixed direction.
                EXPECT_NEAR(glm::length(last.velocity), row.MoveSpeed, 1e-2);
                EXPECT_GT(glm::dot(glm::normalize(last.velocity), last.right), 0.999f) << "straight along its rotation";
                break;
        }
        // Clears the air before the next row, so that the check for exactly one fired missile
        // counts just the new launch.
        MissilesPoolManager::DestroyAll();
        zn::Runtime::Frames(2);
    }
    // The set counts a way once however many rows share it. This fails when a way drops out of the
    // shipped rows, and also when a new one appears that the switch has no case for.
    EXPECT_EQ(ways.size(), 10u) << "the shipped rows use all ten ways of moving";
}

TEST_F(MissilePlay, TheCreeksSmallLifeWakesAsSheComesNear) {
    const struct {
        const char* spawner;
        zn::Vec3 stand;
        const char* missiles;
    } places[] = {{"Cleft_Puffballs", {31, 0.1f, 0}, "Missile_Puffball"},
                  {"Shrine_Wisps", {45, 0.1f, 0}, "Missile_Wisp"},
                  {"Oak_Acorns", {62.5f, 0.1f, 0}, ""}};
    zn::SceneObject* creek = zn::Scene::Find("Silent_Creek");
    ASSERT_NE(creek, nullptr);
    for (const auto& place : places) {
        SCOPED_TRACE(place.spawner);
        ASSERT_NE(creek->FindChild(place.spawner), nullptr);
        Put(place.stand, true);
        // The oak lets go an acorn or a leaf.
        auto woken = [&] {
            // Evaluated anew at each call, with acorns looked for first; a leaf counts only while
            // no acorn is in the air.
            return place.missiles[0]                  ? Flying(place.missiles)
                   : !Flying("Missile_Acorn").empty() ? Flying("Missile_Acorn")
                                                      : Flying("Missile_Leaf");
        };
        ASSERT_TRUE(zn::test::RunUntil(
            [&] {
                KeepHerAlive();
                return !woken().empty();
            },
            60 * 5));
        // Copied in the frame the missile is first seen, before it can drift from its spawner, and
        // used again below to measure how far it has gone.
        const zn::Vec3 from = woken().front()->Owner().Position();
        EXPECT_LT(glm::distance(from, creek->FindChild(place.spawner)->Position()), 0.5f) << "it leaves its spawner";
        zn::Runtime::Frames(40);
        KeepHerAlive();
        Shot(place.spawner);
        // The missile may have ended within the 40 frames, and then there is no movement to
        // measure.
        if (!woken().empty()) {
            EXPECT_GT(glm::distance(woken().front()->Owner().Position(), from), 0.3f) << "and is on its way";
        }
    }
}

TEST_F(MissilePlay, WithNoEnemyNearTheThreeStarsFanOut) {
    // On the ledges between the dummy and the spores: nobody within the stars' reach.
    Put({28, 0.1f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil([] { return Ready(0); }, 300));
    zn::test::Tap(zn::Input::KeyFromName("U"), 0);
    // Each star's height half a second after it left, when its arc without a target has done its share.
    std::vector<zn::Ref<GameObjectBase>> stars;
    // These lists share their index with stars, in order of appearance. Each rise is measured from
    // that star's own starting height, so leaving at different times does not distort the
    // comparison.
    std::vector<float> startY, rise;
    std::vector<int> age;
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            for (GameObjectBase* s : Flying("Missile_Star"))
                if (std::find(stars.begin(), stars.end(), zn::Ref<GameObjectBase>(s)) == stars.end()) {
                    // Confirms that the chosen spot really is out of reach of enemies; a star with
                    // a target would bend its path and spoil the fan.
                    EXPECT_FALSE(s->FollowTarget);
                    stars.emplace_back(s);
                    startY.push_back(s->Owner().Position().y);
                    age.push_back(0);
                    rise.push_back(0);
                }
            // A star found in this pass already ages to 1 here, so age 31 comes 30 frames after it
            // was first seen, which is half a second. A vanished star stops ageing, so losing the
            // third one early makes the wait time out.
            for (size_t i = 0; i < stars.size(); ++i)
                if (stars[i] && ++age[i] == 31) rise[i] = stars[i]->Owner().Position().y - startY[i];
            // The size test must come first, since age[2] does not exist until the third star has
            // been seen.
            return stars.size() == 3 && age[2] > 31;
        },
        80));
    EXPECT_GT(rise[0], rise[1] + 0.3f) << "up, level and down";
    EXPECT_GT(rise[1], rise[2] + 0.3f);
    Shot("fan");
}

TEST_F(MissilePlay, ThreeStarsTakeASporeEachAndTheBoomerangBladeComesHome) {
    // West of the two watching spores, facing them.
    Put({43.5f, 0.1f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil([] { return Ready(0) && Ready(1); }, 300)) << "the side weapons never charged";
    CharCtr* first = Creature("Spore_Shrine_1");
    CharCtr* second = Creature("Spore_Shrine_2");
    ASSERT_TRUE(first && second);
    const int lifeBefore = Life(*first) + Life(*second);

    // The stars leave one after another; each is seen as it appears.
    zn::test::Tap(zn::Input::KeyFromName("U"), 0);
    // The targets are noted at first sight, because a star that has hit is gone by the time they
    // are checked.
    std::vector<zn::Ref<GameObjectBase>> seen;
    std::vector<zn::SceneObject*> targets;
    zn::test::RunUntil(
        [&] {
            if (seen.size() == 2) Shot("stars");
            for (GameObjectBase* s : Flying("Missile_Star"))
                if (std::find(seen.begin(), seen.end(), zn::Ref<GameObjectBase>(s)) == seen.end()) {
                    seen.emplace_back(s);
                    targets.push_back(s->FollowTarget.Get());
                }
            // Having no star in the air is also true before the first throw, so the count of three
            // is needed to tell the end from the beginning.
            return seen.size() == 3 && Flying("Missile_Star").empty();
        },
        200);
    ASSERT_EQ(targets.size(), 3u) << "no volley of three";
    // Only the first two are compared: with two spores in front of her, the third star may have to
    // share a target.
    EXPECT_NE(targets[0], targets[1]) << "one enemy each while there are enough";
    for (zn::SceneObject* t : targets) EXPECT_TRUE(t && t->CompareTag("NPC")) << "each star follows an enemy";
    EXPECT_TRUE(Flying("Missile_Star").empty()) << "the stars stayed";
    EXPECT_LT(Life(*first) + Life(*second), lifeBefore) << "no star hit a spore";

    // Facing away from the spores, the blade flies out, turns and comes back to her.
    KeepHerAlive();
    Put({40, 0.1f, 0}, false);
    zn::Runtime::Frames(2);
    zn::test::Tap(zn::Input::KeyFromName("I"), 0);
    ASSERT_TRUE(zn::test::RunUntil([&] { return !Flying("Missile_Boomerang").empty(); }, 10)) << "no blade";
    GameObjectBase* blade = Flying("Missile_Boomerang").front();
    const zn::Ref<GameObjectBase> ref(blade);
    const float startX = blade->Owner().Position().x;
    // She faces left, so the farthest point is the smallest x. Starting at x 40, the blade must
    // get below 34.
    float farthest = startX;
    bool turned = false;
    zn::test::RunUntil(
        [&] {
            if (!ref) return true;
            farthest = std::min(farthest, ref->Owner().Position().x);
            // Tested before turned is updated, so the picture is taken once, in the first frame of
            // the way back.
            if (!turned && ref->MoveForward == -1) Shot("boomerang");
            turned = turned || ref->MoveForward == -1;
            return false;
        },
        300);
    EXPECT_TRUE(turned);
    EXPECT_LT(farthest, startX - 6) << "it flew out to the left";
    EXPECT_FALSE(ref) << "it came home and went back to its pool";
}

TEST_F(MissilePlay, TheSpitterLobsSlimeAtHerFromAfar) {
    Put({70, 0.1f, 0}, true);
    CharCtr* spitter = nullptr;
    // The spitter may not be there yet when she arrives, so the lookup is repeated and the pointer
    // kept from the pass that finds it.
    ASSERT_TRUE(zn::test::RunUntil([&] { return (spitter = Creature("Spitter_Meadow")) != nullptr; }, 200));
    const int before = Life(*heroine);
    bool lobbed = false, spat = false;
    zn::test::RunUntil(
        [&] {
            // The animation state shows only while the skill plays, so a single sighting is
            // remembered. Her life is not refilled in this test, because its drop is what ends the
            // wait.
            spat = spat || spitter->ani->GetCurrentStateInfo().IsName("CS_SporeSpit_7001");
            if (!lobbed && !Flying("Missile_SporeBlob").empty()) {
                // Steps on inside the condition so the blob is clear of the spout in the picture.
                // The flag is set afterwards by looking again, so a blob that vanished meanwhile
                // does not count as lobbed.
                zn::Runtime::Frames(8);
                Shot("spitter");
            }
            lobbed = lobbed || !Flying("Missile_SporeBlob").empty();
            return lobbed && Life(*heroine) < before;
        },
        900);
    EXPECT_TRUE(spat) << "it never spat";
    EXPECT_TRUE(lobbed) << "no blob left its spout";
    EXPECT_LT(Life(*heroine), before) << "the slime never hit her";
    EXPECT_GT(glm::distance(spitter->Owner().Position(), heroine->Owner().Position()), 2.5f) << "it keeps away";
}

TEST_F(MissilePlay, LeavingTheCreekOrTheCastersDeathWithMissilesInFlightLeavesNothingBehind) {
    Put({70, 0.1f, 0}, true);
    CharCtr* spitter = nullptr;
    ASSERT_TRUE(zn::test::RunUntil([&] { return (spitter = Creature("Spitter_Meadow")) != nullptr; }, 200));
    // The spitter dies with its blob in the air; the blob flies on and then the spitter is gone.
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            return !Flying("Missile_SporeBlob").empty();
        },
        900))
        << "no blob";
    // Life is set to zero directly in the moment a blob is known to be in the air, which a fight
    // with her weapons could not time reliably.
    spitter->model->RoleStatus->CurHP = 0;
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            return NothingLeft() && !Creature("Spitter_Meadow");
        },
        900))
        << "the blob or the spitter stayed";

    // Her stars and blade in flight as she leaves for the town.
    Put({40, 0.1f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil([] { return Ready(0) && Ready(1); }, 300));
    zn::test::Tap(zn::Input::KeyFromName("U"), 2);
    zn::test::Tap(zn::Input::KeyFromName("I"), 2);
    // Proves something is in flight at the moment of leaving; otherwise the final check could pass
    // without testing the cleanup.
    ASSERT_FALSE(Flying("Missile_").empty());
    Model::Logic::LMapStatus::EnterGate("StarRiver town", zn::Vec3(0), std::nullopt, false, true, false);
    // The town is waited for by its scene name before the leftovers are counted, so the check
    // looks at the new scene and not at the creek.
    ASSERT_TRUE(zn::test::RunUntil([] { return zn::Scene::CurrentName() == "StarRiver town"; }, 900));
    zn::Runtime::Frames(5);
    EXPECT_TRUE(NothingLeft());
}

}  // namespace
