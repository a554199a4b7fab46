/*
 * Implements stored calls and the pressable elements: button, toggle with its group, slider and
 * scrollbar. Pointer and selection events change counters and flags in Selectable, State derives
 * one state from them, and UpdateTint colours the target; this is repeated each late frame because
 * groups above can change. Derived elements add a value on top: their setters store it, refresh
 * the visuals and then fire onChange. Sliders and scrollbars turn a pointer position into a share
 * of the track and show the value by moving anchors.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

namespace zn {

// The argument is kept as text and converted on each send, so a malformed number is only noticed
// here. Without a target or an operation name nothing is sent, and an operation the target does
// not answer only logs a warning.
void UiCall::Send(const MessageArg& eventValue) const {
    SceneObject* t = target.Get();
    if (!t || operation.empty()) return;
    MessageArg arg;
    switch (argumentKind) {
        case UiCallArgument::None:
            break;
        case UiCallArgument::Bool:
            arg = argument == "true" || argument == "1";
            break;
        case UiCallArgument::Int: {
            int v = 0;
            if (!TypeOf<int>().FromText(&v, argument))
                Fail("stored call argument \"{}\" is not a whole number", argument);
            arg = v;
            break;
        }
        case UiCallArgument::Float: {
            float v = 0;
            if (!TypeOf<float>().FromText(&v, argument)) Fail("stored call argument \"{}\" is not a number", argument);
            arg = v;
            break;
        }
        case UiCallArgument::String:
            arg = argument;
            break;
        case UiCallArgument::EventValue:
            arg = eventValue;
            break;
    }
    if (!t->SendMessage(operation, arg)) Log::Warn("stored call: \"{}\" has no operation \"{}\"", t->Name(), operation);
}

// ---- Selectable ----

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // Ends a press in progress, so the element does not look pressed once it is allowed again. The
    // pointer-up that follows is harmless because OnPointerUp stops at zero.
    if (!v) pressCount_ = 0;
    UpdateTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(Owner()); }

SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The order of these tests is the priority. Pressed needs a pointer both holding and hovering,
    // so sliding off while holding falls back to Selected or Normal.
    if (pressCount_ > 0 && hoverCount_ > 0) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hoverCount_ > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Visual* Selectable::Target() const {
    if (tintTarget) return tintTarget.Get();
    if (tintTarget.RawGeneration() != 0) return nullptr;  // it was set and is gone
    return Owner().GetComponent<Visual>();
}

void Selectable::UpdateTint() {
    if (transition != SelectableTransition::ColorTint) return;
    Visual* g = Target();
    if (!g) return;
    Color c = normalColor;
    switch (State()) {
        case SelectionState::Highlighted:
            c = highlightedColor;
            break;
        case SelectionState::Pressed:
            c = pressedColor;
            break;
        case SelectionState::Selected:
            c = selectedColor;
            break;
        case SelectionState::Disabled:
            c = disabledColor;
            break;
        default:
            break;
    }
    const float m = colorMultiplier;
    // The multiplier also scales alpha, and each channel is capped at 1: a multiplier of 2 turns
    // an alpha of 0.5 into 1.
    g->SetTint({std::min(1.f, c.r * m), std::min(1.f, c.g * m), std::min(1.f, c.b * m), std::min(1.f, c.a * m)});
}

void Selectable::Select() { UiEvents::SetSelected(&Owner()); }

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    ++pressCount_;
    UpdateTint();
}
void Selectable::OnPointerUp(PointerEvent&) {
    // Releases count even while the element is not interactable, or a press begun earlier would
    // stay counted.
    pressCount_ = std::max(0, pressCount_ - 1);
    UpdateTint();
}
void Selectable::OnPointerEnter(PointerEvent&) {
    ++hoverCount_;
    UpdateTint();
}
void Selectable::OnPointerExit(PointerEvent&) {
    hoverCount_ = std::max(0, hoverCount_ - 1);
    UpdateTint();
}
void Selectable::OnSelect(PointerEvent&) {
    selected_ = true;
    UpdateTint();
}
void Selectable::OnDeselect(PointerEvent&) {
    selected_ = false;
    UpdateTint();
}
void Selectable::OnEnable() { UpdateTint(); }
void Selectable::OnDisable() {
    // Hover and press start from zero on the next enable, whether or not the matching exit and up
    // events arrive.
    pressCount_ = hoverCount_ = 0;
    selected_ = false;
    UpdateTint();
}
// Groups above may have changed what it allows.
void Selectable::OnLateFrame() { UpdateTint(); }

// ---- Button ----

void Button::Press() {
    // Stored calls and code can reach this without a pointer, so the conditions are tested here
    // and not in OnPointerClick.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

// ---- Toggle ----

void Toggle::SetIsOn(bool on) {
    ToggleGroup* g = Group();
    // The last toggle that is on stays on unless the group allows none.
    if (!on && isOn_ && g && !g->allowSwitchOff && IsActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (on == isOn_) return;
    isOn_ = on;
    // The group is told after isOn_ is set and before this toggle's own event. When B is clicked
    // while A is on, A's listeners hear false first, then B's hear true.
    if (on && g && IsActiveAndEnabled()) g->TurnedOn(*this);
    ShowMark();
    onChange.Invoke(isOn_);
}

void Toggle::ShowMark() {
    // The mark is hidden through alpha alone; its object stays active.
    if (Visual* m = graphic.Get()) m->SetTint({1, 1, 1, isOn_ ? 1.f : 0.f});
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    // An inactive toggle only stores the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (isOn_) group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = Group()) g->Register(*this);
    ShowMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = Group()) g->Unregister(*this);
    Selectable::OnDisable();
}

void ToggleGroup::Register(Toggle& t) {
    // SetGroup and OnEnable can both register the same toggle, so duplicates are skipped.
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}
void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles_, Ref<Toggle>(t)); }

void ToggleGroup::TurnedOn(Toggle& on) {
    // Listeners run inside this loop and may register or unregister toggles, which would
    // invalidate iteration over toggles_ itself.
    const auto copy = toggles_;
    for (auto& r : copy)
        if (Toggle* t = r.Get(); t && t != &on && t->isOn_) {
            // Written directly, so the rule in SetIsOn that keeps the last toggle on is not
            // consulted.
            t->isOn_ = false;
            t->ShowMark();
            t->onChange.Invoke(false);
        }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->IsOn()) out.push_back(t);
    return out;
}
bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// ---- Slider ----

namespace {
int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

// The share (0..1) of a pointer along a rectangle's axis.
bool ShareAlong(const UiRect& r, Vec2 screen, int axis, float& share) {
    Vec2 local;
    if (!r.ScreenToLocal(screen, local)) return false;
    const Rect lr = r.LocalRect();
    const float size = axis == 0 ? lr.width : lr.height;
    // A track without length has no meaningful share and would divide by zero; on false the
    // callers keep their value.
    if (size <= 0) return false;
    share = Clamp01(((axis == 0 ? local.x - lr.x : local.y - lr.y)) / size);
    return true;
}

// Picks the rectangle to measure the pointer against: the parent of the handle, else of the fill,
// else the element's own. The handle itself would not do, because it moves with the value.
const UiRect& DragArea(const Ref<UiRect>& handle, const Ref<UiRect>& fill, const Component& self) {
    for (const auto* r : {handle.Get(), fill.Get()})
        if (r)
            if (SceneObject* p = r->Owner().Parent())
                if (auto* pr = UiRect::Find(*p)) return *pr;
    return Deref(UiRect::Find(self.Owner()), "rectangle");
}
}  // namespace

float Slider::Clamped(float v) const {
    // std::clamp would let NaN through, and NaN never equals the stored value, so every Set would
    // count as a change.
    if (std::isnan(v)) v = minValue_;
    // Ordering the ends allows a range that runs downwards, such as 10 to 0; std::clamp requires
    // low <= high.
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    if (v == value_) {
        // An unchanged value can still need a redraw. Raising the maximum from 10 to 20 leaves a
        // value of 5 alone but moves the handle from 0.5 to 0.25, without an event.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onChange.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueQuietly(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
    if (minValue_ == maxValue_) return 0;
    return InverseLerp(minValue_, maxValue_, value_);
}
void Slider::SetNormalizedValue(float v) { SetValue(Lerp(minValue_, maxValue_, v)); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}
void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::OnFirstFrame() {
    // A value filled in through the described fields has not passed Set, so it is brought into
    // range here, without firing onChange.
    value_ = Clamped(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction_);
    const float n = NormalizedValue();
    // At 0.3 from right to left, the handle sits at 0.7 and the fill spans 0.7..1. On the other
    // axis both keep anchors 0..1.
    const float at = Reversed(direction_) ? 1 - n : n;
    if (UiRect* f = fillRect.Get()) {
        Vec2 min(0), max(1);
        if (Reversed(direction_))
            min[axis] = at;
        else
            max[axis] = at;
        f->SetAnchors(min, max);
    }
    if (UiRect* h = handleRect.Get()) {
        Vec2 min(0), max(1);
        min[axis] = max[axis] = at;
        h->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEvent& e) {
    const int axis = AxisOf(direction_);
    float share = 0;
    if (!ShareAlong(DragArea(handleRect, fillRect, *this), e.position, axis, share)) return;
    SetNormalizedValue(Reversed(direction_) ? 1 - share : share);
}

void Slider::OnPointerDown(PointerEvent& e) {
    // The base call comes first so the press is counted and tinted; then the value jumps to the
    // pointer without waiting for a drag.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e);
}
void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) FollowPointer(e);
}

// ---- Scrollbar ----

void Scrollbar::Set(float v, bool notify) {
    v = std::isnan(v) ? 0.f : Clamp01(v);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onChange.Invoke(value_);
}
void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueQuietly(float v) { Set(v, false); }
void Scrollbar::SetSize(float v) {
    size_ = std::isnan(v) ? 0.f : Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    UiRect* h = handleRect.Get();
    if (!h) return;
    // The cast relies on ScrollbarDirection and SliderDirection using the same numbers, so a
    // change to one must be made in both.
    const auto d = static_cast<SliderDirection>(static_cast<int>(direction));
    const int axis = AxisOf(d);
    // The handle travels only over the track it does not cover: value 0.5 with size 0.2 starts at
    // 0.4 and ends at 0.6.
    const float start = (Reversed(d) ? 1 - value_ : value_) * (1 - size_);
    Vec2 min(0), max(1);
    min[axis] = start;
    max[axis] = start + size_;
    h->SetAnchors(min, max);
}

void Scrollbar::FollowPointer(const PointerEvent& e) {
    const auto d = static_cast<SliderDirection>(static_cast<int>(direction));
    float share = 0;
    if (!ShareAlong(DragArea(handleRect, {}, *this), e.position, AxisOf(d), share)) return;
    // The handle's centre follows the pointer.
    const float room = 1 - size_;
    // Reverses the placement in UpdateVisuals: share 0.5 with size 0.2 gives (0.5 - 0.1) / 0.8 =
    // 0.5. A handle that fills the track leaves no room, so the division is skipped.
    float v = room <= 0 ? 0.f : Clamp01((share - size_ * 0.5f) / room);
    SetValue(Reversed(d) ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e);
}
void Scrollbar::OnDrag(PointerEvent& e) {
    if (IsInteractable()) FollowPointer(e);
}

}  // namespace zn
