#include "skills/CharSkillCtr.h"

#include "utility/NotBuilt.h"

void CharSkillCtr::OnSkillEnds(const std::optional<std::string>&, bool, bool, bool) {
    NotBuilt("CharSkillCtr::OnSkillEnds");
}

int CharSkillCtr::GetCurrentSkillID(const std::optional<std::string>&, bool) {
    NotBuilt("CharSkillCtr::GetCurrentSkillID");
    return 0;
}
