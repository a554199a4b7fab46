/*
 * Pins down the text form of the saved records: which members are written and in what order, what
 * absent values turn into, and which texts are refused. StoredRecord::ToText writes a record and
 * StoredRecord::FromText reads one, giving null when the text is no valid record. Members() looks
 * at the written side alone, while ReadBack() sends a record through both directions. Reading is
 * lenient about missing, unknown and null members but strict about wrong types, and the last two
 * tests mark that border.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMAchievement.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "engine/core/Json.h"
#include "support/LogWatch.h"

using namespace Model::InstanceModel;
using Model::DAL::StoredRecord;

namespace {

// Writes a default-constructed T and collects the member names from the parsed text. The names
// come in the order in which the parsed object is walked, so the order checks rely on zn::Json
// keeping members as they stand in the text.
template <class T>
std::vector<std::string> Members() {
    std::vector<std::string> names;
    const zn::Json json = zn::Json::Parse(StoredRecord::ToText(T{}));
    for (auto& [k, v] : json.AsObject()) names.push_back(k);
    return names;
}

using Names = std::vector<std::string>;

// The seven names that records built on IMObjectBase write before their own.
const Names kObjectBase = {"Name", "IsTrigger", "IsDead", "Tag", "Type", "SaveGlobalStatus", "Value"};

// Puts a record's own names behind the shared ones: Base({"GateList"}) gives eight names with
// "GateList" last.
Names Base(Names more) {
    Names all = kObjectBase;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Sends a record through text and back. If reading fails, the check is reported and a default T is
// returned, so the caller can go on without touching a null pointer; comparisons that fail after
// that are a consequence of the first failure.
template <class T>
T ReadBack(const T& record) {
    auto back = StoredRecord::FromText<T>(StoredRecord::ToText(record), "test");
    EXPECT_NE(back, nullptr);
    return back ? *back : T{};
}

}  // namespace

// Every stored record writes exactly its stored fields, in declaration order, base fields first.
TEST(StoredForm, EveryRecordWritesItsFieldsInOrder) {
    // The record name serves the failure message; the comparison is between the two name lists.
    struct Case {
        const char* record;
        Names actual, expected;
    };
    // A stored field that is added, renamed, removed or moved has to be matched in its row here.
    // Members missing from a row live in memory alone: IMOtherStatus has KeyCodeList and
    // UIKeyUpdateSignal, yet writes just the plan number, MaxTiaoZhan and the three mappings.
    // IMKilledCharGate expects no names at all, as it is written as an empty object.
    const Case cases[] = {
        {"IMObjectBase", Members<IMObjectBase>(), kObjectBase},
        {"IMGame",
         Members<IMGame>(),
         {"ID",
          "TeachGateIndex",
          "DifficultyLevel",
          "NewDifficultyType",
          "DifficultWeeklyNum",
          "BackGroundMusic",
          "NotNeedGuide",
          "GameVersion",
          "GameModel",
          "GameTimeLength",
          "BossBattleTime",
          "InBoosBattle",
          "DeadTimes",
          "WeeklyNum",
          "ReStart",
          "WeatherStatus",
          "MapStatusList",
          "RoleStatusList",
          "RandomLockList",
          "GuideAlreadyList",
          "PreWeeklyPlayerStatus",
          "KilledTotalNum",
          "DeadTotalNum",
          "FarthestArrivalGate",
          "FarthestArrivalBlock",
          "MaxLicense",
          "GitReceived"}},
        {"IMStage",
         Members<IMStage>(),
         {"Name", "ObjectStatusList", "MoveBoxStatusList", "MapGridList", "TreasureBoxInfoList", "BlockList",
          "DropPropsList"}},
        {"IMStageMoveBox", Members<IMStageMoveBox>(), Base({"PositionX", "PositionY", "PositionZ", "ParentName"})},
        {"IMStageTreasureBox", Members<IMStageTreasureBox>(),
         Base({"IndicatorNum", "m_Indicator1_MinField", "m_Indicator1_MaxField", "m_Indicator2_MinField",
               "m_Indicator2_MaxField", "m_Indicator3_MinField", "m_Indicator3_MaxField"})},
        {"IMStageProps", Members<IMStageProps>(),
         Base({"PropsID", "Quality", "Num", "CheckRange", "RandomPropsList", "IsItForSale", "PositionX", "PositionY"})},
        {"IMStageMapBlock", Members<IMStageMapBlock>(), {"Name", "PositionX", "PositionY", "PositionZ", "OutName"}},
        {"IMMapGrid", Members<IMMapGrid>(), {"Name", "StartX", "StartY", "Width", "Height", "HaveBeenTo"}},
        {"IMStageWeather",
         Members<IMStageWeather>(),
         {"CurrentMinute",    "CurrentHour",           "CurrentDay",        "CurrentMonth",  "CurrentYear",
          "CurrentWeather",   "CurrentTemperature",    "IsTimeStoped",      "DayLength",     "NightLength",
          "RobotLampIsOpen",  "AmbientLightIntensity", "SunLightIntensity", "SunLightColor", "AmbientLightColor",
          "WeatherType",      "SunPosition",           "SunRotation",       "FogMode",       "FogDensity",
          "FogStartDistance", "FogEndDistance",        "ShowStartDistance", "FogColor",      "CameraClearFlags",
          "CameraBackground", "SunShaftsPosition",     "CameraOffset",      "SunShadowType"}},
        {"IMRandomLock", Members<IMRandomLock>(), {"EntityID", "Num1", "Num2", "Num3", "Num4"}},
        {"IMCampFavorability",
         Members<IMCampFavorability>(),
         {"campType", "campType1", "campType2", "campType3", "campType4", "campType5", "campType6", "campType7",
          "campType8", "campType9", "campType10"}},
        {"IMGameTable",
         Members<IMGameTable>(),
         {"ID", "MapName", "Tag", "SaveTime", "PlayTime", "PlayerLevel", "PlayerHp", "Upgrade", "Jobtitle", "CupType",
          "Gold", "GameModel", "WeeklyNum", "Screenshot", "NewDifficultyType"}},
        {"IMGameTableList", Members<IMGameTableList>(), {"List"}},
        {"IMGameSetting",
         Members<IMGameSetting>(),
         {"MainVolume",    "MusicVolume",   "EffetVolume",      "ResolutionRatioW",    "ResolutionRatioH",
          "FullScreen",    "SSHO",          "DynamicFuzzy",     "GraphicsQuality",     "isVBlank",
          "Language",      "LanguageSound", "PlatformLanguage", "ShakeTheHandle",      "AntiAliasing",
          "TiaoZhanIsOld", "RegistedUsers", "ReceivedGift",     "ResurrectionCoinNum", "ResurrectionAdTodayTimes"}},
        {"IMAchievementData", Members<IMAchievementData>(), {"AchievementList"}},
        {"IMAchievement", Members<IMAchievement>(), {"ID", "Value", "IsFinished", "IsNew", "StringValue"}},
        {"IMRole", Members<IMRole>(),
         Base({"ID",
               "RoleID",
               "Species",
               "NickName",
               "SideNum",
               "DramaCamp",
               "CurHP",
               "CurMP",
               "CurTime",
               "Level",
               "Experience",
               "Gold",
               "PositionX",
               "PositionY",
               "PositionZ",
               "IsForword",
               "MasteryNum",
               "CanTwiceJump",
               "CanTripleJump",
               "CanAbsorbGold",
               "CanExcutorQE",
               "isRecoverMotion",
               "RecoverMotionName",
               "LevelUpCount",
               "CharIllustrationCount",
               "CharIllustrationAddCount",
               "AchievementCount",
               "MaterialAddCount",
               "MaterialAddStatusID",
               "KilledCharByCampStateCount",
               "FightAttribute",
               "OtherAddHPLimit",
               "MaxTreatmentPotionNum",
               "MaxPow",
               "EntityLimitAdd",
               "KilledCharRecord",
               "TaskList",
               "PropsList",
               "ShortcutKeyList",
               "EquipmentList",
               "SkillCastList",
               "RoleFavorabilityList",
               "PassiveSkillsList",
               "FightAttributeList",
               "OpenMasteryList",
               "SelectedDramaItemList",
               "InteractionCoolingList",
               "KilledCharIllustratedList",
               "MaterialList",
               "KilledCharCampList",
               "EquipmentPassiveSkillsList",
               "OtherWeaponList",
               "FunctionaList",
               "LicenseList",
               "EquipmentUpgradeList",
               "HairColor"})},
        {"IMRoleTask", Members<IMRoleTask>(), {"ID", "TaskTemplateID", "State", "ExcuteList", "LastTime"}},
        {"IMRoleTaskExcute",
         Members<IMRoleTaskExcute>(),
         {"PlayerTaskID", "TaskTemplateStepID", "TargetValue", "TargetNum"}},
        {"IMRoleSkillCast",
         Members<IMRoleSkillCast>(),
         {"CastType",
          "CastRange",
          "ComboType",
          "Index",
          "CommandID",
          "SkillID",
          "SkillCode",
          "EmphasisID",
          "LastEmphasisStatusID",
          "CurrentCoolingTime",
          "IsEnable",
          "IsLianZhao",
          "DisplayGroup",
          "CanConfigure",
          "IsCheckJumpState",
          "IsNew",
          "WeaponName",
          "IsInherentSkills",
          "Tag",
          "CurrentUse",
          "CastCount",
          "InherentSkillsOrder"}},
        {"IMRoleShortcutKey", Members<IMRoleShortcutKey>(), {"Key", "IsSelected", "Position", "PropsID", "Num"}},
        {"IMRoleFavorability", Members<IMRoleFavorability>(), {"ID", "FavorabilityNum"}},
        {"IMRoleOtherWeapon",
         Members<IMRoleOtherWeapon>(),
         {"PropsID", "SkillCode", "KeyCode", "CastCount", "CurrentCastTime"}},
        {"IMRoleFunctional", Members<IMRoleFunctional>(), {"EntityID", "Level", "CurrentUse"}},
        {"IMRoleLicense", Members<IMRoleLicense>(), {"LicenseID", "CupType"}},
        {"IMRoleEquipmentUpgrade",
         Members<IMRoleEquipmentUpgrade>(),
         {"Type", "PropsID", "PropsSignal", "AttackAddition", "Level", "CurrentUse", "SubType"}},
        {"IMRoleMagicChip", Members<IMRoleMagicChip>(), {"PropsID", "Pow", "Level", "RolePropsID"}},
        {"InteractionCooling", Members<InteractionCooling>(), {"Type", "Cooling"}},
        {"KillCharCampInfo", Members<KillCharCampInfo>(), {"Camp", "KillNum", "DropInfo"}},
        {"IMIntensifyMaterial", Members<IMIntensifyMaterial>(), {"MaterialID", "Num", "AttributeName"}},
        {"IMKilledCharRecord", Members<IMKilledCharRecord>(), Base({"GateList"})},
        {"IMKilledCharGate", Members<IMKilledCharGate>(), {}},
        {"IMOtherStatus",
         Members<IMOtherStatus>(),
         {"HandlePlan", "MaxTiaoZhan", "Plan0Mapping", "Plan1Mapping", "Plan2Mapping"}},
        {"IMRoleAttribute",
         Members<IMRoleAttribute>(),
         {"LifeLimit",
          "LifeRevertSpeed",
          "EnergyLimit",
          "EnergyRevertSpeed",
          "Attack",
          "Defend",
          "Tolerance",
          "Sunder",
          "CriticalStrikeOdds",
          "Critical",
          "Penetrate",
          "PenetrateScale",
          "MoveSpeed",
          "Jump1Height",
          "CanJump2",
          "Jump2Height",
          "SwordDamageAdd",
          "BlowDamageAdd",
          "EnergyDamageAdd",
          "SwordDamageDerate",
          "BlowDamageDerate",
          "EnergyDamageDerate",
          "ChaosDamageAdd",
          "ChaosDamageDerate",
          "AttackScale",
          "DefendScale",
          "LifeLimitScale",
          "ArmorType",
          "SATK",
          "attrList"}},
        {"IMRoleProps",
         Members<IMRoleProps>(),
         {"ID", "PropID", "Num", "Type", "EquippedPart", "quality", "Attribute", "IsNew", "Level",
          "IntensifyMaterialLog", "IntensifyLevelMaterialLog", "GateID"}},
        {"IMRoleEquipment",
         Members<IMRoleEquipment>(),
         {"ID", "PropsID", "Num", "PropsPassiveSkillIDs", "Slot", "Type", "Attribute", "Quality", "Level", "CurrentUse",
          "Pow", "IntensifyMaterialLog", "IntensifyLevelMaterialLog"}},
    };
    // EXPECT rather than ASSERT, so one differing record does not hide the rows after it.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.record;
}

TEST(StoredForm, DefaultsEnumerationsAndAbsentRecordsAreWrittenAsTheyRead) {
    IMGame game;
    const zn::Json j = zn::Json::Parse(StoredRecord::ToText(game));
    // Enumerations are written as their numbers, not their names.
    EXPECT_EQ(j["DifficultyLevel"], zn::Json(1));
    EXPECT_EQ(j["NewDifficultyType"], zn::Json(1));
    EXPECT_EQ(j["GameModel"], zn::Json(1));
    // An empty list is written as an empty array and a text without content as "", so both members
    // are still present in the text.
    EXPECT_EQ(j["DifficultWeeklyNum"], zn::Json::MakeArray());
    EXPECT_EQ(j["BackGroundMusic"], zn::Json(""));
    // An absent nested record is written as a new one.
    EXPECT_TRUE(j["WeatherStatus"].IsObject());
    // The offset is one text with its three parts joined by asterisks, not an array or an object.
    EXPECT_EQ(j["WeatherStatus"]["CameraOffset"], zn::Json("0*2.2*0"));
    EXPECT_EQ(j["MaxLicense"]["LicenseID"], zn::Json(0));
    // The nested role is filled with a new role's defaults, here CurHP 1, and not with an empty
    // object.
    EXPECT_EQ(j["PreWeeklyPlayerStatus"]["CurHP"], zn::Json(1));

    auto back = ReadBack(game);
    // ASSERT stops the test here, because the lines below follow this pointer.
    ASSERT_NE(back.WeatherStatus, nullptr);
    EXPECT_EQ(back.WeatherStatus->AmbientLightIntensity, 1.0);
    EXPECT_EQ(back.WeatherStatus->SunLightIntensity, 1.0);
    EXPECT_EQ(back.WeatherStatus->CameraOffset, "0*2.2*0");
    EXPECT_EQ(back.WeatherStatus->CameraClearFlags, 1);
    ASSERT_NE(back.MaxLicense, nullptr);
    // 300 is the Gold a new role starts with. It arrives through the text, since the game was
    // written with a new role in this place.
    EXPECT_EQ(back.PreWeeklyPlayerStatus->Gold, 300.0);

    IMRole role;
    role.HairColor = HairColor::Red;
    role.Species = static_cast<decltype(role.Species)>(3);
    const zn::Json r = zn::Json::Parse(StoredRecord::ToText(role));
    // Red is stored as 5. Renumbering HairColor would therefore change what existing saves mean.
    EXPECT_EQ(r["HairColor"], zn::Json(5));
    EXPECT_EQ(r["CanExcutorQE"], zn::Json(true));
    EXPECT_TRUE(r["FightAttribute"].IsObject());
    EXPECT_TRUE(r["KilledCharRecord"].IsObject());
    // An item without its own attribute set, and without its list of attribute texts.
    IMRoleProps props;
    const zn::Json p = zn::Json::Parse(StoredRecord::ToText(props));
    EXPECT_TRUE(p["Attribute"].IsObject());
    // The absent attribute set is written as a new one, and the absent list inside it as an empty
    // array, so neither turns into null.
    EXPECT_EQ(p["Attribute"]["attrList"], zn::Json::MakeArray());
    IMRoleEquipment worn;
    // Here the absent value becomes an empty text, not null and not an empty array.
    EXPECT_EQ(zn::Json::Parse(StoredRecord::ToText(worn))["PropsPassiveSkillIDs"], zn::Json(""));
    IMGameSetting setting;
    // A language that was never set is stored as "", so after reading, "not set" and "empty" can
    // no longer be told apart. Code that uses the language has to treat both alike.
    EXPECT_EQ(zn::Json::Parse(StoredRecord::ToText(setting))["Language"], zn::Json(""));
}

TEST(StoredForm, NumbersReadBackExactly) {
    IMGameTable entry;
    // Doubles of this size are 128 apart, so passing the value through a double on the way would
    // change its last digits.
    entry.SaveTime = 637'294'011'107'654'321;  // beyond a double's exact range
    // The sum is 0.30000000000000004, not 0.3. It takes 17 significant digits to bring back the
    // same double, so a writer that rounds to fewer fails here.
    entry.Upgrade = 0.1 + 0.2;
    auto back = ReadBack(entry);
    EXPECT_EQ(back.SaveTime, entry.SaveTime);
    EXPECT_EQ(back.Upgrade, entry.Upgrade);
    // Looks for the plain digits in the text, which rules out an exponent or a rounded form even
    // if the reader could make up for it.
    EXPECT_NE(StoredRecord::ToText(entry).find("637294011107654321"), std::string::npos);

    IMRoleSkillCast cast;
    // Picked for awkward conversions: 1/3 has no short decimal form, 16777217 is one above 2^24
    // and is already rounded to 16777216 as a float, 1e-38 lies below the smallest normal float,
    // and denorm_min is the smallest positive float there is.
    for (float f : {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-38f, -2.5e12f, std::numeric_limits<float>::denorm_min()}) {
        cast.CurrentCoolingTime = f;
        // Compared for equality without a tolerance, because repeated saving and loading must not
        // make values drift.
        EXPECT_EQ(ReadBack(cast).CurrentCoolingTime, f);
    }
    IMStageWeather weather;
    // The literal has more digits than a double can hold. What has to survive is the double it was
    // rounded to, which is why the check compares with the member and not with the literal.
    weather.FogDensity = 0.0123456789012345678;
    weather.CurrentYear = 2020;
    auto w = ReadBack(weather);
    EXPECT_EQ(w.FogDensity, weather.FogDensity);
    EXPECT_EQ(w.CurrentYear, 2020.0);
}

TEST(StoredForm, WhatIsNotStoredComesBackEmpty) {
    IMGame game;
    // One entry is put in, so that an empty dictionary after reading shows it was dropped rather
    // than never filled.
    game.IMCampFavorabilityDictionary[Model::Entity::CampType{}] = std::make_shared<IMCampFavorability>();
    auto role = std::make_shared<IMRole>();
    auto gate = std::make_shared<IMKilledCharGate>();
    // Values other than zero, so that the zeros checked after reading prove that these three were
    // not stored.
    gate->GateID(4);
    gate->CurKilledNum(3);
    gate->TotalNum(9);
    // A filled gate next to a new one: both have to come out as {}, whatever they hold.
    role->KilledCharRecord->GateList = {gate, std::make_shared<IMKilledCharGate>()};
    auto task = std::make_shared<IMRoleTask>();
    task->ExcuteList.push_back(std::make_shared<IMRoleTaskExcute>());
    role->TaskList.push_back(task);
    auto cast = std::make_shared<IMRoleSkillCast>();
    cast->ComboType = "Air:A1";
    // The range is asked for before the key changes from "Air:A1" to "A1". Anything the object may
    // keep from this call must not reach the stored text, or the copy would still answer Air.
    EXPECT_EQ(cast->GetSpaceRange(), Model::Entity::SpaceRange::Air);
    cast->ComboType = "A1";
    role->SkillCastList->push_back(cast);
    game.RoleStatusList.push_back(role);

    const std::string text = StoredRecord::ToText(game);
    // The gates lose their content but not their places, so the list keeps its length of two.
    EXPECT_NE(text.find(R"("GateList":[{},{}])"), std::string::npos);
    // The whole text is searched, nested records included, so the name may not turn up at any
    // depth.
    EXPECT_EQ(text.find("IMCampFavorabilityDictionary"), std::string::npos);
    EXPECT_EQ(text.find("ReceiveTime"), std::string::npos);
    auto back = ReadBack(game);
    EXPECT_TRUE(back.IMCampFavorabilityDictionary.empty());
    auto& gates = back.RoleStatusList.at(0)->KilledCharRecord->GateList;
    // The size has to hold before gates[0] is used below, hence ASSERT.
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_EQ(gates[0]->GateID(), 0);
    EXPECT_EQ(gates[0]->CurKilledNum(), 0);
    EXPECT_EQ(gates[0]->TotalNum(), 0);
    // The range is worked out again from the combo key after reading.
    EXPECT_EQ(back.RoleStatusList.at(0)->SkillCastList->at(0)->GetSpaceRange(), Model::Entity::SpaceRange::Ground);
    // Lists nested in lists are stored as well: game, role, task and then the task's single step.
    EXPECT_EQ(back.RoleStatusList.at(0)->TaskList.at(0)->ExcuteList.size(), 1u);
}

TEST(StoredForm, ReadingKeepsDefaultsForMissingMembersAndSkipsUnknownOnes) {
    zn::test::LogWatch watch;
    // Three cases in one text: CurHP is given, Bogus is unknown at the top level, and X is unknown
    // inside a nested record. The unknown ones are passed over whatever their type, here an array
    // and a number.
    auto role =
        StoredRecord::FromText<IMRole>(R"({"CurHP":5,"Bogus":[1,2],"FightAttribute":{"Attack":7,"X":1}})", "test");
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->CurHP, 5);
    // Gold is not in the text, so the value a new role has stays in place.
    EXPECT_EQ(role->Gold, 300.0);
    EXPECT_TRUE(role->CanExcutorQE);
    // The text holds no ID, so the role keeps the one it got when it was created, 36 characters
    // long like a hyphenated GUID. A role read from text without an ID is thus never left with an
    // empty one.
    EXPECT_EQ(role->ID.size(), 36u);
    // A partly given nested record is still read: Attack is taken although its neighbour X is
    // unknown.
    EXPECT_EQ(role->FightAttribute->Attack, 7);
    EXPECT_NE(role->KilledCharRecord, nullptr);
    // A member written as null keeps its default too.
    auto game = StoredRecord::FromText<IMGame>(R"({"WeatherStatus":null,"PreWeeklyPlayerStatus":null,"ID":null})", "t");
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->PreWeeklyPlayerStatus, nullptr);
    // Null for the ID does not clear it either; the game keeps the ID it was created with.
    EXPECT_FALSE(game->ID.empty());
    // Empty text gives no record at all, in contrast to an object with members missing, which
    // gives one filled with defaults.
    EXPECT_EQ(StoredRecord::FromText<IMRole>("", "test"), nullptr);
}

TEST(StoredForm, TextThatIsNoRecordReadsAsNothing) {
    // The first three are valid JSON but no object, and the fourth is cut short. The others each
    // have one bad member: text or a fraction for a whole number, an object for a list, null or a
    // number as a list item, an enumeration by name, a number above the 32-bit limit of
    // 2147483647, an array for a record, and 1 for a boolean. Null is refused inside a list
    // although it is accepted as a member's value.
    const char* texts[] = {
        "[]",
        "5",
        "\"x\"",
        "{",
        "{\"CurHP\":\"many\"}",
        "{\"CurHP\":1.5}",
        "{\"TaskList\":{}}",
        "{\"TaskList\":[null]}",
        "{\"TaskList\":[5]}",
        "{\"HairColor\":\"Green\"}",
        "{\"CurHP\":99999999999}",
        "{\"FightAttribute\":[]}",
        "{\"IsTrigger\":1}",
    };
    for (const char* text : texts) {
        // Declared inside the loop so that a message left by the previous text cannot satisfy the
        // check below.
        std::string error;
        // One bad member makes the whole read fail; a half-filled role is not returned.
        EXPECT_EQ(StoredRecord::FromText<IMRole>(text, "test", &error), nullptr) << text;
        // A caller that passes an error string must be told something whenever null comes back.
        // The argument can be left out, as the other tests do.
        EXPECT_FALSE(error.empty()) << text;
    }
}
