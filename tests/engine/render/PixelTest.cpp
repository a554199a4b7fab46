#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

using namespace zn;
using zn::test::Near;

namespace {

std::shared_ptr<Material> Unlit(Color c, ShaderKind kind = ShaderKind::Unlit) {
    auto m = Material::Create(kind, "test");
    m->SetMainColor(c);
    return m;
}

MeshRenderer& FullQuad(std::shared_ptr<Material> m, float z = 0) {
    auto& o = SceneObject::Create("Quad");
    o.SetPosition({0, 0, z});
    o.SetLocalScale({2, 2, 1});
    auto& r = o.AddComponent<MeshRenderer>();
    r.shape = MeshShape::Quad;
    r.materials = {std::move(m)};
    return r;
}

// A texture whose left half is opaque white and right half has alpha 0.25.
std::shared_ptr<Texture> HalfAlpha() {
    std::vector<uint8_t> px(8 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) px[(y * 8 + x) * 4 + 3] = 64;
    auto t = Texture::FromPixels(8, 8, px.data());
    t->SetFilter(Texture::Filter::Nearest);
    return t;
}

}  // namespace

using RenderPixels = zn::test::RenderTest;

TEST_F(RenderPixels, TintGlowAndFadeShow) {
    MakeCamera();
    auto m = Unlit({1, 0, 0, 1});
    auto& r = FullQuad(m);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {1, 0, 0}));

    // The renderer's own copy changes this renderer only, and the glow adds after the tint.
    auto own = r.GetMaterial();
    EXPECT_NE(own, m);
    own->SetMainColor({0, 0, 1, 1});
    own->SetColor("_EmissionColor", {0, 0.5f, 0, 1});
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0.5f, 1}));
    EXPECT_EQ(m->GetMainColor(), Color(1, 0, 0, 1));

    // A fade bound to a material's own property name halves the quad over the black background.
    own->SetColor("_EmissionColor", Color::Clear());
    own->BindRole("_Opacity", MaterialRole::Fade);
    own->SetFloat("_Opacity", 0.5f);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0, 0.5f}, 0.03f));
}

TEST_F(RenderPixels, ExtraMaterialsDrawTheMeshAgainOnTop) {
    MakeCamera();
    auto overlay = Unlit({0, 1, 0, 0.5f});
    auto& r = FullQuad(Unlit({1, 0, 0, 1}));
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {1, 0, 0}));
    r.materials.push_back(overlay);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0.5f, 0.5f, 0}, 0.03f));
    r.materials.push_back(Unlit({0, 0, 1, 1}));
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0, 1}));
}

TEST_F(RenderPixels, CutOffDropsPixelsBelowItAndTextureOffsetMovesThePicture) {
    MakeCamera();
    auto m = Unlit({1, 1, 1, 1}, ShaderKind::Cutout);
    m->SetTexture("_MainTex", HalfAlpha());
    m->SetFloat("_Cutoff", 0.5f);
    FullQuad(m);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {1, 1, 1}));
    EXPECT_TRUE(Near(Pixel(48, 32), {0, 0, 0}));
    // Half a texture to the side swaps the halves.
    m->SetTextureOffset("_MainTex", {0.5f, 0});
    m->GetTexture("_MainTex")->SetWrap(Texture::Wrap::Repeat);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(48, 32), {1, 1, 1}));
}

TEST_F(RenderPixels, CullingMaskAndDepthOrderDecideWhatShows) {
    auto& cam = MakeCamera();
    auto& r = FullQuad(Unlit({1, 0, 0, 1}));
    r.Owner().SetLayer(3);
    cam.cullingMask = ~(1 << 3);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0, 0}));
    cam.cullingMask = -1;
    // A second camera with a higher depth that only clears depth draws its layer over the first one's picture.
    auto& top = MakeCamera();
    top.depth = 1;
    top.clearMode = CameraClear::DepthOnly;
    top.cullingMask = 1 << 5;
    top.viewport = {0.5f, 0, 0.5f, 1};
    auto& g = FullQuad(Unlit({0, 1, 0, 1}));
    g.Owner().SetLayer(5);
    cam.cullingMask = 1 << 3;
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(10, 32), {1, 0, 0}));
    EXPECT_TRUE(Near(Pixel(54, 32), {0, 1, 0}));
}

TEST_F(RenderPixels, SkyGradientFillsWhatNothingCovers) {
    auto& cam = MakeCamera();
    cam.clearMode = CameraClear::Sky;
    cam.orthographic = false;
    cam.fieldOfView = 90;
    RenderSettings::SetSkyGradient({0, 0, 1, 1}, {1, 1, 1, 1}, {1, 0, 0, 1});
    DrawFrame();
    const Color top = Pixel(32, 62), bottom = Pixel(32, 1), middle = Pixel(32, 32);
    EXPECT_GT(top.b, top.r + 0.3f);
    EXPECT_GT(bottom.r, bottom.b + 0.3f);
    EXPECT_TRUE(Near(middle, {1, 1, 1}, 0.1f));

    // A panorama: the half of the picture behind the view comes to the front with a half turn of the sky
    // material's rotation.
    std::vector<uint8_t> px(8 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = &px[static_cast<size_t>(y * 8 + x) * 4];
            const bool front = x >= 2 && x < 6;  // the middle of a panorama is straight ahead
            p[0] = front ? 255 : 0;
            p[1] = 0;
            p[2] = front ? 0 : 255;
        }
    auto sky = Material::Create(ShaderKind::Unlit, "Sky");
    sky->SetTexture("_MainTex", Texture::FromPixels(8, 4, px.data()));
    RenderSettings::SetSkyMaterial(sky);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {1, 0, 0}, 0.05f));
    sky->SetFloat("_Rotation", 180);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0, 1}, 0.05f));
    RenderSettings::SetSkyMaterial(nullptr);
}

TEST_F(RenderPixels, LitShapesFollowTheSunAndFogCoversFarOnes) {
    auto& cam = MakeCamera();
    auto m = Material::Create(ShaderKind::Lit);
    FullQuad(m);
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    auto& sun = SceneObject::Create("Sun");
    sun.AddComponent<Light>().color = Color::White();  // shines along +z, onto the quad's face
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {1, 1, 1}, 0.03f));
    sun.SetEuler({0, 180, 0});  // from behind: ambient only
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0.2f, 0.2f, 0.2f}, 0.03f));

    RenderSettings::SetFogEnabled(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor({0, 1, 0, 1});
    RenderSettings::SetFogStart(1);
    RenderSettings::SetFogEnd(2);
    cam.Owner().SetPosition({0, 0, -10});
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 1, 0}));
}

// Each fog mode thins a white shape ten units away towards the fog's black by its own curve, with and without a
// picture on the shape.
TEST_F(RenderPixels, EachFogModeThinsAFarShapeByItsOwnCurve) {
    auto& cam = MakeCamera();
    cam.Owner().SetPosition({0, 0, -10});
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    auto plain = Unlit(Color::White());
    auto pictured = Unlit(Color::White());
    pictured->SetTexture("_MainTex", Texture::FromPixels(4, 4, white.data()));
    MeshRenderer& quad = FullQuad(plain);
    RenderSettings::SetFogEnabled(true);
    RenderSettings::SetFogColor(Color::Black());
    const float d = std::sqrt(102.f);  // the camera to each corner of the quad
    const struct {
        FogMode mode;
        float start, end, density, kept;
    } cases[] = {
        {FogMode::Linear, 0, 20, 0, (20 - d) / 20},
        {FogMode::Exponential, 0, 0, 0.05f, std::exp(-0.05f * d)},
        {FogMode::ExponentialSquared, 0, 0, 0.05f, std::exp(-(0.05f * d) * (0.05f * d))},
    };
    for (const auto& c : cases)
        for (const auto& material : {plain, pictured}) {
            SCOPED_TRACE(static_cast<int>(c.mode));
            quad.materials = {material};
            RenderSettings::SetFogMode(c.mode);
            RenderSettings::SetFogStart(c.start);
            RenderSettings::SetFogEnd(c.end);
            RenderSettings::SetFogDensity(c.density);
            DrawFrame();
            EXPECT_TRUE(Near(Pixel(32, 32), {c.kept, c.kept, c.kept}, 0.02f)) << Pixel(32, 32).r << " for " << c.kept;
        }
    RenderSettings::SetFogEnabled(false);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {1, 1, 1}, 0.02f));
}

TEST_F(RenderPixels, CameraEffectsChangeThePicture) {
    auto& cam = MakeCamera();
    // Left half white, right half black: a hard edge in the middle.
    auto& o = SceneObject::Create("Half");
    o.SetPosition({-0.5f, 0, 0});
    o.SetLocalScale({1, 2, 1});
    auto& r = o.AddComponent<MeshRenderer>();
    r.shape = MeshShape::Quad;
    r.materials = {Unlit({1, 1, 1, 1})};
    DrawFrame();
    ASSERT_TRUE(Near(Pixel(31, 32), {1, 1, 1}));
    ASSERT_TRUE(Near(Pixel(33, 32), {0, 0, 0}));

    cam.effects.negative = true;
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(48, 32), {1, 1, 1}));
    cam.effects.negative = false;

    cam.effects.blur = true;
    cam.effects.blurRadius = 2;
    DrawFrame();
    const Color edge = Pixel(32, 32);
    EXPECT_GT(edge.r, 0.1f);
    EXPECT_LT(edge.r, 0.9f);
    EXPECT_TRUE(Near(Pixel(8, 32), {1, 1, 1}));  // far from the edge nothing changes
    cam.effects.blur = false;

    // Streaks towards a centre on the white side pull white into the black half, more near the centre.
    cam.effects.radialBlur = true;
    cam.effects.radialCenter = {0.25f, 0.5f};
    cam.effects.radialStrength = 0.8f;
    DrawFrame();
    const Color near = Pixel(36, 32), far = Pixel(62, 32);
    EXPECT_GT(near.r, 0.3f);
    EXPECT_GT(near.r, far.r);
    EXPECT_LT(Pixel(16, 32).r, 1.01f);
}

TEST_F(RenderPixels, EffectMaterialsPassOverThePictureInOrder) {
    auto& cam = MakeCamera();
    auto& o = SceneObject::Create("Half");  // white on the left, black on the right
    o.SetPosition({-0.5f, 0, 0});
    o.SetLocalScale({1, 2, 1});
    auto& r = o.AddComponent<MeshRenderer>();
    r.shape = MeshShape::Quad;
    r.materials = {Unlit({1, 1, 1, 1})};
    auto red = Unlit({1, 0, 0, 1});
    cam.effectMaterials = {red};
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {1, 0, 0}));
    EXPECT_TRUE(Near(Pixel(48, 32), {0, 0, 0}));

    // Half faded: half the plain picture shows through.
    red->SetFloat("_Alpha", 0.5f);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {1, 0.5f, 0.5f}));
    red->SetFloat("_Alpha", 1);

    // The offset moves the picture: the white half slides under the right side.
    red->SetTextureOffset("_MainTex", {-0.5f, 0});
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(48, 32), {1, 0, 0}));
    red->SetTextureOffset("_MainTex", {0, 0});

    // The built-in effects come first, then each material on what the one before left.
    cam.effects.negative = true;
    auto blue = Unlit({1, 1, 1, 1}, ShaderKind::Additive);  // adds the picture and blue to it
    blue->SetColor("_EmissionColor", {0, 0, 1, 1});
    cam.effectMaterials = {red, blue};
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(48, 32), {1, 0, 1}));
    cam.effects.negative = false;

    // A lit material would shade the picture by the scene's light: it is skipped, with one line however many
    // frames it stays.
    log.Expect("skips effect material");
    cam.effectMaterials = {Unlit({1, 0, 0, 1}, ShaderKind::Lit), nullptr};
    DrawFrame();
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {1, 1, 1}));
    EXPECT_EQ(log.Lines().size(), 1u);

    cam.effectMaterials.clear();
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {1, 1, 1}));
    EXPECT_TRUE(Near(Pixel(48, 32), {0, 0, 0}));
}

TEST_F(RenderPixels, ACanvasBoundToAnOffScreenCameraDrawsIntoItsPicture) {
    auto target = Texture::CreateRenderTarget(16, 16, "interface");
    auto& uiCam = MakeCamera();
    uiCam.cullingMask = 0;
    uiCam.SetTargetTexture(target);
    auto& cam = MakeCamera();
    cam.cullingMask = 0;
    auto& canvasObject = SceneObject::Create("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::CameraView;
    canvas.camera = &uiCam;
    canvas.scaleMode = CanvasScaleMode::FixedScale;
    auto& panel = SceneObject::Create("Panel", &canvasObject);
    UiRect::Of(panel).SetAnchors({0.5f, 0}, {1, 1});  // the right half
    UiRect::Of(panel).SetSizeDelta({0, 0});
    panel.AddComponent<Image>().SetColor({0, 1, 0, 1});
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(48, 32), {0, 0, 0}));
    target->ReadBack();
    EXPECT_TRUE(Near(target->PixelAt(12, 8), {0, 1, 0}));
    EXPECT_TRUE(Near(target->PixelAt(3, 8), {0, 0, 0}));

    // Bound to a camera that draws into the window, the canvas is over the window as before.
    canvas.camera = &cam;
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(48, 32), {0, 1, 0}));
    EXPECT_TRUE(Near(Pixel(16, 32), {0, 0, 0}));
}

TEST_F(RenderPixels, AnOffScreenCameraFeedsASprite) {
    auto target = Texture::CreateRenderTarget(16, 16, "feed");
    auto& feedCam = MakeCamera();
    feedCam.background = {0, 1, 0, 1};
    feedCam.cullingMask = 0;
    feedCam.SetTargetTexture(target);
    auto& cam = MakeCamera();
    cam.cullingMask = 1;
    auto& s = SceneObject::Create("Screen");
    auto& sr = s.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Whole(target);
    sr.sprite->pixelsPerUnit = 8;  // 2 × 2 units: the whole view
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 1, 0}));
    target->ReadBack();
    EXPECT_TRUE(Near(target->PixelAt(3, 3), {0, 1, 0}));
}

TEST_F(RenderPixels, InterfaceQuadsFillAndClip) {
    const Rect whole{0, 0, 64, 64};
    const Rect uv{0, 0, 1, 1};
    Overlay::Set([&] {
        Draw2D::Filled(whole, nullptr, uv, {1, 0, 0, 1}, Draw2D::FillMethod::Horizontal, 0.25f, 0, false);
        Draw2D::PushClip({0, 40, 64, 24});
        Draw2D::PushClip({0, 0, 32, 64});  // nested: only the top left quarter is left
        Draw2D::Quad(whole, nullptr, uv, {0, 0, 1, 1});
        Draw2D::PopClip();
        Draw2D::PopClip();
        Draw2D::Filled({0, 0, 64, 32}, nullptr, uv, {0, 1, 0, 1}, Draw2D::FillMethod::Radial360, 0.25f, 2, true);
    });
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(10, 35), {1, 0, 0}));  // inside the quarter fill, below the clip
    EXPECT_TRUE(Near(Pixel(20, 35), {0, 0, 0}));  // beyond the fill
    EXPECT_TRUE(Near(Pixel(10, 50), {0, 0, 1}));  // inside both clips
    EXPECT_TRUE(Near(Pixel(50, 50), {0, 0, 0}));  // clipped away by the inner clip
    // A clockwise quarter from the top of the lower half covers its upper right part only.
    EXPECT_TRUE(Near(Pixel(40, 28), {0, 1, 0}));
    EXPECT_TRUE(Near(Pixel(20, 28), {0, 0, 0}));
    EXPECT_TRUE(Near(Pixel(40, 4), {0, 0, 0}));
    Overlay::Set(nullptr);
}

TEST_F(RenderPixels, SlicedQuadsKeepTheirBordersAndRotatedQuadsTurn) {
    // A 3 × 3 picture: red frame, green middle. Sliced, the frame stays 8 pixels wide.
    std::vector<uint8_t> px(3 * 3 * 4, 255);
    for (int i = 0; i < 9; ++i) {
        uint8_t* p = &px[static_cast<size_t>(i) * 4];
        p[0] = i == 4 ? 0 : 255;
        p[1] = i == 4 ? 255 : 0;
        p[2] = 0;
    }
    auto tex = Texture::FromPixels(3, 3, px.data());
    tex->SetFilter(Texture::Filter::Nearest);
    Overlay::Set([&] {
        Draw2D::Sliced({0, 0, 64, 32}, tex.get(), {0, 0, 1, 1}, {1, 1, 1, 1}, 8, Color::White());
        Draw2D::RotatedQuad({12, 44, 40, 8}, 90, nullptr, {0, 0, 1, 1}, {0, 0, 1, 1});
    });
    DrawFrame();
    Overlay::Set(nullptr);
    EXPECT_TRUE(Near(Pixel(4, 16), {1, 0, 0}));
    EXPECT_TRUE(Near(Pixel(12, 16), {0, 1, 0}));
    EXPECT_TRUE(Near(Pixel(52, 16), {0, 1, 0}));
    EXPECT_TRUE(Near(Pixel(60, 16), {1, 0, 0}));
    EXPECT_TRUE(Near(Pixel(32, 4), {1, 0, 0}));
    // Turned a quarter, the 40 × 8 bar stands upright about its centre (32, 48).
    EXPECT_TRUE(Near(Pixel(32, 62), {0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(32, 34), {0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(16, 48), {0, 0, 0}));
}

TEST_F(RenderPixels, InterfaceTextIsAlignedInItsBox) {
    TextStyle style;
    style.font = Font::Get(16);
    style.align = TextStyle::Align::Right;
    style.valign = TextStyle::VAlign::Bottom;
    Overlay::Set([&] { Draw2D::Text({0, 0, 64, 64}, "<color=#00ff00>ab</color>", style); });
    DrawFrame();
    Overlay::Set(nullptr);
    // Green strokes only in the bottom right corner.
    int left = 0, right = 0, top = 0;
    auto px = Window::ReadPixels(0, 0, kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const uint8_t* p = &px[static_cast<size_t>(y * kSize + x) * 4];
            if (p[1] < 128) continue;
            EXPECT_LT(p[0], 64);
            (x < 32 ? left : right)++;
            if (y > 32) ++top;
        }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_GT(right, 10);
}

TEST_F(RenderPixels, PicturesSurviveTheWindowBeingOpenedAgain) {
    MakeCamera();
    const uint8_t red[4] = {255, 0, 0, 255};
    auto m = Unlit(Color::White());
    m->SetTexture("_MainTex", Texture::FromPixels(1, 1, red));
    FullQuad(m);
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {1, 0, 0}));
    Window::Close();
    Window::Options o;
    o.width = o.height = kSize;
    o.hidden = true;
    ASSERT_TRUE(Window::Open(o));
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(32, 32), {1, 0, 0}));
}

TEST_F(RenderPixels, ARequestedResolutionIsTheRenderSize) {
    auto& cam = MakeCamera();
    cam.background = {0, 0, 1, 1};
    Window::RequestResolution(32, 16, false);
    EXPECT_EQ(Window::Size(), IVec2(32, 16));
    EXPECT_EQ(cam.PixelRect().width, 32);
    DrawFrame();
    EXPECT_EQ(Window::ReadPixels(0, 0, 32, 16).size(), 32u * 16u * 4u);
    EXPECT_TRUE(Near(Pixel(31, 15), {0, 0, 1}));
    // Window points count from the top left, render points from the bottom left.
    const Vec2 topLeft = Window::WindowToRender({0, 0});
    EXPECT_TRUE(NearlyEqual(topLeft, {0, 16}, 1e-3f)) << topLeft.x << " " << topLeft.y;
    Window::Present();

    // Asked for before the window opens, the resolution still holds once it is open.
    Window::Close();
    Window::RequestResolution(20, 10, false);
    Window::Options o;
    o.hidden = true;
    ASSERT_TRUE(Window::Open(o));
    EXPECT_EQ(Window::Size(), IVec2(20, 10));
}

TEST_F(RenderPixels, ACameraCanBeCapturedOnItsOwn) {
    auto& cam = MakeCamera();
    cam.viewport = {0, 0, 0.5f, 1};  // 32 × 64
    FullQuad(Unlit({1, 0, 1, 1}));
    auto shot = cam.Capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 32);
    EXPECT_EQ(shot->Height(), 64);
    EXPECT_TRUE(Near(shot->PixelAt(16, 32), {1, 0, 1}));
    EXPECT_EQ(cam.TargetTexture(), nullptr);
    EXPECT_EQ(cam.viewport, Vec4(0, 0, 0.5f, 1));
}

TEST_F(RenderPixels, ScreenshotsAreWrittenOnlyAfterAFrameWasDrawn) {
    const std::string path = ::testing::TempDir() + "/shot.png";
    EXPECT_FALSE(Window::SaveScreenshot(path));
    MakeCamera().background = {1, 0, 0, 1};
    DrawFrame();
    ASSERT_TRUE(Window::SaveScreenshot(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto t = Texture::Decode(bytes, "shot");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Width(), kSize);
    EXPECT_TRUE(Near(t->PixelAt(5, 5), {1, 0, 0}));
}

TEST_F(RenderPixels, SpritesLinesTrailsTextAndParticlesShow) {
    MakeCamera();
    // A sprite with a flipped picture: left red, right green in the picture, so green on the left.
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255};
    auto tex = Texture::FromPixels(2, 1, px.data());
    tex->SetFilter(Texture::Filter::Nearest);
    auto& so = SceneObject::Create("Sprite");
    so.SetPosition({0, 0.5f, 0});
    auto& sr = so.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Whole(tex);
    sr.sprite->pixelsPerUnit = 2;  // 1 × 0.5 units
    sr.flipX = true;
    auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    line.points = {{-1, -0.5f, 0}, {1, -0.5f, 0}};
    line.startWidth = line.endWidth = 0.2f;
    line.startColor = line.endColor = {0, 0, 1, 1};
    DrawFrame();
    EXPECT_TRUE(Near(Pixel(24, 48), {0, 1, 0}));
    EXPECT_TRUE(Near(Pixel(40, 48), {1, 0, 0}));
    EXPECT_TRUE(Near(Pixel(32, 16), {0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(32, 30), {0, 0, 0}));
    so.SetActive(false);
    line.SetEnabled(false);

    auto& mover = SceneObject::Create("Mover");
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.startColor = trail.endColor = {1, 1, 0, 1};
    trail.startWidth = trail.endWidth = 0.3f;
    trail.time = 5;
    for (int i = 0; i <= 10; ++i) {
        mover.SetPosition({-0.8f + 0.16f * static_cast<float>(i), 0.6f, 0});
        DrawFrame();
    }
    EXPECT_TRUE(Near(Pixel(16, 51), {1, 1, 0}));  // where the object was a while ago
    mover.SetActive(false);

    auto& label = SceneObject::Create("Label").AddComponent<TextLabel>();
    label.text = "88";
    label.fontSize = 40;
    label.pixelsPerUnit = 32;  // glyph pixels to screen pixels one to one at this camera
    auto& sparks = SceneObject::Create("Sparks");
    sparks.SetPosition({0, -0.6f, 0});
    auto& ps = sparks.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.startSpeed = 0;
    ps.startSize = 0.5f;
    ps.shape = ParticleShape::Point;
    ps.rateOverTime = 0;
    ps.Play();
    ps.Emit(3);
    DrawFrame();
    auto rows = Window::ReadPixels(16, 24, 32, 16);
    int lit = 0;
    for (size_t i = 0; i < rows.size(); i += 4) lit += rows[i] > 128;
    EXPECT_GT(lit, 20);  // strokes of the digits
    EXPECT_LT(lit, 32 * 16 - 20);
    EXPECT_GT(Pixel(32, 13).r, 0.5f);  // the particles' glow
}
