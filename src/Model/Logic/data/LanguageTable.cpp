/*
 * Holds the list of fields that carry language tags and answers, by a linear scan over it, whether
 * a table has such a field. Plain entries and those with a condition after "|" are tested alike,
 * by the part before the first "_", so the rest of an entry plays no part in the answer.
 */
#include "Model/Logic/data/LanguageTable.h"

namespace Model::Logic {

// clang-format off
const std::array<std::string_view, 62> LanguageTable::TableFields{
    "FormulaStoreName_ID_FormulaStoreName",
    "Gate_ID_Description",
    "PassiveSkills_ID_Name", "PassiveSkills_ID_Description",
    "Props_ID_Name", "Props_ID_Description", "Props_ID_Notes",
    "PropsFormula_ID_Name", "PropsFormula_ID_Description",
    "Role_ID_NickName",
    "Skills_ID_Name", "Skills_ID_Description",
    "Store_ID_StoreName",
    "StoreProps_ID_Description",
    "Greeting_ID_Context",
    "SkillMastery_ID_Name", "SkillMastery_ID_Description", "SkillMastery_ID_SkillKinds",
    "SkillMastery_ID_SkillInstruct", "SkillMastery_ID_OtherName", "SkillMastery_ID_OtherType",
    "SkillMastery_ID_OtherDescription",
    "Drama_ID_Content",
    "DramaItem_ID_Content",
    "Task_ID_Name", "Task_ID_Description",
    "TaskExcute_ID_Description",
    "TelnetDialog_ID_Text",
    "Tips_ID_Content",
    "Achievement_ID_Name", "Achievement_ID_Description",
    "Illustrated_ID_Name", "Illustrated_ID_Description",
    "NPCSayContent_ID_Context",
    "Prompt_ID_Content",
    "AttributeDefind_ID_AttrDefind",
    "FunctionalEnhancement_ID_Name", "FunctionalEnhancement_ID_Description", "FunctionalEnhancement_ID_Level1",
    "FunctionalEnhancement_ID_Level2", "FunctionalEnhancement_ID_Level3", "FunctionalEnhancement_ID_Level4",
    "FunctionalEnhancement_ID_Level5",
    "License_ID_Name", "License_ID_Introduction", "License_ID_Description", "License_ID_CopperDescription",
    "License_ID_SilverDescription", "License_ID_GoldDescription",
    "WeaponUpgrade_ID_Description",
    "CharPartEvent_ID_Paramet1|EventName=StorySay", "CharPartEvent_ID_Paramet3|EventName=StorySay",
    "StoryEvent_ID_Paramet1|EventName=StorySay", "StoryEvent_ID_Paramet3|EventName=StorySay",
    "GameEvent_ID_Paramet1|EventName=StorySay", "GameEvent_ID_Paramet3|EventName=StorySay",
    "GateGameEvent_ID_Paramet1|EventName=StorySay", "GateGameEvent_ID_Paramet3|EventName=StorySay",
    "ActionEvent_ID_Paramet1|EventName=StorySay", "ActionEvent_ID_Paramet3|EventName=StorySay",
    "PromptKeyEvent_ID_Paramet1|EventName=StorySay", "PromptKeyEvent_ID_Paramet3|EventName=StorySay",
};
// clang-format on

bool LanguageTable::IsLanguageTable(std::string_view tableName) {
    // The whole part before the first "_" must equal the name, letter case included:
    // "StoreProps_ID_Description" gives "StoreProps", so it answers for StoreProps and not for
    // Store, which has its own entry. A table name that itself held a "_" could not be found this
    // way.
    for (auto field : TableFields)
        if (field.substr(0, field.find('_')) == tableName) return true;
    // An empty name ends here too, since no entry starts with "_".
    return false;
}

}  // namespace Model::Logic
