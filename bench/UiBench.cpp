// The interface's per-frame costs: hit tests over a full screen of elements, and rebuilding a long list.
#include <benchmark/benchmark.h>

#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Events.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

using namespace zn;

namespace {

SceneObject& MakeCanvas() {
    Window::RequestResolution(1920, 1080, false);
    SceneObject& o = SceneObject::Create("Canvas");
    o.AddComponent<Canvas>();
    return o;
}

// A grid of 40 x 12 images, one group of four per cell of a coarser grid, as a crowded menu page has.
void BM_RaycastOverAFullPage(benchmark::State& state) {
    static SceneObject& canvas = MakeCanvas();
    static bool built = false;
    if (!built) {
        built = true;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 40; ++x) {
                SceneObject& o = SceneObject::Create("cell", &canvas);
                UiRect& r = UiRect::Of(o);
                r.SetAnchors(Vec2(0), Vec2(0));
                r.SetSizeDelta({44, 84});
                r.SetAnchoredPosition({24.f + 48.f * static_cast<float>(x), 45.f + 90.f * static_cast<float>(y)});
                o.AddComponent<Image>();
            }
    }
    float x = 0;
    for (auto _ : state) {
        x = x > 1900 ? 0 : x + 37;
        benchmark::DoNotOptimize(UiEvents::RaycastTop({x, 500}));
    }
}
BENCHMARK(BM_RaycastOverAFullPage);

// A scrolled list of 200 rows of three elements, laid out by a column with a fitter.
void BM_RebuildLongList(benchmark::State& state) {
    static SceneObject& canvas = MakeCanvas();
    static UiRect* list = nullptr;
    if (!list) {
        SceneObject& o = SceneObject::Create("list", &canvas);
        list = &UiRect::Of(o);
        list->SetSizeDelta({600, 100});
        auto& v = o.AddComponent<VerticalLayoutGroup>();
        v.spacing = 4;
        v.childForceExpandHeight = false;
        o.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 200; ++i) {
            SceneObject& row = SceneObject::Create("row", &o);
            UiRect::Of(row);
            row.AddComponent<LayoutElement>().preferredHeight = 80;
            auto& h = row.AddComponent<HorizontalLayoutGroup>();
            h.childForceExpandWidth = false;
            for (int k = 0; k < 3; ++k) {
                SceneObject& cell = SceneObject::Create("cell", &row);
                UiRect::Of(cell);
                cell.AddComponent<LayoutElement>().preferredWidth = 150;
                cell.AddComponent<Image>();
            }
        }
    }
    for (auto _ : state) LayoutRebuilder::ForceRebuild(*list);
}
BENCHMARK(BM_RebuildLongList);

}  // namespace
