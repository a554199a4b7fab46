/*
 * Runs the curtain, the Zintel view, the command line and the unscaled effect helper on a
 * simulated clock and checks their state after a given number of frames. Curtain and Zintel build
 * a window with just the parts it needs, a test calls the window, and Runtime::Frames carries
 * fades and timers forward. Thirty frames make half a second, so the frame counts below are times
 * in sixtieths of a second. Time scale and master volume are global engine state, not fields of a
 * window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Entity/GameEventType.h"
#include "Model/Logic/events/OneEvent.h"
#include "WindowStage.h"
#include "characters/CharCtr.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Scene.h"
#include "support/ContentFolder.h"
#include "support/LogWatch.h"
#include "ui/Windows/CommandLineWindow.h"
#include "ui/Windows/Control_ZintelView.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "ui/Windows/UIParticleUnsacleTime.h"

using namespace zn;
using namespace windowtest;

namespace {

// root is declared before window because the constructor adds the component to it. The journal
// keeps the actions in the order they ran, so a missing, repeated or early call shows as a
// different list.
struct Curtain {
    SceneObject& root = UiObject("SceneTransition", nullptr);
    SceneTransitionWindow& window;
    std::vector<std::string> journal;
    Curtain() : window(root.AddComponent<SceneTransitionWindow>()) {
        root.SetActive(false);
        window.ImageBody = Part<Image>("Body", &root);
        window.TextProcess = Part<Text>("Process", &root);
        Audio::OpenSilent();
    }
    void Show(float time, bool closeMusic, const std::string& color = "") {
        window.Show(
            time, [this] { journal.push_back("begin"); }, [this] { journal.push_back("end"); }, closeMusic, color);
    }
    float Alpha() const { return window.ImageBody->GetColor().a; }
};

// A Zintel of three floors, with a path of three points for floor 41.
struct Zintel {
    SceneObject& root = UiObject("ZintelView", nullptr);
    Control_ZintelView& view = root.AddComponent<Control_ZintelView>();
    Zintel() {
        view.Player = Part<Image>("Mark", &root);
        view.Maps = UiObject("Maps", &root);
        view.Points = UiObject("Points", &root);
        for (const char* floor : {"40", "41", "42"}) Part<Image>(floor, view.Maps.Get());
        float x = 0;
        // The points lie on a line: point_41_a at (0, 0), point_40 at (10, 20), point_41_b at (20,
        // 40) and point_41_c at (30, 60). With floor 40's point among them, a path for 41 that did
        // not filter by name would hold four points.
        for (const char* point : {"point_41_a", "point_40", "point_41_b", "point_41_c"}) {
            UiObject(point, view.Points.Get()).SetPosition({x, x * 2, 0});
            x += 10;
        }
        view.DefaultGray = Material::Create(ShaderKind::Unlit, "Gray");
        view.DefaultGray->SetMainColor(Color(0.4f, 0.4f, 0.4f, 1));
    }
    Vec3 Mark() const { return view.Player->Owner().Position(); }
};

}  // namespace

TEST(SceneTransition, TheCurtainFadesInRunsTheBeginActionAndLiftsAfterItsTime) {
    test::LogWatch watch;
    Curtain c;
    c.Show(1, false);
    EXPECT_TRUE(c.root.ActiveSelf());
    EXPECT_EQ(c.window.TextProcess->text, "Loading...");
    EXPECT_EQ(c.window.ImageBody->GetColor(), Color(0, 0, 0, 0));
    // A quarter of a second in, the half-second fade is about midway; the begin action waits until
    // the curtain is fully opaque.
    Runtime::Frames(15);
    EXPECT_GT(c.Alpha(), 0.3f);
    EXPECT_LT(c.Alpha(), 1.f);
    EXPECT_TRUE(c.journal.empty());
    Runtime::Frames(16);
    EXPECT_EQ(c.Alpha(), 1.f);
    EXPECT_EQ(c.journal, std::vector<std::string>{"begin"});
    // The showing time of one second counts from the end of the fade: 30 + 60 frames puts the lift
    // near frame 90, so the curtain is up at frame 89 and gone at frame 91.
    Runtime::Frames(58);
    EXPECT_TRUE(c.root.ActiveSelf());
    Runtime::Frames(2);
    EXPECT_FALSE(c.root.ActiveSelf());
    EXPECT_EQ(c.journal, (std::vector<std::string>{"begin", "end"}));
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(SceneTransition, ColourCodesAreThreeNumbersUpTo255) {
    test::LogWatch watch;
    EXPECT_EQ(SceneTransitionWindow::ParseColorCode("255*0*0"), Color(1, 0, 0, 1));
    // Each number is divided by 255, so 51 becomes 0.2.
    EXPECT_EQ(SceneTransitionWindow::ParseColorCode("0*51*255"), Color(0, 0.2f, 1, 1));
    for (const char* black : {"", "255*0", "1*2*3*4", "red"})
        EXPECT_EQ(SceneTransitionWindow::ParseColorCode(black), Color(0, 0, 0, 1)) << black;
    watch.Expect("bad colour code");
    EXPECT_EQ(SceneTransitionWindow::ParseColorCode("255*x*0"), Color(0, 0, 0, 1));
}

TEST(SceneTransition, MutedSoundComesBackWhenTheCurtainLifts) {
    Curtain c;
    // The long time keeps the curtain from lifting by itself, so it is Hide that brings the volume
    // back.
    c.Show(1000, true);
    EXPECT_EQ(Audio::MasterVolume(), 0.f);
    Runtime::Frames(60);
    EXPECT_EQ(Audio::MasterVolume(), 0.f);
    // Setting EndEvent after Show replaces the end action that Show was given, so the journal gets
    // "loaded" and no "end".
    c.window.EndEvent = [&] { c.journal.push_back("loaded"); };
    c.window.Hide();
    EXPECT_FALSE(c.root.ActiveSelf());
    EXPECT_EQ(Audio::MasterVolume(), 1.f);
    EXPECT_EQ(c.journal, (std::vector<std::string>{"begin", "loaded"}));
}

TEST(SceneTransition, ASecondShowKeepsTheCurtainUpAndOpaqueInItsNewColour) {
    Curtain c;
    c.Show(1, true);
    Runtime::Frames(60);
    EXPECT_EQ(c.journal, std::vector<std::string>{"begin"});
    // This call comes 60 frames in, with the curtain already opaque. Passing false for closeMusic
    // restores the sound that the first call muted, and the new colour applies before the next
    // frame.
    c.Show(2, false, "255*0*0");
    EXPECT_EQ(Audio::MasterVolume(), 1.f);
    EXPECT_EQ(c.window.ImageBody->GetColor(), Color(1, 0, 0, 1));
    Runtime::Frame();
    EXPECT_EQ(c.journal, (std::vector<std::string>{"begin", "begin"}));  // at once, no fade
    EXPECT_EQ(c.Alpha(), 1.f);
    Runtime::Frames(60);  // the first showing's lift was put off
    EXPECT_TRUE(c.root.ActiveSelf());
    // This makes 152 frames since the second call, enough for its 2 seconds (120 frames) even with
    // half a second of fade added.
    Runtime::Frames(91);
    EXPECT_FALSE(c.root.ActiveSelf());
}

// A second showing while the first still fades in replaces it: the new begin action runs once, and the old fade
// does not draw the curtain thin again.
TEST(SceneTransition, ASecondShowDuringTheFadeInReplacesTheFirst) {
    Curtain c;
    c.Show(1, false);
    Runtime::Frames(10);
    ASSERT_LT(c.Alpha(), 1.f);
    std::vector<std::string> second;
    c.window.Show(
        1, [&] { second.push_back("begin"); }, nullptr, false, "0*0*255");
    EXPECT_EQ(c.Alpha(), 1.f);
    // The old fade would have ended 20 frames into this loop. Alpha is checked on each frame
    // because a fade still running would lower it only for that stretch, which one check at the
    // end would miss.
    for (int i = 0; i < 40; ++i) {
        Runtime::Frame();
        ASSERT_EQ(c.Alpha(), 1.f) << i;
    }
    EXPECT_EQ(second, std::vector<std::string>{"begin"});
    EXPECT_TRUE(c.journal.empty());
    EXPECT_EQ(c.window.ImageBody->GetColor(), Color(0, 0, 1, 1));
}

TEST(ZintelView, HigherFloorsAreGreyAndTheMarkClimbsInLegsThenSnapsWhenLifted) {
    test::LogWatch watch;
    Zintel z;
    // Begin tints the maps and collects the floor's points: floor 41 and the one below stay white,
    // and point_40 is left out of pointlist.
    z.view.Begin(41);
    auto tint = [&](const char* floor) { return z.view.Maps->FindChild(floor)->GetComponent<Image>()->Tint(); };
    EXPECT_EQ(tint("40"), Color::White());
    EXPECT_EQ(tint("41"), Color::White());
    EXPECT_EQ(tint("42"), Color(0.4f, 0.4f, 0.4f, 1));
    ASSERT_EQ(z.view.pointlist.size(), 3u);
    EXPECT_TRUE(NearlyEqual(z.Mark(), Vec3(0, 0, 0)));

    Time::SetScale(0);  // the climb runs in real time
    Runtime::Frames(90);
    EXPECT_TRUE(NearlyEqual(z.Mark(), Vec3(20, 40, 0)));  // the end of the first leg of 1.5 s
    Runtime::Frames(30);

    bool ended = false;
    // The mark jumps at once, half a second into the second leg, but the action runs on a later
    // frame, so a caller can't count on it when Complated returns.
    z.view.Complated([&] { ended = true; });
    EXPECT_TRUE(NearlyEqual(z.Mark(), Vec3(30, 60, 0)));  // every running tween snapped to its end
    EXPECT_FALSE(ended);
    Runtime::Frames(31);
    EXPECT_TRUE(ended);

    Zintel lone;
    watch.Expect("没找到要移动的点");
    lone.view.Begin(40);  // one point: no climb
    EXPECT_TRUE(watch.Saw("没找到要移动的点"));
    bool now = false;
    Zintel empty;
    // With no climb begun, the action runs inside the call itself, so it must be ready for both
    // timings.
    empty.view.Complated([&] { now = true; });
    EXPECT_TRUE(now);
}

// The climbing view shows only for a floor of the magic Zintel; another gate, or a name no gate has, shows none.
TEST(ZintelView, TheCurtainShowsItOnlyForAFloorOfTheMagicZintel) {
    test::LogWatch watch;
    test::ContentFolder content;
    content.Write("csv/Gate.csv", "ID,Name,IsMagicZintel\n7,Silent_Creek,false\n41,Zintel floor 41,true\n");
    Curtain c;
    Zintel z;
    z.root.SetActive(false);
    c.window.ZintelView = z.view;
    // The first name has a row without the flag, the second has no row; both leave the view
    // inactive and its path empty.
    for (const char* other : {"Silent_Creek", "Nowhere"}) {
        c.window.ShowZintel(other);
        EXPECT_FALSE(z.root.ActiveSelf()) << other;
        EXPECT_TRUE(z.view.pointlist.empty()) << other;
    }
    c.window.ShowZintel("Zintel floor 41");
    EXPECT_TRUE(z.root.ActiveSelf());
    EXPECT_EQ(z.view.pointlist.size(), 3u);
    EXPECT_TRUE(watch.Unexpected().empty());
}

TEST(Console, ALineNamesTheEventByNameOrNumberAndKeepsEmptyWords) {
    using Model::Entity::GameEventType;
    auto byName = CommandLineWindow::ParseCommand("GetGold 500");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->Name, GameEventType::GetGold);
    EXPECT_EQ(byName->Params, std::vector<std::string>{"500"});
    auto byNumber = CommandLineWindow::ParseCommand("9 500");
    ASSERT_NE(byNumber, nullptr);
    EXPECT_EQ(byNumber->Name, GameEventType::GetGold);
    // The line splits at each single space: the two spaces after GetGold leave an empty word
    // before 7, and the trailing space leaves one after it. Dropping empty words would shift the
    // place of those that follow.
    EXPECT_EQ(CommandLineWindow::ParseCommand("GetGold  7 ")->Params, (std::vector<std::string>{"", "7", ""}));
    EXPECT_EQ(CommandLineWindow::ParseCommand("getgold 500"), nullptr);
    EXPECT_EQ(CommandLineWindow::ParseCommand("Nothing"), nullptr);
}

TEST(Console, ReturnRunsTheLineAndClosesAnUnknownWordKeepsItOpen) {
    test::LogWatch watch;
    RegisterEngineComponents();
    SceneObject& root = UiObject("CommandLine", nullptr);
    root.SetActive(false);
    auto& console = root.AddComponent<CommandLineWindow>();
    console.CommandInput = Part<InputField>("Input", &root);
    console.Show();
    EXPECT_TRUE(root.ActiveSelf());
    Runtime::Frame();
    EXPECT_TRUE(console.CommandInput->IsFocused());

    console.CommandInput->SetText("Nothing 1");
    // A line that does not parse leaves the window open with its text in place, where it can still
    // be corrected.
    PressKey(Key::Return);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(console.CommandInput->GetText(), "Nothing 1");

    console.CommandInput->SetText("GetGold 500");
    PressKey(Key::KeypadEnter);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(console.CommandInput->GetText(), "");

    console.Show();
    Runtime::Frame();
    PressKey(Key::Return);  // an empty line only closes
    EXPECT_FALSE(root.ActiveSelf());
}

TEST(Console, NameLabelsToggleOnEveryCharacter) {
    test::ContentFolder content;
    test::LogWatch watch;
    RegisterEngineComponents();
    content.Write("Prefabs/UI/3dText.object",
                  R"({"name": "3dText", "components": [{"component": "TextLabel", "fontSize": 24}]})");
    // The labels in objs follow the order in which these two are created.
    for (const char* name : {"Kessra", "Guard"}) SceneObject::Create(name).AddComponent<CharCtr>();
    SceneObject& root = UiObject("CommandLine", nullptr);
    auto& console = root.AddComponent<CommandLineWindow>();
    console.CreateAllObjName();
    ASSERT_EQ(console.objs.size(), 2u);
    EXPECT_EQ(console.objs[0]->Parent(), Scene::Find("Kessra"));
    EXPECT_EQ(console.objs[1]->GetComponent<TextLabel>()->text, "Guard");
    console.CreateAllObjName();  // a second opening removes them
    EXPECT_TRUE(console.objs.empty());
    // objs empties at once; the label objects are looked for a frame later, when destroyed objects
    // have left the scene.
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Kessra")->ChildCount(), 0);
}

TEST(UnscaledEffects, ParticlesAndClipsUnderTheObjectMoveOnWhileTheGameStands) {
    SceneObject& root = SceneObject::Create("Effects");
    SceneObject& sparks = SceneObject::Create("Sparks", &root);
    auto& particles = sparks.AddComponent<ParticleSystem>();
    // With playOnAwake off, IsPlaying below shows that the helper started the system. The child
    // has to exist before the helper is added, since the helper's list already holds it right
    // after AddComponent.
    particles.playOnAwake = false;
    auto& helper = root.AddComponent<UIParticleUnsacleTime>();
    EXPECT_EQ(helper._particleSystemList.size(), 1u);
    Time::SetScale(0);
    Runtime::Frames(30);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_NEAR(helper._progressTime, 0.5f, 1e-3);
    helper.Replay();
    EXPECT_EQ(helper._progressTime, 0.f);
    // ResetFenzi sets a clock of its own to 2, and the next frame adds one sixtieth of a second to
    // it.
    helper.ResetFenzi(2);
    Runtime::Frame();
    EXPECT_NEAR(helper._fenzi_1_progressTime, 2 + 1 / 60.f, 1e-4);
}
