/*
 * Writes touch states for the pad and the buttons along two separate paths. Pad events arrive
 * through Control_DirectionTouch; OnETCPointerDown picks the one finger that steers, InETCCheck
 * turns its position into a held direction, and OutETCCheck lets all directions go. Button events
 * arrive through listeners hooked in OnFirstFrame and SetInteraction, and CodeOf maps the object
 * to its code. The steering finger's ID and the list of pressed buttons are what OnDisable needs
 * to release everything still held, so each path has to keep its own record up to date.
 */
#include "ui/pages/Control_TouchOperating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "ui/controls/Control_TouchImageButton.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::TouchManager;

namespace {

// A touch farther than this from the pad's centre leaves the pad alone until it ends.
constexpr float kPadReach = 300;
// The tint of a button while it is held; ShowReleased sets white again.
constexpr zn::Color kPressedColor{1, 0.9372549f, 0.69411767f, 1};

// The window point in the local space of the pad's parent; false when it cannot be converted.
bool PadPoint(const zn::Image& signal, zn::Vec2 screen, zn::Vec2& local) {
    // The parent's space is used because PadCentre's anchored position is measured there too; the
    // two can then be subtracted directly.
    zn::SceneObject* parent = signal.Owner().Parent();
    zn::UiRect* rect = parent ? zn::UiRect::Find(*parent) : nullptr;
    return rect && rect->ScreenToLocal(screen, local);
}

zn::Vec2 PadCentre(const zn::Image& signal) { return zn::UiRect::Of(signal.Owner()).AnchoredPosition(); }

}  // namespace

void Control_TouchOperating::OnFirstFrame() {
    // The handlers hold a Ref and test it on each event, so an event that comes after this
    // component is gone does nothing.
    const zn::Ref<Control_TouchOperating> self(this);
    auto hook = [self](zn::SceneObject& button) {
        auto& listener = zn::EventListener::Get(button);
        listener.onDown = [self](zn::SceneObject& o, zn::PointerEvent& e) {
            if (self) self->OnDownEvent(o, e);
        };
        listener.onUp = [self](zn::SceneObject& o, zn::PointerEvent& e) {
            if (self) self->OnUpEvent(o, e);
        };
    };
    // These six hit only where their picture is solid enough.
    for (const zn::Ref<zn::SceneObject>* b : {&Attack1, &Attack2, &Jump, &Sprint, &FWQ1, &FWQ2})
        if (zn::SceneObject* o = b->Get()) {
            hook(*o);
            if (auto* image = o->GetComponent<zn::Image>()) image->alphaHitThreshold = 0.3f;
        }
    // PickUp refers to an image and not to a scene object, so it is hooked through its owner,
    // apart from the loops.
    if (zn::Image* pick = PickUp.Get()) hook(pick->Owner());
    for (const zn::Ref<zn::SceneObject>* b : {&AddLife, &OpenUI, &OpenMap})
        if (zn::SceneObject* o = b->Get()) hook(*o);
}

void Control_TouchOperating::SetInteraction(const std::shared_ptr<zn::Sprite>& sprite) {
    zn::Image* pick = PickUp.Get();
    if (!pick) return;
    if (!sprite) {
        pick->Owner().SetActive(false);
        // Hiding the button does not deselect it, so that is done here as well.
        if (auto* button = pick->Owner().GetComponent<Control_TouchImageButton>()) button->SetSelected(false);
        // Not Up: a held interaction simply ends, and hiding the controls later has nothing of it to let go.
        TouchManager::SetTouch(InputCode::GameInteraction, KeyPressType::None);
        std::erase_if(pressed_, [&](const auto& p) { return p.first.Get() == &pick->Owner(); });
        return;
    }
    pick->Owner().SetActive(true);
    pick->sprite = sprite;
    // The same handlers that OnFirstFrame hooks. Setting them here makes the shown button answer
    // presses even if the first frame has not run yet.
    const zn::Ref<Control_TouchOperating> self(this);
    auto& listener = zn::EventListener::Get(pick->Owner());
    listener.onDown = [self](zn::SceneObject& o, zn::PointerEvent& e) {
        if (self) self->OnDownEvent(o, e);
    };
    listener.onUp = [self](zn::SceneObject& o, zn::PointerEvent& e) {
        if (self) self->OnUpEvent(o, e);
    };
}

void Control_TouchOperating::OnETCPointerDown(zn::PointerEvent& eventData) {
    // While one finger steers, another one landing in the area (beyond reach or not) changes nothing.
    if (SteeringPointerId >= 0) return;
    zn::Image* signal = Signal.Get();
    if (!signal) return;
    zn::Vec2 local;
    // A point that cannot be converted leaves the pad free, so another touch may still engage it.
    if (!PadPoint(*signal, eventData.position, local)) return;
    const float distance = glm::length(local - PadCentre(*signal));
    // Reach is a circle and its edge counts: an offset of (180, 240) is exactly 300 away and
    // engages the pad, while (200, 240) is about 312 away and does not.
    CanInETCPointer = distance <= kPadReach;
    if (!CanInETCPointer) return;
    // Set only once the touch is accepted. From here on other fingers are turned away by the check
    // at the top, until OnETCPointerUp or OnDisable puts -1 back.
    SteeringPointerId = eventData.pointerId;
    InETCCheck(eventData);
}

void Control_TouchOperating::OnETCPointerMove(zn::PointerEvent& eventData) {
    if (CanInETCPointer && eventData.pointerId == SteeringPointerId) InETCCheck(eventData);
}

void Control_TouchOperating::OnETCPointerUp(zn::PointerEvent& eventData) {
    // Only the finger that steers may end the steering; the lift of another finger on the pad is
    // ignored.
    if (!CanInETCPointer || eventData.pointerId != SteeringPointerId) return;
    SteeringPointerId = -1;
    OutETCCheck();
}

// Leaving the area releases the directions but keeps the touch engaged: a drag that goes on picks one again.
// Another finger leaving while one steers changes nothing.
void Control_TouchOperating::OnETCPointerExit(zn::PointerEvent& eventData) {
    if (SteeringPointerId < 0 || eventData.pointerId == SteeringPointerId) OutETCCheck();
}

// Runs for the first touch and again for each move of the steering finger. Reach is not tested
// here, so a finger that engaged the pad within reach may drag farther out and still steer.
void Control_TouchOperating::InETCCheck(zn::PointerEvent& eventData) {
    zn::Image* signal = Signal.Get();
    if (!signal) return;
    // The pad is slightly more opaque while it is in use; OutETCCheck sets 0.5 again.
    signal->SetColor(zn::Color(1, 1, 1, 0.6f));
    zn::Vec2 local;
    if (!PadPoint(*signal, eventData.position, local)) return;
    if (zn::UiRect* arrow = RightSignal.Get()) arrow->Owner().SetActive(true);
    const zn::Vec2 offset = local - PadCentre(*signal);
    // Counter-clockwise from the rightward axis, in (-180, 180]; a touch at the centre reads 0.
    // In double, so that an exact diagonal lands on its sector's edge.
    const double angle =
        glm::dot(offset, offset) == 0 ? 0.0 : std::atan2(double(offset.y), double(offset.x)) * 180.0 / std::numbers::pi;

    InputCode held;
    float arrowAngle;
    InputCode released[3];
    // Each sector is 90 degrees wide and owns its upper edge only, so no angle fits two of them.
    // An offset of (100, 100) reads 45 and holds Right; (-100, 100) reads 135 and holds Up.
    if (angle > -45 && angle <= 45) {
        held = InputCode::Right;
        arrowAngle = 0;
        released[0] = InputCode::Left, released[1] = InputCode::Down, released[2] = InputCode::Up;
    } else if (angle > 45 && angle <= 135) {
        held = InputCode::Up;
        arrowAngle = 90;
        released[0] = InputCode::Left, released[1] = InputCode::Down, released[2] = InputCode::Right;
    } else if ((angle > 135 && angle <= 180) || (angle > -180 && angle <= -135)) {
        held = InputCode::Left;
        arrowAngle = 180;
        released[0] = InputCode::Up, released[1] = InputCode::Down, released[2] = InputCode::Right;
    } else if (angle > -135 && angle <= -45) {
        held = InputCode::Down;
        arrowAngle = 270;
        released[0] = InputCode::Up, released[1] = InputCode::Left, released[2] = InputCode::Right;
    } else {
        // An angle that fits no sector, such as NaN, hides the arrow that was switched on above
        // and leaves the touch table unchanged.
        if (zn::UiRect* arrow = RightSignal.Get()) arrow->Owner().SetActive(false);
        return;
    }
    if (zn::UiRect* arrow = RightSignal.Get()) arrow->Owner().SetLocalEuler(zn::Vec3(0, 0, arrowAngle));
    TouchManager::SetTouch(
        held, TouchManager::GetTouch(held) == KeyPressType::Down ? KeyPressType::Press : KeyPressType::Down);
    // The three other directions are let go on each call, so a drag from one sector into the next
    // never leaves two directions held.
    for (InputCode code : released) TouchManager::SetTouch(code, KeyPressType::Up);
}

// Leaves SteeringPointerId alone, which is what lets OnETCPointerExit keep the finger engaged.
// Callers that end the touch reset the ID themselves before calling this.
void Control_TouchOperating::OutETCCheck() {
    if (zn::Image* signal = Signal.Get()) signal->SetColor(zn::Color(1, 1, 1, 0.5f));
    if (zn::UiRect* arrow = RightSignal.Get()) arrow->Owner().SetActive(false);
    for (InputCode code : {InputCode::Right, InputCode::Up, InputCode::Left, InputCode::Down})
        TouchManager::SetTouch(code, KeyPressType::Up);
}

void Control_TouchOperating::OnDownEvent(zn::SceneObject& obj, zn::PointerEvent&) {
    if (auto* image = obj.GetComponent<zn::Image>()) {
        image->SetColor(kPressedColor);
        zn::Tween::Scale(obj, zn::Vec3(1.2f), 0.2f).SetUpdate(true);
    }
    // Looked up after the visual response, so an object without a code still shows the press but
    // records nothing.
    const InputCode code = CodeOf(obj);
    if (code == InputCode::None) return;
    TouchManager::SetTouch(code, KeyPressType::Down);
    // One entry for each button is enough: a second press before the release would otherwise list
    // it twice.
    if (std::none_of(pressed_.begin(), pressed_.end(), [&](const auto& p) { return p.first.Get() == &obj; }))
        pressed_.emplace_back(zn::Ref<zn::SceneObject>(obj), code);
}

void Control_TouchOperating::OnUpEvent(zn::SceneObject& obj, zn::PointerEvent&) {
    ShowReleased(obj);
    // Entries whose button no longer exists are dropped along the way.
    std::erase_if(pressed_, [&](const auto& p) { return !p.first || p.first.Get() == &obj; });
    const InputCode code = CodeOf(obj);
    if (code != InputCode::None) TouchManager::SetTouch(code, KeyPressType::Up);
}

void Control_TouchOperating::ShowReleased(zn::SceneObject& button) {
    if (auto* image = button.GetComponent<zn::Image>()) {
        image->SetColor(zn::Color::White());
        // The growth started by the press has to end before the scale is reset; a tween still
        // running would carry the button back towards 1.2.
        zn::Tween::CompleteTarget(zn::Ref<zn::Object>(button));
        button.SetLocalScale(zn::Vec3(1));
    }
}

void Control_TouchOperating::OnDisable() {
    // Each held button is released as its finger's lift would release it; a code that is no longer held (the
    // interact button's hiding writes None) stays as it is.
    const auto pressed = std::move(pressed_);
    pressed_.clear();
    for (const auto& [button, code] : pressed) {
        if (zn::SceneObject* o = button.Get()) ShowReleased(*o);
        // Runs even if the button object is gone, since the code may still be held without it.
        TouchManager::ReleaseIfHeld(code);
    }
    // A steering finger lets go of the pad; the next touch engages it afresh.
    if (SteeringPointerId >= 0) {
        SteeringPointerId = -1;
        // With the ID back at -1 and this flag off, a late move or lift of the old finger is
        // ignored by the handlers.
        CanInETCPointer = false;
        OutETCCheck();
    }
}

Model::Entity::InputCode Control_TouchOperating::CodeOf(const zn::SceneObject& obj) const {
    // Compares addresses. An unset reference gives null, which never equals the address of an
    // object, so missing buttons simply do not match.
    auto is = [&](const zn::Ref<zn::SceneObject>& b) { return b.Get() == &obj; };
    if (is(Attack1)) return InputCode::Attack1;
    if (is(Attack2)) return InputCode::Attack2;
    if (is(Jump)) return InputCode::Jump;
    if (is(Sprint)) return InputCode::Dodge;
    if (PickUp && &PickUp->Owner() == &obj) return InputCode::GameInteraction;
    if (is(AddLife)) return InputCode::ShortcutUsed;
    if (is(OpenUI)) return InputCode::UIOpen;
    if (is(OpenMap)) return InputCode::MiniMap;
    if (is(FWQ1)) return InputCode::Skill1;
    if (is(FWQ2)) return InputCode::Skill2;
    return InputCode::None;
}

// The member bears the name of its class, so the type needs the leading :: here. The control is
// looked up once, on creation.
void Control_DirectionTouch::OnCreate() { Control_TouchOperating = GetRef<::Control_TouchOperating>(); }

void Control_DirectionTouch::OnPointerDown(zn::PointerEvent& e) {
    zn::PointerTrigger::OnPointerDown(e);
    // The base class handles the event first; without a control to forward to, the event ends
    // there.
    if (Control_TouchOperating) Control_TouchOperating->OnETCPointerDown(e);
}

void Control_DirectionTouch::OnDrag(zn::PointerEvent& e) {
    zn::PointerTrigger::OnDrag(e);
    if (Control_TouchOperating) Control_TouchOperating->OnETCPointerMove(e);
}

void Control_DirectionTouch::OnPointerUp(zn::PointerEvent& e) {
    zn::PointerTrigger::OnPointerUp(e);
    if (Control_TouchOperating) Control_TouchOperating->OnETCPointerUp(e);
}

void Control_DirectionTouch::OnPointerExit(zn::PointerEvent& e) {
    zn::PointerTrigger::OnPointerExit(e);
    if (Control_TouchOperating) Control_TouchOperating->OnETCPointerExit(e);
}
