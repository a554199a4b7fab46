#pragma once
// The everyday actions of townsfolk and guards: walking to a point, patrolling or pacing, working at a spot,
// talking, and the custom motions (one looping state, or a begin-loop-end set). A row's ExcuteLevel replaces the
// default level given here.
#include <optional>
#include <string>
#include <vector>

#include "npc/NPCAction.h"

// Walks to a target and ends there. It also carries the targets of scripted walks and of the walk back to the
// born point, which no break request stops.
class NPCWalkToAction : public NPCAction {
public:
    explicit NPCWalkToAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::WalkTo;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
        MotionName = "NPCWalk";
    }

    std::optional<zn::Vec3> TargetPoint;
    Model::Entity::MoveType MoveType = Model::Entity::MoveType::None;
    // Where the NPC stood at the last stuck test, and the seconds until the next one.
    std::optional<zn::Vec3> PrePosition;
    float PrePositionTime = 3;

    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    // Refused while the walk leads back to the born point.
    void BreakAction() override;
    void EndAction() override;
};

// Patrols its guard points (in order, the born point last, or at random), or without points paces back and forth
// and turns at walls and cliff edges.
class NPCWalkGuardAction : public NPCAction {
public:
    explicit NPCWalkGuardAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::WalkGuard;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
    }

    std::vector<zn::Vec3> PointList;
    bool InOrderOf = false;
    Model::Entity::MoveType MoveType = Model::Entity::MoveType::Walk;
    float MaxLastTime = 6;
    float MinLastTime = 3;
    zn::Vec3 CurrentPoint{0};
    // The points not yet used in this round.
    std::vector<zn::Vec3> CurrentPointList;
    // Seconds left of the pause after a turn.
    float TrunLastTime = 0;

    // Draws a pacing time, or takes the next point; asked anew by every search of the chooser.
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    void EndAction() override;
    // The next guard point; the zero vector for none.
    zn::Vec3 FindNextPoint();
};

// Walks to its work spot, then plays the begin and loop motions; breaking and ending wait for the end motion.
class NPCWorkAction : public NPCAction {
public:
    explicit NPCWorkAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::Work;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
        MotionName = "NPCWork";
    }

    float MaxLastTime = 6;
    float MinLastTime = 3;
    zn::Vec3 WorkPosition{0};
    bool IsWorking = false;

    void Init() override;
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    void BreakAction() override;
    void EndAction() override;
};

// Plays its talk motion once after a scripted "say" switches it on.
class NPCTalkAction : public NPCAction {
public:
    explicit NPCTalkAction(zn::SceneObject& self) : NPCAction(self) {
        Type = Model::Entity::NPCActionType::Talk;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Enforce3;
        MotionName = "NPCTalk";
    }

    // Switched on by IMNPC::SetTalk.
    bool IsTalk = false;
    // The talk motion has been started in this run.
    bool IsInTalk = false;

    void Init() override;
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    void EndAction() override;
};

// Loops one named state for a random time.
class NPCCustomAction : public NPCAction {
public:
    explicit NPCCustomAction(zn::SceneObject& self,
                             Model::Entity::NPCActionType type = Model::Entity::NPCActionType::CustomAction1)
        : NPCAction(self) {
        Type = type;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
    }

    float MaxLastTime = 6;
    float MinLastTime = 3;
    // The state played.
    std::string ActionName;
    bool IsInAction = false;

    void Init() override;
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
};

// A begin, loop and end motion played where the NPC stands; breaks and ends like work.
class NPCCustom3Action : public NPCAction {
public:
    explicit NPCCustom3Action(zn::SceneObject& self,
                              Model::Entity::NPCActionType type = Model::Entity::NPCActionType::Custom3Action1)
        : NPCAction(self) {
        Type = type;
        ExcuteLevel = Model::Entity::NPCActionExcuteLevel::Normal;
    }

    float MaxLastTime = 6;
    float MinLastTime = 3;
    bool IsActioning = false;

    void Init() override;
    bool CanAction() override;
    void Action(IMNPC& npcModel) override;
    void BreakAction() override;
    void EndAction() override;
};
