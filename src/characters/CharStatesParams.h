#pragma once
// The state record of a character controller: what its movement is doing right now.
#include "Model/Entity/MoveType.h"

class CharStatesParams {
public:
    // 1 while the character floats (falls without having jumped).
    int m_FloatPara = 0;
    // Jumps made since the character left the ground.
    int m_JumpTimes = 0;
    bool m_IsInDeadSkill = false;
    bool m_IsMoving = false;
    bool m_IsWalk = false;
    bool TimeOut = false;
    // The character ignores control for m_DisableLastTime seconds.
    bool m_IsDisable = false;
    float m_DisableLastTime = 0;

    // Moving while running or walking; walking also sets m_IsWalk.
    void SetMoving(Model::Entity::MoveType m) {
        m_IsMoving = m == Model::Entity::MoveType::Run || m == Model::Entity::MoveType::Walk;
        if (m == Model::Entity::MoveType::Walk) m_IsWalk = true;
    }
};
