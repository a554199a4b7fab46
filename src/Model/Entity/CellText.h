#pragma once
// How table values are written when rows are handed on as text: flags as "True"/"False", numbers in plain
// decimal form.
#include <string>
#include <type_traits>

#include "engine/core/Text.h"

namespace Model::Entity::CellText {

inline std::string FlagText(bool b) { return b ? "True" : "False"; }

template <class V>
std::string NumberText(V v) {
    if constexpr (std::is_same_v<V, float>)
        return zn::text::FormatPlainFloat(v);
    else if constexpr (std::is_floating_point_v<V>)
        return zn::text::FormatPlainDouble(v);
    else
        return std::to_string(v);
}

}  // namespace Model::Entity::CellText
