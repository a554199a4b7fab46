/*
 * Checks the JSON type in both directions: text parsed into values, and values dumped to text that
 * must parse back to the same thing. Typed reads have to throw on a mismatch rather than convert
 * silently, and parse errors have to carry a position. Strict parsing is the default, with
 * comments and trailing commas enabled separately through the options. The last test feeds
 * randomly damaged text through both settings to confirm that JsonParseError is the only way
 * parsing fails.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/Check.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

using namespace zn;

namespace {

// Returns the position and message of the parse error that the text must cause. If the text
// parses, a failure is recorded and an empty JsonError comes back, so the caller's loop goes on to
// its other cases. Any other exception type passes through and fails the test.
JsonError ParseErrorOf(std::string_view text, JsonParseOptions options = {}) {
    try {
        Json::Parse(text, options);
    } catch (const JsonParseError& e) {
        return e.Detail();
    }
    ADD_FAILURE() << "parsed: " << text;
    return {};
}

}  // namespace

TEST(Json, ParseAndDumpRoundTripKeepingKeyOrderAndIntegerKinds) {
    // The keys are deliberately not in alphabetical order, so a sorted dump would differ. The two
    // large integers are the lowest int64 and the highest uint64; neither survives a trip through
    // double unharmed together with its integer kind.
    const char* text =
        R"({"z":1,"a":[true,false,null],"m":{"x":-9223372036854775808,"y":18446744073709551615},"s":"h\u00e9\n\"q\"",)"
        R"("f":0.5,"e":{},"l":[]})";
    Json j = Json::Parse(text);
    // Text is written as UTF-8, not escaped.
    std::string written = text;
    // The six characters of the escape become the two UTF-8 bytes of the same letter, which is the
    // one expected difference between input and output.
    written.replace(written.find("\\u00e9"), 6, "\xc3\xa9");
    EXPECT_EQ(j.Dump(), written);
    EXPECT_EQ(j.AsObject()[0].first, "z");
    EXPECT_EQ(j["m"]["x"].AsInt(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(j["m"]["y"].GetType(), Json::Type::UInt);
    EXPECT_EQ(j["m"]["y"].AsUInt(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(j["s"].AsString(), "h\xc3\xa9\n\"q\"");
    EXPECT_EQ(Json::Parse(j.Dump(2)), j);
}

TEST(Json, StringsAreEscapedAndKeptAsUtf8) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"q\"b\\s/", "\"q\\\"b\\\\s/\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"\xe4\xb8\xad\xf0\x9f\x98\x80", "\"\xe4\xb8\xad\xf0\x9f\x98\x80\""},
        {"a\xff"
         "b\xc3",
         "\"a\xef\xbf\xbd"
         "b\xef\xbf\xbd\""},  // not UTF-8: replaced, never written raw
    };
    // Among the cases, the slash stays unescaped, and control characters without a short form
    // become four-digit escapes. Each byte that is not valid UTF-8 turns into the replacement
    // character, bytes ef bf bd, so the output can always be parsed again.
    for (const auto& c : cases) {
        std::string dumped = Json(c.in).Dump();
        EXPECT_EQ(dumped, c.out);
        EXPECT_NO_THROW(Json::Parse(dumped)) << dumped;
    }
    EXPECT_EQ(Json::Parse(Json(std::string("\x01\n\"", 3)).Dump()).AsString(), "\x01\n\"");
}

TEST(Json, IndentedDumpPutsOneMemberALine) {
    Json j = Json::MakeObject();
    j["a"] = 1;
    // The key "b" does not exist yet. Indexing adds it as null, and Push turns that null into an
    // array.
    j["b"].Push(Json(2));
    EXPECT_EQ(j.Dump(2), "{\n  \"a\": 1,\n  \"b\": [\n    2\n  ]\n}");
}

TEST(Json, FloatsAndDoublesReadBackWithTheSameBits) {
    const float floats[] = {0.1f,
                            1e-45f,
                            3.4e38f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            1.17549435e-38f,
                            16777216.f,
                            1.f / 3.f,
                            -123.456f,
                            1e20f,
                            7.038531e-26f,
                            -7.038531e-26f};
    for (float f : floats) {
        Json back = Json::Parse(Json(f).Dump());
        // Bits are compared because == treats -0.0 and 0.0 as equal and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(back.AsFloat()), std::bit_cast<uint32_t>(f)) << Json(f).Dump();
    }
    // The list includes the smallest and largest positive doubles. The last literal, 2^53 + 1, has
    // no double of its own and is already rounded to 2^53 before Dump sees it.
    const double doubles[] = {0.1, 5e-324, 1.7976931348623157e308, -0.0, 1.0 / 3.0, 9007199254740993.0};
    for (double d : doubles) {
        Json back = Json::Parse(Json(d).Dump());
        EXPECT_EQ(std::bit_cast<uint64_t>(back.AsDouble()), std::bit_cast<uint64_t>(d)) << Json(d).Dump();
    }
}

TEST(Json, NumbersBeyondTheFloatRangeAreRefusedByAsFloat) {
    // 1e39 is an ordinary double but lies above the largest float, about 3.4e38, so narrowing it
    // must throw.
    EXPECT_THROW(Json(1e39).AsFloat(), Error);
    EXPECT_THROW(Json(-1e39).AsFloat(), Error);
    // As a double, 3.4028235e38 is slightly greater than the largest float. A plain "greater than
    // max" test would refuse it, so the range check has to allow for rounding to float.
    EXPECT_EQ(Json(3.4028235e38).AsFloat(), std::numeric_limits<float>::max());  // the largest float's text
    // 1e400 does not fit a double either, so it is refused while parsing instead of becoming
    // infinity.
    EXPECT_THROW(Json::Parse("1e400"), JsonParseError);
}

TEST(Json, TypedReadsThrowOnMismatch) {
    EXPECT_THROW(Json("x").AsInt(), Error);
    EXPECT_THROW(Json(1.5).AsInt(), Error);
    // A double is accepted as an integer when it has no fraction: 3.0 reads as 3, while 1.5 above
    // throws.
    EXPECT_EQ(Json(3.0).AsInt(), 3);
    EXPECT_THROW(Json(-1).AsUInt(), Error);
    // 2^63 is one more than the largest int64.
    EXPECT_THROW(Json(uint64_t{1} << 63).AsInt(), Error);
    EXPECT_THROW(Json(1).AsString(), Error);
    EXPECT_THROW(Json().AsArray(), Error);
    const Json obj = Json::MakeObject();
    // The const index operator cannot add a key, so a missing one throws. On a non-const value the
    // same syntax inserts it.
    EXPECT_THROW(obj["missing"], Error);
    EXPECT_THROW(Json::MakeArray()[size_t{0}], Error);
}

TEST(Json, CommentsAndTrailingCommasOnlyWhenAllowed) {
    // A comment stands between a trailing comma and its bracket, so the parser must look past
    // comments to see that the comma is trailing. The string "x, ]" has to come through unchanged.
    const char* text = "{ // a note\n \"a\": [1, 2, /* two */ ],\n \"b\": \"x, ]\", /* last */\n}";
    JsonParseOptions lenient{.allowComments = true, .allowTrailingCommas = true};
    Json j = Json::Parse(text, lenient);
    EXPECT_EQ(j.Dump(), R"({"a":[1,2],"b":"x, ]"})");
    EXPECT_THROW(Json::Parse(text), JsonParseError);
    EXPECT_THROW(Json::Parse("[1,]", {.allowComments = true}), JsonParseError);
    EXPECT_THROW(Json::Parse("[1] // x", {.allowTrailingCommas = true}), JsonParseError);
    // A comma inside a string before a bracket is text, not a trailing comma.
    EXPECT_EQ(Json::Parse(R"(["a,]"])", lenient)[size_t{0}].AsString(), "a,]");
}

TEST(Json, ErrorsGiveLineAndColumn) {
    const struct {
        const char* text;
        int line, column;
    } cases[] = {
        {"[1, 2", 1, 6}, {"{\n  \"a\": 1,\n  x\n}", 3, 3}, {"[\n\n   tru]", 3, 7}, {"", 1, 1}, {"{\"a\" 1}", 1, 6},
    };
    // Lines and columns count from 1. In "   tru]" the bracket in column 7 is where the word stops
    // matching. Text that ends too early is reported at its last character: "[1, 2" gives column
    // 6.
    for (const auto& c : cases) {
        JsonError e = ParseErrorOf(c.text);
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_EQ(e.column, c.column) << c.text;
        EXPECT_FALSE(e.message.empty());
    }
}

TEST(Json, DeepNestingIsAnErrorNotACrash) {
    std::string deep(100000, '[');
    JsonError e = ParseErrorOf(deep);
    EXPECT_EQ(e.line, 1);
    // 512 open brackets are accepted and the 513th is refused, so the column shows the depth limit
    // directly.
    EXPECT_EQ(e.column, 513);
    std::string fine = std::string(500, '[') + std::string(500, ']');
    EXPECT_EQ(Json::Parse(fine).Dump(), fine);
    // Brackets inside strings and comments do not count.
    std::string quoted = "[\"" + std::string(1000, '[') + "\"]";
    EXPECT_NO_THROW(Json::Parse(quoted));
}

TEST(Json, ObjectEditing) {
    Json j;
    // A null value becomes an object on its first keyed write.
    j["a"] = 1;
    j["b"] = "x";
    // Writing an existing key replaces its value in place, so "a" still comes before "b" in the
    // dump.
    j["a"] = 2;
    EXPECT_EQ(j.Dump(), R"({"a":2,"b":"x"})");
    EXPECT_TRUE(j.Remove("a"));
    EXPECT_FALSE(j.Remove("a"));
    EXPECT_EQ(j.Size(), 1u);
    EXPECT_EQ(j.Find("a"), nullptr);
    // Numbers compare by value across the integer and double kinds, but a number never equals its
    // text.
    EXPECT_EQ(Json(1), Json(1.0));
    EXPECT_NE(Json(1), Json("1"));
}

// Mutated and cut-off copies of a sample either parse or throw JsonParseError; nothing else may happen.
TEST(Json, MutatedAndTruncatedTextNeverCrashes) {
    const std::string sample = R"({"name":"Kessra \u4e2d","hp":120,"pos":[1.5,-2,3e2],"flags":{"a":true,"b":null},)"
                               R"("list":[{"id":"x"},{"id":"y","n":-0.0}], /* c */ "big":18446744073709551615})";
    const std::string alphabet = "{}[]\",:\\/*0123456789.eE+-tfnul \n\x80\xff\x00";
    // The fixed seed gives the same edits on every run, so a failing text can be reproduced.
    RandomSource rng(7);
    JsonParseOptions options[] = {{}, {.allowComments = true, .allowTrailingCommas = true}};
    for (int round = 0; round < 20000; ++round) {
        std::string t = sample;
        int edits = rng.Range(1, 6);
        // Erasing or cutting can leave the text empty, and then there is no character left to
        // pick, so the edits stop.
        for (int k = 0; k < edits && !t.empty(); ++k) {
            // Range leaves out its upper end, so the position is at most size - 1 and valid for
            // every edit below. For the same reason the switch gets 0 to 3.
            size_t at = static_cast<size_t>(rng.Range(0, static_cast<int>(t.size())));
            char c = alphabet[static_cast<size_t>(rng.Range(0, static_cast<int>(alphabet.size())))];
            switch (rng.Range(0, 4)) {
                case 0:
                    t[at] = c;
                    break;
                case 1:
                    t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                case 2:
                    t.erase(at, 1);
                    break;
                case 3:
                    t.resize(at);
                    break;
            }
        }
        for (auto& o : options) {
            try {
                Json j = Json::Parse(t, o);
                // Whatever was accepted, even with comments and trailing commas, must dump to text
                // that the strict default accepts.
                EXPECT_NO_THROW(Json::Parse(j.Dump())) << t;
            } catch (const JsonParseError& e) {
                EXPECT_GE(e.Detail().line, 1);
            }
        }
    }
}
