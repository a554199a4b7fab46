// The gate-data tool on a small set of tables: a gate's rows, the next free id and a new row of gate data.
#include <gtest/gtest.h>

#include <sstream>

#include "Model/DAL/RunMode.h"
#include "Model/Entity/TableRecords.h"
#include "Model/Logic/data/GateDataTool.h"
#include "TableFixture.h"

namespace {

using Model::Logic::GateDataTool;

// Runs the gate-data tool in process on four small tables and compares its exit code, output and
// complaints with fixed text. SetUp writes the tables again for each test, so a row added in one
// test does not count in the next. Within a test the commands share the tables: a row stored by
// add is seen by the next-id and gate commands after it.
class GateDataToolTest : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Model::DAL::RunMode::InEditor = true;
        Model::Entity::RegisterTableRecords();
        WriteTable("Gate", "ID,Name\n1,Silent_Creek\n43,StarRiver town\n");
        WriteTable("GateObject",
                   "ID,GateID,Name,Type\n10,1,Door_Creek,Door\n11,43,Npc_Tam,Char\n12,1,Tips_Sign,TipsTrigger\n");
        // Row 2 also names owner 10 but has the type Task, so the listing of object 10 must leave
        // it out. Row 4 belongs to object 11 of gate 43 and must not show up under gate 1.
        WriteTable("GateGameEvent",
                   "ID,IndexID,Type,OwnerID,EventName\n1,1,GateObj,10,OpenTheDoor\n2,1,Task,10,GetGold\n"
                   "3,1,DoorOpened,10,PlaySoundEffect\n4,1,GateObj,11,GetGold\n");
        WriteTable("GateGameCondition", "ID,Type,OwnerID,SystemVariable\n7,GateObj,12,HandoverTasks\n");
    }
    int Run(std::vector<std::string> args) {
        // Both streams are emptied first, so an expectation sees the text of the latest command
        // alone.
        out.str("");
        err.str("");
        return GateDataTool::Run(args, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(GateDataToolTest, AGateListsItsObjectsWithTheRowsTheyOwn) {
    ASSERT_EQ(Run({"gate", "Silent_Creek"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "gate 1 Silent_Creek\n"
              "object 10 Door_Creek Door\n"
              "  event 1 GateObj OpenTheDoor\n"
              "  event 3 DoorOpened PlaySoundEffect\n"
              "object 12 Tips_Sign TipsTrigger\n"
              "  condition 7 GateObj HandoverTasks\n");
    EXPECT_EQ(Run({"gate", "Nowhere"}), 1);
    EXPECT_EQ(err.str(), "no gate is named \"Nowhere\"\n");
}

TEST_F(GateDataToolTest, ANewRowOfGateDataTakesTheNextFreeIdAndIsWritten) {
    ASSERT_EQ(Run({"next-id", "GateGameEvent"}), 0) << err.str();
    EXPECT_EQ(out.str(), "5\n");
    ASSERT_EQ(Run({"add", "GateGameEvent", "IndexID=2", "Type=GateObj", "OwnerID=12", "EventName=GetGold"}), 0)
        << err.str();
    // The add command prints the id it gave the row: 5, as next-id announced after rows 1 to 4.
    EXPECT_EQ(out.str(), "5\n");
    EXPECT_NE(ReadTable("GateGameEvent").find("\"5\",\"2\",\"GateObj\",\"12\",\"GetGold\""), std::string::npos)
        << ReadTable("GateGameEvent");
    ASSERT_EQ(Run({"next-id", "GateGameEvent"}), 0);
    EXPECT_EQ(out.str(), "6\n");
    ASSERT_EQ(Run({"gate", "Silent_Creek"}), 0);
    // The new event is expected directly below its owner's line, so ahead of condition 7, which
    // object 12 also owns.
    EXPECT_NE(out.str().find("object 12 Tips_Sign TipsTrigger\n  event 5 GateObj GetGold\n"), std::string::npos)
        << out.str();
}

TEST_F(GateDataToolTest, RefusesWhatItCannotDo) {
    // Code 2 answers a command with missing words, code 1 a complete command that cannot be
    // carried out.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* complaint;
    } cases[] = {
        {{}, 2, "usage:"},
        {{"gate"}, 2, "usage:"},
        {{"next-id", "NoSuchTable"}, 1, "no table is named \"NoSuchTable\""},
        {{"add", "Gate", "Name=New"}, 1, "\"Gate\" holds no gate data"},
        {{"add", "GateGameEvent", "Colour=red"}, 1, "sets no field of GateGameEvent"},
        {{"add", "GateGameEvent", "ID=3"}, 1, "sets no field"},
        {{"add", "GateGameEvent", "OwnerID=twelve"}, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.complaint;
        EXPECT_NE(err.str().find(c.complaint), std::string::npos) << err.str();
    }
    // Nothing was written by the refusals.
    EXPECT_EQ(ReadTable("GateGameEvent").find("twelve"), std::string::npos);
    // The id is still 5, so the refused adds used none up.
    ASSERT_EQ(Run({"next-id", "GateGameEvent"}), 0);
    EXPECT_EQ(out.str(), "5\n");
}

}  // namespace
