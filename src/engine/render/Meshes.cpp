/*
 * Turns a shape's name into a plain list of triangles, three vertices each and no index list.
 * BuildShape first sets the shared segment count, then calls the shape functions, which place
 * corners with Ring and hand them to a Builder. Tri settles winding and normal for each triangle,
 * so the shape functions may list corners in either direction. Because gSegments is a global that
 * Ring, Sphere and Tube read, two BuildShape calls must not run at the same time.
 */
#include <cmath>

#include "engine/render/MeshPrivate.h"

namespace zn::render {

namespace {

// `centre` has to lie strictly inside the shape being added, since Tri tells outside from inside
// by it. A shape whose middle is not the origin must move it before adding faces.
struct Builder {
    std::vector<MeshVertex> v;
    Vec3 centre{0};
    // One flat triangle; its normal points away from the shape's centre (or along `fixed` for flat shapes).
    void Tri(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc, const Vec3* fixed = nullptr) {
        Vec3 n = glm::cross(b - a, c - a);
        // A triangle without area has no direction to normalize, so it is dropped and the list can
        // be shorter than the face count suggests.
        if (glm::length(n) < 1e-12f) return;
        n = glm::normalize(n);
        const Vec3 out = fixed ? *fixed : (a + b + c) / 3.f - centre;
        if (glm::dot(n, out) > 0) {
            // Counter-clockwise on screen when seen from outside means the math normal points inwards here.
            std::swap(b, c);
            // The texture coordinates swap along with their corners, otherwise the picture would
            // be mirrored on the turned triangles.
            std::swap(ub, uc);
            n = -n;
        }
        // After the test above `n` points inwards in both cases, so its opposite is the outward
        // normal.
        const Vec3 normal = -n;
        v.push_back({a, normal, ua});
        v.push_back({b, normal, ub});
        v.push_back({c, normal, uc});
    }
    // Corners must run around the edge of the face, because the split is along the diagonal a-c.
    void QuadFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec3* fixed = nullptr) {
        Tri(a, b, c, {0, 0}, {1, 0}, {1, 1}, fixed);
        Tri(a, c, d, {0, 0}, {1, 1}, {0, 1}, fixed);
    }
};

int gSegments = 10;  // around the round shapes; set by BuildShape

// Index gSegments lands back on index 0, up to rounding, which closes the ring: with 10 segments,
// i = 5 gives (-r, y, 0).
Vec3 Ring(float y, float r, int i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(gSegments);
    return {std::cos(a) * r, y, std::sin(a) * r};
}

void Cube(Builder& b) {
    const float h = 0.5f;
    const Vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                       {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    b.QuadFace(p[0], p[1], p[2], p[3]);
    b.QuadFace(p[5], p[4], p[7], p[6]);
    b.QuadFace(p[4], p[0], p[3], p[7]);
    b.QuadFace(p[1], p[5], p[6], p[2]);
    b.QuadFace(p[3], p[2], p[6], p[7]);
    b.QuadFace(p[4], p[5], p[1], p[0]);
}

// `yLow` and `yHigh` are latitudes in radians, not heights: 0 is the equator and kPi / 2 the top
// pole.
void Sphere(Builder& b, float radius, float yLow, float yHigh, float shift, int rows) {
    // Rows of a sphere between two latitudes (for the capsule's caps), moved up or down by `shift`.
    for (int r = 0; r < rows; ++r) {
        const float t0 = yLow + (yHigh - yLow) * static_cast<float>(r) / rows;
        const float t1 = yLow + (yHigh - yLow) * static_cast<float>(r + 1) / rows;
        const float y0 = std::sin(t0) * radius, y1 = std::sin(t1) * radius;
        const float r0 = std::cos(t0) * radius, r1 = std::cos(t1) * radius;
        for (int i = 0; i < gSegments; ++i) {
            const Vec3 a = Ring(y0, r0, i) + Vec3{0, shift, 0}, bb = Ring(y0, r0, i + 1) + Vec3{0, shift, 0};
            const Vec3 c = Ring(y1, r1, i + 1) + Vec3{0, shift, 0}, d = Ring(y1, r1, i) + Vec3{0, shift, 0};
            const Vec2 ua{static_cast<float>(i) / static_cast<float>(gSegments), static_cast<float>(r) / rows};
            const Vec2 uc{static_cast<float>(i + 1) / static_cast<float>(gSegments), static_cast<float>(r + 1) / rows};
            // Outward is measured from the middle of the moved sphere; for a capsule's cap that is
            // not the origin.
            b.centre = {0, shift, 0};
            b.Tri(a, bb, c, ua, {uc.x, ua.y}, uc);
            b.Tri(a, c, d, ua, uc, {ua.x, uc.y});
        }
    }
    b.centre = {0, 0, 0};
}

void Tube(Builder& b, float y0, float y1, float r0, float r1, bool caps) {
    for (int i = 0; i < gSegments; ++i) {
        const Vec3 a = Ring(y0, r0, i), bb = Ring(y0, r0, i + 1), c = Ring(y1, r1, i + 1), d = Ring(y1, r1, i);
        const float u0 = static_cast<float>(i) / static_cast<float>(gSegments),
                    u1 = static_cast<float>(i + 1) / static_cast<float>(gSegments);
        b.Tri(a, bb, c, {u0, 0}, {u1, 0}, {u1, 1});
        // With r1 = 0 the upper ring is a single point, as on a cone: one triangle a segment is
        // enough and there is no top to close.
        if (r1 > 0) b.Tri(a, c, d, {u0, 0}, {u1, 1}, {u0, 1});
        if (caps) {
            const Vec3 down{0, -1, 0}, up{0, 1, 0};
            b.Tri({0, y0, 0}, a, bb, {0.5f, 0.5f}, {0, 0}, {1, 0}, &down);
            if (r1 > 0) b.Tri({0, y1, 0}, d, c, {0.5f, 0.5f}, {0, 1}, {1, 1}, &up);
        }
    }
}

}  // namespace

std::vector<MeshVertex> BuildShape(MeshShape shape, bool coarse) {
    // Has to come before any shape function. A full cylinder is 10 segments of 4 triangles, 120
    // vertices; a coarse one has 72.
    gSegments = coarse ? 6 : 10;
    const int rows = coarse ? 4 : 6, capRows = coarse ? 1 : 2;
    Builder b;
    switch (shape) {
        case MeshShape::Cube:
            Cube(b);
            break;
        case MeshShape::Sphere:
            Sphere(b, 0.5f, -kPi / 2, kPi / 2, 0, rows);
            break;
        case MeshShape::Cylinder:
            Tube(b, -1, 1, 0.5f, 0.5f, true);
            break;
        case MeshShape::Capsule:
            // The tube stays open because the half spheres cover its ends. They are moved by 0.5
            // to meet it, so the capsule reaches from -1 to 1.
            Tube(b, -0.5f, 0.5f, 0.5f, 0.5f, false);
            Sphere(b, 0.5f, 0, kPi / 2, 0.5f, capRows);
            Sphere(b, 0.5f, -kPi / 2, 0, -0.5f, capRows);
            break;
        case MeshShape::Cone:
            Tube(b, -0.5f, 0.5f, 0.5f, 0, true);
            break;
        case MeshShape::Quad: {
            // The middle of a flat shape lies in its own plane, so the centre test would give 0; a
            // given direction decides the facing instead.
            const Vec3 toward{0, 0, -1};
            b.QuadFace({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, &toward);
            break;
        }
        case MeshShape::Plane: {
            const Vec3 up{0, 1, 0};
            b.QuadFace({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, &up);
            break;
        }
        case MeshShape::Wedge: {
            // A ramp: full height at the back (+z), falling to the bottom at the front.
            const float h = 0.5f;
            const Vec3 p0{-h, -h, -h}, p1{h, -h, -h}, p2{h, -h, h}, p3{-h, -h, h}, p4{-h, h, h}, p5{h, h, h};
            // The origin lies on the slope itself, where the outward test gives 0. This is the
            // middle of the triangular side instead: y = (-0.5 - 0.5 + 0.5) / 3, z = (-0.5 + 0.5 +
            // 0.5) / 3.
            b.centre = {0, -0.1667f, 0.1667f};
            b.QuadFace(p0, p1, p2, p3);
            b.QuadFace(p3, p2, p5, p4);
            b.QuadFace(p0, p1, p5, p4);
            b.Tri(p0, p3, p4, {0, 0}, {1, 0}, {1, 1});
            b.Tri(p1, p2, p5, {0, 0}, {1, 0}, {1, 1});
            break;
        }
    }
    return b.v;
}

}  // namespace zn::render
