#pragma once
// JSON for described records, through their field lists: every declared field in declaration order, 64-bit
// integers and floats exact (a float written and read back has the same bits).
//
//   std::string text = zn::ToJsonText(role);
//   std::vector<std::string> errors;
//   if (!zn::FromJsonText(copy, text, &errors)) ...
//
// Reading overwrites only the fields present in the JSON. Unknown keys are errors unless the options say to
// skip them (stored records of older or newer versions read that way).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Json.h"

namespace zn {

struct RecordReadOptions {
    bool ignoreUnknownKeys = false;
    bool allowComments = false;
};

// The stored form of saved records writes an absent nested record as a newly constructed one, an absent list as
// [] and an absent text as "", so that reading gives every field a value.
struct RecordWriteOptions {
    bool absentAsDefault = false;
};

template <Described T>
Json ToJson(const T& record, const RecordWriteOptions& options = {}) {
    bool& flag = detail::WritingAbsentAsDefault();
    const bool before = flag;
    flag = options.absentAsDefault;
    struct Restore {
        bool& f;
        bool v;
        ~Restore() { f = v; }
    } restore{flag, before};
    return FieldList::Of<T>().ToJson(&record);
}

// False when anything did not read; the errors (field path and reason) are added to `errors` when given.
// Fields read before an error keep their new values.
template <Described T>
bool FromJson(T& record, const Json& json, std::vector<std::string>* errors = nullptr,
              const RecordReadOptions& options = {}) {
    FieldReader reader;
    reader.ignoreUnknownKeys = options.ignoreUnknownKeys;
    bool ok = FieldList::Of<T>().FromJson(&record, json, reader);
    if (errors) errors->insert(errors->end(), reader.Errors().begin(), reader.Errors().end());
    return ok && reader.Errors().empty();
}

// Compact text unless an indent is given.
template <Described T>
std::string ToJsonText(const T& record, int indent = -1) {
    return ToJson(record).Dump(indent);
}
template <Described T>
std::string ToJsonText(const T& record, const RecordWriteOptions& options, int indent = -1) {
    return ToJson(record, options).Dump(indent);
}

// Text that does not parse is an error too, reported with its line and column.
template <Described T>
bool FromJsonText(T& record, std::string_view text, std::vector<std::string>* errors = nullptr,
                  const RecordReadOptions& options = {}) {
    Json json;
    try {
        JsonParseOptions parse;
        parse.allowComments = options.allowComments;
        json = Json::Parse(text, parse);
    } catch (const JsonParseError& e) {
        if (errors) errors->push_back(e.what());
        return false;
    }
    return FromJson(record, json, errors, options);
}

}  // namespace zn
