/*
 * Turns one event row of a skill into a record that event handlers can read: identity, timing,
 * optional area settings and a list of text parameters. The constructor copies the row once; the
 * typed getters convert a parameter from text on each call. A missing index is tolerated and gives
 * a fallback, whereas text that is present goes to the converter and, for a boolean, can fail.
 * HasParam lets a caller tell these cases apart before reading.
 */
#include "skills/SkillEventAnalysisInfo.h"

#include <cstdint>

#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

using Model::Entity::EModelEvents;
using Model::Entity::EventFunctionType;
using Model::Logic::LGame;

namespace {

// The standard boolean text: "true" or "false" in any letter case with blanks around. Anything else, "1", "0"
// and the empty text included, is a format error that reaches the handler's caller.
bool ParseBoolean(const std::string& text) {
    // " True " is trimmed and lowered to "true" and accepted. The failure message below quotes the
    // text as it stood in the row.
    const std::string word = zn::text::ToLower(zn::text::Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    zn::Fail("String '{}' was not recognized as a valid Boolean.", text);
}

// Declared without a general body, so only the four types specialised below can be read from a
// parameter.
template <class T>
T Convert(const std::string& text);
template <>
bool Convert<bool>(const std::string& text) {
    return ParseBoolean(text);
}
template <>
int Convert<int>(const std::string& text) {
    return Utility::ToInt(std::string_view(text));
}
template <>
float Convert<float>(const std::string& text) {
    return Utility::ToFloat(std::string_view(text));
}
template <>
std::string Convert<std::string>(const std::string& text) {
    return text;
}

// The range columns are matched to area settings purely by number, so a column that moves in the
// table must be moved here too.
std::shared_ptr<AreaParamsInfo> AreaOf(const EModelEvents& row) {
    auto area = std::make_shared<AreaParamsInfo>();
    area->m_AreaName = row.RangeParam1;
    area->m_LifeTime = row.RangeParam2;
    area->m_LimitEffCount = row.RangeParam3;
    area->m_EffInterval = row.RangeParam4;
    area->m_SceneBreakParam = row.RangeParam5;
    area->m_TriggerCountLimit = row.RangeParam6;
    area->m_IsFriendlyEvent = row.RangeParam7;
    area->m_IsKnockDownEvent = row.RangeParam8;
    area->m_IsNeedRayJudge = row.RangeParam9;
    area->m_ParentNode = row.RangeParam10;
    area->m_IsContainsSelfByFriendly = row.RangeParam11;
    area->m_IsOneObjTriggerOnce = row.RangeParam12;
    area->m_UnscaledTime = row.RangeParam13;
    return area;
}

}  // namespace

SkillEventAnalysisInfo::SkillEventAnalysisInfo(int skillid, const EModelEvents& modelEvents) {
    Index = modelEvents.IndexID;
    SkillID = skillid;
    // Only messages read the id; past skill id 21474 it wraps as the stored ids do.
    EventID = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(skillid) * 100000 + modelEvents.ID));
    // Kept beside EventID, which mixes skill and row: skill 1203 with row 7 gives 120300007, but
    // skill 21475 with row 12 wraps to -2147467284, from which neither can be read off.
    EventModelID = modelEvents.ID;
    EventType = zn::EnumName(modelEvents.FunctionName);
    EventName = modelEvents.Paramet1;
    EventFrameID = modelEvents.EventTimingLine;
    // Only area and part events get an AreaParams record; other kinds keep the members' initial
    // values.
    switch (modelEvents.FunctionName) {
        case EventFunctionType::SkillEventBaseOnArea:
        case EventFunctionType::BossEventBaseOnPart:
            BaseOnArea = true;
            AreaParams = AreaOf(modelEvents);
            break;
        // Counts as area based but fills no AreaParams here, so BaseOnArea alone does not promise
        // that the record exists.
        case EventFunctionType::GraspTheCast:
            BaseOnArea = true;
            IsGraspTheCast = true;
            break;
        default:
            break;
    }
    // The row is a cached table row; finding its parameter model only remembers the model on it.
    EventParams = const_cast<EModelEvents&>(modelEvents).RunnableParams();
}

// Getter behind the calls without a default: a missing index gives false, 0 or empty text, with a
// log line only while the info log is on. The sign is checked before the cast to size_t, where -1
// would become a huge index.
template <class T>
static T ParamOrLog(const SkillEventAnalysisInfo& info, int idx) {
    if (idx >= 0 && static_cast<size_t>(idx) < info.EventParams.size())
        return Convert<T>(info.EventParams[static_cast<size_t>(idx)]);
    if (LGame::ShowLogInfo) zn::Log::Info("Invalid Event Params in Event:{} index:{}", info.EventName, idx);
    return T{};
}

// The default stands in for a missing index only. With the parameters "5" and "", index 2 gives
// the default, while index 1 is still converted from its empty text, which for a bool is an error.
template <class T>
static T ParamOr(const SkillEventAnalysisInfo& info, int idx, T defaultVal) {
    if (idx >= 0 && static_cast<size_t>(idx) < info.EventParams.size())
        return Convert<T>(info.EventParams[static_cast<size_t>(idx)]);
    return defaultVal;
}

// The public getters exist for these four types alone, each forwarding to the shared templates
// above; another type needs a Convert as well as both getters.
template <>
bool SkillEventAnalysisInfo::GetEventParams<bool>(int idx) const {
    return ParamOrLog<bool>(*this, idx);
}
template <>
int SkillEventAnalysisInfo::GetEventParams<int>(int idx) const {
    return ParamOrLog<int>(*this, idx);
}
template <>
float SkillEventAnalysisInfo::GetEventParams<float>(int idx) const {
    return ParamOrLog<float>(*this, idx);
}
template <>
std::string SkillEventAnalysisInfo::GetEventParams<std::string>(int idx) const {
    return ParamOrLog<std::string>(*this, idx);
}
template <>
bool SkillEventAnalysisInfo::GetEventParams<bool>(int idx, bool defaultVal) const {
    return ParamOr<bool>(*this, idx, defaultVal);
}
template <>
int SkillEventAnalysisInfo::GetEventParams<int>(int idx, int defaultVal) const {
    return ParamOr<int>(*this, idx, defaultVal);
}
template <>
float SkillEventAnalysisInfo::GetEventParams<float>(int idx, float defaultVal) const {
    return ParamOr<float>(*this, idx, defaultVal);
}
template <>
std::string SkillEventAnalysisInfo::GetEventParams<std::string>(int idx, std::string defaultVal) const {
    return ParamOr<std::string>(*this, idx, std::move(defaultVal));
}

// With the parameters "5" and "", index 1 is absent when emptyIsAbsent is true and present when it
// is false; index 2 is absent either way. Text made only of blanks counts as present, since
// nothing is trimmed here.
bool SkillEventAnalysisInfo::HasParam(int idx, bool emptyIsAbsent) const {
    if (idx < 0 || static_cast<size_t>(idx) >= EventParams.size()) return false;
    return !(emptyIsAbsent && EventParams[static_cast<size_t>(idx)].empty());
}
