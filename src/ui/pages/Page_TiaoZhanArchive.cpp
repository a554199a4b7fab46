/*
 * Fills the page on which an archive is picked for the wave challenge, and starts that challenge.
 * Init binds the list's slots to the archives, selects the slot named by the first page parameter
 * and shows the best result so far. A click on a slot closes the menus, stores the slot's archive
 * ID in LGame and enters the challenge gate with that same ID.
 */
#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/core/Check.h"
#include "engine/scene/SceneObject.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/ArchiveSlots.h"

using Model::DAL::StatusManager;

namespace {
// The challenge gate and where it is entered.
constexpr const char* kChallengeGate = "Conference Room";
const zn::Vec3 kChallengeStart{130, 35, 0};
}  // namespace

void Page_TiaoZhanArchive::Init() {
    MyOpenUIBack = archivepages::OpenBackdrop();
    ContentPage::Init();
    // Binding comes before the selection below: it names the slots after their archive IDs, and
    // SetItemSelectedByName looks for such a name.
    BindArchiveData();
    const zn::Ref<Page_TiaoZhanArchive> self(this);
    BtnBack->OnClicked = [self](zn::SceneObject&) { self->Close(); };
    ArchiveList->SetItemSelectedByName(GetPar<std::string>(0));
    archivepages::KeysOnly(*this);

    // No best result yet while the record has not been read.
    const auto& other = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    const int best = other ? other->MaxTiaoZhan : 0;
    // Below kAllWaves the count is put into a white text; from kAllWaves on a fixed green text
    // takes its place.
    if (best < kAllWaves) {
        ZhanJiInfo->text = archivepages::Format(archivepages::Text("ui_1632"), std::to_string(best));
        ZhanJiInfo->SetColor(zn::Color(1, 1, 1, 1));
    } else {
        ZhanJiInfo->text = archivepages::Text("ui_1633");
        ZhanJiInfo->SetColor(zn::Color(0, 1, 0, 1));
    }
}

// Slots without an archive are hidden: a challenge needs one.
void Page_TiaoZhanArchive::BindArchiveData() {
    const auto archives = StatusManager::Instance().GetGameList();
    const std::string label = archivepages::Text("ui_88");
    zn::SceneObject& list = zn::Deref(zn::Deref(ArchiveList.Get(), "challenge list").Content.Get(), "list content");
    // Slots and archives pair up by index: with 2 archives and 5 slots, slots 0 and 1 are filled
    // and 2 to 4 hidden. Archives beyond the last slot are not shown. Labels count from 1.
    for (int i = 0; i < list.ChildCount(); ++i) {
        zn::SceneObject& slotObject = list.Child(i);
        auto& slot = zn::Deref(slotObject.GetComponent<Control_TiaoZhanArchiveItem>(), "challenge slot");
        const std::string name = label + std::to_string(i + 1);
        if (static_cast<size_t>(i) >= archives.size()) {
            slotObject.SetName("item_new");
            slot.NoRecord(name);
            slotObject.SetActive(false);
            continue;
        }
        const auto& entry = *archives[static_cast<size_t>(i)];
        slotObject.SetName(entry.ID);
        slot.ShowArchive(entry, name);
        // A slot hidden while there were fewer archives shows again.
        slotObject.SetActive(true);
    }
}

void Control_TiaoZhanArchiveItem::OnClicked() {
    archivepages::PrepareToPlay();
    UIUtility::CloseWindow(true);
    Model::Logic::LGame::CurrentTiaoZhanArchiveID = ArchiveID;
    PagesWindow& stack = archivepages::Stack();
    // Two pages come off the stack before the gate is entered.
    stack.ClosePage();
    stack.ClosePage();
    Model::Logic::LMapStatus::EnterGate(kChallengeGate, kChallengeStart, ArchiveID, false, false, true);
}
