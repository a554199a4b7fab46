#pragma once
// Ending play in a gate: the pools hand back what is out, the gate's weather is unloaded and the player is
// forgotten.
namespace Model::Logic {

class LGateShare {
public:
    // Ends play without making a new game status, so the loaded archive goes on.
    static void CloseGateNoNew();
};

}  // namespace Model::Logic
