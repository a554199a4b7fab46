/*
 * Parses hex colours, tests and grows boxes, blends and wraps numbers, and converts between Euler
 * angles, quaternions and matrices. The functions keep no state, so they need no order of calls.
 * The angle helpers build on each other: LerpAngle takes its arc from DeltaAngle, which wraps
 * through Repeat. FromEuler and ToEuler must keep the same axis order, or angles would not survive
 * a round trip.
 */
#include "engine/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace zn {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    // The short forms give one digit a channel, which stands for that digit twice: "f" is "ff".
    const size_t perChannel = digits.size() == 3 || digits.size() == 4   ? 1
                              : digits.size() == 6 || digits.size() == 8 ? 2
                                                                         : 0;
    if (perChannel == 0) return false;
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits.size(); i += perChannel) {
        int value = 0;
        for (size_t k = 0; k < perChannel; ++k) {
            const int d = HexDigit(digits[i + k]);
            if (d < 0) return false;
            value = value * 16 + d;
        }
        // Times 17 is the digit written twice, 16 * d + d: "8" gives 136, which is 0x88.
        if (perChannel == 1) value *= 17;
        channel[i / perChannel] = static_cast<float>(value) / 255.f;
    }
    // Written only once every digit has parsed, so a bad digit near the end cannot leave half a
    // colour behind.
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

bool Bounds::Contains(Vec3 p) const {
    auto lo = Min(), hi = Max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// Boxes overlap when their ranges meet on all three axes; faces that just touch count.
bool Bounds::Intersects(const Bounds& o) const {
    auto a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

void Bounds::Encapsulate(const Bounds& o) {
    auto lo = glm::min(Min(), o.Min()), hi = glm::max(Max(), o.Max());
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

bool NearlyEqual(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
bool NearlyEqual(Vec2 a, Vec2 b, float eps) { return NearlyEqual(a.x, b.x, eps) && NearlyEqual(a.y, b.y, eps); }
bool NearlyEqual(Vec3 a, Vec3 b, float eps) {
    return NearlyEqual(a.x, b.x, eps) && NearlyEqual(a.y, b.y, eps) && NearlyEqual(a.z, b.z, eps);
}

Vec2 Normalized(Vec2 v) {
    float len = glm::length(v);
    return len > kEpsilon ? v / len : Vec2(0);
}
Vec3 Normalized(Vec3 v) {
    float len = glm::length(v);
    return len > kEpsilon ? v / len : Vec3(0);
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) {
    t = Clamp01(t);
    // Returns b itself at the end, because a + (b - a) can round to a neighbouring float.
    return t >= 1.f ? b : a + (b - a) * t;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Equal ends give 0 instead of a division by zero. The ends may run downwards: from 10 to 0, the
// value 2.5 gives 0.75.
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero test matters when maxDelta is negative: the first test then fails even at the
    // target, and d / len would be NaN.
    if (len <= maxDelta || len == 0.f) return target;
    return current + d / len * maxDelta;
}

float Repeat(float t, float length) {
    if (length == 0.f) return 0.f;
    // Floor, unlike truncation, brings negatives into range: -30 with length 360 gives -30 + 360 =
    // 330. The clamp catches rounding just outside the ends, so the result may equal length.
    return std::clamp(t - std::floor(t / length) * length, 0.f, length);
}
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    // Folds the second half of the double period back: t = 5 with length 3 gives 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
    // The result lies above -180 and up to 180: from 350 to 10 the wrap gives 20, and from 10 to
    // 350 it gives 340, which becomes -20.
    float d = Repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}
// The sum is not wrapped: halfway from 350 to 10 reads 360, not 0.
float LerpAngle(float current, float target, float t) { return current + DeltaAngle(current, target) * Clamp01(t); }

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDeg2Rad, Normalized(axis)); }

Quat FromEuler(Vec3 e) {
    // Rotations apply z first, then x, then y: q = qy * qx * qz.
    Quat qx = glm::angleAxis(e.x * kDeg2Rad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(e.y * kDeg2Rad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(e.z * kDeg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
// Worked in double and rounded once at the end, so that a turn of exactly 180 degrees reads 180, not 179.99998.
float Wrap360(double deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line makes it 270.
    double r = std::fmod(deg, 360.0);
    if (r < 0) r += 360.0;
    float f = static_cast<float>(r);
    // Values a hair under 360 read as 0, so (0, -180, 0) and (0, 180, 0) read the same.
    if (f >= 360.f - 1e-4f || std::fabs(f) < 1e-4f) f = 0.f;
    return f;
}
}  // namespace

Vec3 ToEuler(Quat qf) {
    const double len = std::sqrt(double(qf.w) * qf.w + double(qf.x) * qf.x + double(qf.y) * qf.y + double(qf.z) * qf.z);
    if (len == 0) return Vec3(0);
    const double w = qf.w / len, x = qf.x / len, y = qf.y / len, z = qf.z / len;
    // The rotation matrix of q = qy * qx * qz is Ry Rx Rz; its (row 1, column 2) element is -sin(x).
    const double m12 = 2 * (y * z - w * x);
    const double m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
    const double m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    const double m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const double sx = std::clamp(-m12, -1.0, 1.0);
    const double ax = std::asin(sx);
    double ay, az;
    // Near a sine of 1 or -1 the arguments of both atan2 calls shrink to zero with cos(x), and
    // only y and z combined can be told. At x = 90, y = 50, z = 20 the other branch gives y = 30,
    // z = 0, the same rotation.
    if (std::fabs(sx) < 0.9999999) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: put all the turn into y.
        ay = std::atan2(-m20, m00);
        az = 0;
    }
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return {Wrap360(ax * kToDegrees), Wrap360(ay * kToDegrees), Wrap360(az * kToDegrees)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (glm::length(forward) == 0.f) return Quat(1, 0, 0, 0);
    Vec3 right = glm::cross(up, forward);
    // An up vector parallel to forward has a zero cross product, so the x axis stands in: forward
    // (0, 1, 0) then gets right (0, 0, 1).
    if (glm::length(right) < kEpsilon) right = glm::cross(Vec3(1, 0, 0), forward);
    right = Normalized(right);
    Vec3 u = glm::cross(forward, right);
    glm::mat3 m(right, u, forward);
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. It is the cosine
    // of half the angle, hence the doubling below.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2.f * std::acos(std::min(d, 1.f)) * kRad2Deg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation, along the object's own axes; the
    // translation column stays unscaled.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.f);
    return m;
}

}  // namespace zn
