#pragma once
// The skill controller: plays a character's skills from its list of casts. This part holds that list, which is
// the role record's own list object for characters with a saved record.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Model::InstanceModel {
class IMRoleSkillCast;
}

class CharSkillCtr : public zn::Component {
public:
    std::shared_ptr<std::vector<std::shared_ptr<Model::InstanceModel::IMRoleSkillCast>>> SkillCastList;
    // Sprints left in the air; landing gives the one back.
    int AirCanSprintTimes = 1;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // The id of the skill being cast (for no clip name: the current one).
    int GetCurrentSkillID(const std::optional<std::string>& ClipName, bool isEnd);
    // Ends the running skill; with clearCommand the queued skill commands are dropped.
    void OnSkillEnds(const std::optional<std::string>& ClipName, bool isDestory, bool isRealSkillEnd,
                     bool clearCommand);
    // Removes the effects of the running skill.
    void RemoveSkillEffect(const std::optional<std::string>& ClipName, bool IsInterrupt, bool isRealSkillEnd);
    // Sets the in-skill flag and copies it into the state record; nothing when it already has that value.
    void SetInSkill(bool b);
    // Interrupts what the character does and starts the skill; false when it cannot start.
    bool SkillBreak(int skillid, bool charForword, float disableTime, bool isCasted, bool isqe, bool isSetKeyCode,
                    int CommandID, bool isCombo, bool isReplaceSkill);
};
