#pragma once
// Small readers shared by the files of the skill event kinds.
#include <string_view>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "skills/SkillEventAnalysisInfo.h"

namespace skill_kinds {

// A diagnostic line, written only while the game's info log is on.
inline void LogInfo(std::string_view text) {
    if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{}", text);
}

inline int ParamCount(const SkillEventAnalysisInfo& info) { return static_cast<int>(info.EventParams.size()); }

// A component of an object that may be gone.
template <class T>
T* Get(const zn::Ref<zn::SceneObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

// A parameter that the row may leave out (or, unless told otherwise, leave empty).
template <class T>
T Optional(const SkillEventAnalysisInfo& info, int idx, T absent, bool emptyIsAbsent = true) {
    return info.HasParam(idx, emptyIsAbsent) ? info.GetEventParams<T>(idx) : absent;
}

}  // namespace skill_kinds
