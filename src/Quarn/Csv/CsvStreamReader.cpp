/*
 * Turns CSV bytes into rows of text cells. The constructors and FromText hand the whole input to
 * Parse, which brings it to UTF-8 and gathers physical lines into one logical line while a quote
 * is open. SplitCells then cuts that line at commas and rejoins the pieces of quoted cells, and
 * CellText strips their quotes. Quoting that never closes ends in a thrown error.
 */
#include "Quarn/Csv/CsvStreamReader.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Quarn::Csv {
namespace {

// Shared by all readers; Parse samples it once at its start, so a switch takes effect from the
// next parse on.
std::atomic<bool> traceLines{false};

std::string FromUtf16(std::string_view b, bool big) {
    std::string out;
    out.reserve(b.size());
    auto unit = [&](size_t i) {
        const auto lo = static_cast<uint8_t>(b[i]), hi = static_cast<uint8_t>(b[i + 1]);
        return big ? static_cast<uint32_t>(lo << 8 | hi) : static_cast<uint32_t>(hi << 8 | lo);
    };
    size_t i = 0;
    while (i + 1 < b.size()) {
        uint32_t u = unit(i);
        i += 2;
        // A high surrogate joins with the low one after it: D83D DE00 gives 10000 + (3D << 10) +
        // 200 = 1F600, all in hex. Without a low surrogate behind it, the following unit is not
        // consumed and is decoded by itself.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < b.size()) {
            const uint32_t v = unit(i);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                i += 2;
                u = 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00);
            }
        }
        zn::text::AppendUtf8(out, u);
    }
    if (i < b.size()) zn::text::AppendUtf8(out, 0xFFFD);  // an odd last byte
    return out;
}

std::string FromUtf32(std::string_view b, bool big) {
    std::string out;
    out.reserve(b.size());
    size_t i = 0;
    for (; i + 3 < b.size(); i += 4) {
        uint32_t c[4];
        for (int k = 0; k < 4; ++k) c[k] = static_cast<uint8_t>(b[i + static_cast<size_t>(k)]);
        zn::text::AppendUtf8(
            out, big ? (c[0] << 24 | c[1] << 16 | c[2] << 8 | c[3]) : (c[3] << 24 | c[2] << 16 | c[1] << 8 | c[0]));
    }
    // One to three leftover bytes cannot form a unit and become a single replacement character.
    if (i < b.size()) zn::text::AppendUtf8(out, 0xFFFD);
    return out;
}

bool StartsWith(std::string_view b, std::string_view prefix) { return b.substr(0, prefix.size()) == prefix; }

// Counts the double quotes at the start or the end of a piece.
size_t LeadingQuotes(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && s[n] == '"') ++n;
    return n;
}
size_t TrailingQuotes(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == '"') ++n;
    return n;
}
size_t CountQuotes(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += c == '"';
    return n;
}

// Only a cell that starts with a quote is unwrapped: its first and last characters go and each
// doubled quote becomes one, so "a""b" yields a"b. Other cells are kept as they are, quotes
// included.
std::string CellText(std::string_view cell) {
    if (cell.empty() || cell[0] != '"') return std::string(cell);
    std::string_view inner = cell.size() >= 2 ? cell.substr(1, cell.size() - 2) : std::string_view{};
    std::string out;
    out.reserve(inner.size());
    for (size_t i = 0; i < inner.size(); ++i) {
        out += inner[i];
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    return out;
}

// Cuts a logical line at every comma, then puts back together the pieces of a quoted cell that held commas.
void SplitCells(std::string_view line, CsvRow& row, bool hasQuotes) {
    if (!hasQuotes) {
        size_t start = 0;
        for (;;) {
            const size_t comma = line.find(',', start);
            if (comma == std::string_view::npos) {
                row.emplace_back(line.substr(start));
                return;
            }
            row.emplace_back(line.substr(start, comma - start));
            start = comma + 1;
        }
    }
    std::string open;
    bool inQuoted = false;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        const bool last = comma == std::string_view::npos;
        const std::string_view piece = line.substr(start, last ? std::string_view::npos : comma - start);
        if (!inQuoted) {
            // An odd run of leading quotes means one of them opens the cell, while an even run is
            // made of pairs: the piece "" is a complete empty cell.
            const bool opens = LeadingQuotes(piece) % 2 == 1;
            // A piece such as "ab" opens and closes by itself. Three quotes alone do not: their
            // total is odd, so the cell goes on after the comma.
            const bool closesItself =
                piece.size() >= 3 && TrailingQuotes(piece) % 2 == 1 && CountQuotes(piece) % 2 == 0;
            if (opens && !closesItself) {
                open.assign(piece);
                inQuoted = true;
            } else {
                row.push_back(CellText(piece));
            }
        } else {
            // The comma was consumed as a separator but belongs to the cell, so it is put back: "a
            // and b" become "a,b" again.
            open += ',';
            open += piece;
            // An even run at the end is an escaped quote and keeps the cell open: in "a,b"",c" the
            // piece b"" does not close it, c" does.
            if (TrailingQuotes(piece) % 2 == 1) {
                row.push_back(CellText(open));
                inQuoted = false;
            }
        }
        if (last) break;
        start = comma + 1;
    }
    // Reached when the line's quotes are even in number but no piece ends the cell, as in "a,b"c.
    if (inQuoted) throw zn::Error("数据格式有问题" + std::string(line));
}

}  // namespace

std::string DecodeText(std::string_view b, std::string* encoding) {
    auto set = [&](const char* e) {
        if (encoding) *encoding = e;
    };
    if (StartsWith(b, "\xEF\xBB\xBF")) return set("UTF-8"), std::string(b.substr(3));
    // The UTF-32LE mark begins with the two bytes of the UTF-16LE mark, so it has to be tested
    // first.
    if (StartsWith(b, std::string_view("\xFF\xFE\0\0", 4))) return set("UTF-32LE"), FromUtf32(b.substr(4), false);
    if (StartsWith(b, std::string_view("\0\0\xFE\xFF", 4))) return set("UTF-32BE"), FromUtf32(b.substr(4), true);
    if (StartsWith(b, "\xFF\xFE")) return set("UTF-16LE"), FromUtf16(b.substr(2), false);
    if (StartsWith(b, "\xFE\xFF")) return set("UTF-16BE"), FromUtf16(b.substr(2), true);
    set("UTF-8");
    return std::string(b);
}

CsvStreamReader::CsvStreamReader(const std::string& name) : fileName(name) {
    if (name.empty()) throw zn::Error("请指定要载入的CSV文件名");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) throw zn::Error("指定的CSV文件不存在");
    std::ifstream in(name, std::ios::binary);
    if (!in) throw zn::Error("指定的CSV文件不存在");
    std::ostringstream all;
    all << in.rdbuf();
    Parse(all.str());
}

CsvStreamReader::CsvStreamReader(std::istream& sr) {
    std::ostringstream all;
    all << sr.rdbuf();
    Parse(all.str());
}

CsvStreamReader CsvStreamReader::FromText(std::string_view bytes) {
    CsvStreamReader r;
    r.Parse(bytes);
    return r;
}

void CsvStreamReader::SetTrace(bool on) { traceLines = on; }

void CsvStreamReader::Parse(std::string_view bytes) {
    // Plain UTF-8 is read in place; only other encodings are converted first.
    std::string decoded;
    std::string_view text = bytes;
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    } else if (!bytes.empty() &&
               (static_cast<uint8_t>(bytes[0]) == 0xFF || static_cast<uint8_t>(bytes[0]) == 0xFE || bytes[0] == '\0')) {
        decoded = DecodeText(bytes, &encoding);
        // From here on the views point into decoded, which therefore has to outlive the loop.
        text = decoded;
    }
    const bool trace = traceLines;
    std::string joined;
    bool open = false;  // a logical line with an odd number of quotes so far
    size_t pos = 0;
    while (pos < text.size()) {
        // One pass finds the line end and counts the quotes on the way.
        size_t end = pos;
        size_t quotes = 0;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') quotes += text[end++] == '"';
        const std::string_view physical = text.substr(pos, end - pos);
        pos = end;
        if (pos < text.size()) {
            ++pos;
            // CR LF counts as one line end, and a lone CR or LF also ends a line. A break at the
            // very end of the text adds no row, but a blank line in between gives a row with one
            // empty cell.
            if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        }
        // Doubled quotes add two and leave the parity alone, so an odd count means this line opens
        // or closes a quoted cell that spans lines.
        const bool odd = quotes % 2 == 1;
        std::string_view logical;
        bool hasQuotes = quotes != 0;
        if (open) {
            hasQuotes = true;
            joined += "/r/n";
            joined += physical;
            if (odd) open = false;
            if (open) continue;
            logical = joined;
        } else if (odd) {
            joined.assign(physical);
            open = true;
            continue;
        } else {
            logical = physical;
        }
        if (trace) zn::Log::Info("NewLine:{}", logical);
        CsvRow& row = rowAL.emplace_back();
        row.reserve(static_cast<size_t>(colCount_));
        SplitCells(logical, row, hasQuotes);
        // Tracks the widest row so far, which also serves as the reserve for the next one; shorter
        // rows are not padded.
        if (static_cast<int>(row.size()) > colCount_) colCount_ = static_cast<int>(row.size());
    }
    if (open) throw zn::Error("CSV文件的格式有错误" + joined);
}

}  // namespace Quarn::Csv
