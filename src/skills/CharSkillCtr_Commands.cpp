// Skill commands and combos: from command numbers to the cast they select.
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "characters/CharInstanceModel.h"
#include "skills/CharSkillCtr.h"
#include "utility/NotBuilt.h"

void CharSkillCtr::AddSkillCommand(int) { NotBuilt("CharSkillCtr::AddSkillCommand"); }

void CharSkillCtr::AddComboCommand(int) { NotBuilt("CharSkillCtr::AddComboCommand"); }

void CharSkillCtr::UpdateSkillCommand() { NotBuilt("CharSkillCtr::UpdateSkillCommand"); }

std::optional<CharSkillCommand> CharSkillCtr::GetExcuteCommand() {
    NotBuilt("CharSkillCtr::GetExcuteCommand");
    return std::nullopt;
}

void CharSkillCtr::ExcuteCommand(int) { NotBuilt("CharSkillCtr::ExcuteCommand"); }

bool CharSkillCtr::IsComboCommnad(const std::vector<CharSkillCommand>&) {
    NotBuilt("CharSkillCtr::IsComboCommnad");
    return false;
}

CharSkillCtr::CastPtr CharSkillCtr::GetComboSkill(const std::vector<CharSkillCommand>&, const CastList&) {
    NotBuilt("CharSkillCtr::GetComboSkill");
    return nullptr;
}

CharSkillCtr::CastPtr CharSkillCtr::GetValidCommand(const std::vector<CharSkillCommand>&, bool& isLast) {
    NotBuilt("CharSkillCtr::GetValidCommand");
    isLast = false;
    return nullptr;
}

CharSkillCtr::CastPtr CharSkillCtr::AddSkillCasteInfo(CharInstanceModel&, int, int) {
    NotBuilt("CharSkillCtr::AddSkillCasteInfo");
    return nullptr;
}

void CharSkillCtr::SetInSkill(bool) { NotBuilt("CharSkillCtr::SetInSkill"); }

bool CharSkillCtr::IsCheckAreaEnemy(bool, bool, float, float) {
    NotBuilt("CharSkillCtr::IsCheckAreaEnemy");
    return false;
}

float CharSkillCtr::GetSkillEnergyCost(const Model::Entity::ESkills&) {
    NotBuilt("CharSkillCtr::GetSkillEnergyCost");
    return 0;
}
