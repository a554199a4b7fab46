// The story player's clock: one story frame per 1/60 s, each handled once even after a long frame, the game held
// and the story marked while it runs, and its marks cleared when it ends.
#include <gtest/gtest.h>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "characters/CharacterFixture.h"
#include "engine/scene/Runtime.h"
#include "world/RegisterWorld.h"
#include "world/StoryObj.h"

using namespace zn;
using namespace zn::test;
using Model::Logic::LGame;

namespace {

class StoryPlayer : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        WriteTable("Story", "ID,Name,MaxLiftFrame\n7,Opening,120\n");
        Floor(-20, 20);
        MakeChar(kHeroine, {0, 0, 0});
        Model::Logic::LWeather::GateCameraObj = Ref<SceneObject>(&SceneObject::Create("GateCamera"));
        Runtime::Frame();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
};

TEST_F(StoryPlayer, RunsEachStoryFrameOnceInOrderAndClearsItsMarksAtTheEnd) {
    SceneObject& holder = SceneObject::Create("StoryObj");
    auto& story = holder.AddComponent<StoryObj>();
    story.SetStory(7);
    EXPECT_FLOAT_EQ(story.MaxLiftTime, 2);
    Runtime::Frame();
    EXPECT_TRUE(LGame::InStory);
    EXPECT_EQ(LGame::StoryID, 7);
    EXPECT_TRUE(LGame::IsPaused) << "the story holds the game";
    Runtime::Frames(9);
    EXPECT_EQ(story.LastFrameExcuted, 10) << "its first frame counts";
    Runtime::Frame(0.5);  // a long frame catches up, one story frame at a time
    EXPECT_EQ(story.LastFrameExcuted, 40);
    Runtime::Frames(90);
    EXPECT_FALSE(LGame::InStory);
    EXPECT_EQ(LGame::StoryID, 0);
    EXPECT_FALSE(LGame::IsPaused);
}

TEST_F(StoryPlayer, AStoryWithoutItsRowEndsAfterItsFirstFrame) {
    SceneObject& holder = SceneObject::Create("StoryObj");
    holder.AddComponent<StoryObj>().SetStory(99);
    Runtime::Frames(3);
    EXPECT_FALSE(LGame::InStory);
}

}  // namespace
