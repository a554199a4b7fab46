/*
 * Turns the text cells of action rows into typed values: guide lists into action kinds, parameters
 * into stay times and a fight model id.
 */
#include "Model/Entity/ActionRecords.h"

#include "Model/Entity/SplitText.h"
#include "engine/core/Check.h"
#include "utility/Utility.h"

namespace Model::Entity {

std::vector<NPCActionType> ECharActionModel::ListGuideActions() const {
    std::vector<NPCActionType> kinds;
    if (GuidModelActions.empty()) return kinds;
    for (const auto& name : SplitCell(GuidModelActions, '|')) {
        NPCActionType kind{};
        if (!zn::ParseEnum(name, kind)) zn::Fail("{}: \"{}\" in the guide list is no action kind", ModelName, name);
        kinds.push_back(kind);
    }
    return kinds;
}

std::optional<std::pair<float, float>> ECharActionList::StayRange() const {
    const int kind = static_cast<int>(Type);
    // Kinds numbered 10 to 19, both ends included, read the same two cells as Stand and Work.
    if (Type == NPCActionType::Stand || Type == NPCActionType::Work || (kind >= 10 && kind <= 19))
        return std::pair{Utility::ToFloat(Paramet1), Utility::ToFloat(Paramet2)};
    if (Type == NPCActionType::WalkGuard) {
        std::pair<float, float> stay{3.f, 6.f};
        float value = 0;
        // Each bound falls back separately: Paramet4 of 5 with an empty Paramet5 gives 5 to 6
        // seconds.
        if (Utility::TryToFloat(Paramet4, value)) stay.first = value;
        if (Utility::TryToFloat(Paramet5, value)) stay.second = value;
        return stay;
    }
    return std::nullopt;
}

int ECharActionList::FightModelID() const { return Utility::ToInt(Paramet3); }

}  // namespace Model::Entity
