#pragma once
// A camera draws the objects whose layer is in its culling mask, from its object's pose, into the window or into
// an off-screen picture. Cameras draw in depth order, lowest first; off-screen ones before the window's.
// Screen points are render pixels with the origin at the bottom left; viewport points run 0..1 over the camera's
// rectangle; the z of a screen or viewport point is the distance along the camera's forward axis.
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zn {

class Texture;

#define ZN_CAMERA_CLEAR(X) X(Sky, 1) X(SolidColor, 2) X(DepthOnly, 3) X(Nothing, 4)
ZN_ENUM(CameraClear, int, ZN_CAMERA_CLEAR)

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Full-screen effects applied to what one camera drew, in this order: blur, radial blur, negative colour.
struct CameraEffects {
    bool blur = false;
    float blurRadius = 2;  // render pixels
    bool radialBlur = false;
    Vec2 radialCenter{0.5f};      // viewport point
    float radialStrength = 0.1f;  // how far towards the centre the streaks reach, 0..1
    bool negative = false;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("blur", &CameraEffects::blur)("blurRadius", &CameraEffects::blurRadius)(
            "radialBlur", &CameraEffects::radialBlur)("radialCenter", &CameraEffects::radialCenter)(
            "radialStrength", &CameraEffects::radialStrength)("negative", &CameraEffects::negative);
    }
    bool Any() const { return blur || radialBlur || negative; }
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    int cullingMask = -1;  // bit per layer
    CameraClear clearMode = CameraClear::Sky;
    Color background{0.19f, 0.3f, 0.47f, 1};
    Vec4 viewport{0, 0, 1, 1};  // x, y, width, height, 0..1 of the target
    CameraEffects effects;
    // Full-screen passes over the finished picture, in order, after the effects above: each draws its material
    // with the picture so far as the main texture, so the material's tint, fade and texture offset show. A
    // lit material would shade the picture by the scene's light and is skipped (logged once).
    std::vector<std::shared_ptr<Material>> effectMaterials;
    // The scene's fog shades what this camera draws; a map seen from far off leaves it out.
    bool fog = true;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("orthographic", &Camera::orthographic)("fieldOfView", &Camera::fieldOfView)(
            "orthographicSize", &Camera::orthographicSize)("nearClip", &Camera::nearClip)("farClip", &Camera::farClip)(
            "depth", &Camera::depth)("cullingMask", &Camera::cullingMask)("clearMode", &Camera::clearMode)(
            "background", &Camera::background)("viewport", &Camera::viewport)("effects", &Camera::effects)(
            "effectMaterials", &Camera::effectMaterials)("fog", &Camera::fog);
    }

    // The camera set as the main one while it is active, else the first active camera that draws into the window.
    static Camera* Main();
    static void SetMain(Camera* camera);
    // Active and enabled cameras in drawing order.
    static std::vector<Camera*> All();

    // Off-screen target; null draws into the window.
    const std::shared_ptr<Texture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<Texture> t) { target_ = std::move(t); }

    // Draws this camera now into a new picture the size of its rectangle and reads the pixels back, as a
    // screenshot of one view; null without a window.
    std::shared_ptr<Texture> Capture();

    bool ShowsLayer(int layer) const { return (static_cast<uint32_t>(cullingMask) >> (layer & 31)) & 1u; }
    IVec2 TargetSize() const;  // the render target's pixels (the window's render size when null)
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewportPoint) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewportPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Texture> target_;
};

}  // namespace zn
