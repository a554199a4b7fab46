#pragma once
// How townsfolk idle, rest and follow: standing with idle motions, sitting on a free chair, lying on a free bed
// (the two rests are one design on two kinds of furniture) and following a named object on a leash.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "npc/NPCAction.h"

class BedObj;
class ChairObj;

// Plays every idle motion once per cycle in random order; ends only between cycles, after its time.
class NPCStandAction : public NPCAction {
public:
    explicit NPCStandAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::Stand;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
    }

    float MinLastTime = 3;
    float MaxLastTime = 6;
    std::vector<std::string> MotionList{"NPCStandBy", "NPCXiuXian1", "NPCXiuXian2"};
    // The motions not yet played in this cycle.
    std::vector<std::string> CurrentMotionList;
    std::string CurrentMotion;

    void Init() override;
    // The NPC has an animation component.
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    // One idle step: waits for the current motion, then plays the next.
    void Leisure();
    // Picks and plays the next motion of the cycle; with no motions at all it picks and plays nothing.
    void PlayMotion();
};

// Walks to a free chair in sight, sits for a while, stands up and walks back to its born point, then waits
// before it sits again.
class NPCSitDownAction : public NPCAction {
public:
    explicit NPCSitDownAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::SitDown;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
        MotionName = "NPCSitDown";
    }

    float SiteLastTime = 10;
    // How far away a free chair is noticed.
    float LineOfSight = 5;
    // The pause after a finished rest before the next.
    float ActionIdleLastTime = 30;
    zn::Ref<ChairObj> SiteChairObj;
    // The chair is marked taken by this NPC (from sitting down until it is freed).
    bool HoldsChair = false;
    bool IsSitDown = false;
    float CurrentSiteTime = 0;
    float CurrentIdleLastTime = 0;

    void Init() override;
    void UpdateAction() override;
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    // Waits for the end motion when the seated or end motion plays.
    void BreakAction() override;
    void EndAction() override;
    // The remembered chair, else the first free one within LineOfSight.
    zn::Ref<ChairObj> FindTarget();
};

// The same rest on a bed.
class NPCLayDownAction : public NPCAction {
public:
    explicit NPCLayDownAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::LayDown;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
        MotionName = "NPCLayDown";
    }

    float LayLastTime = 3;
    float LineOfSight = 5;
    float ActionIdleLastTime = 30;
    zn::Ref<BedObj> LayBedObj;
    bool HoldsBed = false;
    bool IsLayDown = false;
    float CurrentLayTime = 0;
    float CurrentIdleLastTime = 0;

    void Init() override;
    void UpdateAction() override;
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    void BreakAction() override;
    void EndAction() override;
    zn::Ref<BedObj> FindTarget();
};

// Keeps near a named object: runs to a spot beside it and is pulled back onto the leash when too far.
class NPCFollowAction : public NPCAction {
public:
    explicit NPCFollowAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::Follow;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Enforce2;
    }

    std::string FollowTargetName;
    // The spot's offset from the target, and the start distance.
    float FollowDistance = 2;
    // The start distance while fighting, and the leash.
    float FightFollowRange = 8;
    zn::Ref<zn::SceneObject> TargetObj;

    void Init() override;
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    // Puts an NPC beyond the leash back onto it at once, keeping its height.
    void SetMaxPosition();
};
