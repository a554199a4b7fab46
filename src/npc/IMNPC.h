#pragma once
// The running state of an NPC: its current action and where it looks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/MoveType.h"
#include "Model/Entity/NPCActionType.h"
#include "Model/Entity/SpaceRange.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "npc/NPCAction.h"
#include "npc/NPCAnimatorState.h"

class AIContorller;
class CharCtr;
class TargetInfo;
namespace Model::Entity {
class ECharFightActionModel;
class ECharFightActionStep;
}  // namespace Model::Entity

class IMNPC {
public:
    std::shared_ptr<NPCAction> CurrentAction;
    std::optional<zn::Vec3> CurrentLookAt;

    // The NPC is on its way back to where it was born; a hit or heal calls it back into the fight.
    bool IsBackToBorn = false;

    // What skill events ask of an NPC.
    // Adds the attacker to the NPC's hostility list (that of its fight action, which the NPC's behaviour brings);
    // without a fight action only IsBackToBorn is cleared.
    void AddToFightHostilityList(const zn::Ref<zn::SceneObject>& target);
    // With a fight action: that action ends its skill, counts its timer down, changes state at once and, when
    // the new state is a skill, attacks with it.
    void DoAiNextCommand();

    // ---- The action list ----
    // Highest level first; equal levels keep the row order.
    std::vector<std::shared_ptr<NPCAction>> ActionList;
    // The action that was current before the last switch; a broken action waits here to resume.
    std::shared_ptr<NPCAction> PreviousAction;
    zn::Vec3 BornPosition{0};
    zn::Quat BornRotation{1, 0, 0, 0};
    // The motion last asked of the animation controller.
    ::NPCAnimatorState NPCAnimatorState = ::NPCAnimatorState::Unknown;
    Model::Entity::MoveType MoveType = Model::Entity::MoveType::Run;
    float RunSpeed = 0;
    float WalkSpeed = 0;
    // A factor on both speeds.
    float AdditionSpeed = 1;
    // The role's activity range.
    Model::Entity::SpaceRange ActionRange = Model::Entity::SpaceRange::Ground;
    zn::Ref<AIContorller> AICtr;
    // The fight settings of the loaded model; kept when a later model has no fight row.
    std::shared_ptr<Model::Entity::ECharFightActionModel> FightActionModel;
    std::vector<std::shared_ptr<Model::Entity::ECharFightActionStep>> FightActionStepList;
    int CurrentFightStepID = 0;
    // Seconds left of a fight-step change's protection.
    float CurrentTime = 0;
    // The last walk got stuck: the controller puts the NPC back on its born point once the player is far.
    bool CanNotBackToBorn = false;

    // Rebuilds the action list from the named action model. Does not catch: a row that cannot be read leaves the
    // actions built so far, unsorted.
    void LoadActionModel(AIContorller& self, const std::string& modelName);
    // The first action of that kind, or none.
    std::shared_ptr<NPCAction> FindByType(Model::Entity::NPCActionType type) const;
    // The first talk action starts or (false) stops talking.
    void SetTalk(bool isTalk);
    // Hands the first walk-to action its target; without one not even the flag changes.
    void SetWalkTo(zn::Vec3 point, Model::Entity::MoveType moveType, bool isBackToBorn);
    // Appends the entry to the first fight action's hostility list.
    void AddFightHostility(const std::shared_ptr<TargetInfo>& target);
    void LookAtPlayer();

    // ---- Forwarders to the first fight action; nothing (false) without one ----
    void SetFightFindTime(float t);
    void SetFightForceToThink();
    bool InFightHostility(const zn::Ref<zn::SceneObject>& target) const;
    void NPCSkillAttack(int skillCommend, CharCtr& cCtr);
};
