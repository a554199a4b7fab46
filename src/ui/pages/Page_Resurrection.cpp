#include "ui/pages/Page_Resurrection.h"

#include <string>

#include "Model/DAL/GameSettingManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "platform/LOperationalEvent.h"
#include "platform/PlatformSdk.h"
#include "platform/PublisherSdk.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_TouchImageButton.h"

namespace {

Model::InstanceModel::IMGameSetting& Settings() { return *Model::DAL::GameSettingManager::Instance().GameSetting; }

void SetShown(const zn::Ref<Control_TouchImageButton>& button, bool shown) {
    if (Control_TouchImageButton* b = button.Get()) b->Owner().SetActive(shown);
}

bool AdvertReady() {
    return PlatformSdk::PlatformType == Model::Entity::PlatformType::brimlow && PlatformSdk::Sdk().RewardedVideoReady();
}

// The page is the top of the page stack.
bool IsOpen(const Page_Resurrection& page) {
    const PagesWindow* stack = page.UI() ? page.UI()->GetWindow<PagesWindow>() : nullptr;
    return stack && !stack->_PageList.empty() && stack->_PageList.back().Get() == &page;
}

int64_t DayOf(int64_t ticks) { return ticks / zn::Clock::kTicksPerDay; }

}  // namespace

void Page_Resurrection::Init() {
    UIUtility::OpenWindow(false);
    const zn::Ref<Page_Resurrection> self(this);
    const auto bind = [&self](const zn::Ref<Control_TouchImageButton>& button, void (Page_Resurrection::*act)()) {
        if (Control_TouchImageButton* b = button.Get())
            b->OnClicked = [self, act](zn::SceneObject&) {
                if (Page_Resurrection* page = self.Get()) (page->*act)();
            };
    };
    bind(BackObj, &Page_Resurrection::OnBackClicked);
    bind(Btn1, &Page_Resurrection::OnCoinClicked);
    bind(Btn2, &Page_Resurrection::OnAdvertClicked);
    downnum = 9;
    if (TimeDown) TimeDown->text = std::to_string(downnum);
    isclicked = false;
    const int coins = Settings().ResurrectionCoinNum;
    if (LeaveText) LeaveText->text = FrontPageKit::Text("ui_1710") + std::to_string(coins);
    if (Btn1Text) Btn1Text->text = FrontPageKit::Text(coins < 1 ? "ui_1712" : "ui_1708");
    // The advert button shows only while the platform has a rewarded advert loaded.
    SetShown(Btn2, false);
    SetShown(Btn2, AdvertReady());
    LOperationalEvent::OpenResurrection();
}

void Page_Resurrection::Free() {
    CancelInvoke();
    UIUtility::CloseWindow(false);
}

void Page_Resurrection::OnFrame() {
    if (!DialogBoxWindow::IsShow && zn::Input::GetKeyDown(zn::Key::Escape)) {
        PageClose(kDeclined);
        return;
    }
    // An advert that finished loading while the page is up is offered at once.
    if (Btn2 && !Btn2->Owner().ActiveSelf() && !isclicked && AdvertReady()) SetShown(Btn2, true);
}

void Page_Resurrection::PageClose(int type) {
    if (PagesWindow* stack = UI() ? UI()->GetWindow<PagesWindow>() : nullptr) stack->ClosePage();
    // Copied first: the heroine's answer may open this page again and set a new callback.
    const auto onClosed = OnPageClosed;
    if (onClosed) onClosed(type);
}

void Page_Resurrection::OnBackClicked() { PageClose(kDeclined); }

void Page_Resurrection::OnCoinClicked() {
    // Without a coin the button only says so: it neither revives nor spends.
    if (isclicked || Settings().ResurrectionCoinNum < 1) return;
    isclicked = true;
    Settings().ResurrectionCoinNum -= 1;
    Model::DAL::GameSettingManager::Instance().Save();
    PageClose(kCoinSpent);
}

void Page_Resurrection::OnAdvertClicked() {
    if (isclicked) return;
    isclicked = true;
    LOperationalEvent::ClickPlayAdButton();
    const zn::Ref<Page_Resurrection> self(this);
    PlatformSdk::OpenRewardedAd([self](bool watched) {
        if (Page_Resurrection* page = self.Get()) page->OnAdvertAnswered(watched);
    });
}

void Page_Resurrection::OnAdvertAnswered(bool watched) {
    isclicked = false;
    // An answer that comes after the player has left the page revives nobody: she has already died.
    if (!watched || !IsOpen(*this)) return;
    auto& settings = Settings();
    const int64_t now = zn::Clock::Now();
    if (DayOf(settings.ResurrectionAdDate) == DayOf(now)) {
        settings.ResurrectionAdTodayTimes -= 1;
    } else {
        settings.ResurrectionAdDate = DayOf(now) * zn::Clock::kTicksPerDay;
        settings.ResurrectionAdTodayTimes = 2;
    }
    Model::DAL::GameSettingManager::Instance().Save();
    PageClose(kAdvertWatched);
    LOperationalEvent::AdResurrectionSuccess();
}
