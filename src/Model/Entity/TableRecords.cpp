#include "Model/Entity/TableRecords.h"

#include "Model/DAL/TableType.h"
#include "Model/Entity/EParametModel.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusRecords.h"

namespace Model::Entity {

void RegisterTableRecords() {
    using Model::DAL::TableTypes;
    TableTypes::Register<EParametModel>();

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
}

}  // namespace Model::Entity
