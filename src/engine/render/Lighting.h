#pragma once
// The scene's light and air: ambient light, the sun, fog and the sky behind everything. All of it can be read
// back, so that weather changes compare with the current value and saved games record what is shown.
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zn {

class Material;

#define ZN_FOG_MODE(X) X(Linear, 1) X(Exponential, 2) X(ExponentialSquared, 3)
ZN_ENUM(FogMode, int, ZN_FOG_MODE)
#define ZN_SKY_MODE(X) X(Gradient, 0) X(Picture, 1)
ZN_ENUM(SkyMode, int, ZN_SKY_MODE)
#define ZN_LIGHT_TYPE(X) X(Directional, 1)
ZN_ENUM(LightType, int, ZN_LIGHT_TYPE)
#define ZN_SHADOW_KIND(X) X(NoShadows, 0) X(Hard, 1) X(Soft, 2)
ZN_ENUM(ShadowKind, int, ZN_SHADOW_KIND)

// A light on a scene object; a directional one shines along its object's forward axis. Shadows are recorded
// (the weather saves them) but not drawn.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
    ShadowKind shadows = ShadowKind::NoShadows;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("type", &Light::type)("color", &Light::color)("intensity", &Light::intensity)("shadows", &Light::shadows);
    }
    Vec3 Direction() const;  // the way the light travels, in world space
    void OnEnable() override;
    void OnDisable() override;
};

// The scene's air as a scene file writes it: when it is enabled it sets the ambient light, the fog and the sky
// gradient of the render settings, so that a scene brings its own look along.
class Atmosphere : public Component {
public:
    Color ambientLight{0.4f, 0.4f, 0.45f, 1};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 10, fogEnd = 60, fogDensity = 0.02f;
    Color skyTop{0.2f, 0.36f, 0.66f, 1}, skyHorizon{0.8f, 0.8f, 0.85f, 1}, skyBottom{0.3f, 0.3f, 0.3f, 1};

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("ambientLight", &Atmosphere::ambientLight)("fog", &Atmosphere::fog)("fogMode", &Atmosphere::fogMode);
        f("fogColor", &Atmosphere::fogColor)("fogStart", &Atmosphere::fogStart)("fogEnd", &Atmosphere::fogEnd);
        f("fogDensity", &Atmosphere::fogDensity)("skyTop", &Atmosphere::skyTop)("skyHorizon", &Atmosphere::skyHorizon);
        f("skyBottom", &Atmosphere::skyBottom);
    }
    // Writes the fields into the render settings.
    void Apply() const;
    void OnEnable() override { Apply(); }
};

class RenderSettings {
public:
    static Color AmbientLight();
    static void SetAmbientLight(Color c);
    static float AmbientIntensity();
    static void SetAmbientIntensity(float i);

    // The sun: the brightest active directional light.
    static Light* Sun();

    static bool FogEnabled();
    static void SetFogEnabled(bool on);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode m);
    static Color FogColor();
    static void SetFogColor(Color c);
    static float FogDensity();
    static void SetFogDensity(float d);
    static float FogStart();
    static void SetFogStart(float d);
    static float FogEnd();
    static void SetFogEnd(float d);

    // Cameras that clear to the sky show a vertical gradient, or the sky material's panorama picture wrapped
    // around the view (x runs once around, y from straight down to straight up).
    static SkyMode GetSkyMode();
    static void SetSkyMode(SkyMode m);
    static Color SkyTop();
    static Color SkyHorizon();
    static Color SkyBottom();
    static void SetSkyGradient(Color top, Color horizon, Color bottom);
    // A sky material, when set, wins: its main texture is the panorama (none: the gradient), its tint colours it
    // and its float "_Rotation" turns it, so turning the sky is writing that property.
    static std::shared_ptr<Material> SkyMaterial();
    static void SetSkyMaterial(std::shared_ptr<Material> m);
};

}  // namespace zn
