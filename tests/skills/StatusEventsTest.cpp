// Status events: which status goes to whom, for how long, and what clearing takes away.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharStatesParams.h"
#include "characters/CharacterFixture.h"
#include "characters/StatusRecord.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CopyStatusBaseAreaCtr.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/EffectStage.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace {

using zn::Vec3;
using ObjRef = SkillEventsAct::ObjRef;

// The tests here build characters, fire one event through SkillEventsAct::ExecuteEvent and then
// read the result from the status list on the CharInstanceModel. The event returns nothing to
// check, so its effect is seen in that list, in the life left, in the objects made, or in the log.
class StatusEvents : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // Rows 1 to 3 are the ids the tests pass in event parameters. They share a LastTime of 8,
        // so any other remaining time on a status must have come from the event itself.
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n"
                   "1,Low,8,100,100,true\n2,High,8,100,100,true\n3,Mark,8,100,100,false\n");
        Floor(-20, 20);
    }

    // The life is written over the current value after the character is made, while its limit
    // stays as it was. Against a limit of 100, a life of 50 gives the fraction 0.5 that the life
    // bands are compared with.
    ObjRef Heroine(float x, const char* name, int life = 100) {
        CharCtr& c = MakeChar(kHeroine, Vec3(x, 0, 0), 3000, name);
        c.model->RoleStatus->CurHP = life;
        return c.OwnerRef();
    }

    // Leaving out the receivers means the event belongs to the actor alone. Passing a list, even
    // an empty one, makes it an area's event, because BaseOnArea follows whether the optional
    // holds a value and not how long the list is.
    static void Run(const std::string& kind, std::vector<std::string> params, const ObjRef& actor,
                    std::optional<SkillEventsAct::ObjList> receivers = std::nullopt) {
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = kind;
        info->SkillID = 1001;
        info->EventParams = std::move(params);
        info->BaseOnArea = receivers.has_value();
        SkillEventsAct::ExecuteEvent(info, receivers, actor, {}, {}, {});
    }

    // The status of that id on the object, while it lasts.
    static std::shared_ptr<Model::Logic::CharStatusRes> StatusOf(const ObjRef& obj, int id) {
        // Entries may be null or may have run out while still in the list, so both are skipped. A
        // null result therefore means "not running now", which is weaker than "was not added".
        for (const auto& res : obj->GetComponent<CharInstanceModel>()->m_CharStatusResList)
            if (res && res->MoldeID == id && res->m_CurLastTime > 0) return res;
        return nullptr;
    }
};

TEST_F(StatusEvents, AddStatusKeepsTheTemplatesDurationUnlessOneIsGiven) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    const ObjRef other = Heroine(1, "Other");
    zn::Runtime::Frames(1);
    Run("AddStatus", {"1"}, kessra);
    // The second parameter replaces the table's 8 with 5. With receivers given, the actor is only
    // the source, so status 2 must be missing from it afterwards.
    Run("AddStatus", {"2", "5"}, kessra, SkillEventsAct::ObjList{other});
    ASSERT_TRUE(StatusOf(kessra, 1));
    EXPECT_FLOAT_EQ(StatusOf(kessra, 1)->m_CurLastTime, 8);
    ASSERT_TRUE(StatusOf(other, 2)) << "an area's event gives it to its receivers";
    EXPECT_FLOAT_EQ(StatusOf(other, 2)->m_CurLastTime, 5);
    EXPECT_FALSE(StatusOf(kessra, 2));

    // With no parameters there is no id to look up. The event logs one line and returns without
    // throwing.
    Run("AddStatus", {}, kessra);
    EXPECT_EQ(InfoLinesWith("Invaild AddStatus Params"), 1);
}

TEST_F(StatusEvents, TheFirstLifeBandThatHoldsTheFractionGivesTheActorItsStatus) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player", 50);
    const ObjRef weak = Heroine(1, "Weak", 20);
    zn::Runtime::Frames(1);
    // A band reads low-high#status, and bands are parted by "|". Life 50 of 100 is 0.5, which lies
    // in both 0-0.5 and 0.5-1, so the order in the text decides and status 1 is given without
    // status 2.
    Run("AddStatusBaseOnHP", {"0-0.5#1|0.5-1#2"}, kessra);
    EXPECT_TRUE(StatusOf(kessra, 1)) << "exactly half: the first band wins";
    EXPECT_FALSE(StatusOf(kessra, 2));

    // The receiver's fraction is 20 / 100 = 0.2: "bad" cannot be read, 0.5-1 does not hold 0.2,
    // and 0-0.3 does, so status 3 is chosen. The actor's own 0.5 would have picked status 2, which
    // shows whose life was measured.
    Run("AddStatusBaseOnHP", {"bad|0.5-1#2|0-0.3#3"}, kessra, SkillEventsAct::ObjList{weak});
    EXPECT_TRUE(StatusOf(kessra, 3)) << "the receiver's life decides, the actor gets the status";
    EXPECT_FALSE(StatusOf(weak, 3));
    EXPECT_EQ(InfoLinesWith("AddStatusBaseOnHP 格式书写错误！"), 1) << "a malformed band is passed over";
}

TEST_F(StatusEvents, RandomStatusWithOneIdAlwaysGivesIt) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    const ObjRef a = Heroine(1, "A");
    const ObjRef b = Heroine(2, "B");
    zn::Runtime::Frames(1);
    // A single id leaves nothing to chance, so the result can be checked exactly on both
    // receivers.
    Run("RandomStatus", {"3"}, kessra, SkillEventsAct::ObjList{a, b});
    EXPECT_TRUE(StatusOf(a, 3) && StatusOf(b, 3));
    EXPECT_FALSE(StatusOf(kessra, 3));
    // With two ids the pick is random, so the check accepts either one and does not depend on a
    // seed.
    Run("RandomStatus", {"1|2"}, kessra);
    EXPECT_TRUE(StatusOf(kessra, 1) || StatusOf(kessra, 2));
}

TEST_F(StatusEvents, ClearStatusByKindNameOrIdAndNoneWithIdZeroClearsNothing) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    zn::Runtime::Frames(1);
    Run("AddStatus", {"1"}, kessra);
    Run("AddStatus", {"2"}, kessra);
    // The first parameter is the kind and the second an id. "None" with 0 selects neither, so both
    // statuses must survive.
    Run("ClearStatus", {"None", "0"}, kessra);
    Run("ClearStatus", {""}, kessra);
    EXPECT_TRUE(StatusOf(kessra, 1) && StatusOf(kessra, 2));
    // With the kind still "None", the id alone selects. Status 2 goes and status 1, given in the
    // same way, stays.
    Run("ClearStatus", {"None", "2"}, kessra);
    EXPECT_TRUE(StatusOf(kessra, 1));
    EXPECT_FALSE(StatusOf(kessra, 2));
    Run("ClearStatus", {}, kessra);
    EXPECT_EQ(InfoLinesWith("Invaild ClearStatus Params"), 1);
}

TEST_F(StatusEvents, RandomStatusWithoutParametersSaysSo) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    zn::Runtime::Frames(1);
    Run("RandomStatus", {}, kessra);
    EXPECT_EQ(InfoLinesWith("Invaild RandomStatus Params"), 1);
    // This looks at the raw list and not through StatusOf, so an entry that was added but has no
    // time left would also fail the test.
    EXPECT_TRUE(kessra->GetComponent<CharInstanceModel>()->m_CharStatusResList.empty());
}

// A character without a life limit holds no fraction: no band matches and nothing divides by nought.
TEST_F(StatusEvents, ALifeBandNeedsALifeLimit) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player", 0);
    zn::Runtime::Frames(1);
    // First case: there is no attribute record at all, so the event has to test the pointer before
    // it reads a limit. The band 0-1 spans the whole range, so a miss can only come from the
    // missing limit.
    kessra->GetComponent<CharInstanceModel>()->RoleStatus->FightAttribute.reset();
    Run("AddStatusBaseOnHP", {"0-1#1"}, kessra);
    EXPECT_FALSE(StatusOf(kessra, 1));
    // Second case: the record exists but its limit is 0. Life 0 over limit 0 has no value, so the
    // event must stop before the division.
    kessra->GetComponent<CharInstanceModel>()->RoleStatus->FightAttribute =
        std::make_shared<Model::InstanceModel::IMRoleAttribute>();
    Run("AddStatusBaseOnHP", {"0-1#1"}, kessra);
    EXPECT_FALSE(StatusOf(kessra, 1)) << "a limit of 0 is none";
}

// The caster's marks ("ZT_" + its role name) on the receivers are gathered at their highest layer count, a body
// part standing for its character, and go to the area's copier; a missile's event copies nothing.
TEST_F(StatusEvents, MarkedStatusesOfTheReceiversGoToTheAreasCopier) {
    // This replaces the table from SetUp, since marks are recognised by name. Rows 1 and 2 carry
    // the caster's role name after "ZT_"; row 3 carries another role's and must be left out.
    WriteTable("CharStatusModel",
               "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n"
               "1,ZT_Zirireve_Burn,8,100,100,false\n2,ZT_Zirireve_Mark,8,100,100,false\n"
               "3,ZT_Scarecrow_Mark,8,100,100,false\n");
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    // Of the heroine's role, whose level rows the status engine finds when the copier adds to them.
    const ObjRef a = MakeChar(kHeroine, Vec3(1, 0, 0), 3000, "A").OwnerRef();
    const ObjRef b = MakeChar(kHeroine, Vec3(2, 0, 0), 3000, "B").OwnerRef();
    zn::SceneObject& arm = zn::SceneObject::Create("Arm", b.Get());
    // The part is what the area will report as hit, while the statuses sit on B. CharObj is the
    // link the event follows from one to the other.
    arm.AddComponent<CharPartCtr>().CharObj = b;
    zn::Runtime::Frames(1);
    // Puts a status straight into the list with a chosen layer count, without going through an
    // event. resModel has to be filled in as well, because the name that tells one caster's marks
    // from another's is in the table row.
    auto give = [](const ObjRef& o, int id, int layers) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = id;
        res->m_AddBufferCount = layers;
        res->m_CurLastTime = 5;
        res->resModel = Model::Logic::LBase::Get<Model::Entity::ECharStatusModel>(id);
        o->GetComponent<CharInstanceModel>()->m_CharStatusResList.push_back(res);
    };
    // Going through A and then B: A has status 2 with 1 layer, and its status 3 is passed over; B
    // has status 1 with 2 layers and status 2 with 3. The ids are thus met as 2, 1, and status 2
    // ends at max(1, 3) = 3.
    give(a, 2, 1);
    give(a, 3, 4);  // another caster's mark
    give(b, 1, 2);
    give(b, 2, 3);

    zn::SceneObject& areaObj = zn::SceneObject::Create("Slash_Front_Area");
    auto& area = areaObj.AddComponent<AreaDetectionCtr>();
    area.Init(kessra, false);
    auto info = std::make_shared<SkillEventAnalysisInfo>();
    info->EventName = "CopyAllDebufferOnArea";
    info->SkillID = 1001;
    info->BaseOnArea = true;
    // The fourth argument is the component the event runs from. The copier is put on that
    // component's object, here the area, and not on the actor.
    SkillEventsAct::ExecuteEvent(info, SkillEventsAct::ObjList{a, ObjRef(&arm)}, kessra, zn::Ref<zn::Component>(&area),
                                 {}, {});
    auto* copier = areaObj.GetComponent<CopyStatusBaseAreaCtr>();
    ASSERT_TRUE(copier) << "the area gets its copier";
    EXPECT_EQ(copier->sIDs, (std::vector<int>{2, 1})) << "in the order first seen";
    EXPECT_EQ(copier->CopyedStatusID, (std::map<int, int>{{1, 2}, {2, 3}})) << "the highest layer count of each";
    // A did not have status 1 before, so the copier has added it with B's 2 layers. Its status 2
    // has risen from 1 layer to the gathered 3.
    ASSERT_TRUE(StatusOf(a, 1));
    EXPECT_EQ(StatusOf(a, 1)->m_AddBufferCount, 2);
    EXPECT_EQ(StatusOf(a, 2)->m_AddBufferCount, 3);

    // The same event from a missile (no area) makes no copier.
    zn::SceneObject& missile = zn::SceneObject::Create("Missile");
    // The same info is used again with BaseOnArea still true. What differs is the running
    // component, whose object has no AreaDetectionCtr, so the flag alone does not bring a copier.
    auto& runner = missile.AddComponent<CharPartCtr>();
    SkillEventsAct::ExecuteEvent(info, SkillEventsAct::ObjList{a}, kessra, zn::Ref<zn::Component>(&runner), {}, {});
    EXPECT_FALSE(missile.GetComponent<CopyStatusBaseAreaCtr>());
}

// Adds two effect templates to the status fixture, because the dance shows its shadows as pooled
// effects and the tests count them in EffectPoolManager::EffectPool.
class ShadowDance : public StatusEvents {
protected:
    effecttest::Stage effects;
    void SetUp() override {
        // The base comes first, as it writes the status table and lays the floor. Both templates
        // are then named before Pool() is called.
        StatusEvents::SetUp();
        effects.Template("Shade1", 5);
        effects.Template("Shade2", 5);
        effects.Pool();
    }
    // Unlike Run, this always sends an area's event, and the targets are its receivers.
    static void Dance(const ObjRef& actor, const SkillEventsAct::ObjList& targets, std::vector<std::string> params) {
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = "ShadowDance";
        info->SkillID = 1001;
        info->EventParams = std::move(params);
        info->BaseOnArea = true;
        SkillEventsAct::ExecuteEvent(info, targets, actor, {}, {}, {});
    }
};

// Only what may be hit dances: not an invincible target, not a main body that cannot be hit, not a part whose
// damage share is 0. Without a change or scale there is no hit and no caster object, but the interruption and the
// status still come; the shadows take the names in turn, 1.2 to a side of each target.
TEST_F(ShadowDance, EligibleTargetsGetTheShadowsInTurnAndTheStatusWithoutAHit) {
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    const ObjRef a = Heroine(2, "A");
    const ObjRef guarded = MakeChar(kMonster, Vec3(3, 0, 0), 3000, "Guarded").OwnerRef();
    const ObjRef ghost = MakeChar(kGhost, Vec3(4, 0, 0), 3000, "Ghost").OwnerRef();
    const ObjRef b = Heroine(5, "B");
    const ObjRef c = Heroine(6, "C");
    zn::SceneObject& hard = zn::SceneObject::Create("Shell", c.Get());
    hard.AddComponent<CharPartCtr>().CharObj = c;  // damage share 0
    zn::Runtime::Frames(1);
    guarded->GetComponent<CharInstanceModel>()->m_CharStatusResList.push_back(
        chartest::OneRowStatus(Model::Entity::StatusFuncType::Invincible, 900, 10));
    // Set beforehand so that the check at the end can see the event clear it. This is the
    // interruption, and it comes even though nothing is hit.
    kessra->GetComponent<CharCtr>()->m_CharStatesParams->JumpOneSkillChr = true;

    // The names are parted by "#", the two zeros are the change and the scale, and the last value
    // is the status id. Skipped targets use up no name: A, B and C are turns 0, 1 and 2, and 2 % 2
    // = 0 gives C "Shade1" again. Counting by place in the list would have given C "Shade2".
    Dance(kessra, {a, guarded, ghost, b, ObjRef(&hard), c}, {"Shade1#Shade2", "0", "0", "", "5", "3"});
    const auto shadows = EffectPoolManager::EffectPool.ListAllNotDespawnObject();
    ASSERT_EQ(shadows.size(), 3u);
    // Each shadow stands 1.2 beside its target: A takes the first name, B the second, C the first again.
    const std::pair<float, const char*> expected[] = {{2.f, "Shade1"}, {5.f, "Shade2"}, {6.f, "Shade1"}};
    for (const auto& [x, name] : expected) {
        int found = 0;
        // The side is left open: A at 2 may have its shadow at 0.8 or 3.2, B at 3.8 or 6.2, C at
        // 4.8 or 7.2. None of these places coincide, so one shadow cannot be counted for two
        // targets.
        for (const auto& shadow : shadows)
            if (std::abs(std::abs(shadow->Position().x - x) - 1.2f) < 1e-4f) {
                ++found;
                // rfind with position 0 tests for a prefix, so a pooled copy may carry a suffix
                // after its template's name.
                EXPECT_EQ(shadow->Name().rfind(name, 0), 0u) << shadow->Name() << " beside " << x;
            }
        EXPECT_EQ(found, 1) << "beside " << x;
    }
    for (const ObjRef& t : {a, b, c}) EXPECT_TRUE(StatusOf(t, 3)) << t->Name();
    for (const ObjRef& t : {guarded, ghost}) EXPECT_FALSE(StatusOf(t, 3)) << t->Name();
    for (const ObjRef& t : {a, b, c}) EXPECT_EQ(t->GetComponent<CharInstanceModel>()->RoleStatus->CurHP, 100);
    EXPECT_FALSE(zn::Scene::Find("ShadowDance")) << "no hit, no caster object";
    EXPECT_FALSE(kessra->GetComponent<CharCtr>()->m_CharStatesParams->JumpOneSkillChr);

    // None eligible: nothing at all.
    Dance(kessra, {guarded, ghost}, {"Shade1", "5", "1", "", "0", "3"});
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 3u);
}

// A hit of the dance leaves a caster object named "ShadowDance" where the target stands, for the dance's triggers.
TEST_F(ShadowDance, AHitLeavesTheCasterObjectAtTheTarget) {
    // Gives skill 1001 a row, the same id that Dance puts on its event.
    WriteTable("Skills", "ID,CharName,ClipName,EventID\n1001,Zirireve,CS_Dance_1001,\n");
    const ObjRef kessra = Heroine(0, "Zirireve_Player");
    const ObjRef a = Heroine(2, "A");
    zn::Runtime::Frames(1);
    // Change 5 and scale 1 make this a real hit, and the last parameter asks for no status.
    Dance(kessra, {a}, {"Shade1", "5", "1", "", "0", "0"});
    zn::SceneObject* caster = zn::Scene::Find("ShadowDance");
    ASSERT_TRUE(caster);
    // The object stands at the target's own x of 2, not beside it at 0.8 or 3.2 where a shadow
    // would be.
    EXPECT_NEAR(caster->Position().x, 2, 1e-4f);
    EXPECT_LT(a->GetComponent<CharInstanceModel>()->RoleStatus->CurHP, 100) << "the dance hits";
}

}  // namespace
