#pragma once
// The NPC controller: makes a character an NPC. It owns the NPC's model record, runs the birth, hands the model
// to the chooser once a frame, turns the model's wishes (a point to look at, run or walk) into velocity and
// facing in the physics step, keeps saved NPCs in the game state and takes the commands of scripted events,
// spawners and skills. A scripted event also puts it on the heroine, who gets her player controller back when
// the scripted action ends.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/MoveType.h"
#include "Model/Entity/NpcType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "npc/IMNPC.h"
#include "npc/NPCAnimatorState.h"

class CharCtr;

namespace Model::Entity {
class EGateGameEvent;
}

class AIContorller : public zn::Component {
public:
    // A level model that replaces the role's own when not blank.
    std::string GrowthModel;
    bool IsOnlyUseSelfDrop = false;
    // A drop model that replaces the level row's when not empty.
    std::string SelfDropName;
    // The NPC keeps a saved role record.
    bool SaveStatus = false;
    // The fraction of the life limit below which the HP-step events run.
    float LimitHP = 0;
    // Run once by the role record, which then empties the list.
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> HPStepEvents;
    // The controller does nothing while set.
    bool DisableAI = false;
    // An action model that overrides the role's.
    std::optional<std::string> AppointModel;
    Model::Entity::CampType ChangeSideNum = Model::Entity::CampType::Monster;
    // Overrides of the fight model's distances when not 0.
    float WarnDistanceX = 0;
    float WarnDistanceY = 0;
    float ChaseDistanceLimit = 0;
    zn::Vec3 WorkPosition{0};
    std::vector<zn::Vec3> WalkGuardPointList;
    // The side written into the role record when the NPC first becomes active; None keeps the role's.
    Model::Entity::CampType InitSideNum = Model::Entity::CampType::None;
    Model::Entity::NpcType SelfType = Model::Entity::NpcType::None;
    bool ShowBossBloodVolume = true;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> DeathEvents;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> EnterFightEvents;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> ExitFightEvents;
    // The NPC's running state.
    std::shared_ptr<IMNPC> imNPC = std::make_shared<IMNPC>();
    // A raised imp that dies with its master.
    bool IsCharDeadDeadNetherImp = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("GrowthModel", &AIContorller::GrowthModel)("IsOnlyUseSelfDrop", &AIContorller::IsOnlyUseSelfDrop);
        f("SelfDropName", &AIContorller::SelfDropName)("SaveStatus", &AIContorller::SaveStatus);
        f("LimitHP", &AIContorller::LimitHP);
        DescribeSceneFields(f);
    }

    // A running or walking NPC is asked for its standby motion; the current action goes on. Pausing the game calls
    // it on every controller it switches off.
    void Stop();

    // ---- Summoned by skills ----
    // The fight action a summon starts with.
    int CurrentFightActionID = 0;
    // Starts the NPC's behaviour.
    void Born();

    // ---- The NPC's behaviour ----
    // The fields that scenes and gate rows set.
    template <class C>
    static void DescribeSceneFields(zn::FieldBuilder<C>& f) {
        using A = AIContorller;
        f("IsGuideMode", &A::IsGuideMode)("IsGuideModeLoop", &A::IsGuideModeLoop)("GuideActions", &A::GuideActions);
        f("AppointModel", &A::AppointModel)("ChangeSideNum", &A::ChangeSideNum)("WarnDistanceX", &A::WarnDistanceX);
        f("WarnDistanceY", &A::WarnDistanceY)("ChaseDistanceLimit", &A::ChaseDistanceLimit);
        f("WorkPosition", &A::WorkPosition)("WalkGuardPointList", &A::WalkGuardPointList);
        f("SelfType", &A::SelfType)("ShowBossBloodVolume", &A::ShowBossBloodVolume)("DisableAI", &A::DisableAI);
        f("CurrentFightActionID", &A::CurrentFightActionID)("IsCharDeadDeadNetherImp", &A::IsCharDeadDeadNetherImp);
        f("IsNpcBorn", &A::IsNpcBorn)("InitSideNum", &A::InitSideNum);
    }

    // No operation sets or reads it.
    bool IsTalk = false;
    // Run the guide text instead of choosing by level.
    bool IsGuideMode = false;
    // Start the guide text again once it is used up.
    bool IsGuideModeLoop = true;
    // Action kind names, "|" between them.
    std::string GuideActions;
    // The running guide pass has started.
    bool IsGuideModeStart = false;
    // What is left of the running guide pass.
    std::string CurrentGuideActions;
    // The loaded action model's name.
    std::string CurrentActionModel;
    // The scripted action in progress; empty when none.
    std::string StoryActionID;
    // The birth sequence is over.
    bool IsAfterBorn = true;
    // A walk-to target handed to every newly loaded model.
    std::optional<zn::Vec3> WalkToTarget;
    Model::Entity::MoveType WalkToMoveType = Model::Entity::MoveType::None;
    // A copy of the guard walk's current point.
    zn::Vec3 CurrentWalkGuardTarget{0};
    // The guide settings after the first model load, given back when hand control is cancelled.
    bool RawIsGuideMode = false;
    bool RawIsGuideModeLoop = false;
    std::string RawGuideActions;
    bool RawIsGuideModeStart = false;
    // After the scripted action the NPC stays under this controller (the heroine is not handed back).
    bool AfterHandIsAIControl = false;
    // Play the standby motion when the guide text runs out.
    bool AfterStoryActionAutoToStandby = false;
    // The side was switched by a confusion.
    bool m_IsConfuse = false;
    // Called once when the scripted action ends.
    std::function<void()> OnComplatedEvent;
    // A scripted motion owns the character: no choice, no movement.
    bool InForcePlayMotionState = false;
    // The position last written to the saved state.
    zn::Vec3 CurrentPosition{0};
    // The frame count at the last enabling.
    float EnableFrame = 0;
    // Seconds left before the birth may end.
    float MinBornTime = 0;
    // Made by a spawner; nothing reads it.
    bool IsNpcBorn = false;
    // The character controller on the same object.
    zn::Ref<CharCtr> charCtr;

    // Its fight action runs.
    bool IsInFighting() const;
    // Puts a character under a scripted action: the guide text actionName, a walk target in par for "WalkTo".
    // The heroine gets a controller of her own (her player controller is switched off until the action ends).
    static void ObjAction(zn::SceneObject& obj, const std::string& actionName, const std::string& par,
                          Model::Entity::MoveType moveType, const std::string& signal, bool afterHandIsAIControl,
                          bool autoToStandby, std::function<void()> complatedEvent);
    void SetHandControl(const std::string& storyActionID, const std::string& actionName, bool afterHandIsAIControl);
    // Ends the scripted action under way, if any: the heroine gets her player back (unless the controller is to
    // go on), and the action's callback runs once.
    void EndStoryAction();
    // Ends a scripted action early, without its callback; with cancelPlayer the heroine gets her player back.
    void CancelHandControl(bool cancelPlayer);
    // Picks the action model (appointed, else the first day entry of the role whose living parts match) and loads
    // it when it is not the current one.
    void ChangeActionModel(bool init);
    // Whether exactly the named body parts live and every other part is dead; no parts pass.
    bool PartLifeOtherDead(const std::vector<std::string>& lifeParts);
    // Multiplies the move power by a random 0.85 to 1.15, truncated to a whole number.
    void NPCRandomMoveSpeed();

    // ---- Motions ----
    // Asks for a motion through the "NPCState" parameter only.
    void PlayMotion(NPCAnimatorState motionState);
    // Plays the state by name; without a time a state already playing plays on.
    void ForcePlayMotion(const std::string& motionName, NPCAnimatorState state,
                         std::optional<float> normalizedTime = std::nullopt);
    bool IsMotionPlay(const std::string& motionName);
    // The named state plays and has reached its end.
    bool IsMotionComplated(const std::string& motionName);
    void SetForcePlayMotionState();
    void CancelForcePlayMotionState();

    // ---- Engine callbacks ----
    // Takes the character: static, a random move power, its animation under scripted control.
    void OnCreate() override;
    // Notes the frame and turns the character collisions off (on again for a fighting, non-static character).
    void OnEnable() override;
    // Loads or registers a saved NPC, fills the model, loads the action model after birth, copies the guide
    // settings, adds the role's dead status and shows the role's part meshes.
    void OnFirstFrame() override;
    // The birth, the saved record, confusion, and the chooser's frame (or the guide text's).
    void OnFrame() override;
    // Turns the model's wishes into facing and velocity, turns at walls and cliffs, and applies gravity.
    void OnStep() override;
    // A static character's "HandController" parameter follows its state record.
    void OnLateFrame() override;
};
