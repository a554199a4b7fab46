// The dialogue, item, world-object, camera and tutorial rows in the first gate, each with nothing, with empty,
// huge, negative and wrong cells and with the names of the gate's door and of the heroine herself, with and
// without her as the sender: at worst an event fails in the log; the gate goes on running.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/GameEventType.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "support/PlayFixture.h"
#include "world/GateController.h"

namespace {
using T = Model::Entity::GameEventType;
// Every row kind of these groups.
constexpr T kTypes[] = {T::TipsEventSay,
                        T::StoryAction,
                        T::StorySay,
                        T::EscPlot,
                        T::BeginStory,
                        T::BeginStoryAfterMove,
                        T::ErrorTips,
                        T::LookAtSomeOneTalk,
                        T::NpcSay,
                        T::OpenBook,
                        T::CloseBook,
                        T::ShowPrompt,
                        T::ShowImageBox,
                        T::ShowGifBox,
                        T::HideImageBox,
                        T::HideGifBox,
                        T::AddPicture,
                        T::ShowCommunication,
                        T::BeginEvents,
                        T::BeginRandomStory,
                        T::RandomTipsEventSay,
                        T::ReceiveTasks,
                        T::PickProps,
                        T::GetProps,
                        T::GetGold,
                        T::DeductionProps,
                        T::HandoverTask,
                        T::TasksFailed,
                        T::FinishTask,
                        T::OpenStore,
                        T::TreasureBox,
                        T::BuyBuffer,
                        T::OpenFormulaStore,
                        T::BuyItem,
                        T::KillCharStatusTrigger,
                        T::FilledWithBloodBottles,
                        T::DropProps,
                        T::OpenTheSwitch,
                        T::PlayAnimator,
                        T::OpenTheDoor,
                        T::ObjectExplode,
                        T::ObjectMove,
                        T::ObjectPosition,
                        T::OpenLock,
                        T::ObstacleTrigger,
                        T::QESwitch,
                        T::OpenTheSwitchTo,
                        T::DestroyObject,
                        T::ChangeMoveBoxParent,
                        T::OpenCodeLock,
                        T::ObjectRotating,
                        T::UseKey,
                        T::ResetAllNPCBorn,
                        T::CameraFocus,
                        T::PlayEffectBindObj,
                        T::PlaySoundEffect,
                        T::CameraFocusObj,
                        T::SetWeather,
                        T::ScreenShake,
                        T::RadialBlur,
                        T::CameraPlay,
                        T::PlayBackGroundMusic,
                        T::CameraMiddleOffset,
                        T::BlackScreen,
                        T::PlayEffectOnPosition,
                        T::TimeChange,
                        T::ColorCorrectionEff,
                        T::WeatherTrigger,
                        T::CameraNotPlayerYSpeed,
                        T::CancelCameraFocus,
                        T::CancelCameraPlay,
                        T::PlayerTeachData,
                        T::PlayerBeforeTeachData};
// Adds nothing of its own to the shared fixture; it gives the sweep its own suite name and,
// through the base, Enter and the log watch used below.
class ScriptedRowsSweep : public zn::test::PlayFixture {};

// One gate serves the whole sweep: 11 parameter sets times 73 row kinds, each without and with a
// sender, make 1606 events. State left by one event is still there for the next, so a failure may
// depend on the rows run before it, and reordering kTypes or the sets changes what is tested.
TEST_F(ScriptedRowsSweep, OddCellsInTheFirstGateAtWorstFailTheirEvent) {
    log.Expect("");  // the failures are the point here: each may be logged
    ASSERT_TRUE(Enter("Silent_Creek"));
    zn::Runtime::Frames(30);
    // A copy, taken before any event runs, so the sets below keep her name as it was on entering
    // even if an event changes CurrentPlayer.
    const std::string her = Model::Logic::LPlayerStatus::CurrentPlayer;
    // The sets of twenty equal cells give a handler something odd at indices 0 to 19, while the
    // short ones end early, so a read of a later cell has nothing there. 1e40 is beyond a float's
    // range of about 3.4e38 though a double holds it; 1e30 fits a float but no 64-bit integer.
    const std::vector<std::vector<std::string>> sets = {
        {},
        std::vector<std::string>(20, ""),
        std::vector<std::string>(20, "1e40"),
        std::vector<std::string>(20, "-1"),
        std::vector<std::string>(20, "Door_CreekGate"),
        {"Door_CreekGate", "Linear", "1e30*1*1", "1", "1e30", "1e30", "0", "9"},
        {"1", "1*Attack1|2*Attack2", "1", "0", "0", "0", "0.5", "1", "true"},
        {"600", "999999", "Shiny", "1*2*3"},
        {"5", "a|b|c", "x"},
        {her, her, her, "1*1*1", "1", "1", "1", "1"},
        std::vector<std::string>(20, her),
    };
    for (const auto& p : sets) {
        // No frame runs inside this loop, so all 146 events of a set land between the same two
        // frames.
        for (const T type : kTypes) {
            for (const bool withSender : {false, true}) {
                // A new event for each run, so nothing a handler writes into one carries over to
                // the next.
                auto e = std::make_shared<Model::Logic::OneEvent>();
                e->Name = type;
                e->Params = p;
                // Asked for again each time rather than kept from the start, so the sender is
                // whoever is the current player after the events before it.
                if (withSender) e->Sender = Model::Logic::LPlayerStatus::GetCurrentPlayer();
                // No result is looked at: an exception that escapes from here ends the test as
                // failed.
                Model::Logic::EventManager::ExcuteEvent(e);
            }
        }
        // Work that an event puts off to a later frame gets to run here, before the next set is
        // raised.
        zn::Runtime::Frames(30);
    }
    zn::Runtime::Frames(300);
    // The gate is still there and its frames go on.
    ASSERT_TRUE(Model::Logic::LMapStatus::GateObjController);
    // Read only after the long run above, so the comparison covers just the five frames that
    // follow: from 1000 the count must reach exactly 1005.
    const auto frame = zn::Time::FrameCount();
    zn::Runtime::Frames(5);
    EXPECT_EQ(zn::Time::FrameCount(), frame + 5);
}
}  // namespace
