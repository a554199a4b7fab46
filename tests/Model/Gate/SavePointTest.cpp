// Save points follow their door: a point still below step 0 opens when its door first stands at step 1; its prompt
// shows while one of its drama items has all its conditions met. Rest points tell the player controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "characters/PlayerController.h"
#include "engine/physics/Collider.h"
#include "world/DoorObj.h"
#include "world/SavePointCtr.h"

using Model::Logic::LMapStatus;

namespace {

class SavePoints : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        // Item 1 holds only in a challenge gate, item 2 always; item 3 names no row.
        WriteTable("GateGameCondition",
                   "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters\n"
                   "1,DramaItem,1,IsTiaoZhanGate,Equal,true,\n");
        WriteTable("DramaItem", "ID,DramaID\n1,1\n2,1\n");
        WriteGateObjects("ID,GateID,Name,Type,Paramet1", "1,1,Balcony,Door,true\n2,1,Balcony,SavePoint,\n");
        stage = std::make_shared<Model::InstanceModel::IMStage>();
        LMapStatus::CurrentGateState = stage;
    }
    SavePointCtr& Point(int defaultStep, const std::string& items = "") {
        zn::SceneObject& o = Obj("Balcony");
        door = &o.AddComponent<DoorObj>();
        door->DefaultStep = defaultStep;
        auto& point = o.AddComponent<SavePointCtr>();
        point.CheckItemIDs = items;
        return point;
    }
    void Saved(int step) {
        auto r = std::make_shared<Model::InstanceModel::IMObjectBase>();
        r->Name = "Balcony";
        r->Tag = step;
        stage->ObjectStatusList.push_back(r);
    }

    std::shared_ptr<Model::InstanceModel::IMStage> stage;
    DoorObj* door = nullptr;
};

TEST_F(SavePoints, APointSavedBelowZeroOpensOnceWhenItsDoorFirstStandsAtOne) {
    Saved(-1);
    SavePointCtr& point = Point(0);
    Frames(3);
    EXPECT_FALSE(point.isActivePoint);
    EXPECT_EQ(point.CurrentStatus, -1);
    const auto& met = Model::DAL::StatusManager::Instance().GStatus->GuideAlreadyList;
    EXPECT_TRUE(met.empty());
    door->Step(1);
    Frames(1);
    EXPECT_TRUE(point.isActivePoint);
    EXPECT_EQ(point.CurrentStatus, 1);
    EXPECT_EQ(met, std::vector<std::string>{"FirstMeetBalcony"}) << "the first meeting records its hint";
}

// Without a saved state (its door keeps none) a point whose door starts at 0 is never opened by its door.
TEST_F(SavePoints, ASavedStepOfZeroIsActiveAtOnceAndADefaultOfZeroNeverOpens) {
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved at 0" : "default 0");
        if (saved) Saved(0);
        SavePointCtr& point = Point(0);
        door->SaveStatus = saved;
        Frames(2);
        EXPECT_EQ(point.isActivePoint, saved);
        door->Step(1);
        Frames(2);
        EXPECT_EQ(point.isActivePoint, saved);
        zn::SceneObject::DestroyNow(point.Owner());
        stage->ObjectStatusList.clear();
    }
}

// The prompt follows the first item whose conditions all hold; bad and unknown ids are left out.
TEST_F(SavePoints, ThePromptShowsWhileAnyOfItsItemsHolds) {
    const struct {
        const char* items;
        bool challenge, prompt;
    } cases[] = {{"", true, false}, {"1|x|9|2", false, true}, {"1|x", false, false}, {"1|x", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        LMapStatus::IsTiaoZhanGate = c.challenge;
        SavePointCtr& point = Point(-1, c.items);
        Frames(2);
        EXPECT_EQ(point.isCheckedTaskEff, c.prompt);
        ASSERT_TRUE(point.dramaItemList);
        zn::SceneObject::DestroyNow(point.Owner());
    }
}

}  // namespace

namespace {

// Volumes are not counted: leaving either of two overlapping rest points ends the rest.
TEST_F(SavePoints, LeavingOneOfTwoOverlappingRestPointsEndsTheRest) {
    zn::SceneObject& player = MakePlayer();
    auto& controller = player.AddComponent<PlayerController>();
    controller.SetEnabled(false);
    auto& first = zn::SceneObject::Create("Rest_1").AddComponent<RestPointTrigger>();
    auto& second = zn::SceneObject::Create("Rest_2").AddComponent<RestPointTrigger>();
    Frames(1);
    EXPECT_TRUE(first.Owner().GetComponent<zn::BoxCollider>()->IsTrigger);
    EXPECT_EQ(first.Owner().Layer(), 21);
    zn::Contact touch;
    touch.other = &player;
    zn::Contact stranger;
    stranger.other = &zn::SceneObject::Create("Moth");
    first.OnTriggerEnter(touch);
    second.OnTriggerEnter(touch);
    EXPECT_TRUE(controller.InRestPoint);
    second.OnTriggerExit(stranger);
    EXPECT_TRUE(controller.InRestPoint);
    second.OnTriggerExit(touch);
    EXPECT_FALSE(controller.InRestPoint);
}

}  // namespace
