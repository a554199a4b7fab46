// Timed calls and messages: to be written.
#include "engine/core/Check.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zn {
namespace detail {
void RunTimedCalls() {}
}  // namespace detail
void Component::Invoke(std::string_view, float) { Fail("timed calls are not built yet"); }
void Component::InvokeRepeating(std::string_view, float, float) { Fail("timed calls are not built yet"); }
void Component::CallLater(std::string_view, float, std::function<void()>, float) { Fail("timed calls are not built yet"); }
void Component::CancelInvoke(std::string_view) {}
void Component::CancelInvoke() {}
bool Component::IsInvoking(std::string_view) const { return false; }
bool Component::IsInvoking() const { return false; }
bool Component::CallOperation(std::string_view, const MessageArg&) { return false; }
bool SceneObject::SendMessage(std::string_view, const MessageArg&) { return false; }
bool SceneObject::BroadcastMessage(std::string_view, const MessageArg&) { return false; }
}  // namespace zn
