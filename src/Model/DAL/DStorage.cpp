/*
 * Finds a record type's CSV file, reads it into rows and writes rows back. ListAllFromFile gets
 * the parsed text from LoadCsv and passes it to DBHelper. LoadCsv opens the file by path in the
 * editor and otherwise goes through ReadTextAsset, which checks the address first. Text that
 * cannot be loaded ends as an empty list, while an error raised during conversion goes on to the
 * caller.
 */
#include "Model/DAL/DStorage.h"

#include <fstream>

#include "Model/DAL/DBHelper.h"
#include "Model/DAL/RunMode.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Quarn/Csv/CsvStreamWriter.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Model::DAL {
namespace {

// The shipped content folder is the engine's, which the program's flags and the tests set.
const std::filesystem::path& Root() { return zn::Paths::Content(); }

// "csv\\Role" -> "csv/Role"; refuses what could leave the content folder.
std::string NormalizeAddress(std::string_view address) {
    std::string out;
    std::string part;
    // Ends the current part. "." parts are dropped, so "csv/./Role" becomes "csv/Role", while
    // "csv//Role" fails on its empty part.
    auto flush = [&] {
        if (part.empty()) zn::Fail("the address \"{}\" has an empty part", address);
        if (part == "..") zn::Fail("the address \"{}\" climbs out of the content", address);
        if (part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        part.clear();
    };
    if (address.empty()) zn::Fail("empty address");
    // A colon in second place catches drive prefixes such as "C:".
    if (address.front() == '/' || address.front() == '\\' || (address.size() > 1 && address[1] == ':'))
        zn::Fail("the address \"{}\" is absolute", address);
    for (char c : address) {
        if (c == '\0') zn::Fail("the address \"{}\" holds a NUL character", address);
        if (c == '/' || c == '\\')
            flush();
        else
            part += c;
    }
    // No separator follows the last part, so it is added here; an address that ends in a separator
    // fails at this point.
    flush();
    return out;
}

}  // namespace

const std::filesystem::path& DStorage::ContentRoot() { return Root(); }
void DStorage::SetContentRoot(std::filesystem::path dir) { zn::Paths::SetContent(std::move(dir)); }

std::string DStorage::ReadTextAsset(std::string_view address) {
    const std::filesystem::path file = Root() / (NormalizeAddress(address) + ".csv");
    // Opening at the end lets tellg return the file's size, and binary mode makes that size equal
    // the bytes read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) zn::Fail("no asset at \"{}\"", address);
    const auto size = in.tellg();
    // tellg returns -1 on failure, which has to be caught before the cast to an unsigned size
    // below.
    if (size < 0) zn::Fail("cannot read the asset at \"{}\"", address);
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        zn::Fail("cannot read the asset at \"{}\"", address);
    return bytes;
}

std::optional<Quarn::Csv::CsvStreamReader> DStorage::LoadCsv(const TableType& type) {
    // Built outside the try block because the handler's log line needs it too.
    const std::string name = RunMode::InEditor ? GetRealPath(type, false).string() : type.tableName;
    try {
        if (RunMode::InEditor) return Quarn::Csv::CsvStreamReader(name);
        return Quarn::Csv::CsvStreamReader::FromText(ReadTextAsset("csv\\" + type.tableName));
    } catch (const std::exception& e) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("文件不存在:{} {}", name, e.what());
        return std::nullopt;
    }
}

Quarn::CacheDB::Rows DStorage::ListAllFromFile(const TableType& type) {
    auto csv = LoadCsv(type);
    if (!csv) return {};
    return DBHelper::ConvertToObject(*csv, type);
}

std::filesystem::path DStorage::GetRealPath(const TableType& type, bool create) {
    std::filesystem::path file = Root() / DBDir / (type.tableName + ".csv");
    // Opening the stream below would empty an existing file, so it happens only when there is
    // none. The folder is made first, since a stream does not create folders.
    if (create && !std::filesystem::exists(file)) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary);
    }
    return file;
}

void DStorage::SaveToFile(const TableType& type, const Quarn::CacheDB::Rows& data,
                          const std::vector<std::string>* notWriteCol) {
    Quarn::Csv::CsvStreamWriter writer;
    writer.AddData(&data, *type.fields, 1, notWriteCol);
    writer.Save(GetRealPath(type, true).string());
    // Indexes built from the earlier rows may no longer match the table just written.
    Model::Logic::LObjectIndex::ClearIndex(*type.type);
}

}  // namespace Model::DAL
