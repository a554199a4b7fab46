// The scripted events of the spoken side: leaving a drama, starting stories now, later or at random, captions,
// event sequences, the book, the drama tip's target, and the rows with missing or absurd parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "npc/AIContorller.h"
#include "ui/AppUI.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "ui/pages/StoryBoxWindow.h"
#include "world/SharedBattleCtr.h"
#include "world/StoryObj.h"

using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::Logic::EventManager;
using Model::Logic::LGame;
using Model::Logic::OneEvent;

namespace {

constexpr const char* kFailed = "执行游戏事件出错:";

class DialogueEvents : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        WriteTable("Drama", "ID,Name\n");
        WriteTable("Story", "ID,Name\n");
    }
    void TearDown() override {
        LGame::InDrama = false;
        zn::Runtime::Quit();
        TableFixture::TearDown();
    }
    static std::shared_ptr<OneEvent> Row(GameEventType type, std::vector<std::string> cells) {
        auto row = std::make_shared<EGateGameEvent>();
        row->EventName = type;
        std::string* paramets[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3,
                                   &row->Paramet4, &row->Paramet5, &row->Paramet6};
        for (size_t i = 0; i < cells.size() && i < 6; ++i) *paramets[i] = cells[i];
        const auto events = EventManager::BuildEvents({row}, {}, {}, false);
        EventManager::ExcuteAllEvent(events);
        return events.front();
    }
    static void Direct(GameEventType type, std::vector<std::string> params) {
        auto e = std::make_shared<OneEvent>();
        e->Name = type;
        e->Params = std::move(params);
        EventManager::ExcuteEvent(e);
    }
    int Failures() const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.find(kFailed) != std::string::npos;
        return n;
    }
};

TEST_F(DialogueEvents, EscPlotResumesAndLeavesTheDramaOnlyWhenAskedOrGivenNothing) {
    const struct {
        bool row;
        std::vector<std::string> params;
        bool stillInDrama;
    } cases[] = {
        {false, {}, false},       {false, {"false"}, true},
        {false, {"TRUE"}, false}, {true, {""}, true},  // an empty cell of a row reads false
        {true, {"true"}, false},
    };
    for (const auto& c : cases) {
        LGame::InDrama = true;
        LGame::IsPaused = true;
        c.row ? (void)Row(GameEventType::EscPlot, c.params) : Direct(GameEventType::EscPlot, c.params);
        EXPECT_FALSE(LGame::IsPaused);
        EXPECT_EQ(LGame::InDrama, c.stillInDrama) << c.row << " " << c.params.size();
    }
}

TEST_F(DialogueEvents, ADelayedStoryStartsLaterWithTheIdItFindsThen) {
    zn::SceneObject& hubObj = zn::SceneObject::Create("SharedBattle");
    auto& hub = hubObj.AddComponent<SharedBattleCtr>();
    SharedBattleCtr::SharedSingleton = hubObj;
    Row(GameEventType::BeginStory, {"4", "1.5"});
    EXPECT_EQ(hub.BeginStoryID, 4);
    zn::Runtime::Frames(30);
    Direct(GameEventType::BeginStory, {"5", "5"});  // a later start changes the id of the waiting one
    // A story without its row ends after its first frame: look at every frame.
    int startedAt = -1, startedID = 0;
    for (int frame = 30; frame < 150 && startedAt < 0; ++frame) {
        zn::Runtime::Frame();
        if (const zn::SceneObject* story = zn::Scene::Find("StoryObj")) {
            startedAt = frame;
            startedID = story->GetComponent<StoryObj>()->m_StoryID;
        }
    }
    EXPECT_NEAR(startedAt, 90, 2);
    EXPECT_EQ(startedID, 5);
    // Without a delay the story starts at once, also for an event that carries only its id.
    zn::Runtime::Frames(2);
    Direct(GameEventType::BeginStory, {"6"});
    ASSERT_NE(zn::Scene::Find("StoryObj"), nullptr);
    EXPECT_EQ(zn::Scene::Find("StoryObj")->GetComponent<StoryObj>()->m_StoryID, 6);
}

TEST_F(DialogueEvents, ACaptionIsItsOwnSpeakerAndAnEventSequenceGetsItsObject) {
    const auto e = Row(GameEventType::StorySay, {"Hello there", "Voice_01", "Townsman"});
    zn::SceneObject* caption = zn::Scene::Find("TextStory");
    ASSERT_NE(caption, nullptr);
    const TextStory* story = caption->GetComponent<TextStory>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->SayObj.Get(), caption);
    EXPECT_EQ(story->SayContent, "Hello there");
    EXPECT_EQ(story->SaySound, "Voice_01");
    EXPECT_EQ(story->SayObjName, "Townsman");
    EXPECT_EQ(story->OneEventID, e->ID);

    Row(GameEventType::BeginEvents, {"12"});
    zn::SceneObject* events = zn::Scene::Find("EventsObj");
    ASSERT_NE(events, nullptr);
    EXPECT_NE(events->GetComponent<EventsObj>(), nullptr);
}

// The actor takes the action under the event's id; it goes back to standing afterwards unless the row says false.
TEST_F(DialogueEvents, AStoryActionIsTheActorsUnderTheEventsIdAndEndsStandingUnlessSaidOtherwise) {
    auto& ai = zn::SceneObject::Create("Villager").AddComponent<AIContorller>();
    const struct {
        std::vector<std::string> cells;
        bool standby, handBack;
    } cases[] = {
        {{"Villager", "Dance", "", "", "", ""}, true, false},
        {{"Villager", "Dance", "", "Run", "true", "false"}, false, true},
        {{"Villager", "Dance", "", "", "", "FALSE"}, false, false},
        {{"Villager", "Dance", "", "", "", "1"}, true, false},
        {{"Villager", "Dance", "", "", "", "true"}, true, false},
    };
    for (const auto& c : cases) {
        ai.AfterStoryActionAutoToStandby = !c.standby;
        const auto e = Row(GameEventType::StoryAction, c.cells);
        EXPECT_EQ(ai.AfterStoryActionAutoToStandby, c.standby) << c.cells[5];
        EXPECT_EQ(ai.AfterHandIsAIControl, c.handBack) << c.cells[4];
        EXPECT_EQ(ai.StoryActionID, e->ID);
        EXPECT_EQ(ai.GuideActions, "Dance");
    }
    // An event made with the name and the action alone also ends standing.
    ai.AfterStoryActionAutoToStandby = false;
    Direct(GameEventType::StoryAction, {"Villager", "Dance"});
    EXPECT_TRUE(ai.AfterStoryActionAutoToStandby);
    // A walk takes its move type.
    Row(GameEventType::StoryAction, {"Villager", "WalkTo", "3*0*0", "Walk", "", ""});
    EXPECT_EQ(ai.WalkToMoveType, Model::Entity::MoveType::Walk);
    ASSERT_TRUE(ai.WalkToTarget);
    EXPECT_EQ(*ai.WalkToTarget, zn::Vec3(3, 0, 0));
}

// The talker turns to the listener; a listener that is missing, or a talker that is no character, changes nothing.
TEST_F(DialogueEvents, ATalkerLooksAtItsListenerWhenBothAreThere) {
    zn::SceneObject& talker = zn::SceneObject::Create("Elder");
    auto& ctr = talker.AddComponent<CharCtr>();
    zn::SceneObject::Create("Kessra").SetPosition({-3, 0, 0});
    zn::SceneObject::Create("Signpost").SetPosition({3, 0, 0});
    Row(GameEventType::LookAtSomeOneTalk, {"Elder", "Nobody", "false"});
    Row(GameEventType::LookAtSomeOneTalk, {"Signpost", "Kessra", "false"});
    EXPECT_LE(ctr.LookAtSomeOneLastTime, 0);
    Row(GameEventType::LookAtSomeOneTalk, {"Elder", "Kessra", "false"});
    EXPECT_FLOAT_EQ(ctr.LookAtSomeOneLastTime, 1);
    EXPECT_NEAR(ctr.LookAtSomeOneAngle, 180, 1e-3);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(DialogueEvents, CloseBookRunsTheGameOnlyWhenABookIsOpen) {
    LGame::IsStop = true;
    Direct(GameEventType::CloseBook, {});
    EXPECT_TRUE(LGame::IsStop);
    zn::SceneObject::Create("BookByEventOpen");
    Direct(GameEventType::CloseBook, {});
    EXPECT_FALSE(LGame::IsStop);
    zn::Runtime::Frame();
    EXPECT_EQ(zn::Scene::Find("BookByEventOpen"), nullptr);
}

TEST_F(DialogueEvents, ADramaTipTargetsTheHeroineEvenWhenItsDramaIsMissing) {
    zn::SceneObject& heroine = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
    LGame::CurrentTargetObj = {};
    Row(GameEventType::TipsEventSay, {"77"});
    EXPECT_EQ(LGame::CurrentTargetObj.Get(), &heroine);
    EXPECT_FALSE(LGame::InDrama);
    EXPECT_EQ(Failures(), 0);
}

// A drama tip opens the speech box on its drama only when the drama's conditions agree; the target is the heroine
// either way. The random form picks from its list.
TEST_F(DialogueEvents, ADramaTipShowsItsDramaOnlyWhenItsConditionsAgree) {
    WriteTable("Drama", "ID,Name,Content\n77,Open,hello\n78,Closed,hidden\n");
    // Drama 78 asks for a game in the story mode; this one is in the other.
    WriteTable(
        "GateGameCondition",
        "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue,Parameters\n1,Drama,78,GameModel,Equal,Story,\n");
    Model::DAL::StatusManager::Instance().GStatus->GameModel = Model::Entity::GameModelType::Roguelike;
    zn::SceneObject& heroine = zn::SceneObject::Create(Model::Logic::LPlayerStatus::CurrentPlayer);
    zn::SceneObject& ui = zn::SceneObject::Create("UI");
    ui.AddComponent<AppUI>();
    zn::SceneObject& boxObj = zn::SceneObject::Create("SpeakBox", &ui);
    boxObj.AddComponent<zn::UiRect>();
    boxObj.SetActive(false);
    auto& box = boxObj.AddComponent<SpeakBoxWindow>();
    zn::Runtime::Frame();  // the interface gathers its windows

    LGame::CurrentTargetObj = {};
    Row(GameEventType::TipsEventSay, {"78"});
    EXPECT_EQ(LGame::CurrentTargetObj.Get(), &heroine);
    EXPECT_FALSE(LGame::InDrama);
    EXPECT_FALSE(boxObj.ActiveSelf());

    Row(GameEventType::RandomTipsEventSay, {"78|78"});
    EXPECT_FALSE(LGame::InDrama);
    Row(GameEventType::RandomTipsEventSay, {"77"});
    EXPECT_TRUE(LGame::InDrama);
    EXPECT_TRUE(boxObj.ActiveSelf());
    ASSERT_TRUE(box.dramaData);
    EXPECT_EQ(box.dramaData->ID, 77);
    EXPECT_EQ(Failures(), 0);
}

// Every dialogue handler with no parameters, then with absurd ones: no crash, no hang, at most the logged failure.
TEST_F(DialogueEvents, MissingOrAbsurdParametersAtWorstFailTheEvent) {
    log.Expect(kFailed);
    log.Expect("Prefabs/UI/PlotRoot");  // the error tip's box is not in this world
    zn::SceneObject::Create("Villager");
    const GameEventType types[] = {
        GameEventType::TipsEventSay,
        GameEventType::StoryAction,
        GameEventType::StorySay,
        GameEventType::BeginStory,
        GameEventType::BeginStoryAfterMove,
        GameEventType::ErrorTips,
        GameEventType::LookAtSomeOneTalk,
        GameEventType::NpcSay,
        GameEventType::OpenBook,
        GameEventType::CloseBook,
        GameEventType::ShowPrompt,
        GameEventType::ShowImageBox,
        GameEventType::ShowGifBox,
        GameEventType::HideImageBox,
        GameEventType::HideGifBox,
        GameEventType::AddPicture,
        GameEventType::ShowCommunication,
        GameEventType::BeginEvents,
        GameEventType::BeginRandomStory,
        GameEventType::RandomTipsEventSay,
    };
    const std::vector<std::vector<std::string>> params = {
        {},
        {"Villager", "Dance", "", "Crawl", "maybe", ""},
        {"a|b", "-3", "Villager", "", "", ""},
    };
    for (const auto& p : params)
        for (const GameEventType type : types) Direct(type, p);
    zn::Runtime::Frames(2);
    // The random picks of an empty or a text list, the unknown move, the missing hub and the events with
    // unknown stories are failures; nothing else is.
    EXPECT_GE(Failures(), 5);
}

}  // namespace
