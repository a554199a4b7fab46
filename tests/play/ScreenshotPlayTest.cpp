// F9 in the shipped game keeps a picture of the frame in the user folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "platform/DevelopmentScripts.h"
#include "support/PlayFixture.h"
#include "support/TestWindow.h"

namespace {

class ScreenshotPlay : public zn::test::PlayFixture {};

TEST_F(ScreenshotPlay, F9KeepsAPictureOfTheFrameInTheUserFolder) {
    ASSERT_TRUE(zn::test::OpenTestWindow(640, 360));
    ASSERT_TRUE(Enter("Silent_Creek"));
    zn::Runtime::Frames(10, true);
    const auto before = std::distance(std::filesystem::directory_iterator(zn::Paths::User()), {});
    zn::test::Tap(zn::Key::F9, 1);
    std::filesystem::path shot;
    for (const auto& e : std::filesystem::directory_iterator(zn::Paths::User()))
        if (e.path().filename().string().ends_with("_Screenshot.png")) shot = e.path();
    ASSERT_FALSE(shot.empty()) << "no picture among " << before << " files";
    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = zn::Texture::Decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), zn::Window::Size().x);
    EXPECT_EQ(picture->Height(), zn::Window::Size().y);
    // The creek, not an empty frame: the picture holds more than one colour.
    const zn::Color first = picture->PixelAt(0, 0);
    bool varied = false;
    for (int y = 0; y < picture->Height() && !varied; y += 17)
        for (int x = 0; x < picture->Width() && !varied; x += 17) varied = !(picture->PixelAt(x, y) == first);
    EXPECT_TRUE(varied);

    // A developer's super-sized picture of the same frame: twice the pixels, the interface scaled with the scene.
    auto& super = zn::SceneObject::Create("SuperShots").AddComponent<SuperScreenshot>();
    super.fileName = "creek-x2.png";
    zn::Runtime::Frame(1.0 / 60.0, true);
    zn::test::Tap(zn::Key::M, 1);
    std::ifstream bigIn(zn::Paths::User() / "creek-x2.png", std::ios::binary);
    std::vector<uint8_t> bigBytes((std::istreambuf_iterator<char>(bigIn)), std::istreambuf_iterator<char>());
    auto big = zn::Texture::Decode(bigBytes);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->Width(), 2 * zn::Window::Size().x);
    EXPECT_EQ(big->Height(), 2 * zn::Window::Size().y);
    if (shots)
        std::filesystem::copy_file(zn::Paths::User() / "creek-x2.png", std::filesystem::path(shots) / "creek-x2.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // The same picture at twice the size: corners of the two agree.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{picture->Width() - 3, picture->Height() - 3}}) {
        const zn::Color a = picture->PixelAt(x, y), b = big->PixelAt(2 * x, 2 * y);
        EXPECT_NEAR(a.r, b.r, 0.1f) << x << "," << y;
        EXPECT_NEAR(a.g, b.g, 0.1f) << x << "," << y;
    }
    zn::Window::Close();
}

}  // namespace
