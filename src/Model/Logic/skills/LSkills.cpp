#include "Model/Logic/skills/LSkills.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

const LSkills::CodeMap& LSkills::ListAllSkill(bool) {
    NotBuilt("LSkills::ListAllSkill");
    return AllSkillCache;
}

const LSkills::MotionMap& LSkills::AllMotionList(bool) {
    NotBuilt("LSkills::AllMotionList");
    return AllMotionCache;
}

}  // namespace Model::Logic
