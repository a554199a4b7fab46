/*
 * Looks up interface texts by tag and maps the language names of platforms and stores to the
 * game's own tags. The text tests write a LanguageInfo table with one column per language, set the
 * configured or the chosen language, and read through LLanguageInfo::GetValue. The mapping tests
 * need no table, and the last test checks the list of tables that hold translatable text.
 */
#include <gtest/gtest.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LanguageTable.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/TableFixture.h"

using Model::Logic::LConfig;
using Model::Logic::LLanguageInfo;

namespace {

class Language : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The second row has only an English cell, which gives a known tag without text in the
        // other languages.
        WriteTable("LanguageInfo",
                   "ID,Tag,en,zh_CN,ja\n"
                   "1,ui_1675,Start,开始,スタート\n"
                   "2,ui_2,Quit,,\n");
    }
    // The player chooses a language in the settings; until then the configured one is taken into them.
    static void Choose(const std::string& language) {
        Model::DAL::GameSettingManager::Instance().GameSetting->Language = language;
    }
};

}  // namespace

TEST_F(Language, ATagReadsTheCellOfTheCurrentLanguageChosenAtEachLookup) {
    // Nothing has been chosen in the settings at this point, so the configured language decides;
    // after Choose the settings win, although LConfig still says ja.
    LConfig::Language = "ja";
    EXPECT_EQ(LLanguageInfo::GetValue("ui_1675"), "スタート");
    Choose("en");
    EXPECT_EQ(LLanguageInfo::GetValue("ui_1675"), "Start");
    Choose("zh_CN");
    // The Chinese check follows the same setting as the lookup, so both change together.
    EXPECT_TRUE(Model::Logic::LGame::CurrentLanguageIsChinese());
    EXPECT_EQ(LLanguageInfo::GetValue("ui_1675"), "开始");
    // An empty cell is empty text.
    EXPECT_EQ(LLanguageInfo::GetValue("ui_2"), "");
}

TEST_F(Language, UnknownTagsComeBackUnchangedAndUnknownLanguagesGiveNoText) {
    LConfig::Language = "en";
    EXPECT_EQ(LLanguageInfo::GetValue("ui_999"), "ui_999");
    // An empty tag is also an unknown one, and coming back unchanged means empty text.
    EXPECT_EQ(LLanguageInfo::GetValue(std::string_view()), "");
    // Without a configured language no column is named, so no text is found.
    LConfig::Language = "";
    EXPECT_FALSE(Model::Logic::LGame::CurrentLanguageIsChinese());
    // A known tag without a language column gives nullopt, which callers can tell from the empty
    // text of an empty cell. An unknown tag still comes back as itself, even with no language.
    EXPECT_EQ(LLanguageInfo::GetValue("ui_1675"), std::nullopt);
    EXPECT_EQ(LLanguageInfo::GetValue("ui_999"), "ui_999");
}

TEST_F(Language, RowsAreCachedByTagAndADuplicateTagKeepsTheFirstRow) {
    log.Expect("twice");
    // Replaces the table from SetUp before the first lookup, since rows are cached once read.
    WriteTable("LanguageInfo", "ID,Tag,en\n1,ui_1,First\n2,ui_1,Second\n");
    LConfig::Language = "en";
    EXPECT_EQ(LLanguageInfo::GetValue("ui_1"), "First");
    // The log entry names the repeated tag, so the faulty row can be found in the table.
    EXPECT_TRUE(log.Saw("ui_1"));
}

TEST_F(Language, PlatformCodesAndStoreNamesMapToLanguageTags) {
    const struct {
        const char* code;
        // All the Chinese codes, even zh_CN, lead to zh_TW. Codes without an entry, such as fr,
        // empty text and the upper-case EN, end at en.
        const char* tag;
    } google[] = {{"zh", "zh_TW"}, {"en", "en"},       {"tw", "zh_TW"},    {"ja", "ja"},
                  {"ko", "ko"},    {"zh_CN", "zh_TW"}, {"zh_HK", "zh_TW"}, {"zh_TW", "zh_TW"},
                  {"fr", "en"},    {"", "en"},         {"EN", "en"}};
    for (const auto& [code, tag] : google) EXPECT_EQ(LLanguageInfo::GoogleToGameLanguage(code), tag) << code;

    const struct {
        const char* tag;
        const char* steam;
        // Each row gives one game tag with the name each of the two stores uses for it; some
        // differ, such as koreana and korean for ko.
        const char* gog;
    } stores[] = {{"zh_CN", "schinese", "chinese (simplified)"},
                  {"en", "english", "english"},
                  {"es", "spanish", "spanish"},
                  {"ru", "russian", "russian"},
                  {"zh_TW", "tchinese", "chinese (traditional)"},
                  {"fi", "finnish", "finnish"},
                  {"fr", "french", "french"},
                  {"de", "german", "german"},
                  {"ja", "japanese", "japanese"},
                  {"pt", "portuguese", "portuguese"},
                  {"pt_BR", "brazilian", "portuguese (brazilian)"},
                  {"ko", "koreana", "korean"}};
    for (const auto& [tag, steam, gog] : stores) {
        EXPECT_EQ(LLanguageInfo::SteamToGameLanguage(steam), tag);
        EXPECT_EQ(LLanguageInfo::GogToGameLanguage(gog), tag);
    }
    // The two stores fall back differently: an unknown or empty name gives zh_CN for Steam and en
    // for GOG.
    EXPECT_EQ(LLanguageInfo::SteamToGameLanguage("klingon"), "zh_CN");
    EXPECT_EQ(LLanguageInfo::SteamToGameLanguage(""), "zh_CN");
    EXPECT_EQ(LLanguageInfo::GogToGameLanguage("klingon"), "en");
    EXPECT_EQ(LLanguageInfo::GogToGameLanguage(""), "en");
    // Names are compared with their case, so English misses the entry english and gets the
    // fallback zh_CN.
    EXPECT_EQ(LLanguageInfo::SteamToGameLanguage("English"), "zh_CN");

    // Only five languages are listed, so a store name can map to a tag, such as es, that is not
    // among them.
    EXPECT_EQ(LLanguageInfo::ListAllLanguage(), (std::vector<std::string>{"zh_CN", "zh_TW", "en", "ja", "ko"}));
}

TEST_F(Language, TablesWithTextFieldsAreKnownByTheirNames) {
    using Model::Logic::LanguageTable;
    // The whole table name has to match, with its case: Prop and props are not Props, and the
    // field entry Props_ID_Name is not a table name.
    const struct {
        const char* table;
        bool has;
    } cases[] = {{"Props", true},
                 {"Config", false},
                 {"GameEvent", true},
                 {"FormulaStoreName", true},
                 {"WeaponUpgrade", true},
                 {"PromptKeyEvent", true},
                 {"Prop", false},
                 {"props", false},
                 {"", false},
                 {"Props_ID_Name", false}};
    for (const auto& [table, has] : cases) EXPECT_EQ(LanguageTable::IsLanguageTable(table), has) << table;
    // Entries join table, ID and field with underscores. The first, the one at index 49 and the
    // last are pinned, so an entry added or removed before index 49 moves it and fails the test.
    EXPECT_EQ(LanguageTable::TableFields.front(), "FormulaStoreName_ID_FormulaStoreName");
    EXPECT_EQ(LanguageTable::TableFields[49], "WeaponUpgrade_ID_Description");
    EXPECT_EQ(LanguageTable::TableFields.back(), "PromptKeyEvent_ID_Paramet3|EventName=StorySay");
}
