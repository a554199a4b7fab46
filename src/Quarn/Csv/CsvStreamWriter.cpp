/*
 * Holds a table as rows of text cells and saves it as quoted comma-separated text. Cells are
 * reached by row and column counted from 1, and the grid grows on demand; AddData fills it through
 * the same access. Save builds the whole text in memory, writes it to a temporary file, and
 * renames that over the target as the last step.
 */
#include "Quarn/Csv/CsvStreamWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Check.h"
#include "engine/core/Fields.h"

namespace Quarn::Csv {
namespace {

// Doubles each quote inside the cell and puts quotes around the whole, so a"b becomes "a""b" and
// an empty cell becomes "".
std::string Quoted(const std::string& cell) {
    std::string out;
    out.reserve(cell.size() + 2);
    out += '"';
    for (char c : cell) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

// One write may take only part of the text, so the loop goes on from the bytes already done. A
// call interrupted by a signal is repeated; other errors fail with the path in the message.
void WriteAll(int fd, const std::string& text, const std::string& path) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            zn::Fail("cannot write {}: {}", path, std::strerror(errno));
        }
        done += static_cast<size_t>(n);
    }
}

}  // namespace

// Rows may differ in width: asking for (3, 2) on an empty writer makes three rows, of which only
// the third has cells, two of them. The returned reference holds only until rows are added or this
// row grows.
std::string& CsvStreamWriter::operator()(int row, int col) {
    if (row < 1) throw zn::Error("行数不能小于0");
    if (col < 1) throw zn::Error("列数不能小于0");
    const auto r = static_cast<size_t>(row), c = static_cast<size_t>(col);
    if (rowAL.size() < r) rowAL.resize(r);
    auto& cells = rowAL[r - 1];
    if (cells.size() < c) cells.resize(c);
    return cells[c - 1];
}

void CsvStreamWriter::AddData(const CacheDB::Rows* dataDT, const zn::FieldList& type, int beginCol,
                              const std::vector<std::string>* notWriteCols) {
    if (!dataDT) throw zn::Error("需要添加的表数据为空");
    std::vector<const zn::Field*> columns;
    for (auto& f : type.Fields()) {
        if (notWriteCols && std::find(notWriteCols->begin(), notWriteCols->end(), f.Name()) != notWriteCols->end())
            continue;
        columns.push_back(&f);
    }
    const int held = static_cast<int>(rowAL.size());
    for (size_t i = 0; i < columns.size(); ++i) Set(1, static_cast<int>(i) + 1, columns[i]->Name());
    int n = 0;
    for (const auto& record : *dataDT) {
        ++n;
        // The cast to void gives the start of the complete object, whatever base the record
        // pointer has. The fields are read from that address, so `type` must describe the records'
        // real type.
        const void* obj = dynamic_cast<const void*>(&zn::Deref(record.get(), "record"));
        for (size_t i = 0; i < columns.size(); ++i) {
            const zn::Field& f = *columns[i];
            Set(n + 1 + held, beginCol + static_cast<int>(i), f.Type().ToText(f.At(obj)));
        }
    }
}

void CsvStreamWriter::Save() {
    if (fileName.empty()) throw zn::Error("缺少文件名");
    Save(fileName);
}

void CsvStreamWriter::Save(const std::string& name) {
    if (name.empty()) throw zn::Error("缺少文件名");
    std::string text;
    for (const auto& row : rowAL) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) text += ',';
            text += Quoted(row[i]);
        }
        text += '\n';
    }
    const std::string temp = name + ".saving";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) zn::Fail("cannot write {}: {}", temp, std::strerror(errno));
    try {
        WriteAll(fd, text, temp);
        // The data must reach the disk before the rename, or a crash could leave the target's name
        // on an incomplete file.
        if (::fsync(fd) != 0) zn::Fail("cannot write {}: {}", temp, std::strerror(errno));
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        zn::Fail("cannot write {}: {}", temp, std::strerror(errno));
    }
    if (::rename(temp.c_str(), name.c_str()) != 0) {
        // The unlink may change errno, so the rename's own error is kept first for the message.
        const int err = errno;
        ::unlink(temp.c_str());
        zn::Fail("cannot replace {}: {}", name, std::strerror(err));
    }
}

}  // namespace Quarn::Csv
