#include "Model/Logic/skills/LSkillMastery.h"

#include "Model/InstanceModel/IMRole.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

bool LSkillMastery::OpenMastery(const std::shared_ptr<InstanceModel::IMRole>&, int, int) {
    NotBuilt("LSkillMastery::OpenMastery");
    return false;
}

void LSkillMastery::ReclaimMastery(int) { NotBuilt("LSkillMastery::ReclaimMastery"); }

}  // namespace Model::Logic
