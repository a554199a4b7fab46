// One drawn frame of a busy scene at 1280 × 720 on the software renderer: 1,000 visible shapes, 2,000
// particles and 200 interface elements (a canvas with 100 images and 100 labels in a grid). The budget is 16 ms a
// frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

namespace {

using namespace zn;

// The low three bits of parts choose the groups, so 7 is 1 + 2 + 4. The camera, light and fog are
// made for every value, which makes 0 the cost of the empty scene to compare the others with.
void BuildBusyScene(int parts) {
    auto& cam = SceneObject::Create("Camera");
    cam.SetPosition({0, 0, -30});
    cam.AddComponent<Camera>().clearMode = CameraClear::Sky;
    SceneObject::Create("Sun").AddComponent<Light>();
    RenderSettings::SetFogEnabled(true);
    std::vector<std::shared_ptr<Material>> palette;
    for (int i = 0; i < 6; ++i) {
        auto m = Material::Create(ShaderKind::Lit);
        // The six colours run from red 0.2 and blue 0.8 to red 0.85 and blue 0.3.
        m->SetMainColor({0.2f + 0.13f * static_cast<float>(i), 0.5f, 0.8f - 0.1f * static_cast<float>(i), 1});
        palette.push_back(m);
    }
    const MeshShape shapes[] = {MeshShape::Cube,    MeshShape::Sphere, MeshShape::Cylinder,
                                MeshShape::Capsule, MeshShape::Cone,   MeshShape::Wedge};
    for (int i = 0; i < ((parts & 1) ? 1000 : 0); ++i) {
        auto& o = SceneObject::Create("Shape");
        // Rows of 40, in 25 rows, with the depth cycling through seven planes: shape 999 stands at
        // 39 - 20 = 19 across, 24 - 12 = 12 up and 5 deep.
        o.SetPosition(
            {static_cast<float>(i % 40) - 20.f, static_cast<float>(i / 40) - 12.f, static_cast<float>(i % 7)});
        o.SetLocalScale(Vec3{0.6f});
        auto& r = o.AddComponent<MeshRenderer>();
        r.shape = shapes[i % 6];
        // The shapes share the six materials instead of owning one each. Both lists have six
        // entries, so a given kind of shape keeps the same colour throughout.
        r.materials = {palette[static_cast<size_t>(i) % palette.size()]};
    }
    for (int i = 0; i < ((parts & 2) ? 4 : 0); ++i) {
        auto& o = SceneObject::Create("Sparks");
        o.SetPosition({static_cast<float>(i) * 8.f - 12.f, 0, -5});
        auto& ps = o.AddComponent<ParticleSystem>();
        // At 500 a second and a life of one second each system levels off at 500, which is also
        // its cap; four systems give the 2,000. Changing one of the three values alone can change
        // that count.
        ps.rateOverTime = 500;
        ps.startLifetime = 1;
        ps.maxParticles = 500;
        ps.startSize = 0.3f;
    }
    if (parts & 4) {
        // A grid of 100 cells, each a half-transparent image under a label: 200 toolkit elements.
        auto& canvasObject = SceneObject::Create("Canvas");
        canvasObject.AddComponent<Canvas>();
        auto& grid = canvasObject.AddComponent<GridLayoutGroup>();
        // Ten columns with nine gaps take 10 × 150 + 9 × 40 = 1,860 units across, and ten rows
        // take 10 × 120 + 9 × 20 = 1,380 down.
        grid.cellSize = {150, 120};
        grid.spacing = {40, 20};
        grid.constraint = GridConstraint::FixedColumnCount;
        grid.constraintCount = 10;
        for (int i = 0; i < 100; ++i) {
            auto& cell = SceneObject::Create("Cell", &canvasObject);
            UiRect::Of(cell);
            cell.AddComponent<Image>().SetColor({1, 1, 1, 0.5f});
            auto& label = SceneObject::Create("Label", &cell);
            UiRect& r = UiRect::Of(label);
            // Anchors at opposite corners with no extra size stretch the label over its whole
            // cell, so the centred text sits in the middle of the image.
            r.SetAnchors(Vec2(0), Vec2(1));
            r.SetSizeDelta(Vec2(0));
            auto& text = label.AddComponent<Text>();
            text.text = "Item " + std::to_string(i);
            text.fontSize = 28;
            text.alignment = TextAlign::MiddleCenter;
        }
    }
}

void BM_BusyFrame(benchmark::State& state) {
    // Set before the window opens, as SDL reads it when its video starts. The final 0 keeps a
    // driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    RegisterEngineComponents();
    Window::Options o;
    o.hidden = true;
    if (!Window::Open(o)) {
        state.SkipWithError("no window");
        return;
    }
    BuildBusyScene(static_cast<int>(state.range(0)));
    Runtime::Frames(60);  // particles reach their steady count
    for (auto _ : state) {
        // A fixed step advances the scene equally in each iteration, however long the drawing
        // takes.
        Runtime::Frame(1.0 / 60.0, true);
        benchmark::DoNotOptimize(Window::ReadPixel(0, 0));  // waits for the frame to be finished
    }
    // Each argument builds its own scene, so this one is cleared or its objects would add to the
    // next run's load. It goes while the window is still open.
    Scene::Clear();
    Window::Close();
}
// 7: everything; 1 shapes, 2 particles, 4 interface elements alone.
BENCHMARK(BM_BusyFrame)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
