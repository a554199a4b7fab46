#pragma once
// The change and click events of interface elements: callbacks added by code, and calls stored with the scene
// that name an operation of a target object, so that scene files can bind a button to "OnStart".
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace zn {

#define ZN_UI_CALL_ARGUMENT(X) X(None, 0) X(Bool, 1) X(Int, 2) X(Float, 3) X(String, 4) X(EventValue, 5)
ZN_ENUM(UiCallArgument, int, ZN_UI_CALL_ARGUMENT)

// A stored call: the operation is sent to the target object as a message, with a fixed argument or the event's
// own value.
struct UiCall {
    Ref<SceneObject> target;
    std::string operation;
    UiCallArgument argumentKind = UiCallArgument::None;
    std::string argument;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("target", &UiCall::target)("operation", &UiCall::operation);
        f("argumentKind", &UiCall::argumentKind)("argument", &UiCall::argument);
    }
    // Sends it; the event value is used for EventValue calls.
    void Send(const MessageArg& eventValue) const;
};

template <class... A>
class UiEvent {
public:
    using Fn = std::function<void(A...)>;
    std::vector<UiCall> calls;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("calls", &UiEvent::calls);
    }

    // Answers an id for Unlisten.
    int Listen(Fn fn) {
        listeners_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }
    void Unlisten(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void UnlistenAll() { listeners_.clear(); }

    // Every callback and stored call, each guarded; a callback may add or remove listeners meanwhile.
    void Invoke(A... args) const {
        const auto copy = listeners_;
        for (const auto& listener : copy) {
            const Fn& fn = listener.second;
            if (fn) Runtime::Guard("interface event", [&] { fn(args...); });
        }
        const auto stored = calls;
        for (const auto& c : stored) Runtime::Guard("interface event", [&] { c.Send(ValueOf(args...)); });
    }

private:
    static MessageArg ValueOf() { return {}; }
    template <class V>
    static MessageArg ValueOf(const V& v) {
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                      std::is_same_v<V, std::string>)
            return v;
        else if constexpr (std::is_arithmetic_v<V>)
            return static_cast<float>(v);
        else
            return {};
    }
    std::vector<std::pair<int, Fn>> listeners_;
    int lastId_ = 0;
};

}  // namespace zn
