/*
 * Turns parsed CSV text into typed records in two stages. The header is matched once against the
 * type's field list, and each later row is then filled through that match. A fault in the table's
 * shape stops the whole conversion, while a cell that does not convert costs only its own value.
 */
#include "Model/DAL/DBHelper.h"

#include <unordered_map>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "utility/Utility.h"

namespace Model::DAL {
namespace {

struct Column {
    const zn::Field* field;
    size_t position;
};

// The fields that a column names, in the field list's order, with their positions in a row.
std::vector<Column> MapColumns(const Quarn::Csv::CsvRow& header, size_t width, const TableType& type) {
    if (header.size() < width)
        zn::Fail("table {}: the header names {} columns but a row has {} cells", type.tableName, header.size(), width);
    // The keys are views into the header's own strings, which outlive this local map.
    std::unordered_map<std::string_view, size_t> positions;
    for (size_t i = 0; i < width; ++i)
        if (!positions.emplace(header[i], i).second)
            zn::Fail("table {}: the column \"{}\" is named twice", type.tableName, header[i]);
    std::vector<Column> columns;
    // A column without a field is ignored, and a field without a column keeps its default.
    for (const zn::Field& f : type.fields->Fields()) {
        auto it = positions.find(f.Name());
        if (it != positions.end()) columns.push_back({&f, it->second});
    }
    return columns;
}

void LogBadCell(const TableType& type, const zn::Field& f, std::string_view cell, const std::exception& e) {
    if (!Model::Logic::LGame::ShowLogError) return;
    zn::Log::Error("{} 表，属性{}值{}转换为{}类型失败！{}", type.fullName, f.Name(), cell, f.Type().Name(), e.what());
}

}  // namespace

Quarn::CacheDB::Rows DBHelper::ConvertToObject(const Quarn::Csv::CsvStreamReader& csv, const TableType& type) {
    Quarn::CacheDB::Rows records;
    const auto& rows = csv.GetRawData();
    // Text without rows gives no records; a header alone gives none either.
    if (rows.empty() || csv.ColCount() == 0) return records;
    const auto columns = MapColumns(rows[0], static_cast<size_t>(csv.ColCount()), type);
    records.reserve(rows.size() - 1);
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::shared_ptr<Entity::EBase> record = type.create();
        void* obj = dynamic_cast<void*>(record.get());  // the whole record, as its field list sees it
        for (const Column& c : columns) {
            // Only mapped columns are tested, so a row may lack trailing cells that no field uses.
            // The message counts the header as row 1, so r = 1 is reported as row 2.
            if (c.position >= row.size())
                zn::Fail("table {}: row {} ends before the column \"{}\"", type.tableName, r + 1, c.field->Name());
            const std::string& cell = row[c.position];
            try {
                // An empty cell is passed on as absent text, not as an empty string.
                Utility::ConvertType(cell.empty() ? OptText() : OptText(cell), c.field->Type(), c.field->At(obj));
            } catch (const std::exception& e) {
                LogBadCell(type, *c.field, cell, e);
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace Model::DAL
