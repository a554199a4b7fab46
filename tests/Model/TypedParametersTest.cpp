/*
 * Checks how the text of a table cell turns into a typed ParamValue under a type name and a
 * default. Single values come first, then lists, whose text is cut at | into items and at * into
 * fields. The later tests cover descriptors, comma-separated texts that give a parameter slot its
 * name, type, default and description, and through which the slot of another row is read. A failed
 * reading hands back the default and writes an information line; the fixture counts these lines
 * from the start of the test, so an expected total includes all calls before it.
 */
#include <gtest/gtest.h>

#include <random>

#include "Model/Entity/EParametModel.h"
#include "Model/Entity/ESkillEventModel.h"
#include "Model/Logic/data/LParametModel.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/gate/LGame.h"
#include "TableFixture.h"
#include "engine/core/Random.h"

using Model::Entity::EParametModel;
using Model::Entity::FightActionStep;
using Model::Entity::KeyValue;
using Model::Logic::OneParamet;
using Model::Logic::ParamAs;
using Model::Logic::ParamValue;

namespace {

class TypedParameters : public zn::test::TableFixture {
protected:
    // The default keeps the type it was given with, so 7 is an int and 2.5f a float, and whether a
    // default can be used depends on that type.
    ParamValue Read(std::optional<std::string_view> value, std::string_view type, const ParamValue& def) {
        return OneParamet::GetParametValue(value, type, def);
    }
    // Counts failures of all types. It stands still while ShowLogInfo is off, because no line is
    // written then.
    int FailureLines() const { return InfoLinesWith(" GetParametValue 转换到"); }
};

}  // namespace

TEST_F(TypedParameters, NumbersAndFlagsFallBackByTheirOwnRules) {
    // Blank text gives the default for int and float, but unreadable text gives the default for
    // int and 0 for float and double. As a flag, 1 gives the default while 0 gives false. A vector
    // short of a part becomes all zero and not the default, and a part that cannot be read becomes
    // 0 by itself.
    const struct {
        const char* value;
        const char* type;
        ParamValue def, expected;
    } cases[] = {
        {"3", "int", 7, 3},
        {"", "int", 7, 7},
        {"  ", "int", 7, 7},
        {"word", "int", 7, 7},
        {"1,000", "int", 7, 1000},
        {"word", "float", 2.5f, 0.f},
        {" ", "float", 2.5f, 2.5f},
        {"1.25", "float", 2.5f, 1.25f},
        {"abc", "double", 4.0, 0.0},
        {"2e2", "double", 4.0, 200.0},
        {"1", "bool", false, false},
        {"1", "bool", true, true},
        {"TRUE", "bool", false, true},
        {"0", "bool", true, false},
        {" false ", "bool", true, false},
        {"", "string", std::string("d"), std::string("d")},
        {"x", "string", std::string("d"), std::string("x")},
        {"1*2", "vector3", zn::Vec3(5), zn::Vec3(0)},
        {"1*2*3", "vector3", zn::Vec3(5), zn::Vec3(1, 2, 3)},
        {"1*x*3.5", "vector3", zn::Vec3(5), zn::Vec3(1, 0, 3.5f)},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.value, c.type, c.def), c.expected) << c.type << " " << c.value;
    EXPECT_EQ(FailureLines(), 0);
    // A missing value is treated like an empty one.
    EXPECT_EQ(Read(std::nullopt, "int", 7), ParamValue(7));
}

TEST_F(TypedParameters, AFallbackWithoutAUsableDefaultLogsAndGivesTheDefault) {
    // With no default given the result is empty, and the line says so.
    EXPECT_EQ(Read("word", "int", std::monostate{}), ParamValue());
    // A float is no usable default for an int. It is handed back unchanged all the same, so a
    // caller can get another type than the one it named.
    EXPECT_EQ(Read("word", "int", 2.5f), ParamValue(2.5f));
    EXPECT_EQ(Read("", "float", std::monostate{}), ParamValue());
    EXPECT_EQ(Read("maybe", "bool", std::monostate{}), ParamValue());
    // One line for each of the four calls above.
    EXPECT_EQ(FailureLines(), 4);
    EXPECT_EQ(InfoLinesWith("word GetParametValue 转换到int失败no default given"), 1);
    Model::Logic::LGame::ShowLogInfo = false;
    Read("word", "int", std::monostate{});
    EXPECT_EQ(FailureLines(), 4);
}

// A name outside the known set gives an empty value and not the default 5. Names are compared with
// their case, so Int is unknown while int is not.
TEST_F(TypedParameters, UnknownTypeNamesGiveNoValueWithoutALine) {
    for (const char* type : {"enum", "list<int>", "list<monsterobj>", "list<vectorfield>", "Int", "vector"})
        EXPECT_EQ(Read("1", type, 5), ParamValue()) << type;
    EXPECT_EQ(FailureLines(), 0);
}

TEST_F(TypedParameters, ListsSplitItemsAndFields) {
    using Texts = std::vector<std::string>;
    // A list of texts keeps empty items, so empty text is a list with one empty item.
    EXPECT_EQ(ParamAs<Texts>(Read("a||b", "list<string>", Texts{})), (Texts{"a", "", "b"}));
    EXPECT_EQ(ParamAs<Texts>(Read("", "list<string>", Texts{})), (Texts{""}));
    using Vectors = std::vector<zn::Vec3>;
    EXPECT_EQ(ParamAs<Vectors>(Read("", "list<vector3>", Vectors{})), Vectors{});
    // Lists of other types drop empty items, and fields beyond the needed ones are ignored: the 9
    // is lost and || makes no third vector.
    EXPECT_EQ(ParamAs<Vectors>(Read("1*2*3*9||4*5*6", "list<vector3>", Vectors{})), (Vectors{{1, 2, 3}, {4, 5, 6}}));
    // The * must be there, but the text after it may be empty: b* is a pair with an empty value.
    EXPECT_EQ(ParamAs<std::vector<KeyValue>>(Read("a*1|b*", "list<keyvalue>", std::vector<KeyValue>{})),
              (std::vector<KeyValue>{{"a", "1"}, {"b", ""}}));
    // Two * in a row hold an empty field, which still counts, so Calm stays the fourth.
    EXPECT_EQ(ParamAs<std::vector<FightActionStep>>(
                  Read("0*0.5*Roar*Rage|0.5*1**Calm", "list<fightactionstep>", std::vector<FightActionStep>{})),
              (std::vector<FightActionStep>{{0, 0.5f, "Roar", "Rage"}, {0.5f, 1, "", "Calm"}}));
    EXPECT_EQ(FailureLines(), 0);
}

TEST_F(TypedParameters, AnItemShortOfAFieldMakesTheWholeListTheDefault) {
    const auto doors = ParamAs<std::vector<AutoOpenDoor>>(
        Read("Lever*1*2||Plate*3*4", "list<autoopendoor>", std::vector<AutoOpenDoor>{}));
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[1].SwitchName, "Plate");
    EXPECT_EQ(doors[1].SwitchStep, 3);
    EXPECT_EQ(doors[1].DoorStep, 4);
    std::vector<AutoOpenDoor> fallback(1);
    fallback[0].SwitchName = "default";
    // Each text has one item that is short of a field or holds an unreadable number. Items that
    // could be read, such as 1*2*3, are given up with it. A short vector inside a list fails the
    // list, whereas a single short vector becomes zero.
    const struct {
        const char* value;
        const char* type;
    } broken[] = {{"Lever*1", "list<autoopendoor>"},
                  {"Lever*x*2", "list<autoopendoor>"},
                  {"1*2*3|4*5", "list<vector3>"},
                  {"a", "list<keyvalue>"},
                  {"0*1*Roar", "list<fightactionstep>"}};
    // The default is an int here and comes back as it is, which shows that no half-read list is
    // returned.
    for (auto& b : broken) EXPECT_EQ(Read(b.value, b.type, 9), ParamValue(9)) << b.value;
    EXPECT_EQ(ParamAs<std::vector<AutoOpenDoor>>(Read("Lever*1", "list<autoopendoor>", fallback))[0].SwitchName,
              "default");
    // Five from the loop and one from the reading with the fallback list.
    EXPECT_EQ(FailureLines(), 6);
    // Lever*1 was read twice, once in the loop and once with the fallback.
    EXPECT_EQ(InfoLinesWith("Lever*1 GetParametValue 转换到list<autoopendoor>失败"), 2);
}

TEST_F(TypedParameters, SkillItemsReadNineFieldsAndDrawTheirHeight) {
    zn::Random::Seed(3);
    using Skills = std::vector<NPCSkillCommands>;
    // The nine fields are, in order, the command, the delay, the bounds in X, the bounds in Y, the
    // two flags and the time-out.
    const auto skills =
        ParamAs<Skills>(Read("Slash*0.5*1*2*3*4*False*True*6|Kick*1*0*1*2*2*true*false*0", "list<skill>", Skills{}));
    ASSERT_EQ(skills.size(), 2u);
    const NPCSkillCommands& s = skills[0];
    EXPECT_EQ(s.SkillCommand, "Slash");
    EXPECT_EQ(s.NextSkillDelayTime, 0.5f);
    EXPECT_EQ(s.MinAttackX, 1.f);
    EXPECT_EQ(s.MaxAttackX, 2.f);
    EXPECT_EQ(s.MinAttackY, 3.f);
    EXPECT_EQ(s.MaxAttackY, 4.f);
    // The height is not in the text: it is drawn between the two Y bounds, here 3 and 4, so two
    // readings of one text can differ unless the seed is set again.
    EXPECT_GE(s.AttackHeight, 3.f);
    EXPECT_LE(s.AttackHeight, 4.f);
    EXPECT_FALSE(s.IsNormal);
    EXPECT_TRUE(s.IsPrior);
    EXPECT_EQ(s.TimeOutTime, 6.f);
    EXPECT_EQ(s.Index, 0);
    // Both Y bounds are 2, which leaves one possible height.
    EXPECT_EQ(skills[1].AttackHeight, 2.f);
    EXPECT_TRUE(skills[1].IsNormal);
    // The same seed draws the same heights.
    zn::Random::Seed(3);
    // Slash is the first item in both texts, so its height is the first draw after the seed.
    EXPECT_EQ(ParamAs<Skills>(Read("Slash*0.5*1*2*3*4*False*True*6", "list<skill>", Skills{}))[0].AttackHeight,
              s.AttackHeight);

    Skills fallback(1);
    // Eight fields are one too few, so the list with one default item comes back.
    EXPECT_EQ(ParamAs<Skills>(Read("Slash*0.5*1*2*3*4*False*True", "list<skill>", fallback)).size(), 1u);
    EXPECT_EQ(FailureLines(), 1);
    // The value held is the int default 1, and asking for it as a list of skills throws.
    EXPECT_THROW(ParamAs<Skills>(Read("x", "int", 1)), zn::Error);
}

TEST_F(TypedParameters, DescriptorsDecodeTheirSlots) {
    EParametModel model;
    // Name, type, default and description are the first four pieces; a fifth is ignored. A
    // description therefore ends at its first comma.
    model.Paramet1 = "Damage,int,10,how much life the hit takes,extra";
    model.Paramet2 = "Effect,string,,name of the effect";
    model.Paramet4 = "Short,int,1";
    EXPECT_EQ(model.ParametCount(), 20);
    auto first = model.GetParamet(0, "Paramet");
    ASSERT_TRUE(first);
    // The index counts from 0, but the field names count from 1.
    EXPECT_EQ(first->FieldName, "Paramet1");
    EXPECT_EQ(first->Name, "Damage");
    EXPECT_EQ(first->Type, "int");
    EXPECT_EQ(first->DefaultValue, "10");
    EXPECT_EQ(first->Description, "how much life the hit takes");
    EXPECT_EQ(first->SubType, nullptr);
    // The prefix only builds the field name. The text still comes from the model's second slot,
    // whose default is empty.
    EXPECT_EQ(model.GetParamet(1, "Param")->FieldName, "Param2");
    EXPECT_EQ(model.GetParamet(1, "Param")->DefaultValue, "");
    EXPECT_FALSE(model.GetParamet(2, "Paramet"));  // empty
    EXPECT_FALSE(model.GetParamet(3, "Paramet"));  // three pieces
    EXPECT_FALSE(model.GetParamet(-1, "Paramet"));
    EXPECT_FALSE(model.GetParamet(20, "Paramet"));
    // Slots that hold text are counted, even the fourth, which has too few pieces to be decoded.
    EXPECT_EQ(model.GetRealParametCount(), 3);
    model.Paramet3 = "Later,int,0,added after counting";
    // The count is taken once and kept, so a slot filled afterwards does not show in it.
    EXPECT_EQ(model.GetRealParametCount(), 3);

    // A descriptor reads the described slot of an event row by name.
    EParametModel row;
    row.Paramet1 = "25";
    row.Paramet2 = "Spark";
    // The model supplies the type int and the row the text 25.
    EXPECT_EQ(model.GetParametValue(row, 0, 0), ParamValue(25));
    EXPECT_EQ(model.GetParametValue(row, 1, std::string()), ParamValue(std::string("Spark")));
    // The fourth slot has no usable descriptor, so the default comes back.
    EXPECT_EQ(model.GetParametValue(row, 3, 8), ParamValue(8));
}

TEST_F(TypedParameters, DescriptorRowsAreFoundByKindIgnoringCase) {
    WriteTable("ParametModel",
               "ID,Group,ModelName,Paramet1\n1,SkillEvent,HPChange,\"Damage,int,0,life\"\n2,Other,HPChange,\n");
    // Group and name must both match. The second row has the same ModelName under another group
    // and must not be found.
    for (auto [group, name] : {std::pair{"skillevent", "hpchange"}, {"SKILLEVENT", "HPCHANGE"}}) {
        auto row = Model::Logic::LParametModel::GetByModelName(group, name);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->ID, 1);
        EXPECT_EQ(row->GetParamet(0, "Paramet")->Type, "int");
    }
    EXPECT_FALSE(Model::Logic::LParametModel::GetByModelName("SkillEvent", "Missing"));
}

TEST_F(TypedParameters, SkillEventDescriptionsListTheirPieces) {
    Model::Entity::ESkillEventModel m;
    m.Param1 = "Damage,int,10";
    m.Param3 = "Effect,string,";
    EXPECT_EQ(m.GetParam(1), (std::vector<std::string>{"Damage", "int", "10"}));
    // An empty slot gives a list with one empty text, not an empty list.
    EXPECT_EQ(m.GetParam(2), (std::vector<std::string>{""}));
    EXPECT_EQ(m.GetType(1), (std::vector<std::string>{"string", "int", "string"}));
    EXPECT_THROW(m.GetParam(11), zn::Error);
    EXPECT_THROW(m.GetType(3), zn::Error);
}

TEST_F(TypedParameters, TheReaderSurvivesMutatedAndTruncatedText) {
    const char* samples[] = {"Slash*0.5*1*2*3*4*False*True*6|Kick*1*0*1*2*2*true*false*0",
                             "Lever*1*2||Plate*3*4",
                             "1*2*3|4*5*6",
                             "0*0.5*Roar*Rage",
                             " -12 ",
                             "1e3",
                             "TRUE"};
    const char* types[] = {"int",
                           "float",
                           "double",
                           "bool",
                           "string",
                           "vector3",
                           "list<string>",
                           "list<vector3>",
                           "list<skill>",
                           "list<keyvalue>",
                           "list<autoopendoor>",
                           "list<fightactionstep>"};
    // Holds the separators, parts of numbers and a zero byte. Its length is taken with sizeof,
    // since a search for the end would stop at that zero byte.
    const char alphabet[] = "*|,.-e1 \0x";
    // The fixed seed makes each run try the same texts, so a failure can be repeated.
    std::mt19937 rng(5);
    Model::Logic::LGame::ShowLogInfo = false;
    for (int round = 0; round < 4000; ++round) {
        std::string text = samples[rng() % std::size(samples)];
        // The bound is drawn again at each pass, and there are one to four edits. The loop stops
        // once a cut has emptied the text, because the remainder by a size of 0 is undefined.
        for (int e = 0; e < 1 + static_cast<int>(rng() % 4) && !text.empty(); ++e) {
            const size_t at = rng() % text.size();
            if (rng() % 3 == 0)
                text.resize(at);
            else
                text[at] = alphabet[rng() % (sizeof(alphabet) - 1)];
        }
        const char* type = types[rng() % std::size(types)];
        const ParamValue def = 1;
        const ParamValue got = Read(text, type, def);
        // All the type names above are known and the default is not empty, so an empty result
        // would mean that a reading neither succeeded nor fell back.
        EXPECT_FALSE(std::holds_alternative<std::monostate>(got)) << type << " " << text;
    }
}
