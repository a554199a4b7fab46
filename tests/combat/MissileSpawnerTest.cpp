// The missile spawner of a gate: its choice by weight, the camera that starts and cancels its wait, and its
// removal once it has made its missile; and the shared owner of level missiles.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Model/Entity/MissileRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "characters/CharacterFixture.h"
#include "combat/GameObjectBase.h"
#include "combat/MissileBorn.h"
#include "combat/MissilesPoolManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace {

using zn::SceneObject;
using zn::Vec3;

// Each test gets a fresh gate camera, registered where the spawners look for one, and builds its
// own spawners with Spawner. Tests that really make missiles call Pool first and then count them
// with Flying; tests of the wait alone need no pool, because their spawners never get as far as
// making one.
class MissileSpawner : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The waits are given in seconds but stepped in frames, 60 to the second, so the scale
        // must be 1 for the counts to hold: 0.5 is 30 frames.
        zn::Time::SetScale(1);
        camera = &SceneObject::Create("GateCamera");
        Model::Logic::LWeather::GateCameraObj = zn::Ref<SceneObject>(camera);
    }
    void TearDown() override {
        // The flag is static and outlives the test. Left at true by the standstill check, it would
        // keep the spawners of later tests from counting their wait.
        Model::Logic::LGame::IsStop = false;
        CharacterFixture::TearDown();
    }

    // The single entry makes the choice certain, so 751 comes out unless a test replaces
    // ObjectList afterwards. Nothing starts here: IsBornStart is set by the camera check or by the
    // test itself.
    MissileBorn& Spawner(float lazy, bool sure = false, bool autoBorn = true) {
        SceneObject& o = SceneObject::Create("Trap_Spikes");
        auto& born = o.AddComponent<MissileBorn>();
        born.ObjectList = {"751:1"};
        born.BornLazyTime = lazy;
        born.SureDestory = sure;
        born.AutoBorn = autoBorn;
        return born;
    }
    // Runs up to and including the next frame whose count is a multiple of the check interval.
    static void ToNextCheck() {
        // The frame comes before the test of the count, so a call made right on a check frame
        // still runs on to the next one. A camera moved just before the call is therefore noticed
        // by the time it returns.
        do zn::Runtime::Frame();
        while (zn::Time::FrameCount() % MissileBorn::kRangeCheckFrames != 0);
    }

    // Missile rows 751 and 752 with a pooled template each; 753 names a missile that no pool holds; 754 is a
    // short-lived dart that shares 751's template.
    void Pool() {
        WriteTable("Role",
                   "ID,RoleName,Type,Species,NeedTurn,ActivityRange,MainBodyCanBeHit,LevelMode\n"
                   "8,Trap_Shared,NPC,Plant,False,Ground,True,Hero\n541,Scarecrow,NPC,Animal,True,Ground,True,\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Hero,1,100,100,10\n");
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,8,Body\n");
        // At 600 frames, or 10 seconds, the long-lived missiles cannot age out while a test counts
        // them. Row 754 lives 6 frames, or 0.1 seconds.
        WriteTable("GameObject",
                   "ID,ObjectName,LifeFrame,MoveWay,MoveSpeed\n751,Dart,600,None,0\n"
                   "752,Spike,600,None,0\n753,Nothing,600,None,0\n754,Dart,6,None,0\n");
        WriteTable("GameObjectEvent", "ID,ObjectID,Frame,Index,EventName\n");
        // The templates must hang under this object before LoadToPool runs at the end.
        SceneObject& resources = SceneObject::Create("MissilesResourcePool");
        for (const char* name : {"Dart", "Spike"}) {
            SceneObject& t = SceneObject::Create(name, &resources);
            t.SetActive(false);
            t.AddComponent<GameObjectBase>();
            // With gravity on, a missile that moves by None would sink away from the place where
            // the spawner put it.
            t.AddComponent<zn::Rigidbody>().UseGravity = false;
        }
        MissilesPoolManager::LoadToPool();
    }
    static std::vector<GameObjectBase*> Flying() {
        std::vector<GameObjectBase*> out;
        // The pool's list can hold objects that are already marked as destroyed, so these are left
        // out of the count.
        for (const auto& obj : MissilesPoolManager::pool.ListAllNotDespawnObject())
            if (obj && !obj->IsDestroyed())
                if (auto* m = obj->GetComponent<GameObjectBase>()) out.push_back(m);
        return out;
    }

    SceneObject* camera = nullptr;
};

// The draw r runs from 1 up to one less than the sum of the weights. With 1 and 1 the sum is 2, so
// r can only be 1 and 751 comes out every time. Weights that add up to 0 choose no entry and give
// id 0.
TEST_F(MissileSpawner, AnEntryIsChosenByItsWeightWithTheDrawBelowTheSum) {
    const struct {
        std::vector<std::string> list;
        std::vector<int> ids;  // the ids that may come out, each at least once in 200 draws
    } cases[] = {
        {{"751:1", "752:1"}, {751}}, {{"751:1", "752:1", "753:2"}, {751, 752, 753}},
        {{"751:1"}, {751}},          {{"751:3"}, {751}},
        {{"751:0", "752:0"}, {0}},
    };
    // A fixed seed gives the same draws on every run, so the counts below cannot fail by chance
    // now and then.
    zn::Random::Seed(7);
    for (const auto& c : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < 200; ++i) ++seen[MissileBorn::ChooseMissile(c.list)];
        std::vector<int> ids;
        // The map walks its keys in ascending order, so the expected ids must be listed in
        // ascending order too.
        for (const auto& [id, n] : seen) ids.push_back(id);
        EXPECT_EQ(ids, c.ids) << c.list.front();
    }
    // Three entries of 1, 1 and 2: r is 1, 2 or 3, one each.
    std::map<int, int> seen;
    // Although 753 has twice the weight, it gets one value of r like the others, so each id is due
    // 3000 / 3 = 1000 times. The spread of such a count is about 26, which makes 150 a wide
    // margin.
    for (int i = 0; i < 3000; ++i) ++seen[MissileBorn::ChooseMissile({"751:1", "752:1", "753:2"})];
    for (int id : {751, 752, 753}) EXPECT_NEAR(seen[id], 1000, 150) << id;
}

// The last list has a good first entry and a bad second one. It must fail as well, because the sum
// needs the weight of each entry before anything can be chosen.
TEST_F(MissileSpawner, AnEntryWithoutAWholeWeightIsATableError) {
    for (const std::vector<std::string>& list :
         {std::vector<std::string>{"751"}, {"751:1.5"}, {"751:heavy"}, {"751:1", "752"}})
        EXPECT_THROW(MissileBorn::ChooseMissile(list), zn::Error) << list.back();

    // The spawner counts as having made its missile and, sure to go, is removed on the next frame.
    log.Expect("has no weight");
    MissileBorn& born = Spawner(0, true);
    born.ObjectList = {"751"};
    // The Ref turns false once the object is gone. The plain reference born must not be used after
    // the second step of frames.
    const zn::Ref<SceneObject> trap = born.OwnerRef();
    // Set by hand, this starts the wait without a camera check; with a wait of 0 the very next
    // frame tries to make the missile.
    born.IsBornStart = true;
    zn::Runtime::Frames(1);
    EXPECT_TRUE(born.IsCreated);
    EXPECT_TRUE(log.Saw("has no weight"));
    zn::Runtime::Frames(1);
    EXPECT_FALSE(trap);
}

TEST_F(MissileSpawner, TheCameraNearbyStartsTheWaitAndLeavingCancelsIt) {
    // A wait of 2 seconds is too long to run out in the half second before the camera leaves, so
    // IsCreated must still be false after the cancel.
    MissileBorn& born = Spawner(2);
    born.Owner().SetPosition({29.9f, 0, 0});
    camera->SetPosition({0, 0, 0});
    ToNextCheck();
    EXPECT_TRUE(born.EnterOrExitRange);
    EXPECT_TRUE(born.IsBornStart) << "29.9 away is within range";

    // Thirty frames add 0.5 seconds to the wait; asking for more than 0.4 leaves room for the
    // frame on which counting begins.
    zn::Runtime::Frames(30);
    EXPECT_GT(born.CurrentTime, 0.4f);
    camera->SetPosition({-0.1f, 0, 0});  // 30.0 away
    ToNextCheck();
    EXPECT_FALSE(born.EnterOrExitRange);
    EXPECT_FALSE(born.IsBornStart);
    EXPECT_FLOAT_EQ(born.CurrentTime, 0);
    EXPECT_FALSE(born.IsCreated);

    camera->SetPosition({0, 0, 0});
    ToNextCheck();
    EXPECT_TRUE(born.IsBornStart);
    // 0.05 seconds is three frames. A wait that had gone on from the old half second would be far
    // above it.
    EXPECT_LT(born.CurrentTime, 0.05f) << "coming back restarts the wait from 0";

    // Without AutoBorn the camera marks the range and starts nothing.
    MissileBorn& idle = Spawner(0, false, false);
    ToNextCheck();
    EXPECT_TRUE(idle.EnterOrExitRange);
    EXPECT_FALSE(idle.IsBornStart);
}

TEST_F(MissileSpawner, AfterItsWaitItMakesItsMissileAndOneSureToGoIsRemovedTheFrameAfter) {
    Pool();
    MissileBorn& keeper = Spawner(0.5f);
    MissileBorn& once = Spawner(0.5f, true);
    const zn::Ref<SceneObject> onceObj = once.OwnerRef();
    // Both spawners stand within range, so one check starts both waits on the same frame and they
    // end together.
    ToNextCheck();
    ASSERT_TRUE(keeper.IsBornStart);
    // The wait of 0.5 seconds takes 30 frames, so after 28 it must still be running.
    zn::Runtime::Frames(28);
    EXPECT_FALSE(keeper.IsCreated);
    // Single steps stop the loop on the very frame that makes the missile. The check on onceObj
    // depends on that, since the spawner is gone one frame later. The limit of 5 keeps a failure
    // from looping forever.
    int frames = 0;
    while (!keeper.IsCreated && frames++ < 5) zn::Runtime::Frame();
    EXPECT_TRUE(keeper.IsCreated);
    EXPECT_FALSE(keeper.IsBornStart);
    ASSERT_TRUE(onceObj) << "made its missile this frame";
    zn::Runtime::Frame();
    EXPECT_FALSE(onceObj);
    EXPECT_TRUE(keeper.OwnerRef()) << "one not sure to go waits for the camera to come back";
    EXPECT_EQ(Flying().size(), 2u) << "one missile each";

    // Nothing moves while the game stands.
    Model::Logic::LGame::IsStop = true;
    // Making the missile ended the wait, so it is started again by hand. Sixty frames are twice
    // its length, yet the time must stay at 0.
    keeper.IsBornStart = true;
    keeper.CurrentTime = 0;
    zn::Runtime::Frames(60);
    EXPECT_FLOAT_EQ(keeper.CurrentTime, 0);
}

TEST_F(MissileSpawner, TheMissileLeavesFromTheSpawnerOwnedByItsCharacterOrTheSharedOwner) {
    Pool();
    MissileBorn& trap = Spawner(0);
    trap.ObjectList = {"752:1"};
    trap.Owner().SetPosition({4, 2, 0});
    trap.Owner().SetEuler({0, 0, 30});
    // Called directly, this skips both the camera and the wait, so the missile exists before any
    // frame has run and its place can be compared exactly.
    trap.CreateObject();
    ASSERT_EQ(Flying().size(), 1u);
    GameObjectBase& spike = *Flying().front();
    EXPECT_EQ(spike.MissileID, 752);
    EXPECT_EQ(spike.SkillCaster, zn::Ref<SceneObject>(zn::Scene::Find("LaunchMissileShareChar")));
    EXPECT_NEAR(glm::length(spike.Owner().Position() - Vec3(4, 2, 0)), 0, 1e-4);
    EXPECT_NEAR(spike.Owner().Euler().z, 30, 1e-3);

    // A spawner that is a character owns its missiles itself.
    CharCtr& turret = MakeChar(kMonster, Vec3(-4, 0, 0), 3000, "Turret");
    auto& own = turret.Owner().AddComponent<MissileBorn>();
    own.ObjectList = {"751:1"};
    own.CreateObject();
    ASSERT_EQ(Flying().size(), 2u);
    // The missiles are told apart by id, so the check does not depend on the order in which the
    // pool lists them.
    for (GameObjectBase* m : Flying()) {
        if (m->MissileID == 751) {
            EXPECT_EQ(m->SkillCaster, turret.OwnerRef());
        }
    }

    // A row whose missile no pool holds makes nothing and says so.
    own.ObjectList = {"753:1"};
    // The row 753 itself exists; it is the name Nothing that matches no template. The count must
    // stay at the two missiles made before.
    own.CreateObject();
    EXPECT_EQ(Flying().size(), 2u);
    EXPECT_EQ(InfoLinesWith("not find missileobj Nothing"), 1);
}

TEST_F(MissileSpawner, TheEntrysRowWinsOverTheRowItsTemplateCarries) {
    Pool();
    // The template names row 751, and a copy of it would live 600 frames if the entry's id did not
    // replace that one.
    MissilesPoolManager::GetTemplate("Dart")->GetComponent<GameObjectBase>()->MissileID = 751;
    MissileBorn& trap = Spawner(0);
    trap.ObjectList = {"754:1"};
    trap.CreateObject();
    ASSERT_EQ(Flying().size(), 1u);
    GameObjectBase& dart = *Flying().front();
    // The object is held apart from its behaviour, because the behaviour cannot be relied on once
    // the missile has ended.
    const zn::Ref<SceneObject> obj = dart.OwnerRef();
    // The row is looked up when the missile is set up, in its first frame, so the info is read
    // only after that.
    zn::Runtime::Frame();
    ASSERT_TRUE(dart.GetMissleInfo());
    EXPECT_EQ(dart.GetMissleInfo()->ID, 754);
    EXPECT_FLOAT_EQ(dart.TotalLifeTime, 6.f / 60.f);
    // Together with the set-up frame this makes nine frames, past the six of row 754 and far short
    // of 600.
    zn::Runtime::Frames(8);
    EXPECT_TRUE(MissilesPoolManager::pool.IsInPool(obj.Get())) << "it lives the entry's six frames, not 751's 600";
}

TEST_F(MissileSpawner, LevelMissilesShareOneOwnerOfRoleEight) {
    WriteTable("Role",
               "ID,RoleName,Type,Species,NeedTurn,ActivityRange,MainBodyCanBeHit,LevelMode\n"
               "8,Trap_Shared,NPC,Plant,False,Ground,True,Hero\n541,Scarecrow,NPC,Animal,True,Ground,True,\n");
    WriteTable("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Hero,1,100,100,10\n");
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,8,Body\n");
    // No pool is loaded, as the owner is made from the role tables alone. A second call at the end
    // must hand back the same object.
    const zn::Ref<SceneObject> owner = MissileBorn::ShareLauncher();
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->Name(), "LaunchMissileShareChar");
    EXPECT_EQ(owner->Layer(), 8);
    const auto* ctr = owner->GetComponent<CharCtr>();
    ASSERT_TRUE(ctr);
    EXPECT_TRUE(ctr->IsStatic);
    EXPECT_EQ(ctr->m_RoleName, "Trap_Shared");
    ASSERT_TRUE(owner->GetComponent<CharInstanceModel>());
    EXPECT_EQ(owner->GetComponent<CharInstanceModel>()->RoleStatus->Level, 1);
    EXPECT_EQ(MissileBorn::ShareLauncher(), owner) << "made once";
}

}  // namespace
