#include "skills/CharSkillCtr.h"

#include "utility/NotBuilt.h"

void CharSkillCtr::OnSkillEnds(const std::optional<std::string>&, bool, bool, bool) {
    NotBuilt("CharSkillCtr::OnSkillEnds");
}

int CharSkillCtr::GetCurrentSkillID(const std::optional<std::string>&, bool) {
    NotBuilt("CharSkillCtr::GetCurrentSkillID");
    return 0;
}
void CharSkillCtr::RemoveSkillEffect(const std::optional<std::string>&, bool, bool) {
    NotBuilt("CharSkillCtr::RemoveSkillEffect");
}
void CharSkillCtr::SetInSkill(bool) { NotBuilt("CharSkillCtr::SetInSkill"); }

bool CharSkillCtr::SkillBreak(int, bool, float, bool, bool, bool, int, bool, bool) {
    NotBuilt("CharSkillCtr::SkillBreak");
    return false;
}

void CharSkillCtr::AddComboCommand(int) { NotBuilt("CharSkillCtr::AddComboCommand"); }

void CharSkillCtr::AddSkillCommand(int) { NotBuilt("CharSkillCtr::AddSkillCommand"); }

std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> CharSkillCtr::GetValidCommand(
    const std::vector<CharSkillCommand>&, bool& isLast) {
    NotBuilt("CharSkillCtr::GetValidCommand");
    isLast = false;
    return nullptr;
}

bool CharSkillCtr::SkillBreak2(int, bool, float, bool, bool, bool, int, bool, bool) {
    NotBuilt("CharSkillCtr::SkillBreak2");
    return false;
}
