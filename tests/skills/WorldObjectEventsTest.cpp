// World-object, missile and clone events that stand on their own: body-part stops, clearing areas and missiles,
// removing named objects, after-images, and what a clone may not do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharStatesParams.h"
#include "characters/CharacterFixture.h"
#include "characters/PlayerStopCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/LifeTimeCtr.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace {

using zn::SceneObject;
using zn::Vec3;
using ObjRef = SkillEventsAct::ObjRef;

class WorldObjectEvents : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        Floor(-20, 20);
    }

    static void Run(const std::string& kind, std::vector<std::string> params, const ObjRef& actor,
                    bool baseOnArea = false) {
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = kind;
        info->SkillID = 1001;
        info->EventParams = std::move(params);
        info->BaseOnArea = baseOnArea;
        SkillEventsAct::ExecuteEvent(info, std::nullopt, actor, {}, {}, {});
    }

    bool LoggedWith(std::string_view part) const {
        for (const std::string& line : log.Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(WorldObjectEvents, ABodyPartBecomesOneTimedPlayerStopThatASecondEventRenews) {
    CharCtr& boss = MakeChar(kBoss, Vec3(0, 0, 0), 3000, "Oracle");
    SceneObject& arm = SceneObject::Create("Arm", &boss.Owner());
    arm.SetLocalPosition(Vec3(0.6f, 1, 0));
    arm.SetLayer(12);
    arm.AddComponent<zn::BoxCollider>().IsTrigger = true;
    arm.AddComponent<CharPartCtr>().CharObj = boss.OwnerRef();
    SceneObject& leg = SceneObject::Create("Leg", &boss.Owner());
    leg.AddComponent<CharPartCtr>();
    zn::Runtime::Frames(1);

    Run("ObstacleOnBossPart", {"3", "Arm#Tail"}, boss.OwnerRef());
    SceneObject* stop = boss.Owner().FindChild("Arm_Obs");
    ASSERT_TRUE(stop);
    EXPECT_FALSE(boss.Owner().FindChild("Leg_Obs")) << "only the listed parts";
    EXPECT_TRUE(zn::NearlyEqual(stop->Position(), arm.Position()));
    EXPECT_FALSE(stop->GetComponent<zn::BoxCollider>()->IsTrigger) << "the stop is solid";
    EXPECT_FALSE(stop->GetComponent<CharPartCtr>()) << "and no body part to hit";
    ASSERT_TRUE(stop->GetComponent<PlayerStopCtr>());
    EXPECT_TRUE(stop->GetComponent<PlayerStopCtr>()->isCharPart);
    ASSERT_TRUE(stop->GetComponent<LifeTimeCtr>());
    EXPECT_FLOAT_EQ(stop->GetComponent<LifeTimeCtr>()->m_LifeTime, 3);

    Run("ObstacleOnBossPart", {"5", "Arm"}, boss.OwnerRef());
    int stops = 0;
    for (SceneObject* child : boss.Owner().Children()) stops += child->Name() == "Arm_Obs";
    EXPECT_EQ(stops, 1) << "renewed, not doubled";
    EXPECT_FLOAT_EQ(stop->GetComponent<LifeTimeCtr>()->m_LifeTime, 5);

    Run("ObstacleOnBossPart", {"5"}, boss.OwnerRef());
    EXPECT_EQ(InfoLinesWith("Invaild ObstacleOnBossPart Params"), 1);
}

TEST_F(WorldObjectEvents, ACounterEndsEveryAreaUnderTheCharacter) {
    CharCtr& monster = MakeChar(kMonster, Vec3(0, 0, 0));
    std::vector<zn::Ref<AreaDetectionCtr>> areas;
    for (const char* name : {"A", "B"})
        areas.emplace_back(&SceneObject::Create(name, &monster.Owner()).AddComponent<AreaDetectionCtr>());
    SkillEventsAct::ClearSkillArea(monster.OwnerRef());
    zn::Runtime::Frames(1);
    for (const auto& area : areas) EXPECT_FALSE(area);
    EXPECT_EQ(InfoLinesWith("Counter!!!"), 1);
}

TEST_F(WorldObjectEvents, ClearMissileTakesTheMissilesOfTheActorAndOfItsRole) {
    CharCtr& a = MakeChar(kMonster, Vec3(0, 0, 0), 3000, "A");
    CharCtr& b = MakeChar(kMonster, Vec3(3, 0, 0), 3000, "B");
    CharCtr& heroine = MakeChar(kHeroine, Vec3(-3, 0, 0));
    zn::Runtime::Frames(1);
    auto missile = [](const CharCtr& caster) {
        SceneObject& m = SceneObject::Create("Missile");
        m.AddComponent<GameObjectBase>().SkillCaster = caster.OwnerRef();
        return ObjRef(&m);
    };
    const ObjRef own = missile(a), kin = missile(b), foreign = missile(heroine);
    Run("ClearMissile", {}, a.OwnerRef(), true);
    EXPECT_TRUE(own && kin) << "an area's event clears nothing";
    Run("ClearMissile", {}, a.OwnerRef());
    EXPECT_FALSE(own);
    EXPECT_FALSE(kin) << "a missile of another character of the same role";
    EXPECT_TRUE(foreign);
}

TEST_F(WorldObjectEvents, DestroyObjectRemovesTheNamedObjectOrWarns) {
    log.Expect("DestroyObject not find obj:");
    CharCtr& c = MakeChar(kHeroine, Vec3(0, 0, 0));
    const ObjRef gate(&SceneObject::Create("IceGate"));
    Run("DestroyObject", {"IceGate"}, c.OwnerRef());
    zn::Runtime::Frames(1);
    EXPECT_FALSE(gate);
    Run("DestroyObject", {"IceGate"}, c.OwnerRef());
    EXPECT_TRUE(LoggedWith("DestroyObject not find obj:IceGate"));
}

TEST_F(WorldObjectEvents, AnAfterImageNeedsSevenParametersAndACharacter) {
    CharCtr& c = MakeChar(kHeroine, Vec3(0, 0, 0));
    Run("Illusion", {"1", "2", "0.5"}, c.OwnerRef());
    EXPECT_EQ(InfoLinesWith("Invaild Illusion Params"), 1);
    Run("Illusion", {"1.5", "4", "0.3", "", "", "", ""}, c.OwnerRef(), true);
    EXPECT_EQ(c.m_CharStatesParams->m_LaunchIllusionFreamInterval, 0) << "an area's event does nothing";
    Run("Illusion", {"1.5", "4", "0.3", "", "", "", ""}, c.OwnerRef());
    EXPECT_FLOAT_EQ(c.m_CharStatesParams->m_LaunchIllusionLastTime, 1.5f);
    EXPECT_EQ(c.m_CharStatesParams->m_LaunchIllusionFreamInterval, 4);
    EXPECT_FLOAT_EQ(c.m_CharStatesParams->m_IllusionLifeTime, 0.3f);
}

TEST_F(WorldObjectEvents, AClonesOwnCloneEventDoesNothing) {
    CharCtr& clone = MakeChar(kHeroine, Vec3(0, 0, 0), 3000, "Zirireve_Goust");
    Run("GenerateReplisome", {"1", "5"}, clone.OwnerRef());
    EXPECT_FALSE(LoggedWith("ReplisomeObj::GenerateReplisome"));
    CharCtr& heroine = MakeChar(kHeroine, Vec3(2, 0, 0));
    Run("GenerateReplisome", {"1", "5"}, heroine.OwnerRef());
    EXPECT_TRUE(LoggedWith("ReplisomeObj::GenerateReplisome")) << "the heroine's goes on to the clones";
}

}  // namespace
