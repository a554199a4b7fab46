// Starting skills by id and ending them.
#include "skills/CharSkillCtr.h"

#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

bool CharSkillCtr::SkillBreak(int, bool, float, bool, bool, bool, int, bool, bool) {
    NotBuilt("CharSkillCtr::SkillBreak");
    return false;
}

bool CharSkillCtr::SkillBreak2(int, bool, float, bool, bool, bool, int, bool, bool) {
    NotBuilt("CharSkillCtr::SkillBreak2");
    return false;
}

void CharSkillCtr::OnSkillEnds(const std::optional<std::string>&, bool, bool, bool) {
    NotBuilt("CharSkillCtr::OnSkillEnds");
}

void CharSkillCtr::RemoveSkillEffect(const std::optional<std::string>&, bool, bool) {
    NotBuilt("CharSkillCtr::RemoveSkillEffect");
}

int CharSkillCtr::GetCurrentSkillID(const std::optional<std::string>&, bool) {
    NotBuilt("CharSkillCtr::GetCurrentSkillID");
    return 0;
}

std::string CharSkillCtr::GetCurrentPlayingAnimationClip() {
    NotBuilt("CharSkillCtr::GetCurrentPlayingAnimationClip");
    return {};
}

double CharSkillCtr::GetCurrentSkillCastCoolingTime(const std::string&, int, int) {
    NotBuilt("CharSkillCtr::GetCurrentSkillCastCoolingTime");
    return 0;
}
