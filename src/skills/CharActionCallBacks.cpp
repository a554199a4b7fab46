// The clip-event receivers of a character.
#include "skills/CharActionCallBacks.h"

#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

void CharActionCallBacks::AddForce(const std::string&) { NotBuilt("CharActionCallBacks::AddForce"); }
void CharActionCallBacks::AddRelativeForce(const std::string&) { NotBuilt("CharActionCallBacks::AddRelativeForce"); }
void CharActionCallBacks::AddJumpForce(const std::string&) { NotBuilt("CharActionCallBacks::AddJumpForce"); }
void CharActionCallBacks::LaunchMissile(const std::string&) { NotBuilt("CharActionCallBacks::LaunchMissile"); }
void CharActionCallBacks::SkillHitRange(const std::string&) { NotBuilt("CharActionCallBacks::SkillHitRange"); }
void CharActionCallBacks::SkillEventBaseOnArea(const std::string&) {
    NotBuilt("CharActionCallBacks::SkillEventBaseOnArea");
}
void CharActionCallBacks::SkillActionEnd() { NotBuilt("CharActionCallBacks::SkillActionEnd"); }
void CharActionCallBacks::MissionSuccess() { NotBuilt("CharActionCallBacks::MissionSuccess"); }
void CharActionCallBacks::SkillEvent(const std::string&) { NotBuilt("CharActionCallBacks::SkillEvent"); }
void CharActionCallBacks::BossEventBaseOnPart(const std::string&) {
    NotBuilt("CharActionCallBacks::BossEventBaseOnPart");
}
void CharActionCallBacks::BossEvent(const std::string&) { NotBuilt("CharActionCallBacks::BossEvent"); }
void CharActionCallBacks::BossPartEvent(const std::string&) { NotBuilt("CharActionCallBacks::BossPartEvent"); }

std::string CharActionCallBacks::RemoveEventIDFromParamStr(const std::string&) {
    NotBuilt("CharActionCallBacks::RemoveEventIDFromParamStr");
    return {};
}
