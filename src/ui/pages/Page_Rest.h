#pragma once
// The rest menu of a rest point in the story mode: its one parameter is the rest point. The page itself comes with its
// own screen; what a script asks of it is kept here: what to do when it closes.
#include <functional>

class Page_Rest {
public:
    // Run when the page closes; setting it replaces the previous action.
    static inline std::function<void()> OnPageClosed;
};
