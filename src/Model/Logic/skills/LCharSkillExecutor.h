#pragma once
// Runs the skill events of one frame of a skill on a character.
#include <string>

#include "engine/core/Ref.h"

class CharActionCallBacks;

namespace Model::Logic {

class LCharSkillExecutor {
public:
    // Runs at once the skill events of that role, skill, frame and emphasis on the character of charAction (the
    // frame's "HPChange" event first), tagged with otherWeaponID; nothing when there are none.
    static void Executor(const zn::Ref<CharActionCallBacks>& charAction, const std::string& roleName,
                         const std::string& skillName, int emphasisID, int frame, int otherWeaponID);
};

}  // namespace Model::Logic
