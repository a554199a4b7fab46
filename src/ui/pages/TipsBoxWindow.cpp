/*
 * Holds an interaction tip over the current player's head and gives its icon to the battle page's
 * touch button. Show fills the tip, activates and places it, then sets its time limit; OnFrame
 * follows the player and counts the limit down; Hide takes down the tip and the button icon
 * together. The stored target decides whose Hide call counts.
 */
#include "ui/pages/TipsBoxWindow.h"

#include <memory>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRect.h"
#include "ui/AppUI.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/pages/Page_BattleUI.h"
#include "utility/ZkrvResource.h"

using Model::Entity::TipsType;

namespace {

// Above the heroine's feet: clear of her head in every pose.
const zn::Vec3 kAboveHead{0, 2.6f, 0};
constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

// The icon of each interaction; None and unknown kinds have no address.
const char* IconAddress(TipsType type) {
    switch (type) {
        case TipsType::PickUp:
            return "OtherUI/pickicon";
        case TipsType::Go:
            return "OtherUI/goicon";
        case TipsType::OpenDoor:
            return "OtherUI/opendooricon";
        case TipsType::Dialog:
            return "OtherUI/dialogicon";
        case TipsType::Rest:
            return "OtherUI/xiuxiicon";
        case TipsType::DressUp:
            return "OtherUI/changeyficon";
        case TipsType::OpenBox:
            return "OtherUI/openboxicon";
        default:
            return nullptr;
    }
}

// The battle page's touch controls; outside a gate there are none.
Control_TouchOperating* TouchControls() {
    AppUI* root = AppUI::Instance.Get();
    Page_BattleUI* page = root ? root->GetPage<Page_BattleUI>() : nullptr;
    return page ? page->TouchOperating.Get() : nullptr;
}

void SetInteraction(const std::shared_ptr<zn::Sprite>& sprite) {
    if (Control_TouchOperating* touch = TouchControls()) touch->SetInteraction(sprite);
}

}  // namespace

void TipsBoxWindow::Show(zn::SceneObject* target, TipsType tipsType, const std::string& content, zn::Color color,
                         std::optional<float> lastTime, const std::string& otherInfo) {
    // A tip asked for under a menu is dropped, not kept for later.
    if (Model::Logic::LGame::IsUIOpen) return;
    // The newest tip takes over: a Hide from the previous, different target no longer matches and
    // does nothing.
    targetObj = target;

    // Stays null for kind None, which clears the icon an earlier tip gave the touch button.
    std::shared_ptr<zn::Sprite> buttonSprite;
    if (zn::Image* icon = Icon.Get()) {
        icon->Owner().SetActive(tipsType != TipsType::None);
        // A kind without an icon of its own keeps the one the icon already shows.
        if (const char* address = IconAddress(tipsType)) icon->sprite = ZkrvResource::Load<zn::Sprite>(address);
        if (tipsType != TipsType::None) buttonSprite = icon->sprite;
    }
    SetInteraction(buttonSprite);

    if (zn::Text* text = TipsContent.Get()) {
        text->text = content;
        text->SetColor(color);
    }
    if (zn::Text* other = OtherTipsContent.Get()) {
        other->Owner().SetActive(!otherInfo.empty());
        if (!otherInfo.empty()) {
            other->text = otherInfo;
            other->SetColor(color);
        }
    }

    Owner().SetActive(true);
    ExcuteInit(true);
    // Placed right away rather than waiting for the next OnFrame, as the player may have moved
    // since the last tip.
    UpdatePosition();
    // Overwritten even when none is given, so time left from an earlier tip cannot cut this one
    // short.
    LastTime = lastTime;
}

void TipsBoxWindow::Hide(zn::SceneObject* target) {
    if (IsDestroyed()) return;
    // A given target must match the stored one. With A stored, Hide(B) returns here, while Hide(A)
    // and Hide(nullptr) go on.
    if (target && target != targetObj.Get()) return;
    ExcuteFree();
    Owner().SetActive(false);
    SetInteraction(nullptr);
}

void TipsBoxWindow::OnFrame() {
    UpdatePosition();
    if (!LastTime) return;
    *LastTime -= zn::Time::Delta();
    // Passing no target skips the ownership test, so the time limit ends the tip whoever it
    // belongs to.
    if (*LastTime <= 0) Hide(nullptr);
}

void TipsBoxWindow::UpdatePosition() {
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    zn::SceneObject* cameraObj = Model::Logic::LWeather::GateCameraObj.Get();
    const zn::Camera* camera = cameraObj ? cameraObj->GetComponent<zn::Camera>() : nullptr;
    zn::UiRect* rect = GetComponent<zn::UiRect>();
    // With no player, camera or rect the tip keeps its last position.
    if (!player || !camera || !rect) return;
    const zn::Vec3 screen = camera->WorldToScreenPoint(player->Position() + kAboveHead);
    const zn::IVec2 size = zn::Window::Size();
    // A window without area would make the scaling below divide by zero.
    if (size.x <= 0 || size.y <= 0) return;
    // Scales window pixels to the 1920 by 1080 reference: in a 1280 by 720 window, the point (640,
    // 360) becomes (960, 540).
    rect->SetAnchoredPosition({screen.x * kReferenceWidth / static_cast<float>(size.x),
                               screen.y * kReferenceHeight / static_cast<float>(size.y)});
}
