#pragma once
// The test course with the heroine's template, loaded from the game's own content on real physics. The later
// parts of the controller log once where they are reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/DAL/DStorage.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/LogWatch.h"

namespace coursetest {

// Points the game at its content and loads the course scene.
inline void LoadCourse() {
    zn::Paths::SetContent(std::string(ZN_SOURCE_DIR) + "/content");
    Model::DAL::DStorage::SetContentRoot(std::string(ZN_SOURCE_DIR) + "/content");
    zn::Assets::ClearCache();
    zn::RegisterEngineComponents();
    RegisterCharacterComponents();
    ASSERT_TRUE(zn::Scene::LoadNow("TestCourse"));
}

// The course loaded, with the heroine found; no line beyond the not-built notes may be logged.
class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LoadCourse());
        kessra = zn::Scene::Find("Zirireve_Player");
        ASSERT_NE(kessra, nullptr);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    zn::test::LogWatch log;
    zn::SceneObject* kessra = nullptr;
};

}  // namespace coursetest
