#pragma once
// Skill masteries: the trees of skills, passives and attributes that the player opens with mastery points.
#include <memory>

namespace Model::InstanceModel {
class IMRole;
}

namespace Model::Logic {

class LSkillMastery {
public:
    // Opens one mastery for the role; true when it was opened. Every check comes before the first grant, so a
    // false answer changes nothing.
    static bool OpenMastery(const std::shared_ptr<InstanceModel::IMRole>& role, int masteryID, int passiveSkillID);
    // Takes back every open mastery of one type from the player, in Location order, and refunds its points.
    static void ReclaimMastery(int masteryTypeID);
};

}  // namespace Model::Logic
