#pragma once
// The game's seeded random draws. Same seed, same sequence on every machine, so a recorded run replays.
#include <cstdint>

class GameRandom {
public:
    static void Seed(uint32_t seed);
    // A float in [min, max], both ends included; the bounds may come in either order.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
};
