#include "Model/Logic/events/EventProcessor.h"

#include <any>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Check.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/GameSaveArchiveTips.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/Page_Rest.h"
#include "ui/pages/Page_StrengthenDetail.h"
#include "utility/Utility.h"
#include "world/DoorObj.h"
#include "world/SharedBattleCtr.h"
#include "world/TaskCtr.h"

namespace Model::Logic {

namespace {

AppUI& Ui() { return zn::Deref(AppUI::Instance.Get(), "interface"); }

PagesWindow& Pages() { return zn::Deref(Ui().GetWindow<PagesWindow>(), "page stack"); }

Page_BattleUI& BattlePage() { return zn::Deref(Ui().GetPage<Page_BattleUI>(), "battle page"); }

InstanceModel::IMGame& Archive() { return zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "archive"); }

// The hub starts the story once the heroine stands on the ground.
// A page closed after its gate was left (the title, a gate change) finds no hub, and no story to begin.
void StartStory(int storyID) {
    SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr();
    if (!hub) return;
    hub->BeginStoryID = storyID;
    hub->BeginStory();
}

// The healing potions sit in her first quick-use slot.
void RefillPotions() {
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    // A rest point touched while her record is not in play (the gate is being left) has nothing to refill.
    if (!record) return;
    InstanceModel::IMRole& role = *record;
    auto& slot = zn::Deref(zn::At(role.ShortcutKeyList, 0).get(), "potion slot");
    slot.Num = role.MaxTreatmentPotionNum;
}

// Her object when it is in play; before a save her place and facing go into her record.
zn::Ref<zn::SceneObject> StorePlayerPlace() {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player || !player->ActiveInHierarchy()) return {};
    const CharCtr& ctr = zn::Deref(player->GetComponent<CharCtr>(), "character controller");
    LPlayerStatus::ChangePlayerPosition(player->Name(), player->Position(),
                                        zn::Deref(ctr.GetCharStateParams().get(), "state").IsCharForword);
    return player;
}

}  // namespace

void EventProcessor::OpenSaveGame(const Event&) { TaskCtr::OpenSaveGame(); }

void EventProcessor::PlayerTeachData(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    LTeachGate::Instance().TeachBegin(e.GetParamsValue<int>(0), e.GetParamsValue<std::string>(1),
                                      e.GetParamsValue<int>(2));
}

void EventProcessor::PlayerBeforeTeachData(const Event&) { LTeachGate::Instance().TeachEnd(); }

void EventProcessor::AutoSaveGame(const Event&) {
    if (!StorePlayerPlace()) return;
    Archive().ReStart = false;
    LMapStatus::SaveCurrentStatus(LMapStatus::CurrentGateName);
}

void EventProcessor::HideUI(const Event&) {
    BattlePage().Owner().SetActive(false);
    if (zn::SceneObject* back = Ui().UIBack.Get()) back->SetActive(false);
}

void EventProcessor::StopHideUI(const Event&) { BattlePage().Owner().SetActive(true); }

// Has no effect.
void EventProcessor::OpenStrengthenUI(const Event&) {}

// Has no effect.
void EventProcessor::ShowCharAttribute(const Event&) {}

// Has no effect.
void EventProcessor::ShowCharDropInfo(const Event&) {}

// Has no effect.
void EventProcessor::OpenBlackMiniMap(const Event&) {}

// Has no effect.
void EventProcessor::CloseBlackMiniMap(const Event&) {}

void EventProcessor::GameEndScene(const Event&) {
    LGateShare::Instance().CloseGate();
    Pages().ShowPage("Page_GamePass", true);
}

void EventProcessor::GamePause(const Event&) { LGame::Pause({}, true, true, nullptr); }

void EventProcessor::GameResume(const Event&) { LGame::Resume({}, true, false); }

// Has no effect.
void EventProcessor::DLCGameEnd(const Event&) {}

// Has no effect.
void EventProcessor::SetDLCTime(const Event&) {}

// Has no effect.
void EventProcessor::OpenDismantleUI(const Event&) {}

void EventProcessor::ShowUI(const Event&) { BattlePage().Owner().SetActive(true); }

void EventProcessor::OpenPage(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string page = e.GetParamsValue<std::string>(0);
    // The map is only worth opening with somewhere to travel to.
    if (page == "Page_MaxMap" && Utility::GetAllTransmissionPointCount() < 2) {
        zn::Deref(Ui().GetWindow<HintBoxWindow>(), "hint box")
            .Show(LLanguageInfo::GetValue("ui_117").value_or("ui_117"), true);
        return;
    }
    Pages().ShowPage(page, false, {std::any(true)});
}

void EventProcessor::OpenMchipSelect(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    std::string door = e.GetParamsValue<std::string>(1);
    if (door.empty())
        if (const zn::SceneObject* sender = e.Sender.Get())
            if (const DoorObj* found = sender->GetComponentInChildren<DoorObj>()) door = found->Owner().Name();
    Pages().ShowPage("Page_MchipSelectOne", false, {std::any(e.GetParamsValue<std::string>(0)), std::any(door)});
}

void EventProcessor::OpenStrengthenPage(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    RefillPotions();
    const int story = e.GetParamsValue<int>(0);
    Page_StrengthenDetail::OnPageClosed = [story] { StartStory(story); };
    Pages().ShowPage("Page_StrengthenDetail", false);
}

void EventProcessor::EnableAutoSave(const Event& oneEvent) {
    LGame::EnableAutoSave = zn::Deref(oneEvent.get(), "event").GetParamsValue<bool>(0);
}

void EventProcessor::OpenRestMenu(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    RefillPotions();
    const int story = e.GetParamsValue<int>(0);
    // Each page starts the story only in its own mode, as the mode stands when it closes.
    Page_StrengthenDetail::OnPageClosed = [story] {
        if (Archive().GameModel == Entity::GameModelType::Roguelike) StartStory(story);
    };
    Page_Rest::OnPageClosed = [story] {
        if (Archive().GameModel == Entity::GameModelType::Story) StartStory(story);
    };
    if (Archive().GameModel == Entity::GameModelType::Roguelike)
        Pages().ShowPage("Page_StrengthenDetail", false);
    else if (Archive().GameModel == Entity::GameModelType::Story)
        Pages().ShowPage("Page_Rest", false, {std::any(e.Sender)});
}

void EventProcessor::SaveStoryGame(const Event&) {
    if (!StorePlayerPlace()) return;
    const std::string archiveID = Archive().ID;
    LMapStatus::SaveGame(archiveID, LMapStatus::CurrentGateName);
    // The notice tells of a save that has been stored, not of one that was asked for.
    GameSaveArchiveTips::ShowWhenStored(archiveID);
}

void EventProcessor::GameOver(const Event&) { Pages().ShowPage("Page_GameEnd", true); }

void EventProcessor::OpenTeachUI(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::Deref(TeachUI::Instance.Get(), "tutorial overlay")
        .Open(e.GetParamsValue<float>(0), e.GetParamsValue<std::string>(1), e.GetParamsValue<std::string>(2));
}

void EventProcessor::CloseTeachUI(const Event&) { zn::Deref(TeachUI::Instance.Get(), "tutorial overlay").Close(); }

}  // namespace Model::Logic
