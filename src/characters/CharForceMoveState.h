#pragma once
// The forced move of a character: a knock-back, launch or throw along x and/or y over a set distance, either at
// a constant speed or slowing down to 0. The physics step turns it into a velocity while its time lasts.
#include "engine/core/Enum.h"

#define ZN_CHAR_FORCE_MOVE_TYPE_(M) M(X, 1) M(Y, 2)
ZN_ENUM(CharForceMoveType, int, ZN_CHAR_FORCE_MOVE_TYPE_)

class CharForceMoveState {
public:
    float MoveXRawTime = 0;   // duration of the horizontal move, seconds
    float MoveXTime = 0;      // time left; the move is active while above 0
    float MoveXDistance = 0;  // along the facing: above 0 forward, 0 or below backward
    float MoveXA = 0;         // minus the deceleration's magnitude; 0 for a constant speed
    bool AddG = false;        // the horizontal move also falls
    float MoveYTime = 0;
    float MoveYRawTime = 0;
    float MoveYDistance = 0;  // 0 or above upward, below 0 downward
    float MoveYA = 0;

    bool HaveMoveXState() const { return MoveXTime > 0; }
    bool HaveMoveYState() const { return MoveYTime > 0; }
    bool HaveMoveState() const { return HaveMoveXState() || HaveMoveYState(); }
};
