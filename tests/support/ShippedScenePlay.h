#pragma once
// The fixture of play tests that start from the shipped game's loading scene: a user folder and a log watch of the
// test's own, and pictures of what the test saw when ZN_SHOT_DIR names a folder for them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"

namespace zn::test {

class ShippedScenePlay : public ::testing::Test {
protected:
    void SetUp() override {
        if (zn::test::ShotDir()) {
            ASSERT_TRUE(OpenTestWindow(1280, 720));
        }
        log.Expect("Materials/");
        ASSERT_TRUE(LoadShippedMainScene());
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
        if (zn::test::ShotDir()) zn::Window::Close();
    }
    // Draws one frame and keeps it as `name`.png when pictures are asked for.
    static void Shot(const std::string& name) { zn::test::KeepShot(name + ".png"); }

    UserFolder user;
    LogWatch log;
};

}  // namespace zn::test
