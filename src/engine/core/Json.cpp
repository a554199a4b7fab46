/*
 * Turns JSON text into a tree of Json values and back, and gives checked access to that tree.
 * Parsing first scans the text for nesting depth and trailing commas, then lets the nlohmann
 * parser send events to a builder that assembles the tree; syntax errors leave as JsonParseError
 * with a line and column. Dumping walks the tree recursively and appends to one string. The
 * accessors convert between number kinds where the value allows it and otherwise throw, quoting
 * the value in the message. Number formatting and number reading are matched to each other, so a
 * change to one needs a look at the other.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Check.h"
#include "engine/core/Text.h"

namespace zn {
namespace {

// Builds our value straight from the parser's events, keeping integers and key order.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    // The containers still open, innermost last. The pointers stay valid because a parent gets no
    // further element until its open child has ended and been popped.
    std::vector<Json*> stack;
    // Holds a key from its event until its value arrives; Place then takes it off again. In
    // {"a":{"b":1}}, "a" is consumed when the inner object opens, before "b" is pushed.
    std::vector<std::string> keys;
    std::string error;
    size_t errorAt = 0;

    bool Open(Json v) {
        stack.push_back(Place(std::move(v)));
        return true;
    }

    // Puts a finished value or a new empty container where it belongs: as the root, at the end of
    // the open array, or under the waiting key of the open object. Returns its final address,
    // which Open needs for the stack. A repeated key is appended as a second member, not merged.
    Json* Place(Json v) {
        if (stack.empty()) {
            root = std::move(v);
            return &root;
        }
        Json* top = stack.back();
        if (top->IsArray()) {
            top->Push(std::move(v));
            return &top->AsArray().back();
        }
        auto& obj = top->AsObject();
        obj.emplace_back(std::move(keys.back()), std::move(v));
        keys.pop_back();
        return &obj.back().second;
    }
    // The handlers return true to let the parser go on; false would stop it.
    bool null() override { return Place(Json()), true; }
    bool boolean(bool b) override { return Place(Json(b)), true; }
    bool number_integer(number_integer_t v) override { return Place(Json(static_cast<int64_t>(v))), true; }
    bool number_unsigned(number_unsigned_t v) override {
        // The parser reports non-negative integers as unsigned. Storing those that fit as Int
        // leaves UInt for values above INT64_MAX, which the comparison of integers relies on.
        if (v <= static_cast<uint64_t>(INT64_MAX)) return Place(Json(static_cast<int64_t>(v))), true;
        return Place(Json(static_cast<uint64_t>(v))), true;
    }
    bool number_float(number_float_t v, const string_t&) override { return Place(Json(static_cast<double>(v))), true; }
    bool string(string_t& s) override { return Place(Json(std::move(s))), true; }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool key(string_t& k) override { return keys.push_back(std::move(k)), true; }
    bool end_object() override { return stack.pop_back(), true; }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_array() override { return stack.pop_back(), true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        errorAt = position;
        return false;
    }
};

void LineAndColumn(std::string_view text, size_t at, int& line, int& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

// Values are freed and written recursively, so nesting is bounded; no stored file comes near this.
constexpr int kMaxDepth = 512;

// Call it where StartsComment is true, since it reads t[i + 1] unchecked. A line comment ends at
// its line break, which is not skipped; a block comment ends just after its closing mark. One that
// never closes runs to the end of the text.
size_t SkipComment(std::string_view t, size_t i) {
    if (t[i + 1] == '/') {
        size_t end = t.find('\n', i);
        return end == std::string_view::npos ? t.size() : end;
    }
    // Starts after the opening pair, so that its star cannot serve as part of the closing mark.
    size_t end = t.find("*/", i + 2);
    return end == std::string_view::npos ? t.size() : end + 2;
}

bool StartsComment(std::string_view t, size_t i) {
    return t[i] == '/' && i + 1 < t.size() && (t[i + 1] == '/' || t[i + 1] == '*');
}

// One pass outside strings and comments before the parser runs: finds nesting that is too deep (false, with its
// place), and turns trailing commas into spaces when the caller allows them, keeping every other byte in place.
bool Prepass(std::string_view text, bool trailingCommas, std::string& out, size_t& tooDeepAt) {
    if (trailingCommas) out.assign(text);
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Brackets and commas inside a string do not count. A backslash skips the byte after it,
        // so an escaped quote does not end the string.
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            continue;
        }
        if (StartsComment(text, i)) {
            // One less, because the loop's own step adds it back. Comments are skipped here even
            // when the caller forbids them; the parser then reports them.
            i = SkipComment(text, i) - 1;
            continue;
        }
        if (c == '[' || c == '{') {
            // The 512th open bracket passes and the 513th is refused. Surplus or mismatched
            // closing brackets are left for the parser to report.
            if (++depth > kMaxDepth) {
                tooDeepAt = i;
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ',' && trailingCommas) {
            // Looks past blanks and comments for the next real byte. In [1, 2, ] the second comma
            // is followed by a closing bracket and becomes a space, while the first one stays.
            size_t j = i + 1;
            for (;;) {
                while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\r' || text[j] == '\n'))
                    ++j;
                if (j < text.size() && StartsComment(text, j))
                    j = SkipComment(text, j);
                else
                    break;
            }
            if (j < text.size() && (text[j] == '}' || text[j] == ']')) out[i] = ' ';
        }
    }
    return true;
}

// Length of the valid UTF-8 sequence starting at i, or 0 when the bytes there are not one.

// Text is written as UTF-8; bytes that are not UTF-8 become U+FFFD, since JSON text must be Unicode.
void DumpString(std::string& out, const std::string& s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t plain = 0;  // start of the run not yet copied
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (size_t n = text::Utf8SequenceLength(s, i)) {
                i += n;
                continue;
            }
        }
        // Copies the unbroken run before the special byte in one go. For a, line break, b this
        // appends "a", then the escape, and the final append adds "b".
        out.append(s, plain, i - plain);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c >= 0x80) {
                    out += "\xef\xbf\xbd";
                } else {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                }
        }
        plain = ++i;
    }
    out.append(s, plain, s.size() - plain);
    out += '"';
}

void DumpValue(const Json& v, std::string& out, int indent, int depth);

template <class I>
void AppendInteger(std::string& out, I value) {
    // The longest 64-bit values take 20 characters, sign included, so the conversion cannot run
    // out of room.
    char buf[24];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, p);
}

// A negative indent means everything on one line; 0 breaks lines without indenting. Indent 2 at
// depth 3 gives six spaces.
void NewLine(std::string& out, int indent, int depth) {
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent) * static_cast<size_t>(depth), ' ');
}

void DumpValue(const Json& v, std::string& out, int indent, int depth) {
    switch (v.GetType()) {
        case Json::Type::Null:
            out += "null";
            break;
        case Json::Type::Bool:
            out += v.AsBool() ? "true" : "false";
            break;
        case Json::Type::Int:
            AppendInteger(out, v.AsInt());
            break;
        case Json::Type::UInt:
            AppendInteger(out, v.AsUInt());
            break;
        case Json::Type::Float:
            // A Float has its own formatter so that 0.1f is written as 0.1, not with the long
            // digits of its double value.
            out += FormatFloat(v.AsFloat());
            break;
        case Json::Type::Double:
            out += FormatDouble(v.AsDouble());
            break;
        case Json::Type::String:
            DumpString(out, v.AsString());
            break;
        case Json::Type::Array: {
            auto& a = v.AsArray();
            out += '[';
            for (size_t i = 0; i < a.size(); ++i) {
                if (i) out += ',';
                NewLine(out, indent, depth + 1);
                DumpValue(a[i], out, indent, depth + 1);
            }
            // Skipped for an empty array, which is written as [] even when indenting.
            if (!a.empty()) NewLine(out, indent, depth);
            out += ']';
            break;
        }
        case Json::Type::Object: {
            auto& o = v.AsObject();
            out += '{';
            for (size_t i = 0; i < o.size(); ++i) {
                if (i) out += ',';
                NewLine(out, indent, depth + 1);
                DumpString(out, o[i].first);
                out += indent < 0 ? ":" : ": ";
                DumpValue(o[i].second, out, indent, depth + 1);
            }
            if (!o.empty()) NewLine(out, indent, depth);
            out += '}';
            break;
        }
    }
}

}  // namespace

bool Json::IsNumber() const {
    auto t = GetType();
    return t == Type::Int || t == Type::UInt || t == Type::Float || t == Type::Double;
}

bool Json::AsBool() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    Fail("JSON value is not a flag: {}", Dump());
}

// Accepts any number kind whose value is a whole number in range: 2.0 gives 2, while 2.5 throws.
// NaN throws too, as it differs from its own truncation.
int64_t Json::AsInt() const {
    switch (GetType()) {
        case Type::Int:
            return std::get<int64_t>(value_);
        case Type::UInt: {
            auto u = std::get<uint64_t>(value_);
            if (u > static_cast<uint64_t>(INT64_MAX)) Fail("JSON number {} is too large", u);
            return static_cast<int64_t>(u);
        }
        case Type::Float:
        case Type::Double: {
            double d = AsDouble();
            if (d != std::trunc(d)) Fail("JSON number {} is not whole", d);
            return ToInt<int64_t>(d);
        }
        default:
            Fail("JSON value is not a number: {}", Dump());
    }
}

// Kinds other than UInt go through AsInt and share its checks, so 3.0 gives 3 and -1 throws.
uint64_t Json::AsUInt() const {
    if (auto* u = std::get_if<uint64_t>(&value_)) return *u;
    int64_t i = AsInt();
    if (i < 0) Fail("JSON number {} is negative", i);
    return static_cast<uint64_t>(i);
}

// Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992. Widening a Float
// is exact.
double Json::AsDouble() const {
    switch (GetType()) {
        case Type::Int:
            return static_cast<double>(std::get<int64_t>(value_));
        case Type::UInt:
            return static_cast<double>(std::get<uint64_t>(value_));
        case Type::Float:
            return std::get<float>(value_);
        case Type::Double:
            return std::get<double>(value_);
        default:
            Fail("JSON value is not a number: {}", Dump());
    }
}

float Json::AsFloat() const {
    if (auto* f = std::get_if<float>(&value_)) return *f;
    const double d = AsDouble();
    constexpr double kMax = std::numeric_limits<float>::max();
    // The largest float, written in its shortest form 3.4028235e+38, reads back as a double
    // slightly above kMax, so without this branch a dumped value could fail to load. The inner
    // comparison is strict because a number exactly half a unit above would round to infinity.
    if (std::fabs(d) > kMax) {
        // Up to half a unit above the largest float still rounds to it; beyond that no float holds the number.
        constexpr double kRoundsToMax = kMax + 0x1p103;
        if (std::fabs(d) < kRoundsToMax)
            return d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
        Fail("JSON number {} is beyond the float range", d);
    }
    return static_cast<float>(d);
}

const std::string& Json::AsString() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    Fail("JSON value is not a text: {}", Dump());
}

const Json::Array& Json::AsArray() const {
    if (auto* a = std::get_if<Array>(&value_)) return *a;
    Fail("JSON value is not a list: {}", Dump());
}
// The const overload does the check. Casting its result is allowed because this object is not
// const; the other non-const overloads work the same way.
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }

const Json::Object& Json::AsObject() const {
    if (auto* o = std::get_if<Object>(&value_)) return *o;
    Fail("JSON value is not an object: {}", Dump());
}
Json::Object& Json::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

// Searches in order, so the first of several equal keys wins. Answers null for a missing key and
// also when this value is not an object. Do not hold the pointer across changes to the object's
// members.
const Json* Json::Find(std::string_view key) const {
    auto* o = std::get_if<Object>(&value_);
    if (!o) return nullptr;
    for (auto& m : *o)
        if (m.first == key) return &m.second;
    return nullptr;
}
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// Mere access can change the tree: a null value becomes an object, and a missing key is appended
// with a null value. On other kinds Find answers null and AsObject then throws. The const overload
// throws for a missing key instead.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) value_ = Object{};
    if (Json* j = Find(key)) return *j;
    auto& o = AsObject();
    o.emplace_back(std::string(key), Json());
    return o.back().second;
}

const Json& Json::operator[](std::string_view key) const {
    if (const Json* j = Find(key)) return *j;
    Fail("JSON object has no key \"{}\"", key);
}

// Removes all members with this key, including repeated ones that Find would not reach.
bool Json::Remove(std::string_view key) {
    auto* o = std::get_if<Object>(&value_);
    if (!o) return false;
    return std::erase_if(*o, [&](const Member& m) { return m.first == key; }) > 0;
}

// A null value becomes an array first; pushing to another kind throws from AsArray.
void Json::Push(Json v) {
    if (IsNull()) value_ = Array{};
    AsArray().push_back(std::move(v));
}

size_t Json::Size() const {
    if (auto* a = std::get_if<Array>(&value_)) return a->size();
    if (auto* o = std::get_if<Object>(&value_)) return o->size();
    return 0;
}

const Json& Json::operator[](size_t i) const {
    auto& a = AsArray();
    if (i >= a.size()) Fail("JSON list index {} out of range {}", i, a.size());
    return a[i];
}

Json& Json::operator[](size_t i) { return const_cast<Json&>(std::as_const(*this)[i]); }

bool Json::operator==(const Json& o) const {
    if (IsNumber() && o.IsNumber()) {
        if (IsInteger() && o.IsInteger()) {
            if (GetType() == o.GetType()) return value_ == o.value_;
            return false;  // one is above INT64_MAX
        }
        // Mixed kinds compare as doubles, so the integer 1 equals 1.0. This matters after a round
        // trip, since a Double of 1.0 is written as 1 and read back as Int.
        return AsDouble() == o.AsDouble();
    }
    // Other values must match in kind and content, and object members also in order: {"a":1,"b":2}
    // differs from {"b":2,"a":1}.
    return value_ == o.value_;
}

Json Json::Parse(std::string_view text) { return Parse(text, JsonParseOptions{}); }

Json Json::Parse(std::string_view text, const JsonParseOptions& options) {
    std::string owned;
    size_t tooDeepAt = 0;
    if (!Prepass(text, options.allowTrailingCommas, owned, tooDeepAt)) {
        JsonError e;
        e.message = fmt::format("nesting deeper than {} levels", kMaxDepth);
        LineAndColumn(text, tooDeepAt, e.line, e.column);
        throw JsonParseError(std::move(e));
    }
    // The view now points into owned, which has to outlive the parser call. Both texts have the
    // same length, so error positions hold for either.
    if (options.allowTrailingCommas) text = owned;
    Builder b;
    // The argument true makes the parser refuse anything but blanks, or allowed comments, after
    // the first value.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b, nlohmann::json::input_format_t::json, true,
                                        options.allowComments);
    if (!ok) {
        JsonError e;
        e.message = b.error.empty() ? "malformed JSON" : b.error;
        // The parser's own text carries a byte position we already report as line and column.
        if (auto p = e.message.find(": syntax error"); p != std::string::npos) e.message = e.message.substr(p + 2);
        // The parser counts the bytes it has read, while LineAndColumn wants an index from 0. For
        // [1,] without trailing commas allowed, it stops after 4 bytes, so index 3 gives column 4.
        LineAndColumn(text, b.errorAt > 0 ? b.errorAt - 1 : 0, e.line, e.column);
        throw JsonParseError(std::move(e));
    }
    // The explicit move is needed because a member of a local object would otherwise be copied,
    // here the whole tree.
    return std::move(b.root);
}

std::string Json::Dump(int indent) const {
    std::string out;
    DumpValue(*this, out, indent, 0);
    return out;
}

// The text is built from error_, as e has already been moved from; error_ must therefore be
// declared before text_ in the class.
JsonParseError::JsonParseError(JsonError e)
    : error_(std::move(e)), text_(fmt::format("line {}, column {}: {}", error_.line, error_.column, error_.message)) {}

namespace {
template <class F>
std::string FormatReal(F f) {
    if (!std::isfinite(f)) return "0";  // JSON has no such numbers; callers keep figures finite
    // "-0" would read back as the integer 0 and lose its sign.
    if (f == 0 && std::signbit(f)) return "-0.0";
    char buf[64];
    // Without a precision this gives the shortest digits that read back to the same value of type
    // F, and it ignores the locale.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, p);
}
}  // namespace

// The reader parses every number as a double first. For one float magnitude (7.038531e-26) its shortest text,
// rounded to double and then to float, lands on the neighbouring float; that float is written with the digits of
// its exact double value instead, which read back without a second rounding.
std::string FormatFloat(float f) {
    std::string s = FormatReal(f);
    double d = 0;
    // Repeats what loading does: text to double, then to float. If that misses f, the double's own
    // digits are used. Non-finite values are left out of the test because their text is "0" and
    // would never match.
    std::from_chars(s.data(), s.data() + s.size(), d);
    if (std::isfinite(f) && static_cast<float>(d) != f) return FormatReal(static_cast<double>(f));
    return s;
}
std::string FormatDouble(double d) { return FormatReal(d); }

}  // namespace zn
