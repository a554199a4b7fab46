/*
 * Reads the csv tables under a content folder and returns a line of text for each problem found,
 * without stopping at the first. ReferenceProblems walks the list in References, cutting cells
 * into pieces and looking these up in a column of the target table, and then makes the checks that
 * need more than one lookup, such as skill codes and levels. LoadProblems runs the game's own
 * table loading and gathers what it logs or throws; it leaves the loader's content root set to the
 * given folder. Both get raw cells through Tables, which keeps the tables it has read.
 */
#pragma once
// Checks over a content folder's tables: that each loads through its record type without a conversion error and
// names only columns the record has, and that every id or name a row gives points at a row that exists. The
// reference checks read the cells as written, so they see a table exactly as a designer wrote it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Model/DAL/DBase.h"
#include "Model/DAL/DStorage.h"
#include "Model/Entity/TableRecords.h"
#include "Quarn/Csv/CsvStreamReader.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace zn::test::content {

// One table's cells by column name; a table without a file has no rows.
struct Table {
    // Column name to position in a row, taken from the header.
    std::map<std::string, int> columns;
    std::vector<std::vector<std::string>> rows;

    bool Has(std::string_view column) const { return columns.contains(std::string(column)); }
    std::string Cell(size_t row, std::string_view column) const {
        auto it = columns.find(std::string(column));
        // A row may be shorter than the header. Its missing cells read as empty, and so do those
        // of a column the table lacks, so callers need no check of their own.
        if (it == columns.end() || static_cast<size_t>(it->second) >= rows[row].size()) return {};
        return rows[row][static_cast<size_t>(it->second)];
    }
};

class Tables {
public:
    explicit Tables(std::filesystem::path root) : dir_(std::move(root) / "csv") {}

    // The returned reference stays good while further tables are read, because a std::map does not
    // move its entries. ReferenceProblems relies on this when it holds several tables at once.
    const Table& Get(const std::string& name) {
        auto it = cache_.find(name);
        if (it != cache_.end()) return it->second;
        // The entry is made before the file is opened, so a missing or empty file is remembered as
        // an empty table and not tried again.
        Table& t = cache_[name];
        std::ifstream in(dir_ / (name + ".csv"), std::ios::binary);
        if (!in) return t;
        std::ostringstream text;
        text << in.rdbuf();
        auto csv = Quarn::Csv::CsvStreamReader::FromText(text.str());
        const auto& raw = csv.GetRawData();
        if (raw.empty()) return t;
        // The first line names the columns. If a name stands there twice, the later position wins.
        for (size_t c = 0; c < raw[0].size(); ++c) t.columns[raw[0][c]] = static_cast<int>(c);
        // Row 0 is the first line below the header, so row numbers here never include it.
        t.rows.assign(raw.begin() + 1, raw.end());
        return t;
    }
    // Every value of one column, for looking names and ids up.
    std::set<std::string> Keys(const std::string& table, const std::string& column) {
        // A set, so repeated values fall together. If the table has rows but lacks the column, the
        // set holds just the empty string, and any name looked up in it counts as missing.
        std::set<std::string> out;
        const Table& t = Get(table);
        for (size_t r = 0; r < t.rows.size(); ++r) out.insert(t.Cell(r, column));
        return out;
    }

private:
    std::filesystem::path dir_;
    std::map<std::string, Table> cache_;
};

// How a cell holds what it points at.
using Pieces = std::vector<std::string> (*)(const std::string&);
// These functions may return empty pieces; ReferenceProblems passes over them, so an empty cell is
// no problem by itself.
inline std::vector<std::string> Whole(const std::string& s) { return {s}; }
inline std::vector<std::string> Bars(const std::string& s) { return text::Split(s, '|'); }
inline std::vector<std::string> Commas(const std::string& s) { return text::Split(s, ','); }
inline std::vector<std::string> Hashes(const std::string& s) { return text::Split(s, '#'); }
// Skill groups "#"-separated, ids in a group "*"-separated.
inline std::vector<std::string> Groups(const std::string& s) { return text::SplitAny(s, "#*"); }
// "Ground:12": the skill id after the range. A typed command in its place ("Ground:↓↘→J": arrows and the attack
// keys) names no row.
inline std::vector<std::string> AfterColon(const std::string& s) {
    // "Ground:12" gives "12". A cell without a colon gives an empty piece, which names nothing.
    const auto at = s.find(':');
    const std::string after = at == std::string::npos ? std::string() : s.substr(at + 1);
    // Compared by code point, because an arrow takes several bytes in UTF-8 and could not be
    // tested one char at a time.
    const std::u32string chars = text::ToCodePoints(after);
    // All characters have to be arrows, J or K. "12" fails at its first digit and stays an id, and
    // so would a mix such as "J12". The test for empty is needed because all_of is true for no
    // characters.
    const bool command = !chars.empty() && std::all_of(chars.begin(), chars.end(), [](char32_t c) {
        return (c >= U'\u2190' && c <= U'\u2199') || c == U'J' || c == U'K';
    });
    if (command) return {};
    return {after};
}
// Spawn candidates "role:lvN:weight", "|"-separated: the role names.
inline std::vector<std::string> CandidateRoles(const std::string& s) {
    std::vector<std::string> out;
    // "Wolf:lv3:10|Bear:lv5:20" gives Wolf and Bear. Taking the first part relies on Split
    // returning at least one piece, even for empty text.
    for (const auto& c : text::Split(s, '|')) out.push_back(text::Split(c, ':')[0]);
    return out;
}
// Lair entries "frame*x*y*z*role*count...", "|"-separated: the role names.
inline std::vector<std::string> LairRoles(const std::string& s) {
    std::vector<std::string> out;
    for (const auto& e : text::Split(s, '|')) {
        if (e.empty()) continue;
        const auto f = text::Split(e, '*');
        // The role is the fifth field. An entry that is too short, such as "1*2*3", becomes
        // "?1*2*3", which is meant to match no role and so shows up in the report instead of being
        // dropped.
        out.push_back(f.size() > 4 ? f[4] : "?" + e);
    }
    return out;
}
// Action configurations "time*parts*model", "|"-separated: the action model names.
inline std::vector<std::string> ActionModels(const std::string& s) {
    std::vector<std::string> out;
    for (const auto& e : text::Split(s, '|')) {
        if (e.empty()) continue;
        const auto f = text::Split(e, '*');
        // The same marking as for lair entries, with the model as the third field: "0.5*a*Run"
        // gives "Run", while "0.5*a" gives "?0.5*a".
        out.push_back(f.size() > 2 ? f[2] : "?" + e);
    }
    return out;
}

// A cell of `column` in `table` names a row of `target` by its `key` column. With a filter, only rows whose
// `filterColumn` is one of the "|"-separated `filterValues` are checked. Empty pieces name nothing, nor does 0
// where the key is an ID.
struct Reference {
    // The order of the fields matters, since the list below fills them by position.
    std::string table, column;
    Pieces pieces;
    std::string target, key;
    // Both stay empty for a rule that covers all rows of its table.
    std::string filterColumn = {}, filterValues = {};
};

inline const std::vector<Reference>& References() {
    // Shared by the rules for events and for conditions of gate objects, so a new kind added here
    // is covered in both.
    static const std::string objectKinds =
        "GateObj|GateObjExit|GateObjDeath|GateObjHpStep|DoorOpened|CharEnterFight|CharExitFight|DoorBeforOpen";
    // The events whose first parameter is an item id.
    static const std::string itemEvents = "GetProps|DeductionProps|DropProps";
    // A column may stand here several times with different filters, because its meaning changes
    // with the row's type: Paramet2 of a GateObject holds spawn candidates for NPCBorn, a tip id
    // for TipsTrigger and a drama id for DramaTrigger. A rule is checked by itself, so their order
    // affects nothing but the order of the report.
    static const std::vector<Reference> refs = {
        // Characters.
        {"Role", "LevelMode", Whole, "RoleLevel", "ModelName"},
        {"Role", "ActionMode", ActionModels, "CharActionModel", "ModelName"},
        {"Role", "InitEquipment", Bars, "Props", "ID"},
        {"Role", "InitBuffs", Bars, "CharStatusModel", "ID"},
        {"Role", "IllustratedID", Whole, "Illustrated", "ID"},
        {"RoleLevel", "DropModel", Whole, "DropModel", "ModelName"},
        {"RoleBaseAttributeList", "RoleName", Whole, "Role", "RoleName"},
        {"RoleBaseAttributeList", "m_DeadStatusID", Whole, "CharStatusModel", "ID"},
        {"FightRoleAttribute", "OwnerID", Whole, "Role", "ID", "Type", "Role"},
        {"FightRoleAttribute", "OwnerID", Whole, "SkillMastery", "ID", "Type", "SkillMastery"},
        {"RoleSkillCastInit", "RoleName", Whole, "Role", "RoleName"},
        {"RoleSkillCastInit", "ComboType", AfterColon, "Skills", "ID"},
        {"RoleSkillCastInit", "WeaponName", Whole, "Props", "EquipmentName"},
        {"CharPart", "CharID", Whole, "Role", "ID"},
        {"CharPartEvent", "OwnerID", Whole, "CharPart", "ID"},
        {"CharGroupEvent", "OwnerID", Whole, "CharGroup", "ID"},
        {"FBX", "Name", Whole, "Role", "RoleName"},
        {"CharActionList", "ConfigID", Whole, "CharActionModel", "ID"},
        {"CharActionList", "Paramet3", Whole, "CharFightActionModel", "ID", "Type", "Fight"},
        {"CharFightActionStep", "ModelID", Whole, "CharFightActionModel", "ID"},
        {"ActionEvent", "OwnerID", Whole, "CharActionList", "ID"},
        // Skills.
        {"Skills", "CharName", Whole, "Role", "RoleName"},
        {"Skills", "EventID", Commas, "ModelEvents", "ID"},
        {"SkillEmphasis", "SkillID", Whole, "Skills", "ID"},
        {"SkillEmphasis", "Role", Whole, "Role", "RoleName"},
        {"SkillEmphasis", "AddEventIDs", Commas, "ModelEvents", "ID"},
        {"SkillEmphasis", "RemoveEventIDs", Commas, "ModelEvents", "ID"},
        {"SkillEndParam", "CharName", Whole, "Role", "RoleName"},
        {"SkillRelatedRole", "RoleName", Whole, "Role", "RoleName"},
        {"SkillRelatedRole", "RelatedName", Whole, "Role", "RoleName"},
        {"SkillMastery", "RoleName", Whole, "Role", "RoleName"},
        {"SkillMastery", "SkillID", Groups, "Skills", "ID"},
        {"SkillMastery", "PrepositionID", Whole, "SkillMastery", "ID"},
        {"SkillMastery", "MissionID", Whole, "Task", "ID"},
        {"SkillMastery", "ChoosablePassivity", Bars, "PassiveSkills", "ID"},
        {"SkillMastery", "AttachPassivity", Hashes, "PassiveSkills", "ID"},
        {"GameObjectEvent", "ObjectID", Whole, "GameObject", "ID"},
        // Statuses.
        {"StatusFuncEvent", "OwnerID", Whole, "CharStatusModel", "ID"},
        {"StatusEvent", "OwnerID", Whole, "CharStatusModel", "ID"},
        {"StatusFightAttribute", "OwnerID", Whole, "CharStatusModel", "ID", "Type", "Status"},
        {"StatusAttributeScale", "OwnerID", Whole, "CharStatusModel", "ID"},
        {"StatusAttributeScale", "SkillID", Whole, "Skills", "ID"},
        {"PassiveSkills", "CharStatusIDs", Bars, "CharStatusModel", "ID"},
        // Items.
        {"Props", "SkillIDs", Bars, "PassiveSkills", "ID"},
        {"Props", "WeaponIntensify", Whole, "RandomAttribute", "ID"},
        {"Props", "ClothesIntensify", Whole, "RandomAttribute", "ID"},
        {"Props", "BootsIntensify", Whole, "RandomAttribute", "ID"},
        {"PropsFightAttribute", "OwnerID", Whole, "Props", "ID"},
        {"WeaponUpgrade", "PropsSignal", Whole, "Props", "SignName"},
        {"DropModel", "PropsID", Whole, "Props", "ID"},
        {"DropModelCfg", "ModelName", Whole, "DropModel", "ModelName"},
        // Gates and what they hold.
        {"Gate", "CanGoGates", Bars, "Gate", "ID"},
        {"GateObject", "GateID", Whole, "Gate", "ID"},
        {"GateObject", "Paramet1", Whole, "Role", "RoleName", "Type", "PlayerBorn|NPC"},
        {"GateObject", "Paramet2", CandidateRoles, "Role", "RoleName", "Type", "NPCBorn"},
        {"GateObject", "Paramet1", LairRoles, "Role", "RoleName", "Type", "MonsterLairObj"},
        {"GateObject", "Paramet12", Whole, "DropModel", "ModelName", "Type", "NPCBorn"},
        {"GateObject", "Paramet13", Whole, "DropModel", "ModelName", "Type", "NPC"},
        {"GateObject", "Paramet2", Whole, "Tips", "ID", "Type", "TipsTrigger"},
        {"GateObject", "Paramet2", Whole, "Drama", "ID", "Type", "DramaTrigger"},
        {"GateObject", "Paramet1", Whole, "CharGroup", "ID", "Type", "CharGroup"},
        // Events and conditions by their owners, and what some events name.
        {"GameEvent", "OwnerID", Whole, "Props", "ID", "Type", "Props|GetProps"},
        {"GameEvent", "Paramet1", Whole, "Props", "ID", "EventName", itemEvents},
        {"GameEvent", "Paramet1", Bars, "Task", "ID", "EventName", "ReceiveTasks"},
        {"GameCondition", "OwnerID", Whole, "Props", "ID", "Type", "Props"},
        {"GameCondition", "OwnerID", Whole, "DropModel", "ID", "Type", "DropModel"},
        {"GameCondition", "OwnerID", Whole, "Gate", "ID", "Type", "Gate"},
        {"GateGameEvent", "OwnerID", Whole, "Task", "ID", "Type", "Task|TaskFailure"},
        {"GateGameEvent", "OwnerID", Whole, "Tips", "ID", "Type", "Tips"},
        {"GateGameEvent", "OwnerID", Whole, "Drama", "ID", "Type", "Drama|DramaBegin"},
        {"GateGameEvent", "OwnerID", Whole, "DramaItem", "ID", "Type", "DramaItem|DramaItemBegin"},
        {"GateGameEvent", "OwnerID", Whole, "Story", "ID", "Type", "Story"},
        {"GateGameEvent", "OwnerID", Whole, "GateObject", "ID", "Type", objectKinds},
        {"GateGameEvent", "Paramet1", Whole, "Props", "ID", "EventName", itemEvents},
        {"CharPartEvent", "Paramet1", Whole, "Props", "ID", "EventName", itemEvents},
        {"CharGroupEvent", "Paramet1", Whole, "Props", "ID", "EventName", itemEvents},
        {"ActionEvent", "Paramet1", Whole, "Props", "ID", "EventName", itemEvents},
        {"StatusEvent", "Paramet1", Whole, "Props", "ID", "EventName", itemEvents},
        {"GateGameEvent", "Paramet1", Bars, "Task", "ID", "EventName", "ReceiveTasks"},
        {"GateGameEvent", "Paramet1", Whole, "Task", "ID", "EventName", "HandoverTask"},
        {"GateGameCondition", "OwnerID", Whole, "Task", "ID", "Type", "Task"},
        {"GateGameCondition", "OwnerID", Whole, "Tips", "ID", "Type", "Tips"},
        {"GateGameCondition", "OwnerID", Whole, "Drama", "ID", "Type", "Drama|DramaBegin"},
        {"GateGameCondition", "OwnerID", Whole, "DramaItem", "ID", "Type", "DramaItem"},
        {"GateGameCondition", "OwnerID", Whole, "Story", "ID", "Type", "Story"},
        {"GateGameCondition", "OwnerID", Whole, "GateObject", "ID", "Type", objectKinds},
        {"StoryEvent", "OwnerID", Whole, "Story", "ID"},
        {"PromptKey", "PromptID", Whole, "Prompt", "ID"},
        {"PromptKeyEvent", "OwnerID", Whole, "PromptKey", "ID"},
        // Dialogue.
        {"Drama", "NextID", Whole, "Drama", "ID"},
        {"DramaItem", "DramaID", Whole, "Drama", "ID"},
        // Tasks.
        {"TaskExcute", "TaskID", Whole, "Task", "ID"},
        {"TaskExcute", "TargetValue", Whole, "Role", "RoleName", "ExcuteType", "KillMonster"},
        {"TaskExcute", "TargetValue", Whole, "Task", "ID", "ExcuteType", "FinishTask"},
        {"TaskExcute", "TargetValue", Whole, "Props", "ID", "ExcuteType", "GetProps|UseProps"},
        {"TaskExcute", "TargetValue", Whole, "Tips", "ID", "ExcuteType", "TipsHappened"},
        {"TaskExcute", "TargetValue", Whole, "Drama", "ID", "ExcuteType", "DramaHappened"},
    };
    return refs;
}

// Compares whole entries, so "Drama" is found in "Drama|DramaBegin" but "DramaItem" is not.
inline bool Listed(std::string_view value, std::string_view list) {
    for (const auto& v : text::Split(list, '|'))
        if (v == value) return true;
    return false;
}

// The code of a skill: the number after the last "_" of its clip name.
inline std::string SkillCode(const std::string& clip) {
    // "Hero_Skill_102" gives "102". A clip name without "_" is its own code.
    const auto at = clip.rfind('_');
    return at == std::string::npos ? clip : clip.substr(at + 1);
}

// One line per id or name that points nowhere, and per rule a row breaks.
inline std::vector<std::string> ReferenceProblems(const std::filesystem::path& root) {
    Tables tables(root);
    std::vector<std::string> out;
    for (const Reference& ref : References()) {
        const Table& t = tables.Get(ref.table);
        // A table without a file has no columns, so its rules are passed over here as well.
        if (!t.Has(ref.column)) continue;
        // Gathered once per rule, ahead of the row loop. If the target table is missing the set is
        // empty, and the pieces that name something are all reported.
        const auto keys = tables.Keys(ref.target, ref.key);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            // Rows of other types are left out before their cells are cut, as their column may
            // hold something in a different format.
            if (!ref.filterColumn.empty() && !Listed(t.Cell(r, ref.filterColumn), ref.filterValues)) continue;
            for (const auto& piece : ref.pieces(t.Cell(r, ref.column))) {
                // 0 stands for "none" just where the key is an ID. Under a key such as RoleName a
                // piece "0" is looked up like any other name.
                if (piece.empty() || (ref.key == "ID" && piece == "0") || keys.contains(piece)) continue;
                out.push_back(ref.table + " " + t.Cell(r, "ID") + " " + ref.column + " names " + piece + ", which no " +
                              ref.target + " row has as " + ref.key);
            }
        }
    }

    // A role's skills are found by its name (or the name whose skills it uses) and the skill code.
    std::map<std::string, std::string> related;
    // emplace keeps the first entry, so if a role has several rows here, the first one decides
    // whose skills it uses.
    const Table& relatedRows = tables.Get("SkillRelatedRole");
    for (size_t r = 0; r < relatedRows.rows.size(); ++r)
        related.emplace(relatedRows.Cell(r, "RoleName"), relatedRows.Cell(r, "RelatedName"));
    // skillKeys holds "role/code" for the casts below, which belong to a role. codes holds the
    // bare code for the task steps, which name no role.
    std::set<std::string> skillKeys, codes;
    const Table& skills = tables.Get("Skills");
    for (size_t r = 0; r < skills.rows.size(); ++r) {
        const std::string code = SkillCode(skills.Cell(r, "ClipName"));
        skillKeys.insert(skills.Cell(r, "CharName") + "/" + code);
        codes.insert(code);
    }
    const Table& casts = tables.Get("RoleSkillCastInit");
    for (size_t r = 0; r < casts.rows.size(); ++r) {
        std::string role = casts.Cell(r, "RoleName");
        // A role related to another is checked against that one's skills: if Bear is related to
        // Wolf, a cast of code 102 by Bear looks for "Wolf/102". An empty related name leaves the
        // role with its own.
        if (auto it = related.find(role); it != related.end() && !it->second.empty()) role = it->second;
        if (!skillKeys.contains(role + "/" + casts.Cell(r, "SkillID")))
            out.push_back("RoleSkillCastInit " + casts.Cell(r, "ID") + " casts code " + casts.Cell(r, "SkillID") +
                          ", which no skill of " + role + " has");
    }

    // Task steps: skill codes that exist, and a finished task that can wait to be handed over.
    std::set<std::string> autoHandover;
    const Table& tasks = tables.Get("Task");
    for (size_t r = 0; r < tasks.rows.size(); ++r)
        if (text::ToLower(tasks.Cell(r, "AutoHandover")) == "true") autoHandover.insert(tasks.Cell(r, "ID"));
    const Table& steps = tables.Get("TaskExcute");
    for (size_t r = 0; r < steps.rows.size(); ++r) {
        // TargetValue changes its meaning with the kind: a comma-separated list of skill codes for
        // PlayerUseSkill, a task id for FinishTask.
        const std::string kind = steps.Cell(r, "ExcuteType"), target = steps.Cell(r, "TargetValue");
        if (kind == "PlayerUseSkill")
            for (const auto& code : text::Split(target, ','))
                if (!code.empty() && !codes.contains(code))
                    out.push_back("TaskExcute " + steps.Cell(r, "ID") + " waits for skill code " + code +
                                  ", which no skill has");
        if (kind == "FinishTask" && autoHandover.contains(target))
            out.push_back("TaskExcute " + steps.Cell(r, "ID") + " waits for task " + target +
                          ", which is handed over as soon as it is finished");
        const std::string num = steps.Cell(r, "TargetNum");
        // atoi gives 0 for text that is no number, so an empty count, "0" and "abc" are all
        // reported when the target is empty too. A step with no target but a count of 3 passes.
        if (target.empty() && (num.empty() || std::atoi(num.c_str()) <= 0))
            out.push_back("TaskExcute " + steps.Cell(r, "ID") + " has no target and counts as reached at once");
    }

    // Every role has its attributes, its movement values and the level rows it is made at: level 1, and each
    // level a spawner names for it.
    std::set<std::string> attributeOwners, moving, levels;
    // This table also holds rows owned by other things, so the type is checked before an OwnerID
    // is taken as a role id.
    const Table& attributes = tables.Get("FightRoleAttribute");
    for (size_t r = 0; r < attributes.rows.size(); ++r)
        if (attributes.Cell(r, "Type") == "Role") attributeOwners.insert(attributes.Cell(r, "OwnerID"));
    moving = tables.Keys("RoleBaseAttributeList", "RoleName");
    const Table& levelRows = tables.Get("RoleLevel");
    // Keys have the form "model/level", such as "Beast/1", so one lookup tests both parts.
    for (size_t r = 0; r < levelRows.rows.size(); ++r)
        levels.insert(levelRows.Cell(r, "ModelName") + "/" + levelRows.Cell(r, "Level"));
    // Role name to level model, filled in the loop below and used again for the spawners at the
    // end, so the roles have to be read first.
    std::map<std::string, std::string> levelMode;
    const Table& roles = tables.Get("Role");
    for (size_t r = 0; r < roles.rows.size(); ++r) {
        const std::string id = roles.Cell(r, "ID"), name = roles.Cell(r, "RoleName");
        levelMode[name] = roles.Cell(r, "LevelMode");
        if (!attributeOwners.contains(id)) out.push_back("Role " + id + " has no FightRoleAttribute row");
        if (!moving.contains(name)) out.push_back("Role " + id + " has no RoleBaseAttributeList row");
        // Level 1 is asked of all roles, whether or not a spawner names them. The level is
        // compared as text, so a cell "01" does not count as 1.
        if (!levels.contains(levelMode[name] + "/1")) out.push_back("Role " + id + " has no level 1 row");
    }
    // A fight model's steps split the life between them: two steps over the same stretch of life would have the
    // loading take the first and each frame the last, so the fighter changes step at once.
    const Table& fightSteps = tables.Get("CharFightActionStep");
    // b starts after a, so a pair is compared once and a step is not compared with itself.
    for (size_t a = 0; a < fightSteps.rows.size(); ++a)
        for (size_t b = a + 1; b < fightSteps.rows.size(); ++b) {
            if (fightSteps.Cell(a, "ModelID") != fightSteps.Cell(b, "ModelID")) continue;
            // The shared stretch runs from the larger minimum to the smaller maximum. Steps 0 to
            // 60 and 50 to 100 share 50 to 60 and are reported.
            const double lo = std::max(std::atof(fightSteps.Cell(a, "MinHP").c_str()),
                                       std::atof(fightSteps.Cell(b, "MinHP").c_str()));
            const double hi = std::min(std::atof(fightSteps.Cell(a, "MaxHP").c_str()),
                                       std::atof(fightSteps.Cell(b, "MaxHP").c_str()));
            // Strictly greater, so steps that merely touch are fine: 0 to 50 and 50 to 100 give 50
            // for both ends.
            if (hi > lo)
                out.push_back("CharFightActionStep " + fightSteps.Cell(a, "ID") + " and " + fightSteps.Cell(b, "ID") +
                              " of model " + fightSteps.Cell(a, "ModelID") + " cover the same life");
        }
    const Table& objects = tables.Get("GateObject");
    for (size_t r = 0; r < objects.rows.size(); ++r) {
        if (objects.Cell(r, "Type") != "NPCBorn") continue;
        for (const auto& candidate : text::Split(objects.Cell(r, "Paramet2"), '|')) {
            const auto f = text::Split(candidate, ':');
            // A candidate without a level part has nothing to check here. An unknown role is
            // already reported by the rule for Paramet2 and is skipped, which also keeps the
            // lookup below from adding it to levelMode.
            if (f.size() < 2 || !levelMode.contains(f[0])) continue;
            const std::string lower = text::ToLower(f[1]);
            // Lower case comes first, so that "LV3" and "lv3" both end up as "3".
            const std::string level(text::Trim(lower, "lv"));
            if (!levels.contains(levelMode[f[0]] + "/" + level))
                out.push_back("GateObject " + objects.Cell(r, "ID") + " spawns " + f[0] + " at level " + level +
                              ", which its level model has no row for");
        }
    }
    return out;
}

// One line per table that fails to load, names a column its record lacks or has a cell that does not convert.
inline std::vector<std::string> LoadProblems(const std::filesystem::path& root) {
    // Both calls come before the loop, because looking up a record type and loading its table
    // depend on them.
    Model::DAL::DStorage::SetContentRoot(root);
    Model::Entity::RegisterTableRecords();
    std::vector<std::string> out;
    std::string table;
    // The sink holds references to table and out. A line logged during loading is thus labelled
    // with the table that the loop has reached.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        // Info lines are dropped; whatever is logged at another level counts as a problem.
        if (level != LogLevel::Info) out.push_back(table + ": " + std::string(line));
    });
    // The directory gives its files in no fixed order, so the order of the reported lines may
    // differ between machines.
    for (const auto& entry : std::filesystem::directory_iterator(root / "csv")) {
        if (entry.path().extension() != ".csv") continue;
        table = entry.path().stem().string();
        const auto* type = Model::DAL::TableTypes::Find(table);
        // A file that no record type claims is reported and skipped, since there are no fields to
        // compare its columns with.
        if (!type) {
            out.push_back(table + ": no record type reads it");
            continue;
        }
        Tables tables(root);
        // The header is read as raw text here, so a column unknown to the record is found whether
        // or not the loader speaks of it.
        for (const auto& [column, index] : tables.Get(table).columns)
            if (!type->fields->Find(column)) out.push_back(table + ": the record has no column " + column);
        // A table that throws gives one line and the loop goes on, so one broken table does not
        // hide the problems of the rest.
        try {
            Model::DAL::DBase::MakeSureToCache(*type);
        } catch (const std::exception& e) {
            out.push_back(table + ": " + e.what());
        }
    }
    // Has to happen before the return: the sink refers to locals of this function, and a line
    // logged later would write to memory that is gone.
    Log::RemoveSink(sink);
    return out;
}

}  // namespace zn::test::content
