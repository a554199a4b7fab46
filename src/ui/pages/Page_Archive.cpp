/*
 * Lets the player pick, delete or resume a saved game from a fixed row of slots. BindArchiveData
 * pairs the slots with the stored archives by position, and runs again after each delete. A click
 * on a slot takes one of three ways, depending on its StageName and ArchiveID: the model selection
 * page, a fresh start with the player kept, or the saved gate. Deleting goes through a dialog
 * whose handlers may outlive the page, so they hold a checked reference and their own copy of the
 * ID.
 */
#include <array>
#include <utility>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGateShare.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/ArchiveSlots.h"
#include "utility/ZkrvResource.h"

using Model::DAL::StatusManager;
using Model::Logic::LMapStatus;

namespace {

constexpr float kQuestionWidth = 700, kQuestionHeight = 400;

}  // namespace

// ---- The page ----

void Page_Archive::Init() {
    MyOpenUIBack = archivepages::OpenBackdrop();
    const zn::Ref<Page_Archive> self(this);
    BtnBack->OnClicked = [self](zn::SceneObject&) { self->Close(); };
    // Init runs before the page is pushed, so the count is of the pages below.
    BtnBack->Owner().SetActive(archivepages::Stack().PageCount() >= 1);
    BindArchiveData();
    archivepages::KeysOnly(*this);
}

void Page_Archive::BindArchiveData() {
    const auto archives = StatusManager::Instance().GetGameList();
    // Read again on each binding, so after a delete the archive the page was opened for is
    // selected once more, if it still exists.
    const std::string selectedID = GetPar<std::string>(0);
    const std::string label = archivepages::Text("ui_88");
    const zn::Ref<Page_Archive> self(this);
    zn::SceneObject& list = zn::Deref(ArchiveList.Get(), "archive list");
    // The number of slots comes from the layout, and archives beyond it are not shown. With three
    // slots and one archive, the first slot shows it and the other two become new-game slots.
    for (int i = 0; i < list.ChildCount(); ++i) {
        zn::SceneObject& slotObject = list.Child(i);
        auto& slot = zn::Deref(slotObject.GetComponent<Control_ArchiveItem>(), "save slot");
        Control_TouchImageButton& del = zn::Deref(slot.DelBtn.Get(), "delete button");
        // Slots are numbered from 1 for the player, while the index starts at 0.
        const std::string name = label + std::to_string(i + 1);
        // Only the archive asked for stays selected; a slot chosen by an earlier opening or before a delete does not.
        slot.SetSelected(false);
        if (static_cast<size_t>(i) >= archives.size()) {
            // An empty slot has nothing to delete. A slot can turn empty when the list is bound
            // again after a delete, so the button has to be switched off here and on again below.
            del.Owner().SetActive(false);
            slotObject.SetName("item_new");
            slot.NoRecord(name);
            continue;
        }
        const auto& entry = *archives[static_cast<size_t>(i)];
        slotObject.SetName(entry.ID);
        slot.ShowArchive(entry, name);
        del.Owner().SetActive(true);
        del.OnClicked = [self](zn::SceneObject& sender) { self->OnItemDelete(sender); };
        if (selectedID == entry.ID) slot.SetSelected(true);
    }
}

void Page_Archive::OnItemDelete(zn::SceneObject& sender) {
    // Relies on the layout: the delete button must be a direct child of its slot.
    zn::SceneObject* slotObject = sender.Parent();
    Control_ArchiveItem* slot = slotObject ? slotObject->GetComponent<Control_ArchiveItem>() : nullptr;
    if (!slot) return;
    // Switched off while the question is open. Both answers switch it on again, so a new way out
    // of the dialog has to do the same. It comes after the null check, so that the early return
    // leaves it untouched.
    Control_PressToMove::CanPressMove = false;
    // The archive asked about is the one deleted, whatever the slot shows by then.
    const std::string archiveID = slot->ArchiveID;
    const zn::Ref<Page_Archive> self(this);
    auto& box = zn::Deref(zn::Deref(AppUI::Instance.Get(), "UI root").GetWindow<DialogBoxWindow>(), "dialog box");
    box.Show(
        "", "", archivepages::Text("ui_1464"), kQuestionWidth, kQuestionHeight,
        [self, archiveID](zn::SceneObject&, zn::PointerEvent&) {
            StatusManager::Instance().DeleteGameSave(archiveID);
            // If the page is gone by the time of the answer, the archive is still deleted; only
            // the redraw is left out.
            if (Page_Archive* page = self.Get()) page->BindArchiveData();
            Control_PressToMove::CanPressMove = true;
        },
        [](zn::SceneObject&, zn::PointerEvent&) { Control_PressToMove::CanPressMove = true; });
}

// ---- A save slot ----

void Control_ArchiveItem::SetSelected(bool isSelected) {
    ArchiveSlotItem::SetSelected(isSelected);
    if (SelectedImage) SelectedImage->Owner().SetActive(isSelected);
}

void Control_ArchiveItem::OnClicked() {
    // Neither a gate nor an archive: the slot is free, and a new game begins with the choice of
    // model.
    if (StageName.empty() && ArchiveID.empty()) {
        archivepages::Stack().ShowPage("Page_SelectModel", false);
        return;
    }
    // An archive without a saved gate. It has to be loaded before its ReStart flag can be read.
    if (StageName.empty()) {
        StatusManager& store = StatusManager::Instance();
        store.LoadAllStatus(ArchiveID);
        // A missing archive file leaves another game in memory; only this slot's own archive may begin again.
        const auto& game = zn::Deref(store.GStatus.get(), "game status");
        if (game.ReStart && game.ID == ArchiveID)
            BeginNewPlayThrough();
        else
            archivepages::Stack().ShowPage("Page_SelectModel", false);
        return;
    }
    EnterSavedGate();
}

// The player and what she carries stay; the progress through the world goes.
void Control_ArchiveItem::BeginNewPlayThrough() {
    Model::Logic::LGateShare::Instance().CloseGateNoNew();
    auto& game = zn::Deref(StatusManager::Instance().GStatus.get(), "game status");
    // Fetched before RoleStatusList is emptied below, so the player can be put back into it as its
    // only entry.
    const auto player = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    game.MapStatusList.clear();
    if (player) {
        player->TaskList.clear();
        // The items stay with the player, but their GateID returns to 0. A null entry in the list
        // is a fault here and is not skipped.
        for (const auto& props : player->PropsList) zn::Deref(props.get(), "carried item").GateID = 0;
    }
    game.GameTimeLength = 0;
    game.RoleStatusList.clear();
    if (player) game.RoleStatusList.push_back(player);
    game.RandomLockList.clear();
    game.IMCampFavorabilityDictionary.clear();
    game.GuideAlreadyList.clear();
    archivepages::PrepareToPlay();
    PagesWindow& stack = archivepages::Stack();
    stack.ClosePage();
    stack.ClosePage();
    UIUtility::CloseWindow(true);
    // Comes last, so the scene starts loading only after the status has been reset and the pages
    // and windows are closed.
    ZkrvResource::LoadScene("startop");
}

void Control_ArchiveItem::EnterSavedGate() {
    archivepages::PrepareToPlay();
    UIUtility::CloseWindow(true);
    const std::string resumeGate = ResumeGateFor(StageName);
    const bool atEntryPoint = !resumeGate.empty();
    // The slot's own StageName is replaced as well. A save in "Shadowland" enters
    // "Desperateplace_sewer" with atEntryPoint true; a save in an unlisted gate enters that gate
    // with it false.
    if (atEntryPoint) StageName = resumeGate;
    LMapStatus::EnterGate(StageName, zn::Vec3(0), ArchiveID, false, atEntryPoint, false);
}

std::string Control_ArchiveItem::ResumeGateFor(const std::string& savedGate) {
    // Saved gate on the left, gate entered instead on the right. Names are compared exactly, case
    // and spaces included, so an entry must be spelled just as the save stores it.
    static const std::array<std::pair<const char*, const char*>, 4> kBossAreas{{
        {"Shadowland", "Desperateplace_sewer"},
        {"Devil's room", "Distant_capital"},
        {"Death Purgatory", "Burning battlefield"},
        {"another dimension", "Giant baby's home"},
    }};
    for (const auto& [saved, entered] : kBossAreas)
        if (savedGate == saved) return entered;
    // Empty tells EnterSavedGate that there is no replacement and the saved gate itself is to be
    // entered.
    return "";
}
