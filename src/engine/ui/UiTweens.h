#pragma once
// Tweens of interface elements: fades, fills and colours. Like every tween they run in unscaled time unless told
// otherwise, and die with the element.
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Visual.h"

namespace zn {

Tween Fade(Visual& visual, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween Tint(Visual& visual, Color color, float duration);

}  // namespace zn
