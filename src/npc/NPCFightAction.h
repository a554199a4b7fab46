#pragma once
// How monsters, bosses and fighting NPCs fight. The action keeps a hostility list of characters of other sides,
// takes the nearest as its target and runs a small state machine (chase, think, skill, keep away, back to the
// sky) that moves the body and casts the skills of the current fight step: the normal attack between special
// skills in rotation or by distance, priority skills first. A change of fight step replaces the whole object.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Model/Entity/CampType.h"
#include "engine/core/Ref.h"
#include "npc/NPCAction.h"
#include "npc/NPCFightActionState.h"
#include "npc/NPCSkillCommands.h"

class CharCtr;

// One entry of a hostility list. Allies that are called into the fight get the caller's entry itself.
class TargetInfo {
public:
    zn::Ref<CharCtr> TargetChar;
    // The distance between the NPC and the target when last measured.
    float TargetDistance = 0;
};

class NPCFightAction : public NPCAction {
public:
    using Skill = std::shared_ptr<NPCSkillCommands>;

    // Always level Enforce1, whatever the row says.
    explicit NPCFightAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::Fight;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Enforce1;
    }

    // ---- Settings from the row, the fight model and the fight step ----
    // The step's skills, ordered by Index.
    std::vector<Skill> SkillList;
    // Half width and half height of the area in which characters of other sides are noticed.
    float WarnDistanceX = 0;
    float WarnDistanceY = 0;
    // Notice and keep targets behind obstacles.
    bool IgnoreObstacles = false;
    // The fight goes on only while the player is within this distance of the NPC.
    float ChaseDistanceLimit = 0;
    // Played at the start of every fight, before the first move.
    std::string FightBeforeMotion;
    // Allies within it join the fight.
    float CallDistance = 5;
    // Run to once in the life of the object; zero for none.
    zn::Vec3 FightBeforeRunTo{0};
    bool IsSelectedSkillByDistance = false;

    // ---- Fight state ----
    NPCFightActionState FightActionState = NPCFightActionState::Chase;
    // Time until the normal skill may be chosen again; kept at or above -1.
    float NormalSkillChaseInterval = 0;
    // Time until a special skill may be chosen again; kept at or above 0.
    float CurrentSpecialSkillChaseInterval = 0;
    // The skill last cast or waited for.
    Skill CurrentSkill;
    // The special skill last cast.
    Skill PreSpecialSkill;
    // The special skill chosen and being chased into range.
    Skill CurrentSpecialSkill;
    // The special skill that follows it in rotation.
    Skill NextSpecialSkill;
    // The end of CurrentSkill has been processed.
    bool IsChaseSkillEnd = false;
    // The first normal skill of SkillList.
    Skill NormalSkill;
    std::vector<std::shared_ptr<TargetInfo>> HostilityList;
    std::shared_ptr<TargetInfo> CurrentTarget;
    // A grace time in which the fight may run without a target.
    float FindTargetTime = 0;
    bool FightBeforeMotionEnd = false;
    // Index of the priority skill chosen last.
    int CurrentPriorIndex = 0;
    bool FightBeforeMoveToComplated = false;
    // Seconds left of the current chase or think period, and the bounds of both kinds of period.
    float InChaseOrThinkTime = 0;
    float InChaseThinkMinTime = 0.3f;
    float InChaseThinkMaxTime = 0.5f;
    float InChaseMinTime = 1.5f;
    float InChaseMaxTime = 3;
    // How far a flyer may be off its height above the target.
    float HeightFloat = 0.2f;
    // 0 fresh, 1 chasing, 2 thinking.
    int ChaseType = 0;
    // The sum of every keep-away frame of this object.
    float KeepAwayLastTime = 0;
    // The target's position, refreshed every fight frame.
    zn::Vec3 CurrentTargetPosition{0};
    // A ground point near the NPC towards the player, where it goes when the depths differ.
    zn::Vec3 FindTargetInBattlePosition{0};
    // The target whose battle position was computed.
    zn::Ref<zn::SceneObject> CurrentTargetObj;
    // The facing seen last frame, and the seconds since it changed while the NPC waits after a turn.
    bool preTowards = true;
    float TurnTime = 0;
    // The rendered frame at which a character was last dropped for an obstacle.
    std::unordered_map<zn::Ref<zn::SceneObject>, int> justRemoveList;
    // Working lists of one pass, cleared and refilled.
    std::vector<std::shared_ptr<TargetInfo>> willRemoveList;
    std::vector<zn::Ref<CharCtr>> tempAllChar;
    std::vector<Skill> priorList;
    std::vector<Skill> specialSkillList;
    std::vector<Skill> canCasterSkillList;

    // ---- The action ----
    void Init() override;
    // Counts the grace time and the current special skill's time-out down.
    void UpdateAction() override;
    // Warn detection every 60 rendered frames, then: not in a drama, a pause or a gravity field, not on the way
    // back to the born point, and in a skill, with a target, or within the grace time.
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    // Ends the skill and a run-turn, then the base end, then the exit-fight events.
    void EndAction() override;

    // ---- Targets ----
    // Two sides are hostile when they differ and neither is NonStandPoint.
    static bool IsHostile(Model::Entity::CampType a, Model::Entity::CampType b);
    // Adds a character that hit or healed the NPC.
    void AddToHostilityList(const zn::Ref<zn::SceneObject>& target);
    // Drops the entries that are gone, out of reach or behind obstacles, and adds the characters in the warn area.
    void WarnDetection();
    // The nearest entry becomes the target (a taunting one moved to the front wins ties).
    bool FindTarget();
    // Shows a boss's HP bar.
    void OnAddToHostilityList();
    // Hides a boss's HP bar when the list has become empty.
    void OnRemoveFromHostilityList();
    // Hands the current target to every ally within CallDistance (the NPC itself too; duplicates are kept).
    void CallAllies();

    // ---- The fight frame ----
    // Starts a think period at once while chasing.
    void ForceToThink();
    // Leaves the static mode of the non-fight actions and runs the enter-fight events.
    void EnterFightState(CharCtr& cCtr);
    // Chooses the state and the skill to cast, or none.
    Skill ChangeState(CharCtr& cCtr);
    void ActionByState(CharCtr& cCtr, const Skill& skill);
    bool SkillOrThink(const Skill& skill, CharCtr& cCtr);
    // Alternates chase and think periods while the state says chase.
    void ChaseOrThink();
    // Keeps a flyer at its attack height above the target.
    void MoveHeight(CharCtr& cCtr);
    // Goes to the battle position when the NPC's depth differs from the player's.
    void MoveToBattlePosition(CharCtr& cCtr);
    // The smallest AttackHeight of SkillList; 0 for an empty list.
    float SmallestAttackHeight() const;

    // ---- Skills ----
    // The skill choice; keeps the rotation fields.
    Skill GetEnableSkill();
    // The last skill of the list whose MaxAttackX is above 0.
    static Skill GetMaxAttackX(const std::vector<Skill>& skills);
    // Once per cast: the pause after it starts, and the special skill is let go.
    void ProcessSkillEndEvent();
    // Hands the skill to the skill controller.
    void NPCSkillAttack(const Skill& skill, CharCtr& cCtr);
    // Chains the next skill from inside a skill.
    void DoAiNextCommand();
    // Casts a skill of the list on demand.
    void CastNPCSkill(int skillCommend, CharCtr& cCtr);
    // The entry whose command is that number, lowest Index first.
    Skill GetSkill(int skillCommend) const;
};
