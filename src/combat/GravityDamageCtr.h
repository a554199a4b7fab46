#pragma once
// The damage area of a gravity field (layer 28): missiles and attack areas of listed skills that reach it fire
// named damage events of its owner. It has no life of its own: it ends with its field, and takes what it spawned
// with it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SkillEventAnalysisInfo;

class GravityDamageCtr : public zn::Component {
public:
    // The character that owns the field.
    zn::Ref<zn::SceneObject> Caster;
    // Skill id -> the name of the owner's event action that the skill's missiles and areas fire here.
    std::map<int, std::string> skillDamageInfoList;
    // The attack areas it spawned and the effects played on it; they end with it.
    std::vector<zn::Ref<zn::SceneObject>> list;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Fills the damage table from "id#action|id#action..." and sets the owner.
    void Init(const std::string& skillInfo, const zn::Ref<zn::SceneObject>& launcher);
    // Runs the damage event listed for a skill id.
    void TriggerEvent(int skillID);
    // Runs the owner's event action of that name.
    void TriggerDamageEvent(const std::string& eventName);
    // Runs one event at the damage area: on the spot, or as an attack area cloned from its template.
    void Event(const std::shared_ptr<SkillEventAnalysisInfo>& paramsinfo, bool isRange,
               const std::vector<std::shared_ptr<SkillEventAnalysisInfo>>& paramsInfos, bool isfollow);

    // Engine callbacks: missiles and attack areas that reach it, and its end.
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnDestroy() override;
};
