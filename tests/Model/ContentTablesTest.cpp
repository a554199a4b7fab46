#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Model/DAL/DBase.h"
#include "Model/DAL/DStorage.h"
#include "Model/Entity/TableRecords.h"
#include "support/LogWatch.h"

using Model::DAL::TableTypes;

// Every table shipped in content/ must load through its record type without a conversion error, and name only
// columns that the record has.
TEST(ContentTables, EveryShippedTableLoadsCleanly) {
    const auto csvDir = std::filesystem::path(ZN_SOURCE_DIR) / "content" / "csv";
    Model::DAL::DStorage::SetContentRoot(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    Model::Entity::RegisterTableRecords();
    zn::test::LogWatch log;
    if (!std::filesystem::is_directory(csvDir)) GTEST_SKIP() << "no tables shipped yet";
    for (const auto& entry : std::filesystem::directory_iterator(csvDir)) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = entry.path().stem().string();
        const auto* type = TableTypes::Find(name);
        if (!type) {
            ADD_FAILURE() << "no record type reads the table " << name;
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const auto csv = Quarn::Csv::CsvStreamReader::FromText(text.str());
        if (csv.RowCount() > 0) {
            for (const auto& column : csv.GetRawData()[0]) {
                EXPECT_NE(type->fields->Find(column), nullptr) << name << " has a column the record lacks: " << column;
            }
        }
        EXPECT_NO_THROW(Model::DAL::DBase::MakeSureToCache(*type)) << name;
    }
}
