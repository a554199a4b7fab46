// Kessra's ward, gravity orb and grappling chain in the shipped game: the ward stops a spore, its bite and its
// missiles; the orb pulls the spores in; the chain catches one and drags it to her; and leaving the creek, or the
// caster's death, with any of them out leaves nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/GameObjectBase.h"
#include "combat/GravityCtr.h"
#include "combat/ObstacleBaseOnSideCtr.h"
#include "combat/SlingCtr.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "support/PlayFixture.h"

namespace {

using Model::Logic::LPlayerStatus;
using zn::Vec3;

// Each test starts from a fresh entry into the creek, moves her with StandAt, casts through real
// key input, and then waits on Find or Count of the skill's component instead of a fixed number of
// frames.
class WardOrbChainPlay : public zn::test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(Enter("Silent_Creek", 0));
        // Enter has to succeed first, since it brings in the character that this pointer and the
        // life setting below refer to.
        heroine = &Heroine();
        // The limit is assigned first and its value then goes to CurHP, so both become 100000 and
        // hits during a test cannot easily end it by killing her.
        RoleOf(heroine->Owner()).CurHP = RoleOf(heroine->Owner()).FightAttribute->LifeLimit = 100000;
    }

    // Kessra at x, facing right, with the spores east of the crag awake.
    void StandAt(float x, int frames = 60) {
        Put(Vec3(x, 0.1f, 0), true);
        zn::Runtime::Frames(frames);
    }
    // The key stays in the injected state until the opposite call, so a press without its release
    // would leak into later steps.
    static void Press(const char* key, bool down) { zn::Input::InjectKey(zn::Input::KeyFromName(key), down); }
    // Down, down-forward, forward, and the key: the quarter circle.
    static void QuarterCircle(const char* key) {
        // The frames between the changes let the game see each stage on its own: S, S with D, then
        // D alone. D is still held when the key goes down, and the whole gesture takes 8 frames.
        Press("S", true);
        zn::Runtime::Frames(2);
        Press("D", true);
        zn::Runtime::Frames(2);
        Press("S", false);
        zn::Runtime::Frames(2);
        Press(key, true);
        zn::Runtime::Frames(1);
        Press(key, false);
        Press("D", false);
        zn::Runtime::Frames(1);
    }
    // The same K that brings the orb after a quarter circle brings the chain after S and W, so the
    // order of the taps decides the skill.
    static void Chain() {
        for (const char* key : {"S", "W", "K"}) zn::test::Tap(zn::Input::KeyFromName(key), 2);
    }

    CharCtr* heroine = nullptr;
};

TEST_F(WardOrbChainPlay, HerWardStopsASporeItsBiteAndItsMissiles) {
    // One spore ahead of her; the other creatures of the creek have fallen.
    StandAt(47.4f, 1);
    // The blow is sized from each creature's own remaining life: one with 300 left takes 1300. The
    // model and its RoleStatus are tested first because both are dereferenced for that.
    for (const auto& c : CharCtr::GameAllChar)
        if (c && c.Get() != heroine && c->Owner().Name() != "Spore_Shrine_2" && c->model && c->model->RoleStatus)
            Blow(heroine->Owner(), c->Owner(), c->model->RoleStatus->CurHP + 1000);
    StandAt(47.4f);
    CharCtr* spore = Creature("Spore_Shrine_2");
    ASSERT_NE(spore, nullptr);
    QuarterCircle("J");
    ASSERT_TRUE(zn::test::RunUntil([] { return Find<ObstacleBaseOnSideCtr>() != nullptr; }, 60)) << "no ward rose";
    ObstacleBaseOnSideCtr& ward = *Find<ObstacleBaseOnSideCtr>();
    EXPECT_EQ(ward.SideLayer, 25);
    // Kept as a plain number because the ward is gone by the end of the test, while the
    // comparisons below need only where it stood.
    const float wallX = ward.Root()->Position().x;
    EXPECT_GT(wallX, heroine->Owner().Position().x) << "ahead of her";
    ASSERT_GT(spore->Owner().Position().x, wallX) << "the spore is on the other side";

    // The spore spits the spitter's slime at her, launched as the spitter's skill launches it.
    const auto spit = Model::Logic::LBase::Get<Model::Entity::EModelEvents>(702);
    ASSERT_TRUE(spit);
    // The event is run directly, so the shot does not depend on when the spore would choose to
    // attack.
    SkillEventsAct::ExecuteEvent(std::make_shared<SkillEventAnalysisInfo>(7001, *spit),
                                 std::vector<zn::Ref<zn::SceneObject>>{heroine->OwnerRef()}, spore->OwnerRef(),
                                 zn::Ref<zn::Component>(spore), spore->OwnerRef(), {});
    ASSERT_EQ(Flying("Missile_SporeBlob").size(), 1u) << "no slime left the spore";
    // Held as a Ref and tested before each use, since the slime may vanish while the frames below
    // run.
    const zn::Ref<zn::SceneObject> slimeRef = Flying("Missile_SporeBlob").front()->OwnerRef();
    float slimeNearest = 1e9f;

    // The spore comes for her but stays on its side, and its bites do not reach her.
    const int life = RoleOf(heroine->Owner()).CurHP;
    float nearest = 1e9f;
    bool bit = false;
    // The predicate returns false on purpose: it samples every frame for the full 200, and the
    // result of the wait is not needed.
    zn::test::RunUntil(
        [&] {
            nearest = std::min(nearest, spore->Owner().Position().x - wallX);
            if (slimeRef) slimeNearest = std::min(slimeNearest, slimeRef->Position().x);
            // Latched, because the bite state may come and go well before the last frame.
            bit = bit || spore->ani->GetCurrentStateInfo().IsName("CS_SporeBite_2001");
            return false;
        },
        200);
    Shot("ward");
    // Without a bite seen, the unchanged life checked below would prove nothing.
    EXPECT_TRUE(bit) << "the spore bit at her over the ward";
    EXPECT_FALSE(slimeRef && slimeRef->ActiveInHierarchy()) << "the slime was stopped";
    EXPECT_GT(slimeNearest, heroine->Owner().Position().x) << "short of her, at the ward";
    // The distance is signed: a spore at 49 with the wall at 48.5 gives 0.5, and a negative value
    // would mean it had crossed.
    EXPECT_GT(nearest, 0) << "the spore never passed the ward";
    EXPECT_EQ(RoleOf(heroine->Owner()).CurHP, life) << "no bite went through";

    ASSERT_TRUE(zn::test::RunUntil([] { return Count<ObstacleBaseOnSideCtr>() == 0; }, 60 * 4)) << "it never fell";
}

TEST_F(WardOrbChainPlay, HerOrbPullsInTheSporesUpToItsLimit) {
    // West of the three spores under the old oak: the orb falls among them.
    StandAt(51);
    std::vector<CharCtr*> oak;
    for (const char* name : {"Spore_Oak", "Spore_Oak_2", "Spore_Oak_3"}) oak.push_back(Creature(name));
    for (CharCtr* spore : oak) ASSERT_NE(spore, nullptr);
    QuarterCircle("K");
    ASSERT_TRUE(zn::test::RunUntil([] { return Find<GravityCtr>() != nullptr; }, 60)) << "no orb";
    GravityCtr& orb = *Find<GravityCtr>();
    EXPECT_EQ(orb.MaxNum, 2);
    const float orbX = orb.Owner().Position().x;
    // Measured from where she is now, not from 51, as the held D of the gesture may have moved her
    // a little.
    EXPECT_NEAR(orbX, heroine->Owner().Position().x + 5, 0.5f);
    int inReach = 0;
    // An orb at 56 counts spores strictly between 53 and 59. With three in reach and a limit of
    // two, the size check below really tests the limit.
    for (CharCtr* spore : oak) inReach += std::fabs(spore->Owner().Position().x - orbX) < 3 ? 1 : 0;
    EXPECT_EQ(inReach, 3) << "all three stand in the orb's pull";
    ASSERT_TRUE(zn::test::RunUntil([&] { return !orb.objList.empty(); }, 120)) << "nothing was caught";
    // The wait above ends at the first catch; these frames give the second time to be caught and
    // both time to be drawn in.
    zn::Runtime::Frames(40);
    Shot("orb");
    EXPECT_EQ(orb.objList.size(), 2u) << "it holds two and no more";
    for (const auto& caught : orb.objList) {
        ASSERT_TRUE(caught);
        EXPECT_LT(std::fabs(caught->Position().x - orbX), 1.5f) << caught->Name() << " was drawn in";
    }
    ASSERT_TRUE(zn::test::RunUntil([] { return Count<GravityCtr>() == 0; }, 60 * 4)) << "the orb never ended";
    EXPECT_TRUE(heroine->m_CastedMissileList.empty());
}

TEST_F(WardOrbChainPlay, HerChainCatchesASporeAndDragsItToHer) {
    StandAt(44.6f);
    Chain();
    ASSERT_TRUE(zn::test::RunUntil([] { return Find<SlingCtr>() != nullptr; }, 60)) << "no chain";
    SlingCtr& chain = *Find<SlingCtr>();
    // Copied out of the chain, because the target is still examined after the chain has gone.
    const zn::Ref<zn::SceneObject> target = chain.Target;
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->CompareTag("NPC"));
    // Taken before the catch, as the starting distance that the drag must shorten.
    const float gap = std::fabs(target->Position().x - heroine->Owner().Position().x);
    ASSERT_TRUE(zn::test::RunUntil([&] { return chain.State == SlingState::Catch; }, 60));
    Shot("chain");
    EXPECT_TRUE(target->GetComponent<CharCtr>()->m_CharStatesParams->m_IsSlingCatch);
    ASSERT_TRUE(zn::test::RunUntil([] { return Count<SlingCtr>() == 0; }, 120)) << "the chain never came back";
    const float after = std::fabs(target->Position().x - heroine->Owner().Position().x);
    // Both bounds matter: a spore that began within 2 of her would meet the second without being
    // moved at all.
    EXPECT_LT(after, gap) << "dragged toward her";
    EXPECT_LT(after, 2.f) << "to her feet";
    EXPECT_FALSE(target->GetComponent<CharCtr>()->m_CharStatesParams->m_IsSlingCatch);
}

TEST_F(WardOrbChainPlay, LeavingTheCreekOrTheCastersDeathLeavesNothingBehind) {
    StandAt(42);
    // A spore's own chain holds her, and its orb is out, when the spore dies.
    CharCtr* spore = Creature("Spore_Shrine_1");
    ASSERT_NE(spore, nullptr);
    // The sling call below names "Mouth", so the spore is given a child object of that name first.
    zn::SceneObject::Create("Mouth", &spore->Owner());
    SkillEventsAct::SkillSling(spore->OwnerRef(), "FX_Chain", 9, 1, -1, 0, "Mouth", 1, 2001, 0, 0);
    SkillEventsAct::CreatGravity({}, spore->OwnerRef(), 1, 0, Model::Entity::CampType::Monster, "FX_GravityOrb",
                                 "Kessra_GravityField", 1, {}, "", "", "", 0, 0, 0);
    ASSERT_TRUE(zn::test::RunUntil([&] { return heroine->m_CharStatesParams->m_IsSlingCatch; }, 60));
    // She must already be held when the spore dies; otherwise her release below would not be
    // tested.
    Blow(heroine->Owner(), spore->Owner(), RoleOf(spore->Owner()).CurHP + 1000);
    ASSERT_TRUE(zn::test::RunUntil([] { return Count<SlingCtr>() + Count<GravityCtr>() == 0; }, 60 * 5));
    EXPECT_FALSE(heroine->m_CharStatesParams->m_IsSlingCatch) << "she is let go";

    // Her ward, orb and chain are all out when she leaves.
    QuarterCircle("J");
    zn::Runtime::Frames(30);
    QuarterCircle("K");
    zn::Runtime::Frames(30);
    Chain();
    zn::Runtime::Frames(10);
    // The sum is above zero once at least one of the three is out, which keeps the zero count
    // after the journey from being met trivially.
    EXPECT_GT(Count<ObstacleBaseOnSideCtr>() + Count<GravityCtr>() + Count<SlingCtr>(), 0u);
    Model::Logic::LMapStatus::EnterGate("StarRiver town", Vec3(0), std::nullopt, false, true, false);
    ASSERT_TRUE(zn::test::RunUntil([] { return zn::Scene::CurrentName() == "StarRiver town"; }, 600));
    // Extra frames in the new gate, so that anything carried over or created late would be there
    // to count.
    zn::Runtime::Frames(120);
    EXPECT_EQ(Count<ObstacleBaseOnSideCtr>() + Count<GravityCtr>() + Count<SlingCtr>(), 0u);
    // A search by object name also finds a ward object that no longer carries its component, which
    // Count would miss.
    EXPECT_EQ(zn::Scene::Find("Kessra_Barrier(Clone)"), nullptr);
    // Her controller is fetched anew after the gate change; the pointer from SetUp is only tested
    // for null, not dereferenced.
    EXPECT_FALSE(heroine && LPlayerStatus::GetCurrentPlayerCharCtr() &&
                 LPlayerStatus::GetCurrentPlayerCharCtr()->m_CharStatesParams->m_IsSlingCatch);
}

}  // namespace
