// Attack areas: who they collect (sides, line of sight, sensors, held characters), when they tick and how many
// they reach, how they end, and the area pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Model/DAL/DStorage.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharacterFixture.h"
#include "characters/StatusRecord.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/SkillAreaPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "presentation/KeepTheAngleUnchanged.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "world/BreakItemCtr.h"

using Model::Entity::CampType;
using Model::Logic::LGame;

namespace {

using zn::SceneObject;
using zn::Vec3;
using ObjRef = AreaDetectionCtr::ObjRef;

// Fixture that builds fighters and areas by hand. Most tests pass contacts straight to
// AreaTriggerStay and AreaTriggerExit, so the collecting can be checked right after the call, and
// run frames only where ticks or lifetimes matter.
class AttackArea : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The tests count frames and expect about 60 of them to a second, so another time scale
        // would shift every expected tick and end.
        zn::Time::SetScale(1);
        Floor(-20, 20);  // characters fall without one
    }

    // A monster (or the heroine) standing at x, of the side given.
    ObjRef Fighter(int role, float x, CampType side, const char* name = nullptr) {
        CharCtr& c = MakeChar(role, Vec3(x, 0, 0), 3000, name);
        c.model->RoleStatus->SideNum = side;
        return c.OwnerRef();
    }

    // An enemy area of `owner` around x0..x1 with one event of the kind named.
    AreaDetectionCtr& Area(const ObjRef& owner, float x0, float x1, const std::string& kind = "Probe") {
        // The box is centred between x0 and x1 and scaled to their distance: 0.5 and 1.5 give a
        // centre at x = 1 and a width of 1.
        SceneObject& o = SceneObject::Create("Slash_Front_Area");
        o.SetLayer(9);
        o.SetPosition(Vec3((x0 + x1) / 2, 0.9f, 0));
        o.SetLocalScale(Vec3(x1 - x0, 1.4f, 2));
        o.AddComponent<zn::BoxCollider>().IsTrigger = true;
        auto& area = o.AddComponent<AreaDetectionCtr>();
        // Init has to come before the settings below. It empties the event list and puts limits
        // and flags back to their defaults, so anything set earlier would be lost.
        area.Init(owner, false);
        area.m_LifeTime = 5;
        // One tick by default, so a test that runs a few frames sees exactly one round of events.
        // Tests about repeated ticks raise this limit and usually shorten the interval.
        area.m_EffCountLimit = 1;
        area.m_EffInterval = 0.5f;
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = kind;
        // The all-enemies status test names this same number in its status parameter to match the
        // area's skill.
        info->SkillID = 1001;
        info->BaseOnArea = true;
        area.m_FullEventInfoList.push_back(info);
        return area;
    }

    static zn::Contact Touch(const ObjRef& other) {
        zn::Contact c;
        c.other = other;
        return c;
    }

    // An object is entered in m_AllTriggeredObjs once for each event that reaches it, so this
    // number tells how many event runs it received, not merely whether it was reached.
    static int Count(const AreaDetectionCtr::ObjList& list, const ObjRef& obj) {
        return static_cast<int>(std::count(list.begin(), list.end(), obj));
    }
};

TEST_F(AttackArea, AnEnemyAreaCollectsOnlyOtherSidesThatCanBeHitAndAFriendlyAreaOnlyItsOwn) {
    const ObjRef owner = Fighter(kMonster, 0, CampType::Monster);
    const ObjRef player = Fighter(kHeroine, 1, CampType::Player);
    const ObjRef ally = Fighter(kMonster, 1, CampType::Monster);
    const ObjRef neutral = Fighter(kMonster, 1, CampType::NonStandPoint);
    const ObjRef ghost = Fighter(kGhost, 1, CampType::Player);  // its main body cannot be hit
    zn::Runtime::Frames(1);

    // Both areas share owner and place and differ only in m_IsFriendlyEvent, so the differing
    // results come from that flag alone. Each kind fills a list of its own.
    AreaDetectionCtr& enemy = Area(owner, 0.5f, 1.5f);
    AreaDetectionCtr& friendly = Area(owner, 0.5f, 1.5f);
    friendly.m_IsFriendlyEvent = true;
    // The player is passed twice to show that a repeated stay adds no second entry. The neutral
    // fighter belongs to neither list: it is not on the owner's side, and it is not collected as
    // an enemy either.
    for (const ObjRef& o : {owner, player, ally, neutral, ghost, player}) {
        enemy.AreaTriggerStay(Touch(o));
        friendly.AreaTriggerStay(Touch(o));
    }
    EXPECT_EQ(enemy.m_InAreaChar, AreaDetectionCtr::ObjList{player}) << "once, however often it stays";
    EXPECT_EQ(friendly.m_InAreaFriendlyChar, AreaDetectionCtr::ObjList{ally}) << "never the owner itself";

    enemy.AreaTriggerExit(Touch(player));
    EXPECT_TRUE(enemy.m_InAreaChar.empty());
}

TEST_F(AttackArea, SensorsOtherLayersDyingCharactersAndAHeldCharacterAreJudgedApart) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef holder = Fighter(kMonster, 1, CampType::Monster);
    const ObjRef held = Fighter(kMonster, 1.2f, CampType::Monster);
    const ObjRef dying = Fighter(kMonster, 1.4f, CampType::Monster);
    zn::Runtime::Frames(1);
    // The held monster is never passed to the area. It can only enter the list through its holder,
    // which is what the expected pair checks.
    holder->GetComponent<CharCtr>()->GraspTheCastTarget = held;
    dying->GetComponent<CharCtr>()->IsInDeading = true;
    // The sensor shares the layer and the NPC tag given here with what could pass for a character,
    // and hangs under a real one, yet neither it nor its parent may be collected through it.
    SceneObject& sensor = SceneObject::Create("LandingTrigger1", holder.Get());
    sensor.SetLayer(8);
    sensor.SetTag("NPC");
    SceneObject& prop = SceneObject::Create("Crate");
    prop.SetLayer(8);
    prop.SetTag("Untagged");

    AreaDetectionCtr& area = Area(owner, 0.5f, 2);
    // The holder comes last, so an entry caused by the sensor, the crate or the dying monster
    // would stand before it in the list and break the comparison.
    for (const ObjRef& o : {ObjRef(&sensor), ObjRef(&prop), dying, holder}) area.AreaTriggerStay(Touch(o));
    EXPECT_EQ(area.m_InAreaChar, (AreaDetectionCtr::ObjList{holder, held})) << "the holder first, then the held";

    area.AreaTriggerExit(Touch(holder));
    EXPECT_TRUE(area.m_InAreaChar.empty()) << "the held one leaves with its holder";
}

TEST_F(AttackArea, AWallBetweenBlocksAndBarriersBlockByTheOwnersTag) {
    // One row for each combination of owner, wall layer and flags. Layers 25 and 26 mirror each
    // other: each stops the areas of one side and lets the other side's through, and
    // m_IsIgnoreMirror opens each for the side it stops.
    struct Case {
        int ownerRole;
        int wallLayer;
        bool ignoreMirror;
        bool needRay;
        bool collected;
    } cases[] = {
        {kHeroine, 15, false, true, false},  // a wall
        {kHeroine, 15, false, false, true},  // no line-of-sight test
        {kHeroine, 0, true, true, false},    // level geometry blocks even when barriers are ignored
        {kHeroine, 26, false, true, false},  // a blocker of the player's attacks
        {kHeroine, 26, true, true, true},
        {kHeroine, 25, false, true, true},   // an ordinary side barrier lets the player through
        {kMonster, 25, false, true, false},  // but stops an NPC's area
        {kMonster, 25, true, true, true},
        {kMonster, 26, false, true, true},
        {kHeroine, 9, false, true, true},  // other layers do not block
    };
    for (const Case& c : cases) {
        // Owner at 0 and target at 3 always stand on opposite sides, so side never rules the
        // target out and only the wall decides.
        const ObjRef owner = Fighter(c.ownerRole, 0, c.ownerRole == kHeroine ? CampType::Player : CampType::Monster);
        const ObjRef target = Fighter(c.ownerRole == kHeroine ? kMonster : kHeroine, 3,
                                      c.ownerRole == kHeroine ? CampType::Monster : CampType::Player);
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetLayer(c.wallLayer);
        // With a thickness of 0.2 the wall fills x from 1.4 to 1.6, between the two fighters. The
        // area reaches from 0 to 4 and covers them both.
        wall.SetPosition(Vec3(1.5f, 0.8f, 0));
        wall.SetLocalScale(Vec3(0.2f, 3, 3));
        wall.AddComponent<zn::BoxCollider>();
        AreaDetectionCtr& area = Area(owner, 0, 4);
        area.m_IsIgnoreMirror = c.ignoreMirror;
        area.m_NeedRayJudge = c.needRay;
        area.AreaTriggerStay(Touch(target));
        EXPECT_EQ(!area.m_InAreaChar.empty(), c.collected)
            << "owner " << c.ownerRole << ", wall layer " << c.wallLayer << ", ignore mirror " << c.ignoreMirror;
        // Everything goes at once, before the next row builds its own set. A wall left over from
        // this row would stand in the line of sight of the next one and falsify its result.
        SceneObject::DestroyNow(wall);
        SceneObject::DestroyNow(area.Owner());
        SceneObject::DestroyNow(*owner);
        SceneObject::DestroyNow(*target);
        zn::Runtime::Frames(1);
    }
}

// Interval 0.5 s, three ticks, life 2 s: the first tick 0.02 s after Init, the next ones at whole frames after
// each interval, then nothing until the life ends.
TEST_F(AttackArea, TicksComeAtTheirIntervalsUpToTheLimitAndTheAreaEndsByItsLife) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef enemy = Fighter(kMonster, 1, CampType::Monster);
    zn::Runtime::Frames(1);
    for (bool destroyParent : {false, true}) {
        // The holder of the first round outlives its area, so the second round needs another name.
        // Otherwise Find would return the old holder and the parent would seem to have survived.
        const std::string holderName = destroyParent ? "Missile" : "Holder";
        SceneObject& holder = SceneObject::Create(holderName);
        AreaDetectionCtr& area = Area(owner, 0.5f, 1.5f);
        area.Owner().SetParent(&holder);
        area.m_LifeTime = 2;
        area.m_EffCountLimit = 3;
        area.m_EffInterval = 0.5f;
        area.m_IsDestroyParent = destroyParent;
        // The area ends itself inside the loop, after which the plain reference no longer points
        // to a live object. This one turns false then, so the loop and the checks go through it.
        const zn::Ref<AreaDetectionCtr> ref(&area);
        std::vector<int> tickFrames;
        int frame = 0;
        // An area should last about 120 frames at most, 2 s at 60 frames a second. The bound of
        // 130 leaves a little room and keeps the loop from running forever if the area never ends.
        while (ref && frame < 130) {
            // The count is read before the frame because an area that takes its parent along is
            // gone after its third tick. A value of 2 here together with a dead reference marks
            // that last tick.
            const int before = ref->m_CurEffCount;
            zn::Runtime::Frames(1);
            ++frame;
            // The tick that ends an area taking its parent along is the frame it went in.
            if (ref ? ref->m_CurEffCount > before : destroyParent && before == 2) tickFrames.push_back(frame);
            if (ref && ref->m_CurEffCount == 3) ref->m_InAreaChar.clear();  // stays, but is reached no more
            // While ticks remain, the enemy is handed over only when the list is empty, so each
            // tick finds a target without a contact being repeated in every frame.
            if (ref && ref->m_CurEffCount < 3 && !ref->m_InAreaChar.empty()) continue;
            if (ref && ref->m_CurEffCount < 3) ref->AreaTriggerStay(Touch(enemy));
        }
        ASSERT_EQ(tickFrames.size(), 3u) << "destroy parent " << destroyParent;
        // The first delay is 0.02 s. One frame is about 0.0167 s and falls short, two are about
        // 0.033 s, so the first tick comes in frame 2.
        EXPECT_EQ(tickFrames[0], 2);
        // Half a second is 30 frames, which puts the later ticks near 32 and 62. Rounding of the
        // summed frame times can move them by one frame.
        EXPECT_NEAR(tickFrames[1], 32, 1);
        EXPECT_NEAR(tickFrames[2], 62, 1);
        EXPECT_FALSE(ref) << "an area that no pool holds is destroyed";
        EXPECT_NEAR(frame, destroyParent ? tickFrames[2] : 120, 1)
            << "it ends by its count only when it takes its parent along";
        // One more frame lets the removal of the parent take effect before it is looked up by
        // name.
        zn::Runtime::Frames(1);
        EXPECT_EQ(zn::Scene::Find(holderName) == nullptr, destroyParent);
    }
}

TEST_F(AttackArea, ATickReachesTheNearestUpToItsLimitAndAZeroLimitStillCounts) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    // The monsters are created and passed in an order that is not by distance, so a result sorted
    // by distance cannot come from the order of contacts.
    const ObjRef far = Fighter(kMonster, 4, CampType::Monster);
    const ObjRef near = Fighter(kMonster, 1, CampType::Monster);
    const ObjRef middle = Fighter(kMonster, 2, CampType::Monster);
    // This one stands on the other side of the owner at distance 3, between the middle one at 2
    // and the far one at 4. Its place in the full list shows that distance counts, not the x value
    // or the facing.
    const ObjRef behind = Fighter(kMonster, -3, CampType::Monster);
    zn::Runtime::Frames(1);
    for (int limit : {2, 0, INT_MAX}) {
        AreaDetectionCtr& area = Area(owner, -5, 5);
        // Without the line-of-sight test only distance and limit choose the targets.
        area.m_NeedRayJudge = false;
        area.m_TriggerCountLimit = limit;
        for (const ObjRef& o : {far, near, middle, behind}) area.AreaTriggerStay(Touch(o));
        // Two frames pass the first delay of 0.02 s, and the default count limit of one keeps a
        // second tick from following.
        zn::Runtime::Frames(2);
        EXPECT_EQ(area.m_CurEffCount, 1) << "limit " << limit;
        const AreaDetectionCtr::ObjList expected = limit == 2   ? AreaDetectionCtr::ObjList{near, middle}
                                                   : limit == 0 ? AreaDetectionCtr::ObjList{}
                                                                : AreaDetectionCtr::ObjList{near, middle, behind, far};
        EXPECT_EQ(area.m_AllTriggeredObjs, expected) << "limit " << limit;
        SceneObject::DestroyNow(area.Owner());
    }
}

// The first tick reaches the first monster and the second tick only the newcomer. A third tick
// still counts although nobody new is left, so the count is not the number of objects reached.
TEST_F(AttackArea, OncePerObjectReachesANewcomerOnTheNextTickOnly) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef first = Fighter(kMonster, 1, CampType::Monster);
    const ObjRef later = Fighter(kMonster, 1.2f, CampType::Monster);
    zn::Runtime::Frames(1);
    AreaDetectionCtr& area = Area(owner, 0, 2);
    area.m_EffCountLimit = 5;
    area.m_EffInterval = 0.1f;
    area.m_IsOneObjTriggerOnce = true;
    area.AreaTriggerStay(Touch(first));
    zn::Runtime::Frames(2);
    area.AreaTriggerStay(Touch(later));
    // Twenty frames are about 0.33 s, enough for three further intervals of 0.1 s after the first
    // tick.
    zn::Runtime::Frames(20);
    EXPECT_GE(area.m_CurEffCount, 3);
    EXPECT_EQ(Count(area.m_AllTriggeredObjs, first), 1);
    EXPECT_EQ(Count(area.m_AllTriggeredObjs, later), 1);
}

TEST_F(AttackArea, AKnockDownAreaWaitsUntilItsTargetLies) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef enemy = Fighter(kMonster, 1, CampType::Monster);
    zn::Runtime::Frames(1);
    AreaDetectionCtr& area = Area(owner, 0, 2);
    area.m_IsKnockDownEvent = true;
    area.AreaTriggerStay(Touch(enemy));
    // Five frames are well past the first delay. A count of 0 therefore means that the area waits
    // with its tick unspent, and the same tick can still come once the enemy lies.
    zn::Runtime::Frames(5);
    EXPECT_EQ(area.m_CurEffCount, 0) << "a standing enemy is no target";
    CharCtr& ctr = *enemy->GetComponent<CharCtr>();
    Play(ctr, "FloatKnockdown");
    zn::Runtime::Frames(2);
    EXPECT_EQ(area.m_CurEffCount, 0) << "falling is not lying";
    // The replacement controller has a single state named Knockdown and starts in it, so the lying
    // state is reached without playing through the fall.
    ctr.ani->SetController(zn::AnimatorController::FromText(
        R"({"defaultState": "Knockdown", "states": [{"name": "Knockdown", "clip": null}]})", "Lying"));
    // Evaluating now makes the new state current before the next frame, in which the area looks at
    // its target again.
    ctr.ani->Evaluate();
    zn::Runtime::Frames(1);
    EXPECT_EQ(area.m_CurEffCount, 1);
    EXPECT_EQ(area.m_AllTriggeredObjs, AreaDetectionCtr::ObjList{enemy});
}

TEST_F(AttackArea, AFailingEventIsLoggedAndTheTickStillCounts) {
    log.Expect("执行事件出错");
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef enemy = Fighter(kMonster, 1, CampType::Monster);
    zn::Runtime::Frames(1);
    AreaDetectionCtr& area = Area(owner, 0, 2, "AddStatus");
    // AddStatus cannot read this text as a number, so the event fails while it runs for the enemy.
    area.m_FullEventInfoList.front()->EventParams = {"not a number"};
    // The second event is a copy of the failing one under another name. Only the changed kind
    // makes it succeed, and it stands after the first to show that the list is worked through to
    // its end.
    auto second = std::make_shared<SkillEventAnalysisInfo>(*area.m_FullEventInfoList.front());
    second->EventName = "Probe";
    area.m_FullEventInfoList.push_back(second);
    area.m_EffCountLimit = 3;
    // The next tick is 10 s away while the test runs 20 frames, about 0.33 s. If the failure kept
    // the interval from starting again, the count would climb towards its limit of 3 in these
    // frames.
    area.m_EffInterval = 10;
    area.AreaTriggerStay(Touch(enemy));
    zn::Runtime::Frames(20);
    EXPECT_EQ(area.m_CurEffCount, 1) << "one tick, not one in every frame";
    // Two events give two entries: the enemy is recorded for the failing event as well as for the
    // one after it.
    EXPECT_EQ(Count(area.m_AllTriggeredObjs, enemy), 2) << "the event after the failing one still ran";
    int errors = 0;
    for (const std::string& line : log.Lines()) errors += line.find("执行事件出错") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

// Collecting and ticking are separate here: the enemy is listed, but with no events nothing is
// reached and no tick is spent.
TEST_F(AttackArea, AnAreaWithoutEventsCountsNoTickAndEndsByItsLife) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef enemy = Fighter(kMonster, 1, CampType::Monster);
    zn::Runtime::Frames(1);
    AreaDetectionCtr& area = Area(owner, 0, 2);
    area.m_FullEventInfoList.clear();
    // Half a second is 30 frames. After 10 the area must still be there, and after 10 + 25 = 35 it
    // must be gone.
    area.m_LifeTime = 0.5f;
    area.AreaTriggerStay(Touch(enemy));
    EXPECT_EQ(area.m_InAreaChar.size(), 1u) << "the line of sight does not need an event";
    const zn::Ref<AreaDetectionCtr> ref(&area);
    zn::Runtime::Frames(10);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->m_CurEffCount, 0);
    EXPECT_TRUE(ref->m_AllTriggeredObjs.empty());
    zn::Runtime::Frames(25);
    EXPECT_FALSE(ref);
}

TEST_F(AttackArea, DeadBodiesAloneRunTheirEventsEveryFrameWithoutCountingATick) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    SceneObject& body = SceneObject::Create("Corpse");
    body.SetLayer(14);
    zn::Runtime::Frames(1);
    AreaDetectionCtr& area = Area(owner, 0, 2);
    // The body is passed twice but must be listed once, since two entries would double the number
    // of event runs counted below.
    area.AreaTriggerStay(Touch(&body));
    area.AreaTriggerStay(Touch(&body));
    zn::Runtime::Frames(5);
    EXPECT_EQ(area.m_CurEffCount, 0);
    // Frame 1 falls short of the 0.02 s delay, and frames 2 to 5 each run the event, which makes
    // four. The default limit of one tick does not stop this because the count stays at 0.
    EXPECT_EQ(Count(area.m_AllTriggeredObjs, &body), 4) << "every frame from the first due one";
    area.AreaTriggerExit(Touch(&body));
    EXPECT_TRUE(area.m_InAreaDeadBody.empty());
}

TEST_F(AttackArea, WhileTheGameStandsAnAreaNeitherCollectsNorCountsDown) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef enemy = Fighter(kMonster, 1, CampType::Monster);
    zn::Runtime::Frames(1);
    AreaDetectionCtr& area = Area(owner, 0, 2);
    area.AreaTriggerStay(Touch(enemy));
    // IsStop is static and so belongs to no single area. It must go back to false, or every later
    // frame would stand still as well.
    Model::Logic::LGame::IsStop = true;
    // A leave during the stop is ignored just like a new contact: the enemy stays listed, and the
    // monster created next is not added.
    area.AreaTriggerExit(Touch(enemy));
    const ObjRef other = Fighter(kMonster, 1.5f, CampType::Monster);
    area.AreaTriggerStay(Touch(other));
    zn::Runtime::Frames(10);
    EXPECT_EQ(area.m_InAreaChar, AreaDetectionCtr::ObjList{enemy});
    EXPECT_EQ(area.m_CurEffCount, 0);
    // Ten frames have passed and no life was used up, since the life was set to 5 and still is.
    EXPECT_FLOAT_EQ(area.m_LifeTime, 5);
    Model::Logic::LGame::IsStop = false;
    // Two running frames are enough for the first tick, and the enemy collected before the stop is
    // still there to receive it.
    zn::Runtime::Frames(2);
    EXPECT_EQ(area.m_CurEffCount, 1);
}

// No contact is passed by hand here. The frames run the physics, so the area is filled by its own
// trigger and by the one on its child.
TEST_F(AttackArea, ContactsReachTheAreaThroughItsOwnAndItsChildrensTriggers) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef front = Fighter(kMonster, 1, CampType::Monster);
    const ObjRef back = Fighter(kMonster, -3, CampType::Monster);
    zn::Runtime::Frames(1);
    AreaDetectionCtr& area = Area(owner, 0.5f, 1.5f);
    area.m_EffCountLimit = 0;  // collect only
    SceneObject& child = SceneObject::Create("BackReach", &area.Owner());
    // The child lies at x = -3, away from the area's own box, which spans 0.5 to 1.5. The monster
    // there can therefore only be reported through AreaChildCtr.
    child.SetPosition(Vec3(-3, 0.9f, 0));
    child.SetLayer(9);
    child.AddComponent<zn::BoxCollider>().IsTrigger = true;
    auto& forward = child.AddComponent<AreaChildCtr>();
    forward.SetEnabled(false);
    zn::Runtime::Frames(3);
    EXPECT_EQ(Count(area.m_InAreaChar, front), 1);
    EXPECT_EQ(Count(area.m_InAreaChar, back), 1) << "a disabled child still forwards";
    // At x = -10 the monster is outside both triggers, and its leaving has to be forwarded by the
    // child too.
    back->SetPosition(Vec3(-10, 0, 0));
    zn::Runtime::Frames(3);
    EXPECT_EQ(Count(area.m_InAreaChar, back), 0);
}

// Breakables answer the player's areas only. An item named BreakItem_<level> waits for the next tick when its level
// is within the area's breakable level and breaks once per area; a breakable object is listed once however many
// physics steps it stays.
TEST_F(AttackArea, BreakablesUpToTheAreasLevelBreakAtTheNextTickOncePerArea) {
    const ObjRef heroine = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef monster = Fighter(kMonster, 0, CampType::Monster, "Beetle");
    SceneObject& item = SceneObject::Create("BreakItem_3");
    item.SetLayer(13);
    item.AddComponent<FractureMesh>();
    // Hits enough to outlast every case: each hit only shakes it.
    item.AddComponent<BreakItemCtr>().HP = 100;
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetLayer(13);
    // With an animation controller the broken crate stays, showing its broken state.
    crate.AddComponent<zn::Animator>();
    crate.AddComponent<BreakObject>();
    zn::Runtime::Frames(1);
    // The item's level is 3, so the heroine's level 2 falls short while 3 and 4 suffice. The
    // monster has a sufficient level but is not on the player's side.
    struct Case {
        ObjRef owner;
        int level;
        bool queued;
    } cases[] = {{heroine, 2, false}, {heroine, 3, true}, {heroine, 4, true}, {monster, 3, false}};
    for (const Case& c : cases) {
        AreaDetectionCtr& area = Area(c.owner, -1, 1);
        area.m_SceneBreakID = c.level;
        area.m_EffCountLimit = 3;
        // Three ticks 0.05 s apart need roughly 8 frames including the first delay, so the 12
        // frames run below see all of them.
        area.m_EffInterval = 0.05f;
        for (int step = 0; step < 3; ++step) {
            area.AreaTriggerStay(Touch(&item));
            area.AreaTriggerStay(Touch(&crate));
        }
        EXPECT_EQ(area.m_InAreaItem.size(), c.queued ? 1u : 0u) << "level " << c.level;
        // The crate has no level in its name: even the heroine's area of level 2 lists it. It
        // takes a level other than the default 0, as the last check of this test shows.
        EXPECT_EQ(area.m_InAreaBreakObject.size(), c.owner == heroine ? 1u : 0u) << "level " << c.level;
        // Each area also gets a character of the opposite side, so its ticks have a target and
        // count whether or not a breakable was queued.
        area.AreaTriggerStay(Touch(monster.Get() == c.owner.Get() ? heroine : monster));
        zn::Runtime::Frames(12);
        EXPECT_EQ(area.m_CurEffCount, 3);
        EXPECT_EQ(area.HaveTriggeredBreakItem.size(), c.queued ? 1u : 0u) << "once per area, level " << c.level;
        SceneObject::DestroyNow(area.Owner());
    }
    // Of the four areas only the heroine's with levels 3 and 4 may hit. Each hits once in spite of
    // three ticks, so 100 goes down to 98.
    EXPECT_EQ(item.GetComponent<BreakItemCtr>()->HP, 98) << "one hit for each area that may break it";
    EXPECT_TRUE(crate.GetComponent<BreakObject>()->HasBeenBreak);

    // Without a breakable level a hit only shakes the item, once per area, and only an area that hits.
    AreaDetectionCtr& probe = Area(heroine, -1, 1);
    probe.AreaTriggerStay(Touch(&item));
    EXPECT_TRUE(probe.HaveTriggeredBreakItem.empty()) << "no hit event";
    AreaDetectionCtr& hit = Area(heroine, -1, 1, "HPChange");
    // No frame runs after this call: without a level the item is handled within the contact itself
    // and is not queued for a tick.
    hit.AreaTriggerStay(Touch(&item));
    hit.AreaTriggerStay(Touch(&item));
    EXPECT_EQ(hit.HaveTriggeredBreakItem.size(), 1u);
    EXPECT_TRUE(hit.m_InAreaItem.empty());
    EXPECT_TRUE(hit.m_InAreaBreakObject.empty()) << "a breakable object needs a level";
}

// Body parts (layer 12): an enemy area reaches the part itself with no line of sight; a friendly area reaches the
// part's character; a part whose owner is on layer 12 itself stays collected when it leaves.
TEST_F(AttackArea, BossPartsAreReachedAsPartsByEnemiesAndAsTheirCharacterByFriends) {
    const ObjRef heroine = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef boss = Fighter(kBoss, 3, CampType::Monster, "Oracle");
    const ObjRef minion = Fighter(kMonster, 2, CampType::Monster);
    SceneObject& arm = SceneObject::Create("Arm", boss.Get());
    arm.SetLayer(12);
    arm.AddComponent<zn::BoxCollider>().IsTrigger = true;
    // This link ties the part to its character. It lets a friendly area turn the arm into the boss
    // and lets the boss's own area recognise the arm as its own.
    arm.AddComponent<CharPartCtr>().CharObj = boss;
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(15);
    // The wall stands between the heroine at 0 and the boss at 3. Only a contact that skips the
    // line-of-sight test can get past it.
    wall.SetPosition(Vec3(1.5f, 0.8f, 0));
    wall.SetLocalScale(Vec3(0.2f, 3, 3));
    wall.AddComponent<zn::BoxCollider>();
    // This object has the part layer but no CharPartCtr, and it must not be listed on the strength
    // of its layer alone.
    SceneObject& stray = SceneObject::Create("Stray");
    stray.SetLayer(12);
    zn::Runtime::Frames(1);

    AreaDetectionCtr& enemy = Area(heroine, 0, 4);
    for (int i = 0; i < 2; ++i) enemy.AreaTriggerStay(Touch(&arm));
    enemy.AreaTriggerStay(Touch(&stray));
    EXPECT_EQ(enemy.m_InAreaBossPart, AreaDetectionCtr::ObjList{&arm}) << "through the wall, once";
    AreaDetectionCtr& ownPart = Area(boss, 0, 4);
    ownPart.AreaTriggerStay(Touch(&arm));
    EXPECT_TRUE(ownPart.m_InAreaBossPart.empty()) << "not the owner's own part";

    AreaDetectionCtr& friendly = Area(minion, 0, 4);
    friendly.m_IsFriendlyEvent = true;
    // The arm and the boss are passed one after the other. Both lead to the same character, so the
    // friendly list must hold it once.
    friendly.AreaTriggerStay(Touch(&arm));
    friendly.AreaTriggerStay(Touch(boss));
    EXPECT_EQ(friendly.m_InAreaFriendlyChar, AreaDetectionCtr::ObjList{boss});
    EXPECT_TRUE(friendly.m_InAreaBossPart.empty());

    enemy.AreaTriggerExit(Touch(&arm));
    EXPECT_TRUE(enemy.m_InAreaBossPart.empty());
    enemy.AreaTriggerStay(Touch(&arm));
    heroine->SetLayer(12);
    enemy.AreaTriggerExit(Touch(&arm));
    EXPECT_EQ(enemy.m_InAreaBossPart.size(), 1u) << "an owner on the part layer keeps its parts";

    // A tick reaches the part like a character, nearest first.
    heroine->SetLayer(8);
    zn::Runtime::Frames(2);
    // The boss and the minion are behind the wall, so the arm is the only target the tick can
    // reach.
    EXPECT_EQ(enemy.m_AllTriggeredObjs, AreaDetectionCtr::ObjList{&arm});
}

// A status that lists the area's skill under "all enemies in the area" lifts the per-tick limit for good.
TEST_F(AttackArea, AllEnemiesInTheAreaStatusLiftsTheTargetLimit) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    AreaDetectionCtr::ObjList enemies;
    for (float x : {1.f, 2.f, 3.f, 4.f}) enemies.push_back(Fighter(kMonster, x, CampType::Monster));
    zn::Runtime::Frames(1);
    for (bool listed : {false, true}) {
        auto* model = owner->GetComponent<CharInstanceModel>();
        // The status of the previous round must go, so that each round is judged by its own status
        // only.
        model->m_CharStatusResList.clear();
        auto status = chartest::OneRowStatus(Model::Entity::StatusFuncType::AllEnemyTriggerInArea, 77, 10);
        // The number after the bar is compared with the area's skill, 1001. With 1002 the limit of
        // 2 holds and two of the four enemies are reached. With 1001 all four are.
        status->statusFuncEventList.begin()->second.front()->Paramet1 = listed ? "5|1001" : "5|1002";
        model->m_CharStatusResList.push_back(status);
        AreaDetectionCtr& area = Area(owner, 0, 5);
        area.m_NeedRayJudge = false;
        area.m_TriggerCountLimit = 2;
        for (const ObjRef& e : enemies) area.AreaTriggerStay(Touch(e));
        zn::Runtime::Frames(2);
        EXPECT_EQ(area.m_AllTriggeredObjs.size(), listed ? 4u : 2u) << "listed " << listed;
        // The area's own limit field is overwritten, so the lifted limit also applies to its later
        // ticks.
        EXPECT_EQ(area.m_TriggerCountLimit, listed ? INT_MAX : 2);
        SceneObject::DestroyNow(area.Owner());
    }
}

// A pooled area that comes back for another skill keeps nothing of its last use; its first-run steps do not run
// again. An owner on its way out leaves the area as it was, with a line.
TEST_F(AttackArea, APooledAreaReusedAfterInitKeepsNothingOfItsLastUse) {
    const ObjRef owner = Fighter(kHeroine, 0, CampType::Player);
    const ObjRef other = Fighter(kHeroine, -1, CampType::Player, "Second");
    const ObjRef enemy = Fighter(kMonster, 1, CampType::Monster);
    SceneObject& body = SceneObject::Create("Corpse");
    body.SetLayer(14);
    zn::Runtime::Frames(1);
    AreaDetectionCtr& area = Area(owner, 0, 2);
    // The first run copies this angle to the object's local angles, which is checked three frames
    // later. It serves as the sign that the first run has happened.
    area.OldEuler = Vec3(0, 0, 30);
    area.m_EffCountLimit = 2;
    area.m_IsFriendlyEvent = false;
    area.m_IsOneObjTriggerOnce = true;
    area.m_SceneBreakID = 3;
    area.CreateFromPool = true;
    area.LeftLength = 2;
    area.AreaTriggerStay(Touch(enemy));
    area.AreaTriggerStay(Touch(&body));
    zn::Runtime::Frames(3);
    ASSERT_EQ(area.m_CurEffCount, 1);
    EXPECT_TRUE(zn::NearlyEqual(area.Owner().LocalEuler(), Vec3(0, 0, 30)));

    // The angle is set to zero by hand and OldEuler later to 45, so a repeated first run would
    // show up as a turned object.
    area.Owner().SetLocalEuler(Vec3(0, 0, 0));
    area.Init(other, false);
    EXPECT_EQ(area.m_Father, other);
    EXPECT_EQ(area.initName, "Second");
    EXPECT_TRUE(area.m_InAreaChar.empty() && area.m_InAreaDeadBody.empty() && area.m_AllTriggeredObjs.empty() &&
                area.m_FullEventInfoList.empty());
    EXPECT_EQ(area.m_CurEffCount, 0);
    // The delay before the first tick is back as well, so a reused area starts its ticks like a
    // new one.
    EXPECT_FLOAT_EQ(area.m_LastEffInterval, 0.02f);
    EXPECT_EQ(area.m_TriggerCountLimit, INT_MAX);
    EXPECT_TRUE(area.m_NeedRayJudge);
    EXPECT_FALSE(area.m_IsOneObjTriggerOnce || area.CreateFromPool);
    EXPECT_EQ(area.m_SceneBreakID, 0);
    EXPECT_FLOAT_EQ(area.LeftLength, 0);
    area.OldEuler = Vec3(0, 0, 45);
    area.m_LifeTime = 5;  // Init leaves no life of its own; the next use sets one
    const ObjRef areaObj = &area.Owner();
    zn::Runtime::Frames(1);
    ASSERT_TRUE(areaObj) << "the area outlives one frame";
    EXPECT_TRUE(zn::NearlyEqual(area.Owner().LocalEuler(), Vec3(0, 0, 0))) << "the first run does not come again";

    LGame::ShowLogInfo = true;
    area.m_LifeTime = 9;
    // Destroy takes effect later, unlike DestroyNow, so the monster still exists and can be named
    // in the log line while Init already refuses it as an owner.
    SceneObject::Destroy(*enemy);
    area.Init(enemy, false);
    EXPECT_EQ(InfoLinesWith("Can not find CharCtr or CharSkillCtr in GameObject: Monster"), 1);
    EXPECT_EQ(area.m_Father, other) << "unchanged";
    // The life was set to 9 just before the refused Init. Finding it unchanged shows that Init
    // gave up before touching the settings.
    EXPECT_FLOAT_EQ(area.m_LifeTime, 9);
}

TEST_F(AttackArea, TheMiddleOfAColliderAndTheOwnerlessArea) {
    const ObjRef owner = Fighter(kHeroine, 2, CampType::Player);
    EXPECT_TRUE(zn::NearlyEqual(AreaDetectionCtr::GetColliderMiddle(owner), Vec3(2, 0.8f, 0)));
    EXPECT_TRUE(zn::NearlyEqual(AreaDetectionCtr::GetRealColliderMiddle({}, owner), Vec3(2, 0.8f, 0)));
    SceneObject& bare = SceneObject::Create("Bare");
    bare.SetPosition(Vec3(5, 1, 0));
    EXPECT_TRUE(zn::NearlyEqual(AreaDetectionCtr::GetColliderMiddle(&bare), Vec3(5, 1, 0)));
    // The two functions differ for an object without a collider: GetColliderMiddle falls back to
    // its position, while GetRealColliderMiddle returns the zero vector.
    EXPECT_TRUE(zn::NearlyEqual(AreaDetectionCtr::GetRealColliderMiddle(owner, &bare), Vec3(0)));

    // An area whose owner is gone still counts its ticks and ends by its life, running nothing.
    const ObjRef enemy = Fighter(kMonster, 3, CampType::Monster);
    const ObjRef doomed = Fighter(kHeroine, 2.5f, CampType::Player, "Doomed");
    zn::Runtime::Frames(1);
    AreaDetectionCtr& left = Area(doomed, 2, 4);
    left.m_EffCountLimit = 3;
    // A life of 0.3 s is 18 frames. It is shorter than the interval of 0.5 s, so only one of the
    // three allowed ticks can come. After 3 frames the area is still there, after 23 it is gone.
    left.m_LifeTime = 0.3f;
    left.AreaTriggerStay(Touch(enemy));
    zn::Runtime::Frames(1);  // its first run, with its owner
    // The owner disappears after the first frame and before the first tick, which is due in the
    // second. That tick therefore runs entirely without an owner.
    SceneObject::DestroyNow(*doomed);
    const zn::Ref<AreaDetectionCtr> leftRef(&left);
    zn::Runtime::Frames(2);
    ASSERT_TRUE(leftRef);
    EXPECT_EQ(leftRef->m_CurEffCount, 1);
    zn::Runtime::Frames(20);
    EXPECT_FALSE(leftRef);
    // Ending properly is not enough: an exception caught by the runtime along the way would also
    // mean that the missing owner was used.
    EXPECT_EQ(zn::Runtime::CaughtErrors(), 0);

    // An area left without an owner ends itself at its first run.
    SceneObject& o = SceneObject::Create("Orphan");
    // Init is never called on this one, so it has no owner from the start, unlike the area above
    // that lost its owner.
    const zn::Ref<AreaDetectionCtr> orphan(&o.AddComponent<AreaDetectionCtr>());
    zn::Runtime::Frames(1);
    EXPECT_FALSE(orphan);
}

// Fixture with a content folder of its own, so the pool is tested on templates written here and
// does not depend on the shipped ones.
class AreaPool : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        zn::Paths::SetContent(root);
        // Assets cached under an earlier content root could otherwise be returned instead of the
        // files written below.
        zn::Assets::ClearCache();
        const std::string box = R"({"layer": 9, "position": [0.9, 0.9, 0], "scale": [1.6, 1.4, 2],
            "components": [{"component": "BoxCollider", "IsTrigger": true}]})";
        // Both templates have the same content. Any difference between the two areas in the test
        // comes from one having a pool and the other not.
        Write("Prefabs/SkillArea/Slash_Front_Area.object", box);
        Write("Prefabs/SkillArea/Loose_Area.object", box);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The folders must exist first, because opening a file for writing does not create them.
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
    }
};

TEST_F(AreaPool, AnAreaComesFromItsPoolAndGoesBackAndOneLoadedByAddressIsDestroyed) {
    SkillAreaPoolManager::LoadToPools();
    ASSERT_TRUE(SkillAreaPoolManager::GetTemplate("Slash_Front_Area"));
    // The holder of the pooled copies may be missing or inactive, but not active, or the waiting
    // areas beneath it would take part in the scene.
    EXPECT_FALSE(zn::Scene::Find("TempSkillAreaResourcePool") &&
                 zn::Scene::Find("TempSkillAreaResourcePool")->ActiveInHierarchy());
    const ObjRef pooled = SkillAreaPoolManager::Create("Slash_Front_Area");
    ASSERT_TRUE(pooled);
    EXPECT_TRUE(pooled->ActiveInHierarchy());
    EXPECT_TRUE(zn::NearlyEqual(pooled->LocalPosition(), Vec3(0.9f, 0.9f, 0))) << "at the template's offset";
    ASSERT_TRUE(pooled->GetComponent<AreaDetectionCtr>());
    EXPECT_TRUE(pooled->GetComponent<AreaDetectionCtr>()->Enabled());

    const ObjRef loose = SkillAreaPoolManager::Create("Loose_Area");
    ASSERT_TRUE(loose) << "a template without a pool is loaded by its address";
    EXPECT_TRUE(loose->GetComponent<AreaDetectionCtr>());
    log.Expect("Nowhere_Area");
    EXPECT_FALSE(SkillAreaPoolManager::Create("Nowhere_Area"));

    for (const ObjRef& o : {pooled, loose}) {
        auto* area = o->GetComponent<AreaDetectionCtr>();
        // The flag is set on both areas, also on the one that has no pool. What decides whether an
        // area goes back is the pool itself, not this flag.
        area->CreateFromPool = true;
        // The layer is changed on purpose: finding 9 again after the return shows that the pool
        // restores it from the template's value.
        o->SetLayer(0);
        area->DestoryArea();
    }
    EXPECT_TRUE(SkillAreaPoolManager::SkillAreaPool.IsInPool(pooled.Get()));
    EXPECT_FALSE(pooled->ActiveSelf());
    EXPECT_EQ(pooled->Layer(), 9);
    // The area without a pool is destroyed with a delay, so a frame has to pass before its
    // reference turns false.
    zn::Runtime::Frames(1);
    EXPECT_FALSE(loose) << "no pool takes it back, so it must not stay and go on hitting";

    // Every area out of the pool comes back at once.
    const ObjRef a = SkillAreaPoolManager::Create("Slash_Front_Area");
    const ObjRef b = SkillAreaPoolManager::Create("Slash_Front_Area");
    SkillAreaPoolManager::DestroyAll();
    EXPECT_TRUE(SkillAreaPoolManager::SkillAreaPool.IsInPool(a.Get()) &&
                SkillAreaPoolManager::SkillAreaPool.IsInPool(b.Get()));
    EXPECT_TRUE(SkillAreaPoolManager::SkillAreaPool.ListAllNotDespawnObject().empty());
}

// Every area that a shipped event row names has its template in the pool: a trigger box on the attack-area layer,
// seven copies ready.
TEST(ShippedAreas, EveryAreaThatAnEventRowNamesIsAPooledTriggerOnTheAttackAreaLayer) {
    zn::test::LogWatch log;
    zn::RegisterEngineComponents();
    const auto content = std::filesystem::path(ZN_SOURCE_DIR) / "content";
    zn::Paths::SetContent(content);
    zn::Assets::ClearCache();
    // The data tables have a root of their own besides the asset path, and both must point to the
    // shipped content.
    Model::DAL::DStorage::SetContentRoot(content);
    Model::Logic::LObjectIndex::InitAllIndex();
    std::set<std::string> names;
    for (const auto& row : Model::Logic::LBase::ListAll<Model::Entity::EModelEvents>()) {
        const SkillEventAnalysisInfo info(0, row);
        // Rows without an area have no AreaParams, and the set keeps a name used by several rows
        // only once.
        if (info.AreaParams && !info.AreaParams->m_AreaName.empty()) names.insert(info.AreaParams->m_AreaName);
    }
    // The heroine's and the monsters' blows are all there.
    for (const char* name :
         {"Slash_Front_Area", "Spore_Bite_Area", "Beetle_Charge_Area", "SporeQueen_Spit_Area", "SporeQueen_Slam_Area"})
        EXPECT_TRUE(names.count(name)) << name;
    SkillAreaPoolManager::LoadToPools();
    for (const std::string& name : names) {
        const ObjRef t = SkillAreaPoolManager::GetTemplate(name);
        // A missing template ends the test here, because the next lines use it directly.
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->Layer(), 9) << name;
        auto* box = t->GetComponent<zn::BoxCollider>();
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(box->IsTrigger) << name;
        EXPECT_EQ(SkillAreaPoolManager::SkillAreaPool.FindPool(name)->NotActiveObjectStack.size(), 7u) << name;
    }
}

}  // namespace

namespace {

// An area that carries the angle keeper holds its world angles while its owner turns.
TEST(AngleKeeper, HoldsTheWorldAnglesWhateverTheParentDoes) {
    zn::SceneObject& owner = zn::SceneObject::Create("Owner");
    zn::SceneObject& area = zn::SceneObject::Create("Area", &owner);
    auto& keeper = area.AddComponent<KeepTheAngleUnchanged>();
    keeper.initAngle = zn::Vec3(0, 0, 30);
    // A child normally turns with its parent, so without the keeper the area would now face the
    // other way.
    owner.SetEuler(zn::Vec3(0, 180, 0));
    zn::Runtime::Frames(1);
    EXPECT_TRUE(zn::NearlyEqual(area.Euler(), zn::Vec3(0, 0, 30), 1e-3f));
    // The second turn adds a tilt and comes after the angle was already held once, which shows
    // that it is restored again and not only set at the start.
    owner.SetEuler(zn::Vec3(0, 90, 10));
    zn::Runtime::Frames(1);
    EXPECT_TRUE(zn::NearlyEqual(area.Euler(), zn::Vec3(0, 0, 30), 1e-3f));
}

}  // namespace
