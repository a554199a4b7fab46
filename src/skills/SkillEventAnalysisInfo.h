#pragma once
// One skill event: at a frame of a skill, do one kind of thing with its parameters, optionally through an attack
// area. Built from a model-event row by the frame-event tables, or parsed from the one-line text form that
// missiles, barriers, fields and animation events write. Records are shared, never copied: the tables hand the
// same objects to every run of a frame, and an attack area keeps the records it runs.
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class EModelEvents;
}

// The attack-area settings of an event, copied into the area by its creator. A row's values replace these
// defaults even when they are 0 or false.
class AreaParamsInfo {
public:
    std::string m_AreaName;          // the area template's name, the pool's key
    float m_LifeTime = 0;            // seconds
    int m_LimitEffCount = 0;         // most hit ticks
    float m_EffInterval = 0;         // seconds between ticks
    int m_SceneBreakParam = 0;       // breakable level; 0 breaks nothing
    bool m_IsDestroyParent = false;  // the area destroys its parent when it ends; rows never set it
    int m_TriggerCountLimit = INT_MAX;
    bool m_IsFriendlyEvent = false;   // collect the owner's side instead of its enemies
    bool m_IsKnockDownEvent = false;  // keep only knocked-down targets
    bool m_IsNeedRayJudge = true;     // enemies must be in line of sight
    // Where the area is attached; absent (not merely empty) by default.
    std::optional<std::string> m_ParentNode;
    bool m_IsContainsSelfByFriendly = true;
    bool m_IsOneObjTriggerOnce = false;
    bool m_UnscaledTime = false;
};

// A push that lasts, kept by the character's CharActionCallBacks. It ends early once the skill of the character
// that started it has ended.
class UnceasingForceInfo {
public:
    float lasttime = 0;  // seconds left, counted down each frame, never below -1
    int ForcePow = 0;
    zn::Vec3 Dir{0, 0, 0};  // already mirrored for the character's facing
    zn::Ref<zn::SceneObject> Powerobj;
};

class SkillEventAnalysisInfo {
public:
    // An empty record: no kind name, no parameters, everything else 0, false or absent.
    SkillEventAnalysisInfo() = default;
    // A record of a model-event row named by the skill's event list. The row keeps at most the count of its
    // parameter model (13 without one); an empty tail is dropped.
    SkillEventAnalysisInfo(int skillid, const Model::Entity::EModelEvents& modelEvents);

    // The other weapon of the acting character when the event ran; stamped by the executor before each frame.
    int OtherWeaponID = 0;
    int Index = 0;
    int SkillID = 0;
    int EventModelID = 0;
    // Row id + skill id x 100000, or the number after ":" of a text. Only messages read it.
    int EventID = 0;
    // The name of the row's function kind; absent in a parsed record.
    std::optional<std::string> EventType;
    std::string EventName;
    bool BaseOnArea = false;
    bool IsGraspTheCast = false;
    int EventFrameID = 0;
    std::vector<std::string> EventParams;
    std::shared_ptr<AreaParamsInfo> AreaParams;

    // Parameter idx converted to T (bool, int, float, std::string). Beyond the list the one-argument form logs and
    // gives 0, false or an empty text; the two-argument form gives defaultVal silently. Conversion errors reach
    // the caller: int raises on any text that is not a whole number, bool on anything but "true" or "false".
    template <class T>
    T GetEventParams(int idx) const;
    template <class T>
    T GetEventParams(int idx, T defaultVal) const;

    const std::shared_ptr<AreaParamsInfo>& GetAreaInfo() const { return AreaParams; }
    // Parameter idx is there; with emptyIsAbsent an empty text counts as absent. Handlers use it for parameters
    // whose tables say "empty = absent".
    bool HasParam(int idx, bool emptyIsAbsent) const;
};

template <>
bool SkillEventAnalysisInfo::GetEventParams<bool>(int idx) const;
template <>
int SkillEventAnalysisInfo::GetEventParams<int>(int idx) const;
template <>
float SkillEventAnalysisInfo::GetEventParams<float>(int idx) const;
template <>
std::string SkillEventAnalysisInfo::GetEventParams<std::string>(int idx) const;
template <>
bool SkillEventAnalysisInfo::GetEventParams<bool>(int idx, bool defaultVal) const;
template <>
int SkillEventAnalysisInfo::GetEventParams<int>(int idx, int defaultVal) const;
template <>
float SkillEventAnalysisInfo::GetEventParams<float>(int idx, float defaultVal) const;
template <>
std::string SkillEventAnalysisInfo::GetEventParams<std::string>(int idx, std::string defaultVal) const;
