// Spawners that make real characters from the gate's pool: the spawn point's level, pair and settings, where its
// creature stands, and the lair's placement, its hold on the count of the living, its skip when the field is clear
// and a long last batch that comes out whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/DifficultType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Text.h"
#include "npc/AIContorller.h"
#include "world/Spawners.h"

using Model::InstanceModel::DifficultType;
using Model::Logic::LMapStatus;
using zn::SceneObject;
using zn::Vec3;

namespace {

class SpawnCreation : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        WriteGateObjects("ID,GateID,Name,Type,Paramet1,Paramet2",
                         "1,1,Den,NPCBorn,true,Slime:lv1:100\n2,1,Nest,MonsterLairObj,1*0*0*0*Slime*1,\n");
        Template("Slime");
        Template("Golem");
        CharPoolManager::LoadGateCharToPool(*gate);
        heroine = &SceneObject::Create("Zirireve_Player");
        heroine->SetTag("Player");
        heroine->SetPosition({0, 0, 0});
        auto& her = heroine->AddComponent<CharCtr>();
        her.m_RoleName = "Zirireve";
        her.SetEnabled(false);
        Game().DifficultyLevel = 0;
        Game().NewDifficultyType = DifficultType::E;
        Frames(1);
    }
    void TearDown() override {
        Model::Logic::LGame::ShowLogInfo = false;
        LMapStatus::IsTiaoZhanGate = false;
        GateFixture::TearDown();
    }
    NPCBorn& Point(const std::string& candidates, Vec3 at = {30, 0, 0}) {
        SceneObject& o = Obj("Den_" + std::to_string(++points), at);
        auto& p = o.AddComponent<NPCBorn>();
        p.m_MaybeEnemyList.clear();
        for (const std::string& c : zn::text::Split(candidates, '|')) p.m_MaybeEnemyList.push_back(c);
        return p;
    }
    MonsterLairObj& Lair(std::vector<MonsterObj> batches, SceneObject* parent = nullptr) {
        SceneObject& o = SceneObject::Create("Nest_" + std::to_string(++points), parent ? parent : &gate->Owner());
        o.SetPosition({60, 0, 0});
        auto& lair = o.AddComponent<MonsterLairObj>();
        lair.MonsterObjs = std::move(batches);
        return lair;
    }
    static MonsterObj Batch(int frame, const char* role, int count, Vec3 at = Vec3(0)) {
        MonsterObj m;
        m.BornFrame = frame;
        m.CharName = role;
        m.Count = count;
        m.BornPosition = at;
        return m;
    }
    static int LevelOf(const CharCtr& c) { return c.Owner().GetComponent<CharInstanceModel>()->RoleStatus->Level; }
    static int Living(const MonsterLairObj& lair) { return lair.BornMonstersNum(); }
    void Enter(MonsterLairObj& lair) {
        zn::Contact c;
        c.other = zn::Ref<SceneObject>(heroine);
        lair.OnTriggerEnter(c);
    }

    SceneObject* heroine = nullptr;
    int points = 0;
};

// The candidate's level and the game's difficulty level add up, held within the role's level rows (1 and 2).
TEST_F(SpawnCreation, ACreaturesLevelIsTheCandidatesPlusTheDifficultyWithinTheRolesRows) {
    const struct {
        const char* candidate;
        int difficulty;
        int level;
    } cases[] = {{"Slime:lv1:100", 0, 1}, {"Slime:lv1:100", 1, 2}, {"Slime:LV3:100", 2, 2}, {"Slime:lv0:100", 0, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.candidate << " at " << k.difficulty);
        Game().DifficultyLevel = k.difficulty;
        NPCBorn& p = Point(k.candidate);
        p.CreatNpcRandom();
        ASSERT_EQ(p.npc.size(), 1u);
        EXPECT_EQ(LevelOf(*p.npc[0]), k.level);
        EXPECT_TRUE(p.CreatedNPC);
    }
}

// On the hard difficulties a creature comes as a pair about half of the time, outside challenge gates, and a boss
// never does.
TEST_F(SpawnCreation, APairComesNowAndThenOnHardDifficultiesButNeverForABossOrInAChallengeGate) {
    const struct {
        DifficultType difficulty;
        const char* role;
        bool challenge;
        bool pairs;
    } cases[] = {{DifficultType::S, "Slime", false, true},
                 {DifficultType::SS, "Slime", false, true},
                 {DifficultType::E, "Slime", false, false},
                 {DifficultType::S, "Golem", false, false},
                 {DifficultType::S, "Slime", true, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.role << " challenge " << k.challenge);
        Game().NewDifficultyType = k.difficulty;
        LMapStatus::IsTiaoZhanGate = k.challenge;
        std::set<size_t> sizes;
        for (int i = 0; i < 24; ++i) {
            NPCBorn& p = Point(std::string(k.role) + ":lv1:100");
            p.CreatNpcRandom();
            sizes.insert(p.npc.size());
            for (auto& c : p.npc) c->DestoryChar();
            SceneObject::Destroy(p.Owner());
        }
        EXPECT_EQ(sizes, k.pairs ? (std::set<size_t>{1, 2}) : (std::set<size_t>{1}));
    }
}

// The creature stands where the point stands, under the point's parent, and its controller takes the point's
// settings; a single candidate also hands on its place of work, guard points and behaviour model.
TEST_F(SpawnCreation, TheCreatureTakesThePointsPlaceAndSettings) {
    SceneObject& hall = Obj("Hall", {10, 2, 0});
    NPCBorn& p = Point("Slime:lv1:100");
    p.Owner().SetParent(&hall, false);
    p.Owner().SetLocalPosition({3, 1, 0});
    p.Owner().SetLocalEuler({0, 180, 0});
    p.WarnDistanceX = 7;
    p.WarnDistanceY = 2;
    p.ChaseDistanceLimit = 12;
    p.IsOnlyUseSelfDrop = true;
    p.SelfDropName = "DenDrop";
    p.ShowBossBloodVolume = false;
    p.InitCampType = Model::Entity::CampType::Player;
    p.WorkPosition = {1, 2, 3};
    p.WalkGuardPointList = {{4, 0, 0}, {6, 0, 0}};
    p.ActionModel = " Patrol ";
    p.CreatNpcRandom();
    ASSERT_EQ(p.npc.size(), 1u);
    SceneObject& c = p.npc[0]->Owner();
    EXPECT_EQ(c.Parent(), &hall);
    EXPECT_EQ(c.LocalPosition(), Vec3(3, 1, 0));
    EXPECT_NEAR(c.LocalEuler().y, 180, 1e-3f);
    EXPECT_EQ(c.Tag(), "NPC");
    EXPECT_TRUE(c.ActiveSelf());
    const auto* ai = c.GetComponent<AIContorller>();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->Enabled());
    EXPECT_FLOAT_EQ(ai->WarnDistanceX, 7);
    EXPECT_FLOAT_EQ(ai->WarnDistanceY, 2);
    EXPECT_FLOAT_EQ(ai->ChaseDistanceLimit, 12);
    EXPECT_TRUE(ai->IsOnlyUseSelfDrop);
    EXPECT_EQ(ai->SelfDropName, "DenDrop");
    EXPECT_TRUE(ai->IsNpcBorn);
    EXPECT_FALSE(ai->ShowBossBloodVolume);
    EXPECT_EQ(ai->InitSideNum, Model::Entity::CampType::Player);
    EXPECT_EQ(ai->WorkPosition, Vec3(1, 2, 3));
    EXPECT_EQ(ai->WalkGuardPointList.size(), 2u);
    EXPECT_EQ(ai->AppointModel, std::optional<std::string>("Patrol"));
}

TEST_F(SpawnCreation, SeveralCandidatesKeepTheirPlaceOfWorkToThemselvesAndSaySo) {
    Model::Logic::LGame::ShowLogInfo = true;
    NPCBorn& p = Point("Slime:lv1:50|Slime:lv1:50");
    p.WorkPosition = {1, 2, 3};
    p.ActionModel = "Patrol";
    p.CreatNpcRandom();
    ASSERT_EQ(p.npc.size(), 1u);
    const auto* ai = p.npc[0]->Owner().GetComponent<AIContorller>();
    EXPECT_EQ(ai->WorkPosition, Vec3(0));
    EXPECT_FALSE(ai->AppointModel);
    EXPECT_EQ(InfoLinesWith("刷怪列表是多个"), 1);
}

// A spawner that arms itself as she comes near makes its creatures without their birth motion, unless told to
// play it; one armed by a trigger always plays it.
TEST_F(SpawnCreation, OnlyATriggeredSpawnOrOneToldToPlaysTheBirthMotion) {
    const struct {
        bool autoBorn, playBornMotion, born;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "auto " << k.autoBorn << " motion " << k.playBornMotion);
        NPCBorn& p = Point("Slime:lv1:100");
        p.AutoBorn = k.autoBorn;
        p.PlayBornMotion = k.playBornMotion;
        p.CreatNpcRandom();
        ASSERT_EQ(p.npc.size(), 1u);
        EXPECT_EQ(!p.npc[0]->Owner().GetComponent<AIContorller>()->IsAfterBorn, k.born);
    }
}

// A lair entry without a place of its own comes 10 units from her, behind her as she faces; one with a place comes
// there, give or take half a unit along x.
TEST_F(SpawnCreation, ALairPlacesItsCreaturesAtTheirPlaceOrTenUnitsFromHer) {
    heroine->SetPosition({20, 0, 0});
    const struct {
        Vec3 place;
        bool facing;
        float x, y;
        float spread;
    } cases[] = {{{0, 0, 0}, true, 10, 0, 0}, {{0, 0, 0}, false, 30, 0, 0}, {{50, 1.5f, 0.5f}, true, 50, 1.5f, 0.5f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.place.x << " facing " << k.facing);
        heroine->GetComponent<CharCtr>()->m_CharStatesParams->IsCharForword = k.facing;
        MonsterObj entry = Batch(1, "Slime", 1, k.place);
        entry.ActionModel = "Swarm";
        entry.WarningDistanceX = 6;
        entry.WarningDistanceY = 3;
        MonsterLairObj& lair = Lair({entry});
        Frames(1);
        Enter(lair);
        Frames(2);
        ASSERT_EQ(lair.BornMonsters.size(), 1u);
        SceneObject& c = *lair.BornMonsters[0];
        EXPECT_NEAR(c.Position().x, k.x, k.spread + 0.5f);
        EXPECT_FLOAT_EQ(c.Position().y, k.y);
        EXPECT_FLOAT_EQ(c.Position().z, k.place.z);
        EXPECT_EQ(c.Parent(), lair.Owner().Parent()) << "the lair's parent";
        EXPECT_EQ(c.Tag(), "NPC");
        const auto& ai = *c.GetComponent<AIContorller>();
        EXPECT_TRUE(ai.Enabled());
        EXPECT_EQ(ai.AppointModel, std::optional<std::string>("Swarm"));
        EXPECT_FLOAT_EQ(ai.WarnDistanceX, 6);
        EXPECT_FLOAT_EQ(ai.WarnDistanceY, 3);
        EXPECT_FALSE(c.GetComponent<CharCtr>()->InitPlayStandBy);
        SceneObject::Destroy(c);
        SceneObject::Destroy(lair.Owner());
        Frames(1);
    }
}

// With more creatures alive than its maximum the lair's clock holds, and a batch waits for room.
TEST_F(SpawnCreation, ALairHoldsWhileTooManyLiveAndABatchWaitsForRoom) {
    MonsterLairObj& lair = Lair({Batch(1, "Slime", 2, {50, 0, 0}), Batch(60, "Slime", 1, {50, 0, 0})});
    lair.MaxCount = 1;
    Frames(1);
    Enter(lair);
    Frames(30);
    ASSERT_EQ(Living(lair), 2);
    const float held = lair.CurrentLifeTime;
    Frames(60);
    EXPECT_FLOAT_EQ(lair.CurrentLifeTime, held) << "two alive, more than one: the clock holds";
    SceneObject::Destroy(*lair.BornMonsters[0]);
    Frames(90);
    EXPECT_EQ(lair.LastFrameExcuted, 59) << "one alive, as many as it may have: the batch of frame 60 waits";
    EXPECT_EQ(lair.BornMonsters.size(), 2u);
    SceneObject::Destroy(*lair.BornMonsters[1]);
    Frames(3);
    EXPECT_EQ(lair.BornMonsters.size(), 3u) << "room: it comes";
}

// The field counts as clear only when no NPC controller is left anywhere under the lair's parent.
TEST_F(SpawnCreation, ALairSkipsAheadOnlyWhenNoNpcIsLeftUnderItsParent) {
    SceneObject& arena = Obj("Arena", {60, 0, 0});
    SceneObject& guard = SceneObject::Create("Guard", &arena);
    guard.AddComponent<AIContorller>();
    guard.SetActive(false);
    MonsterLairObj& lair = Lair({Batch(1, "Slime", 1, {50, 0, 0}), Batch(600, "Slime", 1, {50, 0, 0})}, &arena);
    Frames(1);
    Enter(lair);
    Frames(3);
    ASSERT_EQ(lair.BornMonsters.size(), 1u);
    SceneObject::Destroy(*lair.BornMonsters[0]);
    Frames(5);
    EXPECT_LT(lair.LastFrameExcuted, 60) << "the sleeping guard still counts";
    SceneObject::Destroy(guard);
    Frames(3);
    EXPECT_GE(lair.LastFrameExcuted, 600) << "now the next batch comes at once";
    EXPECT_EQ(lair.BornMonsters.size(), 2u);
}

// The clock counts from frame 1: an entry at frame 0 never comes out, and the lair goes a second on.
TEST_F(SpawnCreation, AnEntryAtFrameZeroNeverComesOut) {
    MonsterLairObj& lair = Lair({Batch(0, "Slime", 1, {50, 0, 0})});
    Frames(1);
    Enter(lair);
    const zn::Ref<MonsterLairObj> alive(&lair);
    for (int i = 0; i < 120 && alive; ++i) {
        EXPECT_TRUE(alive->BornMonsters.empty());
        Frames(1);
    }
    EXPECT_FALSE(alive);
}

// The last batch of ten comes out one by one over one to three seconds: the lair waits for it before it goes.
TEST_F(SpawnCreation, ALairStaysUntilItsLastBatchIsWhole) {
    MonsterLairObj& lair = Lair({Batch(1, "Slime", 10, {50, 0, 0})});
    Frames(1);
    Enter(lair);
    const zn::Ref<MonsterLairObj> alive(&lair);
    size_t made = 0;
    int lastFrame = 0;
    for (int i = 0; i < 60 * 6 && alive; ++i) {
        made = alive->BornMonsters.size();
        lastFrame = alive->LastFrameExcuted;
        Frames(1);
    }
    EXPECT_FALSE(alive) << "it goes in the end";
    EXPECT_EQ(made, 10u);
    EXPECT_GE(lastFrame, 1 + 9 * 6 + 59) << "a second after the last of them, nine pauses in";
}

}  // namespace
