// The gravity field's damage area: its table of skills, the events they fire and its end.
#include "combat/GravityDamageCtr.h"

#include "combat/AreaDetectionCtr.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/GameObjectBase.h"
#include "combat/SkillObjectEvents.h"
#include "engine/core/Text.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/Utility.h"

namespace events = SkillObjectEvents;

namespace {
constexpr int kAreaLayer = 9;
}

// Rebuilds the table from nothing, so a second call replaces the first. The owner is set even when
// skillInfo is empty, and then no skill fires anything. "12#hit|30#burn" gives 12 -> hit and 30 ->
// burn.
void GravityDamageCtr::Init(const std::string& skillInfo, const zn::Ref<zn::SceneObject>& launcher) {
    skillDamageInfoList.clear();
    Caster = launcher;
    if (skillInfo.empty()) return;
    for (const std::string& entry : zn::text::Split(skillInfo, '|')) {
        const auto hash = entry.find('#');
        int id = 0;
        // The missing # must be caught before the later substr: npos + 1 wraps to 0, so a bare
        // "12" would become skill 12 with action "12".
        if (hash == std::string::npos || !Utility::TryToInt(entry.substr(0, hash), id)) {
            events::LogInfo("Gravity damage table: \"" + entry + "\" is no skill id and action name");
            continue;
        }
        if (!skillDamageInfoList.emplace(id, entry.substr(hash + 1)).second)
            events::LogInfo("Gravity damage table: skill " + std::to_string(id) + " is listed twice; the first counts");
    }
}

void GravityDamageCtr::TriggerEvent(int skillID) {
    const auto it = skillDamageInfoList.find(skillID);
    if (it == skillDamageInfoList.end() || !Caster) return;
    TriggerDamageEvent(it->second);
}

void GravityDamageCtr::TriggerDamageEvent(const std::string& eventName) {
    if (eventName.empty()) return;
    const events::EventList* found = events::ActionEvents(Caster, eventName);
    if (!found) return;
    // The loop runs over a copy, which stays valid if an event changes the owner's actions. This
    // local hides the member list, which Event fills.
    const events::EventList list = *found;
    for (const auto& info : list)
        if (info) Event(info, info->BaseOnArea, {}, false);
}

void GravityDamageCtr::Event(const std::shared_ptr<SkillEventAnalysisInfo>& paramsinfo, bool isRange,
                             const std::vector<std::shared_ptr<SkillEventAnalysisInfo>>& paramsInfos, bool isfollow) {
    if (const auto area = events::Run(paramsinfo, isRange, paramsInfos, OwnerRef(), Caster, isfollow))
        list.push_back(area);
}

void GravityDamageCtr::OnTriggerEnter(const zn::Contact& contact) {
    const zn::Ref<zn::SceneObject> other = contact.other;
    if (!other) return;
    GameObjectBase* missile = other->GetComponent<GameObjectBase>();
    // The collider that touched may be a child carrying CollisionDestroyTrigger; the missile
    // component is then looked for on its parent.
    if (!missile && other->GetComponent<CollisionDestroyTrigger>() && other->Parent())
        missile = other->Parent()->GetComponent<GameObjectBase>();
    // A missile ends the search here even when its skill is not listed, so it is not also tried as
    // an area.
    if (missile) {
        TriggerEvent(missile->CastedSkillID);
        return;
    }
    if (other->Layer() != kAreaLayer) return;
    // The area's first event speaks for the whole area; the skill ids of later entries are not
    // looked at.
    if (auto* area = other->GetComponent<AreaDetectionCtr>(); area && !area->m_FullEventInfoList.empty())
        if (const auto& first = area->m_FullEventInfoList.front()) TriggerEvent(first->SkillID);
}

void GravityDamageCtr::OnDestroy() { events::EndAll(list); }
