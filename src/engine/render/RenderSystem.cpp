// The frame's picture: every camera in order (sky, opaque shapes batched by material and shape, then blended
// things far to near), the camera's effects, then the interface pass on top.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GLPrivate.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshPrivate.h"
#include "engine/render/Overlay.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderPrivate.h"
#include "engine/render/Renderers.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Systems.h"

namespace zn {

namespace render {
// Declared here for DeviceClosing, which calls it on each close, even when EnsureDevice never ran.
void DeviceClosing2D();
}

namespace {

// The vertex written anew for sprites, text, lines, trails, particles and material passes.
// EnsureDevice tells GL the byte offsets 0, 12 and 20 as plain numbers, so a field added or moved
// here needs the pointers there changed as well.
struct DynVertex {
    Vec3 position;
    Vec2 uv;
    uint8_t r, g, b, a;
};

// Per drawn shape: its model matrix and the matrix that carries its normals (the inverse transpose, so that
// stretched shapes keep their faces' normals), worked out once per shape rather than once per vertex.
struct Instance {
    // The memory layout is what the mesh vertex shader reads: seven columns 16 bytes apart, four
    // of the model and three for the normals, 112 bytes per instance. The normals' columns are
    // Vec4 to keep that even step; the shader takes their first three numbers.
    Mat4 model;
    Vec4 normal[3];
    // Example: a stretch of (2, 1, 1) gives the normal matrix (0.5, 1, 1). A slanted face with
    // normal (1, 1, 0) and edge (1, -1, 0) then has normal (0.5, 1, 0) and edge (2, -1, 0), which
    // are still at right angles; the model matrix alone would tilt the normal to (2, 1, 0).
    explicit Instance(const Mat4& m) : model(m) {
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
        for (int i = 0; i < 3; ++i) normal[i] = Vec4(n[i], 0);
    }
};

// A linked world program and the places of its uniforms. A uniform that the chosen defines leave
// unused has location -1, and GL ignores writes to -1, so callers set the whole list without
// asking what the program was built for.
struct Program {
    GLuint id = 0;
    GLint viewProj, tint, glow, fade, cutoff, texST, tex, ambient, sunDir, sunColor, fogColor, fogParams, fogScale,
        cameraPos;
};

// What a world program is built for.
struct ProgramKind {
    bool dynamic;  // vertices written each frame (sprites, text, lines, particles) rather than a shape's
    ShaderKind shader;
    bool cutoff;    // may discard, and so loses the early depth test
    bool textured;  // samples the picture
    int fog;        // the fog mode, 0 for none
};

// The GL objects and flags shared by the functions below. EnsureDevice makes the buffers and
// built-in pictures, programs are added when first needed, and DeviceClosing deletes them and puts
// a fresh Device in place.
struct Device {
    bool ready = false;
    // [dynamic geometry?][shader kind][cuts off?][textured?][fog mode], each built when first used.
    Program programs[2][5][2][2][4];
    // Each shape twice: full, and coarse (index + kCoarse) for shapes small on the screen.
    static constexpr int kCoarse = 8;
    // Indexed by shape number, with the coarse twin eight places on: shape 3 is at 3 in full and
    // at 11 coarse. Shape numbers must therefore stay below kCoarse, and the 16 is repeated in the
    // loop of EnsureDevice and in DeviceClosing.
    GLuint meshVao[16] = {}, meshVbo[16] = {}, meshIbo[16] = {};
    GLsizei meshCount[16] = {};
    GLuint instanceVbo = 0;
    GLuint dynVao = 0, dynVbo = 0;
    GLuint skyPrograms[2] = {};   // [picture?], each built when first used
    GLuint postPrograms[8] = {};  // [blur + 2 radial + 4 negative], each built when first used
    GLuint emptyVao = 0;
    std::shared_ptr<Texture> white;
    std::shared_ptr<Texture> dot;               // particles without a picture of their own are soft round dots
    gl::FrameBuffer effectFrame, effectFrame2;  // the picture between effect passes, back and forth
    // Weak pointers do not keep a refused material alive. They are ordered by owner and not by
    // address, so a new material that lands where a freed one was still gets its own warning.
    std::set<std::weak_ptr<const Material>, std::owner_less<>> refusedEffects;  // logged once each
    bool drawn = false;
};

// The one Device, made at the first call; DeviceClosing replaces its contents, never the object
// itself.
Device& D() {
    static Device d;
    return d;
}

// A software renderer pays for every operation of the fragment shader at every pixel, the branches not taken
// included: so the light of the sun and the sky is worked out once per corner (shapes are flat-shaded, each face's
// corners share its normal and the light is the same all over it), and whether there is a picture and which fog
// applies are settled when a program is built, one program for each combination in use. Fog stays per pixel, from
// the interpolated distance.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aM0;
layout(location = 4) in vec4 aM1;
layout(location = 5) in vec4 aM2;
layout(location = 6) in vec4 aM3;
layout(location = 7) in vec3 aN0;
layout(location = 8) in vec3 aN1;
layout(location = 9) in vec3 aN2;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec2 vUv;
out float vDist;
#ifdef LIT
out vec3 vLight;
#endif
void main() {
    mat4 m = mat4(aM0, aM1, aM2, aM3);
    vec4 world = m * vec4(aPos, 1.0);
#ifdef LIT
    vec3 n = normalize(mat3(aN0, aN1, aN2) * aNormal);
    vLight = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0);
#endif
    vUv = aUv;
    vDist = distance(world.xyz, uCameraPos);
    gl_Position = uViewProj * world;
})";

// Positions arrive in world space, so there is no model matrix here. There is no normal either:
// lit geometry of this kind is shaded as if it faced (0, 0, -1), whichever way it is turned, so a
// sun shining along +z lights it fully.
const char* kDynVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec2 vUv;
out vec4 vColor;
out float vDist;
#ifdef LIT
out vec3 vLight;
#endif
void main() {
#ifdef LIT
    vLight = uAmbient + uSunColor * max(dot(vec3(0.0, 0.0, -1.0), -uSunDir), 0.0);
#endif
    vUv = aUv;
    vColor = aColor;
    vDist = distance(aPos, uCameraPos);
    gl_Position = uViewProj * vec4(aPos, 1.0);
})";

// uFogParams: start, end and density; uFogScale is 1 / (end - start), at least a small step apart.
const char* kWorldFragment = R"(
precision highp float;
in vec2 vUv;
in float vDist;
#ifdef DYNAMIC
in vec4 vColor;
#endif
#ifdef LIT
in vec3 vLight;
#endif
uniform vec4 uTint;
uniform vec4 uGlow;
uniform float uFade;
uniform float uCutoff;
uniform vec4 uTexST;
uniform sampler2D uTex;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform float uFogScale;
out vec4 fragColor;
void main() {
    vec4 c = uTint;
#ifdef DYNAMIC
    c *= vColor;
#endif
#ifdef TEXTURED
    c *= texture(uTex, vUv * uTexST.xy + uTexST.zw);
#endif
    c.a *= uFade;
#ifdef CUTOFF
    if (c.a < uCutoff) discard;
#endif
#ifdef LIT
    c.rgb *= vLight;
#endif
    c.rgb += uGlow.rgb;
    float f = 1.0;
#if FOG == 1
    f = clamp((uFogParams.y - vDist) * uFogScale, 0.0, 1.0);
#elif FOG == 2
    f = exp(-uFogParams.z * vDist);
#elif FOG == 3
    f = exp(-(uFogParams.z * vDist) * (uFogParams.z * vDist));
#endif
#ifdef ADDITIVE
    c.rgb *= f;
#else
    c.rgb = mix(uFogColor, c.rgb, f);
#endif
    fragColor = c;
})";

// One triangle with corners (-1, -1), (3, -1) and (-1, 3), made from the vertex number alone,
// covers the whole screen, and vUv runs from 0 to 1 over the visible part. It carries its own
// version line because it takes no defines.
const char* kFullScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
})";

// The sky's view rays: the near and far points of each corner, unprojected in the vertex shader. Homogeneous
// points interpolate exactly across the screen, so the fragment shader only divides and normalises.
const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInvViewProj;
out vec4 vNear;
out vec4 vFar;
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    vNear = uInvViewProj * vec4(p, -1.0, 1.0);
    vFar = uInvViewProj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
})";

// PICTURE: a picture wrapped round the sky; else the gradient.
const char* kSkyFragment = R"(
precision highp float;
in vec4 vNear;
in vec4 vFar;
in vec2 vUv;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform vec4 uTint;
uniform float uRotation;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
#ifdef PICTURE
    float u = atan(dir.x, dir.z) / 6.2831853 + 0.5 + uRotation / 360.0;
    float v = asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5;
    fragColor = texture(uTex, vec2(fract(u), v)) * uTint;
#else
    float y = dir.y;
    fragColor = (y >= 0.0 ? mix(uHorizon, uTop, y) : mix(uHorizon, uBottom, -y)) * uTint;
#endif
})";

// BLUR, RADIAL and NEGATIVE: the effects that the program applies, each built in only where it is used.
const char* kPostFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uTexel;
uniform float uBlurRadius;
uniform vec2 uCenter;
uniform float uStrength;
out vec4 fragColor;
vec4 Tap(vec2 uv) {
#ifndef BLUR
    return texture(uTex, uv);
#else
    vec2 r = uTexel * uBlurRadius;
    vec4 s = texture(uTex, uv) * 4.0;
    s += (texture(uTex, uv + vec2(r.x, 0.0)) + texture(uTex, uv - vec2(r.x, 0.0)) +
          texture(uTex, uv + vec2(0.0, r.y)) + texture(uTex, uv - vec2(0.0, r.y))) * 2.0;
    s += texture(uTex, uv + r) + texture(uTex, uv - r) + texture(uTex, uv + vec2(r.x, -r.y)) +
         texture(uTex, uv + vec2(-r.x, r.y));
    return s / 16.0;
#endif
}
void main() {
#ifdef RADIAL
    vec4 c = vec4(0.0);
    for (int i = 0; i < 10; ++i) c += Tap(mix(vUv, uCenter, uStrength * float(i) / 9.0));
    c /= 10.0;
#else
    vec4 c = Tap(vUv);
#endif
#ifdef NEGATIVE
    c.rgb = 1.0 - c.rgb;
#endif
    fragColor = vec4(c.rgb, 1.0);
})";

// Puts the defines in front of the shader texts and links them. The version line must be the first
// of a shader, so it heads the defines. Both stages get the same set, because what the vertex
// stage hands on, such as vLight under LIT, must match what the fragment stage takes in.
Program BuildWorldProgram(const ProgramKind& kind) {
    std::string defs = "#version 300 es\n";
    if (kind.dynamic) defs += "#define DYNAMIC 1\n";
    if (kind.cutoff) defs += "#define CUTOFF 1\n";
    if (kind.textured) defs += "#define TEXTURED 1\n";
    // A kind that is neither Lit nor Additive gets no define: it is unlit and fades into the fog
    // colour. Additive fades towards black instead, since adding the fog colour would brighten
    // what is behind it.
    if (kind.shader == ShaderKind::Lit) defs += "#define LIT 1\n";
    if (kind.shader == ShaderKind::Additive) defs += "#define ADDITIVE 1\n";
    defs += "#define FOG " + std::to_string(kind.fog) + "\n";
    Program p;
    p.id = gl::BuildProgram(defs + (kind.dynamic ? kDynVertex : kMeshVertex), defs + kWorldFragment);
    auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.viewProj = u("uViewProj");
    p.tint = u("uTint");
    p.glow = u("uGlow");
    p.fade = u("uFade");
    p.cutoff = u("uCutoff");
    p.texST = u("uTexST");
    p.tex = u("uTex");
    p.ambient = u("uAmbient");
    p.sunDir = u("uSunDir");
    p.sunColor = u("uSunColor");
    p.fogColor = u("uFogColor");
    p.fogParams = u("uFogParams");
    p.fogScale = u("uFogScale");
    p.cameraPos = u("uCameraPos");
    return p;
}

GLuint SkyProgram(bool picture) {
    // A reference into the device, so that the id built below is kept there for the next call.
    GLuint& id = D().skyPrograms[picture ? 1 : 0];
    const std::string defs = picture ? "#version 300 es\n#define PICTURE 1\n" : "#version 300 es\n";
    if (!id) id = gl::BuildProgram(kSkyVertex, defs + kSkyFragment);
    return id;
}

GLuint PostProgram(bool blur, bool radial, bool negative) {
    // Each effect is one bit of the index: blur with negative but no radial is 1 + 4 = 5.
    GLuint& id = D().postPrograms[(blur ? 1 : 0) + (radial ? 2 : 0) + (negative ? 4 : 0)];
    if (!id) {
        std::string defs = "#version 300 es\n";
        if (blur) defs += "#define BLUR 1\n";
        if (radial) defs += "#define RADIAL 1\n";
        if (negative) defs += "#define NEGATIVE 1\n";
        id = gl::BuildProgram(kFullScreenVertex, defs + kPostFragment);
    }
    return id;
}

// Finds the program for a kind, building it at first use. The result points into the device's own
// array, so the same kind gives the same address until the device closes; UseMaterial relies on
// that to tell whether the program has changed.
const Program& WorldProgram(const ProgramKind& kind) {
    // Keeps the index within the four fog places; the clamped number also becomes the FOG define,
    // so the slot and the program built for it agree.
    const int fog = std::clamp(kind.fog, 0, 3);
    Program& p = D().programs[kind.dynamic ? 1 : 0][static_cast<int>(kind.shader)][kind.cutoff ? 1 : 0]
                             [kind.textured ? 1 : 0][fog];
    if (p.id == 0) {
        ProgramKind built = kind;
        built.fog = fog;
        p = BuildWorldProgram(built);
    }
    return p;
}

// Makes the shapes, vertex layouts and built-in pictures once per device; later calls return at
// once. It needs a current GL context, so Draw and Capture first check that the window is open.
void EnsureDevice() {
    auto& d = D();
    if (d.ready) return;
    // Made before the shapes because each shape's vertex array records this buffer as the source
    // of its instance columns. Later uploads replace the contents under the same name, so those
    // records stay good.
    glGenBuffers(1, &d.instanceVbo);
    for (int s = 0; s < 16; ++s) {
        // Corners that faces share (same place, normal and texture point) are stored once, so that the
        // rasteriser shades them once.
        std::vector<render::MeshVertex> verts;
        // Indices are 16 bits wide, here and in the GL_UNSIGNED_SHORT draws, so a shape may have
        // at most 65536 different corners.
        std::vector<uint16_t> indices;
        std::map<std::array<float, 8>, uint16_t> seen;
        // The upper eight places repeat the shapes coarsely: s = 10 builds shape 2 with the coarse
        // flag set.
        for (const auto& v : render::BuildShape(static_cast<MeshShape>(s % Device::kCoarse), s >= Device::kCoarse)) {
            const std::array<float, 8> key{v.position.x, v.position.y, v.position.z, v.normal.x,
                                           v.normal.y,   v.normal.z,   v.uv.x,       v.uv.y};
            // A corner seen before keeps its first index, and the offered verts.size() is used
            // only for a new one, so it must be read before the push below. Two triangles forming
            // a flat square go from six corners to four vertices and six indices.
            auto [it, added] = seen.emplace(key, static_cast<uint16_t>(verts.size()));
            if (added) verts.push_back(v);
            indices.push_back(it->second);
        }
        d.meshCount[s] = static_cast<GLsizei>(indices.size());
        glGenVertexArrays(1, &d.meshVao[s]);
        glGenBuffers(1, &d.meshVbo[s]);
        glBindVertexArray(d.meshVao[s]);
        glBindBuffer(GL_ARRAY_BUFFER, d.meshVbo[s]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(render::MeshVertex)), verts.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &d.meshIbo[s]);
        // The index buffer's binding is stored in the bound vertex array, so this must come after
        // glBindVertexArray; drawing then needs only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.meshIbo[s]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(render::MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        // The offsets 12 and 24 rely on MeshVertex being position, normal and texture point in
        // that order, as floats without gaps.
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(render::MeshVertex), reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(render::MeshVertex), reinterpret_cast<void*>(24));
        // A pointer call records whichever buffer is bound at that moment: attributes 0 to 2 read
        // the shape's vertices, and those set from here on read the instances.
        glBindBuffer(GL_ARRAY_BUFFER, d.instanceVbo);
        // Columns 0 to 3 are the model matrix at bytes 0 to 48, four floats each; columns 4 to 6
        // are the normal matrix at bytes 64 to 96, of which three floats are read. They become
        // attributes 3 to 9, as kMeshVertex numbers them.
        for (int c = 0; c < 7; ++c) {
            glEnableVertexAttribArray(static_cast<GLuint>(3 + c));
            glVertexAttribPointer(static_cast<GLuint>(3 + c), c < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  // NOLINTNEXTLINE(performance-no-int-to-ptr): the buffer offset, as GL takes it
                                  reinterpret_cast<void*>(sizeof(Vec4) * static_cast<size_t>(c)));
            // Steps once per instance instead of once per vertex, so all corners of one shape see
            // the same matrices.
            glVertexAttribDivisor(static_cast<GLuint>(3 + c), 1);
        }
    }
    glGenVertexArrays(1, &d.dynVao);
    glGenBuffers(1, &d.dynVbo);
    glBindVertexArray(d.dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.dynVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DynVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    // GL_TRUE makes the shader see the colour bytes 0 to 255 as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DynVertex), reinterpret_cast<void*>(20));
    glBindVertexArray(0);
    // Has no attributes: the full-screen triangles read only the vertex number and must not pick
    // up the arrays of an earlier draw.
    glGenVertexArrays(1, &d.emptyVao);
    // Bound where a material or the sky has no picture, so that the texture unit holds something
    // valid.
    const uint8_t px[4] = {255, 255, 255, 255};
    d.white = Texture::FromPixels(1, 1, px, "white");
    constexpr int kDot = 32;
    // Starts all white, and the loop changes the alpha alone, so a particle's colour passes
    // through the dot unchanged.
    std::vector<uint8_t> dot(static_cast<size_t>(kDot) * kDot * 4, 255);
    for (int y = 0; y < kDot; ++y)
        for (int x = 0; x < kDot; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kDot * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / kDot * 2 - 1;
            // Pixel centres are mapped to -1 to 1 and the distance from the middle fades the
            // alpha. At x = y = 16 the distance is about 0.044, which gives alpha 233; at x = 24,
            // y = 16 it is about 0.53, which gives 56. Corners lie beyond 1 and are clamped to 0.
            const float falloff = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            dot[static_cast<size_t>(y * kDot + x) * 4 + 3] =
                static_cast<uint8_t>(std::lround(falloff * falloff * 255.f));
        }
    d.dot = Texture::FromPixels(kDot, kDot, dot.data(), "dot");
    d.ready = true;
}

// ---- Culling ----

struct Frustum {
    Vec4 planes[6];
    // Takes the six planes from the rows of the view-projection matrix: a point is in view when
    // each of x, y and z lies between -w and w, so r3 + r0 stands for x >= -w and r3 - r0 for x <=
    // w. glm indexes by column first, hence the rows gathered by hand. The planes are not
    // normalised, which is enough because Sees looks only at signs.
    explicit Frustum(const Mat4& m) {
        const Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]};
        const Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
    }
    // False only when the box lies wholly behind one plane. A box outside near a corner of the
    // view can still pass, which costs a draw but loses nothing that shows.
    bool Sees(const Bounds& b) const {
        for (const Vec4& p : planes) {
            const Vec3 n{p.x, p.y, p.z};
            // How far the box reaches along the plane's normal. With normal (1, 0, 0) and p.w = 5,
            // a box centred at x = -6 is kept with half-width 2 (-6 + 5 + 2 = 1) and dropped with
            // half-width 0.5 (-0.5).
            const float r = std::abs(n.x) * b.extents.x + std::abs(n.y) * b.extents.y + std::abs(n.z) * b.extents.z;
            if (glm::dot(n, b.center) + p.w + r < 0) return false;
        }
        return true;
    }
};

// ---- One camera ----

struct FrameLight {
    // The intensities are already multiplied into ambient and sunColor, and sunDir is the way the
    // light travels, so the shaders negate it.
    Vec3 ambient, sunDir, sunColor;
    int fogMode;
    Vec3 fogColor, fogParams;
};

// Reads the scene's light settings into plain values. Draw does this once and hands the same
// values to its cameras; Capture, which runs outside Draw, gathers its own.
FrameLight GatherLight() {
    FrameLight l;
    const Color a = RenderSettings::AmbientLight();
    const float ai = RenderSettings::AmbientIntensity();
    l.ambient = Vec3{a.r, a.g, a.b} * ai;
    // Stands when there is no sun: the black colour removes the sun's share, whatever the
    // direction.
    l.sunDir = {0, -1, 0};
    l.sunColor = Vec3{0};
    if (Light* sun = RenderSettings::Sun()) {
        l.sunDir = sun->Direction();
        l.sunColor = Vec3{sun->color.r, sun->color.g, sun->color.b} * sun->intensity;
    }
    // The mode's number goes on to choose the program, and 0 means that no fog is built in.
    l.fogMode = RenderSettings::FogEnabled() ? static_cast<int>(RenderSettings::GetFogMode()) : 0;
    const Color f = RenderSettings::FogColor();
    l.fogColor = {f.r, f.g, f.b};
    l.fogParams = {RenderSettings::FogStart(), RenderSettings::FogEnd(), RenderSettings::FogDensity()};
    return l;
}

// A thing to blend: a run of dynamic vertices or one mesh with one material.
struct BlendItem {
    // DrawBlended sorts by order first, lowest drawn first, and by distance within it.
    int order;
    float distance;
    // Borrowed, like the texture below: both must live until the camera's pass has ended.
    const Material* material;
    const Texture* texture;  // dynamic geometry's picture, overriding the material's
    // The run's place in verts_ while gathering; DrawBlended changes first to the place in its
    // sorted copy.
    size_t first = 0, count = 0;
    // -1 marks dynamic geometry, which uses first and count. From 0 up it is an index into the
    // device's shapes, and model applies instead.
    int shape = -1;
    Mat4 model{1};
};

// Draws one camera's view into whatever frame and viewport are bound; RenderCamera sets those up.
// An object serves for a single Run, because the lists it gathers are not emptied again.
class CameraPass {
public:
    CameraPass(Camera& cam, const FrameLight& light) : cam_(cam), light_(light), frustum_(cam.ViewProjection()) {
        viewProj_ = cam.ViewProjection();
        camPos_ = cam.Owner().Position();
        camForward_ = Normalized(cam.Owner().Forward());
        camRight_ = Normalized(cam.Owner().Right());
        camUp_ = Normalized(cam.Owner().Up());
        // Pixels per world unit at distance 1 (perspective) or anywhere (orthographic).
        const float half = cam.PixelRect().height * 0.5f;
        // A rectangle 600 pixels high gives 300 / tan(45 degrees) = 300 at a 90 degree field of
        // view, or 300 / 5 = 60 for an orthographic size of 5. The size is floored so that zero
        // does not divide.
        pixelsPerUnit_ = cam.orthographic ? half / std::max(cam.orthographicSize, 1e-6f)
                                          : half / std::tan(cam.fieldOfView * kDeg2Rad * 0.5f);
    }

    // The order matters. Opaque shapes write the depth that blended things are tested against, so
    // they come first. GatherMeshes fills both opaque_ and blended_, and GatherDynamic adds to
    // blended_, so the sort in DrawBlended has to wait for both.
    void Run() {
        Clear();
        GatherMeshes();
        DrawOpaque();
        GatherDynamic();
        DrawBlended();
    }

private:
    bool Sees(const Renderer& r) const { return r.IsVisible() && cam_.ShowsLayer(r.Owner().Layer()); }
    // Depth along the view direction, not the straight-line distance: things side by side on a
    // plane facing the camera count as equally far, and things behind the camera come out
    // negative.
    float Distance(Vec3 p) const { return glm::dot(p - camPos_, camForward_); }

    void Clear() {
        const auto clear = cam_.clearMode;
        if (clear == CameraClear::Nothing) return;
        // glClear leaves the depth alone while depth writes are off, so they are switched on
        // first.
        glDepthMask(GL_TRUE);
        if (clear == CameraClear::SolidColor) {
            const Color c = cam_.background;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return;
        }
        // Shared by the sky and by depth-only clearing; the colours below stay until the sky
        // covers them.
        glClear(GL_DEPTH_BUFFER_BIT);
        if (clear == CameraClear::Sky) DrawSky();
    }

    // Covers the view with the sky material's picture, or with the gradient when there is none. It
    // sets its program without noting it in current_, which holds because it runs before the
    // pass's first UseMaterial.
    void DrawSky() {
        auto& d = D();
        const auto skyMaterial = RenderSettings::SkyMaterial();
        const Texture* pic = nullptr;
        float rotation = 0;
        Color tint = Color::White();
        if (skyMaterial) {
            pic = skyMaterial->MainTexture();
            rotation = skyMaterial->GetFloat("_Rotation");
            tint = skyMaterial->Tint();
        }
        const GLuint program = SkyProgram(pic != nullptr);
        // With the depth test off GL writes no depth either, so the sky leaves the cleared depth
        // as it is and anything drawn later lands in front.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glUseProgram(program);
        const Mat4 inv = glm::inverse(viewProj_);
        glUniformMatrix4fv(glGetUniformLocation(program, "uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
        auto setColor = [&](const char* n, Color c) {
            glUniform4f(glGetUniformLocation(program, n), c.r, c.g, c.b, c.a);
        };
        setColor("uTop", RenderSettings::SkyTop());
        setColor("uHorizon", RenderSettings::SkyHorizon());
        setColor("uBottom", RenderSettings::SkyBottom());
        setColor("uTint", tint);
        glUniform1f(glGetUniformLocation(program, "uRotation"), rotation);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureDevice::Handle(pic ? *pic : *d.white));
        glUniform1i(glGetUniformLocation(program, "uTex"), 0);
        glBindVertexArray(d.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    // Sets the program, uniforms, picture and blend function for one material. Camera and light
    // values are sent only when the program changes, the material's own values at each call. GL
    // keeps uniforms per program, so current_ has to start empty in each pass or a program could
    // keep the last camera's values.
    void UseMaterial(const Material& m, bool dynamic, const Texture* overrideTexture) {
        auto& d = D();
        const Texture* tex = overrideTexture ? overrideTexture : m.MainTexture();
        // The discard is built in only for a cutoff above zero, and a material without any picture
        // gets a program that does not sample.
        const Program& p = WorldProgram({dynamic, m.Shader(), m.Cutoff() > 0, tex != nullptr, light_.fogMode});
        if (current_ != &p) {
            glUseProgram(p.id);
            glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj_[0][0]);
            glUniform3fv(p.cameraPos, 1, &camPos_.x);
            glUniform3fv(p.ambient, 1, &light_.ambient.x);
            glUniform3fv(p.sunDir, 1, &light_.sunDir.x);
            glUniform3fv(p.sunColor, 1, &light_.sunColor.x);
            glUniform3fv(p.fogColor, 1, &light_.fogColor.x);
            glUniform3fv(p.fogParams, 1, &light_.fogParams.x);
            // Fog from 10 to 60 gives 1 / 50 = 0.02, so at distance 35 the shader gets (60 - 35) *
            // 0.02 = 0.5, half fog. The floor keeps an end at or before the start from dividing by
            // zero or turning the sign; the fog then sets in almost at once.
            glUniform1f(p.fogScale, 1.f / std::max(light_.fogParams.y - light_.fogParams.x, 0.0001f));
            glUniform1i(p.tex, 0);
            current_ = &p;
        }
        const Color t = m.Tint(), g = m.Glow();
        glUniform4f(p.tint, t.r, t.g, t.b, t.a);
        glUniform4f(p.glow, g.r, g.g, g.b, g.a);
        glUniform1f(p.fade, m.Fade());
        glUniform1f(p.cutoff, m.Cutoff());
        // An overriding picture comes with texture points already worked out for it, so the
        // material's scale and offset are left out.
        const Vec4 st = overrideTexture ? Vec4{1, 1, 0, 0} : m.MainTextureTransform();
        glUniform4f(p.texST, st.x, st.y, st.z, st.w);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureDevice::Handle(tex ? *tex : *d.white));
        // Additive adds the colour weighted by its alpha. The other kinds mix by alpha but keep a
        // separate rule for the alpha channel: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where
        // the colour rule would give 0.5 and make the target more see-through. It has no effect in
        // the opaque pass, where blending is off.
        if (m.Shader() == ShaderKind::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // Opaque first slots batch by material and shape.
    struct MeshKey {
        const Material* material;
        int shape;
        // The order of addresses only groups equal keys together. It carries no meaning, because
        // the depth test and not the drawing order settles which opaque shape is in front.
        bool operator<(const MeshKey& o) const { return std::tie(material, shape) < std::tie(o.material, o.shape); }
    };

    // Round shapes smaller than this on the screen (radius, pixels) are drawn with fewer segments.
    static constexpr float kCoarseBelowPixels = 24;

    // The radius in pixels of the sphere round the box. At 600 pixels per unit, a radius of 1 is
    // 30 pixels at distance 20 and drawn in full, but 20 pixels at distance 30 and drawn coarse.
    // At or behind the camera's plane the answer is huge, so the full shape is used.
    float ScreenRadius(const Bounds& b) const {
        const float r = glm::length(b.extents);
        if (cam_.orthographic) return r * pixelsPerUnit_;
        const float d = Distance(b.center);
        return d > 1e-3f ? r / d * pixelsPerUnit_ : 1e9f;
    }

    // Sorts the visible shapes into opaque_ and blended_. The first material slot decides for the
    // shape itself; each further slot draws the same shape once more on top.
    void GatherMeshes() {
        for (MeshRenderer* r : render::Registry<MeshRenderer>::List()) {
            if (!Sees(*r)) continue;
            const Bounds b = r->WorldBounds();
            if (!frustum_.Sees(b)) continue;
            const Mat4& model = r->Owner().LocalToWorld();
            const int shape = static_cast<int>(r->shape) + (ScreenRadius(b) < kCoarseBelowPixels ? Device::kCoarse : 0);
            // Made once and kept; it stands in for an empty list of materials and for an empty
            // slot.
            static const auto fallback = Material::Create(ShaderKind::Lit, "Default");
            // At least one slot, so a renderer without materials is still drawn, with the
            // fallback.
            const size_t slots = std::max<size_t>(r->materials.size(), 1);
            for (size_t s = 0; s < slots; ++s) {
                const Material* m = s < r->materials.size() && r->materials[s] ? r->materials[s].get() : fallback.get();
                // Overlays keep their list order, so they join the blended things right behind their base.
                if (s > 0 || m->IsTransparent()) {
                    // The slots of one renderer get equal order and distance, so it is the stable
                    // sort in DrawBlended that keeps them in list order.
                    BlendItem item{r->sortingOrder, Distance(b.center), m, nullptr};
                    item.shape = shape;
                    item.model = model;
                    blended_.push_back(item);
                } else {
                    // Builds the Instance in place, which is where its normal matrix is worked
                    // out.
                    opaque_[MeshKey{m, shape}].emplace_back(model);
                }
            }
        }
    }

    // One instanced draw for each pair of material and shape. Depth is tested and written, so the
    // batches may come in any order.
    void DrawOpaque() {
        auto& d = D();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        for (auto& [key, models] : opaque_) {
            UseMaterial(*key.material, false, nullptr);
            const int base = key.shape % Device::kCoarse;
            // Flat shapes have no inside to hide, so they are shown from both sides; the others
            // skip the faces turned away.
            const bool flat = base == static_cast<int>(MeshShape::Quad) || base == static_cast<int>(MeshShape::Plane);
            if (flat)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            glBindVertexArray(d.meshVao[key.shape]);
            glBindBuffer(GL_ARRAY_BUFFER, d.instanceVbo);
            // New storage for each batch, so that an earlier draw still reading the buffer does
            // not hold this one up.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(Instance)), models.data(),
                         GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, d.meshCount[key.shape], GL_UNSIGNED_SHORT, nullptr,
                                    static_cast<GLsizei>(models.size()));
        }
        glDisable(GL_CULL_FACE);
    }

    // ---- Dynamic geometry ----

    static uint8_t B(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

    // Adds two triangles that share the diagonal p0 to p2. The corners go round the edge, p0
    // taking the texture point (uv.x, uv.y) and p2 the opposite one. The winding does not matter,
    // as blended things are drawn without culling.
    void Quad(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Rect uv, Color c) {
        const uint8_t r = B(c.r), g = B(c.g), b = B(c.b), a = B(c.a);
        const DynVertex v0{p0, {uv.x, uv.y}, r, g, b, a}, v1{p1, {uv.x + uv.width, uv.y}, r, g, b, a};
        const DynVertex v2{p2, {uv.x + uv.width, uv.y + uv.height}, r, g, b, a},
            v3{p3, {uv.x, uv.y + uv.height}, r, g, b, a};
        verts_.insert(verts_.end(), {v0, v1, v2, v0, v2, v3});
    }

    // Opens a run: the vertices added until End belong to this one item. There is a single
    // pending_, so runs cannot be nested. A null picture leaves the choice to the material.
    void Begin(const Renderer& r, const Material* m, const Texture* t, Vec3 centre) {
        pending_ = BlendItem{r.sortingOrder, Distance(centre), m, t};
        pending_.first = verts_.size();
    }
    void End() {
        pending_.count = verts_.size() - pending_.first;
        // A run that added no vertices, such as a label without visible glyphs, is dropped here.
        if (pending_.count) blended_.push_back(pending_);
    }

    // Dynamic geometry uses the first material only; an empty list or an empty first slot falls
    // back.
    const Material* MaterialOf(Renderer& r, const std::shared_ptr<Material>& fallback) {
        return !r.materials.empty() && r.materials.front() ? r.materials.front().get() : fallback.get();
    }

    // Turns visible sprites, labels, lines, trails and particles into world-space vertices, one
    // blend item per component. Sorting therefore works on whole components: the particles of one
    // system stay in their stored order among themselves.
    void GatherDynamic() {
        static const auto spriteMat = Material::Create(ShaderKind::Sprite, "Sprite");
        static const auto additiveMat = Material::Create(ShaderKind::Additive, "Particle");
        for (SpriteRenderer* s : render::Registry<SpriteRenderer>::List()) {
            if (!Sees(*s) || !s->sprite || !s->sprite->texture) continue;
            const Bounds b = s->WorldBounds();
            if (!frustum_.Sees(b)) continue;
            const Sprite& sp = *s->sprite;
            // Zero or less would divide badly or mirror the picture, so 100 pixels per unit is
            // taken instead.
            const float ppu = sp.pixelsPerUnit > 0 ? sp.pixelsPerUnit : 100.f;
            const Vec2 size{sp.rect.width / ppu, sp.rect.height / ppu};
            // The pivot is a share of the size that lands on the object's origin: 200 by 100
            // pixels at 100 per unit is 2 by 1, and a pivot of (0.5, 0.5) spans (-1, -0.5) to (1,
            // 0.5).
            const Vec2 lo = -sp.pivot * size, hi = lo + size;
            const float tw = static_cast<float>(sp.texture->Width()), th = static_cast<float>(sp.texture->Height());
            Rect uv{sp.rect.x / tw, sp.rect.y / th, sp.rect.width / tw, sp.rect.height / th};
            // Flips the picture and not the quad: x = 0.25 with width 0.5 becomes x = 0.75 with
            // width -0.5, so it is read backwards over the same corners.
            if (s->flipX) uv.x += uv.width, uv.width = -uv.width;
            if (s->flipY) uv.y += uv.height, uv.height = -uv.height;
            const Mat4& m = s->Owner().LocalToWorld();
            auto w = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
            Begin(*s, MaterialOf(*s, spriteMat), sp.texture.get(), b.center);
            Quad(w(lo.x, lo.y), w(hi.x, lo.y), w(hi.x, hi.y), w(lo.x, hi.y), uv, s->color);
            End();
        }
        for (TextLabel* t : render::Registry<TextLabel>::List()) {
            if (!Sees(*t) || t->text.empty()) continue;
            const Bounds b = t->WorldBounds();
            if (!frustum_.Sees(b)) continue;
            auto font = render::LabelFont(*t);
            if (!font) continue;
            TextStyle style;
            style.font = font;
            style.align = t->align;
            style.wrap = false;
            style.richText = t->richText;
            style.color = t->color;
            std::vector<render::GlyphQuad> quads;
            const Vec2 size = render::LayoutText(*font, 0, 0, t->text, style, &quads);
            const Texture* atlas = render::FontAtlas(*font);
            const float ppu = t->pixelsPerUnit > 0 ? t->pixelsPerUnit : 100.f;
            // The share of the text's width that lies left of the object: none, half or all of it.
            const float anchor = t->align == TextStyle::Align::Left     ? 0.f
                                 : t->align == TextStyle::Align::Center ? 0.5f
                                                                        : 1.f;
            const Vec3 origin = t->Owner().Position();
            const Vec3 scale = t->Owner().LossyScale();
            const Mat4& m = t->Owner().LocalToWorld();
            auto w = [&](float px, float py) {
                // Layout pixels run right and down from the top left; the label's centre line is its origin.
                const float x = (px - size.x * anchor) / ppu, y = (size.y * 0.5f - py) / ppu;
                // Built from the camera's axes, so the object's position and scale count but its
                // rotation does not.
                if (t->faceCamera) return origin + camRight_ * (x * scale.x) + camUp_ * (y * scale.y);
                return Vec3(m * Vec4(x, y, 0, 1));
            };
            Begin(*t, MaterialOf(*t, spriteMat), atlas, origin);
            for (auto& q : quads) {
                const Rect& r = q.screen;
                // Layout y grows downwards, so r.y + r.height is the lower edge. It goes first to
                // match the start of the uv rectangle.
                Quad(w(r.x, r.y + r.height), w(r.x + r.width, r.y + r.height), w(r.x + r.width, r.y), w(r.x, r.y), q.uv,
                     q.color);
            }
            End();
        }
        for (LineRenderer* l : render::Registry<LineRenderer>::List()) {
            if (!Sees(*l) || l->points.size() < 2) continue;
            const Bounds b = l->WorldBounds();
            if (!frustum_.Sees(b)) continue;
            auto pts = l->WorldPoints();
            // Repeats the first point at the end, so the closing piece is drawn like the others
            // and the end width and colour are reached back at the start.
            if (l->loop) pts.push_back(pts.front());
            Begin(*l, MaterialOf(*l, spriteMat), nullptr, b.center);
            Ribbon(pts, [&](size_t i) {
                // The share of the way along by point count, not by length. The check for two
                // points above keeps the divisor at 1 or more.
                const float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
                return std::make_pair(Lerp(l->startWidth, l->endWidth, t), Lerp(l->startColor, l->endColor, t));
            });
            End();
        }
        // Read once, so that the trails age by the same clock.
        const double now = Time::Now();
        for (TrailRenderer* tr : render::Registry<TrailRenderer>::List()) {
            if (!Sees(*tr) || tr->Points().size() < 2) continue;
            const Bounds b = tr->WorldBounds();
            if (!frustum_.Sees(b)) continue;
            const auto& tp = tr->Points();
            std::vector<Vec3> pts;
            // Newest first, so the width curve's start is at the object.
            for (auto it = tp.rbegin(); it != tp.rend(); ++it) pts.push_back(it->position);
            Begin(*tr, MaterialOf(*tr, spriteMat), nullptr, b.center);
            Ribbon(pts, [&](size_t i) {
                // Undoes the reversal above: i = 0 is the newest point, which is the last one
                // stored.
                const auto& p = tp[tp.size() - 1 - i];
                // The share of its time a point has used up: born 0.5 seconds ago in a trail of 2
                // seconds gives 0.25. A trail time of zero or less counts as fully aged.
                const float age = tr->time > 0 ? static_cast<float>((now - p.born) / tr->time) : 1.f;
                return std::make_pair(tr->WidthAt(age), Lerp(tr->startColor, tr->endColor, age));
            });
            End();
        }
        for (ParticleSystem* ps : render::Registry<ParticleSystem>::List()) {
            if (!Sees(*ps) || ps->ParticleCount() == 0) continue;
            const Bounds b = ps->WorldBounds();
            if (!frustum_.Sees(b)) continue;
            const Material* mat = MaterialOf(*ps, additiveMat);
            // A null picture lets the material's own be used; only a material without one gets the
            // soft dot.
            Begin(*ps, mat, mat->MainTexture() ? nullptr : D().dot.get(), b.center);
            const Rect uv{0, 0, 1, 1};
            for (const auto& p : ps->Particles()) {
                const float life = p.lifetime > 0 ? p.age / p.lifetime : 1.f;
                Color c = p.color;
                if (ps->colorOverLifetime) {
                    // The colour over life multiplies the particle's own: white leaves it
                    // unchanged at birth and endColor has full effect at the end.
                    const Color k = Lerp(Color::White(), ps->endColor, life);
                    c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
                }
                // Half the edge length, since the quad reaches out both ways from its centre. Size
                // 2 with an end multiplier of 0.5 at half its life gives 2 * 0.75 * 0.5 = 0.75.
                const float half = p.size * Lerp(1.f, ps->endSizeMultiplier, life) * 0.5f;
                const Vec3 centre = ps->ToWorld(p.position);
                // The camera's right and up directions span the quad, so each particle faces the
                // camera.
                const Vec3 rx = camRight_ * half, uy = camUp_ * half;
                Quad(centre - rx - uy, centre + rx - uy, centre + rx + uy, centre - rx + uy, uv, c);
            }
            End();
        }
    }

    // Lays a strip that faces the camera through at least two points; the division by the number
    // of pieces needs them. The sideways directions are worked out per point beforehand, so that
    // neighbouring pieces share their edge and no gaps open at the bends. It adds only vertices,
    // so it belongs between Begin and End.
    template <class F>
    void Ribbon(const std::vector<Vec3>& pts, F widthAndColor) {
        std::vector<Vec3> side(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            // Runs from the point before to the point after, which halves the bend at a corner;
            // the two ends use themselves in place of the missing neighbour.
            const Vec3 dir = Normalized(pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0]);
            Vec3 s = glm::cross(dir, pts[i] - camPos_);
            s = Normalized(s);
            // The cross product vanishes when the path runs straight at the camera or the
            // neighbouring points coincide; the camera's up direction then gives the strip some
            // width.
            if (glm::length(s) == 0) s = camUp_;
            side[i] = s;
        }
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const auto [w0, c0] = widthAndColor(i);
            const auto [w1, c1] = widthAndColor(i + 1);
            const Vec3 a0 = pts[i] - side[i] * (w0 * 0.5f), a1 = pts[i] + side[i] * (w0 * 0.5f);
            const Vec3 b0 = pts[i + 1] - side[i + 1] * (w1 * 0.5f), b1 = pts[i + 1] + side[i + 1] * (w1 * 0.5f);
            const uint8_t r0 = B(c0.r), g0 = B(c0.g), bl0 = B(c0.b), al0 = B(c0.a);
            const uint8_t r1 = B(c1.r), g1 = B(c1.g), bl1 = B(c1.b), al1 = B(c1.a);
            // The picture stretches once over the whole strip: with five points, the second piece
            // runs from 0.25 to 0.5. Across the strip it runs from 0 to 1.
            const float u0 = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
            const float u1 = static_cast<float>(i + 1) / static_cast<float>(pts.size() - 1);
            const DynVertex v0{a0, {u0, 0}, r0, g0, bl0, al0}, v1{a1, {u0, 1}, r0, g0, bl0, al0};
            const DynVertex v2{b1, {u1, 1}, r1, g1, bl1, al1}, v3{b0, {u1, 0}, r1, g1, bl1, al1};
            verts_.insert(verts_.end(), {v0, v1, v2, v0, v2, v3});
        }
    }

    // Sorts what was gathered, uploads the dynamic vertices once and draws neighbours that match
    // in one call.
    void DrawBlended() {
        if (blended_.empty()) return;
        auto& d = D();
        // Far to near within a sorting order, so that nearer blended things cover farther ones.
        std::stable_sort(blended_.begin(), blended_.end(), [](const BlendItem& a, const BlendItem& b) {
            if (a.order != b.order) return a.order < b.order;
            return a.distance > b.distance;
        });
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Blended things are still hidden by opaque ones but write no depth, so that one does not
        // cut away another behind its see-through parts.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        // Vertices are laid out again in drawing order, so that each run of one material and picture is one draw.
        std::vector<DynVertex> sorted;
        sorted.reserve(verts_.size());
        for (auto& item : blended_) {
            if (item.shape >= 0) continue;
            const size_t first = sorted.size();
            sorted.insert(sorted.end(), verts_.begin() + static_cast<std::ptrdiff_t>(item.first),
                          verts_.begin() + static_cast<std::ptrdiff_t>(item.first + item.count));
            // From here on first counts within sorted. Items that follow each other in drawing
            // order are now also next to each other in the buffer, apart from shapes, which have
            // no vertices in it.
            item.first = first;
        }
        if (!sorted.empty()) {
            glBindVertexArray(d.dynVao);
            glBindBuffer(GL_ARRAY_BUFFER, d.dynVbo);
            // One upload serves the whole loop below; shapes drawn in between use the instance
            // buffer and leave this one alone.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sorted.size() * sizeof(DynVertex)), sorted.data(),
                         GL_STREAM_DRAW);
        }
        for (size_t i = 0; i < blended_.size();) {
            const BlendItem& head = blended_[i];
            // Only neighbours are joined, since gathering farther ones would break the far to near
            // order: materials A, A, B, A make three draws.
            size_t j = i + 1;
            while (j < blended_.size() && blended_[j].material == head.material &&
                   blended_[j].texture == head.texture && blended_[j].shape == head.shape)
                ++j;
            UseMaterial(*head.material, head.shape < 0, head.texture);
            if (head.shape < 0) {
                size_t count = 0;
                // The runs lie end to end, so the first one's start and the sum of the counts
                // cover the group.
                for (size_t k = i; k < j; ++k) count += blended_[k].count;
                glBindVertexArray(d.dynVao);
                glDrawArrays(GL_TRIANGLES, static_cast<GLint>(head.first), static_cast<GLsizei>(count));
            } else {
                std::vector<Instance> models;
                for (size_t k = i; k < j; ++k) models.emplace_back(blended_[k].model);
                glBindVertexArray(d.meshVao[head.shape]);
                glBindBuffer(GL_ARRAY_BUFFER, d.instanceVbo);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(Instance)), models.data(),
                             GL_STREAM_DRAW);
                glDrawElementsInstanced(GL_TRIANGLES, d.meshCount[head.shape], GL_UNSIGNED_SHORT, nullptr,
                                        static_cast<GLsizei>(models.size()));
            }
            i = j;
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    Camera& cam_;
    // Refers to the caller's copy, which must outlive the pass.
    const FrameLight& light_;
    Frustum frustum_;
    Mat4 viewProj_;
    Vec3 camPos_, camForward_, camRight_, camUp_;
    float pixelsPerUnit_ = 1;
    std::map<MeshKey, std::vector<Instance>> opaque_;
    std::vector<BlendItem> blended_;
    std::vector<DynVertex> verts_;
    BlendItem pending_{};
    const Program* current_ = nullptr;
};

// Draws the source through one program with the chosen effects into the bound frame, filling its
// viewport. The source must not belong to that frame, since GL does not allow a picture to be read
// while it is drawn into. Where effects combine, each radial sample is itself blurred, and the
// negative comes last.
void ApplyEffects(const CameraEffects& fx, GLuint source, int w, int h) {
    auto& d = D();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const GLuint program = PostProgram(fx.blur, fx.radialBlur, fx.negative);
    glUseProgram(program);
    auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
    glUniform1i(u("uTex"), 0);
    glUniform2f(u("uTexel"), 1.f / static_cast<float>(w), 1.f / static_cast<float>(h));
    glUniform1f(u("uBlurRadius"), fx.blurRadius);
    glUniform2f(u("uCenter"), fx.radialCenter.x, fx.radialCenter.y);
    // The radial samples run from the pixel towards the centre: at 0 they fall on one spot and
    // nothing changes, at 1 the last one reaches the centre. Above 1 they would overshoot it.
    glUniform1f(u("uStrength"), std::clamp(fx.radialStrength, 0.f, 1.f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glBindVertexArray(d.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// A material pass shows the picture through the material; a lit one would shade it by the scene's light instead.
bool UsesThePicture(const Material& m) { return m.Shader() != ShaderKind::Lit; }

// The camera's usable effect materials in their list order. Empty entries are passed over in
// silence and lit ones with a single warning each. The pointers borrow from the camera's list, so
// that list must not change until FinishEffects is done.
std::vector<const Material*> EffectPasses(const Camera& cam) {
    auto& d = D();
    std::vector<const Material*> passes;
    for (const auto& m : cam.effectMaterials) {
        if (!m) continue;
        if (UsesThePicture(*m)) {
            passes.push_back(m.get());
        } else if (d.refusedEffects.insert(m).second) {
            Log::Warn("camera {} skips effect material {}: its shader does not show the picture", cam.Owner().Name(),
                      m->Name());
        }
    }
    return passes;
}

// Draws the picture in `source` through the material over what the bound frame holds (a copy of that picture),
// so that the material's fade blends between the plain and the changed picture.
void DrawMaterialPass(const Material& m, GLuint source) {
    auto& d = D();
    // Always built as textured and without fog, because the picture comes from source; a main
    // texture of the material's own is not shown.
    const Program& p = WorldProgram({true, m.Shader(), m.Cutoff() > 0, true, 0});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (m.Shader() == ShaderKind::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(p.id);
    // The corners below are already in clip space, so the matrix must leave them alone.
    const Mat4 identity{1};
    const Vec3 zero{0};
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &identity[0][0]);
    glUniform3fv(p.cameraPos, 1, &zero.x);
    glUniform3f(p.ambient, 1, 1, 1);
    glUniform3fv(p.sunDir, 1, &zero.x);
    glUniform3fv(p.sunColor, 1, &zero.x);
    glUniform1i(p.tex, 0);
    const Color t = m.Tint(), g = m.Glow();
    glUniform4f(p.tint, t.r, t.g, t.b, t.a);
    glUniform4f(p.glow, g.r, g.g, g.b, g.a);
    glUniform1f(p.fade, m.Fade());
    glUniform1f(p.cutoff, m.Cutoff());
    // The material's scale and offset apply to the camera's picture here.
    const Vec4 st = m.MainTextureTransform();
    glUniform4f(p.texST, st.x, st.y, st.z, st.w);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    const DynVertex quad[6] = {{{-1, -1, 0}, {0, 0}, 255, 255, 255, 255}, {{1, -1, 0}, {1, 0}, 255, 255, 255, 255},
                               {{1, 1, 0}, {1, 1}, 255, 255, 255, 255},   {{-1, -1, 0}, {0, 0}, 255, 255, 255, 255},
                               {{1, 1, 0}, {1, 1}, 255, 255, 255, 255},   {{-1, 1, 0}, {0, 1}, 255, 255, 255, 255}};
    glBindVertexArray(d.dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.dynVbo);
    // Reuses the dynamic buffer: the camera's own pass is over by now and its vertices are no
    // longer needed.
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Runs the effects and then the material passes over the picture in the first effect frame, the last step
// writing into the camera's rectangle of `target`.
void FinishEffects(const Camera& cam, const std::vector<const Material*>& passes, GLuint target, GLint x, GLint y,
                   GLsizei w, GLsizei h) {
    auto& d = D();
    // The two frames take turns as source and destination, so that no step reads what it writes.
    // With effects and two materials there are three steps: first frame to second, second to
    // first, first to target.
    gl::FrameBuffer* frames[2] = {&d.effectFrame, &d.effectFrame2};
    int src = 0;
    // The effects count as one step however many are switched on. RenderCamera calls this only
    // when there is at least one step.
    const size_t steps = (cam.effects.Any() ? 1 : 0) + passes.size();
    size_t step = 0;
    // Binds where the next step writes: the other effect frame, or the target for the last step.
    auto bindNext = [&](GLuint& fbo, GLint& dx, GLint& dy) {
        if (++step == steps) {
            fbo = target;
            dx = x;
            dy = y;
        } else {
            // Sized only when a step needs it, so a camera with a single step never uses the
            // second frame.
            frames[1 - src]->Ensure(w, h);
            fbo = frames[1 - src]->fbo;
            dx = dy = 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(dx, dy, w, h);
    };
    // The scissor box would also cut the copies and draws made here; the viewport is enough to
    // keep each step in its rectangle.
    glDisable(GL_SCISSOR_TEST);
    if (cam.effects.Any()) {
        GLuint fbo;
        GLint dx, dy;
        bindNext(fbo, dx, dy);
        ApplyEffects(cam.effects, frames[src]->color, w, h);
        src = 1 - src;
    }
    for (const Material* m : passes) {
        GLuint fbo;
        GLint dx, dy;
        bindNext(fbo, dx, dy);
        // Changes the reading side only; the destination stays bound for drawing. The plain
        // picture is copied there first, so that the material has something to fade against.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frames[src]->fbo);
        glBlitFramebuffer(0, 0, w, h, dx, dy, dx + w, dy + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        DrawMaterialPass(*m, frames[src]->color);
        src = 1 - src;
    }
}

// The frame's pixels per render pixel: 1, or more while a super-sized screenshot is drawn.
int frameScale = 1;

// Draws one camera with its effects into the window's frame or into its own target picture.
// Without effects it draws straight into the target's rectangle; with them it draws into the first
// effect frame, and FinishEffects brings the result back.
void RenderCamera(Camera& cam, const FrameLight& sceneLight) {
    // Comes before the camera's settings are read below, so changes made in answer to it count for
    // this picture.
    render::NotifyWillRender(cam);
    // A copy, because a camera without fog changes it and the cameras after it share the scene's
    // values.
    FrameLight light = sceneLight;
    if (!cam.fog) light.fogMode = 0;
    auto& d = D();
    GLuint target = gl::MainFrame().fbo;
    // The larger scale is for the window's frame; a camera's own target picture keeps its size.
    const float scale = cam.TargetTexture() ? 1.f : static_cast<float>(frameScale);
    if (cam.TargetTexture()) {
        if (!TextureDevice::IsRenderTarget(*cam.TargetTexture())) {
            Log::Warn("camera {} draws into a picture that is not a render target", cam.Owner().Name());
            return;
        }
        target = TextureDevice::Framebuffer(*cam.TargetTexture());
    }
    const Rect pr = cam.PixelRect();
    const GLint x = static_cast<GLint>(std::lround(pr.x * scale)), y = static_cast<GLint>(std::lround(pr.y * scale));
    const GLsizei w = static_cast<GLsizei>(std::lround(pr.width * scale));
    const GLsizei h = static_cast<GLsizei>(std::lround(pr.height * scale));
    // An empty rectangle, such as one of a minimised view, has nothing to draw and cannot size a
    // frame.
    if (w <= 0 || h <= 0) return;
    const std::vector<const Material*> passes = EffectPasses(cam);
    const bool effects = cam.effects.Any() || !passes.empty();
    if (effects) {
        d.effectFrame.Ensure(w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, d.effectFrame.fbo);
        glViewport(0, 0, w, h);
        // The copy below obeys the scissor box, so one left over would trim it.
        glDisable(GL_SCISSOR_TEST);
        // The camera's picture starts from what is below it, so that "nothing" and "depth only" keep it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBlitFramebuffer(x, y, x + w, y + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, d.effectFrame.fbo);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(x, y, w, h);
        // Clearing ignores the viewport and obeys only the scissor box; without it this camera's
        // clear would wipe the pictures of others in the same frame.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    }
    CameraPass(cam, light).Run();
    if (effects) FinishEffects(cam, passes, target, x, y, w, h);
    glDisable(GL_SCISSOR_TEST);
}

std::function<void()>& OverlayFn() {
    static std::function<void()> fn;
    return fn;
}

}  // namespace

// Replaces the drawing set before; an empty function switches the overlay off, as Draw tests for
// it.
void Overlay::Set(std::function<void()> draw) { OverlayFn() = std::move(draw); }

// Draws this camera alone into a new picture, effects included and interface left out, and returns
// null without a window or for an empty rectangle. It borrows the normal path by pointing the
// camera at the new picture for a moment.
std::shared_ptr<Texture> Camera::Capture() {
    if (!Window::IsOpen()) return nullptr;
    // Measured before the target and viewport are swapped below, while they still describe the
    // camera's usual view.
    const Rect pr = PixelRect();
    const int w = static_cast<int>(std::lround(pr.width)), h = static_cast<int>(std::lround(pr.height));
    if (w <= 0 || h <= 0) return nullptr;
    EnsureDevice();
    auto shot = Texture::CreateRenderTarget(w, h, Owner().Name());
    // The view keeps its shape: the picture is exactly the camera's rectangle.
    const auto savedTarget = target_;
    const Vec4 savedViewport = viewport;
    target_ = shot;
    viewport = {0, 0, 1, 1};
    try {
        RenderCamera(*this, GatherLight());
    } catch (...) {
        // Puts the camera back before passing the error on, or it would go on drawing into the
        // abandoned picture.
        target_ = savedTarget;
        viewport = savedViewport;
        throw;
    }
    target_ = savedTarget;
    viewport = savedViewport;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    shot->ReadBack();
    return shot;
}

namespace render {

void DeviceOpened() { D().drawn = false; }

// Must run while the GL context still exists, as deleting needs it. Programs are built only after
// EnsureDevice, so when ready is false there is nothing of this Device to delete.
void DeviceClosing() {
    auto& d = D();
    if (d.ready) {
        for (auto& byKind : d.programs)
            for (auto& byCut : byKind)
                for (auto& byTexture : byCut)
                    for (auto& byFog : byTexture)
                        for (auto& p : byFog)
                            if (p.id) glDeleteProgram(p.id);
        glDeleteVertexArrays(16, d.meshVao);
        glDeleteBuffers(16, d.meshVbo);
        glDeleteBuffers(16, d.meshIbo);
        glDeleteBuffers(1, &d.instanceVbo);
        glDeleteVertexArrays(1, &d.dynVao);
        glDeleteBuffers(1, &d.dynVbo);
        glDeleteVertexArrays(1, &d.emptyVao);
        for (GLuint id : d.skyPrograms)
            if (id) glDeleteProgram(id);
        for (GLuint id : d.postPrograms)
            if (id) glDeleteProgram(id);
        d.effectFrame.Release();
        d.effectFrame2.Release();
    }
    DeviceClosing2D();
    // Clears the ids and the ready flag and drops the built-in pictures, so that the next window
    // builds everything anew. The warnings about refused effects start afresh too.
    d = Device{};
}

bool FrameWasDrawn() { return D().drawn; }

std::vector<uint8_t> DrawSuperSized(int scale, IVec2& pixels) {
    // Set first, so that the early return reports a size of zero along with the empty rows.
    pixels = IVec2(0);
    if (!Window::IsOpen() || scale < 1) return {};
    // The window's frame stays as it is; the large one is drawn in its place and then let go.
    gl::FrameBuffer& frame = gl::MainFrame();
    // Keeps the window frame's handles aside. The blank frame put in its place makes Ensure in
    // Draw create a new one instead of resizing the old: a window of 800 by 600 at scale 2 gets
    // 1600 by 1200.
    const gl::FrameBuffer kept = frame;
    frame = gl::FrameBuffer{};
    frameScale = scale;
    std::vector<uint8_t> rows;
    try {
        systems::Draw();
        pixels = {frame.width, frame.height};
        rows = gl::ReadPixels(frame.fbo, 0, 0, frame.width, frame.height);
    } catch (...) {
        // The scale is shared by later frames, so it has to go back to 1 on failure as well. The
        // large frame is released before the kept handles overwrite its own, which would otherwise
        // be lost.
        frameScale = 1;
        frame.Release();
        frame = kept;
        throw;
    }
    frameScale = 1;
    frame.Release();
    frame = kept;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return rows;
}

}  // namespace render

namespace systems {

// Draws the whole frame into the main frame buffer: cameras in their order, then the interface,
// then the overlay on top. DrawSuperSized calls it too, with a larger frameScale and a frame of
// its own.
void Draw() {
    if (!Window::IsOpen()) return;
    EnsureDevice();
    const IVec2 size = Window::Size();
    const IVec2 pixels = size * frameScale;
    auto& frame = gl::MainFrame();
    frame.Ensure(pixels.x, pixels.y);
    glBindFramebuffer(GL_FRAMEBUFFER, frame.fbo);
    glViewport(0, 0, pixels.x, pixels.y);
    // A scissor box or switched-off depth writes left from earlier would limit the clear below,
    // which has to cover parts of the window that no camera draws.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const FrameLight light = GatherLight();
    for (Camera* cam : Camera::All()) RenderCamera(*cam, light);
    // A camera with its own target leaves that picture bound, so the main frame is bound again for
    // the interface.
    glBindFramebuffer(GL_FRAMEBUFFER, frame.fbo);
    // Gives both sizes: the interface keeps its places in window units while the frame may have
    // more pixels.
    render::Begin2D(size, pixels);
    Runtime::Guard("interface", [] { DrawInterface(); });
    if (OverlayFn()) {
        // Runs a copy, so that an overlay which calls Overlay::Set does not destroy the function
        // while it is running.
        auto fn = OverlayFn();
        Runtime::Guard("overlay", fn);
    }
    render::End2D();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    D().drawn = true;
}

// Nothing to let go here: what a camera gathers lives in its CameraPass and is gone once that
// camera is drawn.
void SceneUnloading() {}

}  // namespace systems

}  // namespace zn
