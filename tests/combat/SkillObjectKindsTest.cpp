// The event kinds that make barriers, obstacles, gravity fields and slings, and the robot ball's kinds: each row's
// parameters reach the object made in their own places, so that no two can trade places unseen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/PlayerController.h"
#include "combat/GravityCtr.h"
#include "combat/ObstacleBaseOnSideCtr.h"
#include "combat/SkillObjectStage.h"
#include "combat/SkillObstacleCtr.h"
#include "combat/SlingCtr.h"
#include "presentation/EffectStage.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace {

using Model::Entity::CampType;
using zn::SceneObject;
using zn::Vec3;
using ObjList = SkillEventsAct::ObjList;

// Fixture that turns one row of string parameters into a real event run: SetUp writes the object
// templates that the rows name, Run sends the row through SkillEventsAct, and Last fetches the
// component that came out of it. Clear empties the scene of that component again, so a test can
// run several rows in turn.
class SkillObjectKinds : public zn::test::SkillObjectStage {
protected:
    void SetUp() override {
        SkillObjectStage::SetUp();
        // The three scale values differ, so a size read from the wrong axis would show in the
        // obstacle test's distance.
        Write("Prefabs/SkillArea/Wall.object",
              R"({"position": [1.5, 0.5, 0], "scale": [0.5, 3, 2], "components": [{"component": "BoxCollider"}]})");
        Write("Prefabs/SkillArea/Ball.object", R"({"components": [{"component": "SphereCollider"}]})");
        // The lasttime of 4 is the number the gravity test expects as LifeTime when a row gives no
        // life of its own.
        Write("Prefabs/Effects/Orb.object", R"({"components": [{"component": "EffectCtr", "lasttime": 4}]})");
        Write("Prefabs/Effects/Chain.object", R"({"scale": [0.2, 0.2, 1]})");
        AreaTemplate("OrbField", 3);
        heroine = Fighter(kHeroine, 0, CampType::Player, "Zirireve_Player");
    }

    // Leaving receivers out gives the plain form of an event; passing a list, even an empty one,
    // gives the area form. The friendly flag counts only with a list, since AreaParams is made
    // only then.
    void Run(const std::string& kind, std::vector<std::string> params, std::optional<ObjList> receivers = {},
             bool friendly = false, ObjRef actor = {}) {
        if (!actor) actor = heroine;
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = kind;
        info->SkillID = 1001;
        info->EventParams = std::move(params);
        if (receivers) {
            info->BaseOnArea = true;
            info->AreaParams = std::make_shared<AreaParamsInfo>();
            info->AreaParams->m_IsFriendlyEvent = friendly;
        }
        // The receivers are moved away here, so the check that sets BaseOnArea has to come first.
        // The actor goes in twice, with its own CharCtr between.
        SkillEventsAct::ExecuteEvent(info, std::move(receivers), actor, zn::Ref<zn::Component>(Ctr(actor)), actor, {});
    }
    static CharCtr* Ctr(const ObjRef& o) { return o->GetComponent<CharCtr>(); }
    // Takes the last component the scene lists, so a test that makes several of one type calls
    // Clear between runs to be sure which one it reads. The reference dies with the object.
    template <class T>
    static T& Last() {
        T* made = nullptr;
        for (T* t : zn::Scene::FindComponents<T>()) made = t;
        return zn::Deref(made, "made object");
    }
    // Destroys the owner, not just the component, and at once, so the next Last or count can't
    // meet a leftover. References got from Last must not be used afterwards.
    template <class T>
    static void Clear() {
        for (T* t : zn::Scene::FindComponents<T>()) SceneObject::DestroyNow(t->Owner());
    }

    // Made anew in SetUp for each test; Run uses it as the actor when none is given.
    ObjRef heroine;
};

TEST_F(SkillObjectKinds, ASideBarrierTakesItsNameBeforeItsClearingAndItsCoolTimesBeforeItsSkills) {
    Run("ObstacleBaseOnSide", {"3.5", "Wall", "True", "False", "True", "Front", "Back", "2", "4", "10091", "Crumble"});
    const ObstacleBaseOnSideCtr& full = Last<ObstacleBaseOnSideCtr>();
    EXPECT_FLOAT_EQ(full.time, 3.5f);
    EXPECT_EQ(full.Root()->Name(), "Wall(Clone)");
    EXPECT_TRUE(full.isClearMissle);
    EXPECT_FALSE(full.isFollowFather);
    EXPECT_TRUE(full.m_IsMirror);
    EXPECT_EQ(full.MirrorFrontTriggerEvent, "Front");
    EXPECT_EQ(full.MirrorBackTriggerEvent, "Back");
    EXPECT_FLOAT_EQ(full.FrontCoolTime, 2);
    EXPECT_FLOAT_EQ(full.BackCoolTime, 4);
    EXPECT_EQ(full.MirrorTriggerSkillIDs, "10091");
    EXPECT_EQ(full.DestoryEvent, "Crumble");
    Clear<ObstacleBaseOnSideCtr>();

    // Four parameters are enough; an empty fifth is no mirror.
    for (const std::vector<std::string>& row :
         {std::vector<std::string>{"3", "Wall", "False", "True"}, {"3", "Wall", "False", "True", ""}}) {
        // No skills or crumble event are given here, so the fields behind them must stay empty and
        // both cool times 0.
        Run("ObstacleBaseOnSide", row);
        const ObstacleBaseOnSideCtr& plain = Last<ObstacleBaseOnSideCtr>();
        EXPECT_FALSE(plain.isClearMissle);
        EXPECT_TRUE(plain.isFollowFather);
        // Following shows as parenthood: the barrier's root hangs under the actor that ran the
        // event.
        EXPECT_EQ(plain.Root()->Parent(), heroine.Get());
        EXPECT_FALSE(plain.m_IsMirror) << row.size();
        EXPECT_TRUE(plain.MirrorTriggerSkillIDs.empty() && plain.DestoryEvent.empty());
        EXPECT_FLOAT_EQ(plain.FrontCoolTime + plain.BackCoolTime, 0);
        Clear<ObstacleBaseOnSideCtr>();
    }
}

TEST_F(SkillObjectKinds, ASkillObstacleTakesItsTimeSphereClearingNameAndFollowInOrder) {
    Run("Obstacle", {"2.5", "Ball", "True", "Wall", "False"});
    const SkillObstacleCtr& obstacle = Last<SkillObstacleCtr>();
    EXPECT_EQ(obstacle.Owner().Name(), "Wall(Clone)");
    EXPECT_FLOAT_EQ(obstacle.time, 2.5f);
    EXPECT_TRUE(obstacle.isDefendFar);
    // No parameter holds 0.25; it is half of the 0.5 x scale in the Wall template.
    EXPECT_FLOAT_EQ(obstacle.distance, 0.25f);
    // Stops the test here if no sphere was made, since the next line reads through it.
    ASSERT_TRUE(obstacle.Sphere);
    EXPECT_EQ(obstacle.Sphere->Name(), "Ball(Clone)");
    EXPECT_EQ(obstacle.Owner().Parent(), nullptr) << "not following";
}

TEST_F(SkillObjectKinds, AGravityFieldTakesItsLimitsAndTheNpcFormItsLifeAndCaughtTime) {
    Run("CreatGravity", {"2", "7", "Orb", "1.5", "OrbField"});
    const GravityCtr& field = Last<GravityCtr>();
    EXPECT_EQ(field.MaxNum, 2);
    EXPECT_EQ(field.Resistibility, 7);
    EXPECT_FLOAT_EQ(field.MoveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(field.LifeTime, 4) << "the heroine's field lives as long as its effect";
    // This form has no parameter for the caught time, so it stays 0.
    EXPECT_FLOAT_EQ(field.CharGravityTime, 0);
    EXPECT_EQ(field.casterSide, CampType::Player);
    Clear<GravityCtr>();

    // The NPC form reads its life and caught time before the same optional tail; a life of 0 is the effect's.
    const struct {
        const char* life;
        float expected;
    } lives[] = {{"3", 3}, {"0", 4}};
    for (const auto& k : lives) {
        Run("NPCGravity", {"3", "9", "Orb", "2", "OrbField", k.life, "0.8"});
        const GravityCtr& npc = Last<GravityCtr>();
        EXPECT_EQ(npc.MaxNum, 3);
        EXPECT_EQ(npc.Resistibility, 9);
        EXPECT_FLOAT_EQ(npc.MoveSpeed, 2);
        EXPECT_FLOAT_EQ(npc.LifeTime, k.expected) << k.life;
        EXPECT_FLOAT_EQ(npc.CharGravityTime, 0.8f);
        Clear<GravityCtr>();
    }
}

TEST_F(SkillObjectKinds, ASlingTakesItsReachLimitHitForceBindAndCatchTime) {
    // The actor is a monster this time, which puts the heroine on the opposing side as a target.
    const ObjRef warden = Fighter(kMonster, 0, CampType::Monster, "Warden");
    // The sling finds its bind object by the name in the row, so this child must exist before Run.
    SceneObject& hand = SceneObject::Create("Hand", warden.Get());
    // At x = 3 she is inside the reach of 4, while the second heroine at 5 is outside it.
    heroine->SetPosition(Vec3(3, 0, 0));
    Fighter(kHeroine, 5, CampType::Player);
    // The empty eighth entry is the heal's place, kept so that 0.4 and 0.6 land in the out and
    // back times.
    Run("SkillSling", {"Chain", "4", "1", "-12", "6", "Hand", "0.3", "", "0.4", "0.6"}, std::nullopt, false, warden);
    ASSERT_EQ(zn::Scene::FindComponents<SlingCtr>().size(), 1u) << "one within a reach of 4";
    const SlingCtr& sling = Last<SlingCtr>();
    EXPECT_EQ(sling.Target, heroine);
    EXPECT_EQ(sling.ChangeHP, -12);
    EXPECT_EQ(sling.Resistibility, 6);
    EXPECT_EQ(sling.BindObj.Get(), &hand);
    EXPECT_FLOAT_EQ(sling.CatchUseTime, 0.3f);
    EXPECT_FLOAT_EQ(sling.OutUseTime, 0.4f);
    EXPECT_FLOAT_EQ(sling.BackUseTime, 0.6f);
    EXPECT_FALSE(sling.IsFriendly);
    Clear<SlingCtr>();

    // The area form takes its targets from the area, its friendliness from the area's settings and its heal from
    // parameter 7 (a tenth when empty).
    const struct {
        bool friendly;
        const char* heal;
        float percent;
    } forms[] = {{true, "", 0.1f}, {true, "0.25", 0.25f}, {false, "0.25", 0.25f}};
    for (const auto& k : forms) {
        // The reach is 0 and she stands 3 away, yet she is still caught, because the list given to
        // Run supplies the target.
        Run("SkillSling", {"Chain", "0", "1", "-12", "6", "Hand", "0.3", k.heal}, ObjList{heroine}, k.friendly, warden);
        const SlingCtr& area = Last<SlingCtr>();
        EXPECT_EQ(area.Target, heroine);
        EXPECT_EQ(area.IsFriendly, k.friendly);
        EXPECT_FLOAT_EQ(area.RecoverPercent, k.percent) << k.heal;
        Clear<SlingCtr>();
    }
}

TEST_F(SkillObjectKinds, TheRobotBallRisesBesideHerAndItsEffectsPlayWhereItIs) {
    effecttest::Stage effects;
    effects.Template("Spark", 3);
    effects.Pool();
    auto& controller = heroine->AddComponent<PlayerController>();
    heroine->SetPosition(Vec3(4, 1, 0));
    // The controller has no ball yet, so the event must pass quietly.
    Run("TurnOffRobotBall", {"Spark"});
    EXPECT_TRUE(EffectPoolManager::EffectPool.ListAllNotDespawnObject().empty()) << "no ball, no effect";

    SceneObject& ball = SceneObject::Create("RobotBall");
    controller.robatBall = &ball;
    Run("TurnOnRobotBall", {"Spark"});
    // From her position (4, 1, 0): 4 - 0.5 = 3.5 and 1 + 2 = 3.
    EXPECT_EQ(ball.Position(), Vec3(3.5f, 3, 0)) << "half a unit behind her x, two above her";
    ASSERT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 1u);
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().front()->Position(), ball.Position());

    // Moved away from both her and its rising place, so the next effect's position can only have
    // come from the ball itself.
    ball.SetPosition(Vec3(-2, 5, 0));
    Run("TurnOffRobotBall", {"Spark"});
    // The first Spark is still out, so the count is 2 and the newer one is at the back.
    ASSERT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 2u);
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().back()->Position(), Vec3(-2, 5, 0));
    Run("TurnOnRobotBall", {""});
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 2u) << "no effect named, none played";
}

}  // namespace
