// The table-editing helpers: the selected gate, the gate-data record types and the next free row id.
#include <gtest/gtest.h>

#include <climits>

#include "Model/DAL/RunMode.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/EditorGlobal.h"
#include "Model/Logic/data/LBase.h"
#include "TableFixture.h"
#include "engine/core/Check.h"

namespace {

using namespace Model::Entity;
using Model::Logic::EditorGlobal;
using Model::Logic::LBase;

// The fixture adds nothing of its own; WriteTable and the rest of the table set-up come from
// TableFixture, and this class only gives the tests their suite name.
class EditorGlobalTest : public zn::test::TableFixture {};

TEST_F(EditorGlobalTest, AGateIsSelectedByItsRowOrItsName) {
    WriteTable("Gate", "ID,Name\n1,Silent_Creek\n43,StarRiver town\n44,StarRiver town\n");
    // With nothing selected the name is an empty optional, not an empty string. The selection is
    // static state, so a gate still selected from elsewhere would fail this line.
    EXPECT_FALSE(EditorGlobal::SelectedGateName());
    EditorGlobal::SetSelectedGateByName("StarRiver town");
    ASSERT_TRUE(EditorGlobal::GetSelectedGate());
    EXPECT_EQ(EditorGlobal::GetSelectedGate()->ID, 43);  // the first of that name
    EXPECT_EQ(EditorGlobal::SelectedGateName(), "StarRiver town");
    // A name without a match clears the selection; it does not leave row 43 selected.
    EditorGlobal::SetSelectedGateByName("silent_creek");  // names compare exactly
    EXPECT_FALSE(EditorGlobal::GetSelectedGate());
    EXPECT_FALSE(EditorGlobal::SelectedGateName());
    EditorGlobal::SetSelectedGate(LBase::Get<EGate>(1));
    EXPECT_EQ(EditorGlobal::SelectedGateName(), "Silent_Creek");
    EXPECT_EQ(EditorGlobal::GateStep, 1000000);
}

// The record type is the template argument, so no row is needed. Only two types are checked as
// refused, so a type added to the set by mistake goes unnoticed unless it gets a line here.
TEST_F(EditorGlobalTest, TheGateDataTypesAreExactlyTheFourteen) {
    EXPECT_TRUE(EditorGlobal::IsGateObject<EDrama>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EDramaItem>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EGateObject>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EStory>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EStoryEvent>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<ETask>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<ETaskExcute>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<ETelnetDialog>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<ETips>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EGateGameCondition>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EPrompt>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EPromptKey>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EPromptKeyEvent>());
    EXPECT_TRUE(EditorGlobal::IsGateObject<EGateGameEvent>());
    EXPECT_FALSE(EditorGlobal::IsGateObject<EGate>());
    // The base of the gate events is no gate data of its own.
    EXPECT_FALSE(EditorGlobal::IsGateObject<EGameEvent>());
}

TEST_F(EditorGlobalTest, ANewRowGetsOneAboveTheLargestID) {
    auto row = [](int id) {
        auto r = std::make_shared<EDrama>();
        r->ID = id;
        return r;
    };
    // The largest ID is in the middle: 7 gives 8, where the last row would give 6 and the row
    // count 4.
    EXPECT_EQ(EditorGlobal::GetGateObjectNextID(std::vector<std::shared_ptr<EDrama>>{row(3), row(7), row(5)}), 8);
    EXPECT_EQ(EditorGlobal::GetGateObjectNextID(std::vector<std::shared_ptr<EDrama>>{}), 1);
    // The maximum is taken from the rows alone: -4 gives -3, while a search starting at 0 would
    // give 1.
    EXPECT_EQ(EditorGlobal::GetGateObjectNextID(std::vector<std::shared_ptr<EDrama>>{row(-4)}), -3);
    // One above INT_MAX does not fit an int, so the call throws and hands out no wrapped id.
    EXPECT_THROW(EditorGlobal::GetGateObjectNextID(std::vector<std::shared_ptr<EDrama>>{row(INT_MAX)}), zn::Error);

    // Saving a row that is not in its table gives it that id.
    Model::DAL::RunMode::InEditor = true;
    WriteTable("Tips", "ID,Name\n3,a\n7,b\n5,c\n");
    auto tip = std::make_shared<ETips>();
    // No row of the table has ID 0, so Save treats the tip as new and numbers it 7 + 1 = 8.
    tip->ID = 0;
    tip->Name = "d";
    EXPECT_EQ(LBase::Save(tip), 8);
    // Both sides are pointers, so this asks for the very object that was saved, not for an equal
    // row.
    EXPECT_EQ(LBase::Get<ETips>(8), tip);
}

}  // namespace
