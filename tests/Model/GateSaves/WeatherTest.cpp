// Light and weather: a new archive captures the scene's look, a loaded one restores it, and every change is
// recorded in the archive's weather state.
#include <gtest/gtest.h>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/TableFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

using Model::DAL::StatusManager;
using Model::Entity::WeatherType;
using Model::InstanceModel::IMGame;
using Model::InstanceModel::IMStageWeather;
using Model::Logic::LWeather;
using zn::SceneObject;

namespace {

// Builds by hand the smallest tree that LWeather can bind. The order of creation matters: Sun,
// SunShafts and Main Camera become children 0, 1 and 2 of the weather object, and one test takes
// the camera by its index 2.
class WeatherTest : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Each test starts with a game that has no weather state, so the first LoadWeather
        // captures the scene instead of restoring a look.
        StatusManager::Instance().GStatus = std::make_shared<IMGame>();
        weather = &SceneObject::Create("Weather");
        sun = &SceneObject::Create("Sun", weather).AddComponent<zn::Light>();
        shafts = &SceneObject::Create("SunShafts", weather);
        auto& cameraObj = SceneObject::Create("Main Camera", weather);
        camera = &cameraObj.AddComponent<zn::Camera>();
        SceneObject::Create("SoundListener", &cameraObj);
        auto& kinds = SceneObject::Create("Player", &cameraObj);
        // These names are what LWeather and Kind go by. All six objects start active, which lets a
        // test see whether a change of kind has switched the others off.
        for (const char* kind : {"None", "Foggy", "Sunny", "Cloudy", "SandStorm", "Rain"})
            SceneObject::Create(kind, &kinds);
    }
    // Searches through LWeather's camera handle and not the fixture's own camera, so GateCameraObj
    // must be bound first. An unknown name gives nullptr, which the callers do not check, so they
    // must pass one of the six names made in SetUp.
    SceneObject* Kind(const char* name) {
        for (auto* c : LWeather::GateCameraObj->Children())
            if (c->Name() == "Player")
                for (auto* k : c->Children())
                    if (k->Name() == name) return k;
        return nullptr;
    }
    SceneObject* weather = nullptr;
    SceneObject* shafts = nullptr;
    zn::Light* sun = nullptr;
    zn::Camera* camera = nullptr;
};

TEST_F(WeatherTest, TextFormsRoundTrip) {
    // The alpha is the fourth byte: 128 of 255 is written as hexadecimal 80.
    EXPECT_EQ(LWeather::ColorToText(zn::Color(1, 0, 0, 128.f / 255.f)), "#FF000080");
    // A saved half-transparent red comes back as it was.
    const zn::Color red = LWeather::TextToColor("#FF000080");
    EXPECT_EQ(red, zn::Color(1, 0, 0, 128.f / 255.f));
    // In the short form each digit stands for a doubled one, so 0f0 reads as 00FF00, and a missing
    // alpha reads as fully opaque.
    EXPECT_EQ(LWeather::TextToColor("#0f0"), zn::Color(0, 1, 0, 1));
    // Four ways to be unreadable: empty text, no leading hash, digits that are not hexadecimal,
    // and a length of five. Each gives transparent black instead of an error.
    for (const char* bad : {"", "FF0000", "#GG0000", "#12345"})
        EXPECT_EQ(LWeather::TextToColor(bad), zn::Color(0, 0, 0, 0)) << bad;

    // Numbers are written with up to seven significant digits and no trailing zeros, and are
    // joined by asterisks.
    EXPECT_EQ(LWeather::VectorToText(zn::Vec3(1765.757f, 112.6682f, -4.765371f)), "1765.757*112.6682*-4.765371");
    EXPECT_EQ(LWeather::VectorToText(zn::Vec3(0, 2.2f, 0)), "0*2.2*0");
    EXPECT_EQ(LWeather::TextToVector("1.5*-2*3"), zn::Vec3(1.5f, -2, 3));
    // Two parts do not make a vector, so the whole result is zero; the 1 and the 2 are not kept.
    EXPECT_EQ(LWeather::TextToVector("1*2"), zn::Vec3(0));
}

TEST_F(WeatherTest, ANewArchiveCapturesTheSceneAndALoadedOneRestoresItsLook) {
    // The look must be set before LoadWeather, since that call is what copies it into the new
    // record.
    zn::RenderSettings::SetAmbientIntensity(0.7f);
    zn::RenderSettings::SetAmbientLight(zn::Color(0.2f, 0.4f, 0.6f, 1));
    zn::RenderSettings::SetFogColor(zn::Color(1, 1, 1, 1));
    sun->intensity = 1.3f;
    LWeather::LoadWeather(weather);
    EXPECT_EQ(LWeather::SunObj.Get(), &sun->Owner());
    EXPECT_EQ(LWeather::SunShaftsObj.Get(), shafts);
    ASSERT_TRUE(LWeather::GateCameraObj && LWeather::SoundListener);
    auto state = LWeather::GetWeatherState();
    ASSERT_TRUE(state);
    // The comparison is made in float, because 0.7f widened to a double is not equal to 0.7.
    EXPECT_FLOAT_EQ(static_cast<float>(state->AmbientLightIntensity), 0.7f);
    EXPECT_FLOAT_EQ(static_cast<float>(state->SunLightIntensity), 1.3f);
    EXPECT_EQ(state->FogColor, "#FFFFFFFF");
    // The new record's sun place is put on the sun.
    EXPECT_EQ(LWeather::VectorToText(sun->Owner().LocalPosition()), "1765.757*112.6682*-4.765371");

    // The archive's own look comes back over whatever the scene has.
    auto saved = std::make_shared<IMStageWeather>();
    // The values differ from those set on the scene above, so a field that was not restored shows
    // up as the old one.
    saved->AmbientLightIntensity = 0.25;
    saved->SunLightColor = "#FF000080";
    saved->AmbientLightColor = "#00FF00FF";
    saved->WeatherType = WeatherType::Rain;
    saved->FogColor = "#0000FFFF";
    // The clear mode is saved as a number; 2 comes back as SolidColor below.
    saved->CameraClearFlags = 2;
    saved->CameraBackground = "#101010FF";
    saved->SunShaftsPosition = "4*5*6";
    StatusManager::Instance().GStatus->WeatherStatus = saved;
    // Loading a second time with a state already in the game takes the restoring path, on the same
    // scene objects.
    LWeather::LoadWeather(weather);
    EXPECT_FLOAT_EQ(zn::RenderSettings::AmbientIntensity(), 0.25f);
    EXPECT_EQ(sun->color, zn::Color(1, 0, 0, 128.f / 255.f));
    EXPECT_EQ(zn::RenderSettings::AmbientLight(), zn::Color(0, 1, 0, 1));
    EXPECT_EQ(zn::RenderSettings::FogColor(), zn::Color(0, 0, 1, 1));
    EXPECT_EQ(camera->clearMode, zn::CameraClear::SolidColor);
    EXPECT_EQ(shafts->Position(), zn::Vec3(4, 5, 6));
    EXPECT_TRUE(Kind("Rain")->ActiveSelf());
    for (const char* other : {"None", "Foggy", "Sunny", "Cloudy", "SandStorm"})
        EXPECT_FALSE(Kind(other)->ActiveSelf()) << other;
}

TEST_F(WeatherTest, ChangesAreRecordedAndTransitionsTakeTheirTime) {
    // Before any state, the kind of weather is not changed.
    LWeather::GateCameraObj = weather->Children()[2];
    LWeather::ChangeWeatherType(WeatherType::Sunny);
    EXPECT_TRUE(Kind("Rain")->ActiveSelf());
    LWeather::LoadWeather(weather);
    auto state = LWeather::GetWeatherState();

    // The record takes the target 3 at once, while the light moves towards it: still short after
    // 30 frames, there after 70 in all. Saving in the middle of a transition therefore stores
    // where it will end.
    LWeather::ChangeSunLightIntensity(3, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(state->SunLightIntensity), 3);
    EXPECT_LT(sun->intensity, 3.f);
    zn::Runtime::Frames(30);
    EXPECT_GT(sun->intensity, 1.f);
    EXPECT_LT(sun->intensity, 3.f);
    zn::Runtime::Frames(40);
    EXPECT_FLOAT_EQ(sun->intensity, 3);

    LWeather::ChangeFog(2, 0.5f, 1, 9, zn::Color(0.5f, 0, 0, 1), 3, 0);
    EXPECT_EQ(state->FogMode, 2);
    EXPECT_DOUBLE_EQ(state->FogEndDistance, 9);
    // Half of 255 is 127.5, which rounds to 128, hence 80 for the red byte.
    EXPECT_EQ(state->FogColor, "#800000FF");
    // No frame runs between the call and this check, so with a last argument of 0 the change is
    // applied immediately.
    EXPECT_EQ(zn::RenderSettings::FogColor(), zn::Color(0.5f, 0, 0, 1));

    // The zero place of the sun shafts changes and records nothing.
    shafts->SetPosition(zn::Vec3(1, 1, 1));
    LWeather::ChangeSunShaftsPosition(zn::Vec3(0));
    EXPECT_EQ(shafts->Position(), zn::Vec3(1, 1, 1));
    EXPECT_EQ(state->SunShaftsPosition, "0*0*0");

    LWeather::ChangeCameraOffset(zn::Vec3(1, 3, 0));
    EXPECT_EQ(state->CameraOffset, "1*3*0");
    LWeather::ChangeSunLightShadow(2);
    // The record keeps the number as it was given, and the light ends up casting no shadows.
    EXPECT_EQ(state->SunShadowType, 2);
    EXPECT_EQ(sun->shadows, zn::ShadowKind::NoShadows);
}

}  // namespace
