#include "Model/Logic/events/OneEvent.h"

#include "characters/CharCtr.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

template <>
int OneEvent::GetParamsValue<int>(int) const {
    NotBuilt("OneEvent::GetParamsValue<int>");
    return 0;
}
template <>
float OneEvent::GetParamsValue<float>(int) const {
    NotBuilt("OneEvent::GetParamsValue<float>");
    return 0;
}
template <>
float OneEvent::GetParamsValue<float>(int, float defaultValue) const {
    NotBuilt("OneEvent::GetParamsValue<float>");
    return defaultValue;
}
template <>
bool OneEvent::GetParamsValue<bool>(int) const {
    NotBuilt("OneEvent::GetParamsValue<bool>");
    return false;
}
template <>
bool OneEvent::GetParamsValue<bool>(int, bool defaultValue) const {
    NotBuilt("OneEvent::GetParamsValue<bool>");
    return defaultValue;
}
template <>
std::string OneEvent::GetParamsValue<std::string>(int) const {
    NotBuilt("OneEvent::GetParamsValue<std::string>");
    return {};
}
template <>
std::string OneEvent::GetParamsValue<std::string>(int, std::string defaultValue) const {
    NotBuilt("OneEvent::GetParamsValue<std::string>");
    return defaultValue;
}
template <>
int OneEvent::GetOtherParamsValue<int>(int) const {
    NotBuilt("OneEvent::GetOtherParamsValue<int>");
    return 0;
}
template <>
zn::Ref<zn::SceneObject> OneEvent::GetOtherParamsValue<zn::Ref<zn::SceneObject>>(int) const {
    NotBuilt("OneEvent::GetOtherParamsValue<SceneObject>");
    return {};
}
template <>
zn::Ref<CharCtr> OneEvent::GetOtherParamsValue<zn::Ref<CharCtr>>(int) const {
    NotBuilt("OneEvent::GetOtherParamsValue<CharCtr>");
    return {};
}
template <>
std::any OneEvent::GetOtherParamsValue<std::any>(int) const {
    NotBuilt("OneEvent::GetOtherParamsValue<any>");
    return {};
}

std::string OneEvent::GetParamsToString() const {
    NotBuilt("OneEvent::GetParamsToString");
    return {};
}

}  // namespace Model::Logic
