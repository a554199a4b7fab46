// The gate camera's set-up by quality level and shader level, and the graphics card's level.
#include <gtest/gtest.h>

#include "Model/Logic/gate/LWeather.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "platform/GraphicsCardDistinguish.h"
#include "presentation/QualitySetup.h"
#include "support/LogWatch.h"

namespace {

using zn::SceneObject;
using zn::test::LogWatch;

// Both conditions must hold: a quality level above 0 and a shader level of at least 50. The table
// tries each one failing alone, as with {0, 50} and {1, 45}, and both failing together.
TEST(Quality, TheHighQualitySetUpNeedsAQualityAboveTheFastestAndShaderModelFive) {
    const struct {
        int quality, shader;
        bool high;
    } cases[] = {{0, 50, false}, {0, 0, false}, {1, 45, false}, {1, 50, true}, {5, 50, true}, {3, 46, false}};
    for (const auto& c : cases)
        EXPECT_EQ(QualitySetup::WantsHighQuality(c.quality, c.shader), c.high) << c.quality << " " << c.shader;
}

TEST(Quality, CardsAreKnownByTheirExactNameAndOthersByTheirMemory) {
    EXPECT_EQ(GraphicsCardDistinguish::GraphicsCardList().size(), 96u);
    // One slot for each level from 0 to 4. The four counts below add up to 45 + 2 + 11 + 38 = 96,
    // the size of the list, so no card has level 0.
    int perLevel[5] = {};
    for (const auto& card : GraphicsCardDistinguish::GraphicsCardList()) ++perLevel[card.Level];
    EXPECT_EQ(perLevel[4], 45);
    EXPECT_EQ(perLevel[3], 2);
    EXPECT_EQ(perLevel[2], 11);
    EXPECT_EQ(perLevel[1], 38);
    const struct {
        const char* name;
        int memory, level;
    } cases[] = {
        {"NVIDIA GeForce GTX 750", 512, 3},
        {"NVIDIA GeForce GTX 750 Ti", 512, 4},
        {"nvidia geforce gtx 750", 1999, 1},
        {"nvidia geforce gtx 750", 2000, 4},
        {"AMD Radeon R9 200 Series", 8000, 1},
        {"AMD Radeon R9 380 Series", 0, 4},
        {"Radeon RX 590 Series", 0, 4},
        {"AMD Radeon RX 590 Series", 1000, 1},
        {"AMD Radeon(TM) RX Vega 10 Graphics", 9000, 1},
        {"Intel HD Graphics", 9000, 1},
        {"NVIDIA GeForce 940MX", 0, 2},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0, 1},
    };
    // A listed name decides alone, whatever the memory: 512 MB still gives level 3 or 4. A name
    // that differs only in case is unknown and falls back to memory, where 1999 gives level 1 and
    // 2000 gives level 4.
    for (const auto& c : cases) EXPECT_EQ(GraphicsCardDistinguish::LevelOf(c.name, c.memory), c.level) << c.name;
    // The current device is asked of the engine.
    zn::Device::PretendGraphics(zn::Device::GraphicsInfo{"NVIDIA GeForce GT 1030", 2048, 50});
    // By its 2048 MB this card would get level 4, so a 3 can come only from the list.
    EXPECT_EQ(GraphicsCardDistinguish::GetLevel(), 3);
    zn::Device::PretendGraphics(zn::Device::GraphicsInfo{"Some Card", 4096, 50});
    EXPECT_EQ(GraphicsCardDistinguish::GetLevel(), 4);
    // An empty value ends the pretence, and the device name reads "software" again.
    zn::Device::PretendGraphics(std::nullopt);
    EXPECT_EQ(zn::Device::GraphicsDeviceName(), "software");
}

// A gate camera, and a quality set-up with its two inactive camera set-ups.
struct Stage {
    // The order of these members matters: the camera is added to the rig, and the two set-ups are
    // created under the holder, so both must be initialised first.
    SceneObject& rig = SceneObject::Create("Main Camera");
    zn::Camera& camera = rig.AddComponent<zn::Camera>();
    SceneObject& holder = SceneObject::Create("QualitySetup");
    SceneObject& high = SceneObject::Create("HighQualityCamera", &holder);
    SceneObject& low = SceneObject::Create("LowQualityCamera", &holder);

    Stage() {
        // The set-up is never handed a camera by the tests; it works on the one registered here.
        Model::Logic::LWeather::GateCameraObj = rig;
        camera.fog = true;
        camera.clearMode = zn::CameraClear::Sky;
        // Both start switched off, so whichever is active later was turned on by the QualitySetup.
        high.SetActive(false);
        low.SetActive(false);
        auto& fine = high.AddComponent<CameraSetup>();
        fine.fog = true;
        fine.clearMode = zn::CameraClear::Sky;
        auto& plain = low.AddComponent<CameraSetup>();
        plain.fog = false;
        plain.clearMode = zn::CameraClear::SolidColor;
        plain.background = zn::Color{0.2f, 0.1f, 0.3f, 1};
        // An inactive holder lets Switch add the component and fill in its references before
        // activation makes it choose.
        holder.SetActive(false);
    }
    // Adds the component, then activates the holder, which triggers the choice. Passing false
    // leaves that reference empty, to play a set-up missing from the scene. Call it once per
    // stage.
    QualitySetup& Switch(bool withHigh = true, bool withLow = true) {
        auto& setup = holder.AddComponent<QualitySetup>();
        if (withHigh) setup.highQualityCamera = high;
        if (withLow) setup.lowQualityCamera = low;
        holder.SetActive(true);
        return setup;
    }
};

TEST(Quality, TheSetUpFollowsTheQualityLevelEachTimeItBecomesActive) {
    LogWatch log;
    Stage stage;
    zn::Device::PretendGraphics(zn::Device::GraphicsInfo{"NVIDIA GeForce GTX 1060", 6144, 50});
    zn::Device::SetQualityLevel(0);
    stage.Switch();
    EXPECT_FALSE(stage.high.ActiveSelf());
    EXPECT_TRUE(stage.low.ActiveSelf());
    // The camera started with fog and sky, so these values must have been copied from the low
    // set-up.
    EXPECT_FALSE(stage.camera.fog);
    EXPECT_EQ(stage.camera.clearMode, zn::CameraClear::SolidColor);
    EXPECT_FLOAT_EQ(stage.camera.background.g, 0.1f);

    // The player raises the quality; the next activation gives the fine look.
    zn::Device::SetQualityLevel(3);
    // Changing the level alone is not enough for the new look; the holder goes off and on so that
    // the choice is made again.
    stage.holder.SetActive(false);
    stage.holder.SetActive(true);
    EXPECT_TRUE(stage.high.ActiveSelf());
    EXPECT_FALSE(stage.low.ActiveSelf());
    EXPECT_TRUE(stage.camera.fog);
    EXPECT_EQ(stage.camera.clearMode, zn::CameraClear::Sky);

    // A device below shader model 5 keeps the plain look at any quality.
    zn::Device::PretendGraphics(zn::Device::GraphicsInfo{"Intel HD Graphics 4000", 1024, 45});
    // The quality is still 3 here, so the shader level of 45 is what brings the plain look back.
    stage.holder.SetActive(false);
    stage.holder.SetActive(true);
    EXPECT_TRUE(stage.low.ActiveSelf());
    EXPECT_FALSE(stage.camera.fog);

    // Leaving the gate gives the camera back the look it had.
    SceneObject::DestroyNow(stage.holder);
    EXPECT_TRUE(stage.camera.fog);
    EXPECT_EQ(stage.camera.clearMode, zn::CameraClear::Sky);
}

TEST(Quality, AMissingSetUpSwitchesNeitherAndIsLogged) {
    // One pass lacks the high set-up, the other the low one.
    for (bool withHigh : {false, true}) {
        LogWatch log;
        log.Expect("Cameras missing! Different cameras are needed for different performance profiles.");
        Stage stage;
        // With the high set-up missing it starts active and must stay so, and the low one must
        // stay off although it was assigned. In the other pass both start off and stay off.
        stage.high.SetActive(!withHigh);  // whatever was on stays on
        stage.Switch(withHigh, !withHigh);
        EXPECT_TRUE(log.Saw("Cameras missing!"));
        EXPECT_EQ(stage.high.ActiveSelf(), !withHigh);
        EXPECT_FALSE(stage.low.ActiveSelf());
    }
}

}  // namespace
