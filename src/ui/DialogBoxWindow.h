#pragma once
// The modal message box.
#include <any>
#include <string>
#include <vector>

#include "engine/ui/Events.h"

class DialogBoxWindow {
public:
    using Handler = zn::EventListener::Handler;
    // True from Show until Hide.
    static inline bool IsShow = false;

    // Shows the box (w by h UI units) with either handler empty; pars go to a hosted content page.
    static void Show(const std::string& title, const std::string& contentName, const std::string& content, float w,
                     float h, Handler submitEvent, Handler cancelEvent, std::vector<std::any> pars = {});
    static void Hide();
};
