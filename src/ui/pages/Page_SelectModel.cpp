/*
 * Lets the player pick a game mode and starts a new game in it. Init wires the children of the
 * menu, by touch and by keys, and describes the first one. Clicking a mode that is not selected
 * runs Describe, which moves the selection and changes the text; clicking the selected one creates
 * a status, writes the mode into it and loads the opening scene. LGame::IsUIOpen is held true from
 * Init until Free.
 */
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/ArchiveSlots.h"
#include "utility/ZkrvResource.h"

using Model::Entity::GameModelType;
using Model::Logic::LGame;

namespace {
void ShowItemText(const zn::SceneObject& item, bool shown) {
    if (zn::SceneObject* text = item.FindChild("Text")) text->SetActive(shown);
}
}  // namespace

void Page_SelectModel::Init() {
    ContentPage::Init();
    archivepages::SetBackdrop(true);
    LGame::IsUIOpen = true;
    LGame::Run();
    const zn::Ref<Page_SelectModel> self(this);
    BtnBack->OnClicked = [self](zn::SceneObject&) { self->Close(); };
    zn::SceneObject& menu = zn::Deref(MenuObj.Get(), "mode list");
    for (zn::SceneObject* child : menu.Children())
        if (auto* item = child->GetComponent<Control_ListViewItem>())
            item->onclick = [self](zn::SceneObject& sender) { self->OnItemClicked(sender); };
    SetItemSelected(nullptr);
    // The description matches the mode chosen on opening, also after another was described last time.
    if (menu.ChildCount() > 0)
        if (auto* first = menu.Child(0).GetComponent<Control_ListViewItem>()) Describe(*first);
    // By keys, moving to a mode chooses and describes it, and Enter begins the game. The keys start on the mode
    // chosen on opening, so that Enter begins it at once.
    if (Control_PressToMove* keys = archivepages::KeysOnly(*this)) {
        if (menu.ChildCount() > 0) {
            keys->SetSelectedItem(&menu.Child(0));
            keys->OldSelectedItem = keys->CurrentSelectedItem;
        }
        // Moving by keys already selects the mode through Describe, so when Enter reaches
        // OnItemClicked the mode counts as selected and the game starts.
        keys->OnSelectedChanged = [self](zn::SceneObject&, zn::SceneObject* item) {
            if (auto* mode = item ? item->GetComponent<Control_ListViewItem>() : nullptr) self->Describe(*mode);
        };
        keys->OnItemClicked = [self](zn::SceneObject& item) { self->OnItemClicked(item); };
    }
}

void Page_SelectModel::Free() { LGame::IsUIOpen = false; }

void Page_SelectModel::OnFrame() {
    if (archivepages::BackPressed()) Close();
}

void Page_SelectModel::Close() { archivepages::CloseUnlessLast(); }

// Null stands for the first child. Otherwise one entry matches, and the others lose both their
// selection and their "Text" child.
void Page_SelectModel::SetItemSelected(const Control_ListViewItem* item) {
    zn::SceneObject& menu = zn::Deref(MenuObj.Get(), "mode list");
    for (int i = 0; i < menu.ChildCount(); ++i) {
        zn::SceneObject& child = menu.Child(i);
        auto* entry = child.GetComponent<Control_ListViewItem>();
        const bool selected = item ? entry == item : i == 0;
        if (entry) entry->SetSelected(selected);
        ShowItemText(child, selected);
    }
}

void Page_SelectModel::Describe(const Control_ListViewItem& item) {
    SetItemSelected(&item);
    ModelInfo->text = archivepages::Text(item.Owner().Name() == "story" ? "ui_1496" : "ui_1497");
}

void Page_SelectModel::OnItemClicked(zn::SceneObject& sender) {
    auto& item = zn::Deref(sender.GetComponent<Control_ListViewItem>(), "mode item");
    const bool story = sender.Name() == "story";
    // The first click on another mode stops here, so a game never starts before its description
    // was shown.
    if (!item.IsSelected()) {
        Describe(item);
        return;
    }
    auto& store = Model::DAL::StatusManager::Instance();
    // The status must exist before GStatus is dereferenced, and the mode is written into this new
    // one. An item with a name other than the two tested keeps the mode that CreateNewStatus left.
    store.CreateNewStatus();
    auto& game = zn::Deref(store.GStatus.get(), "game status");
    if (story)
        game.GameModel = GameModelType::Story;
    else if (sender.Name() == "roguelike")
        game.GameModel = GameModelType::Roguelike;
    ZkrvResource::LoadScene("startop");
}
