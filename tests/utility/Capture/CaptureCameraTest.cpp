/*
 * Draws a small known scene through Utility::CaptureCamera and checks the returned texture, the
 * PNG on disk and the state in which the camera is left. The fixture opens a window for drawing,
 * names a scratch folder and watches the log; Scene builds a picture whose colours are known at
 * each column, so a few sampled pixels are enough. Messages that a test does not announce through
 * log.Expect fail it in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/core/Check.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "support/GraphicsTestEnvironment.h"
#include "support/LogWatch.h"
#include "support/TestWindow.h"
#include "utility/Utility.h"

using namespace zn;

namespace {

// Colour channels may be off by 0.02 for rounding in drawing and storage, but alpha must be
// exactly 1, so even a black area has to be opaque to pass.
bool Near(Color got, Color want) {
    return std::abs(got.r - want.r) <= 0.02f && std::abs(got.g - want.g) <= 0.02f &&
           std::abs(got.b - want.b) <= 0.02f && got.a == 1.f;
}

class CaptureCamera : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::OpenTestWindow(64, 64));
        // The process id in the name keeps test runs going on at the same time out of each other's
        // folder. The folder is only cleared here, not created, so a capture has to make it.
        dir = std::filesystem::path(::testing::TempDir()) / ("zn_capture_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        Window::Close();
        std::filesystem::remove_all(dir);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(log.Unexpected().empty()) << log.Unexpected().front();
    }

    // A camera two units high over a red background, and a green quad over everything left of x = 0: a picture
    // twice as wide as high shows green on its left half and red on its right half.
    Camera& Scene() {
        auto& o = SceneObject::Create("Camera");
        o.SetPosition({0, 0, -5});
        auto& cam = o.AddComponent<Camera>();
        cam.orthographic = true;
        cam.orthographicSize = 1;
        cam.clearMode = CameraClear::SolidColor;
        cam.background = {1, 0, 0, 1};
        auto& quad = SceneObject::Create("Quad");
        // Centred at -1.5 and 3 wide, the quad spans x from -3 to 0; its height of 2 fills the
        // view, which reaches 1 up and 1 down.
        quad.SetPosition({-1.5f, 0, 0});
        quad.SetLocalScale({3, 2, 1});
        auto& r = quad.AddComponent<MeshRenderer>();
        r.shape = MeshShape::Quad;
        auto m = Material::Create(ShaderKind::Unlit, "green");
        m->SetMainColor({0, 1, 0, 1});
        r.materials = {m};
        return cam;
    }

    static std::shared_ptr<Texture> ReadPng(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // The empty braces are the end-of-stream iterator. A file that could not be opened gives
        // no bytes, not an error at this point.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        return Texture::Decode(bytes, "saved");
    }

    std::filesystem::path dir;
    test::LogWatch log;
};

}  // namespace

TEST_F(CaptureCamera, DrawsTheRectangleWritesItAndGivesTheCameraBackItsTarget) {
    auto& cam = Scene();
    const auto file = dir / "shots" / "one.png";
    auto shot = Utility::CaptureCamera(&cam, {0, 0, 32, 16}, file.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 32);
    EXPECT_EQ(shot->Height(), 16);
    // At 32 by 16 the view is 4 units wide, or 0.125 a column, so x = 0 falls at column 16. Column
    // 4 lies well inside the green and column 28 well inside the red.
    EXPECT_TRUE(Near(shot->PixelAt(4, 8), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(shot->PixelAt(28, 8), {1, 0, 0, 1}));
    EXPECT_EQ(cam.TargetTexture(), nullptr);

    // The file holds the same picture, in a folder that did not exist.
    auto saved = ReadPng(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Width(), 32);
    EXPECT_EQ(saved->Height(), 16);
    for (int x : {4, 28}) EXPECT_EQ(saved->PixelAt(x, 8), shot->PixelAt(x, 8)) << x;

    // A camera that draws off screen keeps its own picture, and the capture is another one.
    auto own = Texture::CreateRenderTarget(8, 8, "own");
    // A target set beforehand must be put back after the capture, not merely cleared to null.
    cam.SetTargetTexture(own);
    auto again = Utility::CaptureCamera(&cam, {0, 0, 32, 16}, (dir / "two.png").string());
    ASSERT_TRUE(again);
    EXPECT_NE(again, own);
    EXPECT_EQ(cam.TargetTexture(), own);
    EXPECT_TRUE(Near(again->PixelAt(4, 8), {0, 1, 0, 1}));
}

TEST_F(CaptureCamera, AnOffsetRectangleReadsFromItsCornerAndThePartBeyondIsBlack) {
    auto& cam = Scene();
    auto shot = Utility::CaptureCamera(&cam, {8, 0, 32, 16}, (dir / "offset.png").string());
    ASSERT_TRUE(shot);
    // Drawn columns 8..15 are green and 16..31 red; the last eight columns lie beyond the drawing.
    EXPECT_TRUE(Near(shot->PixelAt(2, 8), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(shot->PixelAt(12, 8), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(shot->PixelAt(28, 8), {0, 0, 0, 1}));
}

TEST_F(CaptureCamera, RefusesAMissingCameraOrAnEmptyRectangle) {
    auto& cam = Scene();
    const auto file = dir / "none.png";
    // Bad arguments throw and leave no file behind, unlike a closed window, which gives null and a
    // log line.
    EXPECT_THROW(Utility::CaptureCamera(nullptr, {0, 0, 8, 8}, file.string()), Error);
    EXPECT_THROW(Utility::CaptureCamera(&cam, {0, 0, 0, 8}, file.string()), Error);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(CaptureCamera, WithoutAWindowNothingIsDrawnOrWritten) {
    auto& cam = Scene();
    Window::Close();
    log.Expect("was not captured");
    const auto file = dir / "late.png";
    EXPECT_EQ(Utility::CaptureCamera(&cam, {0, 0, 8, 8}, file.string()), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(cam.TargetTexture(), nullptr);
    EXPECT_TRUE(log.Saw("was not captured"));
}
