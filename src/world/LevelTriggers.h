#pragma once
// The trigger volumes of a gate that show tips, dramas, dialogue boxes, stories and greetings when the heroine
// comes near, and the general, trap and obstacle triggers that raise scripted events. The mount sets the fields
// below from the gate-object rows; their behaviour comes with the triggers themselves.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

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

// The general trigger: it reads its whole gate-object row.
class NormalTriger : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void Load(const std::shared_ptr<Model::Entity::EGateObject>& row);
};
