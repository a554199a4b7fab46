// Spawn points and spawn triggers: how a trigger's firings are counted, when a spawner is spent for good and when
// leaving its range only puts its creatures away.
#include <gtest/gtest.h>

#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "characters/CharacterFixture.h"
#include "engine/scene/Runtime.h"
#include "world/RegisterWorld.h"
#include "world/Spawners.h"

using namespace zn;
using namespace zn::test;
using Model::Logic::LMapStatus;

namespace {

class Spawner : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        Floor(-20, 20);
        heroine = &MakeChar(kHeroine, {0, 0, 0});
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        auto gate = std::make_shared<Model::Entity::EGate>();
        gate->Name = "Creek";
        LMapStatus::CurrentGate = gate;
        LMapStatus::CurrentGateState = std::make_shared<Model::InstanceModel::IMStage>();
        Runtime::Frame();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    NPCBorn& Point(const char* name, Vec3 at) {
        SceneObject& o = SceneObject::Create(name);
        o.SetPosition(at);
        auto& p = o.AddComponent<NPCBorn>();
        p.sureDestory = true;
        return p;
    }
    // A creature the point made earlier, tracked by it.
    CharCtr& Creature(NPCBorn& point) {
        CharCtr& m = MakeChar(kMonster, point.Owner().Position());
        m.m_RoleName = "Scarecrow";
        point.npc.emplace_back(&m);
        point.CreatedNPC = true;
        return m;
    }
    static bool Exhausted(const std::string& name) {
        const auto s = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(name, "_npcborn");
        return s && s->IsDead;
    }
    Contact Touch() const { return Of(heroine->Owner()); }
    static Contact Of(SceneObject& other) {
        Contact c;
        c.other = Ref<SceneObject>(&other);
        return c;
    }

    CharCtr* heroine = nullptr;
};

// A trigger stops after its limit of firings; without a cooldown nothing else would hold it back.
TEST_F(Spawner, ATriggerFiresNoMoreThanItsLimitAndNotDuringItsCooldown) {
    const struct {
        float cooldown;
        int firedAtOnce;
    } cases[] = {{0, 2}, {5, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cooldown);
        SceneObject& o = SceneObject::Create("Ambush");
        o.SetPosition({40, 0, 0});
        auto& trigger = o.AddComponent<NPCBornTrigger>();
        trigger.LimitEffCount = 2;
        trigger.CoolingTime = k.cooldown;
        Runtime::Frame();
        for (int i = 0; i < 4; ++i) trigger.OnTriggerEnter(Touch());
        EXPECT_EQ(trigger.CurrentTriggerCount, k.firedAtOnce);
        Runtime::Frames(5 * 60 + 2);
        for (int i = 0; i < 4; ++i) trigger.OnTriggerEnter(Touch());
        EXPECT_EQ(trigger.CurrentTriggerCount, 2);
        EXPECT_FALSE(trigger.IsEnable);
        trigger.ResetStatus();
        trigger.CurrentCoolingTime = 0;
        trigger.OnTriggerEnter(Touch());
        EXPECT_EQ(trigger.CurrentTriggerCount, 1) << "a reset starts the count anew";
        SceneObject::Destroy(o);
    }
}

TEST_F(Spawner, ATriggerArmsOnlyItsIdleSpawnPointsAndIgnoresOthersThanTheHeroine) {
    // Away from where she stands, so that only the touches of the test reach it.
    SceneObject& o = SceneObject::Create("Ambush");
    o.SetPosition({40, 0, 0});
    auto& trigger = o.AddComponent<NPCBornTrigger>();
    NPCBorn& idle = Point("Idle", {3, 0, 0});
    NPCBorn& busy = Point("Busy", {4, 0, 0});
    idle.Owner().SetParent(&o);
    busy.Owner().SetParent(&o);
    Creature(busy);
    Runtime::Frame();
    CharCtr& monster = MakeChar(kMonster, {1, 0, 0}, 3000, "Wanderer");
    trigger.OnTriggerEnter(Of(monster.Owner()));
    EXPECT_EQ(trigger.CurrentTriggerCount, 0);
    trigger.OnTriggerEnter(Touch());
    EXPECT_TRUE(idle.canCreate);
    EXPECT_FALSE(busy.canCreate);
}

// Leaving range with only culled creatures puts them away: nothing was killed, so the spawner is not spent and
// comes back on the next entry. Killing them spends it for good, also after a reload.
TEST_F(Spawner, LeavingRangePutsCulledCreaturesAwayButKillingThemSpendsTheSpawner) {
    NPCBorn& point = Point("Den", {3, 0, 0});
    Runtime::Frame();
    CharCtr& culled = Creature(point);
    culled.Owner().SetActive(false);
    point.EnterOrExitRange = true;
    point.ExitRange();
    EXPECT_TRUE(point.npc.empty());
    EXPECT_FALSE(point.CreatedNPC);
    EXPECT_TRUE(point.EnterRangeCanCreate);
    point.EnterRange();
    Runtime::Frames(2);
    EXPECT_FALSE(Exhausted("Den"));

    CharCtr& living = Creature(point);
    point.ExitRange();
    point.EnterRange();
    point.ExitRange();
    EXPECT_EQ(point.npc.size(), 1u) << "an active creature keeps them all";
    point.EnterRange();
    SceneObject::Destroy(living.Owner());
    Runtime::Frames(2);
    EXPECT_TRUE(Exhausted("Den"));

    // The gate loads again: the spawner knows it is spent and arms no more.
    SceneObject::Destroy(point.Owner());
    Runtime::Frame();
    NPCBorn& again = Point("Den", {3, 0, 0});
    again.AutoBorn = true;
    Runtime::Frame();
    again.EnterRange();
    Runtime::Frames(2);
    EXPECT_EQ(again.time, 0) << "no countdown";
    EXPECT_TRUE(again.npc.empty());
    again.ResetStatus();
    EXPECT_FALSE(Exhausted("Den"));
}

// Her range is 50 units in space; the creatures are switched on within their role's reach of her, 25 across and
// 8 up or down when their role has no row.
TEST_F(Spawner, RangeIsFiftyUnitsAndCreaturesWakeWithinTheirReach) {
    NPCBorn& point = Point("Den", {0, 0, 0});
    Runtime::Frame();
    const struct {
        Vec3 at;
        bool inRange;
    } ranges[] = {{{49.9f, 0, 0}, true}, {{30, 30, 30}, false}, {{0, 0, 49}, true}};
    for (const auto& k : ranges) {
        SCOPED_TRACE(k.at.x);
        point.Owner().SetPosition(heroine->Owner().Position() + k.at);
        point.CheckRange();
        EXPECT_EQ(point.EnterOrExitRange, k.inRange);
    }
    CharCtr& m = Creature(point);
    m.m_RoleName = "NoSuchRole";
    const struct {
        Vec3 offset;
        bool awake;
    } reach[] = {{{25, 0, 0}, true}, {{-25.5f, 0, 0}, false}, {{3, 8, 0}, true}, {{3, -8.5f, 0}, false}};
    for (const auto& k : reach) {
        SCOPED_TRACE(testing::Message() << k.offset.x << "," << k.offset.y);
        m.Owner().SetPosition(heroine->Owner().Position() + k.offset);
        point.DisableCreatedNPC();
        EXPECT_EQ(m.Owner().ActiveSelf(), k.awake);
    }
}

}  // namespace

namespace {

// A lair with batches at frames 1 and 600 releases the first on entry; once the field is clear the second comes
// at once instead of at 10 s, and the lair goes 60 clock frames after its last batch.
TEST_F(Spawner, ALairSkipsAheadWhenTheFieldIsClearAndGoesAfterItsLastBatch) {
    log.Expect("Nobody");
    SceneObject& o = SceneObject::Create("Lair");
    o.SetPosition({40, 0, 0});
    auto& lair = o.AddComponent<MonsterLairObj>();
    const Ref<MonsterLairObj> lairRef(lair);
    for (int frame : {0, 1, 600}) {
        MonsterObj m;
        m.BornFrame = frame;
        m.CharName = "Nobody";
        m.Count = 1;
        lair.MonsterObjs.push_back(m);
    }
    Runtime::Frames(5);
    EXPECT_EQ(lair.LastFrameExcuted, 0) << "idle until she walks in";
    lair.OnTriggerEnter(Of(heroine->Owner()));
    Runtime::Frame();
    EXPECT_EQ(lair.LastFrameExcuted, 1);
    EXPECT_TRUE(lair.IsEventExcuted);
    Runtime::Frame();
    EXPECT_EQ(lair.LastFrameExcuted, 600) << "nothing lives: the next batch comes at once";
    Runtime::Frames(58);
    ASSERT_TRUE(lairRef) << "the lair stays a while after its last batch";
    EXPECT_FALSE(lairRef->IsDestroyed());
    Runtime::Frames(3);
    EXPECT_FALSE(lairRef) << "the lair is gone after its last batch";
}

}  // namespace

namespace {

TEST_F(Spawner, TheDrawWalksTheCandidatesByWeight) {
    NPCBorn& point = Point("Den", {3, 0, 0});
    point.m_MaybeEnemyList = {"Spore:lv1:50", "Moth:lv2:50"};
    const struct { int draw, candidate; } cases[] = {{1, 0}, {50, 0}, {51, 1}, {99, 1}, {101, -1}};
    for (const auto& k : cases) EXPECT_EQ(point.PickCandidate(k.draw), k.candidate) << k.draw;
    EXPECT_EQ(point.m_number, (std::vector<std::string>{"Moth", "lv2", "50"})) << "the last candidate split";
    point.m_MaybeEnemyList = {"Spore:lv1:100"};
    EXPECT_EQ(point.PickCandidate(1), 0);
}

}  // namespace
