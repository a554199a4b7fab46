#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Model/Content/ContentCheck.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/data/LanguageTable.h"
#include "Model/TableFixture.h"
#include "support/LogWatch.h"
#include "ui/Front/Page_Gift.h"

using namespace zn::test::content;

namespace {

const std::filesystem::path kContent = std::filesystem::path(ZN_SOURCE_DIR) / "content";

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

class ContentChecks : public zn::test::TableFixture {};

}  // namespace

// Every table shipped in content/ loads through its record type without a conversion error and names only
// columns that the record has.
TEST(ContentTables, EveryShippedTableLoadsCleanly) {
    const auto problems = LoadProblems(kContent);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The start-up reads the shipped tables through the game's own indexes, and what the rows look up on first use
// is there: no log line, no failure.
TEST(ContentTables, TheStartUpReadsTheShippedTablesAndTheirLookupsFindRows) {
    using namespace Model::Entity;
    using Model::Logic::LBase;
    using Model::Logic::LObjectIndex;
    Model::DAL::DStorage::SetContentRoot(kContent);
    zn::test::LogWatch log;
    LObjectIndex::InitAllIndex();
    Model::DAL::DBase::LoadAllDataToCache();

    auto roles = LBase::ListAll<ERole>();
    ASSERT_FALSE(roles.empty());
    for (size_t i = 0; i < roles.size(); ++i) {
        ERole& role = roles[i];
        EXPECT_EQ(role.FightAttribute()->OwnerID, role.ID) << role.RoleName;
        EXPECT_FALSE(role.LevelModelList().empty()) << role.RoleName;
        EXPECT_TRUE(LObjectIndex::GetRoleBaseAttributeByRoleName(role.RoleName)) << role.RoleName;
        EXPECT_NO_THROW((void)role.GetActionConfigList()) << role.RoleName;
        for (const auto& cast : LObjectIndex::ListRoleSkillCastInitByCharName(role.RoleName))
            EXPECT_TRUE(LObjectIndex::GetSkillByCharNameCode(role.RoleName, cast->SkillID))
                << role.RoleName << " " << cast->SkillID;
    }
    auto skills = LBase::ListAll<ESkills>();
    // Skill clips end in their code; a state of the gate road that carries frame events (warping in) has none.
    for (size_t i = 0; i < skills.size(); ++i) {
        if (!skills[i].IsSkillClip() && !skills[i].HasNoOwnMotion()) continue;
        EXPECT_GT(skills[i].GetSkillCode(), 0) << skills[i].ClipName;
    }
    auto tasks = LBase::ListAll<ETask>();
    for (size_t i = 0; i < tasks.size(); ++i) EXPECT_FALSE(tasks[i].ExcuteList().empty()) << tasks[i].ID;
    auto gates = LBase::ListAll<EGate>();
    for (size_t i = 0; i < gates.size(); ++i)
        EXPECT_FALSE(LObjectIndex::ListGateObjByGateID(gates[i].ID).empty()) << gates[i].Name;
    EXPECT_TRUE(LObjectIndex::GetDropModeByPropsID(500)->PropsID == 500);
    EXPECT_TRUE(log.Unexpected().empty()) << Joined(log.Unexpected());
}

TEST(ContentTables, EveryShippedIdPointsAtARow) {
    const auto problems = ReferenceProblems(kContent);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The items the game hands out by fixed ids (the starter gift) are items of the tables, with names.
TEST(ContentTables, TheItemsGivenByFixedIdsHaveRowsAndNames) {
    Tables tables(kContent);
    const std::set<std::string> items = tables.Keys("Props", "ID");
    const Table& props = tables.Get("Props");
    const std::set<std::string> tags = tables.Keys("LanguageInfo", "Tag");
    for (int id : Page_Gift::kGiftItems) {
        ASSERT_TRUE(items.contains(std::to_string(id))) << "item " << id << " has no row";
        for (size_t r = 0; r < props.rows.size(); ++r)
            if (props.Cell(r, "ID") == std::to_string(id)) {
                EXPECT_TRUE(tags.contains(props.Cell(r, "Name"))) << "item " << id << " has no name";
                EXPECT_TRUE(tags.contains(props.Cell(r, "Description"))) << "item " << id << " has no description";
            }
    }
}

// The upgrade page shows a weapon level's text beside the next one's, so two levels of one weapon that shared a
// text would read the same under "Now" and "Next". Only the first level may leave it empty: it then reads as forged.
TEST(ContentTables, EachWeaponLevelSaysWhatItGives) {
    Tables tables(kContent);
    const Table& levels = tables.Get("WeaponUpgrade");
    const std::set<std::string> tags = tables.Keys("LanguageInfo", "Tag");
    std::map<std::string, std::set<std::string>> texts;
    for (size_t r = 0; r < levels.rows.size(); ++r) {
        const std::string weapon = levels.Cell(r, "PropsSignal") + " level " + levels.Cell(r, "Level");
        const std::string text = levels.Cell(r, "Description");
        if (text.empty()) {
            EXPECT_EQ(levels.Cell(r, "Level"), "1") << weapon << " has no text";
            continue;
        }
        EXPECT_TRUE(tags.contains(text)) << weapon << " names the tag " << text << ", which has no texts";
        EXPECT_TRUE(texts[levels.Cell(r, "PropsSignal")].insert(text).second) << weapon << " repeats " << text;
    }
    EXPECT_FALSE(texts.empty());
}

// Every tag that a text field of the shipped tables names has its texts in each language the game offers.
TEST(ContentTables, EveryShippedTextTagIsTranslated) {
    Tables tables(kContent);
    const Table& language = tables.Get("LanguageInfo");
    std::set<std::string> tags;
    for (size_t r = 0; r < language.rows.size(); ++r) {
        tags.insert(language.Cell(r, "Tag"));
        for (const char* column : {"en", "zh_CN", "zh_TW", "ja", "ko"})
            EXPECT_FALSE(language.Cell(r, column).empty()) << language.Cell(r, "Tag") << " has no " << column;
    }
    for (std::string_view field : Model::Logic::LanguageTable::TableFields) {
        if (field.find('|') != std::string_view::npos) continue;  // event parameters of one event kind only
        const auto at = field.find("_ID_");
        const std::string table(field.substr(0, at)), column(field.substr(at + 4));
        const Table& t = tables.Get(table);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            const std::string tag = t.Cell(r, column);
            EXPECT_TRUE(tag.empty() || tags.contains(tag)) << table << " " << t.Cell(r, "ID") << " " << column
                                                           << " names the tag " << tag << ", which has no texts";
        }
    }
    // Tags the game asks for by name, and the speaker plates of the dialogue.
    for (const char* tag : {"FirstGetEquipment", "FirstGetBook", "FirstGetBurnsProps", "FirstUpgrade", "findallmagic",
                            "FirstMeetBalcony", "FirstMeetMultistepSwitch", "item_1", "ui_1675"})
        EXPECT_TRUE(tags.contains(tag)) << tag;
    for (const char* attr : {"LifeLimitScale",
                             "AttackScale",
                             "DefendScale",
                             "Tolerance",
                             "Sunder",
                             "Critical",
                             "CriticalStrikeOdds",
                             "Penetrate",
                             "PenetrateScale",
                             "Attack",
                             "Defend",
                             "SwordDamageAdd",
                             "BlowDamageAdd",
                             "EnergyDamageAdd",
                             "SwordDamageDerate",
                             "BlowDamageDerate",
                             "EnergyDamageDerate",
                             "EnergyRevertSpeed",
                             "MoveSpeed",
                             "ArmorType",
                             "SATK",
                             "LifeLimit",
                             "ChaosDamageAdd",
                             "ChaosDamageDerate",
                             "LifeRevertSpeed"})
        EXPECT_TRUE(tags.contains(std::string("Attr_") + attr)) << attr;
    const Table& dramas = tables.Get("Drama");
    for (size_t r = 0; r < dramas.rows.size(); ++r) {
        const std::string name = dramas.Cell(r, "TalkNickName");
        EXPECT_TRUE(name.empty() || tags.contains("say_" + name)) << "say_" << name;
    }
}

// What the game reads by fixed ids and keys when it starts and the heroine is first loaded.
TEST(ContentTables, TheSampleWorldHasWhatAFirstRunReads) {
    Tables tables(kContent);
    const auto config = tables.Keys("Config", "Key");
    for (const char* key : {"Language", "Version", "Damage_AttackCorrection", "Damage_MaxDerateScale",
                            "Damage_MinDerateScale", "Damage_MaxCriticalScale", "Damage_MinCriticalScale",
                            "Damage_RandomRange", "Damage_LevelDefendCoefficient", "DropConfiguration",
                            "LifeRecoverDeltaTime", "IntensifyGoldBase", "IntensifyGoldLevel", "IntensifyGoldQuality"})
        EXPECT_TRUE(config.contains(key)) << key;

    const Table& roles = tables.Get("Role");
    bool heroine = false;
    for (size_t r = 0; r < roles.rows.size(); ++r)
        if (roles.Cell(r, "ID") == "540") {
            heroine = true;
            EXPECT_EQ(roles.Cell(r, "RoleName"), "Zirireve");
            EXPECT_EQ(roles.Cell(r, "Type"), "Player");
            EXPECT_EQ(roles.Cell(r, "SideNum"), "Player");
        }
    EXPECT_TRUE(heroine);
    // She starts with one jump: no second jump from her attributes or her movement values.
    const Table& moving = tables.Get("RoleBaseAttributeList");
    for (size_t r = 0; r < moving.rows.size(); ++r)
        if (moving.Cell(r, "RoleName") == "Zirireve") {
            EXPECT_EQ(std::stod(moving.Cell(r, "m_ExtraJumpingLimit")), 0);
            // A brisk run (power / 461 units a second), and a ladder climb slower than it.
            const double run = std::stod(moving.Cell(r, "m_MovePower")) / 461;
            EXPECT_GE(run, 6.0);
            EXPECT_LE(run, 7.0);
            EXPECT_GT(std::stod(moving.Cell(r, "m_ClimbForce")), 1.0);
            EXPECT_LT(std::stod(moving.Cell(r, "m_ClimbForce")), run);
        }
    // Whoever moves at all moves at least a unit a second, at about the pace its animation is made for.
    for (size_t r = 0; r < moving.rows.size(); ++r) {
        const double power = std::stod(moving.Cell(r, "m_MovePower"));
        const double pace = std::stod(moving.Cell(r, "m_StandardRunVelocity"));
        if (power == 0) continue;
        EXPECT_GE(power / 461, 1.0) << moving.Cell(r, "RoleName");
        EXPECT_LT(std::abs(power / 461 - pace), pace * 0.5) << moving.Cell(r, "RoleName");
    }

    // The starting weapon, the wardrobe granted at every load (hair and fashion pieces) and the first potion.
    const Table& props = tables.Get("Props");
    std::map<std::string, size_t> item;
    for (size_t r = 0; r < props.rows.size(); ++r) item[props.Cell(r, "ID")] = r;
    ASSERT_TRUE(item.contains("118"));
    EXPECT_EQ(props.Cell(item["118"], "EquippedPart"), "Weapon");
    EXPECT_FALSE(props.Cell(item["118"], "Model").empty());
    for (const char* hair : {"400", "399", "396", "394"}) {
        ASSERT_TRUE(item.contains(hair)) << hair;
        EXPECT_EQ(props.Cell(item[hair], "EquippedPart"), "Hair") << hair;
    }
    for (const char* fashion : {"395", "393"}) {
        ASSERT_TRUE(item.contains(fashion)) << fashion;
        EXPECT_EQ(props.Cell(item[fashion], "EquippedPart"), "Fashion") << fashion;
    }
    ASSERT_TRUE(item.contains("6"));
    EXPECT_GT(std::stod(props.Cell(item["6"], "HPRecover")), 0);
    // Every weapon has a model to lie in the world as; gold has a range to add.
    for (size_t r = 0; r < props.rows.size(); ++r) {
        if (props.Cell(r, "EquippedPart") == "Weapon" || props.Cell(r, "Type") == "OtherWeapon") {
            EXPECT_FALSE(props.Cell(r, "Model").empty()) << props.Cell(r, "ID");
        }
        if (props.Cell(r, "Type") == "Gold") {
            EXPECT_GT(std::stoi(props.Cell(r, "BornMaxGold")), 0);
        }
    }

    // The enhancements a new record starts with, and the potion count that fits its stack.
    const Table& enhancements = tables.Get("FunctionalEnhancement");
    std::set<std::string> ids;
    for (size_t r = 0; r < enhancements.rows.size(); ++r) {
        ids.insert(enhancements.Cell(r, "ID"));
        const int top = std::stoi(enhancements.Cell(r, "MaxLevel"));
        for (int level = 1; level <= top; ++level) {
            const std::string value = enhancements.Cell(r, "Level" + std::to_string(level) + "Value");
            EXPECT_NO_THROW((void)std::stoi(value)) << enhancements.Cell(r, "ID") << " level " << level;
        }
        if (enhancements.Cell(r, "ID") == "1") {
            const int potions = std::stoi(enhancements.Cell(r, "Level1Value"));
            EXPECT_GE(potions, 1);
            EXPECT_GE(std::stoi(props.Cell(item["6"], "PropsMaxNum")), potions);
        }
    }
    for (const char* id : {"1", "2", "3", "4", "6", "7", "9", "10", "11"}) EXPECT_TRUE(ids.contains(id)) << id;

    // Gates: the first ones by name and id, each with all three difficulties and a place on the journey.
    const Table& gates = tables.Get("Gate");
    std::set<std::string> names;
    for (size_t r = 0; r < gates.rows.size(); ++r) {
        names.insert(gates.Cell(r, "Name"));
        for (const char* factor : {"AttackDifficulty", "DefendDifficulty", "LifeDifficulty"})
            EXPECT_GT(std::stod(gates.Cell(r, factor)), 0) << gates.Cell(r, "Name") << " " << factor;
        EXPECT_GT(std::stoi(gates.Cell(r, "Order")), 0) << gates.Cell(r, "Name");
    }
    EXPECT_TRUE(names.contains("Silent_Creek"));
    EXPECT_TRUE(names.contains("StarRiver town"));
    EXPECT_TRUE(tables.Keys("Gate", "ID").contains("41"));
    EXPECT_TRUE(tables.Keys("DropModel", "ModelName").contains("World"));
}

// The checks themselves: a small content folder with one fault of each kind.
TEST_F(ContentChecks, ADanglingIdIsReported) {
    WriteTable("Role", "ID,RoleName,LevelMode,InitEquipment\n1,Hero,Hero,\"5|9|\"\n2,Imp,Imp,\n");
    WriteTable("RoleLevel", "ID,ModelName,Level,DropModel\n1,Hero,1,\n2,Imp,1,Imp_Drop\n");
    WriteTable("RoleBaseAttributeList", "ID,RoleName\n1,Hero\n2,Imp\n");
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID\n1,Role,1\n2,Role,2\n3,SkillMastery,1\n");
    WriteTable("Props", "ID,Name\n5,a\n");
    WriteTable("DropModel", "ID,ModelName,PropsID\n1,Imp_Drop,5\n2,Imp_Drop,0\n");
    WriteTable("Skills", "ID,ClipName,CharName,EventID\n1,CS_Cut_1001,Hero,\"1,,2\"\n");
    WriteTable("ModelEvents", "ID\n1\n");
    WriteTable("Gate", "ID,Name,CanGoGates\n1,A,2\n2,B,\"1|3\"\n");
    WriteTable("GateObject",
               "ID,GateID,Name,Type,Paramet1,Paramet2\n"
               "1,1,Born,PlayerBorn,Hero,\n"
               "2,1,Spawn,NPCBorn,False,Imp:lv1:10|Ghost:lv1:5\n"
               "3,4,Tip,TipsTrigger,2,7\n");
    WriteTable("TaskExcute", "ID,TaskID,ExcuteType,TargetValue,TargetNum\n1,1,KillMonster,Imp,1\n");
    WriteTable("Task", "ID,AutoHandover\n1,False\n");

    const auto problems = ReferenceProblems(root);
    const std::string all = Joined(problems);
    // Each fault once, and nothing for the ids that stand: 5, 0, empty pieces, Imp, the gates 1 and 2.
    for (const char* fault : {
             "Role 1 InitEquipment names 9, which no Props row has as ID",
             "FightRoleAttribute 3 OwnerID names 1, which no SkillMastery row has as ID",
             "Skills 1 EventID names 2, which no ModelEvents row has as ID",
             "Gate 2 CanGoGates names 3, which no Gate row has as ID",
             "GateObject 2 Paramet2 names Ghost, which no Role row has as RoleName",
             "GateObject 3 GateID names 4, which no Gate row has as ID",
             "GateObject 3 Paramet2 names 7, which no Tips row has as ID",
         })
        EXPECT_NE(all.find(fault), std::string::npos) << fault << "\nin:\n" << all;
    EXPECT_EQ(problems.size(), 7u) << all;

    // Mending the faults leaves nothing to report.
    WriteTable("Role", "ID,RoleName,LevelMode,InitEquipment\n1,Hero,Hero,\"5|\"\n2,Imp,Imp,\n");
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID\n1,Role,1\n2,Role,2\n");
    WriteTable("Skills", "ID,ClipName,CharName,EventID\n1,CS_Cut_1001,Hero,1\n");
    WriteTable("Gate", "ID,Name,CanGoGates\n1,A,2\n2,B,1\n");
    WriteTable("Tips", "ID,Content\n7,t\n");
    WriteTable("GateObject",
               "ID,GateID,Name,Type,Paramet1,Paramet2\n"
               "1,1,Born,PlayerBorn,Hero,\n"
               "2,1,Spawn,NPCBorn,False,Imp:lv1:10\n"
               "3,2,Tip,TipsTrigger,2,7\n");
    EXPECT_TRUE(ReferenceProblems(root).empty()) << Joined(ReferenceProblems(root));
}

TEST_F(ContentChecks, RolesStepsAndCastsThatCannotWorkAreReported) {
    WriteTable("Role", "ID,RoleName,LevelMode\n1,Hero,Hero\n2,Imp,Imp\n");
    WriteTable("RoleLevel", "ID,ModelName,Level\n1,Hero,1\n2,Imp,2\n");
    WriteTable("RoleBaseAttributeList", "ID,RoleName\n1,Hero\n");
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID\n1,Role,1\n2,Props,2\n");
    WriteTable("Skills", "ID,ClipName,CharName\n1,CS_Cut_1001,Hero\n");
    WriteTable("RoleSkillCastInit", "ID,RoleName,ComboType,SkillID\n1,Hero,Ground:1,1001\n2,Hero,Ground:1,1002\n");
    WriteTable("GateObject", "ID,GateID,Name,Type,Paramet2\n1,0,Spawn,NPCBorn,Imp:lv2:1|Imp:lv3:1\n");
    WriteTable("Task", "ID,AutoHandover\n1,True\n2,False\n");
    WriteTable("CharFightActionModel", "ID\n1\n2\n");
    WriteTable("CharFightActionStep", "ID,ModelID,MinHP,MaxHP\n1,1,0,0.5\n2,1,0.5,1\n3,2,0,1\n4,2,0.5,1\n");
    WriteTable("TaskExcute",
               "ID,TaskID,ExcuteType,TargetValue,TargetNum\n"
               "1,2,FinishTask,1,0\n"
               "2,2,PlayerUseSkill,\"1001,1009\",0\n"
               "3,2,SpendMoney,,0\n"
               "4,2,SpendMoney,,2\n");
    const auto problems = ReferenceProblems(root);
    const std::string all = Joined(problems);
    for (const char* fault : {
             "Role 2 has no FightRoleAttribute row",
             "Role 2 has no RoleBaseAttributeList row",
             "Role 2 has no level 1 row",
             "GateObject 1 spawns Imp at level 3, which its level model has no row for",
             "RoleSkillCastInit 2 casts code 1002, which no skill of Hero has",
             "TaskExcute 1 waits for task 1, which is handed over as soon as it is finished",
             "TaskExcute 2 waits for skill code 1009, which no skill has",
             "TaskExcute 3 has no target and counts as reached at once",
             "CharFightActionStep 3 and 4 of model 2 cover the same life",
         })
        EXPECT_NE(all.find(fault), std::string::npos) << fault << "\nin:\n" << all;
    EXPECT_EQ(problems.size(), 9u) << all;
}

TEST_F(ContentChecks, TheLoadCheckReportsAnUnknownColumnAndACellThatDoesNotConvert) {
    log.Expect("类型失败！");
    WriteTable("Role", "ID,RoleName,DisableDistance,Nmae\n1,Hero,,x\n");
    WriteTable("Gate", "ID,Name\n1,A\n");
    WriteTable("Mystery", "ID\n1\n");
    WriteTable("Tips", "ID,Content\n1,a,\n");  // one cell wider than the header
    const auto problems = LoadProblems(root);
    const std::string all = Joined(problems);
    EXPECT_NE(all.find("Role: the record has no column Nmae"), std::string::npos) << all;
    EXPECT_NE(all.find("Role: "), all.rfind("Role: ")) << "the empty float cell is reported too:\n" << all;
    EXPECT_NE(all.find("DisableDistance"), std::string::npos) << all;
    EXPECT_NE(all.find("Mystery: no record type reads it"), std::string::npos) << all;
    EXPECT_NE(all.find("Tips: "), std::string::npos) << all;
    EXPECT_EQ(all.find("Gate:"), std::string::npos) << all;
}
