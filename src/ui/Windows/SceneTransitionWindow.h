#pragma once
// The curtain over gate changes, warps and scripted black screens: a coloured full-screen image with a loading
// animation. Once it is up the begin action runs; when it is lifted (after its time, or by the gate controller
// when a gate has loaded) the end action runs. It can mute every sound meanwhile, and for a floor of the magic
// Zintel it shows the heroine climbing the Zintel.
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

#include "ui/Windows/Control_ZintelView.h"

class SceneTransitionWindow : public WindowBase {
public:
    using Action = std::function<void()>;

    zn::Ref<zn::Animator> animator;
    // The curtain.
    zn::Ref<zn::Image> ImageBody;
    zn::Ref<zn::Text> TextProcess;
    Action BeginEvent;
    // Callers may set it directly before Hide.
    Action EndEvent;
    // Every sound is muted until the curtain is lifted.
    bool CloseMusic = false;
    zn::Ref<Control_ZintelView> ZintelView;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("animator", &SceneTransitionWindow::animator)("ImageBody", &SceneTransitionWindow::ImageBody)(
            "TextProcess", &SceneTransitionWindow::TextProcess)("ZintelView", &SceneTransitionWindow::ZintelView);
    }

    // colorCode: "r*g*b", each 0..255; anything else is black.
    void Show(float transitionTime, Action beginEvent, Action endEvent, bool closeMusic,
              const std::string& colorCode = "");
    // Shows the Zintel view when the gate of that name is a floor of the magic Zintel.
    void ShowZintel(const std::string& gatename);
    void Hide();

    // The curtain's colour for a colour code, alpha 1.
    static zn::Color ParseColorCode(const std::string& colorCode);

private:
    // The fade and begin action of the latest showing.
    zn::Tween curtain_;
};
