#pragma once
// Reads comma-separated text into rows of cell texts. A cell in double quotes may hold commas and doubled double
// quotes; a line with an odd number of double quotes goes on on the next line, and the two are joined with the
// four characters "/r/n" instead of the line break, which tables have always stored that way.
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn::Csv {

using CsvRow = std::vector<std::string>;

class CsvStreamReader {
public:
    // Reads the named file whole (UTF-8 unless a byte-order mark says otherwise). Used by authoring runs.
    explicit CsvStreamReader(const std::string& fileName);
    // Reads an open stream to its end.
    explicit CsvStreamReader(std::istream& sr);
    // Reads text already in memory, such as the bytes of a table asset; a byte-order mark is skipped.
    static CsvStreamReader FromText(std::string_view bytes);

    int RowCount() const { return static_cast<int>(rowAL.size()); }
    // The widest row's cell count; 0 without rows.
    int ColCount() const { return colCount_; }
    const std::vector<CsvRow>& GetRawData() const { return rowAL; }

    // Writes every logical line to the log as "NewLine:" + line, for tracing a table that reads wrongly.
    // Off by default: tables are long.
    static void SetTrace(bool on);

    std::vector<CsvRow> rowAL;
    std::string fileName;
    std::string encoding = "UTF-8";

private:
    CsvStreamReader() = default;
    void Parse(std::string_view bytes);
    int colCount_ = 0;
};

// The text of a byte sequence as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16 and UTF-32 ones select
// that encoding. Sets `encoding` to the name of what was found.
std::string DecodeText(std::string_view bytes, std::string* encoding = nullptr);

}  // namespace Quarn::Csv
