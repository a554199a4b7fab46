#pragma once
// One scripted event in execution: the action, its parameters and who raised it. One object per event run;
// handlers whose work ends later keep its ID as a handle.
#include <any>
#include <string>
#include <vector>

#include "Model/Entity/GameEventType.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class CharCtr;

namespace Model::Logic {

class OneEvent {
public:
    OneEvent() = default;
    // An event with one parameter, for pages that call a handler directly.
    explicit OneEvent(std::string par1) { Params.push_back(std::move(par1)); }

    std::string ID = zn::Guid::New();
    Entity::GameEventType Name{};
    std::vector<std::string> Params;
    // The object that raised the event; none for events raised by data code and the console.
    zn::Ref<zn::SceneObject> Sender;
    // Extra values of the run, in the order given: int, float, std::string, zn::Ref<zn::SceneObject> or
    // zn::Ref<CharCtr>.
    std::vector<std::any> OtherPars;
    // The owning status or item.
    int MasterID = 0;
    // The event of an item used from the inventory or the hot bar.
    bool isPropEvent = false;
    // A status row of the kind "StatusLoopEvent".
    bool IsLoopEvent = false;

    // The parameter at the position read as T (int, float, bool or std::string); never fails: a missing or
    // unreadable parameter gives the default (0, 0, false or empty in the first form). An unreadable float reads
    // 0 even in the second form.
    template <class T>
    T GetParamsValue(int index) const;
    template <class T>
    T GetParamsValue(int index, T defaultValue) const;
    // The extra value at the position as T (int, zn::Ref<zn::SceneObject>, zn::Ref<CharCtr> or std::any); 0 or
    // none when missing or of another kind.
    template <class T>
    T GetOtherParamsValue(int index) const;
    // Every parameter, each followed by one blank.
    std::string GetParamsToString() const;
};

template <>
int OneEvent::GetParamsValue<int>(int index) const;
template <>
float OneEvent::GetParamsValue<float>(int index) const;
template <>
float OneEvent::GetParamsValue<float>(int index, float defaultValue) const;
template <>
bool OneEvent::GetParamsValue<bool>(int index) const;
template <>
bool OneEvent::GetParamsValue<bool>(int index, bool defaultValue) const;
template <>
std::string OneEvent::GetParamsValue<std::string>(int index) const;
template <>
std::string OneEvent::GetParamsValue<std::string>(int index, std::string defaultValue) const;
template <>
int OneEvent::GetOtherParamsValue<int>(int index) const;
template <>
zn::Ref<zn::SceneObject> OneEvent::GetOtherParamsValue<zn::Ref<zn::SceneObject>>(int index) const;
template <>
zn::Ref<CharCtr> OneEvent::GetOtherParamsValue<zn::Ref<CharCtr>>(int index) const;
template <>
std::any OneEvent::GetOtherParamsValue<std::any>(int index) const;

}  // namespace Model::Logic
