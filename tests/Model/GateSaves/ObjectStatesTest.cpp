// The saved states of level objects: found or made in the current gate's state, counted, checked and changed.
#include <gtest/gtest.h>

#include <functional>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/TableFixture.h"

using Model::DAL::StatusManager;
using Model::Entity::EGate;
using Model::InstanceModel::IMObjectBase;
using Model::InstanceModel::IMStage;
using Model::InstanceModel::IMStageMoveBox;
using Model::InstanceModel::IMStageProps;
using Model::InstanceModel::IMStageTreasureBox;
using Model::Logic::LBase;
using Model::Logic::LMapStatus;

namespace {

class ObjectStatesTest : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Gate 2 has no name; the object "Nameless" belongs to it, "Lost" to a gate without a row.
        WriteTable("Gate", "ID,Name\n1,Silent_Creek\n2,\n");
        WriteTable("GateObject", "ID,GateID,Name,Type\n10,1,Door_A,1\n11,2,Nameless,1\n12,9,Lost,1\n");
        LMapStatus::CurrentGate = LBase::Get<EGate>(1);
        stage = std::make_shared<IMStage>();
        stage->Name = "silent_creek";
        LMapStatus::CurrentGateState = stage;
        StatusManager::Instance().GStatus->MapStatusList = {stage};
    }
    std::shared_ptr<IMStage> stage;
};

TEST_F(ObjectStatesTest, FindMakesOneRecordPerNameAndKindAndExistenceIgnoresSuffixes) {
    EXPECT_FALSE(LMapStatus::IsHaveObjectStatus("Door_A", true));
    auto door = LMapStatus::FindObjectStatus<IMObjectBase>("Door_A", "");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->Name, "Door_A");
    EXPECT_FALSE(door->IsTrigger);
    EXPECT_FALSE(door->IsDead);
    EXPECT_EQ(LMapStatus::FindObjectStatus<IMObjectBase>("Door_A", ""), door);
    EXPECT_TRUE(LMapStatus::IsHaveObjectStatus("Door_A", true));
    EXPECT_FALSE(LMapStatus::IsHaveObjectStatus("Door_A", false));

    // A spawner's record carries its suffix and is not found under the bare name; names are case-sensitive.
    ASSERT_TRUE(LMapStatus::FindObjectStatus<IMObjectBase>("Spawner", "_npcborn"));
    EXPECT_FALSE(LMapStatus::IsHaveObjectStatus("Spawner", true));
    EXPECT_TRUE(LMapStatus::IsHaveObjectStatus("Spawner_npcborn", true));
    EXPECT_FALSE(LMapStatus::IsHaveObjectStatus("door_a", true));

    // Boxes and chests have lists of their own, and are found there by existence too.
    auto box = LMapStatus::FindObjectStatus<IMStageMoveBox>("Box", "");
    auto chest = LMapStatus::GetOrCreateStatus<IMStageTreasureBox>("Chest");
    ASSERT_TRUE(box && chest);
    EXPECT_EQ(stage->MoveBoxStatusList.size(), 1u);
    EXPECT_EQ(stage->TreasureBoxInfoList.size(), 1u);
    EXPECT_EQ(stage->ObjectStatusList.size(), 2u);
    EXPECT_TRUE(LMapStatus::IsHaveObjectStatus("Box", true));
    EXPECT_TRUE(LMapStatus::IsHaveObjectStatus("Chest", true));

    // Counting goes over every gate's state.
    auto other = std::make_shared<IMStage>();
    other->ObjectStatusList.push_back(std::make_shared<IMObjectBase>());
    StatusManager::Instance().GStatus->MapStatusList.push_back(other);
    EXPECT_EQ(LMapStatus::FindObjectStatusCount<IMObjectBase>(), 3);
    EXPECT_EQ(LMapStatus::FindObjectStatusCount<IMStageMoveBox>(), 1);
    EXPECT_EQ(LMapStatus::FindObjectStatusCount<IMStageTreasureBox>(), 1);
}

TEST_F(ObjectStatesTest, ARecordOfAnotherKindIsAnsweredAsNone) {
    // Kinds without a list of their own share the plain list; a plain record there is no pick-up's record.
    ASSERT_TRUE(LMapStatus::FindObjectStatus<IMObjectBase>("Odd", ""));
    EXPECT_FALSE(LMapStatus::FindObjectStatus<IMStageProps>("Odd", ""));
    EXPECT_FALSE(LMapStatus::GetOrCreateStatus<IMStageProps>("Odd"));
    EXPECT_EQ(stage->ObjectStatusList.size(), 1u);
}

TEST_F(ObjectStatesTest, GateChecksAnswerNoneAndDropChanges) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string name;
        int emptyNameLines;
    };
    const std::vector<Case> cases = {
        {"object of a gate without a row", [] {}, "Lost", 0},
        {"object of a gate without a name", [] {}, "Nameless", 1},
        {"no current gate", [] { LMapStatus::CurrentGate = nullptr; }, "Loose", 0},
        {"no current gate state", [] { LMapStatus::CurrentGateState = nullptr; }, "Door_A", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LMapStatus::CurrentGate = LBase::Get<EGate>(1);
        LMapStatus::CurrentGateState = stage;
        c.arrange();
        const int before = InfoLinesWith("_CurrentMapName is NULL");
        EXPECT_FALSE(LMapStatus::FindObjectStatus<IMObjectBase>(c.name, ""));
        EXPECT_FALSE(LMapStatus::IsHaveObjectStatus(c.name, true));
        auto change = std::make_shared<IMObjectBase>();
        change->Name = c.name;
        change->IsDead = true;
        LMapStatus::ChangeObjectStatus(change, true, "");
        EXPECT_TRUE(stage->ObjectStatusList.empty());
        EXPECT_EQ(InfoLinesWith("_CurrentMapName is NULL") - before, 3 * c.emptyNameLines);
    }
    // Without a gate state even the unchecked form has nowhere to keep a record.
    EXPECT_FALSE(LMapStatus::GetOrCreateStatus<IMObjectBase>("Pickup"));
    // The unchecked form does not need a gate row.
    LMapStatus::CurrentGate = nullptr;
    LMapStatus::CurrentGateState = stage;
    EXPECT_TRUE(LMapStatus::GetOrCreateStatus<IMObjectBase>("Pickup"));
}

TEST_F(ObjectStatesTest, ChangesCopyTheWholeStateOfTheirKind) {
    auto stored = LMapStatus::FindObjectStatus<IMObjectBase>("Switch_1", "");
    stored->Tag = 3;
    stored->Type = "Switch";
    stored->Value = "old";

    // A change that only sets IsDead still writes every copied field.
    auto change = std::make_shared<IMObjectBase>();
    change->Name = "Switch_1";
    change->IsDead = true;
    change->SaveGlobalStatus = true;
    LMapStatus::ChangeObjectStatus(change, true, "");
    EXPECT_TRUE(stored->IsDead);
    EXPECT_EQ(stored->Tag, 0);
    EXPECT_EQ(stored->Type, "");
    EXPECT_EQ(stored->Value, "");
    EXPECT_TRUE(stored->SaveGlobalStatus);

    // The suffix is part of the stored name.
    change->Tag = 7;
    LMapStatus::ChangeObjectStatus(change, true, "_npcborn");
    EXPECT_EQ(LMapStatus::FindObjectStatus<IMObjectBase>("Switch_1", "_npcborn")->Tag, 7);

    // A box keeps its own parent and global mark.
    auto boxStored = LMapStatus::FindObjectStatus<IMStageMoveBox>("Box", "");
    boxStored->ParentName = "Lift";
    auto box = std::make_shared<IMStageMoveBox>();
    box->Name = "Box";
    box->PositionX = 1.5;
    box->PositionY = -2;
    box->PositionZ = 0.25;
    box->Tag = 2;
    box->ParentName = "Elsewhere";
    box->SaveGlobalStatus = true;
    box->Value = "v";
    LMapStatus::ChangeObjectStatus(box, true, "");
    EXPECT_EQ(boxStored->PositionX, 1.5);
    EXPECT_EQ(boxStored->PositionY, -2);
    EXPECT_EQ(boxStored->PositionZ, 0.25);
    EXPECT_EQ(boxStored->Tag, 2);
    EXPECT_EQ(boxStored->ParentName, "Lift");
    EXPECT_FALSE(boxStored->SaveGlobalStatus);
    EXPECT_EQ(boxStored->Value, "");

    // A chest is always marked triggered.
    auto chest = std::make_shared<IMStageTreasureBox>();
    chest->Name = "Chest";
    chest->IndicatorNum = 2;
    chest->m_Indicator3_MaxField = 9;
    LMapStatus::ChangeObjectStatus(chest, true, "");
    auto chestStored = LMapStatus::FindObjectStatus<IMStageTreasureBox>("Chest", "");
    EXPECT_TRUE(chestStored->IsTrigger);
    EXPECT_EQ(chestStored->IndicatorNum, 2);
    EXPECT_EQ(chestStored->m_Indicator3_MaxField, 9);

    // Without the save mark, or with saving off, nothing changes.
    auto later = std::make_shared<IMObjectBase>();
    later->Name = "Switch_1";
    later->Tag = 99;
    LMapStatus::ChangeObjectStatus(later, false, "");
    StatusManager::Instance().Enable = false;
    LMapStatus::ChangeObjectStatus(later, true, "");
    EXPECT_FALSE(LMapStatus::IsHaveObjectStatus("Switch_1", true));
    StatusManager::Instance().Enable = true;
    EXPECT_EQ(stored->Tag, 0);
}

}  // namespace
