// The interface's drawing pass: every shown canvas in sorting order, each element with the clip and group alpha
// that the objects above it give.
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Systems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPrivate.h"
#include "engine/ui/Visual.h"

namespace zn::systems {

void DrawInterface() {
    Canvas::UpdateAll();
    std::vector<UiItem> items;
    for (Canvas* canvas : Canvas::ShownRoots()) {
        items.clear();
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
}

}  // namespace zn::systems
