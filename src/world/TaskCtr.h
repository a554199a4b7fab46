#pragma once
// The gate's task listener: once a second it receives the automatic tasks and sweeps the polled step kinds.
#include "engine/scene/Component.h"

class TaskCtr : public zn::Component {
public:
    // Seconds counted since the kill window of the timed kill steps last restarted.
    float PlayerKillWithTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("PlayerKillWithTime", &TaskCtr::PlayerKillWithTime);
    }
};
