/*
 * Runs the menu she gets at a rest point and the travel list opened from it. The menu acts on the
 * object name of the tapped entry: it saves, asks about a restart, leaves, or opens another page.
 * The travel list is gathered from the map states of the current game. Each destination is packed
 * into one string, gate name and rest point joined by '*', which becomes the row's object name and
 * is split again when the row is tapped. The menu's Init stops the game and its Free resumes it,
 * and travelling closes two pages before the warp starts.
 */
#include "ui/pages/Page_Rest.h"

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/audio/Audio.h"
#include "engine/core/Check.h"
#include "engine/core/Text.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/ArchiveSlots.h"
#include "ui/pages/GameSaveArchiveTips.h"
#include "utility/Utility.h"
#include "world/GateController.h"
#include "world/SharedBattleCtr.h"

using Model::DAL::StatusManager;
using Model::Entity::EGate;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr float kQuestionWidth = 700, kQuestionHeight = 400;
constexpr const char* kTownGate = "StarRiver town";
// One name serves three uses: finding the point in the scene, recognising its saved state and
// naming the warp target. All three must agree.
constexpr const char* kTownRestPoint = "rest__43000021";
// Compared with a lowercased stage name, so this must itself stay in lower case.
constexpr const char* kFirstGate = "silent_creek";
// She stands at a rest point when she is nearer than this to it; the town's point is a smaller place.
constexpr float kAtTownRestPoint = 20, kAtRestPoint = 25;

Model::InstanceModel::IMGame& Game() { return zn::Deref(StatusManager::Instance().GStatus.get(), "game status"); }

bool InTutorialGate() {
    const auto gate = LMapStatus::CurrentGate;
    return gate && gate->IsTeachGate;
}

// Case is ignored and the first match wins. The result is null when no gate has the name; the row
// label then falls back to the raw name, and travelling is called off.
std::shared_ptr<EGate> GateNamed(const std::string& name) {
    const std::string lower = zn::text::ToLower(name);
    auto gates = Model::Logic::LBase::ListAll<EGate>();
    for (size_t i = 0; i < gates.size(); ++i)
        if (zn::text::ToLower(gates[i].Name) == lower) return gates.Shared(i);
    return nullptr;
}

// Closer than `limit` to the heroine; false without her.
bool NearPlayer(const zn::SceneObject& obj, float limit) {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    // The comparison is strict: with a limit of 25, a point exactly 25 away does not count as
    // near.
    return player && glm::distance(obj.Position(), player->Position()) < limit;
}

DialogBoxWindow& Dialog() {
    return zn::Deref(zn::Deref(AppUI::Instance.Get(), "UI root").GetWindow<DialogBoxWindow>(), "dialog box");
}

}  // namespace

// A chosen entry's mark grows in; the others hide theirs.
static void ShowSelectedMark(zn::Image* mark, bool isSelected) {
    if (!mark) return;
    if (isSelected)
        Control_ListViewItem::GrowMark(mark->Owner(), 0.2f, 0);
    else
        mark->Owner().SetActive(false);
}

// ---- The rest menu ----

void Control_RestMenuItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    ShowSelectedMark(SelectedImage.Get(), isSelected);
}

// A missing gate or game status simply means no restart, which is why the status is tested here
// instead of being taken through Game().
bool Page_Rest::CanRestart() {
    const auto gate = LMapStatus::CurrentGate;
    const auto& game = StatusManager::Instance().GStatus;
    return gate && !gate->IsTeachGate && gate->IsMagicZintel && game && game->WeeklyNum != 0;
}

void Page_Rest::Init() {
    // Paired with the Resume in Free, so each way of closing the page has to end in Free for the
    // game to run again.
    LGame::Stop();
    UIUtility::OpenWindow(false);
    Control_ListView& menu = MenuObj.Checked();
    const zn::Ref<Page_Rest> self(this);
    menu.OnItemClick = [self](zn::SceneObject& sender) {
        if (self) self->OnItemClicked(sender);
    };
    if (zn::SceneObject* content = menu.Content.Get())
        if (zn::SceneObject* restart = content->FindChild("restart")) restart->SetActive(CanRestart());
    if (IsNewOpen)
        if (auto* keys = archivepages::KeysOnly(*this)) keys->SetFocus(true);
}

void Page_Rest::OnItemClicked(zn::SceneObject& sender) {
    if (Control_ListView* menu = MenuObj.Get()) menu->SetItemSelected(sender.GetComponent<Control_ListViewItem>());
    // The object name is the command. An entry whose name matches none of these strings is
    // selected and does nothing more.
    const std::string& entry = sender.Name();
    if (entry == "strengthen") {
        archivepages::Stack().ShowPage("Page_StrengthenDetail", false);
    } else if (entry == "archive") {
        Save();
    } else if (entry == "readfile") {
        archivepages::Stack().ShowPage("Page_Archive", false, {std::any(Game().ID)});
    } else if (entry == "transfer") {
        archivepages::Stack().ShowPage("Page_SelectRest", false);
    } else if (entry == "restart") {
        AskRestart();
    } else if (entry == "exit") {
        Close();
    }
}

// Hands over her place and facing first, then stores the game, so the order matters. Without a
// player object the position step is skipped and the game is still saved.
void Page_Rest::Save() {
    if (const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer()) {
        const CharCtr* ctr = player->GetComponent<CharCtr>();
        // Facing forward is the default when she has no controller or no state parameters to read
        // it from.
        const bool forward = !ctr || !ctr->GetCharStateParams() || ctr->GetCharStateParams()->IsCharForword;
        LPlayerStatus::ChangePlayerPosition(player->Name(), player->Position(), forward);
    }
    auto& game = Game();
    game.ReStart = false;
    const std::string archiveID = game.ID;
    LMapStatus::SaveGame(archiveID, LMapStatus::CurrentGateName);
    // The store runs in the background; the hub outlives this page, so the notice still comes after it closed.
    GameSaveArchiveTips::ShowWhenStored(archiveID, this);
}

// Key movement in the menu is switched off while the question shows, and both answers must switch
// it on again. The flag is static, so it would otherwise stay off after this page is gone. The
// handlers capture nothing and therefore do not depend on the page still existing.
void Page_Rest::AskRestart() {
    Control_PressToMove::CanPressMove = false;
    Dialog().Show(
        "", "", archivepages::Text("ui_1616"), kQuestionWidth, kQuestionHeight,
        [](zn::SceneObject&, zn::PointerEvent&) {
            Dialog().Hide();
            Control_PressToMove::CanPressMove = true;
            // The window and the page are closed before the restart begins, so the menu is off the
            // stack by then.
            UIUtility::CloseWindow(false);
            archivepages::Stack().ClosePage();
            LGame::ReStart();
        },
        [](zn::SceneObject&, zn::PointerEvent&) {
            Dialog().Hide();
            Control_PressToMove::CanPressMove = true;
        });
}

void Page_Rest::Close() {
    UIUtility::CloseWindow(false);
    archivepages::Stack().ClosePage();
    // The action is taken out before it runs. It therefore runs once, and it may set a new
    // OnPageClosed without having it wiped afterwards.
    if (auto closed = std::exchange(OnPageClosed, nullptr)) closed();
}

void Page_Rest::Free() { LGame::Resume(zn::Ref<zn::SceneObject>(&Owner()), true, false); }

void Page_Rest::OnFrame() {
    if (archivepages::BackPressed()) Close();
}

// ---- The travel page ----

std::vector<RestPoint> Page_SelectRest::ListRestPoints() {
    std::vector<RestPoint> points;
    if (!InTutorialGate()) {
        const zn::SceneObject* town = zn::Scene::Find(kTownRestPoint);
        // A town point that is not in the loaded scene means she is elsewhere, so the town is
        // offered. It goes in first and always carries number 1.
        if (!town || !NearPlayer(*town, kAtTownRestPoint))
            points.push_back({std::string(kTownGate) + "*" + kTownRestPoint, "", kTownGate, 1});
    }
    GateController* gate = LMapStatus::GateObjController.Get();
    // A copy of the list is walked, as with the objects below, so a change to the original during
    // the loop does not disturb the iteration.
    const auto states = Game().MapStatusList;
    for (const auto& stage : states) {
        if (!stage || zn::text::ToLower(stage->Name) == kFirstGate) continue;
        const auto objects = stage->ObjectStatusList;
        for (const auto& state : objects) {
            // Only a door with tag 1 and a value starting with "rest_" is a destination; other
            // saved objects of the stage are passed over.
            if (!state || state->Type != "Door" || state->Tag != 1 || !zn::text::StartsWith(state->Value, "rest_"))
                continue;
            // The town's rest point, lit, is a rest door of the town as well; it is offered as the town above.
            if (zn::text::ToLower(stage->Name) == zn::text::ToLower(kTownGate) && state->Name == kTownRestPoint)
                continue;
            // The lookup is by name in the loaded gate. A point it does not find there cannot be
            // the one she stands at, so it stays in the list.
            if (gate) {
                const zn::Ref<zn::SceneObject> here = gate->FindObj(state->Name);
                if (here && NearPlayer(*here, kAtRestPoint)) continue;
            }
            // The number is the second part of the value: "rest_3" splits into "rest" and "3" and
            // gives index 3. It is used only for the label, while the ID identifies the point.
            const std::vector<std::string> parts = zn::text::Split(state->Value, '_');
            const int index = Utility::ToInt(parts.size() > 1 ? OptText(parts[1]) : OptText(std::nullopt));
            points.push_back({stage->Name + "*" + state->Name, "", stage->Name, index});
        }
    }
    return points;
}

void Page_SelectRest::Init() {
    archivepages::SetBackdrop(true);
    if (zn::SceneObject* effect = UIStartEffectObj.Get()) effect->SetActive(true);
    const zn::Ref<Page_SelectRest> self(this);
    if (Control_TouchTextButton* back = BtnBack.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    MenuObj.Checked().OnItemClick = [self](zn::SceneObject& sender) {
        if (self) self->OnItemClicked(sender);
    };
    BindData();
    if (auto* keys = archivepages::KeysOnly(*this)) keys->SetFocus(true);
}

void Page_SelectRest::BindData() {
    const std::vector<RestPoint> points = ListRestPoints();
    MenuObj.Checked().BindData("SelectRestItem", points);
    if (zn::SceneObject* hint = EmptyHint.Get()) hint->SetActive(points.empty());
}

void Page_SelectRest::OnItemClicked(zn::SceneObject& sender) {
    // Undoes the packing of ListRestPoints: "StarRiver town*rest__43000021" gives the gate
    // "StarRiver town" and the target "rest__43000021". Neither name may contain '*' itself. Both
    // parts are local copies, taken before any page closes.
    const std::vector<std::string> parts = zn::text::Split(sender.Name(), '*');
    const std::shared_ptr<EGate> gate = GateNamed(parts[0]);
    const std::string target = parts.size() > 1 ? parts[1] : "";
    if (!gate) {
        // Nothing has been closed yet at this point, so an unknown gate leaves the list open for
        // another choice.
        zn::Log::Error("no gate {} to travel to", parts[0]);
        return;
    }
    PagesWindow& stack = archivepages::Stack();
    // Two pages go: this list and the rest menu beneath it.
    stack.ClosePage();
    stack.ClosePage();
    LMapStatus::WarpActionName("");
    zn::Audio::SetMasterVolume(1);
    LMapStatus::IsGameFirstOpened = true;
    UIUtility::CloseWindow(true);
    LMapStatus::WarpGateStart(gate->ID, zn::Vec3(0), true, false, std::nullopt, target);
}

void Page_SelectRest::Close() { archivepages::CloseUnlessLast(); }

void Page_SelectRest::Free() {
    if (zn::SceneObject* effect = UIStartEffectObj.Get()) effect->SetActive(false);
}

void Page_SelectRest::OnFrame() {
    if (archivepages::BackPressed()) Close();
}

void Control_SelectRestItem::LoadData(std::any data) {
    Control_ListViewItem::LoadData(data);
    // The row must be bound to a RestPoint; any other type makes any_cast throw.
    const RestPoint point = std::any_cast<RestPoint>(data);
    // OnItemClicked learns the destination from this name alone, so it has to be the full ID.
    Owner().SetName(point.ID);
    std::string gateName = point.MapName;
    // The label prefers the translated description, then the description as stored, then the map
    // name when the gate is unknown. A point with index 2 ends in "(2)".
    if (const std::shared_ptr<EGate> gate = GateNamed(point.MapName))
        gateName = Model::Logic::LLanguageInfo::GetValue(gate->Description).value_or(gate->Description);
    if (zn::Text* label = TextName.Get()) label->text = gateName + "(" + std::to_string(point.Index) + ")";
}

void Control_SelectRestItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    ShowSelectedMark(SelectedImage.Get(), isSelected);
}
