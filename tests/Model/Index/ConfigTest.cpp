/*
 * Loads the Config table into LConfig's static fields and checks what each field holds afterwards.
 * Most tests write a small table through the fixture, call LoadAll and then read the fields; one
 * passes rows straight to GetValue, and the last reads the game's real content. Because the fields
 * are static, a value stays until something sets it again, so LoadAll has to come before the
 * reads.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "Model/Logic/data/LConfig.h"
#include "Model/TableFixture.h"
#include "utility/Utility.h"

using Model::Logic::LConfig;

namespace {

class Config : public zn::test::TableFixture {};

}  // namespace

TEST_F(Config, LoadAllFillsEveryKeyFromTheFirstRowOfThatKey) {
    // A comma as the decimal mark elsewhere must not change how the table's numbers read.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // Three rows are traps. DropConfiguration is quoted so that its comma stays inside one cell.
    // Row 17 repeats Damage_RandomRange with 0.9, which must lose to the 0.1 of row 7, and row 18
    // spells language in lower case, which must not replace ja.
    WriteTable("Config",
               "ID,Key,Value\n"
               "1,Language,ja\n"
               "2,Damage_AttackCorrection,1.5\n"
               "3,Damage_MaxDerateScale,0.8\n"
               "4,Damage_MinDerateScale,0.05\n"
               "5,Damage_MaxCriticalScale,0.75\n"
               "6,Damage_MinCriticalScale,0.01\n"
               "7,Damage_RandomRange,0.1\n"
               "8,Damage_CriticalPunishment,2\n"
               "9,Damage_LevelDefendCoefficient,400\n"
               "10,DropConfiguration,\"5,20\"\n"
               "11,LifeRecoverDeltaTime,0.5\n"
               "12,PlatformName,Desktop\n"
               "13,Version,1.0.3\n"
               "14,IntensifyGoldBase,0.2\n"
               "15,IntensifyGoldLevel,1.3\n"
               "16,IntensifyGoldQuality,0.5\n"
               "17,Damage_RandomRange,0.9\n"
               "18,language,fr\n");
    LConfig::LoadAll();
    EXPECT_EQ(LConfig::Language, "ja");
    EXPECT_FLOAT_EQ(LConfig::Damage_AttackCorrection, 1.5f);
    EXPECT_FLOAT_EQ(LConfig::Damage_MaxDerateScale, 0.8f);
    EXPECT_FLOAT_EQ(LConfig::Damage_MinDerateScale, 0.05f);
    EXPECT_FLOAT_EQ(LConfig::Damage_MaxCriticalScale, 0.75f);
    EXPECT_FLOAT_EQ(LConfig::Damage_MinCriticalScale, 0.01f);
    EXPECT_EQ(LConfig::Damage_RandomRange, 0.1f);
    EXPECT_FLOAT_EQ(LConfig::Damage_CriticalPunishment, 2);
    EXPECT_FLOAT_EQ(LConfig::Damage_LevelDefendCoefficient, 400);
    EXPECT_EQ(LConfig::DropConfiguration, "5,20");
    EXPECT_FLOAT_EQ(LConfig::LifeRecoverDeltaTime, 0.5f);
    EXPECT_EQ(LConfig::PlatformName, "Desktop");
    EXPECT_EQ(LConfig::Version, "1.0.3");
    // The strengthening factors stay text; their readers convert them at every use.
    EXPECT_EQ(LConfig::IntensifyGoldBase, "0.2");
    EXPECT_EQ(LConfig::IntensifyGoldLevel, "1.3");
    EXPECT_EQ(LConfig::IntensifyGoldQuality, "0.5");
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(Config, AbsentKeysAndUnreadableNumbersLeaveEmptyTextAndZero) {
    // Covers three cases that all end in zero: a word where a number belongs, an empty cell, and a
    // key with no row at all, such as Damage_AttackCorrection.
    WriteTable("Config", "ID,Key,Value\n1,Damage_RandomRange,wide\n2,LifeRecoverDeltaTime,\n");
    LConfig::LoadAll();
    EXPECT_EQ(LConfig::Damage_RandomRange, 0);
    EXPECT_EQ(LConfig::LifeRecoverDeltaTime, 0);
    EXPECT_EQ(LConfig::Damage_AttackCorrection, 0);
    EXPECT_EQ(LConfig::Language, "");
    EXPECT_EQ(LConfig::Version, "");
    EXPECT_TRUE(info.empty());
}

TEST_F(Config, AMissingTableStopsTheStart) {
    std::filesystem::remove(root / "csv" / "Config.csv");
    // A missing file is an error for the caller, unlike a missing key, which quietly leaves its
    // field empty or zero.
    EXPECT_ANY_THROW(LConfig::LoadAll());
    EXPECT_EQ(LConfig::Language, "");
}

TEST_F(Config, GetValueComparesKeysExactlyAndTheFirstRowWins) {
    auto row = [](const char* key, const char* value) {
        auto r = std::make_shared<Model::Entity::EConfig>();
        r->Key = key;
        r->Value = value;
        return r;
    };
    // A and a differ only in case and are separate keys. A matches the first and third rows, and
    // the first gives 1; B matches none and gives empty text, not an error.
    const std::vector<std::shared_ptr<Model::Entity::EConfig>> rows{row("A", "1"), row("a", "2"), row("A", "3")};
    EXPECT_EQ(LConfig::GetValue(rows, "A"), "1");
    EXPECT_EQ(LConfig::GetValue(rows, "a"), "2");
    EXPECT_EQ(LConfig::GetValue(rows, "B"), "");
}

TEST(ShippedConfig, NamesALanguageAndTwoDropChances) {
    // This test does not use the fixture, so it points the storage at the source tree's content
    // itself before loading.
    Model::DAL::DStorage::SetContentRoot(std::filesystem::path(ZN_SOURCE_DIR) / "content");
    LConfig::LoadAll();
    EXPECT_FALSE(LConfig::Language.empty());
    EXPECT_FALSE(LConfig::Version.empty());
    const auto comma = LConfig::DropConfiguration.find(',');
    // The test must stop here without a comma: npos would make the first substr take the whole
    // text, and npos + 1 wraps round to 0, so the second would do the same.
    ASSERT_NE(comma, std::string::npos);
    // The first number is checked from below and the second from above; with 5,20 these are 5 and
    // 20.
    EXPECT_GE(Utility::ToInt(LConfig::DropConfiguration.substr(0, comma)), 0);
    EXPECT_LE(Utility::ToInt(LConfig::DropConfiguration.substr(comma + 1)), 100);
    EXPECT_GT(LConfig::Damage_LevelDefendCoefficient, 0);
}
