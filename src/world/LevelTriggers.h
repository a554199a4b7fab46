#pragma once
// The trigger volumes of a gate that show tips, dramas, dialogue boxes, stories and greetings when the heroine
// comes near, and the general, trap and obstacle triggers that raise scripted events. The mount sets the fields
// below from the gate-object rows; apart from the general trigger, their behaviour comes with the triggers
// themselves.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class EGateObject;
}

class TipsTrigger : public zn::Component {
public:
    float m_DetectionDistance = 1;
    // 0 disables the trigger.
    int m_TipsID = 0;
    zn::Vec3 m_TipsPosition{0};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_DetectionDistance", &TipsTrigger::m_DetectionDistance)("m_TipsID", &TipsTrigger::m_TipsID);
    }
};

class DramaTrigger : public zn::Component {
public:
    float m_DetectionDistance = 1;
    int m_DramaID = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_DetectionDistance", &DramaTrigger::m_DetectionDistance)("m_DramaID", &DramaTrigger::m_DramaID);
    }
};

class DialogBoxTrigger : public zn::Component {
public:
    std::string groupName;
    bool SaveStatus = false;
    float LazyTime = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("groupName", &DialogBoxTrigger::groupName)("SaveStatus", &DialogBoxTrigger::SaveStatus);
        f("LazyTime", &DialogBoxTrigger::LazyTime);
    }
};

class StoryTrigger : public zn::Component {
public:
    int m_StoryID = 0;
    int m_CanTriggerTimes = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_StoryID", &StoryTrigger::m_StoryID)("m_CanTriggerTimes", &StoryTrigger::m_CanTriggerTimes);
    }
};

class GreetingTrigger : public zn::Component {
public:
    float TriggerDistanceX = 0;
    int GreetingID = 0;
    float TriggerDistanceY = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("TriggerDistanceX", &GreetingTrigger::TriggerDistanceX)("GreetingID", &GreetingTrigger::GreetingID);
        f("TriggerDistanceY", &GreetingTrigger::TriggerDistanceY);
    }
};

// Raises barriers on the sides that something hits, with an effect at the hit.
class ObstacleTrigger : public zn::Component {
public:
    std::optional<std::string> LeftEffectName, RightEffectName;
    bool UseLeft = true;
    bool UseRight = true;
    // Only a scripted event raises the barriers.
    bool NeedEventTrigger = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("UseLeft", &ObstacleTrigger::UseLeft)("UseRight", &ObstacleTrigger::UseRight);
        f("NeedEventTrigger", &ObstacleTrigger::NeedEventTrigger);
    }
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
