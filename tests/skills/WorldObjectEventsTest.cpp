// World-object and missile events that stand on their own: body-part stops, clearing areas and missiles, removing
// named objects and after-images. The clone event, which needs a pool to make clones from, is tested with the
// clones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/RoleRecords.h"
#include "characters/CharStatesParams.h"
#include "characters/CharacterFixture.h"
#include "characters/PlayerStopCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/GameObjectBase.h"
#include "combat/LifeTimeCtr.h"
#include "combat/SkillAreaPoolManager.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"

namespace {

using Model::Entity::CampType;
using zn::SceneObject;
using zn::Vec3;
using ObjRef = SkillEventsAct::ObjRef;

// Sets up a content folder with two area prefabs and fires events that carry no receiver list. The
// tests then look at the scene for what was made, changed or removed, and at the log for what was
// refused.
class WorldObjectEvents : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        Floor(-20, 20);
        // The content root is moved to the test's folder before the cache is cleared. Without the
        // clearing, an asset loaded earlier under the same path could be served in place of the
        // prefab written below.
        zn::Paths::SetContent(root);
        zn::Assets::ClearCache();
        // One text serves both prefabs. Its position and scale are unusual on purpose for the
        // checks: later tests compare copies with 0.9, 0.9, 0 and 1.6, 1.4, 2 to see that the
        // template's placement was kept.
        const std::string box = R"({"layer": 9, "position": [0.9, 0.9, 0], "scale": [1.6, 1.4, 2],
            "components": [{"component": "BoxCollider", "IsTrigger": true}]})";
        Write("Prefabs/SkillArea/Slash_Front_Area.object", box);
        Write("Prefabs/SkillArea/Tip_Area.object", box);
    }
    void Write(const std::string& relative, const std::string& text) {
        // An ofstream does not create missing folders, so they are made first. Binary mode keeps
        // the text byte for byte on every platform.
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    // The receivers are always nullopt, even when baseOnArea is true, so that flag can be tested
    // alone. Skill 1001 and frame 7 together form the "1001_7" that one of the log lines below
    // ends with.
    static void Run(const std::string& kind, std::vector<std::string> params, const ObjRef& actor,
                    bool baseOnArea = false, const ObjRef& skillCaster = {}) {
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = kind;
        info->SkillID = 1001;
        info->EventFrameID = 7;
        info->EventParams = std::move(params);
        info->BaseOnArea = baseOnArea;
        SkillEventsAct::ExecuteEvent(info, std::nullopt, actor, {}, skillCaster, {});
    }

    // Looks for the text anywhere in a line and answers only yes or no. Where the number of lines
    // matters, the tests use InfoLinesWith.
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
    // The arm's box is a trigger, so the solid box found on the stop later shows a change made to
    // the copy and not something inherited.
    arm.AddComponent<zn::BoxCollider>().IsTrigger = true;
    arm.AddComponent<CharPartCtr>().CharObj = boss.OwnerRef();
    SceneObject& leg = SceneObject::Create("Leg", &boss.Owner());
    // The leg is a body part too, but it is not named in the event, so it must get no stop.
    leg.AddComponent<CharPartCtr>();
    zn::Runtime::Frames(1);

    // The first parameter is the time and the second the part names, parted by "#". The boss has
    // no "Tail", and that name is passed over without spoiling "Arm".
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

    // No frame runs between the two events, so the stop's life goes straight from 3 to 5: the new
    // time replaces the old one and is not added to it. The stop pointer is read again below, so
    // the first object has to be the one kept.
    Run("ObstacleOnBossPart", {"5", "Arm"}, boss.OwnerRef());
    int stops = 0;
    // Each comparison adds 0 or 1, which makes the sum the number of children with that name.
    // FindChild would not reveal a second one.
    for (SceneObject* child : boss.Owner().Children()) stops += child->Name() == "Arm_Obs";
    EXPECT_EQ(stops, 1) << "renewed, not doubled";
    EXPECT_FLOAT_EQ(stop->GetComponent<LifeTimeCtr>()->m_LifeTime, 5);

    // With the part names left out, the event logs one line and does nothing more.
    Run("ObstacleOnBossPart", {"5"}, boss.OwnerRef());
    EXPECT_EQ(InfoLinesWith("Invaild ObstacleOnBossPart Params"), 1);
}

TEST_F(WorldObjectEvents, ACounterEndsEveryAreaUnderTheCharacter) {
    CharCtr& monster = MakeChar(kMonster, Vec3(0, 0, 0));
    // A Ref turns false once its component is gone, so it can still be tested after the clearing,
    // where a plain pointer would dangle.
    std::vector<zn::Ref<AreaDetectionCtr>> areas;
    for (const char* name : {"A", "B"})
        areas.emplace_back(&SceneObject::Create(name, &monster.Owner()).AddComponent<AreaDetectionCtr>());
    SkillEventsAct::ClearSkillArea(monster.OwnerRef());
    // The areas are looked at only after a frame has passed since the call.
    zn::Runtime::Frames(1);
    for (const auto& area : areas) EXPECT_FALSE(area);
    // The line is written once for the call, not once for each of the two areas.
    EXPECT_EQ(InfoLinesWith("Counter!!!"), 1);
}

TEST_F(WorldObjectEvents, ClearMissileTakesTheMissilesOfTheActorAndOfItsRole) {
    CharCtr& a = MakeChar(kMonster, Vec3(0, 0, 0), 3000, "A");
    CharCtr& b = MakeChar(kMonster, Vec3(3, 0, 0), 3000, "B");
    CharCtr& heroine = MakeChar(kHeroine, Vec3(-3, 0, 0));
    zn::Runtime::Frames(1);
    // A missile belongs to whoever its SkillCaster names, and that field is the only tie between
    // the two. The missile is not a child of its caster.
    auto missile = [](const CharCtr& caster) {
        SceneObject& m = SceneObject::Create("Missile");
        m.AddComponent<GameObjectBase>().SkillCaster = caster.OwnerRef();
        return ObjRef(&m);
    };
    // The three cases are a missile of the actor itself, one of another character with the same
    // role, and one of a different role.
    const ObjRef own = missile(a), kin = missile(b), foreign = missile(heroine);
    Run("ClearMissile", {}, a.OwnerRef(), true);
    EXPECT_TRUE(own && kin) << "an area's event clears nothing";
    // No frame runs before the checks, so the missiles must already be gone when the event
    // returns.
    Run("ClearMissile", {}, a.OwnerRef());
    EXPECT_FALSE(own);
    EXPECT_FALSE(kin) << "a missile of another character of the same role";
    EXPECT_TRUE(foreign);
}

TEST_F(WorldObjectEvents, DestroyObjectRemovesTheNamedObjectOrWarns) {
    // The second event below is meant to log this warning, so it is announced to the log before
    // anything runs.
    log.Expect("DestroyObject not find obj:");
    CharCtr& c = MakeChar(kHeroine, Vec3(0, 0, 0));
    const ObjRef gate(&SceneObject::Create("IceGate"));
    Run("DestroyObject", {"IceGate"}, c.OwnerRef());
    zn::Runtime::Frames(1);
    EXPECT_FALSE(gate);
    // The same event again, now that the object is gone: the name is not found, and the warning
    // includes it.
    Run("DestroyObject", {"IceGate"}, c.OwnerRef());
    EXPECT_TRUE(LoggedWith("DestroyObject not find obj:IceGate"));
}

TEST_F(WorldObjectEvents, AnAfterImageNeedsSevenParametersAndACharacter) {
    CharCtr& c = MakeChar(kHeroine, Vec3(0, 0, 0));
    // Three values are too few even though they are the ones the effect reads below; the other
    // four must be present, if only as empty strings.
    Run("Illusion", {"1", "2", "0.5"}, c.OwnerRef());
    EXPECT_EQ(InfoLinesWith("Invaild Illusion Params"), 1);
    Run("Illusion", {"1.5", "4", "0.3", "", "", "", ""}, c.OwnerRef(), true);
    EXPECT_EQ(c.m_CharStatesParams->m_LaunchIllusionFreamInterval, 0) << "an area's event does nothing";
    // The parameters are valid here and the event is not an area's, so the layer is the only thing
    // that can stop it.
    c.Owner().SetLayer(12);
    Run("Illusion", {"1.5", "4", "0.3", "", "", "", ""}, c.OwnerRef());
    EXPECT_EQ(c.m_CharStatesParams->m_LaunchIllusionFreamInterval, 0) << "only on the character layer";
    c.Owner().SetLayer(8);
    // The same seven values take effect once the layer is 8 again. In order they are how long
    // images are launched (1.5), the number of frames between two of them (4) and how long one
    // image lives (0.3).
    Run("Illusion", {"1.5", "4", "0.3", "", "", "", ""}, c.OwnerRef());
    EXPECT_FLOAT_EQ(c.m_CharStatesParams->m_LaunchIllusionLastTime, 1.5f);
    EXPECT_EQ(c.m_CharStatesParams->m_LaunchIllusionFreamInterval, 4);
    EXPECT_FLOAT_EQ(c.m_CharStatesParams->m_IllusionLifeTime, 0.3f);
}

// Kinds that need a few parameters say so and make nothing.
TEST_F(WorldObjectEvents, TooFewParametersAreLoggedAndMakeNothing) {
    CharCtr& c = MakeChar(kHeroine, Vec3(0, 0, 0));
    // needs is the smallest number of parameters the kind accepts, and line is what it logs when
    // given fewer.
    const struct {
        const char* kind;
        size_t needs;
        const char* line;
    } cases[] = {
        {"Obstacle", 5, "Invaild Obstacle Params"},
        {"ObstacleBaseOnSide", 4, "Invaild ObstacleBaseOnSide Params"},
        {"ObstacleOnBossPart", 2, "Invaild ObstacleOnBossPart Params"},
        {"PlayObstacleEffect", 3, "Invaild PlayObstacleEffect Params in GameObject: 1001_7"},
        {"CreatGravity", 5, "Invaild CreatGravity Params"},
        {"NPCGravity", 5, "Invaild NPCGravity Params"},
        {"SkillSling", 7, "SkillSling Invaild LaunchMissile Params"},
        {"LaunchMissile", 1, "Invaild LaunchMissile Params"},
        {"Illusion", 7, "Invaild Illusion Params"},
    };
    for (const auto& k : cases) {
        // The count is compared with the one before the event because the texts overlap:
        // LaunchMissile's line is also the end of SkillSling's, which runs just before it. A fixed
        // count of 1 could then be met without LaunchMissile logging anything.
        const int before = InfoLinesWith(k.line);
        // One parameter short of the need: Obstacle gets four of its five and LaunchMissile an
        // empty list. The value "1" reads as a number, so the refusal is about the count and not
        // the content.
        Run(k.kind, std::vector<std::string>(k.needs - 1, "1"), c.OwnerRef());
        EXPECT_EQ(InfoLinesWith(k.line), before + 1) << k.kind;
    }
    // These texts would come from the steps after the parameter check. Finding none of them shows
    // that the event stopped at the check.
    EXPECT_FALSE(LoggedWith("SkillEventsAct::Obstacle")) << "nothing is handed on";
    EXPECT_FALSE(LoggedWith("CreatGravity"));
    EXPECT_FALSE(LoggedWith("SkillSling"));
    EXPECT_FALSE(LoggedWith("CreatObjectMultiple"));
    EXPECT_TRUE(c.Owner().Children().empty());
}

// The collision-destroy trigger is a copy of the template under the actor, placed as the template is, with the
// skill caster's side (0 without one), the actor and the layers listed. No layer list, no trigger.
TEST_F(WorldObjectEvents, ACollisionDestroyTriggerHangsUnderTheActorWithTheCastersSideAndTheLayers) {
    CharCtr& heroine = MakeChar(kHeroine, Vec3(0, 0, 0));
    heroine.model->RoleStatus->SideNum = CampType::Player;
    SceneObject& missile = SceneObject::Create("Missile");
    missile.SetPosition(Vec3(3, 1, 0));
    missile.AddComponent<GameObjectBase>();
    const ObjRef m(&missile);
    // The missile is the actor and the heroine the skill caster. The two play different parts: the
    // side comes from the heroine, while the trigger's skillCaster field ends up holding the
    // missile.
    Run("AddCollisionDestroy", {"Tip_Area", "0|8|12"}, m, false, heroine.OwnerRef());
    ASSERT_EQ(missile.Children().size(), 1u);
    SceneObject& tip = *missile.Children().front();
    // The template's position is taken as local to the actor. With the missile at 3, 1, 0 the
    // trigger stands at 3.9, 1.9, 0 in the world.
    EXPECT_TRUE(zn::NearlyEqual(tip.LocalPosition(), Vec3(0.9f, 0.9f, 0)));
    EXPECT_TRUE(zn::NearlyEqual(tip.LocalScale(), Vec3(1.6f, 1.4f, 2)));
    auto* trigger = tip.GetComponent<CollisionDestroyTrigger>();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->TargetLayers, (std::vector<int>{0, 8, 12}));
    EXPECT_EQ(trigger->myCamp, CampType::Player);
    EXPECT_EQ(trigger->skillCaster, m);

    SceneObject& other = SceneObject::Create("Other");
    // With no skill caster there is nobody to take a side from, so myCamp stays at the zero value
    // of CampType.
    Run("AddCollisionDestroy", {"Tip_Area", "25"}, &other);
    ASSERT_EQ(other.Children().size(), 1u);
    EXPECT_EQ(other.Children().front()->GetComponent<CollisionDestroyTrigger>()->myCamp, CampType{});

    // The last case below names a prefab that does not exist, and the failed load is expected in
    // the log.
    log.Expect("Prefabs/SkillArea/No_Area");
    // Four ways to get no trigger: an empty layer list, a list with one entry that is no number
    // (the valid 8 beside it does not save it), no list at all, and an unknown template.
    for (const std::vector<std::string>& params :
         {std::vector<std::string>{"Tip_Area", ""}, {"Tip_Area", "8|x"}, {"Tip_Area"}, {"No_Area", "8"}}) {
        SceneObject& bare = SceneObject::Create("Bare");
        Run("AddCollisionDestroy", params, &bare);
        EXPECT_TRUE(bare.Children().empty()) << params.size();
    }
    EXPECT_EQ(InfoLinesWith("AddCollisionDestroy Can not find SkillArea Object named: No_Area"), 1);
}

// The obstacle marker: an area object from the pool under the actor with its area switched off, its effect, life
// and caster; one per character. Its life runs with the marker.
TEST_F(WorldObjectEvents, AnObstacleEffectMarksTheActorOnce) {
    // The pools are loaded after SetUp has written the prefabs and before the event asks for one
    // of them by name.
    SkillAreaPoolManager::LoadToPools();
    CharCtr& heroine = MakeChar(kHeroine, Vec3(2, 0, 0));
    Run("PlayObstacleEffect", {"Slash_Front_Area", "Spark", "4"}, heroine.OwnerRef());
    auto* marker = heroine.Owner().GetComponentInChildren<TriggerObstacleEffectCtr>(true);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Owner().Parent(), &heroine.Owner());
    EXPECT_TRUE(zn::NearlyEqual(marker->Owner().LocalPosition(), Vec3(0.9f, 0.9f, 0)));
    EXPECT_EQ(marker->EffectName, "Spark");
    EXPECT_FLOAT_EQ(marker->m_LifeTime, 4);
    EXPECT_EQ(marker->Caster, heroine.OwnerRef());
    EXPECT_FALSE(marker->Owner().GetComponent<AreaDetectionCtr>()->Enabled()) << "a marker hits nobody";
    // The second event differs in effect and life, so an overwritten marker would show. The first
    // marker stays as it was, and the new values are dropped.
    Run("PlayObstacleEffect", {"Slash_Front_Area", "Other", "9"}, heroine.OwnerRef());
    EXPECT_EQ(heroine.Owner().GetComponentsInChildren<TriggerObstacleEffectCtr>(true).size(), 1u);
    EXPECT_EQ(marker->EffectName, "Spark");
}

// A body part made by a skill: a copy of the pool's template under the named bone (or the actor itself), its old
// part component replaced, owned by the actor and set from the parameters.
TEST_F(WorldObjectEvents, ABodyPartIsMadeUnderItsBoneOrTheActor) {
    SkillAreaPoolManager::LoadToPools();
    // The template is given a part component so that its copies arrive with one. Finding exactly
    // one on the claw later shows that the old component was replaced and not joined by a second.
    SkillAreaPoolManager::GetTemplate("Slash_Front_Area")->AddComponent<CharPartCtr>();
    CharCtr& boss = MakeChar(kBoss, Vec3(0, 0, 0), 3000, "Oracle");
    // The hand is a grandchild of the boss, so the search for a bone has to go deeper than the
    // direct children.
    SceneObject& hand = SceneObject::Create("Hand", &SceneObject::Create("Arm", &boss.Owner()));
    // Builds the thirteen parameters and varies only the part's name (first) and the bone
    // (fourth). The second is the damage share, 0.5, and the fifth the pool template to copy.
    auto part = [](const std::string& name, const std::string& bone) {
        return std::vector<std::string>{name, "0.5", "40",    bone,   "Slash_Front_Area", "Armor", "", "false", "",
                                        "",   "0",   "false", "false"};
    };
    // The bone is written "hand" while the object is called "Hand".
    Run("CreateCharPart", part("Claw", "hand"), boss.OwnerRef());
    SceneObject* claw = hand.FindChild("Claw");
    ASSERT_TRUE(claw) << "the bone is found case-blind among the descendants";
    EXPECT_TRUE(claw->ActiveSelf());
    EXPECT_EQ(claw->GetComponents<CharPartCtr>().size(), 1u);
    auto* ctr = claw->GetComponent<CharPartCtr>();
    EXPECT_EQ(ctr->CharObj, boss.OwnerRef());
    ASSERT_TRUE(ctr->CharPartEntity);
    EXPECT_EQ(ctr->CharPartEntity->Name, "Claw");
    EXPECT_FLOAT_EQ(ctr->CurrentScale, 0.5f);

    Run("CreateCharPart", part("Shell", ""), boss.OwnerRef());
    EXPECT_TRUE(boss.Owner().FindChild("Shell")) << "an empty bone: the actor itself";
    // An unknown bone is not treated like an empty one: there is no falling back to the actor,
    // only a log line and no part.
    Run("CreateCharPart", part("Horn", "Head"), boss.OwnerRef());
    EXPECT_EQ(InfoLinesWith("对象Oracle 找不到身体部位骨骼节点Head"), 1);
    EXPECT_FALSE(Utility::FindChild(&boss.Owner(), "Horn"));

    // A change of its damage share needs a time.
    Run("ChangeCharPartScale", {"Claw#Shell", "2", "0"}, boss.OwnerRef());
    EXPECT_FLOAT_EQ(ctr->CurrentScale, 0.5f) << "time 0 changes nothing";
    // With a time of 3 the share changes at once, from 0.5 to 2. Only the claw is named, so the
    // shell must keep its 0.5.
    Run("ChangeCharPartScale", {"Claw", "2", "3"}, boss.OwnerRef());
    EXPECT_FLOAT_EQ(ctr->CurrentScale, 2);
    EXPECT_FLOAT_EQ(boss.Owner().FindChild("Shell")->GetComponent<CharPartCtr>()->CurrentScale, 0.5f);
}

}  // namespace
