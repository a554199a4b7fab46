// Missiles in the shipped game: the heroine's two side weapons throw three homing stars and a boomerang blade,
// the spore spitter on the meadow lobs slime at her, and leaving the creek or the spitter's death with missiles
// in flight leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/GameObjectBase.h"
#include "combat/MissilesPoolManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "support/PlayFixture.h"

namespace {

using Model::Logic::LPlayerStatus;

class MissilePlay : public zn::test::PlayFixture {
protected:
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
    static bool NothingLeft() {
        if (!zn::Scene::FindComponents<GameObjectBase>().empty()) return false;
        for (const auto& obj : MissilesPoolManager::pool.ListAllNotDespawnObject())
            if (obj && !obj->IsDestroyed()) return false;
        return true;
    }

    CharCtr* heroine = nullptr;
};

TEST_F(MissilePlay, WithNoEnemyNearTheThreeStarsFanOut) {
    // On the ledges between the dummy and the spores: nobody within the stars' reach.
    Put({28, 0.1f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil([] { return Ready(0); }, 300));
    zn::test::Tap(zn::Input::KeyFromName("U"), 0);
    // Each star's height half a second after it left, when its arc without a target has done its share.
    std::vector<zn::Ref<GameObjectBase>> stars;
    std::vector<float> startY, rise;
    std::vector<int> age;
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            for (GameObjectBase* s : Flying("Missile_Star"))
                if (std::find(stars.begin(), stars.end(), zn::Ref<GameObjectBase>(s)) == stars.end()) {
                    EXPECT_FALSE(s->FollowTarget);
                    stars.emplace_back(s);
                    startY.push_back(s->Owner().Position().y);
                    age.push_back(0);
                    rise.push_back(0);
                }
            for (size_t i = 0; i < stars.size(); ++i)
                if (stars[i] && ++age[i] == 31) rise[i] = stars[i]->Owner().Position().y - startY[i];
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
            return seen.size() == 3 && Flying("Missile_Star").empty();
        },
        200);
    ASSERT_EQ(targets.size(), 3u) << "no volley of three";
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
    float farthest = startX;
    bool turned = false;
    zn::test::RunUntil(
        [&] {
            if (!ref) return true;
            farthest = std::min(farthest, ref->Owner().Position().x);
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
    ASSERT_TRUE(zn::test::RunUntil([&] { return (spitter = Creature("Spitter_Meadow")) != nullptr; }, 200));
    const int before = Life(*heroine);
    bool lobbed = false, spat = false;
    zn::test::RunUntil(
        [&] {
            spat = spat || spitter->ani->GetCurrentStateInfo().IsName("CS_SporeSpit_7001");
            if (!lobbed && !Flying("Missile_SporeBlob").empty()) {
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
    ASSERT_FALSE(Flying("Missile_").empty());
    Model::Logic::LMapStatus::EnterGate("StarRiver town", zn::Vec3(0), std::nullopt, false, true, false);
    ASSERT_TRUE(zn::test::RunUntil([] { return zn::Scene::CurrentName() == "StarRiver town"; }, 900));
    zn::Runtime::Frames(5);
    EXPECT_TRUE(NothingLeft());
}

}  // namespace
