/*
 * Builds tweens for the alpha, fill amount and color of interface elements, each from a getter and
 * a setter, so that every step goes through the element's own setter.
 */
#include "engine/ui/UiTweens.h"

namespace zn {

Tween Fade(Visual& visual, float alpha, float duration) {
    // The lambdas outlive this call, so they hold a Ref by value instead of the reference
    // parameter.
    Ref<Visual> v = &visual;
    return Tween::To([v] { return v->Alpha(); }, [v](float a) { v->SetAlpha(a); }, alpha, duration,
                     Ref<Object>(&visual));
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    Ref<CanvasGroup> g = &group;
    return Tween::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration,
                     Ref<Object>(&group));
}

Tween Fill(Image& image, float amount, float duration) {
    Ref<Image> i = &image;
    return Tween::To([i] { return i->FillAmount(); }, [i](float a) { i->SetFillAmount(a); }, amount, duration,
                     Ref<Object>(&image));
}

Tween Tint(Visual& visual, Color color, float duration) {
    Ref<Visual> v = &visual;
    return Tween::To([v] { return v->GetColor(); }, [v](Color c) { v->SetColor(c); }, color, duration,
                     Ref<Object>(&visual));
}

}  // namespace zn
