// Gates built from blocks: the first visit draws a variant of each section and joins it at a random exit of the
// section before; later visits put the same sections back with the same ways open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"

using Model::InstanceModel::IMStage;
using Model::Logic::LMapStatus;

namespace {

class GateBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        gate = std::make_shared<Model::Entity::EGate>();
        gate->Name = "Blocks";
        gate->ScenesInBlock = "Hall*1";
        gate->Scenes1Block = "Cave*2";
        gate->ScenesOutBlock = "Den*1";
        stage = std::make_shared<IMStage>();
        LMapStatus::CurrentGateState = stage;
    }
    void TearDown() override { zn::Runtime::Quit(); }

    // A fresh scene: every variant asleep where the scene puts it, each but the den with two exits and their doors.
    void BuildScene() {
        for (zn::SceneObject* r : zn::Scene::Roots()) zn::SceneObject::DestroyNow(*r);
        zn::SceneObject& root = zn::SceneObject::Create("BlockPoint");
        for (const char* name : {"Hall_1", "Cave_1", "Cave_2", "Den_1"}) {
            zn::SceneObject& v = zn::SceneObject::Create(name, &root);
            v.SetPosition({100, 100, 0});
            v.SetActive(false);
            if (std::string(name) == "Den_1") continue;
            for (const auto& [exit, at] : {std::pair{"OUTK_Low", zn::Vec3(10, 0, 0)}, {"OUTK_High", {10, 4, 0}}}) {
                zn::SceneObject& e = zn::SceneObject::Create(exit, &v);
                e.SetLocalPosition(at);
                zn::SceneObject::Create("Door", &e).SetActive(false);
            }
        }
        root.FindChild("Hall_1")->SetPosition({0, 0, 0});
    }
    static zn::SceneObject* Block(const std::string& name) {
        zn::SceneObject* root = zn::Scene::Find("BlockPoint");
        return root ? root->FindChild(name) : nullptr;
    }
    static bool DoorShut(const std::string& block, const std::string& exit) {
        return Block(block)->FindChild(exit + "/Door")->ActiveSelf();
    }

    std::shared_ptr<Model::Entity::EGate> gate;
    std::shared_ptr<IMStage> stage;
    zn::test::LogWatch log;
};

TEST_F(GateBlocks, AFirstVisitJoinsEachSectionAtAnExitAndALaterVisitRestoresTheLayout) {
    zn::Random::Seed(7);
    BuildScene();
    LMapStatus::LoadBlocks(gate);
    ASSERT_EQ(stage->BlockList.size(), 3u);
    const auto& hall = *stage->BlockList[0];
    const auto& cave = *stage->BlockList[1];
    const auto& den = *stage->BlockList[2];
    EXPECT_EQ(hall.Name, "Hall_1");
    EXPECT_EQ(den.Name, "Den_1") << "a single variant is always the first";
    EXPECT_EQ(den.OutName, "");
    ASSERT_TRUE(hall.OutName == "OUTK_Low" || hall.OutName == "OUTK_High") << hall.OutName;
    ASSERT_TRUE(Block(cave.Name));
    EXPECT_EQ(Block(cave.Name)->Position(), Block("Hall_1")->FindChild(hall.OutName)->Position());
    EXPECT_EQ(zn::Vec3(cave.PositionX, cave.PositionY, cave.PositionZ), Block(cave.Name)->Position());
    EXPECT_EQ(Block("Den_1")->Position(), Block(cave.Name)->FindChild(cave.OutName)->Position());
    for (const char* exit : {"OUTK_Low", "OUTK_High"}) EXPECT_EQ(DoorShut("Hall_1", exit), hall.OutName != exit);
    EXPECT_EQ(Block(cave.Name == "Cave_1" ? "Cave_2" : "Cave_1"), nullptr) << "the variant not drawn is gone";
    EXPECT_EQ(zn::Scene::Find("BlockPoint")->ChildCount(), 3);

    // Back again: the same sections at the same places, the same ways open and every exit of the den shut.
    const std::vector saved = {hall, cave, den};
    BuildScene();
    zn::Random::Seed(99);
    LMapStatus::LoadBlocks(gate);
    ASSERT_EQ(stage->BlockList.size(), 3u);
    for (const auto& record : saved) {
        ASSERT_TRUE(Block(record.Name)) << record.Name;
        EXPECT_TRUE(Block(record.Name)->ActiveSelf());
        EXPECT_EQ(Block(record.Name)->Position(), zn::Vec3(record.PositionX, record.PositionY, record.PositionZ));
    }
    for (const char* exit : {"OUTK_Low", "OUTK_High"}) {
        EXPECT_EQ(DoorShut("Hall_1", exit), hall.OutName != exit);
        EXPECT_EQ(DoorShut(cave.Name, exit), cave.OutName != exit);
    }
    EXPECT_EQ(zn::Scene::Find("BlockPoint")->ChildCount(), 3);
}

// A layout saved before the gate had its last section gets that section joined after the last block there is.
TEST_F(GateBlocks, ALayoutSavedWithoutTheExitSectionGetsItAtTheEnd) {
    BuildScene();
    auto hall = std::make_shared<Model::InstanceModel::IMStageMapBlock>();
    hall->Name = "Hall_1";
    hall->OutName = "OUTK_High";
    stage->BlockList = {hall};
    gate->Scenes1Block.clear();
    // The exit section joins the last child of BlockPoint, here the hall.
    for (const char* cave : {"Cave_1", "Cave_2"}) zn::SceneObject::DestroyNow(*Block(cave));
    Block("Den_1")->SetSiblingIndex(0);
    LMapStatus::LoadBlocks(gate);
    ASSERT_EQ(stage->BlockList.size(), 2u);
    EXPECT_EQ(stage->BlockList[1]->Name, "Den_1");
    EXPECT_EQ(Block("Den_1")->Position(), Block("Hall_1")->FindChild(stage->BlockList[0]->OutName)->Position());
}

// A section that another one follows but that has no exit: the next one stays where the scene put it and is
// recorded as usual.
TEST_F(GateBlocks, ASectionWithoutAnExitLeavesTheNextWhereTheSceneHasIt) {
    log.Expect("has no exit");
    BuildScene();
    gate->Scenes1Block = "Den*1";
    gate->ScenesOutBlock = "Cave*1";
    LMapStatus::LoadBlocks(gate);
    ASSERT_EQ(stage->BlockList.size(), 3u);
    EXPECT_EQ(stage->BlockList[2]->Name, "Cave_1");
    EXPECT_EQ(Block("Cave_1")->Position(), zn::Vec3(100, 100, 0));
    EXPECT_EQ(stage->BlockList[1]->OutName, "");
    EXPECT_TRUE(log.Saw("has no exit"));
}

TEST_F(GateBlocks, AGateWithoutRandomBlocksKeepsTheSceneAsItIs) {
    BuildScene();
    gate->DisableRandomMap = true;
    LMapStatus::LoadBlocks(gate);
    EXPECT_TRUE(stage->BlockList.empty());
    EXPECT_EQ(zn::Scene::Find("BlockPoint")->ChildCount(), 4);
    EXPECT_FALSE(Block("Hall_1")->ActiveSelf());
}

TEST_F(GateBlocks, AMissingVariantIsSkippedAndTheChainGoesOnFromTheLastThatExists) {
    BuildScene();
    gate->Scenes1Block = "Lake*1";
    LMapStatus::LoadBlocks(gate);
    ASSERT_EQ(stage->BlockList.size(), 2u);
    EXPECT_EQ(stage->BlockList[1]->Name, "Den_1");
    EXPECT_EQ(Block("Den_1")->Position(), Block("Hall_1")->FindChild(stage->BlockList[0]->OutName)->Position());
    EXPECT_EQ(LMapStatus::ListGateBlocks(gate), (std::vector<std::string>{"Hall*1", "Lake*1", "Den*1"}));
}

}  // namespace
