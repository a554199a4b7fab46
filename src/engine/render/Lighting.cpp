/*
 * Keeps one program-wide set of ambient, fog and sky values behind the static accessors of
 * RenderSettings, so the last writer decides what the next reader sees. An Atmosphere copies its
 * fields into that set when it is enabled. Lights stay out of it: they enter a registry while
 * enabled, and Sun searches that registry at each call.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Material.h"
#include "engine/render/RenderPrivate.h"
#include "engine/scene/SceneObject.h"

namespace zn {

namespace {

// The look in force until a setter or an Atmosphere replaces it.
struct Settings {
    Color ambient{0.45f, 0.47f, 0.52f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.6f, 0.66f, 0.75f, 1};
    float fogDensity = 0.01f, fogStart = 20, fogEnd = 120;
    SkyMode skyMode = SkyMode::Gradient;
    Color skyTop{0.24f, 0.42f, 0.72f, 1}, skyHorizon{0.74f, 0.82f, 0.9f, 1}, skyBottom{0.35f, 0.33f, 0.3f, 1};
    std::shared_ptr<Material> skyMaterial;
};

// Built on first use, so that static initialisers in other source files can already call the
// accessors.
Settings& S() {
    static Settings s;
    return s;
}

}  // namespace

Vec3 Light::Direction() const { return Normalized(Owner().Forward()); }
// The registry lists plain pointers, so a light has to be removed again before it is destroyed.
void Light::OnEnable() { render::Registry<Light>::Add(this); }
void Light::OnDisable() { render::Registry<Light>::Remove(this); }

// Also switches the sky mode to the gradient, but leaves the ambient intensity and the sky
// material as they were. The values it overwrites are not kept, so disabling the component cannot
// bring them back.
void Atmosphere::Apply() const {
    RenderSettings::SetAmbientLight(ambientLight);
    RenderSettings::SetFogEnabled(fog);
    RenderSettings::SetFogMode(fogMode);
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetFogStart(fogStart);
    RenderSettings::SetFogEnd(fogEnd);
    RenderSettings::SetFogDensity(fogDensity);
    RenderSettings::SetSkyMode(SkyMode::Gradient);
    RenderSettings::SetSkyGradient(skyTop, skyHorizon, skyBottom);
}

Color RenderSettings::AmbientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(Color c) { S().ambient = c; }
float RenderSettings::AmbientIntensity() { return S().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float i) { S().ambientIntensity = i; }

Light* RenderSettings::Sun() {
    Light* best = nullptr;
    // The strict comparison keeps the first of equals: intensities 0.8, 1.2, 1.2 give the second
    // light. With no active directional light the answer is null.
    for (Light* l : render::Registry<Light>::List())
        if (l->IsActiveAndEnabled() && l->type == LightType::Directional && (!best || l->intensity > best->intensity))
            best = l;
    return best;
}

bool RenderSettings::FogEnabled() { return S().fog; }
void RenderSettings::SetFogEnabled(bool on) { S().fog = on; }
FogMode RenderSettings::GetFogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode m) { S().fogMode = m; }
Color RenderSettings::FogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(Color c) { S().fogColor = c; }
float RenderSettings::FogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float d) { S().fogDensity = d; }
float RenderSettings::FogStart() { return S().fogStart; }
void RenderSettings::SetFogStart(float d) { S().fogStart = d; }
float RenderSettings::FogEnd() { return S().fogEnd; }
void RenderSettings::SetFogEnd(float d) { S().fogEnd = d; }

SkyMode RenderSettings::GetSkyMode() { return S().skyMode; }
void RenderSettings::SetSkyMode(SkyMode m) { S().skyMode = m; }
Color RenderSettings::SkyTop() { return S().skyTop; }
Color RenderSettings::SkyHorizon() { return S().skyHorizon; }
Color RenderSettings::SkyBottom() { return S().skyBottom; }
void RenderSettings::SetSkyGradient(Color top, Color horizon, Color bottom) {
    S().skyTop = top;
    S().skyHorizon = horizon;
    S().skyBottom = bottom;
}
std::shared_ptr<Material> RenderSettings::SkyMaterial() { return S().skyMaterial; }
// Shares ownership: the material stays alive at least until another one, or null, is set here.
void RenderSettings::SetSkyMaterial(std::shared_ptr<Material> m) { S().skyMaterial = std::move(m); }

}  // namespace zn
