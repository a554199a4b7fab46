#pragma once
// What the engine knows of a component class: its name, how to make one, its declared fields, which per-frame
// callbacks it overrides and the operations that scene files, messages and timed calls reach by name.
// Components are registered by explicit calls, one function per folder:
//
//   zn::ComponentType::Register<DoorObj>("DoorObj").Operation("Open", &DoorObj::Open);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Fields.h"

namespace zn {

class Component;
class SceneObject;
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

enum CallbackFlag : uint32_t {
    kCallsFirstFrame = 1,
    kCallsStep = 2,
    kCallsFrame = 4,
    kCallsLateFrame = 8,
};

class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Invoker = std::function<void(Component&, const MessageArg&)>;

    template <class T>
    static const ComponentType& Of();
    // Makes the type known by name to scene files and AddComponent by type. Registering twice is harmless.
    template <class T>
    static ComponentType& Register(std::string_view name);
    static const ComponentType* Find(std::string_view name);

    const std::string& Name() const { return name_; }
    const FieldList& Fields() const { return *fields_; }
    uint32_t Callbacks() const { return callbacks_; }
    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Component> Create() const;
    std::type_index TypeIndex() const { return type_; }

    // An operation callable by name: void() or void(arg) with arg one of the message argument types.
    template <class T, class R>
    ComponentType& Operation(std::string_view name, R (T::*method)());
    template <class T, class R, class A>
    ComponentType& Operation(std::string_view name, R (T::*method)(A));
    ComponentType& Operation(std::string_view name, Invoker invoker);
    const Invoker* FindOperation(std::string_view name) const;

    ComponentType(std::type_index type, std::string name, const FieldList& fields, uint32_t callbacks, Factory f);

private:
    static ComponentType& Intern(std::type_index type, const std::function<std::unique_ptr<ComponentType>()>& make);
    static void AddName(ComponentType& type, std::string_view name);

    std::type_index type_;
    std::string name_;
    const FieldList* fields_;
    uint32_t callbacks_;
    Factory factory_;
    std::unordered_map<std::string, Invoker> operations_;
    const ComponentType* base_ = nullptr;
};

namespace detail {
template <class T>
uint32_t CallbacksOf() {
    // A class that declares a callback has &T::OnFrame of its own member type; one that inherits the empty default
    // gets Component's. Intermediate classes that override count as declaring it.
    uint32_t f = 0;
    if (!std::is_same_v<decltype(&T::OnFirstFrame), void (Component::*)()>) f |= kCallsFirstFrame;
    if (!std::is_same_v<decltype(&T::OnStep), void (Component::*)()>) f |= kCallsStep;
    if (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) f |= kCallsFrame;
    if (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) f |= kCallsLateFrame;
    return f;
}

template <class A>
A FromMessageArg(const MessageArg& arg);
}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType& type = Intern(std::type_index(typeid(T)), [] {
        Factory f;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            f = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return std::make_unique<ComponentType>(std::type_index(typeid(T)),
                                               std::string(detail::ShortTypeName(typeid(T))), FieldList::Of<T>(),
                                               detail::CallbacksOf<T>(), std::move(f));
    });
    return type;
}

template <class T>
ComponentType& ComponentType::Register(std::string_view name) {
    auto& type = const_cast<ComponentType&>(Of<T>());
    AddName(type, name);
    return type;
}

template <class T, class R>
ComponentType& ComponentType::Operation(std::string_view name, R (T::*method)()) {
    return Operation(name, [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); });
}

template <class T, class R, class A>
ComponentType& ComponentType::Operation(std::string_view name, R (T::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    return Operation(name, [method](Component& c, const MessageArg& arg) {
        (static_cast<T&>(c).*method)(detail::FromMessageArg<Plain>(arg));
    });
}

}  // namespace zn
