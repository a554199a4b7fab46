// What works without a window: projections, particle lives, text layout, materials and pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Check.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"

using namespace zn;

namespace {

// The camera's object stays in the scene after the call; tests reach it through Owner() to turn,
// deactivate or destroy it.
Camera& CameraAt(Vec3 pos, bool ortho) {
    auto& o = SceneObject::Create("Camera");
    o.SetPosition(pos);
    auto& c = o.AddComponent<Camera>();
    c.orthographic = ortho;
    return c;
}

}  // namespace

TEST(RenderProjection, WorldAndScreenPointsRoundTripBothWays) {
    // With no window the size falls back to 1280 × 720. The pixel numbers in the projection tests
    // rest on that, so an open window would break them.
    ASSERT_FALSE(Window::IsOpen());
    ASSERT_EQ(Window::Size(), IVec2(1280, 720));
    for (bool ortho : {false, true}) {
        auto& cam = CameraAt({1, 2, -10}, ortho);
        cam.Owner().SetEuler({0, 20, 0});
        // The point straight ahead lands in the middle of the screen at its distance.
        const Vec3 ahead = cam.Owner().Position() + cam.Owner().Forward() * 7.f;
        const Vec3 s = cam.WorldToScreenPoint(ahead);
        EXPECT_NEAR(s.x, 640, 1e-2) << ortho;
        EXPECT_NEAR(s.y, 360, 1e-2) << ortho;
        // The z of a screen point is the depth in front of the camera in world units, not a 0 to 1
        // depth value.
        EXPECT_NEAR(s.z, 7, 1e-4) << ortho;
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, -1, 4}, Vec3{-2, 5, 20}}) {
            // The way back needs the z that came with the screen point: in perspective, x and y
            // alone only name a ray.
            const Vec3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p));
            EXPECT_TRUE(NearlyEqual(back, p, 1e-3f)) << ortho << " " << p.x << " " << back.x;
            const Vec3 v = cam.WorldToViewportPoint(p);
            EXPECT_TRUE(NearlyEqual(cam.ViewportToWorldPoint(v), p, 1e-3f));
        }
        // Removes this camera before the next pass makes one with the other projection.
        SceneObject::DestroyNow(cam.Owner());
    }
}

TEST(RenderProjection, ScreenPointsStartBottomLeftAndFollowTheViewport) {
    auto& cam = CameraAt({0, 0, -10}, true);
    cam.orthographicSize = 5;
    // Up and right in the world are up and right on the screen.
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 0}).y, 360);
    // The centre of the screen is (640, 360). With a half height of 5 units over 360 pixels, one
    // unit is 72 pixels.
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 0}).x, 640);
    // The top edge of an orthographic view is orthographicSize above the centre.
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 5, 0}).y, 720, 1e-2);
    // The right half of the window covers x from 640 to 1280, so its middle is 960.
    cam.viewport = {0.5f, 0, 0.5f, 1};
    const Vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 960, 1e-2);
    // Viewport points are relative to the camera's own rectangle: (960 - 640) / 640 = 0.5, not 960
    // / 1280 = 0.75.
    EXPECT_NEAR(cam.ScreenToViewportPoint(centre).x, 0.5f, 1e-5);
    // A ray through a screen point passes through what that point shows.
    const Ray r = cam.ScreenPointToRay({centre.x, centre.y});
    EXPECT_TRUE(NearlyEqual(r.direction, {0, 0, 1}, 1e-5f));
    // The ray starts at the camera's z of -10, so ten units along it lies the world origin.
    EXPECT_NEAR(r.GetPoint(10).x, 0, 1e-3);
    EXPECT_NEAR(r.GetPoint(10).z, 0, 1e-3);
}

TEST(RenderProjection, MainCameraIsTheChosenOneAndOffScreenCamerasDrawFirst) {
    auto& a = CameraAt({0, 0, -1}, false);
    auto& b = CameraAt({0, 0, -1}, false);
    auto& off = CameraAt({0, 0, -1}, false);
    // Drawing into a texture rules this camera out as the main one and puts it first in All(),
    // although its depth of 10 is the highest.
    off.SetTargetTexture(Texture::CreateRenderTarget(8, 8));
    off.depth = 10;
    b.depth = -1;
    EXPECT_EQ(Camera::Main(), &b);  // first in depth order that draws into the window
    // An explicit choice beats the depth order, but only while the chosen camera is active, as the
    // end of the test shows.
    Camera::SetMain(&a);
    EXPECT_EQ(Camera::Main(), &a);
    const auto all = Camera::All();
    // The count holds only if no other camera is in the scene.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &off);
    EXPECT_EQ(all[1], &b);
    a.Owner().SetActive(false);
    EXPECT_EQ(Camera::All().size(), 2u);
    EXPECT_EQ(Camera::Main(), &b);  // the chosen one is inactive
}

// ---- Particles ----

TEST(RenderParticles, LivesAdvanceHeadlessWithRateBurstsAndLifetime) {
    RegisterEngineComponents();
    auto& o = SceneObject::Create("Sparks");
    auto& ps = o.AddComponent<ParticleSystem>();
    // At 60 a second and 60 frames a second, one particle is born per frame, so the counts below
    // can be read as frames.
    ps.rateOverTime = 60;
    ps.startLifetime = 0.5f;
    // Seven extra particles at 0.25 seconds. After 15 frames that moment is only just reached; the
    // 16th frame fires the burst: 16 + 7 = 23.
    ps.bursts = {{0.25f, 7}};
    Runtime::Frame();  // first frame plays it and emits one
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 1);
    Runtime::Frames(14);  // a quarter second: the burst has not fired yet
    EXPECT_EQ(ps.ParticleCount(), 15);
    Runtime::Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 23);
    Runtime::Frames(45);  // after a second only the last half second of emission is alive
    // By frame 61 the burst, fired around 0.25 seconds, has outlived its half second. The
    // tolerance of 1 allows for rounding at the moment a particle expires.
    EXPECT_NEAR(ps.ParticleCount(), 30, 1);
}

TEST(RenderParticles, EmittedByHandTheyLiveOutTheirLivesWithoutPlaying) {
    auto& ps = SceneObject::Create("P").AddComponent<ParticleSystem>();
    // Must be set before the first frame, because that is when a system with this flag starts to
    // play.
    ps.playOnAwake = false;
    ps.startLifetime = 0.5f;
    Runtime::Frame();
    ps.Emit(10);
    EXPECT_EQ(ps.ParticleCount(), 10);
    // 20 frames are 0.33 seconds, inside the life of 0.5; the next 20 bring the age to 0.67.
    // Particles age even though the system never plays.
    Runtime::Frames(20);
    EXPECT_EQ(ps.ParticleCount(), 10);
    Runtime::Frames(20);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST(RenderParticles, PauseStopClearAndSimulateByHand) {
    auto& ps = SceneObject::Create("P").AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.rateOverTime = 100;
    ps.startLifetime = 1;
    Runtime::Frames(5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    // 100 a second over 0.1 seconds gives 10, and the 0.05 further down adds 5 more.
    ps.Simulate(0.1f);  // by hand, without playing
    EXPECT_EQ(ps.ParticleCount(), 10);
    ps.Pause();
    // Half a second of frames passes while paused: nothing is born and nothing ages.
    Runtime::Frames(30);
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_TRUE(ps.IsPaused());
    ps.Simulate(0.05f);  // stepping works while paused
    EXPECT_EQ(ps.ParticleCount(), 15);
    ps.Play();
    EXPECT_FALSE(ps.IsPaused());
    // No frame runs between Play and Stop, so the count stays at 15.
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    // The oldest particle is at most 0.15 seconds old here, so after another 0.5 they are all
    // still within their life of 1.
    Runtime::Frames(30);
    EXPECT_EQ(ps.ParticleCount(), 15);  // living ones finish their lives
    // Together that makes 61 frames, just over one second, so even the youngest is gone.
    Runtime::Frames(31);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    ps.Simulate(0.2f);
    // Unlike Stop, Clear removes living particles at once; the step before it had just emitted
    // about 20.
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST(RenderParticles, UnscaledSystemsRunAtTimeScaleZeroAndMaxParticlesHolds) {
    auto& scaled = SceneObject::Create("A").AddComponent<ParticleSystem>();
    auto& unscaled = SceneObject::Create("B").AddComponent<ParticleSystem>();
    for (ParticleSystem* ps : {&scaled, &unscaled}) {
        // 600 a second is 10 per frame: 30 after three frames, and 60 after six if the limit of 50
        // did not hold. The life of 10 seconds keeps deaths out of the count.
        ps->rateOverTime = 600;
        ps->startLifetime = 10;
        ps->maxParticles = 50;
    }
    unscaled.useUnscaledTime = true;
    Time::SetScale(0);
    Runtime::Frames(3);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 30);
    Runtime::Frames(3);
    EXPECT_EQ(unscaled.ParticleCount(), 50);
    // The time scale is global. Left at 0, it would stop the systems created below, which run on
    // scaled time.
    Time::SetScale(1);

    // An effect scaled beyond reason fills the system and no more; a rate that is not a number emits nothing.
    for (const float rate : {1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        auto& wild = SceneObject::Create("C").AddComponent<ParticleSystem>();
        wild.rateOverTime = rate;
        wild.startLifetime = 10;
        wild.maxParticles = 40;
        // At 1e30 a second, one frame asks for more than 1e28 particles, far beyond what an int
        // can hold, and the limit must still give exactly 40.
        Runtime::Frames(2);
        EXPECT_EQ(wild.ParticleCount(), std::isnan(rate) ? 0 : 40) << rate;
    }
}

TEST(RenderParticles, GravityAndWorldSpaceMoveParticles) {
    auto& o = SceneObject::Create("P");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.shape = ParticleShape::Box;
    // A box of no size and a start speed of 0 let the particle begin at rest at the object, so
    // gravity alone moves it.
    ps.boxSize = Vec3{0};
    ps.startSpeed = 0;
    ps.gravityModifier = 1;
    ps.simulationSpace = SimulationSpace::World;
    ps.rateOverTime = 0;
    o.SetPosition({5, 0, 0});
    ps.Play();
    ps.Emit(1);
    o.SetPosition({0, 0, 0});  // world particles stay where they were born
    ps.Simulate(1);
    ASSERT_EQ(ps.ParticleCount(), 0);  // the default life is one second
    ps.startLifetime = 3;
    // This one is born after the object went back to the origin, so its x is 0.
    ps.Emit(1);
    ps.Simulate(1);
    ASSERT_EQ(ps.ParticleCount(), 1);
    const Vec3 p = ps.ToWorld(ps.Particles()[0].position);
    EXPECT_NEAR(p.x, 0, 1e-4);
    // Falling from rest for one second covers g/2, about 4.9 units; the wide tolerance leaves room
    // for stepwise integration.
    EXPECT_NEAR(p.y, -9.81f / 2, 0.2f);
}

TEST(RenderFracture, PiecesFlyFallAndDisappear) {
    auto& crate = SceneObject::Create("Crate");
    auto& shape = crate.AddComponent<MeshRenderer>();
    crate.SetPosition({0, 1, 0});
    // Makes six pieces and hides the crate by disabling its renderer; the crate object itself
    // remains. The frame counts below follow a life of one second.
    auto pieces = Fracture::Break(crate, 6, 4, 1);
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_FALSE(shape.Enabled());
    const Vec3 start = pieces[0]->Position();
    Runtime::Frames(30);
    ASSERT_TRUE(pieces[0]);
    EXPECT_GT(glm::length(pieces[0]->Position() - start), 0.5f);
    // At 30 frames, half the life, the pieces are still fully opaque; fading begins in the last
    // third, after about 40 frames.
    EXPECT_EQ(pieces[0]->GetComponent<Renderer>()->GetMaterial()->Fade(), 1.f);
    const Vec3 size = pieces[0]->LocalScale();
    Runtime::Frames(20);  // into the last third of the life: fading, not shrinking
    ASSERT_TRUE(pieces[0]);
    EXPECT_LT(pieces[0]->GetComponent<Renderer>()->GetMaterial()->Fade(), 0.9f);
    EXPECT_EQ(pieces[0]->LocalScale(), size);
    Runtime::Frames(20);
    // After 70 frames the pieces are destroyed, and the handles kept here turn false instead of
    // dangling.
    for (auto& p : pieces) EXPECT_FALSE(p);
}

// ---- Text ----

TEST(RenderText, MeasuresWithoutAWindowAndWrapsLatinAndCjk) {
    test::LogWatch log;
    ASSERT_FALSE(Window::IsOpen());
    TextStyle style;
    style.font = Font::Get(20);
    ASSERT_TRUE(style.font);
    const float w = style.font->Measure("Hello");
    EXPECT_GT(w, 30);
    // A width of 0 means no wrapping, so the result is the plain width of the line.
    EXPECT_NEAR(Draw2D::MeasureText(0, "Hello", style).x, w, 1e-3);
    const float line = Draw2D::MeasureText(0, "A", style).y;
    // Words wrap at spaces; ideographs wrap between any two characters.
    const Vec2 words = Draw2D::MeasureText(style.font->Measure("Hello wo"), "Hello world again", style);
    // The limit has room for "Hello" and part of "world" but not for two whole words, which gives
    // one word per line.
    EXPECT_NEAR(words.y, line * 3, 1e-3);
    const float ideograph = style.font->Measure("漢");
    const Vec2 cjk = Draw2D::MeasureText(ideograph * 2.5f, "日本語の文章", style);
    // Two and a half ideographs of room hold two per line, so six characters need three lines.
    EXPECT_NEAR(cjk.y, line * 3, 1e-3);
    EXPECT_LE(cjk.x, ideograph * 2.5f);
    // A line feed breaks the line even with wrapping off.
    EXPECT_NEAR(Draw2D::MeasureText(0, "one\ntwo", style).y, line * 2, 1e-3);
    // Colour tags take no room; broken ones are shown as they are.
    EXPECT_NEAR(Draw2D::MeasureText(0, "<color=#ff0000>Hello</color>", style).x, w, 1e-3);
    EXPECT_GT(Draw2D::MeasureText(0, "<color=#zz>Hello", style).x, w);
    EXPECT_NEAR(Draw2D::MeasureText(0, "<color=red>Hello</color>", style).x, w, 1e-3);  // a colour by name
    // A colour name has to match as a whole: "reddish" is not read as "red", so its tag is
    // measured as ordinary text.
    EXPECT_GT(Draw2D::MeasureText(0, "<color=reddish>Hello</color>", style).x, w);
    style.richText = false;
    EXPECT_GT(Draw2D::MeasureText(0, "<color=#ff0000>Hello</color>", style).x, w);
    // Text drawn outside a frame is dropped but still measured.
    EXPECT_NEAR(Draw2D::Text({0, 0, 500, 100}, "Hello", style).x, w, 1e-3);
    EXPECT_TRUE(log.Unexpected().empty());
}

// Scenes name faces by family; a face the system lacks is one line, and the text shows in the default face.
TEST(RenderText, FacesAreFoundByFamilyAndAMissingOneFallsBackOnce) {
    test::LogWatch log;
    log.Expect("no font");
    // Needs this family installed on the machine that runs the test; otherwise the fallback line
    // appears and the next check fails.
    EXPECT_TRUE(Font::Get(20, "WenQuanYi Micro Hei"));
    EXPECT_TRUE(log.Lines().empty());
    auto missing = Font::Get(20, "/nonexistent/face.ttf");
    ASSERT_TRUE(missing);
    // Asking again for the same missing face still returns a font but must not log a second line.
    EXPECT_TRUE(Font::Get(20, "/nonexistent/face.ttf"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(missing->Measure("Hello"), Font::Get(20)->Measure("Hello"));
}

TEST(RenderText, WorldLabelsAreSizedByPixelsPerUnit) {
    auto& o = SceneObject::Create("Label");
    auto& t = o.AddComponent<TextLabel>();
    t.text = "123";
    t.fontSize = 50;
    t.pixelsPerUnit = 50;
    const Vec2 s = t.Size();
    // Pixels divided by pixelsPerUnit give world units. A 50 pixel font at 50 pixels per unit is
    // about one unit high, hence the bound of 0.9 below.
    EXPECT_NEAR(s.x, Font::Get(50)->Measure("123") / 50, 1e-4);
    EXPECT_GT(s.y, 0.9f);
}

// ---- Materials ----

TEST(RenderMaterials, RenderersCopyTheSharedMaterialOnceWhenChangingIt) {
    auto shared = Material::Create(ShaderKind::Lit, "Stone");
    auto& a = SceneObject::Create("a").AddComponent<MeshRenderer>();
    auto& b = SceneObject::Create("b").AddComponent<MeshRenderer>();
    // The shared material now has five owners: the test and four slots.
    a.materials = b.materials = {shared, shared};
    // Replaces a's first slot with a private copy, leaving four owners. The second slot keeps the
    // shared one.
    auto own = a.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.GetMaterial(), own);  // copied once
    EXPECT_EQ(own->Name(), "Stone");
    own->SetFloat("_Alpha", 0.25f);
    EXPECT_FLOAT_EQ(own->Fade(), 0.25f);
    EXPECT_FLOAT_EQ(shared->Fade(), 1.f);
    // SharedMaterial() looks without copying, so b still holds the original here.
    EXPECT_EQ(b.SharedMaterial(), shared);
    // Copies both of b's slots, which brings the owners of the shared material from four down to
    // two.
    auto all = b.GetMaterials();
    EXPECT_EQ(all.size(), 2u);
    EXPECT_NE(all[0], all[1]);         // each slot its own copy
    EXPECT_EQ(shared.use_count(), 2);  // the test and a's second slot keep it
}

TEST(RenderMaterials, PropertiesAndRoles) {
    auto m = Material::Create(ShaderKind::Sprite);
    EXPECT_TRUE(m->IsTransparent());
    EXPECT_FALSE(m->HasProperty("_BodyColor"));
    // A missing colour reads as white, the neutral value when tints are multiplied.
    EXPECT_EQ(m->GetColor("_BodyColor"), Color::White());
    m->SetColor("_BodyColor", {0.2f, 0.4f, 0.6f, 127 / 255.f});
    m->BindRole("_BodyColor", MaterialRole::Tint);
    EXPECT_TRUE(m->HasColor("_BodyColor"));
    EXPECT_FALSE(m->HasFloat("_BodyColor"));
    EXPECT_FLOAT_EQ(m->Tint().a, 127 / 255.f);
    // The red parts multiply: 0.2 × 0.5 = 0.1.
    m->SetColor("_Color", {0.5f, 1, 1, 1});
    m->BindRole("_Color", MaterialRole::Tint);
    EXPECT_FLOAT_EQ(m->Tint().r, 0.1f);  // several tint properties multiply
    auto faded = Material::Create(ShaderKind::Lit);
    faded->SetMainColor({1, 0, 0, 1});
    // A role may be bound before the property exists; it takes effect once the colour is set
    // below.
    faded->BindRole("_BodyColor", MaterialRole::Tint);
    EXPECT_EQ(faded->Tint(), Color(1, 0, 0, 1));  // a bound property the material lacks changes nothing
    faded->SetColor("_BodyColor", {1, 1, 1, 0.5f});
    EXPECT_EQ(faded->Tint(), Color(1, 0, 0, 0.5f));
    // A Lit material counts as transparent as soon as its combined tint has an alpha below 1.
    EXPECT_TRUE(faded->IsTransparent());
    m->SetTextureOffset("_MainTex", {0.5f, 0});
    m->SetTextureScale("_MainTex", {2, 1});
    // Packed as scale x, scale y, offset x, offset y.
    EXPECT_EQ(m->MainTextureTransform(), Vec4(2, 1, 0.5f, 0));
    EXPECT_TRUE(m->SetShader("Cutout"));
    EXPECT_FLOAT_EQ(m->Cutoff(), 0.5f);
    EXPECT_FALSE(m->SetShader("Toon"));
}

TEST(RenderMaterials, LoadFromContentFilesAndRefuseBadOnes) {
    RegisterEngineComponents();
    test::LogWatch log;
    const auto dir = std::filesystem::path(::testing::TempDir()) / "render-content";
    std::filesystem::create_directories(dir / "Materials");
    // Must come before the loads below, which give addresses relative to this folder and without
    // file extensions.
    Paths::SetContent(dir);
    const std::vector<uint8_t> png = [] {
        const uint8_t px[4] = {255, 0, 0, 255};
        return Texture::FromPixels(1, 1, px)->EncodePng();
    }();
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(dir / "Materials/Red.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(dir / "Materials/Ghost.material") << R"({ "shader": "Sprite", // comments are allowed
        "colors": {"_BodyColor": "#ff000080", "_EmissionColor": [0, 0.5, 0]},
        "floats": {"_Opacity": 0.8},
        "textures": {"_MainTex": {"address": "Materials/Red", "scale": [2, 2]}},
        "roles": {"_BodyColor": "Tint", "_Opacity": "Fade"} })";
    std::ofstream(dir / "Materials/Bad.material") << R"({ "shader": "Toon" })";
    auto m = Assets::Load<Material>("Materials/Ghost");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Shader(), ShaderKind::Sprite);
    // The last two hex digits of the colour are its alpha: 0x80 is 128.
    EXPECT_NEAR(m->Tint().a, 128 / 255.f, 1e-6);
    EXPECT_FLOAT_EQ(m->Fade(), 0.8f);
    // The file gives three numbers for this colour; the missing alpha becomes 1.
    EXPECT_EQ(m->Glow(), Color(0, 0.5f, 0, 1));
    ASSERT_TRUE(m->MainTexture());
    EXPECT_EQ(m->MainTexture()->PixelAt(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(Assets::Load<Material>("Materials/Ghost"), m);  // named and shared
    auto sprite = Assets::Load<Sprite>("Materials/Red");
    ASSERT_TRUE(sprite);
    // The sprite and the material get the very same texture object, not two decoded copies of one
    // picture.
    EXPECT_EQ(sprite->texture, m->GetTexture("_MainTex"));
    log.Expect("Toon");
    // An unknown shader name makes the whole load fail with a null result; no default shader is
    // put in its place.
    EXPECT_FALSE(Assets::Load<Material>("Materials/Bad"));
    EXPECT_TRUE(log.Saw("Toon"));
    EXPECT_EQ(log.Lines().size(), 1u);  // one line names the file and the fault
}

// ---- Pictures ----

TEST(RenderPictures, DecodePngAndSvgAndReportWhatDoesNotDecode) {
    test::LogWatch log;
    std::vector<uint8_t> px(3 * 2 * 4);
    // The 24 bytes run from 0 to 230 without wrapping, so they all differ and a swapped channel or
    // row would show. Alpha varies too, so colours must survive partly transparent pixels
    // unchanged.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 10);
    auto t = Texture::FromPixels(3, 2, px.data(), "grid");
    auto back = Texture::Decode(t->EncodePng(), "grid");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Pixels(), px);
    // In a 3 × 2 picture, column -5 becomes 0 and row 99 becomes 1.
    EXPECT_EQ(back->PixelAt(-5, 99), back->PixelAt(0, 1));  // clamped to the edges

    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
        <rect x="0" y="0" width="4" height="2" fill="#0000ff"/></svg>)";
    // Decode is given only bytes and a label, so it has to tell an SVG from a PNG by the content.
    auto icon = Texture::Decode(std::vector<uint8_t>(svg.begin(), svg.end()), "icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width(), 4);
    EXPECT_EQ(icon->PixelAt(1, 0), Color(0, 0, 1, 1));  // rows from the top
    EXPECT_EQ(icon->PixelAt(1, 3).a, 0.f);

    log.Expect("does not decode");
    // Bad data, even an empty buffer, gives null and one log line per call, while a zero width
    // passed to FromPixels below throws.
    EXPECT_FALSE(Texture::Decode({1, 2, 3}, "junk"));
    EXPECT_FALSE(Texture::Decode({}, "empty"));
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_THROW(Texture::FromPixels(0, 4, nullptr), zn::Error);
}

TEST(RenderTrails, PointsFollowTheObjectAndExpire) {
    auto& o = SceneObject::Create("Mover");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.1f;
    // The 20 frames last a third of a second, less than the trail's time of 0.5, so no point
    // expires during the movement.
    for (int i = 0; i < 20; ++i) {
        o.SetPosition({0.04f * static_cast<float>(i), 0, 0});
        Runtime::Frame();
    }
    // 0.76 units in steps of 0.04: a point about every 0.12 units, the head at the object.
    EXPECT_GE(trail.PositionCount(), 6);
    EXPECT_LE(trail.PositionCount(), 9);
    EXPECT_TRUE(NearlyEqual(trail.Points().back().position, o.Position()));
    // 40 frames are 0.67 seconds, longer than the trail's time.
    Runtime::Frames(40);  // standing still: everything but the head runs out
    EXPECT_LE(trail.PositionCount(), 2);
    EXPECT_FLOAT_EQ(trail.WidthAt(0), 0.2f);
    trail.widthCurve = {{0, 1}, {0.5f, 0.5f}, {1, 0}};
    // A quarter of the way lies midway between the keys at 0 and 0.5, so the width is midway
    // between 1 and 0.5. The curve takes the place of the default width of 0.2 and is not
    // multiplied by it.
    EXPECT_FLOAT_EQ(trail.WidthAt(0.25f), 0.75f);
}
