/*
 * Checks the CSV stream writer by setting cells or adding records, then comparing the saved bytes,
 * the rows held in memory or the text of the thrown error. Saved files go to a temporary folder
 * that is made before each test and removed after it. One test also reads its file back through
 * the stream reader, which holds both sides to the same format. Records are described by a field
 * list, which gives the header as well as the order of the cells.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Quarn/CacheDB/IData.h"
#include "Quarn/Csv/CsvStreamReader.h"
#include "Quarn/Csv/CsvStreamWriter.h"
#include "engine/core/Check.h"
#include "engine/core/Fields.h"

using Quarn::Csv::CsvRow;
using Quarn::Csv::CsvStreamReader;
using Quarn::Csv::CsvStreamWriter;

namespace {

#define TEST_SHADE(X) X(Light, 0) X(Dark, 1)
// The writer puts the enumerator's name in the cell, not its number: Dark has the value 1 but is
// written as Dark.
ZN_ENUM(Shade, int, TEST_SHADE)

struct Swatch : Quarn::CacheDB::IData {
    std::string Name;
    bool Shiny = false;
    float Weight = 0;
    Shade Tone = Shade::Light;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        // The order of these calls is the column order of the header; ID comes from the base
        // record.
        f("ID", &Swatch::ID)("Name", &Swatch::Name)("Shiny", &Swatch::Shiny)("Weight", &Swatch::Weight);
        f("Tone", &Swatch::Tone);
    }
};

class CsvWriter : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("zn_csvw_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Read(const std::filesystem::path& p) {
        // Binary mode leaves line ends as stored, so the comparisons see the exact bytes.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path dir;
};

// Gives the message of a zn::Error, or an empty text if f returns normally. Any other exception
// passes through and fails the test.
std::string FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const zn::Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(CsvWriter, WritesCellsThatReadBackTheSame) {
    CsvStreamWriter w;
    w.Set(1, 1, "ID");
    w.Set(1, 3, "a,\"b\"");
    // Setting an empty cell still widens the row: row 3 gets two cells, while row 2, never set,
    // has none.
    w.Set(3, 2, "");
    w.Set(4, 1, "甲");
    EXPECT_EQ(w.rowAL.size(), 4u);
    EXPECT_TRUE(w.rowAL[1].empty());
    const auto file = dir / "t.csv";
    w.Save(file.string());
    EXPECT_EQ(Read(file), "\"ID\",\"\",\"a,\"\"b\"\"\"\n\n\"\",\"\"\n\"甲\"\n");
    // Row 2 is the one difference after the round trip: it has no cells in the writer, but its
    // bare newline reads back as one empty cell.
    EXPECT_EQ(CsvStreamReader(file.string()).GetRawData(),
              (std::vector<CsvRow>{{"ID", "", "a,\"b\""}, {""}, {"", ""}, {"甲"}}));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".saving"));
}

TEST_F(CsvWriter, RefusesRowsAndColumnsBelowOneAndAMissingName) {
    CsvStreamWriter w;
    EXPECT_EQ(FailureOf([&] { w.Set(0, 1, "x"); }), "行数不能小于0");
    EXPECT_EQ(FailureOf([&] { w.Set(1, 0, "x"); }), "列数不能小于0");
    EXPECT_EQ(FailureOf([&] { w.Save(); }), "缺少文件名");
    w.fileName = (dir / "named.csv").string();
    w.Set(1, 1, "x");
    w.Save();
    EXPECT_EQ(Read(dir / "named.csv"), "\"x\"\n");
}

TEST_F(CsvWriter, AFailedSaveKeepsTheOldTable) {
    const auto file = dir / "Role.csv";
    std::ofstream(file) << "old";
    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directory(file.string() + ".saving");
    CsvStreamWriter w;
    w.Set(1, 1, "new");
    EXPECT_THROW(w.Save(file.string()), zn::Error);
    EXPECT_EQ(Read(file), "old");
    std::filesystem::remove(file.string() + ".saving");
    // Renaming over a folder fails after the whole text was written; the temporary file goes.
    const auto folder = dir / "Folder.csv";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "inside") << "x";
    EXPECT_THROW(w.Save(folder.string()), zn::Error);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(folder.string() + ".saving"));
    // The rows survive both failed saves, so the same writer can save again once the path is free.
    w.Save(file.string());
    EXPECT_EQ(Read(file), "\"new\"\n");
}

TEST_F(CsvWriter, AddsRecordsBelowAHeaderOfTheirFields) {
    auto a = std::make_shared<Swatch>();
    a->ID = 3, a->Name = "x,y", a->Shiny = true, a->Weight = 1.5f, a->Tone = Shade::Dark;
    auto b = std::make_shared<Swatch>();
    b->ID = 4;
    Quarn::CacheDB::Rows rows{a, b};
    CsvStreamWriter w;
    w.Set(1, 1, "kept");
    const std::vector<std::string> skip{"Weight"};
    // The header takes the place of the row that was already there, and an empty row lands between
    // it and the records. In an empty writer, as below, the records follow the header directly.
    w.AddData(&rows, zn::FieldList::Of<Swatch>(), 1, &skip);
    EXPECT_EQ(w.rowAL,
              (std::vector<CsvRow>{
                  {"ID", "Name", "Shiny", "Tone"}, {}, {"3", "x,y", "True", "Dark"}, {"4", "", "False", "Light"}}));
    CsvStreamWriter all;
    all.AddData(&rows, zn::FieldList::Of<Swatch>(), 1);
    EXPECT_EQ(all.rowAL[1], (CsvRow{"3", "x,y", "True", "1.5", "Dark"}));
    EXPECT_EQ(FailureOf([&] { all.AddData(nullptr, zn::FieldList::Of<Swatch>(), 1); }), "需要添加的表数据为空");
}
