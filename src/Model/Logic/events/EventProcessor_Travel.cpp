/*
 * Carries out the events that move the heroine between gates, run challenges and boss battles, and
 * set the difficulty. Travel ends in LMapStatus::WarpGateStart, which the challenge handlers reach
 * by building an event of their own and calling WarpGate. EnterChallengeGate stores the way back
 * and the task list in LGame; ExitChallengeGate reads them, then clears them, so the two belong
 * together. Boss and banner events pass straight to the gate controller or the battle page and
 * fail if it is missing.
 */
#include <fmt/format.h>
#include <algorithm>
#include <memory>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/LicenseType.h"
#include "Model/InstanceModel/DifficultType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "platform/LOperationalEvent.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"
#include "utility/Utility.h"
#include "world/GateController.h"

namespace Model::Logic {

namespace {

// Gives the live game state by reference, so an assignment through it changes the game itself;
// without a game the event fails.
InstanceModel::IMGame& Archive() { return zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "game status"); }

GateController& LoadedGate() {
    GateController* gate = LMapStatus::GetCurrentGateController();
    if (!gate) zn::Fail("no gate controller is loaded");
    return *gate;
}

// Null when there is no UI or no battle page; callers go on to test for the panel they need.
Page_BattleUI* BattlePage() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetPage<Page_BattleUI>() : nullptr;
}

template <class E>
E ParseName(const std::string& text, const char* what) {
    E value{};
    if (!zn::ParseEnumName(text, value)) zn::Fail("'{}' is no {}", text, what);
    return value;
}

// Builds an event for calling another handler directly. The parameters take the same positions as
// in a table row, and no sender is set, so it suits only handlers that do without one.
EventProcessor::Event MakeEvent(std::vector<std::string> params) {
    auto e = std::make_shared<OneEvent>();
    e->Params = std::move(params);
    return e;
}

// 0 stands for no current gate, the same value ExitChallengeGate resets the stored ID to.
int CurrentGateID() {
    const auto gate = LMapStatus::CurrentGate;
    return gate ? gate->ID : 0;
}

}  // namespace

// Parameters are the gate ID, the target position, whether to play the effect, whether to force a
// replacement and, at index 5, the action name; index 4 is not read here.
void EventProcessor::WarpGate(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int gateID = e.GetParamsValue<int>(0);
    // The target is a typed vector: anything but three numbers joined by "*" is the origin.
    std::optional<std::string_view> at;
    // This view points into the event's own parameter text, so it may be used only while the event
    // lives. Left unset, the target falls back to the origin.
    if (e.Params.size() > 1) at = e.Params[1];
    const ParamValue target = OneParamet::GetParametValue(at, ParametType::Vector3, zn::Vec3(0));
    const bool playEffect = e.GetParamsValue<bool>(2);
    const bool forceReplace = e.Params.size() >= 4 && e.GetParamsValue<bool>(3);
    // Set before the warp begins, because WarpGateStart is not handed the name.
    LMapStatus::WarpActionName(e.GetParamsValue<std::string>(5));
    LMapStatus::WarpGateStart(gateID, ParamAs<zn::Vec3>(target), playEffect, forceReplace, std::nullopt, "");
}

void EventProcessor::EnterChallengeGate(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int gateID = e.GetParamsValue<int>(0);
    const std::string tasks = e.GetParamsValue<std::string>(1);
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    // The gate, position and tasks are noted before the warp starts, while the current gate and
    // the heroine's place are still the ones to return to.
    LGame::InChallengeGate = true;
    LGame::EnterChallengeGateBeforeGateID = CurrentGateID();
    LGame::EnterChallengeGateBeforePlayerPosition = player ? player->Position() : zn::Vec3(0);
    LGame::EnterChallengeGateTasks = tasks;
    WarpGate(MakeEvent({std::to_string(gateID), "0*0*0", "True"}));
    // The warp has only begun: the save keeps the gate she leaves.
    LMapStatus::SaveGame("ChallengeGateID", LMapStatus::CurrentGateName);
    // The same task text is kept in LGame, where ExitChallengeGate uses it to take these tasks
    // away again.
    ReceiveTasks(MakeEvent({tasks}));
}

void EventProcessor::ExitChallengeGate(const Event&) {
    const zn::Vec3 at = LGame::EnterChallengeGateBeforePlayerPosition;
    // Written in the "x*y*z" form that WarpGate reads back, so a position of 1.5, 0, 2 travels as
    // "1.5*0*2".
    const std::string position = fmt::format("{}*{}*{}", at.x, at.y, at.z);
    const bool hasPlayer = static_cast<bool>(LPlayerStatus::GetCurrentPlayer());
    // The return warp reads the stored gate and position, so it has to come before they are
    // cleared at the end. The effect plays only if a heroine is present.
    WarpGate(
        MakeEvent({std::to_string(LGame::EnterChallengeGateBeforeGateID), position, hasPlayer ? "True" : "False"}));
    // Ids that are empty or no number are passed over, so a challenge without tasks still ends.
    if (const auto record = LPlayerStatus::GetCurrentPlayerStatus()) {
        for (const auto& piece : zn::text::Split(LGame::EnterChallengeGateTasks, '|')) {
            int id = 0;
            // "12||x|15" therefore removes tasks 12 and 15 only. They leave the list whatever
            // state they are in.
            if (piece.empty() || !Utility::TryToInt(piece, id)) continue;
            auto& tasks = record->TaskList;
            const auto found =
                std::find_if(tasks.begin(), tasks.end(), [id](const auto& t) { return t && t->TaskTemplateID == id; });
            if (found != tasks.end()) tasks.erase(found);
        }
    }
    // Cleared last, since the warp and the task clean-up above both read these values.
    LGame::InChallengeGate = false;
    LGame::EnterChallengeGateBeforeGateID = 0;
    LGame::EnterChallengeGateBeforePlayerPosition = zn::Vec3(0);
    LGame::EnterChallengeGateTasks.clear();
}

// Has no effect.
void EventProcessor::ShowChallengeGateResult(const Event&) {}

// Has no effect.
void EventProcessor::GamePassAllGate(const Event&) {}

// Has no effect.
void EventProcessor::ShowBoss(const Event&) {}

void EventProcessor::BossBattleStart(const Event&) { LoadedGate().BossBattleStart(); }

// The rank comes second in the event but first in the call. It is parsed before the gate is asked
// for, so a bad name never reaches the controller.
void EventProcessor::BossBattleEnd(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const auto rank = ParseName<Entity::LicenseType>(e.GetParamsValue<std::string>(1), "licence rank");
    LoadedGate().BossBattleEnd(rank, e.GetParamsValue<int>(0));
}

void EventProcessor::EnterMagicZintel(const Event&) {
    LOperationalEvent::GoZintel();
    // With WeeklyNum below 1 she is warped straight to gate 41; from 1 upwards the difficulty page
    // is opened and no warp starts here.
    if (Archive().WeeklyNum < 1) {
        LMapStatus::WarpActionName("Transmit");
        LMapStatus::WarpGateStart(41, zn::Vec3(0), true, false, std::nullopt, "");
        return;
    }
    AppUI* ui = AppUI::Instance.Get();
    PagesWindow* pages = ui ? ui->GetWindow<PagesWindow>() : nullptr;
    if (!pages) zn::Fail("no page window to open 'Page_SelectDifficult'");
    pages->ShowPage("Page_SelectDifficult", false);
}

void EventProcessor::FightLastBoss(const Event&) {
    // Compares by the order of the enum's members, so moving or inserting a difficulty around A
    // changes which line is spoken.
    const bool belowA = Archive().NewDifficultyType < InstanceModel::DifficultType::A;
    TipsEventSay(MakeEvent({belowA ? "50000077" : "50000079"}));
}

void EventProcessor::ShowTiaoZhanBoCi(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    Page_BattleUI* page = BattlePage();
    Control_TiaoZhanBoChi* banner = page ? page->TiaoZhanBoChi.Get() : nullptr;
    // The banner is required for closing as well as for opening, so either fails without a battle
    // page.
    if (!banner) zn::Fail("the battle page has no wave banner");
    // Parameter 1 is read only when the banner opens; a closing event can leave it out.
    if (e.GetParamsValue<bool>(0))
        banner->Open(e.GetParamsValue<int>(1));
    else
        banner->Close();
}

void EventProcessor::ShowTiaoZhanEnd(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    Page_BattleUI* page = BattlePage();
    Control_TiaoZhanEnd* panel = page ? page->TiaoZhanEnd.Get() : nullptr;
    if (!panel) zn::Fail("the battle page has no challenge end panel");
    panel->Show(e.GetParamsValue<bool>(0));
}

// A name that is no difficulty fails the event and leaves the old setting in place. FightLastBoss
// reads the value set here.
void EventProcessor::ChangeDifficultyType(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    Archive().NewDifficultyType =
        ParseName<InstanceModel::DifficultType>(e.GetParamsValue<std::string>(0), "difficulty");
}

void EventProcessor::BossBattleTimeEnd(const Event&) { LoadedGate().BossBattleTimeEnd(); }

}  // namespace Model::Logic
