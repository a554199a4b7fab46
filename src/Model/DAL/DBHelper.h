#pragma once
// Turns parsed table text into records: the first row names the fields, every further row becomes one record
// made with the type's defaults.
#include "Model/DAL/TableType.h"
#include "Quarn/Csv/CsvStreamReader.h"

namespace Model::DAL {

class DBHelper {
public:
    // A cell that does not convert logs an error and leaves that field's default; the row is kept. A header row
    // shorter than the widest row, a name given twice or a row that ends before a used column stops the
    // conversion with an error that names the table.
    static Quarn::CacheDB::Rows ConvertToObject(const Quarn::Csv::CsvStreamReader& csv, const TableType& type);
};

}  // namespace Model::DAL
