/*
 * Builds a fixed demo scene in one call: sky, fog and light settings first, then a camera, a sun,
 * a few shapes, sparks, a text label and a line. Build sets each object up through references
 * returned by its create and add calls and keeps none of them. After that the scene runs by
 * itself, with a small component moving the central figure from frame to frame.
 */
#include "engine/render/Showcase.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"

namespace zn {

namespace {

// Turns and bobs its object so that the picture moves.
struct ShowcaseSpin : Component {
    float speed = 40;
    Vec3 home{0};
    // Build places the object before adding this component, so the position read here is the
    // resting point that OnFrame swings around.
    void OnFirstFrame() override { home = Owner().Position(); }
    void OnFrame() override {
        const float t = static_cast<float>(Time::Now());
        Owner().SetLocalEuler({0, t * speed, 10});
        // The offset is worked out from home and the clock, not added to the last position, so it
        // can't drift and a skipped frame does no harm. It reaches 2 units sideways and 0.4 up or
        // down, with the bob twice as fast as the sway.
        Owner().SetPosition(home + Vec3{std::sin(t * 1.3f) * 2.f, std::cos(t * 2.6f) * 0.4f, -0.6f});
    }
};

// Each call makes a new material, so shapes that should share a colour are handed the same
// pointer.
std::shared_ptr<Material> Flat(Color c) {
    auto m = Material::Create(ShaderKind::Lit, "Showcase");
    m->SetMainColor(c);
    return m;
}

// Returns the object so that the caller can add more components, as Build does for the figure.
SceneObject& Shape(const char* name, MeshShape shape, Vec3 pos, Vec3 scale, const std::shared_ptr<Material>& m) {
    auto& o = SceneObject::Create(name);
    o.SetPosition(pos);
    o.SetLocalScale(scale);
    auto& r = o.AddComponent<MeshRenderer>();
    r.shape = shape;
    r.materials = {m};
    return o;
}

}  // namespace

void Showcase::Build() {
    RenderSettings::SetSkyGradient({0.2f, 0.36f, 0.66f, 1}, {0.93f, 0.78f, 0.62f, 1}, {0.3f, 0.25f, 0.22f, 1});
    RenderSettings::SetAmbientLight({0.42f, 0.42f, 0.5f, 1});
    RenderSettings::SetFogEnabled(true);
    RenderSettings::SetFogColor({0.86f, 0.74f, 0.64f, 1});
    // The camera stands at z = -10 and the hills at z = 30 to 42, so they are roughly 40 to 52
    // away, inside the fog range of 12 to 60.
    RenderSettings::SetFogStart(12);
    RenderSettings::SetFogEnd(60);

    auto& cam = SceneObject::Create("Main Camera");
    cam.SetPosition({0, 2.5f, -10});
    cam.SetEuler({10, 0, 0});
    Camera::SetMain(&cam.AddComponent<Camera>());

    auto& sun = SceneObject::Create("Sun");
    sun.SetEuler({50, -30, 0});
    sun.AddComponent<Light>().intensity = 0.9f;

    const auto ground = Flat({0.36f, 0.5f, 0.32f, 1});
    const auto rock = Flat({0.55f, 0.5f, 0.46f, 1});
    const auto hero = Flat({0.85f, 0.32f, 0.25f, 1});
    const auto glow = Flat({0.25f, 0.45f, 0.85f, 1});
    glow->SetColor("_EmissionColor", {0.1f, 0.15f, 0.3f, 1});
    Shape("Ground", MeshShape::Plane, {0, 0, 5}, {4, 1, 3}, ground);
    for (int i = 0; i < 12; ++i) {
        // x runs from -22 to 22 in steps of 4, while i % 3 staggers the depth over 30, 36 and 42.
        const float x = -22.f + static_cast<float>(i) * 4.f;
        Shape("Far hill", MeshShape::Cone, {x, 1.5f, 30.f + static_cast<float>(i % 3) * 6.f}, {6, 6, 6}, rock);
    }
    Shape("Crate", MeshShape::Cube, {-3, 0.5f, 1}, {1, 1, 1}, rock);
    Shape("Ramp", MeshShape::Wedge, {3.2f, 0.5f, 1}, {2, 1, 1}, rock);
    auto& body = Shape("Figure", MeshShape::Capsule, {0, 1, 0}, {0.6f, 0.6f, 0.6f}, hero);
    body.AddComponent<ShowcaseSpin>();
    // The trail sits on the object that the spin component moves; on a still object it would have
    // no path to draw.
    auto& trail = body.AddComponent<TrailRenderer>();
    trail.startColor = {1, 0.8f, 0.4f, 0.8f};
    trail.startWidth = 0.35f;
    trail.time = 0.6f;
    Shape("Orb", MeshShape::Sphere, {1.6f, 2.2f, 2}, {0.8f, 0.8f, 0.8f}, glow);

    auto& sparks = SceneObject::Create("Sparks");
    // Same x and z as the crate and just above it, so the sparks seem to rise from its top.
    sparks.SetPosition({-3, 1.1f, 1});
    sparks.SetEuler({-90, 0, 0});
    auto& ps = sparks.AddComponent<ParticleSystem>();
    ps.rateOverTime = 40;
    ps.startColor = {1, 0.7f, 0.3f, 1};
    ps.gravityModifier = 0.3f;
    ps.colorOverLifetime = true;

    auto& label = SceneObject::Create("Label");
    label.SetPosition({0, 3.6f, 0});
    auto& text = label.AddComponent<TextLabel>();
    // Mixes a colour tag, Chinese characters and digits, so one label exercises markup and
    // non-Latin glyphs together.
    text.text = "Zintel <color=#ffd070>測試</color> 1234";
    text.fontSize = 48;

    auto& line = SceneObject::Create("Line");
    auto& lr = line.AddComponent<LineRenderer>();
    // Lifted 0.05 above the ground plane at y = 0, since surfaces at equal depth would flicker.
    lr.points = {{-4, 0.05f, -1}, {0, 0.05f, -2}, {4, 0.05f, -1}};
    lr.startColor = {1, 1, 1, 0.8f};
    lr.endColor = {0.4f, 0.8f, 1, 0.8f};
}

}  // namespace zn
