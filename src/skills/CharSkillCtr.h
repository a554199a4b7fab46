#pragma once
// The skill controller of a character: turns command numbers into skills through the role's command groups,
// keeps the combo under way and the in-skill state, and starts and ends skills. Every end, real or forced, goes
// through OnSkillEnds. For characters with a saved record the cast list is the role record's own list object.
//
// The engine callbacks (set-up when the component starts, the per-frame command and cool-down work, the
// animation flag after all per-frame work, the end of the skill when the component is switched off) are added
// with their bodies.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class CharCtr;
class CharInstanceModel;
namespace Model::Entity {
class ESkills;
}
namespace Model::InstanceModel {
class IMRoleSkillCast;
}

// One step of a command sequence: the command number and whether it was given in the air.
class CharSkillCommand {
public:
    CharSkillCommand() = default;
    CharSkillCommand(int command, bool isair) : Command(command), IsAir(isair) {}
    int Command = 0;
    bool IsExcuted = false;  // nothing reads it
    bool IsAir = false;
};

class CharSkillCtr : public zn::Component {
public:
    using CastPtr = std::shared_ptr<Model::InstanceModel::IMRoleSkillCast>;
    using CastList = std::vector<CastPtr>;

    // The combo window is open: the current skill has entered its end state.
    bool CurrentStateCanCombo = false;
    bool CurrentStateInSkillEnd = false;
    // Commands waiting to run, oldest first.
    std::deque<CharSkillCommand> SkillCommandCache;
    // The keys of the combo in progress, oldest first.
    std::vector<CharSkillCommand> ComboCommandList;
    // The rendered frame at which the last command ran.
    int LastExcuteCommandFrame = 0;
    // The last command reached the last cast of its chain.
    bool CurrentCastIsLastCombo = false;
    int m_CurComboCount = 0;  // nothing uses it
    bool InSkill = false;
    zn::Ref<CharCtr> m_cctr;
    // Nothing sets it; tests on it always see false.
    bool IsBreakSkill = false;
    // The command of the skill last started by id for the player; while set, a skill's end seeds the combo with it.
    int BreakComboSkillCommand = 0;
    // The rendered frame of the last skill break; the player's attack break waits two frames past it.
    int BreakSkillFrame = 0;
    // Seconds in the current skill, of scaled time; 0 outside skills.
    float InSkillLastTime = 0;
    // Sprints left in the air; landing gives the one back.
    int AirCanSprintTimes = 1;
    // The role record's cast list, taken again every frame.
    std::shared_ptr<CastList> SkillCastList = std::make_shared<CastList>();
    // Working lists, emptied and refilled on each use.
    std::vector<CharSkillCommand> commands;
    std::vector<CharSkillCommand> commandtest;
    CastList onGroupList;
    std::vector<CharSkillCommand> newCommands;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Engine callbacks.
    // Takes the character controller; without one the component switches itself off.
    void OnFirstFrame() override;
    // Combo expiry, the time in the skill, the cast cool-downs, the jump-skill flags and one queued command.
    void OnFrame() override;
    // After all per-frame work: the animation flag "InSkill".
    void OnLateFrame() override;
    // Switched off, deactivated or destroyed: the skill ends.
    void OnDisable() override;

    // Commands and combos.
    // Queues (keyNum, in the air); dropped while a skill runs and a command already waits.
    void AddSkillCommand(int keyNum);
    // Appends (keyNum, in the air) to the combo under way at once.
    void AddComboCommand(int keyNum);
    std::vector<CharSkillCommand>& GetComboCommand() { return ComboCommandList; }
    // Runs at most one queued command; without one the animation integer "SkillID" goes to 0.
    void UpdateSkillCommand();
    // Takes out of the queue the command that may run now, or none.
    std::optional<CharSkillCommand> GetExcuteCommand();
    // Plays the skill that keyNum completes.
    void ExcuteCommand(int keyNum);
    // The keys continue some chain past its first cast.
    bool IsComboCommnad(const std::vector<CharSkillCommand>& commands);
    // The cast of one chain that the newest keys reach, or none.
    CastPtr GetComboSkill(const std::vector<CharSkillCommand>& commands, const CastList& standCommandList);
    // The castable skill whose command sequence matches, after every check, and whether it ends its chain; none
    // for an empty list or while feared. Too little energy shows "ui_1170".
    CastPtr GetValidCommand(const std::vector<CharSkillCommand>& fullcommand, bool& isLast);
    // The cast that GetValidCommand would answer, found by the same checks but acting on nothing: keys that would
    // show the energy tip, pay and run a skill without motion, start the recovery-roll break or ask a replacement
    // status answer none, and the pending break command is kept. The attack break asks this, because the same
    // keys also go into the command queue, and the queued command's run is what acts on them, once.
    CastPtr PeekValidCommand(const std::vector<CharSkillCommand>& fullcommand, bool& isLast);
    // A new cast record for the skill, appended to the role's cast list; it joins no chain until the role's
    // groups are rebuilt.
    CastPtr AddSkillCasteInfo(CharInstanceModel& charModel, int skillid, int CommandID);
    // Sets the in-skill flag and copies it into the state record; nothing when it already has that value.
    void SetInSkill(bool b);
    // Whether a character of the wanted side (lying down, with isKnockDown) is within reach of the skill.
    bool IsCheckAreaEnemy(bool isFriendly, bool isKnockDown, float disX, float disY);
    // The energy a skill row costs this character now, in single precision; checks only, spends nothing. Skill
    // starts by command and by id share it.
    float GetSkillEnergyCost(const Model::Entity::ESkills& skill);

    // Starting and ending skills.
    // Interrupts what the character does and starts the skill; false when it cannot start.
    bool SkillBreak(int skillid, bool charForword, float disableTime, bool isCasted, bool isqe, bool isSetKeyCode,
                    int CommandID, bool isCombo, bool isReplaceSkill);
    // SkillBreak without the break-other gate; the player's attack break uses it. With isSetKeyCode and a command
    // above 0 it reports the command to the player controller.
    bool SkillBreak2(int skillid, bool charForword, float disableTime, bool isCasted, bool isqe, bool isSetKeyCode,
                     int CommandID, bool isCombo, bool isReplaceSkill);
    // Ends the running skill. isDestory: an interruption; isRealSkillEnd: the skill ran to its end. clearCommand
    // is accepted and does nothing.
    void OnSkillEnds(const std::optional<std::string>& ClipName, bool isDestory, bool isRealSkillEnd,
                     bool clearCommand);
    // Removes the effects and sounds that the skill started.
    void RemoveSkillEffect(const std::optional<std::string>& ClipName, bool IsInterrupt, bool isRealSkillEnd);
    // The id of the skill of the clip (for no clip name: the state now playing); 0 when there is none.
    int GetCurrentSkillID(const std::optional<std::string>& ClipName, bool isEnd);
    // The clip of the layer-0 state now playing, or "".
    std::string GetCurrentPlayingAnimationClip();
    bool GetIsInSkill() const { return InSkill; }
    // The cool-down of a skill, or of its emphasis variant, in seconds, before the status engine's percentage.
    static double GetCurrentSkillCastCoolingTime(const std::string& roleName, int skillID, int emphasisID);

private:
    // The command check; with act false it acts on nothing (PeekValidCommand).
    CastPtr ChooseCommand(const std::vector<CharSkillCommand>& fullcommand, bool& isLast, bool act);
};
