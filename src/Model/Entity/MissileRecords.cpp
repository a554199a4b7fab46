/*
 * Turns the text columns of missile rows into typed values and draws the random ones. Each Target
 * reader splits the text at "|" and gives every part its meaning by position, so a reader must
 * only be called for the way of moving that its format belongs to. An object row fetches its
 * events from the object index on first use and keeps the list. Event rows can be copied or
 * written out as skill event text; both go through one table of parameter members, so parameters
 * can be reached by number.
 */
#include "Model/Entity/MissileRecords.h"

#include "Model/Entity/CellText.h"
#include "Model/Entity/FightRecords.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Model/Logic/data/LObjectIndex.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/ComponentType.h"
#include "utility/Utility.h"

namespace Model::Entity {
namespace {

using CellText::FlagText;
using CellText::NumberText;

// The "|" parts of a Target text; a part the way of moving needs and the text lacks throws.
std::vector<std::string> Parts(const std::string& target) { return zn::text::Split(target, '|'); }

const std::string& Part(const std::vector<std::string>& parts, size_t index) { return zn::At(parts, index); }

// Only the first two numbers count: "1,2,3" reads as (1, 2).
zn::Vec2 ReadVec2(std::string_view text) {
    const auto c = zn::text::Split(text, ',');
    return {Utility::ToFloat(zn::At(c, 0)), Utility::ToFloat(zn::At(c, 1))};
}

zn::Vec3 ReadVec3(std::string_view text) {
    const auto c = zn::text::Split(text, ',');
    return {Utility::ToFloat(zn::At(c, 0)), Utility::ToFloat(zn::At(c, 1)), Utility::ToFloat(zn::At(c, 2))};
}

bool ReadFlag(std::string_view text) { return Utility::ToBool(text); }

}  // namespace

// ---- Target formats ----

RandomRange RandomRange::Read(std::string_view text) {
    // "0.5~2" gives Min 0.5 and Max 2, while "3" gives 3 for both, which makes Draw return a
    // constant. Anything after a second "~" is ignored.
    const auto bounds = zn::text::Split(text, '~');
    RandomRange r;
    r.Min = Utility::ToFloat(bounds[0]);
    r.Max = bounds.size() > 1 ? Utility::ToFloat(bounds[1]) : r.Min;
    return r;
}

// A fixed value takes no number from the random generator.
float RandomRange::Draw() const { return Min == Max ? Min : zn::Random::Range(Min, Max); }

// x is raised to the lower corner and then held to the upper one in size; y keeps its sign while its size is held
// between the corners.
zn::Vec2 ParabolaTarget::LandingOffset(const std::optional<zn::Vec2>& followTargetOffset) const {
    // Without aim the follow target's offset plays no part, and x and y are drawn independently.
    if (!Aim) return {zn::Random::Range(Lower.x, Upper.x), zn::Random::Range(Lower.y, Upper.y)};
    const zn::Vec2 wanted = followTargetOffset.value_or(zn::Vec2(3.0f, 0.5f));
    // With corners 2 and 8, a wanted x of -5 becomes 2 and 12 becomes 8. A negative x survives
    // only when Lower.x is negative: with corners -10 and 8, -12 is first raised to -10 and then
    // cut to -8.
    float x = std::max(wanted.x, Lower.x);
    if (std::abs(x) > Upper.x) x = x < 0 ? -Upper.x : Upper.x;
    // With corners 1 and 4, a wanted y of -6 lands at -4 and 0.5 lands at 1. A y of exactly 0
    // counts as positive, so it also lands at 1.
    const float size = std::min(std::max(std::abs(wanted.y), Lower.y), Upper.y);
    return {x, wanted.y < 0 ? -size : size};
}

zn::Vec3 BrokenLinePoint::Draw() const {
    // Each axis is drawn on its own; equal bounds pin that axis without a draw.
    auto draw = [](float a, float b) { return a == b ? a : zn::Random::Range(a, b); };
    return {draw(Lower.x, Upper.x), draw(Lower.y, Upper.y), draw(Lower.z, Upper.z)};
}

// ---- EGameObject ----

const std::vector<std::shared_ptr<EGameObjectEvent>>& EGameObject::Events() {
    // The optional tells "not looked up yet" from "has no events", so an empty list is not fetched
    // again. The lookup uses the ID of the first call; a later change of ID does not refresh the
    // list.
    if (!events_) events_ = Logic::LObjectIndex::ListGameObjectEventByObjectID(ID);
    return *events_;
}

double EGameObject::DrawMoveSpeed() {
    // The text is read anew on each call, and the speed that stood in MoveSpeed before is lost.
    MoveSpeed = RandomRange::Read(RandomMoveSpeed).Draw();
    return MoveSpeed;
}

FollowTarget EGameObject::ReadFollow() const { return {RandomRange::Read(Part(Parts(Target), 0))}; }

zn::Vec3 EGameObject::ReadLineOffset() const { return ReadVec3(Part(Parts(Target), 0)); }

ParabolaTarget EGameObject::ReadParabola() const {
    const auto p = Parts(Target);
    ParabolaTarget t;
    // The layout is speed|aim|lower x,y|upper x,y. The speed is read as a whole number, the
    // corners as fractions.
    t.HorizontalSpeed = Utility::ToInt(Part(p, 0));
    t.Aim = ReadFlag(Part(p, 1));
    t.Lower = ReadVec2(Part(p, 2));
    t.Upper = ReadVec2(Part(p, 3));
    return t;
}

RotationTarget EGameObject::ReadRotation() const {
    const auto p = Parts(Target);
    RotationTarget t;
    t.Seconds = Utility::ToFloat(Part(p, 0));
    t.Turn = ReadVec3(Part(p, 1));
    t.TiltTowardPlayer = ReadFlag(Part(p, 2));
    // The fourth part may be left out. StartRotation then stays empty, which differs from a given
    // rotation of zero.
    if (p.size() > 3) t.StartRotation = ReadVec3(p[3]);
    return t;
}

GroundRollTarget EGameObject::ReadGroundRoll() const {
    const auto p = Parts(Target);
    // The values fill the struct by position, speed before radius, so reordering its fields would
    // swap them.
    return {Utility::ToFloat(Part(p, 0)), Utility::ToFloat(Part(p, 1))};
}

std::vector<BrokenLinePoint> EGameObject::ReadBrokenLine() const {
    std::vector<BrokenLinePoint> points;
    for (const auto& part : Parts(Target)) {
        if (part == kZeroBreakPoint) {
            points.push_back({});
            continue;
        }
        // The bounds are paired by axis, not by corner: "1*2*3*4*5*6" gives Lower (1, 3, 5) and
        // Upper (2, 4, 6).
        const auto f = zn::text::Split(part, '*');
        auto at = [&](size_t i) { return Utility::ToFloat(zn::At(f, i)); };
        points.push_back({{at(0), at(2), at(4)}, {at(1), at(3), at(5)}});
    }
    return points;
}

RandomAngleTarget EGameObject::ReadRandomAngle() const {
    const auto p = Parts(Target);
    return {RandomRange::Read(Part(p, 0)), ReadFlag(Part(p, 1))};
}

// ---- EGameObjectEvent ----

namespace {

using ParamSlot = std::string EGameObjectEvent::*;
// Slot i must hold EventParam i+1. If kEventParams grows without new entries here, the extra slots
// become null member pointers.
constexpr std::array<ParamSlot, EGameObjectEvent::kEventParams> kParams = {
    &EGameObjectEvent::EventParam1,  &EGameObjectEvent::EventParam2,  &EGameObjectEvent::EventParam3,
    &EGameObjectEvent::EventParam4,  &EGameObjectEvent::EventParam5,  &EGameObjectEvent::EventParam6,
    &EGameObjectEvent::EventParam7,  &EGameObjectEvent::EventParam8,  &EGameObjectEvent::EventParam9,
    &EGameObjectEvent::EventParam10, &EGameObjectEvent::EventParam11, &EGameObjectEvent::EventParam12,
    &EGameObjectEvent::EventParam13, &EGameObjectEvent::EventParam14, &EGameObjectEvent::EventParam15,
    &EGameObjectEvent::EventParam16, &EGameObjectEvent::EventParam17, &EGameObjectEvent::EventParam18,
    &EGameObjectEvent::EventParam19, &EGameObjectEvent::EventParam20};

}  // namespace

const std::string& EGameObjectEvent::EventParamText(int number) const { return this->*zn::At(kParams, number - 1); }

std::shared_ptr<EGameObjectEvent> EGameObjectEvent::Copy() const {
    // A new column reaches copies only if it is added here. Whatever the source row holds, a copy
    // has Index 0 and RangeRayJudge true.
    auto copy = std::make_shared<EGameObjectEvent>();
    copy->ID = ID;
    copy->ObjectID = ObjectID;
    copy->Frame = Frame;
    copy->RangeName = RangeName;
    copy->RangeLifeTime = RangeLifeTime;
    copy->RangeRetriggerTimes = RangeRetriggerTimes;
    copy->RangeRetriggerInterval = RangeRetriggerInterval;
    copy->RangeSceneBreakID = RangeSceneBreakID;
    copy->RangeDestroyParent = RangeDestroyParent;
    copy->RangeTriggerCountLimit = RangeTriggerCountLimit;
    copy->EventName = EventName;
    for (ParamSlot slot : kParams) copy.get()->*slot = this->*slot;
    return copy;
}

std::string EGameObjectEvent::ToSkillEventText() const {
    std::string text;
    if (UsesArea()) {
        // The settings carry no names in the text, so their order here is the format itself.
        const std::string settings[] = {RangeName,
                                        NumberText(RangeLifeTime),
                                        NumberText(RangeRetriggerTimes),
                                        NumberText(RangeRetriggerInterval),
                                        NumberText(RangeSceneBreakID),
                                        FlagText(RangeDestroyParent),
                                        NumberText(RangeTriggerCountLimit),
                                        FlagText(RangeFriendlyEvent),
                                        FlagText(RangeKnockdownEvent),
                                        FlagText(RangeRayJudge),
                                        RangeParent,
                                        FlagText(RangeContainsSelfByFriendly),
                                        FlagText(RangeIsOneObjTriggerOnce),
                                        FlagText(UnscaledTime)};
        // An empty setting still gets its separator, so the ones after it keep their positions.
        for (size_t i = 0; i < std::size(settings); ++i) text += (i ? "!" : "") + settings[i];
        text += "@";
    }
    text += zn::EnumName(EventName);
    // Counts down to the last parameter that is not empty; empty ones before it stay as gaps. With
    // only parameters 1 and 3 set to "a" and "c" and an ID of 7, the text ends in "!a!!c:7". With
    // none set, the ID follows the kind's name directly.
    int used = kEventParams;
    while (used > 0 && EventParamText(used).empty()) --used;
    for (int n = 1; n <= used; ++n) text += "!" + EventParamText(n);
    text += ":" + std::to_string(ID);
    return text;
}

// ---- Components ----

void RegisterEntityComponents() {
    // The quoted names are the keys of the registration, so renaming a class does not change them
    // by itself. EEquipment is declared outside this namespace, hence the leading "::".
    zn::ComponentType::Register<EGoameObjetEventFormation>("EGoameObjetEventFormation");
    zn::ComponentType::Register<::EEquipment>("EEquipment");
}

}  // namespace Model::Entity
