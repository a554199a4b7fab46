#pragma once
// Finds and reads a record type's table text, and writes a table back in an authoring run.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Model/DAL/TableType.h"
#include "Quarn/Csv/CsvStreamReader.h"

namespace Model::DAL {

class DStorage {
public:
    // The folder of the table files of an authoring working copy, below the content folder.
    static constexpr const char* DBDir = "csv";

    // New records, one per data row of the type's table, in row order; empty when the text cannot be read.
    static Quarn::CacheDB::Rows ListAllFromFile(const TableType& type);
    // The parsed table text, or none (with an information line) when it is missing or unreadable.
    static std::optional<Quarn::Csv::CsvStreamReader> LoadCsv(const TableType& type);

    // Authoring only: writes `data` as the type's table file (every cell quoted, UTF-8) and forgets the type's
    // secondary indexes.
    static void SaveToFile(const TableType& type, const Quarn::CacheDB::Rows& data,
                           const std::vector<std::string>* notWriteCol);
    // Authoring only: the type's table file in the working copy; with `create`, a missing file is created empty,
    // together with its folder.
    static std::filesystem::path GetRealPath(const TableType& type, bool create);

    // The bytes of a text asset by address ("csv\\Role" is content/csv/Role.csv). A backslash is a separator;
    // absolute addresses and ".." are refused. Throws zn::Error when the asset cannot be read.
    static std::string ReadTextAsset(std::string_view address);

    // The shipped content folder; "content" below the working folder unless set.
    static const std::filesystem::path& ContentRoot();
    static void SetContentRoot(std::filesystem::path dir);
};

}  // namespace Model::DAL
