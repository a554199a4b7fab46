#pragma once
// The strengthen page, where the heroine spends her upgrades. The page itself comes with its own
// screen; what a script asks of it is kept here: what to do when it closes.
#include <functional>

class Page_StrengthenDetail {
public:
    // Run when the page closes; setting it replaces the previous action.
    static inline std::function<void()> OnPageClosed;
};
