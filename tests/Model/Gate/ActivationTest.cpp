// Switching a gate's objects by distance to the camera and by their conditions: the full pass at load time, the
// sliced pass the gate runs every 20 frames, the breakables' culling.
#include <gtest/gtest.h>

#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "engine/physics/Rigidbody.h"
#include "npc/AIContorller.h"
#include "world/DoorObj.h"
#include "world/MoveBoxObj.h"
#include "world/SmallLevelObjects.h"
#include "world/Spawners.h"

using Model::Logic::LMapStatus;

namespace {

class Activation : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // Row 20 holds only in a challenge gate.
        WriteTable("GateGameCondition",
                   "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters\n"
                   "1,GateObj,20,IsTiaoZhanGate,Equal,true,\n");
        WriteGateObjects("ID,GateID,Name,Type,Paramet1,Paramet2",
                         "1,1,Near,None,,\n2,1,Far,None,,\n3,1,FarBox,Move_Box,false,\n4,1,FarSpawner,NPCBornTrigger,"
                         "1,\n5,1,EmptySpawner,NPCBornTrigger,1,\n6,1,Slime25,None,,\n7,1,Slime45,None,,\n"
                         "8,1,FarDoor,Door,false,\n"
                         "20,1,Gated,ObjStatus,false,false\n21,1,GatedFar,ObjStatus,false,true\n"
                         "22,1,Bare,ObjStatus,,\n");
    }
    zn::SceneObject& Placed(const std::string& name, zn::Vec3 at, bool on, bool withStatus = false) {
        zn::SceneObject& o = Obj(name, at);
        o.SetActive(on);
        (withStatus ? gate->StateGateObjList : gate->NoStateGateObjList)
            .push_back(Model::Logic::LObjectIndex::GetGateObjectByName(name));
        return o;
    }
    zn::SceneObject& Character(const std::string& name, float x) {
        zn::SceneObject& o = Placed(name, {x, 0, 0}, true);
        o.SetLayer(8);
        o.AddComponent<CharCtr>().roleEntity = Model::Logic::LObjectIndex::GetRoleByRoleName("Slime");
        return o;
    }
};

// Near objects come on, far ones go off, except a push box and a spawner trigger whose creature lives; a
// character uses its role's distances; a conditional object needs its conditions and, when far-disabled, the
// camera's range.
TEST_F(Activation, TheFullPassSwitchesByDistanceAndConditions) {
    zn::SceneObject& nearObj = Placed("Near", {5, 3, 0}, false);
    zn::SceneObject& farObj = Placed("Far", {25, 0, 0}, true);
    zn::SceneObject& box = Placed("FarBox", {50, 0, 0}, true);
    box.AddComponent<zn::Rigidbody>();
    box.AddComponent<MoveBoxObj>();
    zn::SceneObject& spawner = Placed("FarSpawner", {50, 0, 0}, true);
    spawner.AddComponent<NPCBornTrigger>();
    zn::SceneObject::Create("Imp", &spawner).AddComponent<AIContorller>();
    zn::SceneObject& empty = Placed("EmptySpawner", {50, 0, 0}, true);
    empty.AddComponent<NPCBornTrigger>();
    zn::SceneObject& slime25 = Character("Slime25", 25);  // within the Slime's 30 to 40
    zn::SceneObject& slime45 = Character("Slime45", 45);
    zn::SceneObject& gated = Placed("Gated", {50, 0, 0}, false, true);
    gated.AddComponent<ObjStatus>().IsFarDisable = false;
    zn::SceneObject& gatedFar = Placed("GatedFar", {50, 0, 0}, true, true);
    gatedFar.AddComponent<ObjStatus>().IsFarDisable = true;
    zn::SceneObject& bare = Placed("Bare", {1, 1, 0}, false, true);  // no ObjStatus: held to the range

    struct Case {
        bool challenge;
        bool gatedOn;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challenge ? "conditions hold" : "conditions fail");
        LMapStatus::IsTiaoZhanGate = c.challenge;
        LMapStatus::ActiveReachesConditionalObj(gate, gate->allObjList);
        EXPECT_TRUE(nearObj.ActiveSelf());
        EXPECT_FALSE(farObj.ActiveSelf());
        EXPECT_TRUE(box.ActiveSelf());
        EXPECT_TRUE(spawner.ActiveSelf());
        EXPECT_FALSE(empty.ActiveSelf());
        EXPECT_TRUE(slime25.ActiveSelf());
        EXPECT_FALSE(slime45.ActiveSelf());
        EXPECT_EQ(gated.ActiveSelf(), c.gatedOn);
        EXPECT_FALSE(gatedFar.ActiveSelf());
        EXPECT_TRUE(bare.ActiveSelf());
    }
    // Without a camera nothing is switched.
    Model::Logic::LWeather::GateCameraObj = nullptr;
    nearObj.SetActive(false);
    LMapStatus::ActiveReachesConditionalObj(gate, gate->allObjList);
    EXPECT_FALSE(nearObj.ActiveSelf());
}

// The sliced pass: between its slices it waits, so the work spreads over frames; it makes no exception for push
// boxes or spawners, uses 30 across for doors and switches a door by its components, keeping it active.
TEST_F(Activation, TheSlicedPassSpreadsItsWorkAndSwitchesDoorsByTheirComponents) {
    zn::SceneObject& nearObj = Placed("Near", {5, 3, 0}, false);
    zn::SceneObject& box = Placed("FarBox", {50, 0, 0}, true);
    box.AddComponent<zn::Rigidbody>();
    box.AddComponent<MoveBoxObj>();
    zn::SceneObject& door = Placed("FarDoor", {25, 0, 0}, true);
    auto& doorCtr = door.AddComponent<DoorObj>();
    zn::SceneObject& farDoor = Obj("FarDoor2", {35, 0, 0});
    auto& farDoorCtr = farDoor.AddComponent<DoorObj>();
    auto row =
        std::make_shared<Model::Entity::EGateObject>(*Model::Logic::LObjectIndex::GetGateObjectByName("FarDoor"));
    row->Name = "FarDoor2";
    gate->NoStateGateObjList.push_back(row);
    // Near but held to its condition, which holds only in a challenge gate.
    zn::SceneObject& gated = Placed("Gated", {3, 0, 0}, true, true);
    auto& gatedStatus = gated.AddComponent<ObjStatus>();
    gatedStatus.IsFarDisable = true;

    gate->StartRoutine(LMapStatus::EnumeratorActiveReachesConditionalObj(gate, gate->allObjList));
    // Five objects make five slices of one, each after a wait.
    EXPECT_FALSE(nearObj.ActiveSelf());
    Frames(30);
    EXPECT_TRUE(nearObj.ActiveSelf());
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_TRUE(door.ActiveSelf());
    EXPECT_TRUE(doorCtr.Enabled());
    EXPECT_TRUE(farDoor.ActiveSelf());
    EXPECT_FALSE(farDoorCtr.Enabled());
    // The condition cached on the status fails: near as it is, it goes off.
    EXPECT_FALSE(gated.ActiveSelf());
    ASSERT_EQ(gatedStatus.getConditionList(20).size(), 1u);
    // The list is kept from the first call, whatever id later calls name.
    EXPECT_EQ(&gatedStatus.getConditionList(21), &gatedStatus.getConditionList(20));
    EXPECT_EQ(gatedStatus.getConditionList(21).size(), 1u);

    // Once it holds, the next pass brings the object back.
    LMapStatus::IsTiaoZhanGate = true;
    gate->StartRoutine(LMapStatus::EnumeratorActiveReachesConditionalObj(gate, gate->allObjList));
    Frames(30);
    EXPECT_TRUE(gated.ActiveSelf());
    LMapStatus::IsTiaoZhanGate = false;
}

// Breakables more than 15 from the camera point (in three dimensions, the camera at depth 0) go off, nearer
// ones come on.
TEST_F(Activation, BreakablesAreCulledBeyondFifteen) {
    zn::SceneObject& nearOne = zn::SceneObject::Create("Crate1");
    nearOne.SetPosition({9, 0, 11});  // 14.2 away
    nearOne.SetActive(false);
    zn::SceneObject& farOne = zn::SceneObject::Create("Crate2");
    farOne.SetPosition({12, 0, 10});  // 15.6 away
    gate->GateBreakObj = {&nearOne, &farOne};
    LMapStatus::ActiveBreakObj(gate);
    EXPECT_TRUE(nearOne.ActiveSelf());
    EXPECT_FALSE(farOne.ActiveSelf());
}

// The life checks: with saving on and the object saved, a dead record removes the object, or only the trigger
// component under the name and suffix; a live record, saving off or an unsaved object leave them.
TEST_F(Activation, ADeadRecordRemovesTheObjectOrItsTrigger) {
    auto stage = std::make_shared<Model::InstanceModel::IMStage>();
    LMapStatus::CurrentGateState = stage;
    auto record = [&](const std::string& name, bool dead) {
        auto r = std::make_shared<Model::InstanceModel::IMObjectBase>();
        r->Name = name;
        r->IsDead = dead;
        stage->ObjectStatusList.push_back(r);
    };
    record("Near", true);
    record("Far", false);
    record("Slime25_born", true);
    zn::SceneObject& dead = Obj("Near");
    zn::SceneObject& alive = Obj("Far");
    zn::SceneObject& spawner = Obj("Slime25");
    auto& trigger = spawner.AddComponent<NPCBornTrigger>();

    LMapStatus::CheckObjectLife(&dead, false);
    EXPECT_FALSE(dead.IsDestroyed());
    auto& status = Model::DAL::StatusManager::Instance();
    status.Enable = false;
    LMapStatus::CheckObjectLife(&dead, true);
    LMapStatus::CheckObjectTriggerLife(&trigger, "Slime25", true, "_born");
    EXPECT_FALSE(dead.IsDestroyed());
    EXPECT_EQ(spawner.GetComponent<NPCBornTrigger>(), &trigger);
    status.Enable = true;

    LMapStatus::CheckObjectLife(&alive, true);
    EXPECT_FALSE(alive.IsDestroyed());
    LMapStatus::CheckObjectTriggerLife(&trigger, "Slime25", false, "_born");
    EXPECT_EQ(spawner.GetComponent<NPCBornTrigger>(), &trigger);
    LMapStatus::CheckObjectTriggerLife(&trigger, "Slime25", true, "_born");
    EXPECT_EQ(spawner.GetComponent<NPCBornTrigger>(), nullptr);
    EXPECT_FALSE(spawner.IsDestroyed());
    const zn::Ref<zn::SceneObject> deadRef(&dead);
    LMapStatus::CheckObjectLife(deadRef, true);
    Frames(1);
    EXPECT_FALSE(deadRef);
}

}  // namespace
