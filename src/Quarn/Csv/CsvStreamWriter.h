#pragma once
// Writes rows of cells as comma-separated text that CsvStreamReader reads back cell for cell. Only the authoring
// write-back uses it.
#include <memory>
#include <string>
#include <vector>

#include "Quarn/CacheDB/DBTable.h"

namespace zn {
class FieldList;
}

namespace Quarn::Csv {

class CsvStreamWriter {
public:
    CsvStreamWriter() = default;

    // The cell at row and column, both counted from 1; rows and cells are added as needed.
    std::string& operator()(int row, int col);
    void Set(int row, int col, std::string value) { (*this)(row, col) = std::move(value); }

    // Writes a header row of the record type's field names (less `notWriteCols`) and one row per record below the
    // rows already held, from column `beginCol` on. Values are written as their text form.
    void AddData(const CacheDB::Rows* dataDT, const zn::FieldList& type, int beginCol,
                 const std::vector<std::string>* notWriteCols = nullptr);

    // Saving always writes UTF-8; the stored name is kept for callers that ask.
    std::string FileEncoding = "UTF-8";

    // Writes the rows to a temporary file beside the target and renames it over the target once it is complete,
    // so a failed write leaves the old table as it was.
    void Save(const std::string& fileName);
    void Save();

    std::vector<std::vector<std::string>> rowAL;
    std::string fileName;
    std::string encoding = "UTF-8";
};

}  // namespace Quarn::Csv
