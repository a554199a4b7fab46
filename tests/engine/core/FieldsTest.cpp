/*
 * Exercises the field lists that records declare through DescribeFields: JSON writing and reading,
 * copying, comparing and access by name. Everything, as filled by Filled, supplies the values for
 * the round trip, copy and damage tests, while the smaller records isolate single rules. Reading
 * works on an existing record, so members that the JSON leaves out keep their values. Bad text
 * makes FromJsonText return false and add to the errors vector, whereas a wrong name or type in
 * FieldByName throws Error.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Check.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Records.h"

using namespace zn;

namespace {

// The list macro hands each name and value to whatever macro is passed as X. The gap before Rain
// makes value and position differ: Rain is the fourth member but is stored as 5.
#define ZN_TEST_WEATHER(X) X(None, 0) X(Foggy, 1) X(Sunny, 2) X(Rain, 5)
ZN_ENUM(Weather, int, ZN_TEST_WEATHER)

#define ZN_TEST_SMALL(X) X(Low, -2) X(High, 100)
ZN_ENUM(Small, int8_t, ZN_TEST_SMALL)

// An enumeration of many members, declared once.
// clang-format off
#define ZN_TEST_BIG_KIND(X) \
    X(Kind0, -10) X(Kind1, -8) X(Kind2, -6) X(Kind3, -4) X(Kind4, -2) X(Kind5, 0) \
    X(Kind6, 2) X(Kind7, 4) X(Kind8, 6) X(Kind9, 8) X(Kind10, 10) X(Kind11, 12) \
    X(Kind12, 14) X(Kind13, 16) X(Kind14, 18) X(Kind15, 20) X(Kind16, 22) X(Kind17, 24) \
    X(Kind18, 26) X(Kind19, 28) X(Kind20, 30) X(Kind21, 32) X(Kind22, 34) X(Kind23, 36) \
    X(Kind24, 38) X(Kind25, 40) X(Kind26, 42) X(Kind27, 44) X(Kind28, 46) X(Kind29, 48) \
    X(Kind30, 50) X(Kind31, 52) X(Kind32, 54) X(Kind33, 56) X(Kind34, 58) X(Kind35, 60) \
    X(Kind36, 62) X(Kind37, 64) X(Kind38, 66) X(Kind39, 68) X(Kind40, 70) X(Kind41, 72) \
    X(Kind42, 74) X(Kind43, 76) X(Kind44, 78) X(Kind45, 80) X(Kind46, 82) X(Kind47, 84) \
    X(Kind48, 86) X(Kind49, 88) X(Kind50, 90) X(Kind51, 92) X(Kind52, 94) X(Kind53, 96) \
    X(Kind54, 98) X(Kind55, 100) X(Kind56, 102) X(Kind57, 104) X(Kind58, 106) X(Kind59, 108) \
    X(Kind60, 110) X(Kind61, 112) X(Kind62, 114) X(Kind63, 116) X(Kind64, 118) X(Kind65, 120) \
    X(Kind66, 122) X(Kind67, 124) X(Kind68, 126) X(Kind69, 128) X(Kind70, 130) X(Kind71, 132) \
    X(Kind72, 134) X(Kind73, 136) X(Kind74, 138) X(Kind75, 140) X(Kind76, 142) X(Kind77, 144) \
    X(Kind78, 146) X(Kind79, 148) X(Kind80, 150) X(Kind81, 152) X(Kind82, 154) X(Kind83, 156) \
    X(Kind84, 158) X(Kind85, 160) X(Kind86, 162) X(Kind87, 164) X(Kind88, 166) X(Kind89, 168) \
    X(Kind90, 170) X(Kind91, 172) X(Kind92, 174) X(Kind93, 176) X(Kind94, 178) X(Kind95, 180) \
    X(Kind96, 182) X(Kind97, 184) X(Kind98, 186) X(Kind99, 188) X(Kind100, 190) X(Kind101, 192) \
    X(Kind102, 194) X(Kind103, 196) X(Kind104, 198) X(Kind105, 200) X(Kind106, 202) X(Kind107, 204) \
    X(Kind108, 206) X(Kind109, 208) X(Kind110, 210) X(Kind111, 212) X(Kind112, 214) X(Kind113, 216) \
    X(Kind114, 218) X(Kind115, 220) X(Kind116, 222) X(Kind117, 224) X(Kind118, 226) X(Kind119, 228) \
    X(Kind120, 230) X(Kind121, 232) X(Kind122, 234) X(Kind123, 236) X(Kind124, 238) X(Kind125, 240) \
    X(Kind126, 242) X(Kind127, 244) X(Kind128, 246) X(Kind129, 248) X(Kind130, 250) X(Kind131, 252) \
    X(Kind132, 254) X(Kind133, 256) X(Kind134, 258) X(Kind135, 260) X(Kind136, 262) X(Kind137, 264) \
    X(Kind138, 266) X(Kind139, 268) X(Kind140, 270) X(Kind141, 272) X(Kind142, 274) X(Kind143, 276) \
    X(Kind144, 278) X(Kind145, 280) X(Kind146, 282) X(Kind147, 284) X(Kind148, 286) X(Kind149, 288)
// clang-format on
ZN_ENUM(BigKind, int, ZN_TEST_BIG_KIND)

struct F {
    float V = 0;
    double D = 0;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("V", &F::V)("D", &F::D);
    }
};

// Derives from Object so that it can be the target of a Ref and be returned by ResolveObject.
struct Thing : Object {
    std::string name;
};

// Must stay an aggregate with Level before Tag, since Filled builds it from lists such as {3,
// "n"}.
struct Inner {
    int Level = 1;
    std::string Tag = "t";
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Level", &Inner::Level)("Tag", &Inner::Tag);
    }
};

struct Base {
    int64_t Ticks = 0;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Ticks", &Base::Ticks);
    }
};

// Every kind of field, a base record's fields first.
struct Everything : Base {
    bool Flag = false;
    int Count = 0;
    uint64_t Big = 0;
    float Speed = 0;
    double Gold = 0;
    std::string Name;
    Weather Sky = Weather::None;
    Vec2 P2{0};
    Vec3 P3{0};
    Vec4 P4{0};
    Quat Turn{1, 0, 0, 0};
    Color Tint;
    Inner Nested;
    std::shared_ptr<Inner> Shared;
    std::vector<int> Numbers;
    std::vector<Inner> Records;
    std::map<std::string, float> Table;
    Ref<Thing> Target;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        // C++ doesn't list inherited members by itself, so without this call Ticks would be
        // missing from the list. Making it first puts Ticks at index 0 and moves the record's own
        // fields up by one.
        Base::DescribeFields(f);
        // Each call returns something callable again, which allows the chain. The order of the
        // calls is the order of the list, so a field added here shifts the indices and the count
        // that the first test checks.
        f("Flag", &Everything::Flag)("Count", &Everything::Count)("Big", &Everything::Big);
        f("Speed", &Everything::Speed)("Gold", &Everything::Gold)("Name", &Everything::Name);
        f("Sky", &Everything::Sky)("P2", &Everything::P2)("P3", &Everything::P3)("P4", &Everything::P4);
        f("Turn", &Everything::Turn)("Tint", &Everything::Tint)("Nested", &Everything::Nested);
        f("Shared", &Everything::Shared)("Numbers", &Everything::Numbers)("Records", &Everything::Records);
        f("Table", &Everything::Table)("Target", &Everything::Target);
    }
};

// Pairs an int enumeration with an int8_t one, so that a number can be tried that fits the first
// storage but not the second.
struct Kinds {
    BigKind Kind = BigKind::Kind0;
    Small Size = Small::Low;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Kind", &Kinds::Kind)("Size", &Kinds::Size);
    }
};

// Gives two members the same name on purpose; building its list has to throw.
struct Twice {
    int A = 0, B = 0;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("A", &Twice::A)("A", &Twice::B);
    }
};

// Picks values that a careless text conversion would change. Target stays empty, because a
// reference in JSON needs a reader that can resolve it.
Everything Filled() {
    Everything e;
    // Lies far above 2^53, where neighbouring doubles are 128 apart at this size, so a reader
    // going through double would lose the final 1.
    e.Ticks = 637'300'000'000'000'001;
    e.Flag = true;
    e.Count = -7;
    // Beyond the range of int64_t, so it survives only if it is written and read as unsigned.
    e.Big = std::numeric_limits<uint64_t>::max();
    e.Speed = 0.1f;
    e.Gold = 1.0 / 3.0;
    e.Name = "Kessra \xe4\xb8\xad";
    e.Sky = Weather::Rain;
    e.P2 = {1.5f, -2};
    // The first rounds to the smallest subnormal float, the second is close to the largest float,
    // and the third differs from zero only in its sign bit.
    e.P3 = {1e-45f, 3.4e38f, -0.f};
    e.P4 = {1, 2, 3, 4};
    e.Turn = Quat(0.5f, 0.5f, 0.5f, 0.5f);
    e.Tint = {0.25f, 0.5f, 0.75f, 1};
    e.Nested = {3, "n"};
    e.Shared = std::make_shared<Inner>(Inner{4, "s"});
    e.Numbers = {1, 2, 3};
    e.Records = {{5, "a"}, {6, "b"}};
    // Given out of key order; std::map sorts it, so the JSON text has "a" before "x".
    e.Table = {{"x", 1.25f}, {"a", -0.5f}};
    return e;
}

}  // namespace

TEST(Fields, ListFollowsDeclarationOrderWithBaseFieldsFirst) {
    auto& list = FieldList::Of<Everything>();
    EXPECT_EQ(list.TypeName(), "Everything");
    // Ticks from Base plus eighteen own fields make 19, which puts Target, the last one, at index
    // 18.
    ASSERT_EQ(list.Fields().size(), 19u);
    EXPECT_EQ(list.Fields()[0].Name(), "Ticks");
    EXPECT_EQ(list.IndexOf("Target"), 18);
    EXPECT_EQ(list.IndexOf("Nope"), -1);
    EXPECT_EQ(list.Find("Sky")->Type().Kind(), FieldKind::Enum);
    EXPECT_EQ(list.Find("Records")->Type().Element()->Kind(), FieldKind::Record);
}

TEST(Fields, EveryKindRoundTripsThroughJsonText) {
    Everything e = Filled();
    std::string text = ToJsonText(e);
    Everything back;
    back.Shared.reset();
    std::vector<std::string> errors;
    ASSERT_TRUE(FromJsonText(back, text, &errors)) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(back.Ticks, e.Ticks);
    EXPECT_EQ(back.Big, e.Big);
    // Compares bits rather than values, because == would accept a result that differs only in the
    // sign of zero.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.Speed), std::bit_cast<uint32_t>(e.Speed));
    EXPECT_EQ(back.Gold, e.Gold);
    EXPECT_EQ(back.Name, e.Name);
    EXPECT_EQ(back.Sky, Weather::Rain);
    EXPECT_EQ(back.P2, e.P2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::bit_cast<uint32_t>(back.P3[i]), std::bit_cast<uint32_t>(e.P3[i]));
    EXPECT_EQ(back.P4, e.P4);
    EXPECT_EQ(back.Turn, e.Turn);
    EXPECT_EQ(back.Tint, e.Tint);
    EXPECT_EQ(back.Nested.Level, 3);
    ASSERT_TRUE(back.Shared);
    EXPECT_EQ(back.Shared->Tag, "s");
    EXPECT_EQ(back.Numbers, e.Numbers);
    ASSERT_EQ(back.Records.size(), 2u);
    EXPECT_EQ(back.Records[1].Tag, "b");
    EXPECT_EQ(back.Table, e.Table);
    // Written again, the text is the same.
    EXPECT_EQ(ToJsonText(back), text);
    // Enumerations are stored as numbers, dictionaries as objects in key order.
    Json j = ToJson(e);
    EXPECT_EQ(j["Sky"].AsInt(), 5);
    EXPECT_EQ(j["Table"].Dump(), R"({"a":-0.5,"x":1.25})");
}

TEST(Fields, FloatFieldsKeepTheirBits) {
    const float values[] = {1e-45f,   3.4e38f, 0.1f,         -0.0f, std::numeric_limits<float>::max(),
                            2.5e-40f, 7.f,     7.038531e-26f};
    for (float v : values) {
        // A third worked out in double has more digits than a float can hold, so D shows whether
        // doubles are written at their full precision.
        F a{v, static_cast<double>(v) / 3}, b;
        ASSERT_TRUE(FromJsonText(b, ToJsonText(a)));
        EXPECT_EQ(std::bit_cast<uint32_t>(b.V), std::bit_cast<uint32_t>(v)) << ToJsonText(a);
        EXPECT_EQ(std::bit_cast<uint64_t>(b.D), std::bit_cast<uint64_t>(a.D));
    }
    F out;
    std::vector<std::string> errors;
    // 1e39 is a valid double but exceeds the float maximum of about 3.4e38; it must be an error
    // and not become infinity.
    EXPECT_FALSE(FromJsonText(out, R"({"V": 1e39})", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("V"), std::string::npos);
}

TEST(Fields, AbsentMembersKeepTheirValuesAndUnknownKeysAreErrors) {
    Everything e;
    e.Count = 9;
    std::vector<std::string> errors;
    // One bad key doesn't stop the read: Name and Nested.Level are stored although Nope and Extra
    // are refused. The errors come in the order of the text, and the one for Extra names the
    // record that holds it.
    EXPECT_FALSE(FromJsonText(e, R"({"Name":"n","Nope":1,"Nested":{"Level":2,"Extra":0}})", &errors));
    EXPECT_EQ(e.Count, 9);
    EXPECT_EQ(e.Name, "n");
    EXPECT_EQ(e.Nested.Level, 2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Nope"), std::string::npos);
    EXPECT_NE(errors[1].find("Nested"), std::string::npos);

    Everything lenient;
    errors.clear();
    EXPECT_TRUE(FromJsonText(lenient, R"({"Nope":1,"Count":4})", &errors, {.ignoreUnknownKeys = true}));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(lenient.Count, 4);
}

TEST(Fields, WrongValuesAreErrorsNamingTheField) {
    // The first error has to contain the text in `where`. Inner fields appear as a dotted path
    // without a list index, as in Records.Level, and a dictionary entry uses its key, as in
    // Table.k. 3000000000 is above the int maximum of 2147483647 and 1.5 has a fraction, so Count
    // refuses both. When the whole text has the wrong shape, the error names the record type.
    const struct {
        const char* json;
        const char* where;
    } cases[] = {
        {R"({"Count": "x"})", "Count"},
        {R"({"Count": 3000000000})", "Count"},
        {R"({"Count": 1.5})", "Count"},
        {R"({"Big": -1})", "Big"},
        {R"({"Flag": 1})", "Flag"},
        {R"({"P3": [1, 2]})", "P3"},
        {R"({"Sky": "Snowy"})", "Sky"},
        {R"({"Numbers": {}})", "Numbers"},
        {R"({"Records": [{"Level": "a"}]})", "Records.Level"},
        {R"({"Table": {"k": "v"}})", "Table.k"},
        {R"({"Tint": "#12345"})", "Tint"},
        {R"([1])", "Everything"},
    };
    for (const auto& c : cases) {
        Everything e;
        std::vector<std::string> errors;
        EXPECT_FALSE(FromJsonText(e, c.json, &errors)) << c.json;
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors[0].find(c.where), std::string::npos) << errors[0];
    }
    Everything e;
    std::vector<std::string> errors;
    // The text ends before the value, so this is a syntax error; its message gives the line
    // instead of a field.
    EXPECT_FALSE(FromJsonText(e, "{\"Count\": ", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line 1"), std::string::npos);
}

TEST(Fields, OtherSpellingsOfValuesRead) {
    Everything e;
    // The last two hex digits of the colour are alpha, 0x80 or 128 of 255. A vector may be an
    // object, where the absent y is 0 here, and a rotation may be three angles in degrees. A null
    // string reads as empty, and 2.0 is accepted for an int because it has no fraction.
    ASSERT_TRUE(FromJsonText(e, R"({"Tint":"#ff000080","P3":{"x":1,"z":3},"Turn":[0,180,0],"Name":null,"Count":2.0})"));
    EXPECT_FLOAT_EQ(e.Tint.a, 128.f / 255.f);
    EXPECT_EQ(e.P3, Vec3(1, 0, 3));
    // A half turn about y has a y part of 1 or -1, and both signs stand for the same rotation.
    EXPECT_NEAR(std::abs(e.Turn.y), 1.f, 1e-6f);
    EXPECT_EQ(e.Name, "");
    EXPECT_EQ(e.Count, 2);
}

TEST(Fields, EnumsParseNamesAndNumbers) {
    Kinds k;
    ASSERT_TRUE(FromJsonText(k, R"({"Kind":"Kind149","Size":"High"})"));
    EXPECT_EQ(k.Kind, BigKind::Kind149);
    EXPECT_EQ(k.Size, Small::High);
    // A number inside quotes reads like a plain number, so "-2" gives Low.
    ASSERT_TRUE(FromJsonText(k, R"({"Kind":-8,"Size":"-2"})"));
    EXPECT_EQ(k.Kind, BigKind::Kind1);
    EXPECT_EQ(k.Size, Small::Low);
    // Numbers that are no member still read (tables may hold them), unless the storage cannot hold them.
    ASSERT_TRUE(FromJsonText(k, R"({"Kind":7})"));
    EXPECT_EQ(static_cast<int>(k.Kind), 7);
    // An int8_t ends at 127, so 1000 is refused with or without quotes, and Size keeps the Low
    // read earlier.
    EXPECT_FALSE(FromJsonText(k, R"({"Size":1000})"));
    EXPECT_FALSE(FromJsonText(k, R"({"Size":"1000"})"));
    EXPECT_FALSE(FromJsonText(k, R"({"Kind":18446744073709551615})"));
    EXPECT_EQ(k.Size, Small::Low);
}

TEST(Fields, ManyMemberEnumGivesNamesBothWays) {
    auto& info = InfoOf<BigKind>();
    ASSERT_EQ(info.Members().size(), 150u);
    EXPECT_EQ(EnumName(BigKind::Kind0), "Kind0");
    EXPECT_EQ(EnumName(BigKind::Kind149), "Kind149");
    // Members have the value 2 * n - 10, all even, so -9 matches none and its name is the number
    // as text.
    EXPECT_EQ(EnumName(static_cast<BigKind>(-9)), "-9");
    BigKind k{};
    EXPECT_TRUE(ParseEnum("Kind77", k));
    EXPECT_EQ(static_cast<int>(k), 77 * 2 - 10);
    // The third argument ignores case; without it the same text is refused two lines further down.
    EXPECT_TRUE(ParseEnum("kind78", k, true));
    EXPECT_EQ(k, BigKind::Kind78);
    EXPECT_FALSE(ParseEnum("kind78", k));
    EXPECT_FALSE(ParseEnum("Kind150", k));
    // Spaces around the text are dropped and the number is taken as a value, not a position: 12 is
    // 2 * 11 - 10, hence Kind11.
    EXPECT_TRUE(ParseEnum(" 12 ", k));
    EXPECT_EQ(k, BigKind::Kind11);
    EXPECT_TRUE(IsDefined(BigKind::Kind5));
    EXPECT_FALSE(IsDefined(static_cast<BigKind>(-9)));
}

TEST(Fields, FlagSetsJoinNames) {
    // The final true makes this a set of flags: 6 is 2 + 4 and gives "X, Y", while 1 matches no
    // flag and stays a number. Parsing accepts the names in another order, 8 + 2 = 10, but one
    // unknown name fails the whole text.
    EnumInfo flags("Freeze", {{"None", 0}, {"X", 2}, {"Y", 4}, {"Z", 8}}, true);
    EXPECT_EQ(flags.ToText(6), "X, Y");
    EXPECT_EQ(flags.ToText(0), "None");
    EXPECT_EQ(flags.ToText(1), "1");
    int64_t v = 0;
    EXPECT_TRUE(flags.Parse("Z, X", v));
    EXPECT_EQ(v, 10);
    EXPECT_FALSE(flags.Parse("Z, W", v));
}

TEST(Fields, CopyDuplicatesValuesAndShareSharedRecords) {
    Everything a = Filled(), b;
    // Copy takes the destination first and the source second.
    FieldList::Of<Everything>().Copy(&b, &a);
    EXPECT_TRUE(FieldList::Of<Everything>().Equal(&a, &b));
    EXPECT_EQ(b.Shared, a.Shared);  // shared records are shared, not copied
    // Records are copied by value, so this change must not reach a, and Equal must then see the
    // difference.
    b.Records[0].Tag = "changed";
    EXPECT_EQ(a.Records[0].Tag, "a");
    EXPECT_FALSE(FieldList::Of<Everything>().Equal(&a, &b));
}

TEST(Fields, CloneMapRemapsReferencesIntoTheCopy) {
    Thing inside, insideCopy, outside;
    CloneMap map;
    // Pairs an original with its copy. Copy looks up each reference here and, when it finds the
    // original, points the new record at the copy.
    map.Add(&inside, &insideCopy);
    Everything a, b, c;
    a.Target = &inside;
    FieldList::Of<Everything>().Copy(&b, &a, &map);
    EXPECT_EQ(b.Target.Get(), &insideCopy);
    a.Target = &outside;
    FieldList::Of<Everything>().Copy(&c, &a, &map);
    EXPECT_EQ(c.Target.Get(), &outside);  // a target outside the copied subtree stays
    // With no map, references are copied as they stand.
    FieldList::Of<Everything>().Copy(&c, &a);
    EXPECT_EQ(c.Target.Get(), &outside);
}

TEST(Fields, ReferencesReadThroughTheReader) {
    struct ByName : FieldReader {
        Thing* thing = nullptr;
        // JSON holds only a name, and this turns it into an object. Returning null for a value
        // that isn't null counts as a failed read, as "window" shows below.
        Object* ResolveObject(const Json& value, const std::type_info&) override {
            return value.IsString() && value.AsString() == thing->name ? thing : nullptr;
        }
    };
    Thing t;
    t.name = "door";
    ByName reader;
    reader.thing = &t;
    Everything e;
    auto& list = FieldList::Of<Everything>();
    EXPECT_TRUE(list.FromJson(&e, Json::Parse(R"({"Target":"door"})"), reader));
    EXPECT_EQ(e.Target.Get(), &t);
    EXPECT_FALSE(list.FromJson(&e, Json::Parse(R"({"Target":"window"})"), reader));
    // A JSON null is a valid empty reference, so it clears Target and still succeeds.
    EXPECT_TRUE(list.FromJson(&e, Json::Parse(R"({"Target":null})"), reader));
    EXPECT_FALSE(e.Target);
}

TEST(Fields, AccessByNameChecksNameAndType) {
    Everything e;
    // Returns a reference into the record, so assigning to it changes Count itself. The type must
    // match exactly: asking for the int field as float throws and converts nothing.
    FieldByName<int>(e, "Count") = 5;
    EXPECT_EQ(e.Count, 5);
    EXPECT_THROW(FieldByName<float>(e, "Count"), Error);
    EXPECT_THROW(FieldByName<int>(e, "Nope"), Error);
    auto& speed = FieldList::Of<Everything>().Find("Speed")->Type();
    EXPECT_TRUE(speed.FromText(&e.Speed, " 2.5 "));
    EXPECT_EQ(e.Speed, 2.5f);
    // The decimal sign is a point, and the refused text leaves Speed at 2.5, as the next check
    // shows.
    EXPECT_FALSE(speed.FromText(&e.Speed, "2,5"));
    EXPECT_EQ(speed.ToText(&e.Speed), "2.5");
}

TEST(Fields, DeclaringAFieldTwiceIsRefused) { EXPECT_THROW(FieldList::Of<Twice>(), Error); }

// Damaged save text is an error to report, never an exception or a crash.
TEST(Fields, DamagedRecordTextOnlyGivesErrors) {
    const std::string sample = ToJsonText(Filled());
    // Characters that JSON itself uses, so a replacement often hits the structure or a number and
    // not just the inside of a string.
    const std::string alphabet = "{}[]\",:0123456789.e-tfnul#";
    // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
    RandomSource rng(11);
    int readOk = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string t = sample;
        for (int k = rng.Range(1, 4); k > 0 && !t.empty(); --k) {
            // Used directly as an index with the size as upper bound, so this relies on Range
            // leaving that bound out.
            size_t at = static_cast<size_t>(rng.Range(0, static_cast<int>(t.size())));
            char c = alphabet[static_cast<size_t>(rng.Range(0, static_cast<int>(alphabet.size())))];
            if (rng.Chance(0.5f))
                t[at] = c;
            else
                t.erase(at, 1);
        }
        Everything e;
        std::vector<std::string> errors;
        bool ok = false;
        ASSERT_NO_THROW(ok = FromJsonText(e, t, &errors)) << t;
        // The return value and the list must agree: true exactly when no error was added.
        EXPECT_EQ(ok, errors.empty()) << t;
        readOk += ok;
    }
    // Some damage is harmless, such as one digit replaced by another, so at least one text must
    // still read. A reader that refused everything would otherwise pass.
    EXPECT_GT(readOk, 0);
}

namespace {

// The default of 7 shows that a record written for an absent one is really constructed and not
// just filled with zeros.
struct Counted {
    int Count = 7;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Count", &Counted::Count);
    }
};

// Covers three ways to be absent: a null shared record, an empty optional and a null shared list.
struct Holder {
    std::shared_ptr<Counted> Nested;
    std::optional<std::string> Note;
    std::shared_ptr<std::vector<std::string>> Tags;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Nested", &Holder::Nested)("Note", &Holder::Note)("Tags", &Holder::Tags);
    }
};

}  // namespace

// Saved records write what is absent as its default, so that every field reads back with a value; everywhere
// else absent stays null and reads back absent.
TEST(Records, AbsentValuesAsNullOrAsDefaults) {
    Holder h;
    EXPECT_EQ(ToJsonText(h), R"({"Nested":null,"Note":null,"Tags":null})");
    EXPECT_EQ(ToJsonText(h, RecordWriteOptions{.absentAsDefault = true}),
              R"({"Nested":{"Count":7},"Note":"","Tags":[]})");
    // The option does not outlive the call.
    EXPECT_EQ(ToJsonText(h), R"({"Nested":null,"Note":null,"Tags":null})");

    Holder back;
    ASSERT_TRUE(FromJsonText(back, ToJsonText(h, RecordWriteOptions{.absentAsDefault = true})));
    // Written as defaults, all three come back present; that they were absent can no longer be
    // told from the text.
    ASSERT_TRUE(back.Nested && back.Tags && back.Note);
    EXPECT_EQ(back.Nested->Count, 7);
    EXPECT_TRUE(back.Tags->empty());

    Holder absent;
    ASSERT_TRUE(FromJsonText(absent, ToJsonText(h)));
    EXPECT_FALSE(absent.Nested || absent.Tags || absent.Note);
}

// A shared list is one list for every holder: copies share it, and lists are walked through the field's items.
TEST(Records, SharedListsAreSharedByCopies) {
    Holder a;
    a.Tags = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"x", "y"});
    a.Note = "kept";
    Holder b;
    FieldList::Of<Holder>().Copy(&b, &a);
    // Comparing shared pointers compares addresses, so this holds only if both records point at
    // the same list, not at equal ones.
    EXPECT_EQ(b.Tags, a.Tags);
    EXPECT_EQ(b.Note, std::optional<std::string>("kept"));
    const Field* tags = FieldList::Of<Holder>().Find("Tags");
    ASSERT_NE(tags, nullptr);
    // At gives the address of the field inside a record, and the type's Size and Item work from
    // that address. Item returns an untyped pointer, so the cast has to name the list's real
    // element type.
    EXPECT_EQ(tags->Type().Size(tags->At(&a)), 2u);
    EXPECT_EQ(*static_cast<const std::string*>(tags->Type().Item(tags->At(&a), 1)), "y");
    Holder bad;
    std::vector<std::string> errors;
    // An optional accepts null or a value of its own type; a number isn't turned into text.
    EXPECT_FALSE(FromJsonText(bad, R"({"Note":3})", &errors));
    EXPECT_FALSE(errors.empty());
}
