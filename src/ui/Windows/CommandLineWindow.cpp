/*
 * Runs a console that turns a typed line into a game event. Show stops the game, disables the
 * player's controller and hangs name labels on scene objects, so that their names can be read
 * while typing; Hide undoes this. While the window is open, OnFrame waits for an enter key, passes
 * the line through ParseCommand to EventManager and closes. The labels are tracked in objs, which
 * also tells whether they are currently shown.
 */
#include "ui/Windows/CommandLineWindow.h"

#include <algorithm>
#include <memory>

#include "Model/Entity/GameEventType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "utility/ZkrvResource.h"

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

namespace {

// Does nothing when there is no current player or it has no PlayerController.
void EnablePlayerController(bool enabled) {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    if (auto* controller = player->GetComponent<PlayerController>()) controller->SetEnabled(enabled);
}

}  // namespace

void CommandLineWindow::Show() {
    LGame::Stop();
    EnablePlayerController(false);
    CreateAllObjName();
    Owner().SetActive(true);
}

void CommandLineWindow::Hide() {
    LGame::Run();
    ClearAllObjName();
    EnablePlayerController(true);
    // An attribute display found under this name is destroyed, not hidden, when the console
    // closes.
    if (zn::SceneObject* attributes = zn::Scene::Find("CharAttributeCtr")) zn::SceneObject::Destroy(*attributes);
    if (CommandInput) CommandInput->SetText("");
    Owner().SetActive(false);
}

// The label becomes a child of obj at its origin, so it follows the object. The reference kept in
// objs is what ClearAllObjName later uses to remove it.
void CommandLineWindow::Label(zn::SceneObject& obj, const std::shared_ptr<zn::SceneObject>& labelTemplate) {
    zn::SceneObject& label = zn::SceneObject::Clone(*labelTemplate, &obj);
    label.SetLocalPosition(zn::Vec3(0));
    if (auto* text = label.GetComponentInChildren<zn::TextLabel>(true)) text->text = obj.Name();
    objs.emplace_back(label);
}

// Works as a toggle: with labels present it removes them and adds none. Hide empties objs, so the
// next Show labels the scene again.
void CommandLineWindow::CreateAllObjName() {
    if (!objs.empty()) {
        ClearAllObjName();
        return;
    }
    const std::shared_ptr<zn::SceneObject> labelTemplate = ZkrvResource::Load("Prefabs/UI/3dText");
    // Without the label prefab the console still opens, just without names.
    if (!labelTemplate) return;
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    std::vector<zn::SceneObject*> labelled;
    if (const auto& gate = Model::Logic::LMapStatus::CurrentGate) {
        for (const auto& row : Model::Logic::LObjectIndex::ListGateObjByGateID(gate->ID)) {
            zn::SceneObject* obj = zn::Scene::Find(row->Name);
            // Rows whose object is not in the scene are passed over, and so is the player.
            if (!obj || obj == player.Get()) continue;
            Label(*obj, labelTemplate);
            labelled.push_back(obj);
        }
    }
    // Characters need not be listed for the gate, so they are searched separately; the player,
    // skipped above, can get its label here. An object already labelled in the first loop is not
    // labelled twice.
    for (CharCtr* character : zn::Scene::FindComponents<CharCtr>()) {
        zn::SceneObject& obj = character->Owner();
        if (std::find(labelled.begin(), labelled.end(), &obj) != labelled.end()) continue;
        Label(obj, labelTemplate);
        labelled.push_back(&obj);
    }
}

void CommandLineWindow::ClearAllObjName() {
    // A label may already have gone together with the object it hung on; its reference then reads
    // as empty and is skipped.
    for (const zn::Ref<zn::SceneObject>& label : objs)
        if (label) zn::SceneObject::Destroy(*label);
    objs.clear();
}

// The first word names the event type and the rest become its parameters in order: "Name 5 on"
// gives the type Name with Params "5" and "on". The line must not be empty, which OnFrame checks
// beforehand. Null means that the first word is no known event type.
std::shared_ptr<Model::Logic::OneEvent> CommandLineWindow::ParseCommand(const std::string& line) {
    const std::vector<std::string> words = zn::text::Split(line, ' ');
    Model::Entity::GameEventType type{};
    if (!zn::ParseEnum(words[0], type)) return nullptr;
    auto event = std::make_shared<Model::Logic::OneEvent>();
    event->Name = type;
    event->Params.assign(words.begin() + 1, words.end());
    return event;
}

void CommandLineWindow::OnFrame() {
    if (zn::Input::GetKeyDown(zn::Key::Return) || zn::Input::GetKeyDown(zn::Key::KeypadEnter)) {
        const std::string line = CommandInput ? CommandInput->GetText() : std::string();
        // Enter on an empty line, or without an input field, simply closes the console.
        if (line.empty()) {
            Hide();
            return;
        }
        const std::shared_ptr<Model::Logic::OneEvent> event = ParseCommand(line);
        if (!event) return;  // no such event: the console stays open with its text
        // The event starts before Hide, so the stop and the disabled controller from Show are
        // still in place at that point.
        Model::Logic::EventManager::ExcuteEvent(event);
        // CommandInput needs no check here, as a non-empty line can only have come from it.
        CommandInput->SetText("");
        Hide();
        return;
    }
    // Typing always goes to the line.
    if (CommandInput && !CommandInput->IsFocused()) {
        // Focus is taken back on the next frame after it is lost, for instance to a click
        // elsewhere.
        CommandInput->Select();
        CommandInput->ActivateInputField();
    }
}
