/*
 * Checks the reader that cuts CSV text into rows of cells. Physical lines are first joined into
 * logical ones while a quoted cell is open, and each logical line is then cut at the commas
 * outside quotes. The input can be text, a file name or a stream. Malformed quotes and files that
 * cannot be found throw zn::Error with the text the tests compare.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include "Quarn/Csv/CsvStreamReader.h"
#include "engine/core/Check.h"
#include "support/LogWatch.h"

using Quarn::Csv::CsvRow;
using Quarn::Csv::CsvStreamReader;

namespace {

std::vector<CsvRow> ReadRows(std::string_view text) { return CsvStreamReader::FromText(text).GetRawData(); }

// An empty result means that the text was read without an error.
std::string FailureOf(std::string_view text) {
    try {
        CsvStreamReader::FromText(text);
    } catch (const zn::Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(CsvReader, CutsCellsAndQuotedCellsAsTablesWriteThem) {
    // The quotes around a cell are dropped and doubled ones inside become one, but in a cell that
    // does not start with a quote they stay as written. A line break inside quotes is kept as the
    // four characters /r/n, whichever break the text used. A comma at the end opens an empty cell,
    // a break at the end opens no row, and a blank line is a row with one empty cell.
    const struct {
        const char* text;
        std::vector<CsvRow> rows;
    } cases[] = {
        {"1,\"a,b\",c", {{"1", "a,b", "c"}}},
        {"\"\"\"x\"\"\"", {{"\"x\""}}},
        {"1,\"\",2", {{"1", "", "2"}}},
        {"\"\"\"a\"\"\",b", {{"\"a\"", "b"}}},
        {"x,\",\",y", {{"x", ",", "y"}}},
        {"a,\"b\nc\"", {{"a", "b/r/nc"}}},
        {"a,\"b\r\nc\r\nd\",e", {{"a", "b/r/nc/r/nd", "e"}}},
        {"a b , c ", {{"a b ", " c "}}},
        {"a\"\"b,c", {{"a\"\"b", "c"}}},
        {"1,2,", {{"1", "2", ""}}},
        {"a\r\nb\rc\nd\n", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"\"a\"\"b\",c", {{"a\"b", "c"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadRows(c.text), c.rows) << c.text;
}

TEST(CsvReader, CountsRowsAndTheWidestRow) {
    EXPECT_EQ(CsvStreamReader::FromText("").RowCount(), 0);
    EXPECT_EQ(CsvStreamReader::FromText("").ColCount(), 0);
    const auto blank = CsvStreamReader::FromText("\n");
    EXPECT_EQ(blank.RowCount(), 1);
    EXPECT_EQ(blank.GetRawData(), std::vector<CsvRow>{{""}});
    const auto table = CsvStreamReader::FromText("a,b\n1,2,3,4\n5");
    EXPECT_EQ(table.RowCount(), 3);
    // The widest row counts, not the header: the second has 4 cells.
    EXPECT_EQ(table.ColCount(), 4);
}

TEST(CsvReader, FailsOnQuotesThatNeverClose) {
    // The message holds the logical line that opened the quote, without the rows before it and
    // with the lines joined to it.
    EXPECT_EQ(FailureOf("a,b\n\"c,d"), "CSV文件的格式有错误\"c,d");
    EXPECT_EQ(FailureOf("x\n\"c\nd"), "CSV文件的格式有错误\"c/r/nd");
    // An even number of quotes, but the quoted cell never ends.
    EXPECT_EQ(FailureOf("\"a,b\"c"), "数据格式有问题\"a,b\"c");
}

TEST(CsvReader, SkipsAByteOrderMarkAndReadsUtf16) {
    EXPECT_EQ(ReadRows("\xEF\xBB\xBFID,名字\n1,甲"), (std::vector<CsvRow>{{"ID", "名字"}, {"1", "甲"}}));
    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end.
    const std::string utf16le(
        "\xFF\xFE"
        "a\0,\0\x32\x75",
        8);  // "a,甲" with 甲 = U+7532
    EXPECT_EQ(ReadRows(utf16le), (std::vector<CsvRow>{{"a", "甲"}}));
    const std::string utf16be("\xFE\xFF\0a\0,\0b", 8);
    EXPECT_EQ(ReadRows(utf16be), (std::vector<CsvRow>{{"a", "b"}}));
}

TEST(CsvReader, ReadsFilesByNameAndStreams) {
    const auto dir = std::filesystem::temp_directory_path() / ("zn_csv_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = (dir / "t.csv").string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the reader opens it.
    std::ofstream(file) << "ID,Name\n1,\"a,b\"\n";
    CsvStreamReader byName(file);
    EXPECT_EQ(byName.GetRawData(), (std::vector<CsvRow>{{"ID", "Name"}, {"1", "a,b"}}));
    std::istringstream in("x,y");
    EXPECT_EQ(CsvStreamReader(in).GetRawData(), (std::vector<CsvRow>{{"x", "y"}}));

    auto failure = [](const std::string& name) {
        try {
            CsvStreamReader r(name);
        } catch (const zn::Error& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(failure(""), "请指定要载入的CSV文件名");
    EXPECT_EQ(failure((dir / "none.csv").string()), "指定的CSV文件不存在");
    // A folder is no file to read, so it gives the same message as a missing one.
    EXPECT_EQ(failure(dir.string()), "指定的CSV文件不存在");
    std::filesystem::remove_all(dir);
}

TEST(CsvReader, TracesLogicalLinesWhenAsked) {
    std::vector<std::string> lines;
    const int sink = zn::Log::AddSink([&](zn::LogLevel, std::string_view t) { lines.emplace_back(t); });
    CsvStreamReader::FromText("a\nb");
    EXPECT_TRUE(lines.empty());
    // The switch belongs to the class, so it acts on readers made after this line.
    CsvStreamReader::SetTrace(true);
    CsvStreamReader::FromText("a,\"b\nc\"\nd");
    // The sink writes into the local list, so it is removed before that list goes out of scope.
    zn::Log::RemoveSink(sink);
    // Three physical lines give two entries, because the break inside the quotes does not end a
    // logical line.
    EXPECT_EQ(lines, (std::vector<std::string>{"NewLine:a,\"b/r/nc\"", "NewLine:d"}));
}

TEST(CsvReader, SurvivesMutatedAndTruncatedText) {
    const std::string sample =
        "ID,Name,Paramet1,Speed\r\n1,\"a,\"\"b\"\"\",x|y*z,1.5\n2,\"line\none\",,2\n\xEF\xBB\xBF\"\"\"q\"\"\",,\",\","
        "\n";
    std::mt19937 rng(20261228);
    // A list of characters has no closing zero byte, so sizeof is exactly the number of choices,
    // and the zero byte among them is meant.
    const char alphabet[] = {'"', ',', '\n', '\r', 'a', '\0', '\xEF', '\xFF'};
    for (int round = 0; round < 5000; ++round) {
        std::string text = sample;
        const int edits = 1 + static_cast<int>(rng() % 6);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = rng() % text.size();
            // Replaces, inserts, removes or cuts. A cut can empty the text, which ends the edits.
            switch (rng() % 4) {
                case 0:
                    text[at] = alphabet[rng() % sizeof(alphabet)];
                    break;
                case 1:
                    text.insert(at, 1, alphabet[rng() % sizeof(alphabet)]);
                    break;
                case 2:
                    text.erase(at, 1);
                    break;
                default:
                    text.resize(at);
                    break;
            }
        }
        try {
            const auto r = CsvStreamReader::FromText(text);
            // Even a blank line has one empty cell, and code that takes the first cell of a row
            // relies on that.
            for (auto& row : r.GetRawData()) ASSERT_FALSE(row.empty());
            // A text of n characters has at most n commas, and so at most n + 1 cells in a row.
            ASSERT_LE(r.ColCount(), static_cast<int>(text.size()) + 1);
        } catch (const zn::Error&) {
        }
    }
}
