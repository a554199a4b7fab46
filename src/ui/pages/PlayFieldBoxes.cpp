// The item card that floats over the play field, with its hold-to-sell bar.
#include <cmath>
#include <optional>
#include <string>

#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/Entity/TipsType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "presentation/Effect.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Control_PropInfo.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/Page_MChipsChange.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "world/GateController.h"
#include "world/PropsTrigger.h"

using Model::Entity::EProps;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::LGame;
using Model::Logic::LLanguageInfo;
using Model::Logic::LPlayerStatus;

namespace {

// The card and the hold bar are placed in these units whatever the real window size is;
// ToReference does the conversion.
constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;
// A press shorter than this is a tap; a hold longer than the sale time sells.
constexpr float kTapTime = 0.3f;
// Counted from the moment of the press, not from the moment the bar appears.
constexpr float kSaleHoldTime = 1.3f;
constexpr float kCardRaise = 13;
// Half the width CardX reserves, so the card is taken to be 500 reference units wide.
constexpr float kCardHalfWidth = 250;
// Farthest the card's centre may stand from the item sideways, in reference units.
constexpr float kCardLeash = 200;
constexpr float kFadeTime = 0.2f;
// An offset in the world, added to the player's position before the camera projects it.
const zn::Vec3 kBarAboveHead{0, 2.5f, 0};

// A key without a translation is shown as the key itself instead of an empty text.
std::string Text(const char* key) { return LLanguageInfo::GetValue(key).value_or(key); }

// The point as the gate camera shows it, on the 1920 x 1080 reference layout; none without a camera.
std::optional<zn::Vec2> ToReference(zn::Vec3 world) {
    zn::SceneObject* cameraObj = Model::Logic::LWeather::GateCameraObj.Get();
    const zn::Camera* camera = cameraObj ? cameraObj->GetComponent<zn::Camera>() : nullptr;
    const zn::IVec2 size = zn::Window::Size();
    // The size test also guards the divisions below. In a 1280 x 720 window the screen point (640,
    // 360) becomes (960, 540).
    if (!camera || size.x <= 0 || size.y <= 0) return std::nullopt;
    const zn::Vec3 s = camera->WorldToScreenPoint(world);
    return zn::Vec2{s.x * kReferenceWidth / static_cast<float>(size.x),
                    s.y * kReferenceHeight / static_cast<float>(size.y)};
}

// Without a gate controller or a gate record the answer is false, so the normal hold and sale
// rules apply.
bool InTeachGate() {
    GateController* gate = Model::Logic::LMapStatus::GetCurrentGateController();
    return gate && gate->MyGate && gate->MyGate->IsTeachGate;
}

// Looks the bar up anew on every call and gives null when the UI root, the battle page or the bar
// is missing; callers test for that.
Control_SplitPropsProcess* HoldBar() {
    AppUI* root = AppUI::Instance.Get();
    Page_BattleUI* page = root ? root->GetPage<Page_BattleUI>() : nullptr;
    return page ? page->SplitPropsProcess.Get() : nullptr;
}
void HideHoldBar() {
    if (Control_SplitPropsProcess* bar = HoldBar()) bar->Hide();
}

// Without a player status the gold counts as 0, so an item with a price above 0 is too dear.
double PlayerGold() {
    const auto role = LPlayerStatus::GetCurrentPlayerStatus();
    return role ? role->Gold : 0;
}

// Fades from the image's present colour to the given alpha and leaves red, green and blue as they
// are. Both tween callbacks test the Ref first, so an image that is gone before the fade ends is
// not touched.
void FadeImage(zn::SceneObject* obj, float alpha) {
    zn::Image* image = obj ? obj->GetComponent<zn::Image>() : nullptr;
    if (!image) return;
    zn::Ref<zn::Image> ref(image);
    zn::Color to = image->GetColor();
    to.a = alpha;
    zn::Tween::To([ref] { return ref ? ref->GetColor() : zn::Color{}; },
                  [ref](zn::Color c) {
                      if (ref) ref->SetColor(c);
                  },
                  to, kFadeTime)
        .SetUpdate(true)
        .SetTarget(zn::Ref<zn::Object>(image));
}

}  // namespace

// ---- The item card ----

PropsTrigger* PropInfoBoxWindow::Trigger() const {
    zn::SceneObject* target = TargetObj.Get();
    return target ? target->GetComponent<PropsTrigger>() : nullptr;
}

// An item on offer in a shop is not the player's to sell. A non-null item implies a non-null
// trigger, which makes the last test valid.
bool PropInfoBoxWindow::CanBeSold() const {
    PropsTrigger* trigger = Trigger();
    const auto item = trigger ? trigger->Props() : nullptr;
    return item && item->AllowSell && !trigger->IsItForSale;
}

void PropInfoBoxWindow::ShowProps(zn::SceneObject* target, int propsid) {
    // Repeated calls for the same target end here, so the card is not set up again and the fade
    // does not restart.
    if (target == TargetObj.Get() || LGame::IsUIOpen) return;
    TargetObj = target;
    // A hold that goes on from the last item starts this one at the threshold of the bar: it needs a hold of its
    // own to sell, and letting go is no tap.
    if (pressTime > kTapTime) pressTime = kTapTime;
    // The new target is stored even when it is null or inactive. UpdatePosition, ShowContent and
    // OnFrame make the same test and then do nothing.
    if (!target || !target->ActiveInHierarchy()) return;

    Owner().SetActive(true);
    ExcuteInit(true);
    // The card is placed before it fades in, so it does not appear at the last item's position
    // first.
    UpdatePosition();
    ShowContent(true);
    if (Control_PropInfo* card = CtrPropInfo.Get()) card->ShowProps(propsid);

    std::string offer;
    const auto item = Model::Logic::LBase::Get<EProps>(propsid);
    const PropsTrigger* trigger = Trigger();
    // The sale offer follows the rules of CanBeSold and is also left out in the teach gate, where
    // OnFrame counts no hold. An empty offer means the tip is shown without one.
    if (item && item->AllowSell && !(trigger && trigger->IsItForSale) && !InTeachGate())
        offer = Text("ui_12964") + " +" + std::to_string(item->GetWorldSellGold());
    if (TipsBoxWindow* tips = AppUI::TipsBoxWindow())
        tips->Show(target, Model::Entity::TipsType::PickUp, Text("Tips_46000001_Content"), zn::Color::White(),
                   std::nullopt, offer);
}

// Switches the card frame and JtObj on or off and fades their images to match. A missing object is
// skipped, and without an active target nothing changes.
void PropInfoBoxWindow::ShowContent(bool isshow) {
    zn::SceneObject* target = TargetObj.Get();
    if (!target || !target->ActiveInHierarchy()) return;
    const float alpha = isshow ? 1.f : 0.f;
    if (zn::SceneObject* content = ContentObj.Get()) {
        content->SetActive(isshow);
        FadeImage(content->FindChild("PropInfo"), alpha);
    }
    if (zn::SceneObject* arrow = JtObj.Get()) {
        arrow->SetActive(isshow);
        FadeImage(arrow, alpha);
    }
}

void PropInfoBoxWindow::UpdatePosition() {
    zn::SceneObject* target = TargetObj.Get();
    if (!target || !target->ActiveInHierarchy()) return;
    std::optional<zn::Vec2> at = ToReference(target->Position());
    if (!at) return;
    const zn::Vec2 p{at->x, at->y + kCardRaise};
    zn::SceneObject* marker = OtherObj.Get();
    // The marker's position doubles as the memory of the last placement: when it already equals
    // the new point, the card needs no move either. The marker takes the item's own x, while the
    // card takes the x that CardX has limited.
    if (marker && zn::UiRect::Of(*marker).AnchoredPosition() == p) return;
    if (marker) zn::UiRect::Of(*marker).SetAnchoredPosition(p);
    if (zn::SceneObject* content = ContentObj.Get()) zn::UiRect::Of(*content).SetAnchoredPosition({CardX(p.x), p.y});
}

// The leash is applied last and wins over the screen edge. For an item at 100 the centre moves to
// 250, 150 away, and stays there. For an item at 20 it would be 230 away, so the leash brings it
// back to 220 and the card's left edge lies at -30. On the right, an item at 1900 gives first 1670
// and then 1700.
float PropInfoBoxWindow::CardX(float itemX) {
    // The card stays whole on the screen but never strays more than its leash from the item.
    float w = itemX;
    if (w - kCardHalfWidth < 0) w = kCardHalfWidth;
    if (w + kCardHalfWidth > kReferenceWidth) w = kReferenceWidth - kCardHalfWidth;
    if (w - itemX > kCardLeash) w = itemX + kCardLeash;
    if (itemX - w > kCardLeash) w = itemX - kCardLeash;
    return w;
}

void PropInfoBoxWindow::OnStep() { UpdatePosition(); }

// Turns the interaction input into a tap or a sale. With 0.2 seconds held, letting go takes the
// item; with 0.8 the bar has appeared and letting go only hides it; past 1.3 the item is sold if
// it can be.
void PropInfoBoxWindow::OnFrame() {
    if (LGame::IsStop || LGame::IsPaused) return;
    zn::SceneObject* target = TargetObj.Get();
    if (!target || !target->ActiveInHierarchy()) return;

    const bool held = Model::Logic::InputManager::HaveInput(InputCode::GameInteraction, KeyPressType::Press, false);
    // In the teach gate a held input goes to the other branch, which sets pressTime back to 0.
    // Letting go there counts as a tap however long the input was held.
    if (held && !InTeachGate()) {
        pressTime += zn::Time::Delta();
        if (pressTime < kTapTime) {
            HideHoldBar();
        } else if (pressTime > kSaleHoldTime) {
            HideHoldBar();
            PropsTrigger* trigger = Trigger();
            // Only a sale removes the item; a shop item or one that cannot be sold stays where it lies.
            if (PropToGold() && trigger) trigger->TriggerSaveStatus();
            return;
        } else if (CanBeSold()) {
            // This runs on each frame of the hold; Show ignores the call while the bar is visible,
            // so the countdown is not restarted.
            if (Control_SplitPropsProcess* bar = HoldBar()) bar->Show(kSaleHoldTime);
        }
    } else {
        // pressTime must be read before the reset below, since it tells a tap from the end of a
        // longer hold.
        if (pressTime < kTapTime && Trigger() &&
            Model::Logic::InputManager::HaveInput(InputCode::GameInteraction, KeyPressType::Up, false)) {
            PropsTrigger& trigger = *Trigger();
            const auto item = trigger.Props();
            // Having exactly the price is enough: 100 gold buys an item for 100, 99 gold brings up
            // the hint and the item stays.
            if (trigger.IsItForSale && item && item->SellPrice > PlayerGold()) {
                if (auto* hint = AppUI::Instance ? AppUI::Instance->GetWindow<HintBoxWindow>() : nullptr)
                    hint->Show(Text("ui_1181"), true);
                return;
            }
            TakeItem();
        }
        HideHoldBar();
        pressTime = 0;
    }
    // Checked again on each frame that gets this far, so the note follows changes of the gold and
    // of the item.
    ShowNotEnoughDiamon();
}

// Takes the item by its kind: a chip or a side weapon opens its exchange page, the rest is picked
// up at once. The caller must have checked that Trigger() is not null, as it is dereferenced here
// without a test.
void PropInfoBoxWindow::TakeItem() {
    PropsTrigger& trigger = *Trigger();
    auto item = trigger.Props();
    // Without an item record there is no kind to go by, so the trigger does the picking itself.
    if (!item) {
        trigger.PickProps(trigger.IsItForSale);
        return;
    }
    PagesWindow* pages = AppUI::Instance ? AppUI::Instance->GetWindow<PagesWindow>() : nullptr;
    const zn::Ref<PropInfoBoxWindow> self(this);
    if (item->EquippedPart == Model::Entity::EquipmentType::MChip) {
        // A dropped chip is offered at the level she has upgraded that chip family to.
        if (const auto role = LPlayerStatus::GetCurrentPlayerStatus()) {
            for (const auto& up : role->EquipmentUpgradeList) {
                if (!up || up->PropsSignal != item->SignName) continue;
                // A level 1 drop whose SignName stands at level 3 in the upgrade list is swapped
                // for the level 3 row. If the table has no such row, the dropped item itself is
                // offered.
                const auto rows = Model::Logic::LBase::Query<EProps>(
                    [&](const EProps& p) { return p.SignName == item->SignName && p.Level == up->Level; });
                if (!rows.empty()) item = rows.front();
                break;
            }
        }
        // The page gets the ID of the row chosen above, this box, and whether the item is a shop
        // offer.
        if (pages) pages->ShowPage("Page_MchipChage", false, {item->ID, self, trigger.IsItForSale});
        if (auto* chips = AppUI::Instance ? AppUI::Instance->GetPage<Page_MChipsChange>() : nullptr) {
            // Set after ShowPage, because the page is looked up once it has been opened. The
            // callback captures nothing and finds the UI anew when it runs, which may be much
            // later.
            chips->OnChangeFinished = [] {
                UIUtility::CloseWindow(false);
                LGame::Run();
                if (auto* stack = AppUI::Instance ? AppUI::Instance->GetWindow<PagesWindow>() : nullptr)
                    stack->ClosePage();
            };
        }
    } else if (item->Type == Model::Entity::PropsType::OtherWeapon) {
        if (pages) pages->ShowPage("Page_WeaponChage", false, {item->ID, self, trigger.IsItForSale});
    } else {
        trigger.PickProps(trigger.IsItForSale);
    }
}

// Adds the item's sale value to the gold, removes the item from the world and reports the sale.
// The true result is what makes OnFrame call TriggerSaveStatus.
bool PropInfoBoxWindow::PropToGold() {
    if (!CanBeSold()) return false;
    zn::SceneObject& target = *TargetObj.Get();
    // Value and position are read before the target is destroyed; the effect and the notice below
    // still need them.
    const int value = Trigger()->Props()->GetWorldSellGold();
    if (const auto role = LPlayerStatus::GetCurrentPlayerStatus()) role->Gold += value;
    const zn::Vec3 at = target.Position();
    zn::SceneObject::Destroy(target);
    Effect::PlayEffectByWorldPos("Hold_crystal", at, {}, false, true, 0, 0, false);
    if (auto* box =
            AppUI::Instance ? AppUI::Instance->GetWindow<NotificationBoxWindow>("BottomNotificationBox") : nullptr)
        box->Show("PropsModel_crystal", Text("item_1") + " +" + std::to_string(value));
    return true;
}

void PropInfoBoxWindow::ShowNotEnoughDiamon() {
    PropsTrigger* trigger = Trigger();
    const auto item = trigger ? trigger->Props() : nullptr;
    // The same price rule as for the tap in OnFrame: the note appears only while the gold is below
    // the price.
    if (trigger && trigger->IsItForSale && item && PlayerGold() < item->SellPrice) {
        if (TipsBoxWindow* tips = AppUI::TipsBoxWindow())
            tips->Show(nullptr, Model::Entity::TipsType::None, Text("ui_1181"), zn::Color{1, 0, 0, 1}, std::nullopt,
                       "");
        isShowTipsBox = true;
    } else {
        HideNotEnoughDiamon();
    }
}

void PropInfoBoxWindow::HideNotEnoughDiamon() {
    // The tip window is shared with ShowProps, so it is hidden only if this box has put its note
    // there.
    if (!isShowTipsBox) return;
    if (TipsBoxWindow* tips = AppUI::TipsBoxWindow()) tips->Hide(nullptr);
    isShowTipsBox = false;
}

void PropInfoBoxWindow::Hide() {
    // With the target cleared, ShowProps accepts the same item again. pressTime is kept, and
    // ShowProps cuts it back if the input is still held by then.
    TargetObj = {};
    ExcuteFree();
    Owner().SetActive(false);
    HideNotEnoughDiamon();
}

// ---- The hold bar ----

void Control_SplitPropsProcess::Show(float time) {
    // A visible bar keeps its running countdown; it starts over only after it has been hidden.
    if (Owner().ActiveInHierarchy()) return;
    lastTime = maxTime = time;
    if (zn::Image* image = ProssImage.Get()) image->SetFillAmount(0);
    Owner().SetActive(true);
    if (const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer())
        if (auto at = ToReference(player->Position() + kBarAboveHead)) zn::UiRect::Of(Owner()).SetAnchoredPosition(*at);
}

// With maxTime at 0 the fill is 0 as well, since OnFrame tests it before dividing.
void Control_SplitPropsProcess::Hide() {
    lastTime = maxTime = 0;
    if (zn::Image* image = ProssImage.Get()) image->SetFillAmount(0);
    Owner().SetActive(false);
}

// Empties the bar as time passes: with 1.3 seconds in all and 0.65 left the fill is 0.5. At 0 the
// bar hides itself, and until then it follows the player.
void Control_SplitPropsProcess::OnFrame() {
    lastTime -= zn::Time::Delta();
    if (zn::Image* image = ProssImage.Get()) image->SetFillAmount(maxTime > 0 ? lastTime / maxTime : 0);
    if (lastTime <= 0) {
        Owner().SetActive(false);
        return;
    }
    if (const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer())
        if (auto at = ToReference(player->Position() + kBarAboveHead)) zn::UiRect::Of(Owner()).SetAnchoredPosition(*at);
}
