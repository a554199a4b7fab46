// Save points follow their door: a point still below step 0 opens when its door first stands at step 1; its prompt
// shows while one of its drama items has all its conditions met. Rest points tell the player controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "presentation/EffectPoolManager.h"
#include "world/DoorObj.h"
#include "world/GameOverData.h"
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
    // The door's component comes first, as the mount rows usually stand; doorFirst false puts the point first.
    SavePointCtr& Point(int defaultStep, const std::string& items = "", bool doorFirst = true) {
        zn::SceneObject& o = Obj("Balcony");
        SavePointCtr* point = doorFirst ? nullptr : &o.AddComponent<SavePointCtr>();
        door = &o.AddComponent<DoorObj>();
        door->DefaultStep = defaultStep;
        if (!point) point = &o.AddComponent<SavePointCtr>();
        point->CheckItemIDs = items;
        return *point;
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

// The door records its step at its own first frame; whichever of the two starts first, a point counts as saved only
// by a state that was there before the gate loaded.
TEST_F(SavePoints, WhetherAPointWasSavedDoesNotDependOnWhichComponentStartsFirst) {
    const struct { bool saved, doorFirst; } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.saved ? "saved at 0" : "default 0") + (c.doorFirst ? ", door first" : ""));
        if (c.saved) Saved(0);
        SavePointCtr& point = Point(0, "", c.doorFirst);
        Frames(2);
        EXPECT_EQ(point.isActivePoint, c.saved);
        EXPECT_EQ(point.CurrentStatus, 0);
        door->Step(1);
        Frames(2);
        EXPECT_EQ(point.isActivePoint, c.saved) << "a point that starts unsaved at 0 is never opened by its door";
        zn::SceneObject::DestroyNow(point.Owner());
        stage->ObjectStatusList.clear();
    }
}

// The prompt follows the first item whose conditions all hold; bad and unknown ids are left out.
TEST_F(SavePoints, ThePromptShowsWhileAnyOfItsItemsHolds) {
    const struct {
        const char* items;
        bool challenge, prompt;
    } cases[] = {{"", true, false},   {"1|x|9|2", false, true}, {"1|x", false, false},
                 {"1|x", true, true}, {" 9 | 2 ", false, true}, {"+2|2x", false, false}};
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

// The prompt effect is made once, under the point at its place and at half scale, and follows the answer; while
// the game is stopped it keeps its state.
TEST_F(SavePoints, ThePromptEffectIsMadeOnceShownAndPutAway) {
    zn::SceneObject& holder = zn::SceneObject::Create("EffectResourcePool");
    holder.SetActive(false);
    zn::SceneObject::Create("Scene_SavePoint_Prompt", &holder);
    EffectPoolManager::EffectPool.LoadPools(EffectPoolManager::EffectPoolManagerName, 1, &holder);
    LMapStatus::IsTiaoZhanGate = true;
    SavePointCtr& point = Point(-1, "1");
    point.Owner().SetPosition({4, 1, 0});
    point.Owner().SetLocalScale({2, 2, 2});
    Frames(2);
    zn::SceneObject* effect = point.effectObj.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), &point.Owner());
    EXPECT_TRUE(effect->ActiveInHierarchy());
    EXPECT_EQ(effect->Position(), zn::Vec3(4, 1, 0));
    EXPECT_EQ(effect->LocalScale(), zn::Vec3(0.5f));

    LMapStatus::IsTiaoZhanGate = false;
    Frames(1);
    EXPECT_FALSE(effect->ActiveSelf());
    Model::Logic::LGame::IsStop = true;
    LMapStatus::IsTiaoZhanGate = true;
    Frames(3);
    EXPECT_FALSE(effect->ActiveSelf()) << "a stopped game leaves the prompt as it was";
    Model::Logic::LGame::IsStop = false;
    Frames(1);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(point.effectObj.Get(), effect) << "shown again, not made again";
}

// Without its template the prompt is asked for once, not again every frame.
TEST_F(SavePoints, AMissingPromptTemplateIsLoggedOnceAndNotAskedForAgain) {
    Model::Logic::LGame::ShowLogInfo = true;
    int asked = 0;
    const int sink = zn::Log::AddSink([&](zn::LogLevel, std::string_view line) {
        if (line.find("Scene_SavePoint_Prompt") != std::string_view::npos) ++asked;
    });
    LMapStatus::IsTiaoZhanGate = true;
    SavePointCtr& point = Point(-1, "1");
    Frames(30);
    zn::Log::RemoveSink(sink);
    EXPECT_TRUE(point.isCheckedTaskEff);
    EXPECT_FALSE(point.effectObj);
    EXPECT_EQ(asked, 1);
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

namespace {

// The two records the pages share list their properties in the order the pages read them.
TEST(PageRecords, TheTravelEntryAndTheRunSummaryListTheirPropertiesInOrder) {
    const auto names = [](const zn::FieldList& list) {
        std::vector<std::string> out;
        for (const zn::Field& f : list.Fields()) out.push_back(f.Name());
        return out;
    };
    EXPECT_EQ(names(zn::FieldList::Of<RestPoint>()), (std::vector<std::string>{"ID", "Name", "MapName", "Index"}));
    EXPECT_EQ(names(zn::FieldList::Of<GameOverData>()),
              (std::vector<std::string>{"ArrivalsAddress", "UseTime", "KilledNum", "CurrentGold", "LicenseName",
                                        "LicenseCupType", "LoseGold", "LoseChip"}));
    GameOverData over;
    over.LicenseCupType = Model::Entity::LicenseCupType::Silver;
    over.LoseChip = 3;
    const zn::Json json = zn::FieldList::Of<GameOverData>().ToJson(&over);
    EXPECT_EQ(json["LicenseCupType"], static_cast<int>(Model::Entity::LicenseCupType::Silver));
    EXPECT_EQ(json["LoseChip"], 3);
}

}  // namespace
