#pragma once
// A JSON value with ordered object keys. Integers keep all 64 bits and floats keep their single-precision
// text, so stored records read back exactly. Parsing may allow comments (scene files do).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zn {

class Json {
public:
    enum class Type { Null, Bool, Int, UInt, Float, Double, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : value_(b) {}
    Json(int i) : value_(static_cast<int64_t>(i)) {}
    Json(int64_t i) : value_(i) {}
    Json(uint64_t u) : value_(u) {}
    Json(float f) : value_(f) {}
    Json(double d) : value_(d) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(std::string_view s) : value_(std::string(s)) {}
    Json(Array a) : value_(std::move(a)) {}
    static Json MakeObject() { return Json(Object{}); }
    static Json MakeArray() { return Json(Array{}); }

    Type GetType() const { return static_cast<Type>(value_.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsNumber() const;
    bool IsInteger() const { return GetType() == Type::Int || GetType() == Type::UInt; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    // Typed reads throw zn::Error on a mismatch.
    bool AsBool() const;
    int64_t AsInt() const;  // integers, and floats that hold a whole number
    uint64_t AsUInt() const;
    double AsDouble() const;  // any number
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // Object access. Find gives null when absent; operator[] adds the key (turning null into an object).
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    Json& operator[](std::string_view key);
    const Json& operator[](std::string_view key) const;  // throws when absent
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    // Array access.
    void Push(Json v);
    size_t Size() const;  // elements or members; 0 for scalars
    const Json& operator[](size_t i) const;
    Json& operator[](size_t i);

    bool operator==(const Json& o) const;

    // Throws JsonParseError with the line and column of the fault.
    static Json Parse(std::string_view text, const struct JsonParseOptions& options);
    static Json Parse(std::string_view text);
    // indent < 0: compact, as stored files are.
    std::string Dump(int indent = -1) const;

private:
    explicit Json(Object o) : value_(std::move(o)) {}
    std::variant<std::nullptr_t, bool, int64_t, uint64_t, float, double, std::string, Array, Object> value_;
};

struct JsonParseOptions {
    bool allowComments = false;
    bool allowTrailingCommas = false;
};

// A parse failure, with the place in the text (1-based).
struct JsonError {
    std::string message;
    int line = 0;
    int column = 0;
};

class JsonParseError : public std::exception {
public:
    explicit JsonParseError(JsonError e);
    const char* what() const noexcept override { return text_.c_str(); }
    const JsonError& Detail() const { return error_; }

private:
    JsonError error_;
    std::string text_;
};

// Shortest text that reads back as the same float (or double).
std::string FormatFloat(float f);
std::string FormatDouble(double d);

}  // namespace zn
