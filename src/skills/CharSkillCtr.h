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

// One step of a command sequence: the command number and whether it is given in the air.
class CharSkillCommand {
public:
    CharSkillCommand() = default;
    CharSkillCommand(int command, bool isair) : Command(command), IsAir(isair) {}
    int Command = 0;
    bool IsExcuted = false;
    bool IsAir = false;
};

class CharSkillCtr : public zn::Component {
public:
    std::shared_ptr<std::vector<std::shared_ptr<Model::InstanceModel::IMRoleSkillCast>>> SkillCastList;
    // Sprints left in the air; landing gives the one back.
    int AirCanSprintTimes = 1;
    // The rendered frame of the last skill break.
    int BreakSkillFrame = 0;
    // The commands of the combo under way.
    std::vector<CharSkillCommand> ComboCommandList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Appends a command with that number (same air flag) to the combo under way.
    void AddComboCommand(int keyNum);
    // Queues a skill command for the number; dropped while a skill runs and a command is already queued.
    void AddSkillCommand(int keyNum);
    // The castable skill whose command sequence matches, or none (also for an empty list or while feared).
    std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> GetValidCommand(
        const std::vector<CharSkillCommand>& fullcommand, bool& isLast);
    // Cuts the running skill and starts the skill facing charForword; with isSetKeyCode and a command above 0 it
    // reports the command to the player controller.
    bool SkillBreak2(int skillid, bool charForword, float disableTime, bool isCasted, bool isqe, bool isSetKeyCode,
                     int CommandID, bool isCombo, bool isReplaceSkill);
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
