/*
 * Passes the pointer events of a list item to its handlers and runs its selection mark. A press
 * grows the mark, a release hides it, and a click runs OnClicked before onclick, through which an
 * owning list can call SetSelected. The mark thus serves both as press feedback and as selection,
 * while isSelected_ changes in SetSelected alone.
 */
#include "ui/controls/Control_ListViewItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/UiSound.h"

namespace {

void CallHandler(const Control_ListViewItem::Handler& handler, zn::SceneObject& obj) {
    if (!handler) return;
    // The copy keeps the running function alive if the handler replaces itself on the item.
    auto copy = handler;
    copy(obj);
}

void ShowMark(const zn::Ref<zn::Image>& mark, bool show) {
    if (zn::Image* image = mark.Get()) image->Owner().SetActive(show);
}

}  // namespace

void Control_ListViewItem::OnCreate() { ShowMark(SelectedImage, false); }

void Control_ListViewItem::GrowMark(zn::SceneObject& mark, float seconds, float delay) {
    mark.SetActive(true);
    zn::Vec3 scale = mark.LocalScale();
    // Starting at no width keeps the mark invisible during the delay, although it is already
    // active.
    scale.x = 0;
    mark.SetLocalScale(scale);
    zn::Ref<zn::SceneObject> markRef(mark);
    // 1 is also the end value, so a mark that has vanished leaves nothing to animate.
    auto grow = zn::Tween::To([markRef] { return markRef ? markRef->LocalScale().x : 1.f; },
                              [markRef](float x) {
                                  if (!markRef) return;
                                  // The scale is read anew at each step, so only x is overwritten.
                                  zn::Vec3 s = markRef->LocalScale();
                                  s.x = x;
                                  markRef->SetLocalScale(s);
                              },
                              1.f, seconds, markRef);
    auto sequence = zn::Tween::Sequence();
    if (delay > 0) sequence.AppendInterval(delay);
    sequence.Append(grow).SetTarget(markRef).SetUpdate(true);
}

void Control_ListViewItem::OnPointerDown(zn::PointerEvent&) {
    UiSound::Play(UiSound::kClick);
    if (zn::Image* image = SelectedImage.Get()) GrowMark(image->Owner(), 0.2f, LazyPlaySelectedTime);
    CallHandler(ondown, Owner());
}

void Control_ListViewItem::OnPointerUp(zn::PointerEvent&) {
    // isSelected_ stays as it is; the mark comes back with the next SetSelected(true).
    ShowMark(SelectedImage, false);
    CallHandler(onup, Owner());
}

void Control_ListViewItem::OnPointerClick(zn::PointerEvent&) {
    OnClicked();
    CallHandler(onclick, Owner());
}

void Control_ListViewItem::LoadData(std::any data) {
    data_ = std::move(data);
    SetSelected(false);
}

void Control_ListViewItem::SetSelected(bool isSelected) {
    isSelected_ = isSelected;
    ShowMark(SelectedImage, isSelected);
}
