/*
 * Each Show restarts a single countdown, and OnFrame derives the fade from the time left and
 * switches the object off when it runs out.
 */
#include "ui/Windows/HintBoxWindow.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "presentation/Sound.h"
#include "ui/Windows/MessageText.h"

void HintBoxWindow::Show(const std::string& msg, bool playSound) {
    ExcuteInit(true);
    LbMsg->text = msg;
    _ShowLastTime = _MaxLastTime = 2.5f;
    _CanvasGroup->SetAlpha(0.5f);
    Owner().SetActive(true);
    zn::UiRect& rect = *GetComponent<zn::UiRect>();
    rect.SetSizeDelta({ToastWidth(msg), rect.SizeDelta().y});
    if (playSound) Sound::PlayUISoundClip("UI_Error", 0, "SoundClips/UISoundClips/", false);
}

void HintBoxWindow::OnFrame() {
    const float t = zn::Time::UnscaledDelta();
    const float old = _ShowLastTime;
    _ShowLastTime -= t;
    if (_ShowLastTime > 0) {
        // Of the 2.5 s, alpha rises by 1 per second while more than 1.3 s are left, holds down to
        // 1.2 s, and falls from there.
        if (_ShowLastTime > _MaxLastTime - 1.2f)
            _CanvasGroup->SetAlpha(_CanvasGroup->Alpha() + t);
        else if (_ShowLastTime < 1.2f)
            _CanvasGroup->SetAlpha(_CanvasGroup->Alpha() - t);
    }
    // Holds just in the frame where the countdown crosses zero, so the object is switched off once
    // per showing.
    if (old > 0 && _ShowLastTime <= 0) Owner().SetActive(false);
}
