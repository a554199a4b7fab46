#include "ui/Front/Page_Gift.h"

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "platform/BuildSettings.h"
#include "platform/LOperationalEvent.h"
#include "platform/PlatformSdk.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/UIUtility.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/pages/Page_BattleUI.h"

std::string Page_Gift::PriceText(const std::string& price) { return FrontPageKit::Format("ui_1714", {price}); }

void Page_Gift::Init() {
    zn::Ref<Page_Gift> self(this);
    if (auto* back = BackObj.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    if (auto* buy = Btn1.Get())
        buy->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Buy();
        };
    isclicked = false;
    UIUtility::OpenWindow(false);
    if (zn::Text* label = BtnText.Get()) label->text = PriceText("");
    PlatformSdk::QueryGoods(BuildSettings::Current().starterPackProductId, [self](const std::string& price) {
        if (!self) return;
        if (zn::Text* label = self->BtnText.Get()) label->text = PriceText(price);
    });
}

void Page_Gift::Free() { UIUtility::CloseWindow(false); }

void Page_Gift::OnFrame() {
    if (zn::Input::GetKeyDown(zn::Key::Escape) && !DialogBoxWindow::IsShow) Close();
}

void Page_Gift::Close() { FrontPageKit::ClosePage(); }

void Page_Gift::Buy() {
    if (isclicked) return;
    isclicked = true;
    zn::Ref<Page_Gift> self(this);
    PlatformSdk::Pay(kStarterPackKind, [self](bool succeeded) {
        if (self) self->OnPayAnswer(succeeded);
    });
}

// The page may have been closed while the store took its time: the pack is granted all the same, but only the gift
// page itself is closed, never the battle page or another page that stands on top by then.
void Page_Gift::OnPayAnswer(bool succeeded) {
    isclicked = false;
    if (!succeeded) return;
    if (FrontPageKit::TopPage() == this) Close();
    GrantStarterPack();
}

void Page_Gift::GrantStarterPack() {
    using Model::Logic::LPlayerStatus;
    // Without the heroine there is nowhere to drop the items; the coins are still given and kept.
    if (const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer())
        for (int item : kGiftItems) LPlayerStatus::CreateDropPropsModel(player, item, 1, "");
    auto& store = Model::DAL::GameSettingManager::Instance();
    auto& settings = zn::Deref(store.GameSetting.get(), "settings record");
    settings.ResurrectionCoinNum += kGiftCoins;
    settings.ReceivedGift = true;
    store.Save();
    if (AppUI* ui = AppUI::Instance.Get())
        if (auto* battle = ui->GetPage<Page_BattleUI>()) battle->ChangeBrimlowUI();
    LOperationalEvent::Pay(kStarterPackKind, "");
}
