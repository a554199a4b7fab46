#pragma once
// Inside the interface toolkit: the walk over a canvas that drawing and pointer hits share.
#include <vector>

#include "engine/core/Math.h"

namespace zn {

class Canvas;
class Component;
class Visual;
class SceneObject;

// What the groups and clips above an element make of it.
struct UiDrawState {
    float alpha = 1;
    float scale = 1;  // window pixels per canvas unit
    bool clipped = false;
    Rect clip;  // window pixels
};

// Components that draw something besides graphics (a text field's caret).
class UiOverlay {
public:
    virtual ~UiOverlay() = default;
    virtual void DrawOverlay(const UiDrawState& state) const = 0;
};

struct UiItem {
    const Visual* graphic = nullptr;
    const UiOverlay* overlay = nullptr;
    UiDrawState state;
    bool blocksRaycasts = true;
};

namespace ui {
// Elements of a shown canvas in drawing order (back to front).
void CollectItems(Canvas& canvas, std::vector<UiItem>& out);
Rect Intersect(const Rect& a, const Rect& b);
bool Contains(const Rect& r, Vec2 p);
}  // namespace ui

}  // namespace zn
