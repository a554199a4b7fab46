/*
 * Shows and hides the busy indicator, with a delayed call to Hide as the time limit.
 */
#include "ui/DataLoadingWindow.h"

#include "engine/scene/SceneObject.h"

namespace {

constexpr float kLongestShow = 15;

}  // namespace

void DataLoadingWindow::Show() {
    ExcuteInit(true);
    Owner().SetActive(true);
    if (zn::Animator* a = animator.Get()) a->Play("DataLoading");
    zn::Ref<DataLoadingWindow> self(this);
    CallLater("Hide", kLongestShow, [self] {
        if (self) self->Hide();
    });
}

void DataLoadingWindow::Hide() {
    // Without this, the timer of an earlier Show could cut a later one short.
    CancelInvoke("Hide");
    ExcuteFree();
    Owner().SetActive(false);
}
