#pragma once
// The gate's task controller, made once per run on the object "Gate_TaskCtr". Every frame it adds the frame time
// to the game's play time; once a second it receives the automatic tasks and sweeps the polled step kinds.
#include "engine/scene/Component.h"

class TaskCtr : public zn::Component {
public:
    // The controller, set when it is created.
    static inline TaskCtr* Instance = nullptr;
    // Seconds counted since the kill window of the timed kill steps last restarted.
    float PlayerKillWithTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("PlayerKillWithTime", &TaskCtr::PlayerKillWithTime);
    }

    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    // Once a second of game time, under the timed call "TaskListener".
    void TaskListener();
    // A hook without effect that a scripted event calls.
    static void OpenSaveGame() {}
};
