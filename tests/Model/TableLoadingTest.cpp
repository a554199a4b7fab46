/*
 * Drives CSV tables from the test's content folder through the first request for a record type
 * into cached rows, and back into the file through the write-back. Most tests use ESample, whose
 * table is the file Sample.csv. A table is read on the first request and then stays in the cache
 * that DBase shares, so a test writes the file before it asks for a row and calls UnLoad where a
 * later file is to be read. A load that stops with an error leaves no table behind, so the next
 * request reads the file again. Errors are compared as text, and log lines through the fixture's
 * list and its log watch.
 */
#include <gtest/gtest.h>

#include "Model/DAL/DBHelper.h"
#include "Model/DAL/DBase.h"
#include "Model/DAL/RunMode.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "TableFixture.h"
#include "engine/core/Check.h"

using Model::DAL::DBase;
using Model::DAL::DStorage;
using Model::DAL::TableType;
using Model::Logic::LBase;

namespace Model::Entity {

// Door, Switch and Box take one bit each, so a cell that names two of them combines to a number
// without a name of its own: Door,Switch gives 1 | 2 = 3.
#define TEST_GATE_OBJECT_TYPE(X) X(None, 0) X(Door, 1) X(Switch, 2) X(Box, 4)
ZN_ENUM(GateObjectKind, int, TEST_GATE_OBJECT_TYPE)

// A record with a field of every kind that tables use, each with a default that a cell can be seen to replace.
class ESample : public EBase {
public:
    MODEL_RECORD(ESample)
    int Level = 9;
    std::string Name = "unnamed";
    float Speed = 2.5f;
    double Range = 1.5;
    // True, so that an empty flag cell, which reads as false, can be told from a flag that kept
    // its default.
    bool IsEnable = true;
    GateObjectKind Kind = GateObjectKind::Box;
    int64_t Stamp = 4;

    // The names given here are the column names, matched with their case. Their order is also the
    // column order of a written table, as the write-back test expects it.
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        // The base comes first, which puts ID in front of Level in the written header.
        EBase::DescribeFields(f);
        f("Level", &ESample::Level)("Name", &ESample::Name)("Speed", &ESample::Speed)("Range", &ESample::Range);
        f("IsEnable", &ESample::IsEnable)("Kind", &ESample::Kind)("Stamp", &ESample::Stamp);
    }
};

}  // namespace Model::Entity

using Model::Entity::ESample;
using Model::Entity::GateObjectKind;

namespace {

class TableLoading : public zn::test::TableFixture {
protected:
    // Gives the error text of the load that the request starts, or an empty text when it goes
    // through, whether or not a row 1 exists. Once the table is cached nothing is loaded, so the
    // answer is empty whatever the file holds by then.
    std::string LoadFailure() {
        try {
            LBase::Get<ESample>(1);
        } catch (const zn::Error& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace

TEST_F(TableLoading, FillsRecordsFromTheColumnsTheHeaderNames) {
    WriteTable("Gate", "ID\n");  // read with the cache's first use; present, so that no line is logged
    // The file starts with a UTF-8 byte order mark. It must not become part of the first column
    // name, or the ID column would not be recognised. Unused matches no field and is passed over.
    WriteTable("Sample", "\xEF\xBB\xBFID,Level,Name,Unused\n5,,abc,x\n7,3,\"a,b\",\n");
    auto row = LBase::Get<ESample>(5);
    ASSERT_TRUE(row);
    // The column exists but the cell is empty, which gives 0 and not the default 9.
    EXPECT_EQ(row->Level, 0);
    EXPECT_EQ(row->Name, "abc");
    EXPECT_EQ(row->Speed, 2.5f);  // no column: the default stays
    EXPECT_EQ(LBase::Get<ESample>(7)->Name, "a,b");
    EXPECT_EQ(LBase::Get<ESample>(7)->Level, 3);
    EXPECT_FALSE(LBase::Get<ESample>(0));
    EXPECT_FALSE(LBase::Get<ESample>(6));
    // Rows are the cached objects themselves, in table order.
    EXPECT_EQ(LBase::Get<ESample>(5), LBase::Get<ESample>(5));
    std::vector<int> ids;
    for (auto& r : LBase::ListAll<ESample>()) ids.push_back(r.ID);
    EXPECT_EQ(ids, (std::vector<int>{5, 7}));
    EXPECT_EQ(LBase::ListAll(TableType::Of<ESample>()).size(), 2u);
    // The request by table type and the typed one reach the same cached object.
    EXPECT_EQ(LBase::Get(TableType::Of<ESample>(), 7), LBase::Get<ESample>(7));
    // Neither the column without a field nor the fields without a column write a line.
    EXPECT_TRUE(info.empty());
}

TEST_F(TableLoading, ConvertsCellsByTheFieldsKind) {
    WriteTable("Sample",
               "ID,Level,Name,Speed,Range,IsEnable,Kind,Stamp\n"
               "1,,,3.5,2e2, true ,door,77\n"       // empty int and text replace the defaults
               "2,1e2,x,abc,abc,,1,\n"              // unreadable decimals give 0; empty flag is false
               "3,4,y,,,False,\"Door,Switch\",8\n"  // empty decimals keep the defaults and log; names combine
               "4,5,z,1,1,1,Nothing,\n"             // a flag 1 and an unknown name fail and keep the defaults
    );
    // This text is part of each of the six failure lines expected below.
    log.Expect("类型失败！");
    auto r1 = LBase::Get<ESample>(1), r2 = LBase::Get<ESample>(2), r3 = LBase::Get<ESample>(3);
    auto r4 = LBase::Get<ESample>(4);
    ASSERT_TRUE(r1 && r2 && r3 && r4);
    EXPECT_EQ(r1->Level, 0);
    EXPECT_EQ(r1->Name, "");
    EXPECT_EQ(r1->Speed, 3.5f);
    EXPECT_EQ(r1->Range, 200);
    EXPECT_TRUE(r1->IsEnable);
    EXPECT_EQ(r1->Kind, GateObjectKind::Door);
    EXPECT_EQ(r1->Stamp, 77);
    // Whole numbers may be written with an exponent: 1e2 is 100.
    EXPECT_EQ(r2->Level, 100);
    EXPECT_EQ(r2->Speed, 0.f);
    EXPECT_EQ(r2->Range, 0);
    EXPECT_FALSE(r2->IsEnable);
    EXPECT_EQ(r2->Kind, GateObjectKind::Door);
    // An empty cell keeps the default here, unlike the empty Level cell of row 1, which gives 0.
    EXPECT_EQ(r2->Stamp, 4);
    EXPECT_EQ(r3->Speed, 2.5f);
    EXPECT_EQ(r3->Range, 1.5);
    EXPECT_EQ(static_cast<int>(r3->Kind), 3);
    EXPECT_EQ(r4->Level, 5);
    EXPECT_TRUE(r4->IsEnable);
    EXPECT_EQ(r4->Kind, GateObjectKind::Box);
    const std::string name = "Model::Entity::ESample";
    // The lines come in table order, row by row and column by column: one from row 2, two from row
    // 3, three from row 4. Each names the table, the field, the cell's text, the type and the
    // reason. For an empty cell nothing stands where the text would be. The abc cells and the
    // empty flag of row 2 are missing here because they convert without a line.
    const std::vector<std::string> expected = {
        name + " 表，属性Stamp值转换为int64_t类型失败！an empty cell is no int64_t",
        name + " 表，属性Speed值转换为float类型失败！an empty cell is no float",
        name + " 表，属性Range值转换为double类型失败！an empty cell is no double",
        name + " 表，属性IsEnable值1转换为bool类型失败！\"1\" is no bool",
        name + " 表，属性Kind值Nothing转换为GateObjectKind类型失败！\"Nothing\" is no GateObjectKind",
        name + " 表，属性Stamp值转换为int64_t类型失败！an empty cell is no int64_t",
    };
    EXPECT_EQ(log.Lines(), expected);
}

// A row with ID 0 is cached under a running number that starts at 1 and takes no notice of real
// IDs. In the first table row a gets key 1, so the real ID 1 that follows is a duplicate. In the
// second the two rows get keys 1 and 2, and 5 lies out of their way.
TEST_F(TableLoading, RowsWithoutAnIdClashWithRealIds) {
    WriteTable("Sample", "ID,Name\n0,a\n1,b\n");
    EXPECT_EQ(LoadFailure(), "请检查Model::Entity::ESample ID1是否重复！");
    EXPECT_FALSE(DBase::db().HasTable<ESample>());
    WriteTable("Sample", "ID,Name\n0,a\n5,b\n0,c\n");
    EXPECT_EQ(LBase::Get<ESample>(2)->Name, "c");
    // The number is the cache key alone; the record still says 0.
    EXPECT_EQ(LBase::Get<ESample>(2)->ID, 0);
}

TEST_F(TableLoading, AMalformedTableStopsItsLoadWithAnErrorNamingIt) {
    // A comma at the end of a row opens one more cell, so the first case has 3 cells under 2
    // columns. A blank line is a row with one empty cell, and rows are counted from the header as
    // row 1, which makes it row 3 in the second case.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"ID,Name\n1,a,\n", "table Sample: the header names 2 columns but a row has 3 cells"},
        {"ID,Name\n1,a\n\n2,b\n", "table Sample: row 3 ends before the column \"Name\""},
        {"ID,Name,Name\n1,a,b\n", "table Sample: the column \"Name\" is named twice"},
        {"ID,Name\n3,a\n3,b\n", "请检查Model::Entity::ESample ID3是否重复！"},
        {"ID,Name\n1,\"a\n", "CSV文件的格式有错误"},  // unreadable text: an empty table, not an error
    };
    // The first four cases leave no table behind, so each rewritten file is really read. The
    // unreadable text has to stay last: it caches an empty table, which would hide any case after
    // it until UnLoad.
    for (auto& c : cases) {
        WriteTable("Sample", c.text);
        // An error that starts with CSV marks the case that must not throw; its text is looked for
        // in the log below.
        EXPECT_EQ(LoadFailure(), std::string_view(c.error).starts_with("CSV") ? "" : c.error) << c.text;
    }
    EXPECT_EQ(InfoLinesWith("文件不存在:Sample CSV文件的格式有错误"), 1);
    // A blank line is harmless in a table of one column.
    DBase::UnLoad<ESample>();
    WriteTable("Sample", "ID\n3\n\n5\n");
    // The blank line counts as a row too, so there are three.
    EXPECT_EQ(LBase::ListAll<ESample>().size(), 3u);
}

TEST_F(TableLoading, AStoppedLoadIsTriedAgainOnTheNextRequest) {
    WriteTable("Sample", "ID,Name\n1,a\n1,b\n");
    EXPECT_NE(LoadFailure(), "");
    EXPECT_FALSE(DBase::db().HasTable<ESample>());
    WriteTable("Sample", "ID,Name\n1,a\n2,b\n");
    EXPECT_EQ(LBase::Get<ESample>(2)->Name, "b");
}

TEST_F(TableLoading, AMissingTableIsEmptyForTheRunAndLogsOnce) {
    EXPECT_FALSE(LBase::Get<ESample>(1));
    // The second request is answered from the cached empty table, so the count below stays at 1.
    EXPECT_FALSE(LBase::Get<ESample>(1));
    EXPECT_TRUE(LBase::ListAll<ESample>().empty());
    EXPECT_EQ(InfoLinesWith("文件不存在:Sample"), 1);
    // Read once per run: a table written later is not seen.
    WriteTable("Sample", "ID\n1\n");
    EXPECT_FALSE(LBase::Get<ESample>(1));
    // Without information logging nothing is written.
    Model::Logic::LGame::ShowLogInfo = false;
    // Without this the request below would find the cached table and never come to the missing
    // file, and the check would prove nothing.
    DBase::UnLoad<ESample>();
    std::filesystem::remove(root / "csv" / "Sample.csv");
    EXPECT_FALSE(LBase::Get<ESample>(1));
    EXPECT_EQ(InfoLinesWith("文件不存在:Sample"), 1);
}

TEST_F(TableLoading, AddressesStayInsideTheContent) {
    WriteTable("Sample", "ID\n1\n");
    // Backslashes and slashes both part the steps of an address, and the extension is added by the
    // reader.
    EXPECT_EQ(DStorage::ReadTextAsset("csv\\Sample"), "ID\n1\n");
    EXPECT_EQ(DStorage::ReadTextAsset("csv/./Sample"), "ID\n1\n");
    // Refused are steps upwards, even where the path would end inside the content again, paths
    // from a root or a drive, empty steps and the empty address. A table that is not there gives
    // the same kind of error.
    for (const char* bad : {"..\\csv\\Sample", "csv/../csv/Sample", "/etc/passwd", "\\csv\\Sample", "C:\\x", "csv\\\\x",
                            "", "csv\\Missing"})
        EXPECT_THROW(DStorage::ReadTextAsset(bad), zn::Error) << bad;
}

TEST_F(TableLoading, ReadsAndSetsFieldsByName) {
    WriteTable("Sample", "ID,Name,Speed\n1,a,0.5\n");
    auto row = LBase::Get<ESample>(1);
    EXPECT_EQ(row->GetValue("Name"), "a");
    EXPECT_EQ(row->GetValue("Speed"), "0.5");
    EXPECT_EQ(row->GetValue("Kind"), "Box");
    // Field names are compared with their case, and an unknown one gives no value and one log
    // line.
    EXPECT_EQ(row->GetValue("name"), std::nullopt);
    EXPECT_EQ(InfoLinesWith("name未找到对象属性！"), 1);
    // Writing the value a field already has, or a name that no field has, does not mark the record
    // as changed.
    row->SetValue("Name", "a");
    row->SetValue("Missing", "x");
    EXPECT_FALSE(row->IsChange);
    row->SetValue("Level", "12");
    EXPECT_TRUE(row->IsChange);
    EXPECT_EQ(row->Level, 12);
    // No value empties a text field.
    row->SetValue("Name", std::nullopt);
    EXPECT_EQ(row->Name, "");
    // A number that cannot be read throws and leaves the field at 12.
    EXPECT_THROW(row->SetValue("Level", "many"), zn::Error);
    EXPECT_EQ(row->Level, 12);
}

TEST_F(TableLoading, QueriesGiveANewListOfTheRowsThatPass) {
    WriteTable("Sample", "ID,Level\n1,5\n2,1\n3,7\n");
    auto high = LBase::Query<ESample>([](const ESample& r) { return r.Level > 4; });
    ASSERT_EQ(high.size(), 2u);
    EXPECT_EQ(high[0]->ID, 1);
    // The new list holds the cached objects, not copies, so a change to one of its rows is seen by
    // every later request.
    EXPECT_EQ(high[1], LBase::Get<ESample>(3));
    EXPECT_TRUE(LBase::Query<ESample>([](const ESample&) { return false; }).empty());
}

TEST_F(TableLoading, TheStartUpListLoadsTheRegisteredTables) {
    // Done before the load, so that the type can be found when the start-up list is worked
    // through.
    Model::DAL::TableTypes::Register<Model::Entity::EAchievement>();
    WriteTable("Achievement", "ID,Name\n1,First steps\n");
    DBase::LoadAllDataToCache();
    EXPECT_TRUE(DBase::db().HasTable<Model::Entity::EAchievement>());
    // ESample is not on the list and nothing has requested it yet, so it has no table.
    EXPECT_FALSE(DBase::db().HasTable<ESample>());
    EXPECT_EQ(DBase::StartupTables().size(), 51u);
    // The list holds type names with their leading E, while tables and files go without it:
    // ESample has the table name Sample.
    EXPECT_STREQ(DBase::StartupTables().front(), "EAchievement");
    EXPECT_STREQ(DBase::StartupTables().back(), "EWeaponUpgrade");
    EXPECT_EQ(TableType::Of<ESample>().tableName, "Sample");
    EXPECT_EQ(Model::DAL::TableTypes::Find("Achievement"), &TableType::Of<Model::Entity::EAchievement>());
}

TEST_F(TableLoading, TheAuthoringWriteBackStoresTablesAndRefreshesTheCache) {
    Model::DAL::RunMode::InEditor = true;
    WriteTable("Sample", "ID,Name\n2,a\n5,b\n");
    auto fresh = std::make_shared<ESample>();
    fresh->Name = "c";
    fresh->IsChange = true;
    // A record with ID 0 gets a new one, one above the 5 in the table, and Save returns it.
    EXPECT_EQ(LBase::Save(fresh), 6);
    EXPECT_FALSE(fresh->IsChange);
    // The cache takes the object that was passed in, so the caller and later requests share it.
    EXPECT_EQ(LBase::Get<ESample>(6), fresh);
    const std::string header = "\"ID\",\"Level\",\"Name\",\"Speed\",\"Range\",\"IsEnable\",\"Kind\",\"Stamp\"\n";
    // The file is written whole, not only the new row: columns it did not have before appear with
    // the records' values, such as 9 for Level. All cells are quoted, flags are written True and
    // kinds by name.
    EXPECT_EQ(ReadTable("Sample"), header +
                                       "\"2\",\"9\",\"a\",\"2.5\",\"1.5\",\"True\",\"Box\",\"4\"\n"
                                       "\"5\",\"9\",\"b\",\"2.5\",\"1.5\",\"True\",\"Box\",\"4\"\n"
                                       "\"6\",\"9\",\"c\",\"2.5\",\"1.5\",\"True\",\"Box\",\"4\"\n");
    // The written table reads back the same.
    DBase::UnLoad<ESample>();
    EXPECT_EQ(LBase::Get<ESample>(6)->Name, "c");

    auto changed = std::make_shared<ESample>();
    changed->ID = 5;
    changed->Name = "B";
    EXPECT_EQ(LBase::Save(changed), 5);
    // The replaced row keeps its place: among 2, 5 and 6 it is still the second.
    EXPECT_EQ(LBase::ListAll<ESample>()[1].Name, "B");
    LBase::Delete<ESample>(2);
    // An ID that is not there is passed over without an error, and so are the repeated 6 and the 9
    // below.
    LBase::Delete<ESample>(42);
    EXPECT_FALSE(LBase::Get<ESample>(2));
    LBase::DeleteAll<ESample>({6, 6, 9});
    ASSERT_EQ(LBase::ListAll<ESample>().size(), 1u);
    // Fields named here get no column, which leaves ID and Name in the file.
    const std::vector<std::string> leftOut{"IsChange", "Level", "Speed", "Range", "IsEnable", "Kind", "Stamp"};
    LBase::Save(changed, &leftOut);
    EXPECT_EQ(ReadTable("Sample"), "\"ID\",\"Name\"\n\"5\",\"B\"\n");
    EXPECT_EQ(DStorage::GetRealPath(TableType::Of<ESample>(), false), root / "csv" / "Sample.csv");
}

TEST_F(TableLoading, ConvertsTextThatIsNoFileToo) {
    const auto csv = Quarn::Csv::CsvStreamReader::FromText("Level,ID\n3,8\n");
    // Columns are matched by name, so Level may stand before ID.
    auto rows = Model::DAL::DBHelper::ConvertToObject(csv, TableType::Of<ESample>());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->ID, 8);
    EXPECT_EQ(static_cast<ESample&>(*rows[0]).Level, 3);
    EXPECT_TRUE(
        Model::DAL::DBHelper::ConvertToObject(Quarn::Csv::CsvStreamReader::FromText(""), TableType::Of<ESample>())
            .empty());
}
