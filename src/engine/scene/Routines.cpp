// Routine scheduling: to be written.
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace zn {
namespace detail {
double ScaledNow() { return Time::Now(); }
double UnscaledNow() { return Time::UnscaledNow(); }
void RunRoutines() {}
}  // namespace detail
void Routine::await_resume() {}
bool RoutineHandle::IsRunning() const { return false; }
RoutineHandle Component::StartRoutine(Routine) { Fail("routines are not built yet"); }
void Component::StopRoutine(const RoutineHandle&) {}
void Component::StopAllRoutines() {}
}  // namespace zn
