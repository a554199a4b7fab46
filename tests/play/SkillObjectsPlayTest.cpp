// Skill-made objects in the shipped game: the spore pod in the crag spits a dart once the camera comes near, the
// Spore Queen drinks from her spores through a life link and breathes a beam that the root knot cuts, and leaving
// the lair with the link and the beam alive leaves nothing of them behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/BallisticLauncher.h"
#include "combat/GameObjectBase.h"
#include "combat/LifeConnectionCtr.h"
#include "combat/MissileBorn.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "presentation/LinkLineEffect.h"
#include "presentation/RayLineEffectCtr.h"
#include "skills/SkillEventsAct.h"
#include "support/PlayFixture.h"

namespace {

using Model::Logic::LPlayerStatus;

class SkillObjectsPlay : public zn::test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ExpectUnbuilt({"Control_BossHP::Show", "Control_BossHP::Hide", "EventProcessor::ScreenShake",
                       "EventProcessor::PlaySoundEffect"});
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
    }
    // The beam that shows, if any.
    static RayLineEffectCtr* Beam() { return Find<RayLineEffectCtr>(); }
    static int LinkLines() { return static_cast<int>(Count<LinkLineEffect>()); }
};

TEST_F(SkillObjectsPlay, TheCragPodSpitsADartOnceTheCameraComesNear) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    // Far from the camera the creek keeps its objects asleep, the pod among them.
    zn::SceneObject* creek = zn::Scene::Find("Silent_Creek");
    ASSERT_NE(creek, nullptr);
    zn::SceneObject* pod = creek->FindChild("Trap_SporeDarts");
    ASSERT_NE(pod, nullptr);
    auto* trap = pod->GetComponent<MissileBorn>();
    ASSERT_NE(trap, nullptr) << "the gate row mounts the spawner";
    zn::Runtime::Frames(90);
    EXPECT_FALSE(trap->IsCreated);
    EXPECT_TRUE(Flying("Missile_SporeDart").empty());

    // On the shrine bank, east of the cleft: the camera comes within reach of the pod.
    Put({37, 0.1f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil([&] { return !Flying("Missile_SporeDart").empty(); }, 240)) << "the pod never spat";
    GameObjectBase& dart = *Flying("Missile_SporeDart").front();
    EXPECT_EQ(dart.SkillCaster->Name(), "LaunchMissileShareChar") << "the level's shared owner";
    const float startX = dart.Owner().Position().x;
    zn::Runtime::Frames(10);
    Shot("dart");
    ASSERT_FALSE(Flying("Missile_SporeDart").empty());
    EXPECT_LT(Flying("Missile_SporeDart").front()->Owner().Position().x, startX) << "it flies west";
    EXPECT_TRUE(trap->IsCreated);
    EXPECT_TRUE(pod->ActiveInHierarchy()) << "it stays to spit again when she comes back";
    zn::test::RunUntil([] { return Flying("Missile_SporeDart").empty(); }, 400);
    EXPECT_TRUE(Flying("Missile_SporeDart").empty()) << "the dart ends";
}

TEST_F(SkillObjectsPlay, TheQueenDrinksFromHerSporesAndHerBeamStopsAtTheRootKnot) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Zintel_01"));
    zn::SceneObject* queen = zn::Scene::Find("SporeQueen");
    ASSERT_NE(queen, nullptr);
    // Beyond the knot, in her beam's reach; the chorus's spores come out meanwhile.
    Put({19, 0.1f, 0}, true);
    bool linked = false;
    bool beamed = false;
    float shortest = 100;
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            linked = linked || queen->GetComponent<LifeConnectionCtr>() != nullptr;
            if (RayLineEffectCtr* beam = Beam()) {
                beamed = true;
                if (auto* line = beam->GetComponent<zn::LineRenderer>(); line && line->startWidth > 0.3f) {
                    shortest = std::min(shortest, line->GetPosition(1).x);
                    if (shots && shortest < 14) Shot("beam");
                }
            }
            return linked && beamed && shortest < 100;
        },
        60 * 60))
        << "in a minute: link " << linked << ", beam " << beamed;
    EXPECT_LT(shortest, 14) << "the knot cuts the beam short of its full 14";
    EXPECT_GT(shortest, 1);

    // The drain also wakes the gun on her shoulder: it turns to Kessra and its seeds come for her.
    zn::SceneObject* gun = queen->FindChild("Rig/Torso/SporeGun");
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            return gun->GetComponent<BallisticLauncher>() && !Flying("Missile_SporeSeed").empty();
        },
        60 * 30))
        << "the gun never fired";
    const zn::Vec3 aim = gun->Right();
    const zn::Vec3 toHer = Heroine().Owner().Position() + zn::Vec3(0, 0.8f, 0) - gun->Position();
    EXPECT_GT(glm::dot(glm::normalize(aim), glm::normalize(toHer)), 0.8f) << "it aims at her";
    Shot("gun");
}

TEST_F(SkillObjectsPlay, LeavingTheLairWithTheLinkAndTheBeamAliveLeavesNothingBehind) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Zintel_01"));
    zn::SceneObject* queen = zn::Scene::Find("SporeQueen");
    ASSERT_NE(queen, nullptr);
    Put({19, 0.1f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            return queen->GetComponent<LifeConnectionCtr>() && Beam();
        },
        60 * 60));
    EXPECT_GT(LinkLines(), 0);
    Model::Logic::LMapStatus::EnterGate("Silent_Creek", zn::Vec3(0), std::nullopt, false, true, false);
    ASSERT_TRUE(zn::test::RunUntil([] { return zn::Scene::CurrentName() == "Silent_Creek"; }, 900));
    zn::Runtime::Frames(5);
    EXPECT_EQ(LinkLines(), 0);
    EXPECT_EQ(Beam(), nullptr);
    EXPECT_EQ(zn::Scene::Find("OriginNode"), nullptr);
    EXPECT_TRUE(zn::Scene::FindComponents<LifeConnectionCtr>().empty());
}

TEST_F(SkillObjectsPlay, TheQueensDeathWithHerLinkBeamAndGunAliveLeavesNothingBehind) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Zintel_01"));
    zn::SceneObject* queen = zn::Scene::Find("SporeQueen");
    ASSERT_NE(queen, nullptr);
    zn::SceneObject* gun = queen->FindChild("Rig/Torso/SporeGun");
    ASSERT_NE(gun, nullptr);
    Put({19, 0.1f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            return queen->GetComponent<LifeConnectionCtr>() && Beam() && gun->GetComponent<BallisticLauncher>();
        },
        60 * 60));
    // Her blow takes all the queen's life at once; her reward comes with a later part of the game.
    log.Expect("not built yet: EventProcessor::GetProps");
    auto& life = *queen->GetComponent<CharInstanceModel>()->RoleStatus;
    Blow(Heroine().Owner(), *queen, life.CurHP + 100000);
    ASSERT_TRUE(zn::test::RunUntil([&] { return queen->GetComponent<CharCtr>()->m_CharStatesParams->m_IsDead; }, 120));
    zn::test::RunUntil([&] { return LinkLines() == 0 && !Beam() && Flying("Missile_Spore").empty(); }, 60 * 6);
    EXPECT_EQ(LinkLines(), 0);
    EXPECT_EQ(Beam(), nullptr);
    EXPECT_TRUE(Flying("Missile_Spore").empty()) << "the gun holds its fire and its seeds end";
    EXPECT_EQ(gun->GetComponent<BallisticLauncher>(), nullptr) << "its life over, the launcher goes";
}

}  // namespace
