/*
 * Checks the small components that sit on or beside the main camera, each by building a bare
 * object, running frames and reading back what the component wrote. The buffer and quad tests need
 * a real window, because their results come from its size and aspect, and they close it again when
 * done. The sky and blur tests read plain values from a material or from the camera's effects and
 * open no window. Each test also ends by asking its log watch for unexpected messages.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Model/Logic/gate/LGame.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/CameraHelpers.h"
#include "support/GraphicsTestEnvironment.h"
#include "support/LogWatch.h"
#include "support/TestWindow.h"

using namespace zn;

TEST(CameraHelpers, TheSceneBufferShrinksByTheScaleOfTheWindowHeight) {
    test::LogWatch log;
    struct Case {
        int width, height, scale;
    };
    // Above 1000 pixels high the scale is 3, above 1400 it is 4; the thresholds themselves keep the lower one.
    const Case cases[] = {{1280, 720, 2}, {1600, 1000, 2}, {1920, 1080, 3}, {2400, 1400, 3}, {2560, 1440, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ASSERT_TRUE(test::OpenTestWindow(c.width, c.height));
        ASSERT_EQ(Window::Size(), IVec2(c.width, c.height));
        SceneObject& o = SceneObject::Create("Main Camera");
        auto& camera = o.AddComponent<Camera>();
        o.AddComponent<SetRes>();
        Runtime::Frame();
        EXPECT_EQ(SetRes::pixelScale, c.scale);
        ASSERT_TRUE(SetRes::SceneBuffer);
        // Whole-number division drops the remainder: a height of 1400 at scale 3 gives 466 rows.
        EXPECT_EQ(SetRes::SceneBuffer->Width(), c.width / c.scale);
        EXPECT_EQ(SetRes::SceneBuffer->Height(), c.height / c.scale);
        EXPECT_EQ(camera.TargetTexture(), SetRes::SceneBuffer);
        // The camera goes and one more frame runs while the window is still open; only then is the
        // window closed for the next size.
        SceneObject::DestroyNow(o);
        Runtime::Frame();
        Window::Close();
    }
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
}

TEST(CameraHelpers, TheBufferQuadFillsTheMainCamerasViewJustBeyondItsNearPlane) {
    test::LogWatch log;
    ASSERT_TRUE(test::OpenTestWindow(1280, 720));
    SceneObject& cameraObj = SceneObject::Create("Main Camera");
    auto& camera = cameraObj.AddComponent<Camera>();
    camera.fieldOfView = 40;
    camera.nearClip = 0.5f;
    Camera::SetMain(&camera);
    SceneObject& quad = SceneObject::Create("Quad", &cameraObj);
    quad.AddComponent<GetRes>();
    Runtime::Frames(2);
    // The near plane at 0.5 plus 0.01. At that distance a 40 degree view is 2 * 0.51 * tan(20°),
    // about 0.371 high, and the width follows from the aspect.
    const float n = 0.51f;
    const float h = 2 * n * std::tan(20 * 3.14159265f / 180.f);
    EXPECT_NEAR(quad.LocalPosition().z, n, 1e-5f);
    EXPECT_NEAR(quad.LocalScale().y, h, 1e-5f);
    EXPECT_NEAR(quad.LocalScale().x, h * camera.Aspect(), 1e-5f);
    EXPECT_NEAR(camera.Aspect(), 1280.f / 720.f, 1e-4f);
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
    Window::Close();
}

TEST(CameraHelpers, TheSkyTurnsEachFrameAndWrapsOnlyAbove360) {
    test::LogWatch log;
    auto sky = Material::Create();
    RenderSettings::SetSkyMaterial(sky);
    SceneObject& o = SceneObject::Create("Sky");
    auto& ctr = o.AddComponent<SkyBoxCtr>();
    ctr.Frequency = 120;
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Runtime::Frame();
        seen.push_back(sky->GetFloat("_Rotation"));
    }
    // The step is added once per frame. Exactly 360 is kept, and the next step, to 480, starts
    // again at 0 instead of carrying the extra 120 over.
    EXPECT_EQ(seen, (std::vector<float>{120, 240, 360, 0, 120}));
    // A stopped game stops the sky.
    Model::Logic::LGame::IsStop = true;
    Runtime::Frames(3);
    EXPECT_EQ(sky->GetFloat("_Rotation"), 120);
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
}

TEST(CameraHelpers, TheRadialBlurMapsOntoTheCamerasEffect) {
    test::LogWatch log;
    SceneObject& o = SceneObject::Create("Main Camera");
    auto& camera = o.AddComponent<Camera>();
    auto& blur = o.AddComponent<RadialBlurEffect>();
    struct Case {
        float dist, strength;
        bool on;
        float shown;
    };
    // The shown strength is capped at 1, as for distance 2 with strength 3, and a zero in either
    // field turns the effect off.
    const Case cases[] = {{0.5f, 1, true, 0.5f}, {2, 3, true, 1}, {0, 2, false, 0}, {1, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dist);
        blur.SampleDist = c.dist;
        blur.SampleStrength = c.strength;
        Runtime::Frame();
        EXPECT_EQ(camera.effects.radialBlur, c.on);
        EXPECT_NEAR(camera.effects.radialStrength, c.shown, 1e-6f);
    }
    blur.SampleDist = 1;
    blur.SampleStrength = 1;
    Runtime::Frame();
    // Disabling takes the blur off the camera at once; no frame runs in between.
    blur.SetEnabled(false);
    EXPECT_FALSE(camera.effects.radialBlur);
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
}
