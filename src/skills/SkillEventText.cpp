// The one-line text form of skill events that missiles, barriers, fields and clip events write:
//   [area "@"] kind {"!" parameter} [":" id]
// where the area part is name!life!limit!interval!level, then optionally destroyParent, triggerLimit, friendly,
// knockDown, rayJudge, parentNode, containsSelf, oncePerObject and unscaled, in that order.
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"

using Model::Logic::LGame;

namespace {

// The area settings of the text, by position. The first five pieces must be there; a later piece that is
// missing or empty keeps the default.
std::shared_ptr<AreaParamsInfo> ReadArea(const std::string& text) {
    const auto pieces = zn::text::Split(text, '!');
    auto area = std::make_shared<AreaParamsInfo>();
    area->m_AreaName = zn::At(pieces, 0);
    area->m_LifeTime = Utility::ToFloat(std::string_view(zn::At(pieces, 1)));
    area->m_LimitEffCount = Utility::ToInt(std::string_view(zn::At(pieces, 2)));
    area->m_EffInterval = Utility::ToFloat(std::string_view(zn::At(pieces, 3)));
    area->m_SceneBreakParam = Utility::ToInt(std::string_view(zn::At(pieces, 4)));
    auto optional = [&](size_t position) -> const std::string* {
        if (position >= pieces.size() || pieces[position].empty()) return nullptr;
        return &pieces[position];
    };
    auto flag = [&](size_t position, bool& field) {
        if (const auto* piece = optional(position)) field = Utility::ToBool(std::string_view(*piece));
    };
    flag(5, area->m_IsDestroyParent);
    if (const auto* piece = optional(6)) area->m_TriggerCountLimit = Utility::ToInt(std::string_view(*piece));
    flag(7, area->m_IsFriendlyEvent);
    flag(8, area->m_IsKnockDownEvent);
    flag(9, area->m_IsNeedRayJudge);
    if (const auto* piece = optional(10)) area->m_ParentNode = *piece;
    flag(11, area->m_IsContainsSelfByFriendly);
    flag(12, area->m_IsOneObjTriggerOnce);
    flag(13, area->m_UnscaledTime);
    return area;
}

SkillEventsAct::EventPtr Invalid(const std::string& text) {
    if (LGame::ShowLogInfo) zn::Log::Info("Invalid Event Params: {}", text);
    return nullptr;
}

}  // namespace

SkillEventsAct::EventPtr SkillEventsAct::EventParamsAnalysis(const std::string& EventParams) {
    auto info = std::make_shared<SkillEventAnalysisInfo>();
    const auto withId = zn::text::Split(EventParams, ':');
    if (withId.size() > 2) return Invalid(EventParams);
    if (withId.size() == 2) info->EventID = Utility::ToInt(std::string_view(withId[1]));

    const auto parts = zn::text::Split(withId[0], '@');
    if (parts.size() > 2) return Invalid(EventParams);
    const std::string& body = parts.size() == 2 ? parts[1] : parts[0];
    info->BaseOnArea = parts.size() == 2;

    auto pieces = zn::text::Split(body, '!');
    info->EventName = pieces[0];
    info->EventParams.assign(std::make_move_iterator(pieces.begin() + 1), std::make_move_iterator(pieces.end()));

    if (info->BaseOnArea) info->AreaParams = ReadArea(parts[0]);
    return info;
}
