#include "Model/Logic/skills/LSkills.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

const LSkills::MotionMap& LSkills::AllMotionList(bool) {
    NotBuilt("LSkills::AllMotionList");
    static const MotionMap none;
    return none;
}

}  // namespace Model::Logic
