/*
 * Answers the per-frame questions about input codes from the table TouchManager holds. HaveInput
 * first turns away codes that must not act now, then compares the table's state with the one asked
 * for, and passes a true Down answer on to the choice of sound. EnterPressed builds on it and adds
 * two keys read straight from the input layer.
 */
#include "engine/input/Input.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/input/TouchManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "ui/UiSound.h"

namespace Model::Logic {

using Entity::InputCode;
using Entity::KeyPressType;

namespace {

// Before a player record exists there is no weapon either.
bool PlayerHasWeapon() {
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player || !player->EquipmentList) return false;
    for (const auto& piece : *player->EquipmentList)
        if (piece && piece->Slot == Entity::EquipmentSlot::Weapon) return true;
    return false;
}

bool IsMenuMove(InputCode code) {
    switch (code) {
        case InputCode::Up:
        case InputCode::Down:
        case InputCode::Left:
        case InputCode::Right:
        case InputCode::TabLeft:
        case InputCode::TabRight:
            return true;
        default:
            return false;
    }
}

void PlayCodeSound(InputCode code) {
    // Goes by number: moving a code across TabRight in the enum changes whether it can sound.
    if (static_cast<int>(code) > static_cast<int>(InputCode::TabRight)) return;
    if (IsMenuMove(code)) {
        // The combo recogniser reads Left and Right with sound on, so without this test steering
        // outside the interface would sound too.
        if (LGame::IsUIOpen) UiSound::Play("UI_Cursor_move");
    } else if (code == InputCode::UIEnter) {
        UiSound::Play(UiSound::kClick);
    } else if (code == InputCode::UICancel) {
        UiSound::Play("UI_cancel");
    }
}

}  // namespace

bool InputManager::HaveInput(InputCode inputCode, KeyPressType pressType, bool playSound) {
    if (LMapStatus::InGateChange) return false;
    if ((inputCode == InputCode::Attack1 || inputCode == InputCode::Attack2) && !PlayerHasWeapon()) return false;
    const KeyPressType state = TouchManager::GetTouch(inputCode);
    if (pressType == KeyPressType::Up) return state == KeyPressType::Up;
    // A table state of Down counts as held, so on the first frame of a press both a Down and a
    // Press question are true.
    if (pressType != KeyPressType::Down) return state == KeyPressType::Press || state == KeyPressType::Down;
    if (state != KeyPressType::Down) return false;
    if (playSound) PlayCodeSound(inputCode);
    return true;
}

bool InputManager::EnterPressed() {
    // The two keys do not pass through HaveInput and so play no sound of their own.
    return HaveInput(InputCode::UIEnter, KeyPressType::Down, true) || zn::Input::GetKeyDown(zn::Key::Return) ||
           zn::Input::GetKeyDown(zn::Key::KeypadEnter);
}

}  // namespace Model::Logic
