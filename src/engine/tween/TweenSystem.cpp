/*
 * Passes the frame's scaled and unscaled time steps to the tweens.
 */
#include "engine/core/Time.h"
#include "engine/scene/Systems.h"
#include "engine/tween/Tween.h"

namespace zn::systems {
void Tweens() { Tween::UpdateAll(Time::Delta(), Time::UnscaledDelta()); }
}  // namespace zn::systems
