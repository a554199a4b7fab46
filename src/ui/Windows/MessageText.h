#pragma once
// The width of a toast: 60 units per character, characters counted in UTF-16 units as the boxes always have.
#include <string_view>

#include "engine/core/Text.h"

inline float ToastWidth(std::string_view msg) {
    size_t units = 0;
    for (char32_t c : zn::text::ToCodePoints(msg)) units += c >= 0x10000 ? 2 : 1;
    return 60.f * static_cast<float>(units);
}
