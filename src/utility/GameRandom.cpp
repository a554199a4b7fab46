#include "utility/GameRandom.h"

#include <mutex>

namespace {

// xorshift128: small, fast and the same everywhere, unlike the standard distributions.
struct State {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
    uint32_t Next() {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ (t ^ (t >> 8));
        return w;
    }
};

std::mutex mutex;
State state;

}  // namespace

void GameRandom::Seed(uint32_t seed) {
    std::lock_guard lock(mutex);
    state = State{};
    state.x ^= seed;
    state.w ^= seed * 2654435761u;
    if ((state.x | state.y | state.z | state.w) == 0) state.w = 1;
    for (int i = 0; i < 8; ++i) state.Next();
}

float GameRandom::Value() {
    std::lock_guard lock(mutex);
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets 1 itself come out.
    return static_cast<float>(state.Next() >> 8) / 16777215.f;
}

float GameRandom::Range(float min, float max) { return min + (max - min) * Value(); }
