#pragma once
// The state record of a character controller: what its movement is doing right now.
class CharStatesParams {
public:
    // 1 while the character floats (falls without having jumped).
    int m_FloatPara = 0;
    // Jumps made since the character left the ground.
    int m_JumpTimes = 0;
};
