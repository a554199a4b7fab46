#pragma once
// Windows built the way the scenes place them, for the tests.
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/SignalObjectManager.h"
#include "ui/controls/Control_TouchTextButton.h"

namespace windowtest {

inline zn::SceneObject& UiObject(const std::string& name, zn::SceneObject* parent) {
    zn::SceneObject& o = zn::SceneObject::Create(name, parent);
    o.AddComponent<zn::UiRect>();
    return o;
}

template <class T>
T& Part(const std::string& name, zn::SceneObject* parent) {
    return UiObject(name, parent).AddComponent<T>();
}

// One key press, down in one frame and up in the next.
inline void PressKey(zn::Key key) {
    zn::Input::InjectKey(key, true);
    zn::Runtime::Frame();
    zn::Input::InjectKey(key, false);
    zn::Runtime::Frame();
}

// The page holder with one parked page of the given component type.
template <class T>
T& ParkedPage(const std::string& name) {
    zn::SceneObject& holder = zn::SceneObject::Create("SignalObjectManager");
    zn::SceneObject& page = UiObject(name, &holder);
    T& component = page.AddComponent<T>();
    holder.AddComponent<SignalObjectManager>();
    return component;
}

}  // namespace windowtest
