// The showcase scene, loaded as the program loads it: everything in it reads, the film plays on its screen, and a
// finger on the button lights the lamp, chimes and sets the block spinning faster.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/io/Video.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderers.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "support/LogWatch.h"

namespace zn {
namespace {

class Showcase : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Paths::SetContent(std::string(ZN_TEST_DATA) + "/showcase");
        RegisterEngineComponents();
        Window::Options o;
        o.hidden = true;
        ASSERT_TRUE(Window::Open(o));
        if (!Audio::OpenLoopback()) {
            log.Expect("sound");
            Audio::OpenSilent();
        }
        ASSERT_TRUE(Scene::LoadNow("Showcase"));
        Frames(3);
    }
    void TearDown() override {
        Audio::Close();
        Window::Close();
        EXPECT_TRUE(log.Unexpected().empty()) << log.Unexpected().front();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Frame(1.0 / 60.0, true);
    }
    static SceneObject& Find(const char* path) {
        const std::string_view p(path);
        const size_t slash = p.find('/');
        SceneObject* o = Scene::Find(p.substr(0, slash));
        if (o && slash != std::string_view::npos) o = o->FindChild(p.substr(slash + 1));
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // The middle of an interface element, in the window's pixels from the bottom left.
    static Vec2 Middle(const char* path) {
        const Rect r = UiRect::Of(Find(path)).ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static Color PixelAt(Vec2 p) { return Window::ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
    static float Loudness(int frames) {
        float peak = 0;
        for (float s : Audio::Render(frames)) peak = std::max(peak, std::abs(s));
        return peak;
    }

    test::LogWatch log;
};

bool Near(Color a, Color b, float eps = 0.03f) {
    return std::abs(a.r - b.r) <= eps && std::abs(a.g - b.g) <= eps && std::abs(a.b - b.b) <= eps;
}

TEST_F(Showcase, TheSceneBringsItsSkyFogAndSun) {
    EXPECT_TRUE(RenderSettings::FogEnabled());
    EXPECT_EQ(RenderSettings::GetSkyMode(), SkyMode::Gradient);
    EXPECT_NE(RenderSettings::Sun(), nullptr);
    // The badge sprite (a picture drawn from SVG) reached both the world and the interface.
    EXPECT_NE(Find("World/Badge").GetComponent<SpriteRenderer>()->sprite, nullptr);
    EXPECT_NE(Find("Interface/Panel/Badge").GetComponent<Image>()->sprite, nullptr);
    // The sky is a gradient: at the window's right edge it darkens from the warm horizon to the top.
    const int x = Window::Size().x - 4;
    const Color top = Window::ReadPixel(x, Window::Size().y - 2);
    const Color low = Window::ReadPixel(x, Window::Size().y - 280);
    EXPECT_LT(top.r + top.g + top.b + 0.1f, low.r + low.g + low.b);
}

TEST_F(Showcase, PressingTheButtonLightsTheLampChimesAndSpinsTheBlock) {
    auto& chime = *Find("World/Chime").GetComponent<AudioSource>();
    auto& spinner = *Find("World/Spinner").GetComponent<Animator>();
    const Vec2 lamp = Middle("Interface/Lamp");
    const Color dark = PixelAt(lamp);
    EXPECT_FALSE(chime.IsPlaying());
    EXPECT_TRUE(spinner.GetCurrentStateInfo().IsName("Idle"));
    const bool heard = Audio::HasDevice() && Audio::Render(1).size() > 0;
    if (heard) {
        EXPECT_EQ(Loudness(2048), 0.f);
    }

    const Vec2 button = Middle("Interface/Button");
    Input::InjectTouchDown(1, button);
    Frames(2);
    Input::InjectTouchUp(1, button);
    Frames(30);

    const Color lit = PixelAt(lamp);
    EXPECT_FALSE(Near(lit, dark)) << "the lamp did not change";
    EXPECT_TRUE(Near(lit, Color{0.95f, 0.8f, 0.56f, 1})) << lit.r << " " << lit.g << " " << lit.b;
    EXPECT_TRUE(chime.IsPlaying());
    if (heard) {
        EXPECT_GT(Loudness(2048), 0.01f);
    }
    EXPECT_TRUE(spinner.GetCurrentStateInfo().IsName("Pressed"));
}

TEST_F(Showcase, AFingerDraggedOffTheButtonPressesNothing) {
    const Vec2 button = Middle("Interface/Button");
    const Color before = PixelAt(Middle("Interface/Lamp"));
    Input::InjectTouchDown(1, button);
    Frames(2);
    Input::InjectTouchMove(1, {button.x, button.y + 300});
    Frames(2);
    Input::InjectTouchUp(1, {button.x, button.y + 300});
    Frames(30);
    EXPECT_TRUE(Near(PixelAt(Middle("Interface/Lamp")), before));
    EXPECT_FALSE(Find("World/Chime").GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(Showcase, TheFilmDecodesOntoItsScreen) {
    auto& screen = Find("World/Screen");
    auto& film = *screen.GetComponent<VideoPlayer>();
    EXPECT_TRUE(film.IsPlaying());
    ASSERT_NE(film.GetTexture(), nullptr);
    EXPECT_EQ(film.Width(), 64);
    EXPECT_EQ(screen.GetComponent<MeshRenderer>()->GetMaterial()->GetTexture("_MainTex"), film.GetTexture());
    // The film runs through four colours in two seconds; half a second later its screen shows another one.
    const Vec2 middle(Camera::Main()->WorldToScreenPoint(screen.Position()));
    const Color first = PixelAt(middle);
    Frames(36);
    EXPECT_GT(film.Time(), 0.5);
    EXPECT_FALSE(Near(PixelAt(middle), first));
}

}  // namespace
}  // namespace zn
