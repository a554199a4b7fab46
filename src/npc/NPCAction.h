#pragma once
// One thing an NPC can do: stand, patrol, work, talk, rest, follow or fight. Each NPC owns a list of them, built
// from its action model's rows, and the chooser (LNPCAI) runs one at a time: a higher level breaks the running
// action, which resumes when the breaker ends. The chooser may replace the list while an action runs, and an
// ending action may destroy its own controller, so callers hold the action by a shared pointer while it runs.
#include <memory>
#include <string>

#include "Model/Entity/MoveType.h"
#include "Model/Entity/NPCActionExcuteLevel.h"
#include "Model/Entity/NPCActionType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "npc/NPCActionState.h"

class AIContorller;
class ActionTimeLine;
class CharCtr;
class IMNPC;

class NPCAction {
public:
    // Built for the NPC's scene object; the controller is looked up on it now.
    explicit NPCAction(zn::SceneObject& self);
    virtual ~NPCAction() = default;

    // The row it was built from; 0 for the actions that no row built.
    int ActionID = 0;
    zn::Ref<zn::SceneObject> Self;
    zn::Ref<AIContorller> SelfAICtr;
    Model::Entity::NPCActionType Type = Model::Entity::NPCActionType::None;
    NPCActionState State{};
    // Rows may carry any integer here; levels compare as plain integers.
    Model::Entity::NPCActionExcuteLevel ExcuteLevel = Model::Entity::NPCActionExcuteLevel::None;
    // Kept with the action; the random pick among equals does not weigh it.
    int ExcuteWeight = 1;
    // Seconds left; Action takes the frame time off on every call.
    float CurrentLastTime = 0;
    // The chooser may pick it by itself.
    bool IsAuto = false;
    // The entry work of this run has been done.
    bool IsEnterAction = false;
    // The time line of the action's own event rows, started on entry.
    zn::Ref<ActionTimeLine> TimeLine;
    // The animation state the action plays.
    std::string MotionName;

    // The controller's model record.
    std::shared_ptr<IMNPC> SelfAICtrNPCData() const;
    std::string MotionNameBegin() const { return MotionName + "Begin"; }
    std::string MotionNameEnd() const { return MotionName + "End"; }
    CharCtr* GetCharCtr() const;

    // Prepares a fresh run.
    virtual void Init();
    // Called every frame for every action of the list, running or not.
    virtual void UpdateAction();
    virtual bool CanAction();
    // One frame of work while current: counts the time down and does the entry work on the first call.
    virtual void Action(IMNPC& npcModel);
    // Asked to yield to a higher action.
    virtual void BreakAction();
    // Finishes; a running scripted action hands a scripted heroine back to her player and calls its callback.
    virtual void EndAction();

    // Starts the action's time line when its row owns event rows.
    void EnterAction();
    // Removes the time line, which runs its closing rows.
    void ExitAction();
    // Ends the run where it stands, without the closing work of EndAction (no hand-back, no walk home); the time
    // line still goes with it, and the next run starts a fresh one.
    void EndAtOnce();
    // Heads for the point: sets where the NPC looks and plays the run or walk motion; the controller's physics
    // step does the moving.
    void MoveTo(zn::Vec3 targetPosition, Model::Entity::MoveType moveType);
    // Within 0.3 of the point; a point at depth 0 also snaps the NPC onto depth 0.
    bool IsMoveTo(zn::Vec3 targetPosition);

    // A uniformly random stay between the two bounds (the engine's float draw, both ends included).
    static float RandomLastTime(float minLastTime, float maxLastTime);

private:
    // Lives as long as the action; its time line watches it, so a dropped action does not leave one running.
    std::shared_ptr<const int> lifeToken_ = std::make_shared<int>(0);
};
