// The title page's login step: the platform's login, the cloud copies, then this device's records.
#include <algorithm>

#include "Model/DAL/AchievementManager.h"
#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/input/Input.h"
#include "platform/LOperationalEvent.h"
#include "platform/PlatformSdk.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Front/Page_Main.h"
#include "ui/controls/Control_TextLanguage.h"

using FrontPageKit::SetShown;

namespace {
constexpr auto kChinaEdition = Model::Entity::PlatformType::torvane;
constexpr auto kGlobalEdition = Model::Entity::PlatformType::brimlow;

PlatformSdk::LoginBack LoginAnswerOf(zn::Ref<Page_Main> page) {
    return [page](bool ok, const std::optional<std::string>& userId) {
        if (page) page->LoginFinished(ok, userId);
    };
}

}  // namespace

void Page_Main::ShowLoginButton(bool show) {
    SetShown(LoginBtn, show);
    SetShown(LoginLoading, !show);
}

void Page_Main::LoginBtnClicked() {
    ShowLoginButton(false);
    const zn::Toggle* agreed = ToggleXY.Get();
    PlatformSdk::Login(agreed && agreed->IsOn(), LoginAnswerOf(zn::Ref<Page_Main>(this)));
}

void Page_Main::ReLoginBtnClicked() {
    const zn::Toggle* agreed = ToggleXY.Get();
    PlatformSdk::ReLogin(agreed && agreed->IsOn(), LoginAnswerOf(zn::Ref<Page_Main>(this)));
}

void Page_Main::LicenseBtnClicked() { PlatformSdk::License(); }
void Page_Main::PrivacyBtnClicked() { PlatformSdk::Privacy(); }
void Page_Main::HelpBtnClicked() { PlatformSdk::Helper(); }

// An answer without a user leaves the login step as a refusal does: there is nobody to read the records for.
void Page_Main::LoginFinished(bool issucceed, const std::optional<std::string>& userid) {
    if (!issucceed || !userid) {
        ShowLoginButton(true);
        return;
    }
    zn::Ref<Page_Main> self(this);
    const std::string& user = *userid;
    PlatformSdk::SyncCloud([self, user] {
        AdoptLoggedInUser(user);
        PageState = 2;
        if (!self) return;
        self->ShowVersion();
        self->ShowMainMenu();
        self->ShowLoginButton(true);
    });
}

void Page_Main::AdoptLoggedInUser(const std::string& userid) {
    using namespace Model::DAL;
    using namespace Model::Logic;
    AchievementManager::Instance().Read();
    GameSettingManager::Instance().Read();
    OtherStatusManager::Instance().Read();
    zn::Deref(OtherStatusManager::Instance().OtherStatus.get(), "input settings record").SetHandlePlan(0);
    InputManager::RefreshKeyCodeCache();
    LGameSetting::SetPlatformLanguage(LLanguageInfo::GoogleToGameLanguage(PlatformSdk::GetLanguage()));
    LGameSetting::ReadSetting();
    // The stored settings and the platform may have brought another language than the one shown so far.
    Control_TextLanguage::ReloadAll();

    auto& users = zn::Deref(GameSettingManager::Instance().GameSetting.get(), "settings record").RegistedUsers;
    if (std::find(users.begin(), users.end(), userid) != users.end()) {
        LOperationalEvent::LoginIn(false);
    } else {
        // Stored at once: the next login of this player, in this run or a later one, is no registration.
        users.push_back(userid);
        GameSettingManager::Instance().Save();
        LOperationalEvent::Regist();
        LOperationalEvent::LoginIn(true);
    }
    PlatformSdk::SetNotification();
}

// Editions without a login service log in on any key, and the enter input presses the login button, so that the
// title can be passed without touching the screen. The key bindings are read only at login, so until then the
// enter keys are read as they are.
void Page_Main::AnyKeyLogin() {
    if (PageState != 1) return;
    const auto edition = PlatformSdk::PlatformType;
    if (edition != kChinaEdition && edition != kGlobalEdition) {
        if (zn::Input::AnyKeyDown()) LoginFinished(true, std::string(kLocalUser));
        return;
    }
    const zn::SceneObject* button = LoginBtn.Get();
    if (!button || !button->ActiveInHierarchy()) return;
    if (Model::Logic::InputManager::EnterPressed()) LoginBtnClicked();
}
