// The interface's drawing pass: every shown canvas in sorting order, each element with the clip and group alpha
// that the objects above it give. A canvas shown through a camera that draws off-screen draws into that camera's
// picture instead of the window.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Systems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPrivate.h"
#include "engine/ui/Visual.h"

namespace zn::systems {

namespace {

Texture* TargetOf(const Canvas& canvas) {
    if (canvas.renderMode != CanvasRenderMode::CameraView) return nullptr;
    const auto* cam = dynamic_cast<const Camera*>(canvas.camera.Get());
    return cam ? cam->TargetTexture().get() : nullptr;
}

}  // namespace

void DrawInterface() {
    Canvas::UpdateAll();
    std::vector<UiItem> items;
    for (Canvas* canvas : Canvas::ShownRoots()) {
        items.clear();
        Draw2D::DrawInto(TargetOf(*canvas));
        ui::CollectItems(*canvas, items);
        for (const UiItem& item : items) {
            if (item.state.clipped) {
                if (item.state.clip.width <= 0 || item.state.clip.height <= 0) continue;
                Draw2D::PushClip(item.state.clip);
            }
            Runtime::Guard("interface drawing", [&] {
                if (item.graphic)
                    item.graphic->Draw(item.state);
                else if (item.overlay)
                    item.overlay->DrawOverlay(item.state);
            });
            if (item.state.clipped) Draw2D::PopClip();
        }
    }
    Draw2D::DrawInto(nullptr);
}

}  // namespace zn::systems
