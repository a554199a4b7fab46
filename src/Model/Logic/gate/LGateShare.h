#pragma once
// Whether the current gate is open for play, and closing a run: the pools hand back what is out, the gate's
// weather is unloaded and the player is forgotten.
namespace Model::Logic {

class LGateShare {
public:
    // The single holder, made on first use.
    static LGateShare& Instance();

    // The gate hub opens the player page only while this is true.
    bool IsOpened = false;

    void OpenGate();
    // Ends play and starts a fresh game status.
    void CloseGate();
    // Ends play without making a new game status, so the loaded archive goes on.
    void CloseGateNoNew();
};

// Every pooled object in use goes back to its pool (the pools are parked, never destroyed): leaving a gate and
// closing a run both do it.
void ParkAllPooled();

}  // namespace Model::Logic
