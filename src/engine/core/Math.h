#pragma once
// Space: x right, y up, the camera on the negative z side looking along +z. Euler angles are degrees applied
// z, then x, then y, and read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>

namespace zn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using IVec2 = glm::ivec2;

// Linear colour with alpha, 0..1 per channel.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa" in either letter case; alpha is 1 when not given. Anything else answers
// false and leaves `out` as it was.
bool ParseHexColor(std::string_view text, Color& out);

// A box in world space.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half size
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    bool Contains(Vec3 p) const;
    bool Intersects(const Bounds& o) const;
    void Encapsulate(const Bounds& o);
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

constexpr float kEpsilon = 1e-5f;
constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

// Vectors compare within 1e-5 per component, like positions read back after a round trip.
bool NearlyEqual(Vec2 a, Vec2 b, float eps = kEpsilon);
bool NearlyEqual(Vec3 a, Vec3 b, float eps = kEpsilon);
bool NearlyEqual(float a, float b, float eps = kEpsilon);

// A zero vector normalises to zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

// Clamped to 0..1 and exact at both ends.
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(Color a, Color b, float t);
float InverseLerp(float a, float b, float v);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
// From one angle toward another along the shorter arc, by a share t (clamped to 0..1) of the way.
float LerpAngle(float current, float target, float t);

Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat q);  // each angle in [0, 360)
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat Slerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);  // degrees

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace zn
