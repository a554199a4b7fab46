// The developer console in the shipped game: F1 pressed while P is held opens it over a stopped game with every
// character labelled; a typed "GetGold 50" raises her gold and shows the gold notice, and the console closes. Every
// scripted event, by its name and by its number, typed with missing parameters or absurd ones (huge and negative
// numbers, words where numbers go, names of nothing) in a loaded gate, at worst logs a failure: the game neither
// stops with a crash nor stops stepping.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Model/Entity/GameEventType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/Windows/CommandLineWindow.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "world/DoorObj.h"
#include "world/GateController.h"

namespace {

using Model::Entity::GameEventType;
using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

class ConsolePlay : public zn::test::PlayFixture {
protected:
    void TearDown() override {
        zn::Input::InjectKey(zn::Key::P, false);
        PlayFixture::TearDown();
    }
    static CommandLineWindow& Console() { return *AppUI::Instance->GetWindow<CommandLineWindow>(); }
    // F1 while P is held, as a developer opens and closes it.
    static void ToggleWithKeys() {
        zn::Input::InjectKey(zn::Key::P, true);
        zn::Runtime::Frames(2);
        zn::test::Tap(zn::Key::F1, 2);
        zn::Input::InjectKey(zn::Key::P, false);
        zn::Runtime::Frames(1);
    }
};

TEST_F(ConsolePlay, PHeldWithF1OpensTheConsoleAndGetGoldRaisesTheGoldWithItsNotice) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    zn::Runtime::Frames(30);
    CommandLineWindow& console = Console();
    EXPECT_FALSE(console.Owner().ActiveInHierarchy());

    // F1 first and P after it does nothing; P held and then F1 opens it over a stopped game.
    zn::test::Tap(zn::Key::F1, 1);
    zn::Input::InjectKey(zn::Key::P, true);
    zn::Runtime::Frames(2);
    zn::Input::InjectKey(zn::Key::P, false);
    zn::Runtime::Frames(2);
    EXPECT_FALSE(console.Owner().ActiveInHierarchy()) << "P after F1 opened it";
    ToggleWithKeys();
    ASSERT_TRUE(console.Owner().ActiveInHierarchy());
    EXPECT_TRUE(LGame::IsStop);
    auto* control = Heroine().Owner().GetComponent<PlayerController>();
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->Enabled());
    EXPECT_FALSE(console.objs.empty()) << "the objects carry their names";
    ASSERT_TRUE(console.CommandInput);
    EXPECT_TRUE(console.CommandInput->IsFocused()) << "typing goes to the line";
    Shot("console-0-open");

    // She types the line and runs it.
    auto& record = *LPlayerStatus::GetCurrentPlayerStatus();
    const double gold = record.Gold;
    zn::Input::InjectText("GetGold 50");
    zn::Runtime::Frames(1);
    EXPECT_EQ(console.CommandInput->GetText(), "GetGold 50");
    Shot("console-1-typed");
    zn::test::Tap(zn::Key::Return, 1);
    EXPECT_DOUBLE_EQ(record.Gold, gold + 50);
    EXPECT_FALSE(console.Owner().ActiveInHierarchy());
    EXPECT_TRUE(console.objs.empty());
    EXPECT_FALSE(LGame::IsStop);
    EXPECT_TRUE(control->Enabled());
    auto* bottom = AppUI::Instance->GetWindow<NotificationBoxWindow>("BottomNotificationBox");
    ASSERT_NE(bottom, nullptr);
    EXPECT_TRUE(bottom->Owner().ActiveSelf());
    const std::string goldWord = Model::Logic::LLanguageInfo::GetValue("item_1").value_or("?");
    EXPECT_EQ(bottom->LbMsg->text, goldWord + "+50##");
    Shot("console-2-gold");

    // A word that names no event keeps the line; an empty line closes the console.
    ToggleWithKeys();
    ASSERT_TRUE(console.Owner().ActiveInHierarchy());
    zn::Input::InjectText("GiveMeGold 50");
    zn::test::Tap(zn::Key::Return, 1);
    EXPECT_TRUE(console.Owner().ActiveInHierarchy());
    EXPECT_EQ(console.CommandInput->GetText(), "GiveMeGold 50");
    EXPECT_DOUBLE_EQ(record.Gold, gold + 50);
    console.CommandInput->SetText("");
    zn::test::Tap(zn::Key::KeypadEnter, 1);
    EXPECT_FALSE(console.Owner().ActiveInHierarchy());
    EXPECT_FALSE(LGame::IsStop);
}

// A pick-up typed with her own object's name would take the heroine herself out of the gate: the line fails in
// the log, and she stays, with nothing given.
TEST_F(ConsolePlay, APickUpNamingTheHeroineFailsAndLeavesHerInTheGate) {
    log.Expect("PickProps cannot pick up the heroine");
    ASSERT_TRUE(Enter("Silent_Creek"));
    zn::Runtime::Frames(30);
    const zn::Ref<zn::SceneObject> her = LPlayerStatus::GetCurrentPlayer();
    ASSERT_TRUE(her);
    auto& record = *LPlayerStatus::GetCurrentPlayerStatus();
    const size_t items = record.PropsList.size();
    ToggleWithKeys();
    ASSERT_TRUE(Console().Owner().ActiveInHierarchy());
    zn::Input::InjectText("PickProps 6 " + her->Name());
    zn::test::Tap(zn::Key::Return, 2);
    EXPECT_FALSE(Console().Owner().ActiveInHierarchy());
    EXPECT_TRUE(her) << "she was picked up";
    EXPECT_EQ(LPlayerStatus::GetCurrentPlayer().Get(), her.Get());
    EXPECT_EQ(record.PropsList.size(), items);
    zn::Runtime::Frames(30);
    EXPECT_TRUE(her && her->ActiveInHierarchy());
}

// Every event type, by name and by number, as typed lines: no parameters, empty ones, huge and negative numbers,
// words and separators where numbers go, and the names of things that are not there; once with nobody raising
// it, as the console does, once raised by the heroine, as her statuses' rows are, and once by a door of the gate.
TEST_F(ConsolePlay, EveryEventWithMissingOrAbsurdParametersAtWorstLogsAFailure) {
    log.Expect("");  // the failures are the point here: each may be logged
    ASSERT_TRUE(Enter("Silent_Creek"));
    zn::Runtime::Frames(30);
    std::vector<std::string> tails = {
        "",
        "      ",
        " 99999999999999999999 1e40 3.4e38 2147483648 99999",
        " -1 -99999 -1e40 -2147483649 -0",
        " x nan inf -inf 0x10 1,5",
        " * ** *** | || a|b 1*2 1*2*3*4 *|*",
        " NoSuchObject NoSuchState NoSuchSkill NoSuchGate NoSuchName NoSuchPage",
        " true false TRUE 1 0 Player Monster Boss",
        " Kessra Zirireve Monster_Spore01 Page_Main Silent_Creek ui_1 item_1",
    };
    // Every position at once a huge count, then a huge negative one: counts that loops run to must be bounded.
    for (const char* n : {" 1000000000", " -1000000000", " 100000"}) {
        std::string tail;
        for (int i = 0; i < 20; ++i) tail += n;
        tails.push_back(tail);
    }
    // The events that take her out of the gate or end her run come last, so that the others meet a loaded gate.
    const std::set<GameEventType> leaving = {
        GameEventType::WarpGate,       GameEventType::EnterChallengeGate, GameEventType::ExitChallengeGate,
        GameEventType::GameEndScene,   GameEventType::GameOver,           GameEventType::EnterMagicZintel,
        GameEventType::CharDead,       GameEventType::TriggerCharDead,    GameEventType::PlayerBeforeTeachData,
        GameEventType::PlayerTeachData};
    std::vector<std::string> heads, lastHeads;
    const auto& members = zn::InfoOf<GameEventType>().Members();
    ASSERT_GE(members.size(), 150u);
    for (const auto& m : members) {
        auto& to = leaving.count(static_cast<GameEventType>(m.value)) ? lastHeads : heads;
        to.emplace_back(m.name);
        to.push_back(std::to_string(m.value));
    }
    // Words that name no event, numbers between the events' and beyond them.
    for (const char* unknown :
         {"NoSuchEvent", "getgold", "GETGOLD", "0", "23", "30", "169", "-1", "99999999999999999999"})
        heads.emplace_back(unknown);

    // A door of the creek raises them too, as its own rows do.
    enum class Raiser { Nobody, Her, ADoor };
    zn::Ref<zn::SceneObject> door;
    for (const auto& [name, obj] : Model::Logic::LMapStatus::GetCurrentGateController()->allObjList)
        if (!door && obj && obj->GetComponent<DoorObj>()) door = obj;
    ASSERT_TRUE(door) << "the creek has no door";

    const auto started = std::chrono::steady_clock::now();
    const int64_t firstFrame = zn::Time::FrameCount();
    int run = 0;
    std::string lostAfter;  // the first line after which she was gone
    const auto runAll = [&](const std::vector<std::string>& lines) {
        for (const Raiser raiser : {Raiser::Nobody, Raiser::Her, Raiser::ADoor})
            for (const std::string& head : lines) {
                for (const std::string& tail : tails) {
                    const std::shared_ptr<Model::Logic::OneEvent> e = CommandLineWindow::ParseCommand(head + tail);
                    if (!e) continue;
                    const zn::Ref<zn::SceneObject> her = LPlayerStatus::GetCurrentPlayer();
                    if (raiser == Raiser::Her && her) {
                        e->Sender = her;
                        e->OtherPars = {std::any(3), std::any(her)};
                    } else if (raiser == Raiser::ADoor && door) {
                        e->Sender = door;
                        e->OtherPars = {std::any(std::string("x")), std::any(door)};
                    }
                    Model::Logic::EventManager::ExcuteEvent(e);
                    ++run;
                    if (lostAfter.empty() && !LPlayerStatus::GetCurrentPlayer()) lostAfter = head + tail;
                }
                // What the events started runs on: routines, tweens, timed calls, warps and loads.
                zn::Runtime::Frames(2);
                if (lostAfter.empty() && !LPlayerStatus::GetCurrentPlayer()) lostAfter = head + " (a frame later)";
            }
    };
    runAll(heads);
    EXPECT_EQ(Model::Logic::LMapStatus::CurrentGateName, "Silent_Creek");
    EXPECT_NE(Model::Logic::LMapStatus::GetCurrentGateController(), nullptr) << "the gate was left";
    EXPECT_TRUE(LPlayerStatus::GetCurrentPlayer()) << "she was lost after " << lostAfter;
    runAll(lastHeads);
    EXPECT_GT(run, 3 * 150 * static_cast<int>(tails.size()));
    // The game steps on: every delayed effect runs out, and no frame waits for ever.
    zn::Runtime::Frames(600);
    EXPECT_GE(zn::Time::FrameCount() - firstFrame, 600 + 3 * 2 * static_cast<int64_t>(heads.size() + lastHeads.size()));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(10));
}

}  // namespace
