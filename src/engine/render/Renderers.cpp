/*
 * Gives each kind of renderer its world bounds, a fallback material and a place in a registry for
 * its type, and tells watchers when a camera is about to draw their object. Enabling a component
 * adds its raw pointer to the registry and disabling removes it, so an override of either must
 * still do both halves. Bounds are worked out from the owner's transform on each call. Only the
 * trail builds up data from frame to frame: its late-frame step ages and extends the points that
 * its bounds then read.
 */
#include "engine/render/Renderers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPrivate.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace zn {

namespace {

// A box around a transformed local box.
Bounds Transformed(const Mat4& m, const Bounds& local) {
    const Vec3 c = Vec3(m * Vec4(local.center, 1));
    // The absolute values keep opposite signs from cancelling, so the box holds every corner after
    // a rotation. Half extents (0.5, 0.5, 0) turned 45 degrees about z become about (0.71, 0.71,
    // 0).
    Vec3 e{0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * local.extents[j];
    return {c, e};
}

Bounds AroundPoints(const std::vector<Vec3>& pts, float pad) {
    if (pts.empty()) return {};
    Vec3 lo = pts[0], hi = pts[0];
    for (const Vec3& p : pts) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vec3{pad}};
}

}  // namespace

std::shared_ptr<Material> Renderer::SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const {
    // One material per process, shared by every renderer that falls back to it, so GetMaterial
    // clones it before handing it out for editing.
    static auto m = Material::Create(ShaderKind::Lit, "Default");
    return m;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials.empty() || !materials.front()) SetSharedMaterial(DefaultMaterial());
    if (!materials.front()->IsInstance()) materials.front() = materials.front()->Clone();
    return materials.front();
}

// Null slots are filled with the default first, but an empty list stays empty, unlike in
// GetMaterial. The returned vector is a copy whose pointers are the renderer's own materials:
// editing a material shows, adding a slot does not.
std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (auto& m : materials) {
        if (!m) m = DefaultMaterial();
        if (!m->IsInstance()) m = m->Clone();
    }
    return materials;
}

// ---- Shapes ----

Bounds MeshRenderer::LocalBounds(MeshShape s) {
    // These are half sizes, so a cylinder is 2 units tall. A new shape that does not fit the unit
    // cube needs its own case here.
    switch (s) {
        case MeshShape::Quad:
            return {{0, 0, 0}, {0.5f, 0.5f, 0}};
        case MeshShape::Plane:
            return {{0, 0, 0}, {5, 0, 5}};
        case MeshShape::Capsule:
        case MeshShape::Cylinder:
            return {{0, 0, 0}, {0.5f, 1, 0.5f}};
        default:
            return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    }
}

Bounds MeshRenderer::WorldBounds() const { return Transformed(Owner().LocalToWorld(), LocalBounds(shape)); }
void MeshRenderer::OnEnable() { render::Registry<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { render::Registry<MeshRenderer>::Remove(this); }

// ---- Sprites ----

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const {
    static auto m = Material::Create(ShaderKind::Sprite, "Sprite");
    return m;
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite) return {Owner().Position(), Vec3{0}};
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.f;
    const Vec2 size{sprite->rect.width / ppu, sprite->rect.height / ppu};
    // Moves the box so that the pivot sits at the object's origin. A 200 by 100 pixel sprite at
    // 100 pixels per unit is 2 by 1; pivot (0, 0) puts the centre at (1, 0.5), and pivot (0.5,
    // 0.5) leaves it at the origin.
    const Vec2 centre = (Vec2{0.5f} - sprite->pivot) * size;
    return Transformed(Owner().LocalToWorld(), {{centre.x, centre.y, 0}, {size.x * 0.5f, size.y * 0.5f, 0}});
}
void SpriteRenderer::OnEnable() { render::Registry<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { render::Registry<SpriteRenderer>::Remove(this); }

// ---- World text ----

std::shared_ptr<Material> TextLabel::DefaultMaterial() const {
    static auto m = Material::Create(ShaderKind::Sprite, "Text");
    return m;
}

namespace render {
std::shared_ptr<Font> LabelFont(const TextLabel& label) {
    // The size the face is made at when a label asks for none of its own.
    constexpr int kOwnSize = 32;
    return Font::Get(label.fontSize > 0 ? label.fontSize : kOwnSize);
}
}  // namespace render

Vec2 TextLabel::Size() const {
    TextStyle style;
    style.font = render::LabelFont(*this);
    style.wrap = false;
    style.richText = richText;
    if (!style.font) return {0, 0};
    return Draw2D::MeasureText(0, text, style) / (pixelsPerUnit > 0 ? pixelsPerUnit : 100.f);
}

Bounds TextLabel::WorldBounds() const {
    const Vec2 s = Size();
    // The whole longer side serves as the half extent on each axis, so a 3 by 1 label gets a box 6
    // units across before scaling.
    const float r = std::max(s.x, s.y);
    // Generous, since a label turned to the camera may face any way.
    return {Owner().Position(), Vec3{r} * Owner().LossyScale()};
}
void TextLabel::OnEnable() { render::Registry<TextLabel>::Add(this); }
void TextLabel::OnDisable() { render::Registry<TextLabel>::Remove(this); }

// ---- Lines ----

std::shared_ptr<Material> LineRenderer::DefaultMaterial() const {
    static auto m = Material::Create(ShaderKind::Sprite, "Line");
    return m;
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return points;
    std::vector<Vec3> out;
    out.reserve(points.size());
    for (const Vec3& p : points) out.push_back(Owner().TransformPoint(p));
    return out;
}

Bounds LineRenderer::WorldBounds() const { return AroundPoints(WorldPoints(), std::max(startWidth, endWidth)); }
void LineRenderer::OnEnable() { render::Registry<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { render::Registry<LineRenderer>::Remove(this); }

// ---- Trails ----

std::shared_ptr<Material> TrailRenderer::DefaultMaterial() const {
    static auto m = Material::Create(ShaderKind::Sprite, "Trail");
    return m;
}

// Keys must be in rising order of age. Ages before the first key take its width and ages past the
// last take the last one's. With keys (0, 1), (0.5, 0.2), (1, 0), age 0.75 passes the first pair
// and lands halfway along the second, giving 0.1 before the multiplier.
float TrailRenderer::WidthAt(float age) const {
    age = Clamp01(age);
    float w = Lerp(startWidth, endWidth, age);
    if (!widthCurve.empty()) {
        w = widthCurve.front().y;
        for (size_t i = 0; i + 1 < widthCurve.size(); ++i) {
            const Vec2 a = widthCurve[i], b = widthCurve[i + 1];
            if (age >= a.x && age <= b.x) {
                w = Lerp(a.y, b.y, b.x > a.x ? (age - a.x) / (b.x - a.x) : 1.f);
                break;
            }
            if (age > b.x) w = b.y;
        }
    }
    return w * widthMultiplier;
}

void TrailRenderer::OnEnable() {
    render::Registry<TrailRenderer>::Add(this);
    // A trail that was switched off does not draw a streak from where it was.
    points_.clear();
}
void TrailRenderer::OnDisable() { render::Registry<TrailRenderer>::Remove(this); }

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    const Vec3 here = Owner().Position();
    // Points are stored oldest first, so everything before the first one young enough has expired.
    // This runs before the emitting test so that a trail that stopped emitting still fades out.
    auto old = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born <= time; });
    points_.erase(points_.begin(), old);
    if (!emitting) return;
    // The last point is the head: it follows the object and becomes fixed once it is far enough from the one
    // before it, when a new head starts.
    if (points_.size() < 2) {
        points_.push_back({here, now});
        return;
    }
    const Point& fixed = points_[points_.size() - 2];
    // The test uses the head's position from the previous frame. With a distance of 0.05 and steps
    // of 0.02 from 0, the head moves to 0.02, 0.04, 0.06; the next frame leaves 0.06 fixed and
    // starts a head at 0.08. Replacing the head also renews its birth time.
    if (glm::length(points_.back().position - fixed.position) >= minVertexDistance)
        points_.push_back({here, now});
    else
        points_.back() = {here, now};
}

Bounds TrailRenderer::WorldBounds() const {
    std::vector<Vec3> pts;
    for (auto& p : points_) pts.push_back(p.position);
    return AroundPoints(pts, std::max(startWidth, endWidth) * widthMultiplier);
}

}  // namespace zn

namespace zn {

void RenderWatcher::OnEnable() { render::Registry<RenderWatcher>::Add(this); }
void RenderWatcher::OnDisable() { render::Registry<RenderWatcher>::Remove(this); }

void render::NotifyWillRender(const Camera& camera) {
    // A copy: a watcher may switch itself or others off.
    const std::vector<RenderWatcher*> watchers = Registry<RenderWatcher>::List();
    for (RenderWatcher* w : watchers) {
        if (!w->IsAlive() || !w->IsActiveAndEnabled()) continue;
        const SceneObject& o = w->Owner();
        if (!camera.ShowsLayer(o.Layer())) continue;
        bool drawn = false;
        // One enabled renderer is enough. Visibility here does not test the camera's view, so an
        // object outside it is still reported if its layer is shown.
        for (const Renderer* r : o.GetComponents<Renderer>()) drawn = drawn || r->IsVisible();
        if (drawn) Runtime::Guard("OnWillRenderObject", [w] { w->OnWillRenderObject(); });
    }
}

}  // namespace zn
