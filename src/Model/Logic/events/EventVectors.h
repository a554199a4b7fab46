#pragma once
// The two ways an event row writes a vector: x, y and z joined by "*".
#include <string>

#include "Model/Logic/data/OneParamet.h"
#include "engine/core/Check.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "utility/Utility.h"

namespace Model::Logic::EventVectors {

// Each part read as a number; fewer than three parts fail the event.
inline zn::Vec3 Plain(const std::string& text) {
    const auto parts = zn::text::Split(text, '*');
    if (parts.size() < 3) zn::Fail("the vector \"{}\" has fewer than three parts", text);
    return zn::Vec3(Utility::ToFloat(parts[0]), Utility::ToFloat(parts[1]), Utility::ToFloat(parts[2]));
}

// Anything but three parts reads as the zero vector.
inline zn::Vec3 Typed(const std::string& text) {
    return ParamAs<zn::Vec3>(OneParamet::GetParametValue(text, ParametType::Vector3, zn::Vec3(0)));
}

}  // namespace Model::Logic::EventVectors
