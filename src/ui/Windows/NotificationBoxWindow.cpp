/*
 * Handles one notification at a time: Show overwrites whatever is up and restarts the countdown,
 * which OnFrame turns into a fade and finally into hiding.
 */
#include "ui/Windows/NotificationBoxWindow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "ui/Windows/MessageText.h"
#include "utility/ZkrvResource.h"

void NotificationBoxWindow::Show(const std::string& icon, const std::string& msg) {
    ExcuteInit(true);
    LbMsg->text = msg;
    if (!icon.empty()) {
        Icon->sprite = ZkrvResource::Load<zn::Sprite>("PropsIcon/" + icon);
        Icon->Owner().SetActive(true);
    } else {
        Icon->Owner().SetActive(false);
    }
    _ShowLastTime = _MaxLastTime = 3;
    _CanvasGroup->SetAlpha(0);
    Owner().SetActive(true);
    zn::UiRect& rect = *GetComponent<zn::UiRect>();
    // A message of five plain letters gives a width of 300; the height stays as it was.
    rect.SetSizeDelta({ToastWidth(msg), rect.SizeDelta().y});
}

void NotificationBoxWindow::Hide() {
    Owner().SetActive(false);
    // With the countdown at 0 as well, OnFrame neither fades nor switches off anything until the
    // next Show.
    _ShowLastTime = _MaxLastTime = 0;
}

void NotificationBoxWindow::OnFrame() {
    const float t = zn::Time::Delta();
    const float old = _ShowLastTime;
    _ShowLastTime -= t;
    if (_ShowLastTime > 0) {
        // Alpha climbs until 1.8 s are left, reaching its cap of 1 after about one second, holds
        // down to 1.2 s, then falls to 0 with about 0.2 s to spare.
        if (_ShowLastTime > _MaxLastTime - 1.2f)
            _CanvasGroup->SetAlpha(std::min(1.f, _CanvasGroup->Alpha() + t));
        else if (_ShowLastTime < 1.2f)
            _CanvasGroup->SetAlpha(std::max(0.f, _CanvasGroup->Alpha() - t));
    }
    if (old > 0 && _ShowLastTime <= 0) Owner().SetActive(false);
}
