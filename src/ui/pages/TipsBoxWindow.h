#pragma once
// The interaction tip above the heroine's head, with the touch interact button that goes with it.
#include "ui/WindowBase.h"

class TipsBoxWindow : public WindowBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
    }
    // Hides the tip when it belongs to target, or whatever tip stands when target is none.
    void Hide(zn::SceneObject* target);
};
