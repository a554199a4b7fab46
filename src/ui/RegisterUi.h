#pragma once
// Makes the interface framework's components known to scene files by name.
#include <string_view>

#include "engine/scene/ComponentType.h"

void RegisterUiComponents();

// A list entry is registered with the two operations its list calls by name.
template <class T>
zn::ComponentType& RegisterListItem(std::string_view name) {
    return zn::ComponentType::Register<T>(name)
        .Operation("SetSelected", &T::SetSelected)
        .Operation("OnClicked", &T::OnClicked);
}
