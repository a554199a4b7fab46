#pragma once
// Canvases: the roots of the interface. A root canvas lays a reference canvas of 1920 x 1080 units over the window,
// scaled to match the window's width, its height or a blend of the two, so its world space is window pixels.
// Canvases draw in sorting order, lowest first; pointer events try them front to back.
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace zn {

class UiRect;

#define ZN_CANVAS_RENDER_MODE(X) X(Overlay, 0) X(CameraView, 1)
ZN_ENUM(CanvasRenderMode, int, ZN_CANVAS_RENDER_MODE)
// ScaleWithWindow matches the window's width, its height or a blend (matchHeight); Expand keeps the whole reference
// canvas in view and lets it grow along the window's longer side, so a wider screen gains room at the sides and a
// taller one above and below, and nothing laid out for the reference size falls off the screen.
#define ZN_CANVAS_SCALE_MODE(X) X(FixedScale, 0) X(ScaleWithWindow, 1) X(Expand, 2)
ZN_ENUM(CanvasScaleMode, int, ZN_CANVAS_SCALE_MODE)

// Final, so that the scene's index of components by exact type finds every canvas quickly.
class Canvas final : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("renderMode", &Canvas::renderMode)("camera", &Canvas::camera)("sortingOrder", &Canvas::sortingOrder);
        f("scaleMode", &Canvas::scaleMode)("referenceResolution", &Canvas::referenceResolution);
        f("matchHeight", &Canvas::matchHeight)("scaleFactor", &Canvas::scaleFactor);
    }

    CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
    // With a camera, the canvas shows only while that camera component is active and enabled.
    Ref<Component> camera;
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithWindow;
    Vec2 referenceResolution{1920, 1080};
    float matchHeight = 0;  // 0 matches the width, 1 the height
    float scaleFactor = 1;  // for FixedScale

    // Window pixels per canvas unit at the current window size.
    float ScaleFactor() const;
    // A canvas nested in another's rectangle only groups; the root canvas places and draws it.
    bool IsRoot() const;
    // Active, enabled and, when it names a camera, that camera is on.
    bool IsShown() const;
    Canvas& RootCanvas();

    // Sizes the root rectangle to the window and re-applies every rectangle below.
    void UpdateRoot();

    // Shown root canvases, back to front: by sorting order, ties in scene order.
    static std::vector<Canvas*> ShownRoots();
    // Brings every root canvas up to the window's size and rebuilds the layouts.
    static void UpdateAll();

    void OnCreate() override;
};

// Fades and gates a subtree: alpha multiplies down the tree (clamped to 0..1), and a group that is not
// interactable or does not block raycasts passes that on to every element below.
class CanvasGroup : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("alpha", &CanvasGroup::alpha_)("interactable", &CanvasGroup::interactable);
        f("blocksRaycasts", &CanvasGroup::blocksRaycasts)("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
    float Alpha() const;
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the groups on an object and above it.
    static float AlphaOf(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);

private:
    float alpha_ = 1;
};

// Clips the elements below to this rectangle, for drawing and for pointer hits.
class ClipArea : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>&) {}
};

}  // namespace zn
