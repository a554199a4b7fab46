// The story player's clock: one story frame per 1/60 s, each handled once even after a long frame, the game held
// and the story marked while it runs, and its marks cleared when it ends. Its frame events run in order, each
// frame once, and its closing events at the end; a speech box still standing keeps the drama on; the status
// effects it hid come back. The event player keeps the same clock without holding the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "characters/CharAttachRecords.h"
#include "characters/CharacterFixture.h"
#include "engine/scene/Runtime.h"
#include "presentation/EffectCtr.h"
#include "ui/AppUI.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "world/RegisterWorld.h"
#include "world/StoryObj.h"

using namespace zn;
using namespace zn::test;
using Model::Logic::LGame;

namespace {

// An event kind without a handler: each row that runs leaves one failure line that carries its first parameter,
// so the lines tell which rows ran, how often and in which order.
constexpr const char* kRan = "执行游戏事件出错:ChoosableRewards ";

class StoryPlayer : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        WriteTable("Story", "ID,Name,MaxLiftFrame\n7,Opening,120\n8,Short,3\n");
        // Two rows in frame 31 (their index orders them), frames inside a long frame, the last frame and the
        // closing frame 0.
        WriteTable("StoryEvent",
                   "ID,OwnerID,IndexID,EventName,Paramet1,Frame\n"
                   "1,7,0,ChoosableRewards,end,0\n"
                   "2,7,0,ChoosableRewards,f1,1\n"
                   "3,7,2,ChoosableRewards,f31b,31\n"
                   "4,7,1,ChoosableRewards,f31a,31\n"
                   "5,7,0,ChoosableRewards,f30,30\n"
                   "6,7,0,ChoosableRewards,f120,120\n"
                   "7,8,0,ChoosableRewards,e2,2\n"
                   "8,8,0,ChoosableRewards,eEnd,0\n");
        Floor(-20, 20);
        heroine = &MakeChar(kHeroine, {0, 0, 0});
        log.Expect(kRan);
        Model::Logic::LWeather::GateCameraObj = Ref<SceneObject>(&SceneObject::Create("GateCamera"));
        Runtime::Frame();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    // The first parameters of the rows run so far, in order.
    std::vector<std::string> Ran() const {
        std::vector<std::string> out;
        const std::string head = kRan;
        for (const auto& line : log.Lines())
            if (line.starts_with(head))
                out.push_back(line.substr(head.size(), line.find(' ', head.size()) - head.size()));
        return out;
    }
    CharCtr* heroine = nullptr;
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

TEST_F(StoryPlayer, ItsFrameEventsRunInOrderEachFrameOnceAndItsClosingEventsAtTheEnd) {
    SceneObject& holder = SceneObject::Create("StoryObj");
    holder.AddComponent<StoryObj>().SetStory(7);
    Runtime::Frames(20);
    EXPECT_EQ(Ran(), std::vector<std::string>{"f1"});
    Runtime::Frame(0.5);  // frames 21 to 50 in one go
    EXPECT_EQ(Ran(), (std::vector<std::string>{"f1", "f30", "f31a", "f31b"}));
    Runtime::Frames(69);
    EXPECT_EQ(Ran().size(), 4u) << "frame 119";
    Runtime::Frames(3);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"f1", "f30", "f31a", "f31b", "f120", "end"}));
    EXPECT_FALSE(LGame::InStory);
    Runtime::Frames(5);
    EXPECT_EQ(Ran().size(), 6u);
}

// A speech box still standing when the story ends keeps the drama that the story began; without one it ends.
TEST_F(StoryPlayer, ASpeechBoxStandingAtTheEndKeepsTheDramaOn) {
    SceneObject& ui = SceneObject::Create("UI");
    ui.AddComponent<AppUI>();
    SceneObject& speech = SceneObject::Create("SpeakBoxWindow", &ui);
    speech.AddComponent<SpeakBoxWindow>();
    Runtime::Frame();
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        speech.SetActive(shown);
        SceneObject& holder = SceneObject::Create("StoryObj");
        holder.AddComponent<StoryObj>().SetStory(7);
        Runtime::Frames(2);
        LGame::InDrama = true;
        SceneObject::Destroy(holder);
        Runtime::Frame();
        EXPECT_EQ(LGame::InDrama, shown);
        EXPECT_FALSE(LGame::InStory);
        LGame::InDrama = false;
    }
}

TEST_F(StoryPlayer, TheStatusEffectsItHidesComeBackWhenItEnds) {
    SceneObject& aura = SceneObject::Create("Aura", &heroine->Owner());
    SceneObject& slash = SceneObject::Create("Slash", &heroine->Owner());
    for (SceneObject* effect : {&aura, &slash}) effect->AddComponent<EffectCtr>();
    heroine->AddEffect(300, 0, Ref<SceneObject>(&aura), 2, false);
    heroine->AddEffect(12, 0, Ref<SceneObject>(&slash), 1, false);
    SceneObject& holder = SceneObject::Create("StoryObj");
    holder.AddComponent<StoryObj>().SetStory(8);
    Runtime::Frame();
    EXPECT_FALSE(aura.ActiveSelf()) << "a status effect is hidden while the story plays";
    EXPECT_TRUE(slash.ActiveSelf()) << "a skill effect is not";
    Runtime::Frames(5);
    ASSERT_FALSE(LGame::InStory);
    EXPECT_TRUE(aura.ActiveSelf());
}

// The event player runs its frames on the same clock, while the game is stopped too, and never holds the game.
TEST_F(StoryPlayer, TheEventPlayerRunsItsFramesWithoutHoldingTheGame) {
    SceneObject& holder = SceneObject::Create("EventsObj");
    const Ref<SceneObject> holderRef(holder);
    auto& events = holder.AddComponent<EventsObj>();
    events.SetStory(8);
    EXPECT_FLOAT_EQ(events.MaxLiftTime, 3.f / 60);
    LGame::IsStop = true;
    Runtime::Frames(2);
    EXPECT_EQ(Ran(), std::vector<std::string>{"e2"});
    EXPECT_FALSE(LGame::IsPaused);
    EXPECT_FALSE(LGame::InStory);
    Runtime::Frames(3);
    LGame::IsStop = false;
    EXPECT_FALSE(holderRef) << "the event player goes once its events have run";
    EXPECT_EQ(Ran(), (std::vector<std::string>{"e2", "eEnd"}));
}

TEST_F(StoryPlayer, AStoryWithoutItsRowEndsAfterItsFirstFrame) {
    SceneObject& holder = SceneObject::Create("StoryObj");
    holder.AddComponent<StoryObj>().SetStory(99);
    Runtime::Frames(3);
    EXPECT_FALSE(LGame::InStory);
}

}  // namespace
