// The triggers of the sample world, played: the quay's tale takes Kessra's control, plays and gives it back; the
// fisherman on StarRiver's quay talks when Kessra comes near (his words type out, a tap completes them, a tap goes
// on, a choice takes two taps); the inn's doorstep holds a dialogue-box volume; and the practice ring on the
// town's east gate bars her in with its dummy, holds the camera between its bars and opens when the dummy falls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "presentation/GlobalSoundSettings.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/ShippedScenePlay.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "world/LevelTriggers.h"

namespace {

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

class TriggersPlay : public zn::test::ShippedScenePlay {
protected:
    static std::string Text(const char* key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(""); }
    // The name of the music the gate plays now.
    static std::string Music() {
        const GlobalSoundSettings* sound = GlobalSoundSettings::GetSoundSettings();
        return sound && sound->CurrentBackGroundMusicClip ? sound->CurrentBackGroundMusicClip->Name() : "";
    }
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
    // The camera shows him while he talks, not at the screen's edge (the view is some nine units either side).
    zn::SceneObject* fisherman = zn::Scene::Find("Fisherman");
    ASSERT_NE(fisherman, nullptr);
    EXPECT_LT(std::abs(fisherman->Position().x - Model::Logic::LWeather::GateCameraObj->Position().x), 7.f);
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

// The inn's doorstep carries a dialogue-box volume of its own: mounted from its row, on the trigger layer, keeping
// its saved life by its group.
TEST_F(TriggersPlay, TheInnsDoorstepHoldsADialogueBoxVolume) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("StarRiver town"));
    // She walks up to the inn (far objects wake as the camera comes near).
    LPlayerStatus::GetCurrentPlayer()->SetPosition({-21, 0, 0});
    zn::SceneObject* step = nullptr;
    ASSERT_TRUE(zn::test::RunUntil([&] { return (step = zn::Scene::Find("DialogBox_Inn")) != nullptr; }, 300));
    zn::Runtime::Frames(2);
    auto* trigger = step->GetComponent<DialogBoxTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->groupName, "Guests");
    EXPECT_TRUE(trigger->SaveStatus);
    EXPECT_EQ(step->Layer(), 21);
    EXPECT_TRUE(step->GetComponent<zn::BoxCollider>()->IsTrigger);
    EXPECT_EQ(trigger->player.Get(), LPlayerStatus::GetCurrentPlayer().Get());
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
    EXPECT_EQ(Music(), "BGM_Zintel") << "the fight has its own music while the dummy stands";
    EXPECT_TRUE(ring->FindChild("OtherObjsRoot")->ActiveSelf());
    EXPECT_NE(ring->FindChild("cameraStopLeft"), nullptr);
    EXPECT_NE(ring->FindChild("cameraStopRight"), nullptr);
    Shot("ring-0-closed");

    // She cannot walk out west past the bar, and she keeps her control in the ring. The camera stays between the
    // bars: its stops are as wide as the bars stand apart, so it stands over the ring's middle wherever she goes.
    const zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    ASSERT_NE(camera, nullptr);
    const float heldAt = ring->Position().x;
    zn::Input::InjectKey(left, true);
    zn::Runtime::Frames(150);
    zn::Input::InjectKey(left, false);
    const float west = heroine->Position().x;
    EXPECT_GT(west, ring->Position().x - 4.5f);
    EXPECT_TRUE(heroine->GetComponent<PlayerController>()->Enabled());
    EXPECT_NEAR(camera->Position().x, heldAt, 0.3f) << "the camera stays while she walks to the west bar";
    Shot("ring-1-barred");
    zn::Input::InjectKey(right, true);
    zn::Runtime::Frames(90);
    zn::Input::InjectKey(right, false);
    EXPECT_GT(heroine->Position().x, west + 4) << "she crossed the ring";
    EXPECT_NEAR(camera->Position().x, heldAt, 0.3f) << "the camera stays while she walks to the east bar";

    // Her blows fell the dummy: the bars, the camera's stops and the ring's props go, and the road is open.
    const zn::Ref<CharCtr> dummy = ring->FindChild("Dummy_Gate")->GetComponent<CharCtr>();
    ASSERT_TRUE(dummy);
    const zn::Ref<zn::SceneObject> ringRef(ring);
    const float ringX = ring->Position().x;
    heroine->SetPosition(dummy->Owner().Position() - zn::Vec3(1.0f, 0, 0));
    heroine->GetComponent<CharCtr>()->SetCharForword(true, true, true, false);
    zn::Runtime::Frames(10);
    const zn::Key attack = zn::Input::KeyFromName("J");
    // The dummy loses its character only when its death ends and the game takes the fallen body away, so a
    // dummy without its character has fallen.
    const auto fallen = [&] { return !dummy || dummy->m_CharStatesParams->m_IsDead; };
    for (int blow = 0; blow < 120 && !fallen(); ++blow) zn::test::Tap(attack, 11);
    ASSERT_TRUE(fallen()) << "the dummy never fell";
    Shot("ring-2-fallen");
    // With the dummy gone the town's music comes back, though she still stands in the ring.
    const std::string townMusic = Model::DAL::StatusManager::Instance().GStatus->BackGroundMusic;
    EXPECT_NE(townMusic, "BGM_Zintel");
    ASSERT_TRUE(zn::test::RunUntil([&] { return Music() == townMusic; }, 120)) << Music();
    EXPECT_GT(heroine->Position().x, ringX - 4.5f);
    ASSERT_TRUE(zn::test::RunUntil([&] { return !ringRef; }, 600)) << "the ring stayed closed";
    EXPECT_EQ(zn::Scene::Find("cameraStopLeft"), nullptr);
    EXPECT_EQ(zn::Scene::Find("cameraStopRight"), nullptr);
    EXPECT_EQ(zn::Scene::Find("Bars_L"), nullptr);
    zn::Input::InjectKey(left, true);
    const bool out = zn::test::RunUntil([&] { return heroine->Position().x < ringX - 4.5f - 1; }, 200);
    zn::Input::InjectKey(left, false);
    EXPECT_TRUE(out) << "she walks out west past where the bar stood";
    zn::Runtime::Frames(20);
    EXPECT_LT(camera->Position().x, heldAt - 2) << "the camera follows her again";
    Shot("ring-3-open");
}

}  // namespace
