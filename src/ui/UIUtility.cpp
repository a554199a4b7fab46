/*
 * Switches the game between play and an open menu. Opening dims the music, halts the player,
 * raises LGame::IsUIOpen, stops the game and hides the small boxes; closing restores music, flag
 * and game but does not bring the boxes back. The sound settings and the UI root are looked up at
 * each call, and a missing one just skips its step.
 */
#include "ui/UIUtility.h"

#include "Model/Entity/MoveType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GlobalSoundSettings.h"
#include "ui/AppUI.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"

using Model::Logic::LGame;

namespace {

// A multiplier where 1 is the undimmed level that CloseWindow restores.
constexpr float kMenuMusicFactor = 0.5f;

void HideNotificationBox(AppUI& ui, const std::string& name) {
    if (auto* box = ui.GetWindow<NotificationBoxWindow>(name)) box->Hide();
}

// Clears both the movement state and the velocity. The state parameters may be missing, and the
// velocity is zeroed even then.
void StopPlayer() {
    zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    CharCtr* ctr = player ? player->GetComponent<CharCtr>() : nullptr;
    if (!ctr) return;
    if (ctr->m_CharStatesParams) ctr->m_CharStatesParams->SetMoving(Model::Entity::MoveType::None);
    ctr->SetVelocity(0, 0, 0);
}

// The boxes of the play screen would stand over the menu; a scene without one of them simply has nothing to hide.
void HidePlayFieldBoxes() {
    AppUI* ui = AppUI::Instance.Get();
    if (!ui) return;
    if (auto* info = AppUI::PropInfoBoxWindow()) info->Hide();
    HideNotificationBox(*ui, "");
    if (auto* tips = AppUI::TipsBoxWindow()) tips->Hide(nullptr);
    HideNotificationBox(*ui, "BottomNotificationBox");
    HideNotificationBox(*ui, "TopNotificationBox");
}

// Does nothing without a UI root or a UIBack object.
void ShowBackdrop(bool show) {
    AppUI* ui = AppUI::Instance.Get();
    if (zn::SceneObject* back = ui ? ui->UIBack.Get() : nullptr) back->SetActive(show);
}

}  // namespace

// IsUIOpen is a plain flag, not a count: two openings followed by one closing leave it false.
void UIUtility::OpenWindow(bool isFullScreen) {
    if (auto* sound = GlobalSoundSettings::shareGlobalSoundSettings.Get())
        sound->BackGroundMusicDecrease = kMenuMusicFactor;
    StopPlayer();
    LGame::IsUIOpen = true;
    LGame::Stop();
    HidePlayFieldBoxes();
    // A menu that is not full screen also switches the backdrop off, in case an earlier one left
    // it on.
    ShowBackdrop(isFullScreen);
}

// Opening leaves the gate camera alone; a full-screen menu's closing switches it on again.
void UIUtility::CloseWindow(bool isFullScreen) {
    if (auto* sound = GlobalSoundSettings::shareGlobalSoundSettings.Get()) sound->BackGroundMusicDecrease = 1;
    LGame::IsUIOpen = false;
    LGame::Run();
    ShowBackdrop(false);
    if (!isFullScreen) return;
    if (zn::SceneObject* gateCamera = Model::Logic::LWeather::GateCameraObj.Get())
        if (auto* camera = gateCamera->GetComponent<zn::Camera>()) camera->SetEnabled(true);
}
