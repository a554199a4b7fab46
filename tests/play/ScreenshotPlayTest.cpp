// F9 in the shipped game keeps a picture of the frame in the user folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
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
    zn::Window::Close();
}

}  // namespace
