/*
 * Fills the summary of a lost run from a GameOverData and leads from it to the title or back into
 * play. Init mutes the master volume and opens a window, and both ways out undo this, through
 * LeaveSummary or in BackToTitle. Continuing depends on the game model: a roguelike run enters a
 * fixed town, while a story run looks its archive up in the game list and has ContinueGateOf turn
 * the area into a gate.
 */
#include "ui/pages/Page_GameOver.h"

#include <array>
#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/io/Assets.h"
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Front/Page_Main.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "utility/ZkrvResource.h"
#include "world/GameOverData.h"

using Model::DAL::StatusManager;
using Model::Entity::GameModelType;
using Model::Entity::LicenseCupType;
using Model::Logic::LMapStatus;

namespace {

// Roguelike runs go on in the town of the Zintel's gates.
constexpr const char* kRoguelikeTown = "StarRiver town";

void SetText(const zn::Ref<zn::Text>& label, const std::string& text) {
    if (zn::Text* t = label.Get()) t->text = text;
}

void ShowBackdrop() {
    if (AppUI* ui = AppUI::Instance.Get())
        if (zn::SceneObject* back = ui->UIBack.Get()) back->SetActive(true);
}

// Leaving the summary: sound comes back and the menu lets go of play.
void LeaveSummary() {
    zn::Audio::SetMasterVolume(1);
    UIUtility::CloseWindow(true);
    ShowBackdrop();
}

}  // namespace

void Page_GameOver::Init() {
    zn::Audio::SetMasterVolume(0);
    UIUtility::OpenWindow(true);
    auto data = GetPar<std::shared_ptr<GameOverData>>(0);
    // A null record is replaced by a default one, so the labels below can be filled without
    // further checks.
    if (!data) data = std::make_shared<GameOverData>();
    SetText(ArrivalsAddress, data->ArrivalsAddress);
    SetText(UseTime, data->UseTime);
    SetText(KilledNum, std::to_string(data->KilledNum));
    SetText(CurrentGold, std::to_string(data->CurrentGold));
    SetText(LicenseName, FrontPageKit::Text(data->LicenseName));
    if (zn::Image* icon = LicenseIcon.Get()) {
        const bool hasCup = data->LicenseCupType != LicenseCupType::None;
        if (hasCup)
            icon->sprite = zn::Assets::Load<zn::Sprite>("License/" + zn::EnumName(data->LicenseCupType) + "Cup");
        // Set both ways, so an icon hidden by an earlier opening comes back when there is a cup.
        icon->Owner().SetActive(hasCup);
    }
    if (zn::Text* lose = LoseInfo.Get()) {
        lose->text = FrontPageKit::Format("ui_1172", {std::to_string(data->LoseGold), std::to_string(data->LoseChip)});
        const auto& game = StatusManager::Instance().GStatus;
        // Hidden only when a status exists and says story; with no status the line is shown.
        lose->Owner().SetActive(!game || game->GameModel != GameModelType::Story);
    }
    // The handlers look the page up at click time and do nothing if it is no longer there.
    const zn::Ref<Page_GameOver> self(this);
    if (Control_TouchTextButton* back = BtnBack.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (Page_GameOver* page = self.Get()) page->OnBtnBackClicked();
        };
    if (Control_TouchTextButton* next = BtnContinue.Get())
        next->OnClicked = [self](zn::SceneObject&) {
            if (Page_GameOver* page = self.Get()) page->OnBtnContinueClicked();
        };
}

void Page_GameOver::OnBtnBackClicked() { BackToTitle(); }

void Page_GameOver::OnBtnContinueClicked() {
    // Runs before the status check, so sound and backdrop return even when there is no game to
    // continue.
    LeaveSummary();
    const auto& game = StatusManager::Instance().GStatus;
    if (!game) return;
    const std::string archiveID = game->ID;
    switch (game->GameModel) {
        case GameModelType::Roguelike:
            LMapStatus::EnterGate(kRoguelikeTown, zn::Vec3(0), archiveID, false, false, false);
            break;
        case GameModelType::Story:
            // The area comes from the listed archive with the same ID, not from the status in
            // memory. If no entry matches, no gate is entered.
            for (const auto& entry : StatusManager::Instance().GetGameList()) {
                if (!entry || entry->ID != archiveID) continue;
                const auto [gate, atBirth] = ContinueGateOf(entry->MapName);
                LMapStatus::EnterGate(gate, zn::Vec3(0), archiveID, false, atBirth, false);
                return;
            }
            break;
        default:
            break;
    }
}

void Page_GameOver::BackToTitle() {
    zn::Audio::SetMasterVolume(1);
    Model::Logic::LGateShare::Instance().CloseGate();
    UIUtility::CloseWindow(true);
    ShowBackdrop();
    // The flag is set before ShowPage, so the title already carries it when it is shown.
    if (AppUI* ui = AppUI::Instance.Get())
        if (Page_Main* title = ui->GetPage<Page_Main>()) title->IsNewOpen = true;
    FrontPageKit::ShowPage("Page_Main", true);
    ZkrvResource::LoadSceneAsync("main");
}

// Names must match exactly. "Shadowland" gives "Desperateplace_sewer" and true, so play starts at
// the birth position; a name outside the table, such as "StarRiver town", comes back unchanged
// with false.
std::pair<std::string, bool> Page_GameOver::ContinueGateOf(const std::string& mapName) {
    static const std::array<std::pair<const char*, const char*>, 4> kElsewhere{{
        {"Shadowland", "Desperateplace_sewer"},
        {"Devil's room", "Distant_capital"},
        {"Death Purgatory", "Burning battlefield"},
        {"another dimension", "Giant baby's home"},
    }};
    for (const auto& [area, gate] : kElsewhere)
        if (mapName == area) return {gate, true};
    return {mapName, false};
}
