#pragma once
// One entry of the rest-point travel list: where a tap on it takes the heroine.
#include <string>

struct RestPoint {
    // The gate's name and the rest point's object name, joined by "*".
    std::string ID;
    std::string Name;
    // The gate's name as the gate states keep it.
    std::string MapName;
    // The rest point's number within its gate.
    int Index = 0;
};
