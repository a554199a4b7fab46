#pragma once
// The trigger volumes of a gate that show tips, dramas, dialogue boxes, stories and greetings when the heroine
// comes near, and the general, trap and obstacle triggers that raise scripted events. The mount sets the fields
// below from the gate-object rows; apart from the general trigger, their behaviour comes with the triggers
// themselves.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/ObstacleEffectCtr.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class EGateObject;
}

class CharCtr;
class PlayerController;

namespace Model::Entity {
class ETips;
class EGreeting;
}  // namespace Model::Entity

// A tip over an object while the heroine stands near it: the tip box, a pulsing glow on the named parts, and the
// tip's events when she presses the interaction input.
class TipsTrigger : public zn::Component {
public:
    float m_DetectionDistance = 1;
    // 0 disables the trigger.
    int m_TipsID = 0;
    zn::Vec3 m_TipsPosition{0};
    bool m_IsShowTips = false;
    bool m_IsEventExcuted = false;
    bool m_IsSoundOpen = false;
    std::shared_ptr<Model::Entity::ETips> tipsEntity;
    float CurrentLastTime = 0;
    float CurrentIntervalTime = 0;
    bool CurrentIsUp = false;
    float CurrentColor = 0;
    bool IsOneLoop = false;
    float ShineIntervalTime = 0;
    int ShineIntervalCount = 0;
    // The lock-out after an interaction; never below 0.
    float EventExcutedIntervalTime = 0;
    zn::Ref<CharCtr> charCtr;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_DetectionDistance", &TipsTrigger::m_DetectionDistance)("m_TipsID", &TipsTrigger::m_TipsID);
        f("m_TipsPosition", &TipsTrigger::m_TipsPosition);
    }
    void OpenCheck();
    void CloseCheck();
    void OpenTips();
    void CloseTips();
    void ObjBodyShine();
    void ObjBodyDeShine();
    void KeyDown();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CampAllows() const;
};

// Pulls an airborne heroine down to the ground near it and, on the first grounded frame of each approach, opens
// the speech box with its drama line when the line's conditions hold.
class DramaTrigger : public zn::Component {
public:
    float m_DetectionDistance = 1;
    int m_DramaID = 0;
    // She has landed within range during the current approach.
    bool m_IsTaskTrigger = false;
    // This trigger has switched her controller off and not yet on again.
    bool m_HoldsControl = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_DetectionDistance", &DramaTrigger::m_DetectionDistance)("m_DramaID", &DramaTrigger::m_DramaID);
    }
    // The per-frame check.
    void TaskDramaTrigger();
    // Opens the drama line when its conditions hold.
    void ExcuteTask();
    void OnFrame() override;
    void OnDestroy() override;

private:
    // Gives back the control this trigger holds, once.
    void ReleaseControl(PlayerController* control);
};

// Sets up its volume and its saved life; the dialogue it names is opened by the scripted events.
class DialogBoxTrigger : public zn::Component {
public:
    std::string groupName;
    bool SaveStatus = false;
    float LazyTime = 0;
    zn::Ref<zn::SceneObject> player;
    zn::Ref<zn::SceneObject> uiroot;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("groupName", &DialogBoxTrigger::groupName)("SaveStatus", &DialogBoxTrigger::SaveStatus);
        f("LazyTime", &DialogBoxTrigger::LazyTime);
    }
    void OnFirstFrame() override;
};

// Takes control from the heroine when she walks in, waits until she has landed and the camera has come to rest,
// then begins its story. States: 0 idle, 1 landing, 2 camera settling, 3 begin, 4 cooling for a second.
class StoryTrigger : public zn::Component {
public:
    int m_StoryID = 0;
    int m_CanTriggerTimes = 1;
    int m_CurrentTriggerTimes = 0;
    int m_IsTriggered = 0;
    zn::Vec3 PreCameraPosition{0};
    bool IsAddedPower = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_StoryID", &StoryTrigger::m_StoryID)("m_CanTriggerTimes", &StoryTrigger::m_CanTriggerTimes);
    }
    void ClearTriggered() { m_IsTriggered = 0; }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;

private:
    void HoldPlayer(PlayerController* control);
};

// Removes itself when the heroine walks in. Timeout, called by the scene's animations, freezes her and the NPCs.
class PlotTrigger : public zn::Component {
public:
    int PlotNumber = 0;
    zn::Ref<zn::SceneObject> player;
    zn::Ref<PlayerController> pc;
    std::vector<zn::Ref<zn::SceneObject>> npcs;
    zn::Vec3 nowSpeed{0};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("PlotNumber", &PlotTrigger::PlotNumber);
    }
    void Timeout(const zn::Ref<zn::SceneObject>& playerObj);
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerExit(const zn::Contact& contact) override;
};

// Picks a greeting of its group for a townsman when the heroine comes close; a new one needs her to step out of
// the horizontal range and back.
class GreetingTrigger : public zn::Component {
public:
    float TriggerDistanceX = 1;
    int GreetingID = 0;
    float TriggerDistanceY = 1;
    std::vector<std::shared_ptr<Model::Entity::EGreeting>> greetingList;
    float greetTime = 0;
    bool isGreeting = false;
    // Seconds left of the current greeting, never below -1.
    float waitTime = 0;
    zn::Ref<zn::SceneObject> player;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("TriggerDistanceX", &GreetingTrigger::TriggerDistanceX)("GreetingID", &GreetingTrigger::GreetingID);
        f("TriggerDistanceY", &GreetingTrigger::TriggerDistanceY);
    }
    void CheckTriggerDistance();
    void TriggerGreeting();
    void FinishGreeting();
    // The length of the greeting's sound, or 1 without such a clip.
    static float SoundTime(const std::string& clipName);

    void OnFirstFrame() override;
    void OnFrame() override;
};

// An arena: when the heroine walks in (or a scripted event asks), its two barrier children turn solid, the camera
// is held between them and the hidden objects show; it removes itself once no NPC or monster lair is left under it.
class ObstacleTrigger : public zn::Component {
public:
    std::optional<std::string> LeftEffectName, RightEffectName;
    bool UseLeft = true;
    bool UseRight = true;
    // Only a scripted event raises the barriers.
    bool NeedEventTrigger = false;
    zn::Ref<zn::SceneObject> left, right;
    bool IsTriggered = false;
    zn::Ref<zn::SceneObject> OtherObjsRoot;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("UseLeft", &ObstacleTrigger::UseLeft)("UseRight", &ObstacleTrigger::UseRight);
        f("NeedEventTrigger", &ObstacleTrigger::NeedEventTrigger);
        f("LeftEffectName", &ObstacleTrigger::LeftEffectName)("RightEffectName", &ObstacleTrigger::RightEffectName);
    }
    // Closes the arena.
    void Trigger();
    // Every 600 frames, brings the NPCs that the level's geometry hides from her to her side.
    void CheckInOrOutObstacle(const std::vector<zn::SceneObject*>& npcs);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
};

// A volume under an arena that removes the arena two seconds after every NPC seen in it lies dead.
class ObstacleNpcSeach : public zn::Component {
public:
    std::vector<zn::Ref<zn::SceneObject>> npc;
    std::vector<zn::Ref<zn::SceneObject>> npcbody;
    float time = 0;
    bool star = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerStay(const zn::Contact& contact) override { See(contact, false); }
    void OnContactEnter(const zn::Contact& contact) override;
    void OnContactStay(const zn::Contact& contact) override { See(contact, false); }

private:
    void See(const zn::Contact& contact, bool enter);
};

// One body inside a trap.
struct TrigerObj {
    zn::Ref<zn::SceneObject> obj;
    float IntervalTime = 0;
    float StartTime = 0;
    bool IsStarted = false;
    int LastTriggerFrame = 0;
};

// Runs its event group on every body of the wanted tag and layer that stays inside: first after StartTime, then
// every IntervalTime, CanTrigerTimes hits in all.
class TrapTrigger : public zn::Component {
public:
    std::string Tag;
    int Layer = 0;
    int CanTrigerTimes = 1;
    float StartTime = 0;
    float IntervalTime = 0;
    int EnvetGroupID = 0;
    int CurrentTrigerTimes = 0;
    // By the body object's instance id, in order of entry.
    std::vector<std::pair<int, TrigerObj>> TriggerObjList;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = TrapTrigger;
        f("Tag", &T::Tag)("Layer", &T::Layer)("CanTrigerTimes", &T::CanTrigerTimes)("StartTime", &T::StartTime);
        f("IntervalTime", &T::IntervalTime)("EnvetGroupID", &T::EnvetGroupID);
    }
    // One hit on the body.
    void TriggerEvent(const zn::Ref<zn::SceneObject>& body);
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override { Touch(contact); }
    void OnTriggerStay(const zn::Contact& contact) override { Touch(contact); }

private:
    void Touch(const zn::Contact& contact);
};

// The general trigger: when a body of the wanted tag, layer and role enters, it runs its gate object's events
// after a delay, a given number of times, and keeps the firings left in the gate's saved object states. A body
// counts as gone once it has sent no contact report for more than ten frames.
class NormalTriger : public zn::Component {
public:
    std::shared_ptr<Model::Entity::EGateObject> GateObj;
    std::string Tag;
    int Layer = 0;
    int CanTrigerTimes = 1;
    bool SaveStatus = true;
    float DelayTime = 0;
    // True leaves the player's control alone while the trigger handles her.
    bool IsNotDiablePlayerAndDrag = false;
    bool SaveGlobalStatus = false;
    // The role an entering character must have; empty for any.
    std::string CharName;
    // The pause after an entry before another entry is accepted.
    float IntervalTime = 0;

    int CurrentTrigerTimes = 0;
    bool isTriggerEvent = false;
    float CurrentDelayTime = 0;
    int LastEnterFrame = 0;
    zn::Ref<zn::SceneObject> TriggerObj;
    float CurrentIntervalTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = NormalTriger;
        f("Tag", &T::Tag)("Layer", &T::Layer)("CanTrigerTimes", &T::CanTrigerTimes)("SaveStatus", &T::SaveStatus);
        f("DelayTime", &T::DelayTime)("IsNotDiablePlayerAndDrag", &T::IsNotDiablePlayerAndDrag);
        f("SaveGlobalStatus", &T::SaveGlobalStatus)("CharName", &T::CharName)("IntervalTime", &T::IntervalTime);
    }
    // Sets the settings from the row; a cell that must be a number and is not throws.
    void Load(const std::shared_ptr<Model::Entity::EGateObject>& row);
    // Takes the body when the trigger is free and the body is the one wanted; false when refused.
    bool EnterTrigger(const zn::Ref<zn::SceneObject>& body);
    // Fires for the body being handled.
    void TriggerEvent();
    // Forgets the body being handled.
    void ExitTrigger();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override { Touch(contact); }
    void OnTriggerStay(const zn::Contact& contact) override { Touch(contact); }

private:
    void Touch(const zn::Contact& contact);
    bool HoldsPlayer() const;
};
