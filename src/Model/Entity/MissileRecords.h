#pragma once
// The missile tables: kinds of moving objects that skills and spawners put into the world, and the frame-timed
// events of an object's life. The Target text of an object is read by its way of moving (see the Read...
// functions below).
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/EBase.h"
#include "Model/Entity/MoveWay.h"
#include "Model/Entity/ParmaEventType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Model::Entity {

class EGameObjectEvent;

// A value written as one number, or as two joined by "~" for a uniform draw between them (in either order).
struct RandomRange {
    float Min = 0;
    float Max = 0;
    static RandomRange Read(std::string_view text);
    float Draw() const;
    bool operator==(const RandomRange&) const = default;
};

// The Target parameters of each way of moving.
struct FollowTarget {
    RandomRange HorizontalSpeed;
};
struct ParabolaTarget {
    int HorizontalSpeed = 0;
    bool Aim = false;
    zn::Vec2 Lower{0};
    zn::Vec2 Upper{0};
    // The landing offset from the caster's middle: with aim, the follow target's offset (3 across and 0.5 up
    // without one) held between the corners, y keeping its sign; without aim, drawn between them.
    zn::Vec2 LandingOffset(const std::optional<zn::Vec2>& followTargetOffset) const;
};
struct RotationTarget {
    float Seconds = 0;
    zn::Vec3 Turn{0};
    bool TiltTowardPlayer = false;
    std::optional<zn::Vec3> StartRotation;
};
struct GroundRollTarget {
    float HorizontalSpeed = 0;
    float Radius = 0;
};
// One break point: the lower and upper bound of each coordinate of the offset from the previous point.
struct BrokenLinePoint {
    zn::Vec3 Lower{0};
    zn::Vec3 Upper{0};
    zn::Vec3 Draw() const;
};
struct RandomAngleTarget {
    RandomRange Angle;
    bool AddCasterRotation = false;
};

// One kind of moving object.
class EGameObject : public EBase {
public:
    MODEL_RECORD(EGameObject)
    // How far a "Line" object with a zero offset aims along its launch angle.
    static constexpr float kLineAimDistance = 100;
    // A BrokenLine point written as no displacement at all.
    static constexpr const char* kZeroBreakPoint = "0*0*0*0*0*0";

    std::string ObjectName;
    std::string EffectsName;
    int LifeFrame = 0;
    Model::Entity::MoveWay MoveWay{};
    double MoveSpeed = 0;
    float Gravity = 0;
    std::string Target;
    bool IsBoomerang = false;
    bool IsCollisionBoomerang = false;
    float MoveBackDelayTime = 0;
    bool IsAutoRatation = false;
    bool IsIgnoreMirror = false;
    float NearPlayerXTime = 0;
    bool IsSetStartPosBaseOnMissileCaster = false;
    std::string RandomMoveSpeed;

    // The rows of this object's events, in table order; kept once looked up.
    const std::vector<std::shared_ptr<EGameObjectEvent>>& Events();

    // The speed of a new "BrokenLine" or "RandomInitAngleLine" object, drawn from RandomMoveSpeed. It is stored
    // into this row's MoveSpeed, so every live object of the row then moves at the last speed drawn.
    double DrawMoveSpeed();
    // Whether a life of LifeFrame frames (plus the given extra seconds) limits the object at all.
    bool HasLifeLimit() const { return LifeFrame > 0 && !IsBoomerang; }

    // The Target text read for each way of moving; a missing part or a whole number that does not read throws.
    FollowTarget ReadFollow() const;
    zn::Vec3 ReadLineOffset() const;
    ParabolaTarget ReadParabola() const;
    RotationTarget ReadRotation() const;
    GroundRollTarget ReadGroundRoll() const;
    std::vector<BrokenLinePoint> ReadBrokenLine() const;
    RandomAngleTarget ReadRandomAngle() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EGameObject;
        EBase::DescribeFields(f);
        f("ObjectName", &S::ObjectName)("EffectsName", &S::EffectsName)("LifeFrame", &S::LifeFrame);
        f("MoveWay", &S::MoveWay)("MoveSpeed", &S::MoveSpeed)("Gravity", &S::Gravity)("Target", &S::Target);
        f("IsBoomerang", &S::IsBoomerang)("IsCollisionBoomerang", &S::IsCollisionBoomerang);
        f("MoveBackDelayTime", &S::MoveBackDelayTime)("IsAutoRatation", &S::IsAutoRatation);
        f("IsIgnoreMirror", &S::IsIgnoreMirror)("NearPlayerXTime", &S::NearPlayerXTime);
        f("IsSetStartPosBaseOnMissileCaster", &S::IsSetStartPosBaseOnMissileCaster);
        f("RandomMoveSpeed", &S::RandomMoveSpeed);
    }

private:
    std::optional<std::vector<std::shared_ptr<EGameObjectEvent>>> events_;
};

// One event of a moving object, run on a frame of its life (-1: when it is destroyed). Events of one frame with
// the same RangeName go into one attack area.
class EGameObjectEvent : public EBase {
public:
    MODEL_RECORD(EGameObjectEvent)
    static constexpr int kEventParams = 20;
    static constexpr int kOnDestroyFrame = -1;

    int ObjectID = 0;
    int Frame = 0;
    int Index = 0;
    std::string RangeName;
    double RangeLifeTime = 0;
    int RangeRetriggerTimes = 0;
    double RangeRetriggerInterval = 0;
    double RangeSceneBreakID = 0;
    bool RangeDestroyParent = false;
    int RangeTriggerCountLimit = INT_MAX;  // no limit on targets
    bool RangeFriendlyEvent = false;
    bool RangeKnockdownEvent = false;
    bool RangeRayJudge = true;  // the ray test is on
    std::string RangeParent;
    bool RangeContainsSelfByFriendly = false;
    bool RangeIsOneObjTriggerOnce = false;
    bool UnscaledTime = false;
    ParmaEventType EventName{};
    std::string EventParam1, EventParam2, EventParam3, EventParam4, EventParam5, EventParam6, EventParam7, EventParam8,
        EventParam9, EventParam10, EventParam11, EventParam12, EventParam13, EventParam14, EventParam15, EventParam16,
        EventParam17, EventParam18, EventParam19, EventParam20;

    // A new row with the identity, timing, area basics and parameters; the other columns keep their defaults.
    std::shared_ptr<EGameObjectEvent> Copy() const;
    bool UsesArea() const { return !RangeName.empty(); }
    // The text form of a skill event: for an area event its fourteen settings joined by "!" and then "@"; then
    // the kind's name, "!" and each parameter (the empty ones at the end left out); then ":" and the ID.
    std::string ToSkillEventText() const;

    const std::string& EventParamText(int number) const;  // EventParam<number>, 1 to 20

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EGameObjectEvent;
        EBase::DescribeFields(f);
        f("ObjectID", &S::ObjectID)("Frame", &S::Frame)("Index", &S::Index)("RangeName", &S::RangeName);
        f("RangeLifeTime", &S::RangeLifeTime)("RangeRetriggerTimes", &S::RangeRetriggerTimes);
        f("RangeRetriggerInterval", &S::RangeRetriggerInterval)("RangeSceneBreakID", &S::RangeSceneBreakID);
        f("RangeDestroyParent", &S::RangeDestroyParent)("RangeTriggerCountLimit", &S::RangeTriggerCountLimit);
        f("RangeFriendlyEvent", &S::RangeFriendlyEvent)("RangeKnockdownEvent", &S::RangeKnockdownEvent);
        f("RangeRayJudge", &S::RangeRayJudge)("RangeParent", &S::RangeParent);
        f("RangeContainsSelfByFriendly", &S::RangeContainsSelfByFriendly);
        f("RangeIsOneObjTriggerOnce", &S::RangeIsOneObjTriggerOnce)("UnscaledTime", &S::UnscaledTime);
        f("EventName", &S::EventName);
        f("EventParam1", &S::EventParam1)("EventParam2", &S::EventParam2)("EventParam3", &S::EventParam3);
        f("EventParam4", &S::EventParam4)("EventParam5", &S::EventParam5)("EventParam6", &S::EventParam6);
        f("EventParam7", &S::EventParam7)("EventParam8", &S::EventParam8)("EventParam9", &S::EventParam9);
        f("EventParam10", &S::EventParam10)("EventParam11", &S::EventParam11)("EventParam12", &S::EventParam12);
        f("EventParam13", &S::EventParam13)("EventParam14", &S::EventParam14)("EventParam15", &S::EventParam15);
        f("EventParam16", &S::EventParam16)("EventParam17", &S::EventParam17)("EventParam18", &S::EventParam18);
        f("EventParam19", &S::EventParam19)("EventParam20", &S::EventParam20);
    }
};

// A scene component that holds the first columns of an object event as texts, for authoring. It does nothing.
class EGoameObjetEventFormation : public zn::Component {
public:
    std::string ID;
    std::string ObjectID;
    std::string Frame;
    std::string RangeName;
    std::string RangeLifeTime;
    std::string RangeRetriggerTimes;
    std::string RangeRetriggerInterval;
    std::string RangeSceneBreakID;
    std::string EventName;
    std::string EventParam1, EventParam2, EventParam3, EventParam4, EventParam5, EventParam6, EventParam7, EventParam8,
        EventParam9, EventParam10, EventParam11, EventParam12, EventParam13;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using S = EGoameObjetEventFormation;
        f("ID", &S::ID)("ObjectID", &S::ObjectID)("Frame", &S::Frame)("RangeName", &S::RangeName);
        f("RangeLifeTime", &S::RangeLifeTime)("RangeRetriggerTimes", &S::RangeRetriggerTimes);
        f("RangeRetriggerInterval", &S::RangeRetriggerInterval)("RangeSceneBreakID", &S::RangeSceneBreakID);
        f("EventName", &S::EventName);
        f("EventParam1", &S::EventParam1)("EventParam2", &S::EventParam2)("EventParam3", &S::EventParam3);
        f("EventParam4", &S::EventParam4)("EventParam5", &S::EventParam5)("EventParam6", &S::EventParam6);
        f("EventParam7", &S::EventParam7)("EventParam8", &S::EventParam8)("EventParam9", &S::EventParam9);
        f("EventParam10", &S::EventParam10)("EventParam11", &S::EventParam11)("EventParam12", &S::EventParam12);
        f("EventParam13", &S::EventParam13);
    }
};

// Makes the record components of this folder known to scene files.
void RegisterEntityComponents();

}  // namespace Model::Entity
