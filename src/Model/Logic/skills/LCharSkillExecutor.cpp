#include "Model/Logic/skills/LCharSkillExecutor.h"

#include "skills/CharActionCallBacks.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LCharSkillExecutor::Executor(const zn::Ref<CharActionCallBacks>&, const std::string&, const std::string&, int, int,
                                  int) {
    NotBuilt("LCharSkillExecutor::Executor");
}

}  // namespace Model::Logic
