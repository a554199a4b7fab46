// The scripts developers place on scene objects: screenshots, the super-sized one, yesterday's ticks, the test
// burst and the phone-sized trial.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PlatformKit.h"
#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/DevelopmentScripts.h"
#include "support/TestWindow.h"
#include "world/BreakItemCtr.h"

namespace {

using zn::SceneObject;
using zn::test::LogWatch;

// A lit box in front of a camera, in a small hidden window.
struct Picture {
    // Expectations stand here in place of assertions because a constructor cannot hold gtest's
    // ASSERT macros, which return from the function they are in.
    Picture() {
        // Both screenshot tests derive their expected image sizes from this 320 by 180 window.
        EXPECT_TRUE(zn::test::OpenTestWindow(320, 180));
        SceneObject& cam = SceneObject::Create("Camera");
        cam.SetPosition(zn::Vec3(0, 0, -5));
        auto& camera = cam.AddComponent<zn::Camera>();
        camera.clearMode = zn::CameraClear::SolidColor;
        camera.background = zn::Color(0.1f, 0.2f, 0.6f, 1);
        SceneObject& box = SceneObject::Create("Box");
        box.AddComponent<zn::MeshRenderer>();
    }
};

// A file that is missing or empty yields no bytes and therefore null, so a screenshot that was
// never saved fails at the caller's ASSERT_TRUE.
std::shared_ptr<zn::Texture> Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.empty() ? nullptr : zn::Texture::Decode(bytes);
}

TEST(DevelopmentScripts, F9SavesTheFrameNamedAfterTheSecondsSinceStart) {
    zn::test::PlatformKit kit;
    LogWatch log;
    // The seconds are written without padding or needless decimals: 12.5 stays 12.5 and zero is a
    // bare 0.
    EXPECT_EQ(Screenshot::FileNameAt(12.5), "12.5_Screenshot.png");
    EXPECT_EQ(Screenshot::FileNameAt(0), "0_Screenshot.png");
    Picture picture;
    SceneObject::Create("Dev").AddComponent<Screenshot>();
    // Frames without the key come first, so the empty folder below shows that the script saves
    // nothing unasked.
    zn::Runtime::Frames(3, true);
    EXPECT_TRUE(std::filesystem::is_empty(zn::Paths::User()));
    zn::Input::InjectKey(zn::Key::F9, true);
    zn::Runtime::Frame();
    // The frame after the release gives the script a chance to save again; the count of one below
    // shows that a press makes a single file.
    zn::Input::InjectKey(zn::Key::F9, false);
    zn::Runtime::Frame();
    std::vector<std::filesystem::path> shots;
    // Matched by its ending, because the name begins with the running time, which the test cannot
    // know in advance.
    for (const auto& e : std::filesystem::directory_iterator(zn::Paths::User()))
        if (e.path().string().ends_with("_Screenshot.png")) shots.push_back(e.path());
    ASSERT_EQ(shots.size(), 1u);
    auto shot = Load(shots[0]);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 320);
    EXPECT_EQ(shot->Height(), 180);
}

TEST(DevelopmentScripts, MSavesTheSceneAtTwiceTheResolutionAndTheWindowKeepsItsPicture) {
    zn::test::PlatformKit kit;
    LogWatch log;
    Picture picture;
    auto& super = SceneObject::Create("Dev").AddComponent<SuperScreenshot>();
    EXPECT_EQ(super.superSize, 2);
    EXPECT_EQ(super.fileName, "Screenshot.png");
    zn::Runtime::Frames(2, true);
    // Read before the shot, to be compared with the same pixel once the larger picture has been
    // taken.
    const zn::Color before = zn::Window::ReadPixel(5, 5);
    zn::Input::InjectKey(zn::Key::M, true);
    zn::Runtime::Frame();
    zn::Input::InjectKey(zn::Key::M, false);
    auto shot = Load(zn::Paths::User() / "Screenshot.png");
    ASSERT_TRUE(shot);
    // 320 by 180 at a superSize of 2 gives 640 by 360, so the middle sampled below is at (320,
    // 180).
    EXPECT_EQ(shot->Width(), 640);
    EXPECT_EQ(shot->Height(), 360);
    // The same scene: the backdrop in the corner, the box in the middle.
    const zn::Color corner = shot->PixelAt(4, 4), middle = shot->PixelAt(320, 180);
    // The camera's background has a blue of 0.6; the margin allows for rounding to whole colour
    // steps in the file.
    EXPECT_NEAR(corner.b, 0.6f, 0.02f);
    EXPECT_GT(std::abs(middle.b - corner.b) + std::abs(middle.r - corner.r), 0.1f) << "the box is missing";
    EXPECT_EQ(zn::Window::Size(), zn::IVec2(320, 180));
    zn::Runtime::Frame();
    EXPECT_EQ(zn::Window::ReadPixel(5, 5), before);
}

TEST(DevelopmentScripts, YesterdayIsMidnightOfTheDayBefore) {
    const int64_t noon = zn::Clock::ToTicks({2026, 3, 1, 12, 30, 0, 0});
    // The day before 1 March 2026 is 28 February, so the step crosses a month as well as dropping
    // the time of day.
    EXPECT_EQ(::Test::YesterdayTicks(noon), zn::Clock::ToTicks({2026, 2, 28, 0, 0, 0, 0}));
    // Midnight already belongs to the new day: the first instant of 1 January 2026 gives the start
    // of 31 December 2025, across the year.
    const int64_t midnight = zn::Clock::ToTicks({2026, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(::Test::YesterdayTicks(midnight), zn::Clock::ToTicks({2025, 12, 31, 0, 0, 0, 0}));
}

TEST(DevelopmentScripts, TheTestBurstBreaksTheMeshOnItsObjectTowardsTheZeroPoint) {
    LogWatch log;
    SceneObject& item = SceneObject::Create("Crate");
    // Away from the origin, so that a direction measured from the world's zero point differs from
    // one measured from the crate.
    item.SetPosition(zn::Vec3(4, 0, 0));
    item.AddComponent<zn::MeshRenderer>();
    auto& mesh = item.AddComponent<FractureMesh>();
    mesh.Pieces = 6;
    item.AddComponent<TestBreakItem>();
    zn::Runtime::Frame();
    std::vector<zn::FracturePiece*> pieces = zn::Scene::FindComponents<zn::FracturePiece>();
    ASSERT_EQ(pieces.size(), 6u);
    // The whole mesh has to vanish once its pieces exist, or both would be drawn in the same
    // place.
    EXPECT_FALSE(item.GetComponent<zn::MeshRenderer>()->Enabled());
    // The negative force draws the pieces in rather than throwing them out.
    for (auto* p : pieces) EXPECT_LT(glm::dot(p->velocity, p->Owner().Position() - item.Position()), 0.f);
}

TEST(DevelopmentScripts, ThePhoneTrialAsksFor1280By720FullScreenWithoutVerticalSync) {
    // Switched on first, so that finding it off below is the script's doing and not the state the
    // window started in.
    zn::Window::SetVSync(true);
    // No frame is run afterwards: both settings must be applied while the component is being
    // added.
    SceneObject::Create("Dev").AddComponent<MobileMainTest>();
    EXPECT_FALSE(zn::Window::VSync());
    EXPECT_EQ(zn::Window::Size(), zn::IVec2(1280, 720));
}

}  // namespace
