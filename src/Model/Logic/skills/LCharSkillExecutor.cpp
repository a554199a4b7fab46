#include "Model/Logic/skills/LCharSkillExecutor.h"

#include "skills/CharActionCallBacks.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LCharSkillExecutor::LoadTables() { NotBuilt("LCharSkillExecutor::LoadTables"); }

void LCharSkillExecutor::AddSkillEvent(const std::string&, const std::string&, int, int, int) {
    NotBuilt("LCharSkillExecutor::AddSkillEvent");
}

void LCharSkillExecutor::Executor(const zn::Ref<CharActionCallBacks>&, const std::string&, const std::string&, int, int,
                                  int) {
    NotBuilt("LCharSkillExecutor::Executor");
}

const LCharSkillExecutor::EventList* LCharSkillExecutor::GetEvent(const std::string&, const std::string&, int, int) {
    NotBuilt("LCharSkillExecutor::GetEvent");
    return nullptr;
}

}  // namespace Model::Logic
