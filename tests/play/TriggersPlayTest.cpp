// The triggers of the sample world, played: the quay's tale takes Kessra's control, plays and gives it back; the
// fisherman on StarRiver's quay talks when Kessra comes near (his
// words type out, a tap completes them, a tap goes on, a choice takes two taps), and the practice ring on the
// town's east gate bars her in with its dummy and holds the camera between its bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/PlayerController.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "world/LevelTriggers.h"

namespace {

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

class TriggersPlay : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("ZN_PLAY_SHOTS")) {
            ASSERT_TRUE(zn::test::OpenTestWindow(1280, 720));
        }
        zn::test::ExpectUnbuiltOfAGateRun(log);
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
        if (std::getenv("ZN_PLAY_SHOTS")) zn::Window::Close();
    }
    static void Shot(const char* name) {
        if (const char* dir = std::getenv("ZN_PLAY_SHOTS")) {
            zn::Runtime::Frame(1.0 / 60.0, true);
            zn::Window::SaveScreenshot(std::string(dir) + "/" + name + ".png");
        }
    }
    static std::string Text(const char* key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(""); }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_F(TriggersPlay, TheFishermansWordsTypeOutATapCompletesThemAndAChoiceTakesTwoTaps) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    zn::SceneObject* heroine = LPlayerStatus::GetCurrentPlayer().Get();
    ASSERT_NE(heroine, nullptr);
    auto* control = heroine->GetComponent<PlayerController>();
    SpeakBoxWindow* box = AppUI::Instance->GetWindow<SpeakBoxWindow>();
    ASSERT_TRUE(control && box);

    // She comes up to the fisherman on the quay.
    heroine->SetPosition({-53.5f, -1, 0});
    ASSERT_TRUE(zn::test::RunUntil([&] { return box->Owner().ActiveInHierarchy(); }, 120)) << "he says nothing";
    EXPECT_TRUE(LGame::InDrama);
    zn::Runtime::Frames(8);
    zn::Text& words = box->TextSpeakContent.Checked();
    const std::string first = Text("ui_7501");
    EXPECT_FALSE(words.text.empty());
    EXPECT_LT(words.text.size(), first.size()) << "the words are typed out";
    EXPECT_EQ(first.compare(0, words.text.size(), words.text), 0);
    EXPECT_FALSE(box->ImageBtnNext->Owner().ActiveSelf());
    Shot("fisherman-0-typing");

    // A tap completes the line, and the arrow shows that more follows.
    zn::test::TapObject(box->Owner());
    EXPECT_EQ(words.text, first);
    EXPECT_TRUE(box->ImageBtnNext->Owner().ActiveSelf());
    Shot("fisherman-1-complete");

    // The next tap goes on to his question, with its two answers; the third slot stays hidden.
    zn::test::TapObject(box->Owner());
    ASSERT_TRUE(box->Owner().ActiveInHierarchy());
    zn::SceneObject& choices = box->SelectItems->Owner();
    ASSERT_TRUE(choices.ActiveSelf());
    ASSERT_EQ(choices.ChildCount(), 3);
    EXPECT_TRUE(choices.Child(0).ActiveSelf());
    EXPECT_TRUE(choices.Child(1).ActiveSelf());
    EXPECT_FALSE(choices.Child(2).ActiveSelf());
    EXPECT_EQ(choices.Child(0).Name(), "1000");
    ASSERT_TRUE(zn::test::RunUntil([&] { return words.text == Text("ui_7502"); }, 300));
    Shot("fisherman-2-question");

    // One tap on an answer selects it, the second takes it and the talk ends; she can move again.
    zn::SceneObject& answer = choices.Child(0);
    zn::test::TapObject(answer);
    EXPECT_TRUE(box->Owner().ActiveInHierarchy());
    EXPECT_EQ(box->FindSelectedItemIndex(), 0);
    Shot("fisherman-3-selected");
    zn::test::TapObject(answer);
    EXPECT_FALSE(box->Owner().ActiveInHierarchy());
    EXPECT_FALSE(LGame::InDrama);
    EXPECT_FALSE(LGame::IsPaused);
    zn::Runtime::Frames(2);
    EXPECT_TRUE(control->Enabled());
}

TEST_F(TriggersPlay, TheQuaysTaleLandsHerPlaysItsStoryAndGivesTheControlBack) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    zn::SceneObject* heroine = LPlayerStatus::GetCurrentPlayer().Get();
    ASSERT_NE(heroine, nullptr);
    auto* control = heroine->GetComponent<PlayerController>();
    zn::SceneObject* point = zn::Scene::Find("Story_Quay");
    ASSERT_TRUE(control && point && point->GetComponent<StoryTrigger>());

    // She jumps west along the quay into the tale's volume: it takes her control at once.
    const zn::Key left = zn::Input::KeyFromName("A");
    zn::Input::InjectKey(left, true);
    zn::test::Tap(zn::Input::KeyFromName("Space"), 0);
    const bool taken = zn::test::RunUntil([&] { return !control->Enabled(); }, 300);
    zn::Input::InjectKey(left, false);
    ASSERT_TRUE(taken) << "the tale never took her";
    const float entered = heroine->Position().x;

    // She is brought down, the camera settles, and the story plays with her held.
    ASSERT_TRUE(zn::test::RunUntil([&] { return LGame::InStory; }, 120)) << "no story began";
    EXPECT_FALSE(control->Enabled());
    EXPECT_NEAR(heroine->Position().x, entered, 1.f) << "held where she came in";
    Shot("tale-0-story");

    // The tale is two seconds long; then she has her control back, and the tale does not take her again.
    ASSERT_TRUE(zn::test::RunUntil([&] { return !LGame::InStory; }, 200)) << "the story never ended";
    ASSERT_TRUE(zn::test::RunUntil([&] { return control->Enabled(); }, 10));
    EXPECT_EQ(point->GetComponent<StoryTrigger>(), nullptr);
    zn::Input::InjectKey(zn::Input::KeyFromName("D"), true);
    zn::Runtime::Frames(40);
    zn::Input::InjectKey(zn::Input::KeyFromName("D"), false);
    EXPECT_GT(heroine->Position().x, entered + 1) << "she walks again";
    EXPECT_TRUE(control->Enabled());
}

TEST_F(TriggersPlay, ThePracticeRingBarsHerInWithItsDummyAndHoldsTheCamera) {
    // The ring's thorns run an event of the fights to come.
    log.Expect("not built yet: EventProcessor::ChangeHP");
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    zn::SceneObject* heroine = LPlayerStatus::GetCurrentPlayer().Get();
    ASSERT_NE(heroine, nullptr);
    // She comes down the east street (far objects wake as the camera comes near) and walks on into the ring.
    heroine->SetPosition({45, 0, 0});
    zn::SceneObject* ring = nullptr;
    ASSERT_TRUE(zn::test::RunUntil([&] { return (ring = zn::Scene::Find("Arena_Gate")) != nullptr; }, 300));
    auto* obstacle = ring->GetComponent<ObstacleTrigger>();
    ASSERT_NE(obstacle, nullptr);
    ASSERT_NE(ring->FindChild("Dummy_Gate"), nullptr) << "the dummy stands in the ring";
    EXPECT_FALSE(ring->FindChild("OtherObjsRoot")->ActiveSelf());

    const zn::Key right = zn::Input::KeyFromName("D"), left = zn::Input::KeyFromName("A");
    zn::Input::InjectKey(right, true);
    const bool closed = zn::test::RunUntil([&] { return obstacle->IsTriggered; }, 400);
    zn::Runtime::Frames(20);
    zn::Input::InjectKey(right, false);
    ASSERT_TRUE(closed) << "she never reached the ring";
    zn::Runtime::Frames(30);
    EXPECT_TRUE(ring->FindChild("OtherObjsRoot")->ActiveSelf());
    EXPECT_NE(ring->FindChild("cameraStopLeft"), nullptr);
    EXPECT_NE(ring->FindChild("cameraStopRight"), nullptr);
    Shot("ring-0-closed");

    // She cannot walk out west past the bar, and she keeps her control in the ring.
    zn::Input::InjectKey(left, true);
    zn::Runtime::Frames(150);
    zn::Input::InjectKey(left, false);
    EXPECT_GT(heroine->Position().x, ring->Position().x - 4.5f);
    EXPECT_TRUE(heroine->GetComponent<PlayerController>()->Enabled());
    Shot("ring-1-barred");
}

}  // namespace
