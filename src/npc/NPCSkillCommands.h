#pragma once
// One skill of an NPC's skill list: the command to cast, when it may be used (distance window and height) and
// how long the NPC waits after it. Built from a "list<skill>" parameter of a fight step.
#include <memory>
#include <string>

class CharInstanceModel;
namespace Model::InstanceModel {
class IMRoleSkillCast;
}

class NPCSkillCommands {
public:
    int Index = 0;
    std::string SkillCommand;
    float NextSkillDelayTime = 0;
    float MinAttackX = 0;
    float MaxAttackX = 0;
    float MinAttackY = 0;
    float MaxAttackY = 0;
    float AttackHeight = 0;
    bool IsNormal = true;
    bool IsPrior = false;
    float TimeOutTime = 0;
    float CurrentTimeOutTime = 0;
    bool operator==(const NPCSkillCommands&) const = default;

    // ---- The cast the command names ----
    // Looked up on first use and kept.
    std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> SkillCast;
    // The kept cast, else the first of the role record's casts whose CommandID is the command's number.
    std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> GetSkillCast(CharInstanceModel& charInstance);
    // That cast exists and is cooling down.
    bool IsCoolingTime(CharInstanceModel& charInstance);
};
