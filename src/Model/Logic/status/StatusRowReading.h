#pragma once
// Readings shared by the status handlers that consult function rows: the text parameters of a row, a parameter that
// names a skill, "|"- or "#"-separated id lists, and the role record and row of the character they act on. Empty
// table cells load as empty text; the rules read them as an absent value (a whole number 0), so the strict reading
// takes the empty text as 0 and fails only on other text that is no whole number.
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

// Strict whole number: empty is 0, other text that is no whole number fails.
inline int Int(const std::string& text) { return text.empty() ? 0 : Utility::ToInt(text); }
// Lenient whole number: 0 whenever the text does not read.
inline int LenientInt(const std::string& text) {
    int v = 0;
    return Utility::TryToInt(text, v) ? v : 0;
}
// Decimal: 0 for empty or unreadable text.
inline float Float(const std::string& text) { return Utility::ToFloat(text); }
// Flag: true only for the word true.
inline bool Bool(const std::string& text) { return Utility::ToBool(text); }
// Flag with a value for the empty text.
inline bool Bool(const std::string& text, bool whenEmpty) { return text.empty() ? whenEmpty : Utility::ToBool(text); }
// Lenient flag: false whenever the text does not read.
inline bool LenientBool(const std::string& text) {
    bool v = false;
    return Utility::TryToBool(text, v) && v;
}
// Neither empty nor "0".
inline bool IsSet(const std::string& text) { return !text.empty() && text != "0"; }

// A parameter names a skill when its text is the skill id in decimal.
inline bool NamesId(const std::string& text, int id) { return text == std::to_string(id); }

// Whether one of the pieces of a separated list is the id in decimal.
inline bool ListHoldsId(std::string_view list, char separator, int id) {
    const std::string wanted = std::to_string(id);
    for (const auto& piece : Entity::SplitCell(list, separator))
        if (piece == wanted) return true;
    return false;
}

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

}  // namespace Model::Logic::StatusRowReading
