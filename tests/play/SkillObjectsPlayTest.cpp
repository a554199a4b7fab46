// Skill-made objects in the shipped game: the spore pod in the crag spits a dart once the camera comes near, the
// Spore Queen drinks from her spores through a life link and breathes a beam that the root knot cuts, and leaving
// the lair with the link and the beam alive leaves nothing of them behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/BallisticLauncher.h"
#include "combat/GameObjectBase.h"
#include "combat/LifeConnectionCtr.h"
#include "combat/MissileBorn.h"
#include "engine/physics/Rigidbody.h"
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

TEST_F(SkillObjectsPlay, TheWardPostShootsAtTheNearestSporeItCanSee) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    zn::SceneObject* creek = zn::Scene::Find("Silent_Creek");
    ASSERT_NE(creek, nullptr);
    zn::SceneObject* post = creek->FindChild("Ward_CreekPost");
    ASSERT_NE(post, nullptr);
    zn::SceneObject* head = post->FindChild("Mount/Head");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(post->GetComponent<CharCtr>(), nullptr) << "its gate row makes it a character";
    auto creature = [](const std::string& name) -> zn::SceneObject* {
        for (const auto& c : CharCtr::GameAllChar)
            if (c && c->Owner().Name() == name) return &c->Owner();
        return nullptr;
    };
    // West of the post over the cleft, two spores in sight, 5 and 6.2 from its head; a third, nearer, stands on
    // the crag beyond its lip.
    struct Placed {
        zn::SceneObject* spore;
        zn::Vec3 at;
    };
    std::vector<Placed> spores = {{creature("Spore_Shrine_1"), {31.8f, 0, 0}},
                                  {creature("Spore_Shrine_2"), {30.6f, 0, 0}},
                                  {creature("Spore_Oak"), {41, 3.5f, 0}}};
    for (const Placed& p : spores) ASSERT_NE(p.spore, nullptr);
    zn::SceneObject* nearSeen = spores[0].spore;
    zn::SceneObject* farSeen = spores[1].spore;
    zn::SceneObject* hidden = spores[2].spore;
    ASSERT_LT(glm::distance(spores[2].at, head->Position()), glm::distance(spores[0].at, head->Position()));
    auto hold = [&] {
        KeepHerAlive();
        for (const Placed& p : spores) p.spore->SetPosition(p.at);
    };
    auto aimsAt = [&](zn::SceneObject& spore) {
        const zn::Vec3 to = AreaDetectionCtr::GetColliderMiddle(zn::Ref<zn::SceneObject>(&spore)) - head->Position();
        return glm::dot(glm::normalize(head->Right()), glm::normalize(to)) > 0.97f;
    };
    // On the ledges, near enough for the camera to wake the post.
    Put({18, 0.1f, 0}, true);
    GameObjectBase* bolt = nullptr;
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            hold();
            const auto bolts = Flying("Missile_WardBolt");
            bolt = bolts.empty() ? nullptr : bolts.front();
            return head->GetComponent<BallisticLauncher>() && bolt;
        },
        60 * 10))
        << "the post never woke and fired";
    auto* launcher = head->GetComponent<BallisticLauncher>();
    EXPECT_EQ(launcher->SkillCaster, zn::Ref<zn::SceneObject>(post));
    const zn::Ref<zn::SceneObject> chosen = launcher->FindFirstTarget();
    EXPECT_EQ(chosen, zn::Ref<zn::SceneObject>(nearSeen)) << (chosen ? chosen->Name() : "none");
    EXPECT_TRUE(aimsAt(*nearSeen)) << "its head turns to the nearer spore in sight";
    EXPECT_FALSE(aimsAt(*hidden));
    zn::Runtime::Frames(6);
    hold();
    ASSERT_FALSE(Flying("Missile_WardBolt").empty());
    const zn::Vec3 flight = Flying("Missile_WardBolt").front()->Owner().GetComponent<zn::Rigidbody>()->Velocity();
    const zn::Vec3 toNear = AreaDetectionCtr::GetColliderMiddle(zn::Ref<zn::SceneObject>(nearSeen)) - head->Position();
    EXPECT_GT(glm::dot(glm::normalize(flight), glm::normalize(toNear)), 0.97f) << "the bolt flies at it";
    const int before = nearSeen->GetComponent<CharInstanceModel>()->RoleStatus->CurHP;
    zn::test::RunUntil(
        [&] {
            hold();
            return nearSeen->GetComponent<CharInstanceModel>()->RoleStatus->CurHP < before;
        },
        60 * 3);
    EXPECT_LT(nearSeen->GetComponent<CharInstanceModel>()->RoleStatus->CurHP, before) << "and hurts it";

    // With that one gone off westward out of reach, the post takes the other spore in sight, never the hidden one.
    spores[0].at = {10, 0, 0};
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            hold();
            return aimsAt(*farSeen);
        },
        60 * 3));
    EXPECT_EQ(launcher->FindFirstTarget(), zn::Ref<zn::SceneObject>(farSeen));
    if (shots) {
        // A picture from under the crag, with a bolt on its way.
        Put({38.4f, 0.1f, 0}, false);
        zn::test::RunUntil(
            [&] {
                hold();
                return !Flying("Missile_WardBolt").empty() &&
                       glm::distance(Flying("Missile_WardBolt").front()->Owner().Position(), head->Position()) > 2;
            },
            60 * 4);
        Shot("ward");
    }
}

TEST_F(SkillObjectsPlay, TheQueenDrinksFromHerSporesAndHerBeamStopsAtTheRootKnot) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Zintel_Hollow"));
    zn::SceneObject* queen = zn::Scene::Find("SporeQueen");
    ASSERT_NE(queen, nullptr);
    auto& queenLife = *queen->GetComponent<CharInstanceModel>()->RoleStatus;
    // Wounded, so that what she drinks shows on her.
    queenLife.CurHP = queenLife.FightAttribute->LifeLimit * 7 / 10;
    // Beyond the knot, in her beam's reach; the chorus's spores come out meanwhile.
    Put({19, 0.1f, 0}, true);

    // Every seed of her gun as it is made, and how far from the gun's muzzle it starts.
    zn::SceneObject* muzzle = queen->FindChild("Rig/Torso/SporeGun/Muzzle");
    ASSERT_NE(muzzle, nullptr);
    std::vector<zn::Ref<GameObjectBase>> seedsSeen;
    float farthestFromMuzzle = 0;
    auto watchSeeds = [&] {
        for (GameObjectBase* seed : Flying("Missile_SporeSeed")) {
            const zn::Ref<GameObjectBase> ref(seed);
            if (std::find(seedsSeen.begin(), seedsSeen.end(), ref) != seedsSeen.end()) continue;
            seedsSeen.push_back(ref);
            farthestFromMuzzle =
                std::max(farthestFromMuzzle, glm::distance(seed->Owner().Position(), muzzle->Position()));
        }
    };
    // The link: the HP of the queen and of each linked spore as the lines leave, and once they have arrived.
    struct Linked {
        zn::Ref<zn::SceneObject> obj;
        int before = 0;
    };
    std::vector<Linked> court;
    int queenBefore = 0;
    bool exchanged = false;
    // The beam: its width each frame from its first to its last, and how short the knot cut it.
    std::vector<float> widths;
    bool beamGone = false;
    bool beamShot = false;
    float shortest = 100;
    auto hp = [](const zn::Ref<zn::SceneObject>& obj) {
        return obj->GetComponent<CharInstanceModel>()->RoleStatus->CurHP;
    };
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            watchSeeds();
            if (auto* link = queen->GetComponent<LifeConnectionCtr>(); link && !exchanged) {
                if (court.empty() && !link->isBack) {
                    queenBefore = queenLife.CurHP;
                    for (const auto& obj : link->m_TargetObjs) court.push_back({obj, hp(obj)});
                }
                exchanged = !court.empty() && link->isBack;
            }
            if (RayLineEffectCtr* beam = Beam(); beam && !beamGone) {
                auto* line = beam->GetComponent<zn::LineRenderer>();
                widths.push_back(line ? line->startWidth : 0.f);
                if (line && line->startWidth > 0.3f) {
                    shortest = std::min(shortest, line->GetPosition(1).x);
                    if (shots && shortest < 14 && !beamShot) {
                        beamShot = true;
                        Shot("beam");
                    }
                }
            } else if (!widths.empty()) {
                beamGone = true;
            }
            return exchanged && beamGone;
        },
        60 * 60))
        << "in a minute: link " << exchanged << ", beam " << widths.size() << " frames";

    // What the spores had is levelled to one share each, and the queen gains one share.
    ASSERT_FALSE(court.empty());
    int sum = 0;
    for (const Linked& c : court) sum += c.before;
    const int share = sum / static_cast<int>(court.size() + 1);
    ASSERT_GE(share, 1) << "the court has life to give";
    for (const Linked& c : court) {
        ASSERT_TRUE(c.obj);
        EXPECT_EQ(hp(c.obj), share) << c.obj->Name() << " had " << c.before;
    }
    EXPECT_EQ(queenLife.CurHP, std::min(queenBefore + share, queenLife.FightAttribute->LifeLimit));
    EXPECT_GT(queenLife.CurHP, queenBefore);

    // The beam grows from nothing, holds its width for its full phase (the longest run of one width), thins away
    // and hides.
    ASSERT_GT(widths.size(), 60u);
    size_t holdStart = 0, holdLength = 0;
    for (size_t i = 0; i < widths.size();) {
        size_t j = i;
        while (j < widths.size() && widths[j] == widths[i]) ++j;
        if (j - i > holdLength) holdStart = i, holdLength = j - i;
        i = j;
    }
    const float held = widths[holdStart];
    EXPECT_GT(held, 0.45f) << "near its full 0.55";
    EXPECT_GE(holdLength, 60u) << "it holds for over a second";
    const auto holdBegin = widths.begin() + static_cast<std::ptrdiff_t>(holdStart);
    const auto holdEnd = holdBegin + static_cast<std::ptrdiff_t>(holdLength);
    EXPECT_LT(widths.front(), held / 2) << "it starts thin";
    EXPECT_TRUE(std::is_sorted(widths.begin(), holdBegin)) << "and grows";
    EXPECT_TRUE(std::is_sorted(holdEnd, widths.end(), std::greater<float>())) << "then thins";
    EXPECT_LT(widths.back(), held / 2);
    EXPECT_GT(widths.end() - holdEnd, 10) << "over its shrink phase";
    EXPECT_LT(shortest, 14) << "the knot cuts the beam short of its full 14";
    EXPECT_GT(shortest, 1);

    // The drain also wakes the gun on her shoulder: it turns to Kessra and its seeds leave its muzzle for her.
    zn::SceneObject* gun = queen->FindChild("Rig/Torso/SporeGun");
    ASSERT_NE(gun, nullptr);
    CharCtr& queenCtr = *queen->GetComponent<CharCtr>();
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            watchSeeds();
            return gun->GetComponent<BallisticLauncher>() && !Flying("Missile_SporeSeed").empty();
        },
        60 * 30))
        << "the gun never fired";
    const zn::Vec3 aim = gun->Right();
    const zn::Vec3 toHer = Heroine().Owner().Position() + zn::Vec3(0, 0.8f, 0) - gun->Position();
    EXPECT_GT(glm::dot(glm::normalize(aim), glm::normalize(toHer)), 0.8f) << "it aims at her";
    EXPECT_LT(farthestFromMuzzle, 0.5f) << "its seeds start at the muzzle";
    GameObjectBase& seed = *Flying("Missile_SporeSeed").front();
    EXPECT_NE(std::find(queenCtr.m_CastedMissileList.begin(), queenCtr.m_CastedMissileList.end(), seed.OwnerRef()),
              queenCtr.m_CastedMissileList.end())
        << "the seed is made whole: it is counted among her missiles";
    Shot("gun");
}

TEST_F(SkillObjectsPlay, LeavingTheLairWithTheLinkAndTheBeamAliveLeavesNothingBehind) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Zintel_Hollow"));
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
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Zintel_Hollow"));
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
    // Her blow takes all the queen's life at once.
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
