#pragma once
// The short hint that shows for 2.5 s.
#include <string>

class HintBoxWindow {
public:
    // With playSound also the error sound.
    static void Show(const std::string& msg, bool playSound);
};
