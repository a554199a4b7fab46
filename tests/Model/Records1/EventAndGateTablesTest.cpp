/*
 * Writes small text tables, loads them through LBase and checks the typed rows for events,
 * conditions, gates, locks and weather. Cells go through per-column conversion, where an enum may
 * be given by name or by number, and compound cells stay as text until a method of the row splits
 * them. Other tests cover what is built on the rows: the run order of events, the choice of
 * neighbouring gates, the random block names and the deletion of an owner's rows. Tables must be
 * written before the first read of their type, since rows are kept in a cache after loading.
 */
#include <gtest/gtest.h>

#include <set>

#include "Model/DAL/RunMode.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ModelType.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LEventsAndConditons.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"

using namespace Model::Entity;
using Model::Logic::LBase;

namespace {

class Records1Events : public zn::test::TableFixture {};

}  // namespace

TEST_F(Records1Events, EventRowsOfEveryKindLoadTheirColumns) {
    // The header names only some of the columns, and the rows still load. Row 1 gives its event by
    // name and row 2 by the number 9; both must come out as GetGold.
    WriteTable("GameEvent",
               "ID,IndexID,Type,OwnerID,EventName,Paramet1,Paramet3,Paramet20\n"
               "1,2,Props,40,GetGold,10,,last\n"
               "2,1,2,40,9,a,b,\n");
    WriteTable("OtherGameEvent", "ID,OwnerID,EventName,tag\n3,7,StorySay,trap\n");
    WriteTable("CharGroupEvent", "ID,OwnerID,EventName,Frame\n4,1,PlayAnimator,15\n");
    WriteTable("GameCondition",
               "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters\n"
               "5,Gate,3,1,GreaterAndEqual,2|3,\n");
    auto first = LBase::Get<EGameEvent>(1), second = LBase::Get<EGameEvent>(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->EventName, GameEventType::GetGold);
    EXPECT_EQ(second->EventName, GameEventType::GetGold);  // by number
    const auto params = first->GetAllParamet();
    // The list always has one place per parameter column, so Paramet N sits at index N - 1 and
    // Paramet20 at 19. Paramet2 is missing from the header and Paramet3 is an empty cell, and both
    // read as empty text without shifting the later ones.
    ASSERT_EQ(params.size(), 20u);
    EXPECT_EQ(params[0], "10");
    EXPECT_EQ(params[1], "");
    EXPECT_EQ(params[2], "");
    EXPECT_EQ(params[19], "last");
    EXPECT_EQ(second->GetAllParamet()[2], "b");

    auto other = LBase::Get<Model::Logic::EOtherGameEvent>(3);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->tag, "trap");
    EXPECT_EQ(other->OwnerID, 7);
    auto group = LBase::Get<ECharGroupEvent>(4);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Frame, 15);
    auto copy = group->Copy();
    EXPECT_NE(copy, group);
    // Copy makes a separate object, so equality is checked field by field through the field list
    // and not by pointer.
    EXPECT_TRUE(zn::FieldList::Of<ECharGroupEvent>().Equal(copy.get(), group.get()));

    auto condition = LBase::Get<EGameCondition>(5);
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->CompareType, CompareType::GreaterAndEqual);
    EXPECT_EQ(static_cast<int>(condition->SystemVariable), 1);
    EXPECT_EQ(condition->TargetValue, "2|3");
    // The owner kind is kept as text in the row and turned into a number on demand, because the
    // same column is read against ModelType in some tables and GateModelType in others.
    EXPECT_EQ(OwnerKindKey<ModelType>(condition->Type), static_cast<int>(ModelType::Gate));
}

// -1 means the text names no kind of that enum. Names are matched by case, with blanks around them
// ignored. A plain number passes even when no name has it, such as 99, but not when it is too
// large for an int. Joined names are combined bit by bit, so "Props, Role" gives 7 | 2 = 7. One
// bad part spoils the whole text: a trailing comma or a number among names gives -1.
TEST_F(Records1Events, OwnerKindsReadAsExactNamesNumbersOrJoinedNames) {
    const struct {
        const char* text;
        int modelKey, gateKey;
    } cases[] = {
        {"Props", 2, -1},        {"2", 2, 2},         {" Props ", 2, -1},
        {"props", -1, -1},       {"", -1, -1},        {"Drama", -1, 4},
        {"99", 99, 99},          {"-1", -1, -1},      {"Props, Role", 7 | 2, -1},
        {"Props,", -1, -1},      {"Props,2", -1, -1}, {"Tips, Drama", -1, 7},
        {"99999999999", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OwnerKindKey<ModelType>(c.text), c.modelKey);
        EXPECT_EQ(OwnerKindKey<GateModelType>(c.text), c.gateKey);
    }
}

TEST_F(Records1Events, AnOccasionRunsItsRowsByIndexKeepingTheTableOrderOfEqualOnes) {
    std::vector<std::shared_ptr<EGateGameEvent>> rows;
    // Rows 2 and 4 share index 1 and rows 1 and 3 share index 5. The result 2, 4, 1, 3 needs a
    // stable sort; an unstable one could swap the rows within a pair.
    for (auto [id, index] : {std::pair{1, 5}, {2, 1}, {3, 5}, {4, 1}}) {
        rows.push_back(std::make_shared<EGateGameEvent>());
        rows.back()->ID = id;
        rows.back()->IndexID = index;
    }
    std::vector<int> ids;
    for (const auto& r : EGameEvent::OrderByIndexID(rows)) ids.push_back(r->ID);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(Records1Events, GatesAroundAreTheFirstOfEachMapPieceWhoseConditionsHold) {
    // CanGoGates lists its targets out of table order and with an empty part, so the test can tell
    // the order of the cell from the order of the table. Forest and Cave share map piece B, Hill
    // and Peak share D. "Road*3" stands for a block with three variants.
    WriteTable("Gate",
               "ID,Name,MapName,CanGoGates,Type,AttackDifficulty,IsBoosGate,ScenesInBlock,Scenes3Block,"
               "ScenesOutBlock\n"
               "1,Town,A,6|3||2|5|4,NotSet,1.5,True,Road*3,,End*1\n"
               "2,Forest,B,,2,,,,,\n"
               "3,Cave,B,,,,,,,\n"
               "4,Lake,C,,,,,,,\n"
               "5,Hill,D,,,,,,,\n"
               "6,Peak,D,,,,,,,\n");
    // Announced before the first Get, because that call loads the table and converts the cells.
    log.Expect("类型失败！");  // the empty float and enum cells
    auto town = LBase::Get<EGate>(1);
    ASSERT_TRUE(town);
    EXPECT_EQ(town->Type, IsNotSetDateWeaher::NotSet);
    EXPECT_EQ(town->AttackDifficulty, 1.5f);
    EXPECT_TRUE(town->IsBoosGate);
    // The empty part between the two bars is skipped and the order of the cell is kept, while the
    // selection of gates further down follows the table.
    EXPECT_EQ(town->GetCanGoGateIDs(), (std::vector<int>{6, 3, 2, 5, 4}));
    // Only filled block cells are listed: Scenes3Block is empty and leaves no entry between Road
    // and End.
    EXPECT_EQ(town->ListBlockCells(), (std::vector<EGate::BlockCell>{{"Road", 3}, {"End", 1}}));
    EXPECT_TRUE(town->HasRandomBlocks());
    EXPECT_EQ(LBase::Get<EGate>(2)->Type, IsNotSetDateWeaher::ConfigDateWeather);

    std::vector<std::string> names;
    for (const auto& g : EGate::SelectGatesAround(*town, [](const EGate& g) { return g.Name != "Lake"; }))
        names.push_back(g->Name);
    // Table order; Cave shares Forest's map piece and Peak shares Hill's; Lake's conditions fail.
    EXPECT_EQ(names, (std::vector<std::string>{"Forest", "Hill"}));
    // Now Forest fails its conditions and Cave takes the place of piece B. The conditions must
    // therefore be checked before a piece counts as taken; the other way round, Forest would block
    // Cave and B would vanish from the result.
    names.clear();
    for (const auto& g : EGate::SelectGatesAround(*town, [](const EGate& g) { return g.Name != "Forest"; }))
        names.push_back(g->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Cave", "Lake", "Hill"}));

    // Each draw names one variant of each cell; over many draws every variant of the road shows.
    std::set<std::string> roads;
    // With three equally likely variants, the chance that 200 draws miss a given one is (2/3)^200,
    // far too small to make the test fail by luck.
    for (int i = 0; i < 200; ++i) {
        const auto drawn = town->DrawBlockNames();
        ASSERT_EQ(drawn.size(), 2u);
        // Variants are numbered from 1, so a block with a single variant can only give the suffix
        // 1.
        EXPECT_EQ(drawn[1], "End_1");
        roads.insert(drawn[0]);
    }
    EXPECT_EQ(roads, (std::set<std::string>{"Road_1", "Road_2", "Road_3"}));

    EGate empty;
    EXPECT_FALSE(empty.DisableRandomMap);
    EXPECT_FALSE(empty.HasRandomBlocks());  // all fourteen block cells empty
    // A filled cell needs a count after "*"; a bare name throws when the cells are listed.
    empty.Scenes12Block = "Bridge";
    EXPECT_THROW(empty.ListBlockCells(), zn::Error);
    empty.Scenes12Block = "Bridge*2";
    // The switch wins over the cells: the block is valid now, yet the gate counts as having no
    // random blocks.
    empty.DisableRandomMap = true;
    EXPECT_FALSE(empty.HasRandomBlocks());
}

TEST_F(Records1Events, GateObjectsAndTheToolTablesLoad) {
    // Paramet1 holds separators on purpose: loading must leave the text whole, since only its
    // later reader knows how to split it.
    WriteTable("GateObject", "ID,GateID,Name,Type,Paramet1,Paramet20\n9,1,Door_1,1,a*b|c,z\n");
    WriteTable("Lock", "ID,Type,FailTime,field,Step\n2,Hard,1.5,f,3\n");
    WriteTable("DateWeather", "ID,Type,DayLength,NightLength,Year,Weather\n1,WordDateWeather,60,30,1990,Rain\n");
    auto door = LBase::Get<EGateObject>(9);
    ASSERT_TRUE(door);
    EXPECT_EQ(static_cast<int>(door->Type), 1);
    EXPECT_EQ(door->Paramet1, "a*b|c");
    EXPECT_EQ(door->Paramet20, "z");
    auto lock = LBase::Get<ELock>(2);
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->Type, LockType::Hard);
    EXPECT_EQ(lock->FailTime, 1.5f);
    EXPECT_EQ(lock->field, "f");
    auto weather = LBase::Get<EDateWeather>(1);
    ASSERT_TRUE(weather);
    EXPECT_EQ(weather->Type, IsNotSetDateWeaher::WordDateWeather);
    EXPECT_EQ(weather->Year, 1990);
    EXPECT_EQ(weather->Weather, WeatherType::Rain);
}

TEST_F(Records1Events, AnOwnersConditionsAndEventsAreDeletedFromTheirTables) {
    // Set before the deletions, which in this mode also rewrite the table text that the end of the
    // test reads back.
    Model::DAL::RunMode::InEditor = true;
    // Row 2 has the same owner under another kind and row 4 the same kind under another owner, so
    // matching on only one of the two would delete too much. The two matching rows, 1 and 3, are
    // not adjacent, so a deletion that skips a row or stops early shows as well.
    WriteTable("GameEvent",
               "ID,Type,OwnerID,EventName\n"
               "1,Props,6,GetGold\n2,GetProps,6,GetGold\n3,Props,6,GetGold\n4,Props,7,GetGold\n");
    WriteTable("GameCondition", "ID,Type,OwnerID,SystemVariable\n5,Props,6,PlayerGold\n6,Gate,6,PlayerGold\n");
    WriteTable("GateGameEvent", "ID,Type,OwnerID,EventName\n1,Task,3,GetGold\n2,TaskFailure,3,GetGold\n");
    WriteTable("GateGameCondition", "ID,Type,OwnerID,SystemVariable\n1,Task,3,PlayerGold\n2,Task,4,PlayerGold\n");
    // Takes any row container, so the four record types can be compared by their IDs alone.
    auto ids = [](const auto& rows) {
        std::vector<int> out;
        for (size_t i = 0; i < rows.size(); ++i) out.push_back(rows[i].ID);
        return out;
    };

    Model::Logic::LEventsAndConditons::DeleteEvents(ModelType::Props, 6);
    Model::Logic::LEventsAndConditons::DeleteConditons(ModelType::Props, 6);
    Model::Logic::LGateEventsAndConditons::DeleteEvents(GateModelType::Task, 3);
    Model::Logic::LGateEventsAndConditons::DeleteConditons(GateModelType::Task, 3);
    // Only the owner's rows of that kind go, from the cache, the index and the written table alike.
    EXPECT_EQ(ids(LBase::ListAll<EGameEvent>()), (std::vector<int>{2, 4}));
    EXPECT_EQ(ids(LBase::ListAll<EGameCondition>()), (std::vector<int>{6}));
    EXPECT_EQ(ids(LBase::ListAll<EGateGameEvent>()), (std::vector<int>{2}));
    EXPECT_EQ(ids(LBase::ListAll<EGateGameCondition>()), (std::vector<int>{2}));
    // The lookup by kind and owner is separate from the row list and must forget the deleted rows
    // too, or events of a removed owner could still be found through it.
    EXPECT_TRUE(Model::Logic::LObjectIndex::ListGameEventByTypeAndOwnerID(ModelType::Props, 6).empty());
    EXPECT_EQ(Model::Logic::LObjectIndex::ListGameEventByTypeAndOwnerID(ModelType::Props, 7).size(), 1u);
    EXPECT_EQ(ReadTable("GameEvent").find("\"1\",\"Props\""), std::string::npos);
    EXPECT_NE(ReadTable("GameEvent").find("\"4\""), std::string::npos);

    // An owner without rows writes the table unchanged.
    const std::string before = ReadTable("GateGameEvent");
    Model::Logic::LGateEventsAndConditons::DeleteEvents(GateModelType::Drama, 9);
    EXPECT_EQ(ReadTable("GateGameEvent"), before);
    EXPECT_EQ(LBase::ListAll<EGateGameEvent>().size(), 1u);
}
