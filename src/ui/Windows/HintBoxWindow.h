#pragma once
// The short toast: a message that fades in and out over 2.5 s of real time, so it shows while the game stands.
// Refusals show it with the error sound.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

class HintBoxWindow : public WindowBase {
public:
    zn::Ref<zn::Text> LbMsg;
    zn::Ref<zn::CanvasGroup> _CanvasGroup;
    // Seconds left of the showing, and its full length.
    float _ShowLastTime = 0;
    float _MaxLastTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("LbMsg", &HintBoxWindow::LbMsg)("_CanvasGroup", &HintBoxWindow::_CanvasGroup);
    }

    // Shows again from the start when already showing; there is no queue.
    void Show(const std::string& msg, bool playSound);
    void OnFrame() override;
};
