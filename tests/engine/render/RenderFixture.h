#pragma once
// A small hidden window on the off-screen video driver, so that pixel tests need no display server.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/TestWindow.h"

namespace zn::test {

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;
    void SetUp() override { ASSERT_TRUE(test::OpenTestWindow(kSize, kSize)); }
    void TearDown() override {
        Window::Close();
        EXPECT_TRUE(log.Unexpected().empty()) << log.Unexpected().front();
    }

    // An orthographic camera 2 units high on the z axis, looking at the origin over a black background.
    Camera& MakeCamera() {
        auto& o = SceneObject::Create("Camera");
        o.SetPosition({0, 0, -5});
        auto& c = o.AddComponent<Camera>();
        c.orthographic = true;
        c.orthographicSize = 1;
        c.clearMode = CameraClear::SolidColor;
        c.background = Color::Black();
        return c;
    }

    static void DrawFrame() { Runtime::Frame(1.0 / 60.0, true); }
    static Color Pixel(int x, int y) { return Window::ReadPixel(x, y); }

    LogWatch log;
};

// Channels compare within a few steps of 255, as the rasteriser rounds.
inline ::testing::AssertionResult Near(Color got, Color want, float eps = 0.02f) {
    if (std::abs(got.r - want.r) <= eps && std::abs(got.g - want.g) <= eps && std::abs(got.b - want.b) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

}  // namespace zn::test
