// The speech box with its typewriter, the narration box and the tutorial overlay, on the shipped drama rows: the
// fisherman's two lines, the second with two answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Model/DAL/DBase.h"
#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "support/ShippedGame.h"
#include "ui/UiRootFixture.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "ui/pages/StoryBoxWindow.h"

using Model::Logic::LGame;

namespace {

class DialogueBoxes : public uitest::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        zn::test::UseShippedContent();
        Model::Logic::LConfig::Language = "en";
        zn::SceneObject& o = zn::SceneObject::Create("SpeakBoxWindow", rootObject);
        o.SetActive(false);
        zn::UiRect::Of(o);
        box = &o.AddComponent<SpeakBoxWindow>();
        zn::SceneObject& bubble = zn::SceneObject::Create("Box", &o);
        zn::UiRect::Of(bubble);
        box->BoxObj = &bubble;
        zn::SceneObject& arrow = zn::SceneObject::Create("Arrow", &o);
        zn::UiRect::Of(arrow);
        box->Arrow = &arrow;
        box->ImageSpeakerFace = &Child(bubble, "Face").AddComponent<zn::Image>();
        box->TextSpeakName = &Child(Child(bubble, "NameBar"), "Name").AddComponent<zn::Text>();
        box->TextSpeakContent = &Child(bubble, "Content").AddComponent<zn::Text>();
        box->ImageBtnNext = &Child(bubble, "Next").AddComponent<zn::Image>();
        zn::SceneObject& list = Child(bubble, "SelectItems");
        box->SelectItems = &list.AddComponent<zn::VerticalLayoutGroup>();
        // One slot only: the question's second answer has no room.
        zn::SceneObject& slot = Child(list, "Slot1");
        Child(slot, "Bg").SetActive(false);
        Child(slot, "Text").AddComponent<zn::Text>();
        Child(slot, "Image").AddComponent<zn::Image>();

        zn::SceneObject& storyObj = zn::SceneObject::Create("StoryBoxWindow", rootObject);
        storyObj.SetActive(false);
        zn::UiRect::Of(storyObj);
        story = &storyObj.AddComponent<StoryBoxWindow>();
        story->LbMsg = &Child(storyObj, "Message").AddComponent<zn::Text>();
        story->_CanvasGroup = &storyObj.AddComponent<zn::CanvasGroup>();
        Start();
    }
    static zn::SceneObject& Child(zn::SceneObject& parent, const char* name) {
        zn::SceneObject& c = zn::SceneObject::Create(name, &parent);
        zn::UiRect::Of(c);
        return c;
    }
    static std::shared_ptr<Model::Entity::EDrama> Line(int id) {
        return Model::Logic::LBase::Get<Model::Entity::EDrama>(id);
    }
    static std::string Text(const char* key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(""); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
    std::string& Words() const { return box->TextSpeakContent->text; }
    bool NextShown() const { return box->ImageBtnNext->Owner().ActiveSelf(); }

    SpeakBoxWindow* box = nullptr;
    StoryBoxWindow* story = nullptr;
};

// Outside Chinese a character comes every 0.05 s; the callback runs once, when the last one is due.
TEST_F(DialogueBoxes, TheTypewriterTypesOneCharacterAStepAndFinishesOnce) {
    zn::SceneObject& label = zn::SceneObject::Create("Label", rootObject);
    zn::Text& text = label.AddComponent<zn::Text>();
    text.text = "Hi, you";
    Typewriter& typing = label.AddComponent<Typewriter>();
    int finished = 0;
    typing.OnFinished = [&] { ++finished; };
    Frames(1);
    EXPECT_EQ(text.text, "");
    Frames(3);
    EXPECT_EQ(text.text, "H");
    Frames(3);
    EXPECT_EQ(text.text, "Hi");
    Frames(30);
    EXPECT_EQ(text.text, "Hi, you");
    EXPECT_TRUE(typing.GetIsFinished());
    EXPECT_EQ(finished, 1);

    // A new text from outside is typed from its start; finishing at once shows it whole.
    text.text = "Again";
    Frames(1);
    EXPECT_FALSE(typing.GetIsFinished());
    EXPECT_EQ(text.text, "");
    typing.SetFinished();
    EXPECT_EQ(text.text, "Again");
    EXPECT_EQ(finished, 2);
}

// A confirm while typing completes the line and goes no further; the next goes on to the next line without
// closing; the answers fill the slots there are; the first pick of an answer selects it, the second takes it.
TEST_F(DialogueBoxes, AConfirmCompletesTheTypingThenGoesOnAndAnAnswerTakesTwoClicks) {
    box->Show(Line(1000));
    EXPECT_TRUE(box->Owner().ActiveSelf());
    EXPECT_TRUE(LGame::InDrama);
    EXPECT_TRUE(LGame::IsPaused);
    Frames(6);
    EXPECT_FALSE(Words().empty());
    EXPECT_NE(Words(), Text("ui_7501"));
    EXPECT_FALSE(NextShown());
    EXPECT_EQ(box->TextSpeakName->text, Text("say_Fisherman"));

    box->SpeakBoxComplated();
    EXPECT_EQ(Words(), Text("ui_7501"));
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(box->dramaData->ID, 1000);

    box->SpeakBoxComplated();
    ASSERT_TRUE(box->dramaData);
    EXPECT_EQ(box->dramaData->ID, 1001);
    EXPECT_TRUE(box->Owner().ActiveSelf());
    zn::SceneObject& list = box->SelectItems->Owner();
    EXPECT_TRUE(list.ActiveSelf());
    ASSERT_EQ(list.ChildCount(), 1);
    zn::SceneObject& slot = list.Child(0);
    EXPECT_EQ(slot.Name(), "1000");
    EXPECT_EQ(slot.FindChild("Text")->GetComponent<zn::Text>()->text, Text("ui_7503"));
    EXPECT_FALSE(slot.FindChild("Image")->ActiveSelf());
    EXPECT_EQ(box->TextSpeakContent->alignment, zn::TextAlign::UpperLeft);

    // Without a selection a confirm does nothing once the typing is done, though the arrow shows it typed.
    box->typeWriter->SetFinished();
    EXPECT_TRUE(NextShown());
    box->SpeakBoxComplated();
    EXPECT_TRUE(box->Owner().ActiveSelf());
    EXPECT_EQ(box->FindSelectedItem(), nullptr);

    zn::PointerEvent click;
    box->OnItemClicked(slot, click);
    EXPECT_EQ(box->FindSelectedItemIndex(), 0);
    EXPECT_TRUE(box->Owner().ActiveSelf());
    box->OnItemClicked(slot, click);
    EXPECT_FALSE(box->Owner().ActiveSelf());
    EXPECT_FALSE(LGame::InDrama);
    EXPECT_FALSE(LGame::IsPaused);
}

// A last line that does not end the drama closes the box but leaves the game paused by it. Its first confirm
// comes before the typewriter's first frame, and still completes the line with its words.
TEST_F(DialogueBoxes, ALineThatDoesNotEndTheDramaLeavesTheGamePaused) {
    auto line = std::make_shared<Model::Entity::EDrama>(*Line(1000));
    line->NextID = 0;
    line->NotEndDrama = true;
    box->Show(line);
    box->SpeakBoxComplated();  // completes the typing
    EXPECT_EQ(Words(), Text("ui_7501"));
    EXPECT_TRUE(box->Owner().ActiveSelf());
    Frames(3);
    EXPECT_EQ(Words(), Text("ui_7501")) << "the typewriter's first frame keeps the completed line";
    box->SpeakBoxComplated();  // closes
    EXPECT_FALSE(box->Owner().ActiveSelf());
    EXPECT_FALSE(LGame::InDrama);
    EXPECT_TRUE(LGame::IsPaused);
}

// A line opens with its beginning events when their conditions hold, and only then. A chain whose next line is
// missing ends where it stands.
TEST_F(DialogueBoxes, ALineRunsItsBeginningEventsWhenTheyHoldAndAChainToNoLineEnds) {
    using namespace Model::Entity;
    Model::DAL::DBase::MakeSureToCache<EGateGameEvent>();
    Model::DAL::DBase::MakeSureToCache<EGateGameCondition>();
    auto begin = std::make_shared<EGateGameEvent>();
    begin->ID = 99000;
    begin->IndexID = 1;
    begin->Type = "DramaBegin";
    begin->OwnerID = 1000;
    begin->EventName = GameEventType::ChoosableRewards;
    Model::DAL::DBase::RefreshCache(begin, false);
    auto when = std::make_shared<EGateGameCondition>();
    when->ID = 99000;
    when->Type = "DramaBegin";
    when->OwnerID = 1000;
    when->SystemVariable = SystemParams::StoryID;
    when->CompareType = CompareType::Equal;
    when->TargetValue = "99";
    Model::DAL::DBase::RefreshCache(when, false);
    Model::Logic::LObjectIndex::ClearIndex(typeid(EGateGameEvent));
    Model::Logic::LObjectIndex::ClearIndex(typeid(EGateGameCondition));

    // The event has no handler here: each run logs one failure.
    constexpr const char* kRan = "执行游戏事件出错";
    log.Expect(kRan);
    const auto runs = [&] {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&](const std::string& l) { return l.find(kRan) != std::string::npos; });
    };
    LGame::StoryID = 98;
    box->Show(Line(1000));
    EXPECT_EQ(runs(), 0);
    box->Hide();
    LGame::StoryID = 99;
    box->Show(Line(1000));
    EXPECT_EQ(runs(), 1);
    box->Hide();
    LGame::StoryID = 0;

    auto line = std::make_shared<Model::Entity::EDrama>(*Line(1000));
    line->NextID = 424242;
    box->Show(line);
    box->SpeakBoxComplated();
    ASSERT_TRUE(NextShown());
    box->SpeakBoxComplated();
    EXPECT_FALSE(box->Owner().ActiveSelf());
    EXPECT_FALSE(LGame::InDrama);
    EXPECT_FALSE(LGame::IsPaused);
}

// A speaker near the left edge: the bubble keeps 400 pixels from the edge, its pointer stays over the speaker.
TEST_F(DialogueBoxes, TheBubbleKeepsOffTheScreenEdgeWhileItsPointerStaysOverTheSpeaker) {
    zn::SceneObject& cameraObj = zn::SceneObject::Create("Main Camera");
    cameraObj.SetPosition({0, 0, -10});
    zn::Camera& camera = cameraObj.AddComponent<zn::Camera>();
    Model::Logic::LWeather::GateCameraObj = &cameraObj;
    zn::SceneObject& speaker = zn::SceneObject::Create("Fisherman");
    const zn::IVec2 size = zn::Window::Size();
    ASSERT_GT(size.x, 800);
    // A place that the camera shows 100 pixels from the left edge, at the head's height.
    const zn::Vec3 head = camera.ScreenToWorldPoint({100, size.y / 2.f, 10});
    speaker.SetPosition(head - zn::Vec3(0, 2, 0));
    box->Show(Line(1000));
    const float scale = 1920.f / static_cast<float>(size.x);
    EXPECT_NEAR(zn::UiRect::Of(box->BoxObj.Checked()).AnchoredPosition().x, 400 * scale, 0.5f);
    EXPECT_NEAR(zn::UiRect::Of(box->Arrow.Checked()).AnchoredPosition().x, 100 * scale, 0.5f);
}

// A narration line stays its box's length, and never less than a second; the box shows "name:content".
TEST_F(DialogueBoxes, ANarrationLineStaysItsLengthButAtLeastASecond) {
    struct Case {
        float length;
        int frames;
    };
    for (const Case c : {Case{0.5f, 60}, Case{2.f, 120}}) {
        story->SoundLength = c.length;
        zn::SceneObject& holder = zn::SceneObject::Create("TextStory");
        TextStory& line = holder.AddComponent<TextStory>();
        line.SayObjName = "Jory";
        line.SayContent = "Hush.";
        const zn::Ref<zn::SceneObject> kept(&holder);
        Frames(2);
        EXPECT_TRUE(story->Owner().ActiveSelf());
        EXPECT_EQ(story->LbMsg->text, "Jory:Hush.");
        Frames(c.frames - 4);
        EXPECT_TRUE(kept) << c.length;
        Frames(4);
        EXPECT_FALSE(kept) << c.length;
        Frames(40);
        EXPECT_FALSE(story->Owner().ActiveSelf()) << "faded out";
    }
}

// A narration line or its speaker written as a text tag shows in the player's language; other text as written.
TEST_F(DialogueBoxes, ANarrationLineShowsItsTextTagsInThePlayersLanguage) {
    struct Case {
        const char* name;
        const char* content;
        std::string shown;
    };
    for (const Case& c :
         {Case{"", "ui_8051", Text("ui_8051")}, Case{"role_540", "ui_8054", "Kessra:" + Text("ui_8054")},
          Case{"Jory", "ui_no_such_tag", "Jory:ui_no_such_tag"}, Case{"", "Hush.", "Hush."}}) {
        story->Show(c.name, c.content, "");
        EXPECT_EQ(story->LbMsg->text, c.shown) << c.name << " " << c.content;
    }
    EXPECT_EQ(Text("ui_8051"), "Something vast stirs among the glowing caps.");
    Model::DAL::GameSettingManager::Instance().GameSetting->Language = "ja";
    story->Show("role_540", "ui_8054", "");
    EXPECT_EQ(story->LbMsg->text, "ケスラ:なら戻る道はない。彼女を越えるだけ。");
}

// The tutorial shows its title alone, high up, when no panel is named; with a name only that panel shows.
TEST_F(DialogueBoxes, TheTutorialShowsItsTitleAndOnlyTheNamedPanel) {
    zn::SceneObject& o = zn::SceneObject::Create("TeachUI", rootObject);
    TeachUI& teach = o.AddComponent<TeachUI>();
    EXPECT_EQ(TeachUI::Instance.Get(), &teach);
    o.SetActive(false);
    teach.Title = &Child(o, "Title").AddComponent<zn::Text>();
    zn::SceneObject& group = Child(o, "ContentGroup");
    teach.ContentGroup = &group;
    zn::SceneObject& jump = Child(group, "Jump");
    zn::SceneObject& dash = Child(group, "Dash");

    teach.Open(0.5f, "ui_7503", "");
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(teach.Title->text, Text("ui_7503"));
    EXPECT_EQ(zn::UiRect::Of(teach.Title->Owner()).AnchoredPosition(), zn::Vec2(10, -81));
    EXPECT_FALSE(jump.ActiveSelf());
    EXPECT_FALSE(dash.ActiveSelf());
    EXPECT_FLOAT_EQ(o.LocalScale().x, 0);
    Frames(60);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1) << "grown after its delay";

    teach.Open(0, "ui_7503", "Dash");
    EXPECT_EQ(zn::UiRect::Of(teach.Title->Owner()).AnchoredPosition(), zn::Vec2(0, -50));
    EXPECT_FALSE(jump.ActiveSelf());
    EXPECT_TRUE(dash.ActiveSelf());
    teach.Close();
    EXPECT_FALSE(o.ActiveSelf());
}

}  // namespace
