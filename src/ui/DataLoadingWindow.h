#pragma once
// The busy indicator. It hides itself after 15 s at the latest.
#include "engine/animation/Animator.h"
#include "ui/WindowBase.h"

class DataLoadingWindow : public WindowBase {
public:
    zn::Ref<zn::Animator> animator;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("animator", &DataLoadingWindow::animator);
    }
    void Show();
    void Hide();
};
