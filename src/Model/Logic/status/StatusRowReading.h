#pragma once
// Small readings shared by the status handlers that consult function rows by name: the holder's role record, a
// parameter that names a skill, "|"- or "#"-separated id lists.
#include <memory>
#include <string>
#include <string_view>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SplitText.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharInstanceModel.h"
#include "utility/Utility.h"

namespace Model::Logic::StatusRowReading {

// The role record of the character's holder (own or its owner's); none without either.
inline std::shared_ptr<InstanceModel::IMRole> RoleOf(const Status::Obj& obj) {
    CharInstanceModel* holder = Status::GetHolder(obj);
    return holder ? holder->RoleStatus : nullptr;
}
// The role row of the character's role record, or none.
inline std::shared_ptr<Entity::ERole> RoleRowOf(const Status::Obj& obj) {
    const auto role = RoleOf(obj);
    return role ? LBase::Get<Entity::ERole>(role->RoleID) : nullptr;
}

// A whole-number parameter: an empty cell is 0, other text that is no whole number fails.
inline int IntOf(const std::string& text) { return text.empty() ? 0 : Utility::ToInt(text); }

// A lenient whole-number parameter: anything that is no whole number is 0.
inline int LenientIntOf(const std::string& text) {
    int value = 0;
    return Utility::TryToInt(text, value) ? value : 0;
}

// A parameter names a skill when its text is the skill id in decimal.
inline bool NamesId(const std::string& text, int id) { return text == std::to_string(id); }

// Whether one of the pieces of a separated list is the id in decimal.
inline bool ListHoldsId(std::string_view list, char separator, int id) {
    const std::string wanted = std::to_string(id);
    for (const auto& piece : Entity::SplitCell(list, separator))
        if (piece == wanted) return true;
    return false;
}

}  // namespace Model::Logic::StatusRowReading
