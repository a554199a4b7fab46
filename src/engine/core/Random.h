#pragma once
// The game's random source. The same seed gives the same sequence on every machine: the generator and every
// draw are written here, not taken from the standard distributions, whose output differs between libraries.
// Integer draws exclude their top, float draws include it.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace zn {

// One stream of numbers (xorshift128). The game draws from the shared one behind Random; a system that must not
// disturb that sequence keeps its own.
class RandomSource {
public:
    struct State {
        uint32_t x, y, z, w;
        bool operator==(const State&) const = default;
    };

    explicit RandomSource(uint32_t seed = 0) { Seed(seed); }
    void Seed(uint32_t seed);
    State GetState() const { return s_; }
    void SetState(State s);  // an all-zero state, which never leaves zero, is refused

    uint32_t NextUInt();
    // [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // [min, maxInclusive], both ends reachable; the bounds may come in either order.
    float Range(float min, float maxInclusive);
    float Value();                   // [0, 1]
    bool Chance(float probability);  // true with that probability
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();  // uniformly random

    // Fisher-Yates, drawing from this source.
    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Below(static_cast<uint32_t>(i)));
            std::swap(v[i - 1], v[j]);
        }
    }

private:
    uint32_t Below(uint32_t n);  // [0, n), without bias
    State s_{};
};

// The game's shared source, for the main thread. Seeded from the system at start unless a test or a flag seeds it.
class Random {
public:
    static void Seed(uint32_t seed) { Source().Seed(seed); }
    static RandomSource::State GetState() { return Source().GetState(); }
    static void SetState(RandomSource::State s) { Source().SetState(s); }
    static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
    static float Range(float min, float maxInclusive) { return Source().Range(min, maxInclusive); }
    static float Value() { return Source().Value(); }
    static bool Chance(float probability) { return Source().Chance(probability); }
    static Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return Source().OnUnitSphere(); }
    static Quat Rotation() { return Source().Rotation(); }
    template <class T>
    static void Shuffle(std::vector<T>& v) {
        Source().Shuffle(v);
    }

    static RandomSource& Source();
};

}  // namespace zn
