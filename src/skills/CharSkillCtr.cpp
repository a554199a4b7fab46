#include "skills/CharSkillCtr.h"

#include "utility/NotBuilt.h"

void CharSkillCtr::OnSkillEnds(const std::optional<std::string>&, bool, bool, bool) {
    NotBuilt("CharSkillCtr::OnSkillEnds");
}

void CharSkillCtr::SetInSkill(bool) { NotBuilt("CharSkillCtr::SetInSkill"); }
