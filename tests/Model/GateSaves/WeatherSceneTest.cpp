// The weather object of the game's main scene carries everything the light and weather drive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "app/SceneFlow.h"
#include "characters/CharacterComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Particles.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "presentation/RegisterPresentation.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "world/RegisterWorld.h"

using Model::Logic::LWeather;

// Runs against the real main scene instead of a hand-built tree, so it fails when an object or
// component that LWeather looks for is missing from the shipped data.
TEST(WeatherScene, TheMainScenesWeatherObjectBindsAndShowsOneKindAtATime) {
    zn::test::LogWatch log;
    zn::test::UserFolder user;
    ASSERT_TRUE(zn::test::LoadShippedMainScene(1));

    // LWeather keeps its weather state in the current game status, so a game must be in place
    // before LoadWeather runs; this one is new and holds no saved look.
    Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
    LWeather::LoadWeather(zn::Scene::Find(LWeather::GateWeatherName));
    // The handle and its light are asserted together, because a handle can be bound to an object
    // that lacks the component.
    ASSERT_TRUE(LWeather::SunObj && LWeather::SunObj->GetComponent<zn::Light>());
    EXPECT_TRUE(LWeather::SunShaftsObj);
    ASSERT_TRUE(LWeather::GateCameraObj && LWeather::GateCameraObj->GetComponent<zn::Camera>());
    EXPECT_TRUE(LWeather::SoundListener);
    ASSERT_TRUE(LWeather::GetWeatherState());

    LWeather::ChangeWeatherType(Model::Entity::WeatherType::Rain);
    zn::SceneObject* kinds = nullptr;
    // The kinds hang under the camera's child named Player, so the search starts from the handle
    // LoadWeather has just bound.
    for (auto* c : LWeather::GateCameraObj->Children())
        if (c->Name() == "Player") kinds = c;
    ASSERT_TRUE(kinds);
    ASSERT_EQ(kinds->Children().size(), 6u);
    for (auto* k : kinds->Children()) {
        EXPECT_EQ(k->ActiveSelf(), k->Name() == "Rain") << k->Name();
        // Every kind but none shows something of its own.
        EXPECT_EQ(k->GetComponent<zn::ParticleSystem>() != nullptr, k->Name() != "None") << k->Name();
    }
    // Particles are emitted while frames run, so the count is read only after ten of them.
    zn::Runtime::Frames(10);
    for (auto* k : kinds->Children()) {
        if (k->Name() != "Rain") continue;
        ASSERT_TRUE(k->GetComponent<zn::ParticleSystem>());
        EXPECT_GT(k->GetComponent<zn::ParticleSystem>()->ParticleCount(), 0);
    }
}
