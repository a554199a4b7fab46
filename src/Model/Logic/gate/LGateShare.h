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

}  // namespace Model::Logic
