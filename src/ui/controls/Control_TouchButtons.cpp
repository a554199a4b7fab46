/*
 * Wires two kinds of touch button to pointer events: the down event starts the pressed look and
 * the click sound, the up event ends that look and then calls OnClicked with the control's own
 * object. SetSelected shows a pressed look from code, without sound or click. The callbacks hold a
 * checked reference to the control, so an event that arrives after its destruction does nothing.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/EventListener.h"
#include "ui/UiSound.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"

namespace {

const zn::Color kPressTint{1, 239.f / 255.f, 177.f / 255.f, 1};
constexpr float kPressScale = 1.2f;
constexpr float kPressSeconds = 0.2f;

// Calls a copy, because the handler may replace OnClicked or destroy the button, which would
// otherwise destroy the callable while it runs.
void CallHandler(const std::function<void(zn::SceneObject&)>& handler, zn::SceneObject& obj) {
    if (!handler) return;
    auto copy = handler;
    copy(obj);
}

// Grows the horizontal scale from 0 to 1, in unscaled time.
void GrowAcross(zn::SceneObject& obj) {
    zn::Vec3 s = obj.LocalScale();
    s.x = 0;
    obj.SetLocalScale(s);
    zn::Ref<zn::SceneObject> ref(obj);
    zn::Tween::To([ref] { return ref ? ref->LocalScale().x : 1.f; },
                  [ref](float x) {
                      if (!ref) return;
                      zn::Vec3 v = ref->LocalScale();
                      v.x = x;
                      ref->SetLocalScale(v);
                  },
                  1.f, kPressSeconds, ref)
        .SetUpdate(true);
}

}  // namespace

void Control_TouchImageButton::OnCreate() {
    SelfImage = GetComponent<zn::Image>();
    rawLocalScale = Owner().LocalScale();
    zn::Ref<Control_TouchImageButton> self(this);
    auto& listener = EventListener::Get(Owner());
    listener.onDown = [self](zn::SceneObject&, zn::PointerEvent&) {
        if (self) self->Press(true);
    };
    listener.onUp = [self](zn::SceneObject&, zn::PointerEvent&) {
        if (!self) return;
        self->Release();
        CallHandler(self->OnClicked, self->Owner());
    };
}

void Control_TouchImageButton::Press(bool withSound) {
    if (withSound) UiSound::Play(UiSound::kClick);
    if (zn::Image* image = SelfImage.Get()) image->SetColor(kPressTint);
    // Scales from the size stored at creation, not the current one, so a second press without a
    // release still ends at 1.2 times and doesn't compound.
    zn::Tween::Scale(Owner(), rawLocalScale * kPressScale, kPressSeconds).SetUpdate(true);
}

void Control_TouchImageButton::Release() {
    if (zn::Image* image = SelfImage.Get()) image->SetColor(zn::Color::White());
    // The running grow has to end first, or its next step would overwrite the restored scale.
    zn::Tween::CompleteTarget(OwnerRef());
    Owner().SetLocalScale(rawLocalScale);
}

void Control_TouchImageButton::SetSelected(bool selected) {
    if (selected)
        Press(false);
    else
        Release();
}

void Control_TouchTextButton::OnCreate() {
    // Hidden before the label check, so that a button without a label also starts unselected.
    if (zn::Image* mark = SelectedImage.Get()) mark->Owner().SetActive(false);
    zn::Text* label = text.Get();
    if (!label) return;
    zn::Ref<Control_TouchTextButton> self(this);
    auto& listener = EventListener::Get(label->Owner());
    listener.onDown = [self](zn::SceneObject&, zn::PointerEvent&) {
        if (!self) return;
        UiSound::Play(UiSound::kClick);
        if (zn::Image* mark = self->SelectedImage.Get()) {
            mark->Owner().SetActive(true);
            GrowAcross(mark->Owner());
        }
    };
    listener.onUp = [self](zn::SceneObject&, zn::PointerEvent&) {
        if (!self) return;
        if (zn::Image* mark = self->SelectedImage.Get()) mark->Owner().SetActive(false);
        CallHandler(self->OnClicked, self->Owner());
    };
}

void Control_TouchTextButton::SetSelected(bool selected) {
    if (zn::Image* mark = SelectedImage.Get()) mark->Owner().SetActive(selected);
}

bool Control_TouchTextButton::GetSelected() const {
    const zn::Image* mark = SelectedImage.Get();
    // Also false while a parent of the highlight is inactive, even after SetSelected(true).
    return mark && mark->Owner().ActiveInHierarchy();
}
