/*
 * Passes the record classes of the tables, one call each, to TableTypes as template arguments, so
 * the set of types is fixed at compile time and no data decides it. One group is left to
 * RegisterFightRecords; the others are listed here family by family. The calls run in a straight
 * line with no condition between them, and a class that derives from another record class still
 * has its own call.
 */
#include "Model/Entity/TableRecords.h"

#include "Model/DAL/TableType.h"
#include "Model/Entity/ActionRecords.h"
#include "Model/Entity/EConfig.h"
#include "Model/Entity/ELanguageInfo.h"
#include "Model/Entity/EParametModel.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Entity/StoryRecords.h"

namespace Model::Entity {

void RegisterTableRecords() {
    using Model::DAL::TableTypes;
    TableTypes::Register<EParametModel>();
    TableTypes::Register<EConfig>();
    TableTypes::Register<ELanguageInfo>();
    // What this call registers is decided in that function, so look there before adding a fight
    // record class to the list below, or the type may be registered twice.
    RegisterFightRecords();

    // Skills, statuses, missiles and progression.
    TableTypes::Register<ESkills>();
    TableTypes::Register<EModelEvents>();
    TableTypes::Register<ESkillEmphasis>();
    TableTypes::Register<ESkillEndParam>();
    TableTypes::Register<ESkillRelatedRole>();
    TableTypes::Register<ESkillMastery>();
    TableTypes::Register<ECharStatusModel>();
    TableTypes::Register<EStatusFuncEvent>();
    TableTypes::Register<EStatusEvent>();
    TableTypes::Register<EPassiveSkills>();
    TableTypes::Register<EGameObject>();
    TableTypes::Register<EGameObjectEvent>();
    TableTypes::Register<EDropModel>();
    TableTypes::Register<EDropModelCfg>();
    TableTypes::Register<EFunctionalEnhancement>();
    TableTypes::Register<ELicense>();
    TableTypes::Register<EAchievement>();
    TableTypes::Register<EWeaponUpgrade>();
    TableTypes::Register<EIllustrated>();
    TableTypes::Register<ETask>();
    TableTypes::Register<ETaskExcute>();
    // Story, dialogue, character, gate, event, condition, item, formula, store and NPC action tables.
    TableTypes::Register<EDrama>();
    TableTypes::Register<EDramaItem>();
    // MaxLiftFrame counts frames of 1/60 s, so a story with 120 lives two seconds; its events
    // carry Frame 1 for the first frame and 0 for the end.
    TableTypes::Register<EStory>();
    TableTypes::Register<EStoryEvent>();
    TableTypes::Register<ETips>();
    TableTypes::Register<EGreeting>();
    TableTypes::Register<EPromptKey>();
    // Adds no field to EGameEvent but is a distinct type, and the call for EGameEvent further down
    // does not stand in for it.
    TableTypes::Register<EPromptKeyEvent>();
    // EHelp, ETelnetDialog and the two ENPCSay classes are not read during play, so finding no use
    // of them in game code does not make their calls spare.
    TableTypes::Register<EHelp>();
    TableTypes::Register<EPrompt>();
    TableTypes::Register<ETelnetDialog>();
    TableTypes::Register<ENPCSayContent>();
    TableTypes::Register<ENPCSayGroup>();
    TableTypes::Register<ERole>();
    TableTypes::Register<ERoleLevel>();
    TableTypes::Register<ERoleSkillCastInit>();
    TableTypes::Register<ERoleSkillCast>();
    TableTypes::Register<ECharPart>();
    TableTypes::Register<ECharGroup>();
    TableTypes::Register<EFBX>();
    TableTypes::Register<ECharDesignData>();
    TableTypes::Register<ECharEditor>();
    TableTypes::Register<EGate>();
    TableTypes::Register<EGateObject>();
    TableTypes::Register<EGameEvent>();
    TableTypes::Register<EGateGameEvent>();
    // Qualified because it lives in Model::Logic; an unqualified name here is searched for in
    // Model::Entity, then Model, then the global namespace.
    TableTypes::Register<Model::Logic::EOtherGameEvent>();
    TableTypes::Register<ECharGroupEvent>();
    TableTypes::Register<ECharPartEvent>();
    TableTypes::Register<EActionEvent>();
    TableTypes::Register<EGameCondition>();
    TableTypes::Register<EGateGameCondition>();
    TableTypes::Register<ERandomLock>();
    TableTypes::Register<EDateWeather>();
    TableTypes::Register<ELock>();
    TableTypes::Register<EProps>();
    TableTypes::Register<EPropsFormula>();
    TableTypes::Register<EPropsFormulaItem>();
    TableTypes::Register<EFormulaStoreName>();
    TableTypes::Register<EStore>();
    TableTypes::Register<EStoreProps>();
    TableTypes::Register<ECharActionModel>();
    TableTypes::Register<ECharActionList>();
    TableTypes::Register<ECharFightActionModel>();
    TableTypes::Register<ECharFightActionStep>();
}

}  // namespace Model::Entity
