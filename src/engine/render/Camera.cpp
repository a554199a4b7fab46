/*
 * Keeps the list of active cameras, picks the main one and converts points between world, viewport
 * and screen. Every conversion rests on PixelRect, either directly or through Aspect and the
 * projection matrix, so a change of viewport or target shows in the next call. The way back from a
 * point to the world goes through ViewportPointToRay, which inverts the same matrices that
 * WorldToViewportPoint applies.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/RenderPrivate.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"

namespace zn {

void Camera::OnEnable() { render::Registry<Camera>::Add(this); }
void Camera::OnDisable() { render::Registry<Camera>::Remove(this); }

// The result is a fresh list, so later enabling or disabling does not alter it. The sort is
// stable: cameras of equal depth keep their order from the registry.
std::vector<Camera*> Camera::All() {
    std::vector<Camera*> out;
    for (Camera* c : render::Registry<Camera>::List())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // Off-screen cameras first, so that what they draw is ready for the window's; then by depth.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->target_ != nullptr, tb = b->target_ != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    return out;
}

namespace {
Ref<Camera>& MainRef() {
    static Ref<Camera> main;
    return main;
}
}  // namespace

Camera* Camera::Main() {
    // An inactive choice is passed over but not forgotten, so it can become the main camera again
    // once it is enabled.
    if (Camera* c = MainRef().Get(); c && c->IsActiveAndEnabled()) return c;
    for (Camera* c : All())
        if (!c->target_) return c;
    return nullptr;
}

void Camera::SetMain(Camera* camera) { MainRef() = camera; }

IVec2 Camera::TargetSize() const {
    if (target_) return {target_->Width(), target_->Height()};
    return Window::Size();
}

Rect Camera::PixelRect() const {
    const IVec2 t = TargetSize();
    // Both edges are clamped, not the size, so a part outside the target is cut off: x -0.25 with
    // width 0.5 gives 0 to 0.25, or 250 pixels of 1000.
    const float x0 = std::clamp(viewport.x, 0.f, 1.f), y0 = std::clamp(viewport.y, 0.f, 1.f);
    const float x1 = std::clamp(viewport.x + viewport.z, 0.f, 1.f), y1 = std::clamp(viewport.y + viewport.w, 0.f, 1.f);
    return {x0 * static_cast<float>(t.x), y0 * static_cast<float>(t.y), (x1 - x0) * static_cast<float>(t.x),
            (y1 - y0) * static_cast<float>(t.y)};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

Mat4 Camera::ViewMatrix() const {
    // Scale of the camera's object does not stretch the view.
    return glm::inverse(Compose(Owner().Position(), Owner().Rotation(), Vec3{1}));
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    // Our space looks along +z, so the left-handed forms apply.
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                               orthographicSize, nearClip, farClip);
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // Under perspective, w is 0 for a point in the camera's own plane; the tiny value keeps the
    // division finite.
    const float w = clip.w != 0 ? clip.w : 1e-6f;
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    const Rect r = PixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    const Ray ray = ViewportPointToRay({v.x, v.y});
    // z is the distance along the forward axis, not along the ray.
    const Vec3 forward = Normalized(Owner().Forward());
    // The cosine of the angle between ray and axis. At 60 degrees it is 0.5, so a depth of 10 lies
    // 20 units along the ray.
    const float along = glm::dot(ray.direction, forward);
    if (orthographic || along <= 1e-6f) return ray.origin + forward * v.z;
    return ray.origin + ray.direction * (v.z / along);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(Vec2 v) const {
    const Mat4 inv = glm::inverse(ViewProjection());
    const float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    // In clip space the near plane is z -1 and the far plane z 1, matching the NO projections.
    // Dividing by w turns the results into world points.
    Vec4 nearP = inv * Vec4(nx, ny, -1, 1);
    Vec4 farP = inv * Vec4(nx, ny, 1, 1);
    nearP /= nearP.w;
    farP /= farP.w;
    Ray r;
    r.direction = Normalized(Vec3(farP) - Vec3(nearP));
    // Perspective rays start at the camera, orthographic ones on the camera's plane.
    const Vec3 pos = Owner().Position();
    // The near point lies nearClip in front of the camera's plane, so stepping back by that much
    // lands on the plane.
    if (orthographic)
        r.origin = Vec3(nearP) - r.direction * nearClip;
    else
        r.origin = pos;
    return r;
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
    const Vec3 v = ScreenToViewportPoint({s.x, s.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

}  // namespace zn
