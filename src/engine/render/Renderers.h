#pragma once
// What the cameras draw: built-in shapes, world sprites, world text, lines and trails. A renderer draws while
// it is enabled and its object is active; its object's layer decides which cameras see it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/AssetField.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace zn {

template <>
struct FieldTypeOf<std::shared_ptr<Sprite>> {
    using Type = detail::AssetType<Sprite>;
};
template <>
struct FieldTypeOf<std::shared_ptr<Texture>> {
    using Type = detail::AssetType<Texture>;
};

// Text alignment by name in scene files.
inline const EnumInfo& ZnEnumInfo(TextStyle::Align) {
    static const EnumInfo info("Align", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
    return info;
}

class Renderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;
    int sortingOrder = 0;  // among blended things: higher draws later

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("materials", &Renderer::materials)("sortingOrder", &Renderer::sortingOrder);
    }

    // The first material as shared with others; setting it replaces the first slot.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials; }
    // This renderer's own copy of the first material, made on first use, so that changing it changes no other
    // renderer. An empty list gets a default material first.
    std::shared_ptr<Material> GetMaterial();
    std::vector<std::shared_ptr<Material>> GetMaterials();  // own copies of every slot

    virtual Bounds WorldBounds() const = 0;
    bool IsVisible() const { return IsActiveAndEnabled(); }

protected:
    virtual std::shared_ptr<Material> DefaultMaterial() const;
};

#define ZN_MESH_SHAPE(X) \
    X(Cube, 0) X(Sphere, 1) X(Cylinder, 2) X(Capsule, 3) X(Quad, 4) X(Plane, 5) X(Cone, 6) X(Wedge, 7)
ZN_ENUM(MeshShape, int, ZN_MESH_SHAPE)

// A flat-shaded built-in shape of unit size (a quad faces -z towards the camera, a plane faces up and is
// 10 × 10). Every material in the list draws the shape; the ones after the first are overlays drawn on top.
class MeshRenderer : public Renderer {
public:
    MeshShape shape = MeshShape::Cube;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Renderer::DescribeFields(f);
        f("shape", &MeshRenderer::shape);
    }
    Bounds WorldBounds() const override;
    static Bounds LocalBounds(MeshShape shape);
    void OnEnable() override;
    void OnDisable() override;
};

// A picture in the world, sized by its pixels per unit, placed by its pivot.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Renderer::DescribeFields(f);
        f("sprite", &SpriteRenderer::sprite)("color", &SpriteRenderer::color)("flipX", &SpriteRenderer::flipX)(
            "flipY", &SpriteRenderer::flipY);
    }
    Bounds WorldBounds() const override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;
};

// Text in world space, for damage numbers and labels over heads. It lies in its object's x-y plane, facing -z;
// `faceCamera` turns it towards the camera instead.
class TextLabel : public Renderer {
public:
    std::string text;
    int fontSize = 32;          // glyph pixels
    float pixelsPerUnit = 100;  // glyph pixels in one world unit
    Color color = Color::White();
    TextStyle::Align align = TextStyle::Align::Center;
    bool faceCamera = false;
    bool richText = true;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Renderer::DescribeFields(f);
        f("text", &TextLabel::text)("fontSize", &TextLabel::fontSize)("pixelsPerUnit", &TextLabel::pixelsPerUnit)(
            "color", &TextLabel::color)("align", &TextLabel::align)("faceCamera", &TextLabel::faceCamera)(
            "richText", &TextLabel::richText);
    }
    Bounds WorldBounds() const override;
    Vec2 Size() const;  // world units
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;
};

// A component that hears when a camera is about to draw its object: once for each camera that draws a frame while
// one of the object's renderers is visible on a layer the camera shows.
class RenderWatcher : public Component {
public:
    virtual void OnWillRenderObject() {}
    void OnEnable() override;
    void OnDisable() override;
};

class Camera;
namespace render {
// Tells the watchers of what the camera is about to draw; drawing calls it for each camera.
void NotifyWillRender(const Camera& camera);
}  // namespace render

// A ribbon through points that turns its face to the camera; width and colour run from start to end.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Renderer::DescribeFields(f);
        f("points", &LineRenderer::points)("useWorldSpace", &LineRenderer::useWorldSpace)("loop", &LineRenderer::loop)(
            "startWidth", &LineRenderer::startWidth)("endWidth", &LineRenderer::endWidth)(
            "startColor", &LineRenderer::startColor)("endColor", &LineRenderer::endColor);
    }
    void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int n) {
        points.resize(static_cast<size_t>(std::max(n, 0)), points.empty() ? Vec3{0} : points.back());
    }
    Vec3 GetPosition(int i) const { return At(points, i); }
    void SetPosition(int i, Vec3 p) { At(points, i) = p; }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    std::vector<Vec3> WorldPoints() const;
    Bounds WorldBounds() const override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;
};

// A ribbon left behind a moving object; each point lives `time` seconds. The width is widthMultiplier times a
// curve of keys (age 0..1, width) or, without keys, startWidth to endWidth.
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float startWidth = 0.2f, endWidth = 0;
    float widthMultiplier = 1;
    std::vector<Vec2> widthCurve;
    Color startColor = Color::White(), endColor = Color::Clear();
    float minVertexDistance = 0.05f;
    bool emitting = true;

    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Renderer::DescribeFields(f);
        f("time", &TrailRenderer::time)("startWidth", &TrailRenderer::startWidth)("endWidth", &TrailRenderer::endWidth)(
            "widthMultiplier", &TrailRenderer::widthMultiplier)("widthCurve", &TrailRenderer::widthCurve)(
            "startColor", &TrailRenderer::startColor)("endColor", &TrailRenderer::endColor)(
            "minVertexDistance", &TrailRenderer::minVertexDistance)("emitting", &TrailRenderer::emitting);
    }
    struct Point {
        Vec3 position;
        double born;
    };
    const std::vector<Point>& Points() const { return points_; }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    void Clear() { points_.clear(); }
    float WidthAt(float age01) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Bounds WorldBounds() const override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<Point> points_;
};

}  // namespace zn
