/*
 * Fits root canvases to the window and flattens a canvas's object tree into a list of items to
 * draw and hit. UpdateAll sizes each enabled root through UpdateRoot and then rebuilds its layout;
 * ScaleFactor supplies the scale both there and in CollectItems. CollectItems starts Walk, which
 * goes parent before child, so later items lie in front of earlier ones. Alpha, clipping and
 * raycast blocking travel down that walk by value, while CanvasGroup's static queries climb from
 * an object to the top instead.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Fields.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPrivate.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

namespace zn {

// Sizes a new root at once instead of at the next UpdateAll; for a nested canvas UpdateRoot
// returns without doing anything.
void Canvas::OnCreate() {
    UiRect::Of(Owner());
    UpdateRoot();
}

// A nested canvas ignores its own scale settings and answers with the factor of the root above it.
float Canvas::ScaleFactor() const {
    if (!IsRoot()) {
        for (SceneObject* o = Owner().Parent(); o; o = o->Parent())
            if (auto* c = o->GetComponent<Canvas>(); c && c->IsRoot()) return c->ScaleFactor();
    }
    // UpdateRoot divides by this result, so a zero or negative factor falls back to 1.
    if (scaleMode == CanvasScaleMode::FixedScale) return scaleFactor > 0 ? scaleFactor : 1.f;
    const IVec2 size = Window::Size();
    // Without this, a window or reference side of zero would reach the division or the logarithm
    // below.
    if (size.x <= 0 || size.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    // A blend in log space, so that matching halfway between a wide and a tall window treats both alike.
    const float logW = std::log2(static_cast<float>(size.x) / referenceResolution.x);
    const float logH = std::log2(static_cast<float>(size.y) / referenceResolution.y);
    // The smaller ratio wins: a 1920 x 540 window with a 1920 x 1080 reference gives logs 0 and
    // -1, so the factor is 0.5 and the canvas becomes 3840 x 1080 units.
    if (scaleMode == CanvasScaleMode::Expand) return std::exp2(std::min(logW, logH));
    const float m = Clamp01(matchHeight);
    // For the same 1920 x 540 window, a match of 0.5 gives 2^-0.5, about 0.71.
    return std::exp2(logW + (logH - logW) * m);
}

// Asks only whether a canvas component exists above, not whether it is enabled.
bool Canvas::IsRoot() const {
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    // A nonzero generation means a camera was named. If that reference no longer resolves, the
    // canvas hides rather than showing as if it had no camera.
    if (renderMode == CanvasRenderMode::CameraView && camera.RawGeneration() != 0)
        return camera && camera->IsActiveAndEnabled();
    return true;
}

// The loop runs on to the top without stopping, so the last canvas found is the outermost.
Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

// Dividing the window size by the scale cancels the object's own scale. A 1280 x 720 window at
// factor 2/3 gives a rectangle of 1920 x 1080 units centred at (640, 360).
void Canvas::UpdateRoot() {
    if (!IsRoot()) return;
    const IVec2 window = Window::Size();
    const float s = ScaleFactor();
    SceneObject& o = Owner();
    const Vec3 center(static_cast<float>(window.x) * 0.5f, static_cast<float>(window.y) * 0.5f, 0.f);
    // Compared first, so that an unchanged window does not write the transform again.
    if (o.Position() != center) o.SetPosition(center);
    if (o.LocalScale() != Vec3(s, s, 1)) o.SetLocalScale({s, s, 1});
    UiRect& r = UiRect::Of(o);
    r.DriveRootSize(Vec2(static_cast<float>(window.x), static_cast<float>(window.y)) / s);
    r.Apply();
}

namespace {
std::vector<Canvas*> AllCanvases() {
    std::vector<Canvas*> out;
    // The cast needs no check because Canvas is final and the search is for exactly that type.
    for (Component* c : Scene::FindComponents(ComponentType::Of<Canvas>())) out.push_back(static_cast<Canvas*>(c));
    return out;
}
}  // namespace

std::vector<Canvas*> Canvas::ShownRoots() {
    std::vector<Canvas*> out;
    for (Canvas* c : AllCanvases())
        if (c->IsRoot() && c->IsShown()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// The root is sized before its layout is rebuilt, since the layout depends on that size. The test
// is not IsShown, so a canvas whose camera is off still stays up to date.
void Canvas::UpdateAll() {
    for (Canvas* c : AllCanvases())
        if (c->IsRoot() && c->IsActiveAndEnabled()) {
            c->UpdateRoot();
            LayoutRebuilder::ForceRebuild(UiRect::Of(c->Owner()));
        }
}

// ---- Groups ----

float CanvasGroup::Alpha() const { return std::isnan(alpha_) ? 0.f : std::clamp(alpha_, 0.f, 1.f); }
// NaN needs its own case because std::clamp would hand it back unchanged; it becomes 0, fully
// transparent. Alpha() repeats the test because the described field can be set without passing
// through here.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f); }

namespace {
// Visits enabled groups from the object upwards. A group that ignores its parents ends the climb
// only after the other groups on the same object have been visited.
template <class F>
void WalkGroups(const SceneObject& object, F f) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            f(*g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

// Groups multiply: 0.5 on the object and 0.5 on its parent give 0.25. With no groups the result is
// 1.
float CanvasGroup::AlphaOf(const SceneObject& object) {
    float a = 1;
    WalkGroups(object, [&](CanvasGroup& g) { a *= std::clamp(g.Alpha(), 0.f, 1.f); });
    return a;
}
bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool yes = true;
    WalkGroups(object, [&](CanvasGroup& g) { yes = yes && g.interactable; });
    return yes;
}

// ---- The walk ----

namespace ui {

// Rectangles that do not meet give zero size, never a negative one: spans 0..10 and 20..30 yield x
// = 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// All four edges count as inside, so a point on a shared edge lies in both rectangles.
bool Contains(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

namespace {

// Separate bits, since one class can be several of these at once.
enum Kind : uint8_t { kGraphic = 1, kOverlay = 2, kGroup = 4, kMask = 8, kScroll = 16, kCanvas = 32 };

// What a component is to the walk, worked out once per component class: the walk runs for every hit test.
uint8_t KindOf(const Component& c) {
    static std::unordered_map<const ComponentType*, uint8_t> cache;
    // Classes that are nothing to the walk are cached as 0 too, so the casts run only for the
    // first component of each class.
    auto [it, fresh] = cache.try_emplace(&c.Type(), 0);
    if (fresh) {
        uint8_t k = 0;
        if (dynamic_cast<const Visual*>(&c)) k |= kGraphic;
        if (dynamic_cast<const UiOverlay*>(&c)) k |= kOverlay;
        if (dynamic_cast<const CanvasGroup*>(&c)) k |= kGroup;
        if (dynamic_cast<const ClipArea*>(&c)) k |= kMask;
        if (dynamic_cast<const ScrollRect*>(&c)) k |= kScroll;
        if (dynamic_cast<const Canvas*>(&c)) k |= kCanvas;
        it->second = k;
    }
    return it->second;
}

// Passed by value, so what one child changes never reaches its siblings.
struct WalkState {
    UiDrawState draw;
    bool blocks = true;
    const ScrollRect* parentScroll = nullptr;
};

void Walk(SceneObject& o, WalkState st, std::vector<UiItem>& out, bool isRoot) {
    if (!o.ActiveInHierarchy()) return;
    bool reset = false, clips = false;
    float groupAlpha = 1;
    bool groupBlocks = true;
    const ScrollRect* scroll = nullptr;
    // Marks where this object's own items start, for dropping them or filling in their state
    // later.
    const size_t first = out.size();
    for (auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        const uint8_t kind = KindOf(*c);
        if (!kind) continue;
        // A nested canvas that is switched off hides what is below it.
        if ((kind & kCanvas) && !isRoot && !c->Enabled()) {
            // Drops the items from components listed before the canvas.
            out.resize(first);
            return;
        }
        // Must follow the canvas test above, or a disabled nested canvas would be skipped like any
        // other component and its children would still appear.
        if (!c->Enabled()) continue;
        if (kind & kGroup) {
            auto& g = static_cast<const CanvasGroup&>(*c);
            groupAlpha *= g.Alpha();
            groupBlocks = groupBlocks && g.blocksRaycasts;
            reset = reset || g.ignoreParentGroups;
        }
        if (kind & kMask) clips = true;
        if (kind & kScroll) {
            scroll = static_cast<const ScrollRect*>(c.get());
            // With a viewport set, the clipping is left to that object, which the walk recognises
            // when it reaches it as a direct child.
            if (!scroll->viewport) clips = true;
        }
        if (kind & (kGraphic | kOverlay)) {
            UiItem item;
            if (kind & kGraphic)
                item.graphic = static_cast<const Visual*>(c.get());
            else
                item.overlay = dynamic_cast<const UiOverlay*>(c.get());
            out.push_back(item);
        }
    }
    if (st.parentScroll && st.parentScroll->viewport && &st.parentScroll->viewport->Owner() == &o) clips = true;
    // Applied after all components are seen, so a group counts wherever it stands in the list.
    // Inherited 0.5 with an own 0.8 gives 0.4, or 0.8 when parent groups are ignored.
    st.draw.alpha = (reset ? 1.f : st.draw.alpha) * groupAlpha;
    st.blocks = (reset ? true : st.blocks) && groupBlocks;
    // Filled in before this object's own clip is added, so a clipping object is cut by its
    // ancestors but not by itself.
    for (size_t i = first; i < out.size(); ++i) {
        out[i].state = st.draw;
        out[i].blocksRaycasts = st.blocks;
    }

    if (clips) {
        if (auto* r = UiRect::Find(o)) {
            const Rect mine = r->ScreenRect();
            st.draw.clip = st.draw.clipped ? Intersect(st.draw.clip, mine) : mine;
            st.draw.clipped = true;
        }
    }
    st.parentScroll = scroll;
    // Children may be added or removed by callbacks elsewhere, never during this walk.
    for (SceneObject* child : o.Children()) Walk(*child, st, out, false);
}

}  // namespace

// Appends to the list without clearing it.
void CollectItems(Canvas& canvas, std::vector<UiItem>& out) {
    WalkState st;
    st.draw.scale = canvas.ScaleFactor();
    Walk(canvas.Owner(), st, out, true);
}

}  // namespace ui
}  // namespace zn
