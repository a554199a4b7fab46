#include "skills/SkillEventAnalysisInfo.h"

#include "Model/Entity/SkillRecords.h"
#include "utility/NotBuilt.h"

SkillEventAnalysisInfo::SkillEventAnalysisInfo(int, const Model::Entity::EModelEvents&) {
    NotBuilt("SkillEventAnalysisInfo::SkillEventAnalysisInfo");
}

template <>
bool SkillEventAnalysisInfo::GetEventParams<bool>(int) const {
    NotBuilt("SkillEventAnalysisInfo::GetEventParams<bool>");
    return false;
}
template <>
int SkillEventAnalysisInfo::GetEventParams<int>(int) const {
    NotBuilt("SkillEventAnalysisInfo::GetEventParams<int>");
    return 0;
}
template <>
float SkillEventAnalysisInfo::GetEventParams<float>(int) const {
    NotBuilt("SkillEventAnalysisInfo::GetEventParams<float>");
    return 0;
}
template <>
std::string SkillEventAnalysisInfo::GetEventParams<std::string>(int) const {
    NotBuilt("SkillEventAnalysisInfo::GetEventParams<std::string>");
    return {};
}
template <>
bool SkillEventAnalysisInfo::GetEventParams<bool>(int, bool defaultVal) const {
    NotBuilt("SkillEventAnalysisInfo::GetEventParams<bool>");
    return defaultVal;
}
template <>
int SkillEventAnalysisInfo::GetEventParams<int>(int, int defaultVal) const {
    NotBuilt("SkillEventAnalysisInfo::GetEventParams<int>");
    return defaultVal;
}
template <>
float SkillEventAnalysisInfo::GetEventParams<float>(int, float defaultVal) const {
    NotBuilt("SkillEventAnalysisInfo::GetEventParams<float>");
    return defaultVal;
}
template <>
std::string SkillEventAnalysisInfo::GetEventParams<std::string>(int, std::string defaultVal) const {
    NotBuilt("SkillEventAnalysisInfo::GetEventParams<std::string>");
    return defaultVal;
}

bool SkillEventAnalysisInfo::HasParam(int, bool) const {
    NotBuilt("SkillEventAnalysisInfo::HasParam");
    return false;
}
