#pragma once
// The state record of one character. This part holds what pausing reads and writes.
#include "characters/MoveType.h"

class CharStatesParams {
public:
    bool m_IsInDeadSkill = false;
    bool m_IsMoving = false;
    bool m_IsWalk = false;
    bool TimeOut = false;
    // The character ignores control for m_DisableLastTime seconds.
    bool m_IsDisable = false;
    float m_DisableLastTime = 0;
    int m_JumpTimes = 0;

    // Moving while running or walking; walking also sets m_IsWalk.
    void SetMoving(MoveType m) {
        m_IsMoving = m == MoveType::Run || m == MoveType::Walk;
        if (m == MoveType::Walk) m_IsWalk = true;
    }
};
