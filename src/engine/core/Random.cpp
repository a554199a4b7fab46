#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Check.h"

namespace zn {
namespace {

// Spreads a 32-bit seed over the state so that nearby seeds give unrelated streams.
uint32_t SplitMix(uint32_t& s) {
    uint32_t z = (s += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

constexpr uint32_t kFloatSteps = (1u << 24) - 1;  // Value() has 2^24 evenly spaced results, 0 and 1 included

}  // namespace

void RandomSource::Seed(uint32_t seed) {
    uint32_t s = seed;
    s_ = {SplitMix(s), SplitMix(s), SplitMix(s), SplitMix(s)};
    if (s_ == State{0, 0, 0, 0}) s_.w = 1;
}

void RandomSource::SetState(State s) {
    if (s == State{0, 0, 0, 0}) Fail("a random state of all zeros never changes");
    s_ = s;
}

uint32_t RandomSource::NextUInt() {
    uint32_t t = s_.x ^ (s_.x << 11);
    s_.x = s_.y;
    s_.y = s_.z;
    s_.z = s_.w;
    s_.w = s_.w ^ (s_.w >> 19) ^ t ^ (t >> 8);
    return s_.w;
}

uint32_t RandomSource::Below(uint32_t n) {
    if (n <= 1) return 0;
    // Rejects the top partial copy of [0, n) so that every result is equally likely.
    const uint32_t limit = static_cast<uint32_t>(-n) % n;  // 2^32 mod n
    for (;;) {
        uint32_t r = NextUInt();
        if (r >= limit) return r % n;
    }
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const int64_t span = static_cast<int64_t>(maxExclusive) - min;  // at most 2^32 - 1
    return static_cast<int>(min + static_cast<int64_t>(Below(static_cast<uint32_t>(span))));
}

float RandomSource::Value() {
    uint32_t r = Below(kFloatSteps + 1);
    return static_cast<float>(r) / static_cast<float>(kFloatSteps);  // both exact in float, so 1 is reached
}

float RandomSource::Range(float min, float maxInclusive) {
    float t = Value();
    if (t >= 1.f) return maxInclusive;
    float v = min + (maxInclusive - min) * t;
    // Rounding must not step outside the bounds.
    float lo = std::fmin(min, maxInclusive), hi = std::fmax(min, maxInclusive);
    return std::fmin(std::fmax(v, lo), hi);
}

bool RandomSource::Chance(float probability) {
    if (probability <= 0.f) return false;
    if (probability >= 1.f) return true;
    return Value() < probability;
}

Vec2 RandomSource::InsideUnitCircle() {
    for (;;) {
        Vec2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

Vec3 RandomSource::OnUnitSphere() {
    // Uniform on the sphere: z uniform in [-1, 1], the angle around z uniform.
    float z = Range(-1.f, 1.f);
    float a = Range(0.f, 2.f * kPi);
    float r = std::sqrt(std::fmax(0.f, 1.f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Quat RandomSource::Rotation() {
    // Shoemake's method: three uniform numbers give a uniformly distributed unit quaternion.
    float u1 = Value(), u2 = Range(0.f, 2.f * kPi), u3 = Range(0.f, 2.f * kPi);
    float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3));
}

RandomSource& Random::Source() {
    static RandomSource source(std::random_device{}());
    return source;
}

}  // namespace zn
