#pragma once
// The item notification: an icon and a message that fade in and out over 3 s of game time, so it waits while the
// game stands. The scene has two, "BottomNotificationBox" (the default) and "TopNotificationBox".
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

class NotificationBoxWindow : public WindowBase {
public:
    zn::Ref<zn::Image> Icon;
    zn::Ref<zn::Text> LbMsg;
    zn::Ref<zn::CanvasGroup> _CanvasGroup;
    float _ShowLastTime = 0;
    float _MaxLastTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("Icon", &NotificationBoxWindow::Icon)("LbMsg", &NotificationBoxWindow::LbMsg)(
            "_CanvasGroup", &NotificationBoxWindow::_CanvasGroup);
    }

    // icon: an item icon's name under "PropsIcon/", or empty for none.
    void Show(const std::string& icon, const std::string& msg);
    // Hides at once.
    void Hide();
    void OnFrame() override;
};
