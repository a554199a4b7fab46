#pragma once
// State hooks: small behaviours that a controller file puts on its states, called by the animator when the state is
// entered, on every evaluation while it plays, and when it is left. A state may carry several, each with its own
// declared fields set per state in the file. Every animator gets its own instance per state and hook, made when the
// controller is bound and kept from one entry of the state to the next.
//
//   struct StepHook : zn::StateHook {
//       int Step = 1;
//       template <class C> static void DescribeFields(zn::FieldBuilder<C>& f) { f("Step", &StepHook::Step); }
//       void OnStateUpdate(zn::Animator& a, const zn::AnimatorStateInfo& s) override { ... }
//   };
//   zn::StateHook::Register<StepHook>("StepHook");
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace zn {

class Animator;
struct AnimatorStateInfo;
class StateHook;

// What the animation module knows of a hook class: its name, its fields and how to make and copy one.
struct StateHookType {
    std::string name;
    const FieldList* fields = nullptr;
    // A fresh hook, with the declared fields of `from` when given (it must be of this type).
    std::function<std::unique_ptr<StateHook>(const StateHook* from)> make;
    // Reads declared fields from JSON; false with the reader's errors when they do not fit.
    std::function<bool(StateHook&, const Json&, FieldReader&)> read;
};

class StateHook {
public:
    virtual ~StateHook() = default;

    // The state's information is as the animator reports it at that moment.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}

    const StateHookType& Type() const { return *type_; }

    // Makes the hook class known to controller files by name. Registering a class again is harmless; two classes
    // under one name throw.
    template <class T>
    static void Register(std::string_view name);
    static const StateHookType* FindType(std::string_view name);

private:
    friend class AnimatorController;
    friend class Animator;
    static void AddType(std::unique_ptr<StateHookType> type, const std::type_info& cls);
    const StateHookType* type_ = nullptr;
};

template <class T>
void StateHook::Register(std::string_view name) {
    static_assert(std::is_base_of_v<StateHook, T>, "a state hook derives from StateHook");
    auto type = std::make_unique<StateHookType>();
    type->name = std::string(name);
    type->fields = &FieldList::Of<T>();
    type->make = [](const StateHook* from) -> std::unique_ptr<StateHook> {
        auto hook = std::make_unique<T>();
        if (from) FieldList::Of<T>().Copy(hook.get(), static_cast<const T*>(from));
        return hook;
    };
    type->read = [](StateHook& hook, const Json& json, FieldReader& reader) {
        return FieldList::Of<T>().FromJson(static_cast<T*>(&hook), json, reader);
    };
    AddType(std::move(type), typeid(T));
}

}  // namespace zn
