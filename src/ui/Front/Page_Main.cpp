// The title page's opening, its states and its menu.
#include "ui/Front/Page_Main.h"

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Layout.h"
#include "platform/PlatformSdk.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/SignalObjectManager.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"

using FrontPageKit::SetShown;
using Model::Logic::LGame;

namespace {

constexpr auto kChinaEdition = Model::Entity::PlatformType::torvane;
constexpr auto kGlobalEdition = Model::Entity::PlatformType::brimlow;
constexpr const char* kChallengeEntry = "tiaozhan";
constexpr const char* kSettingsEntry = "option";
constexpr const char* kSettingsPage = "Page_StartSystem";
// The start effect stands here while the title shows, and here while it does not.
const zn::Vec3 kStartEffectShown{-10000, 0.92f, 0};
const zn::Vec3 kStartEffectHidden{10000, 0.92f, 0};

bool HasLoginService() {
    return PlatformSdk::PlatformType == kChinaEdition || PlatformSdk::PlatformType == kGlobalEdition;
}

Model::InstanceModel::IMGameSetting& Settings() {
    return zn::Deref(Model::DAL::GameSettingManager::Instance().GameSetting.get(), "settings record");
}

}  // namespace

void Page_Main::Init() {
    if (AppUI* ui = AppUI::Instance.Get()) SetShown(ui->UIBack, true);
    SetShown(UIStartEffectObj, true);
    LGame::IsUIOpen = true;
    LGame::Run();
    ShowVersion();

    switch (PageState) {
        case 0:
            SetShown(MenuObj, false);
            SetShown(Title_Start, false);
            SetShown(UserAuth, false);
            Invoke("CanPressKey", kLoginDelay);
            break;
        case 1:
            ShowLogin();
            break;
        case 2:
            ShowMainMenu();
            break;
        default:
            break;
    }
    ShowChallengeEntry();
    BindMenu();
    ShowEditionExtras();
}

// A scheduled end of the opening would otherwise reach the parked page and skip the next opening's wait.
void Page_Main::Free() {
    CancelInvoke("CanPressKey");
    PageState = 0;
    LGame::IsUIOpen = false;
    SetShown(UIStartEffectObj, false);
}

void Page_Main::OnEnable() {
    if (zn::SceneObject* effect = UIStartEffectObj.Get()) effect->SetLocalPosition(kStartEffectShown);
}

void Page_Main::OnDisable() {
    if (zn::SceneObject* effect = UIStartEffectObj.Get()) effect->SetLocalPosition(kStartEffectHidden);
}

void Page_Main::OnFrame() {
    if (zn::UiRect* row = LoginXY.Get()) zn::LayoutRebuilder::ForceRebuild(*row);
    if (zn::UiRect* row = HorizontalLayoutGroup.Get()) zn::LayoutRebuilder::ForceRebuild(*row);
    AnyKeyLogin();
}

void Page_Main::CanPressKey() {
    PageState = 1;
    ShowLogin();
}

void Page_Main::ClearState() { PageState = 1; }

void Page_Main::ShowVersion() {
    if (zn::Text* label = Version.Get())
        label->text = FrontPageKit::Text("ui_1675") + "  (" + Model::Logic::LConfig::Version + ")";
}

void Page_Main::ShowLogin() {
    SetShown(MenuObj, false);
    const bool service = HasLoginService();
    SetShown(UserAuth, service);
    SetShown(Title_Start, !service);
}

// The keys start on the first entry, so that Enter starts the game without a move first.
void Page_Main::ShowMainMenu() {
    SetShown(MenuObj, true);
    SetShown(ProcessAnyKeyObj, false);
    SetShown(UserAuth, false);
    if (zn::SceneObject* menu = MenuObj.Get())
        if (auto* navigation = menu->GetComponent<Control_PressToMove>(); navigation && !navigation->GetSelectedItem())
            navigation->SetSelectedItemIndex(0);
}

// The challenge is offered once some archive has finished a play-through; its mark stays until it is first used.
// The settings entry shows only while the holder has a settings page to open.
void Page_Main::ShowChallengeEntry() {
    bool finishedOnce = false;
    for (const auto& entry : Model::DAL::StatusManager::Instance().GetGameList())
        if (entry && entry->WeeklyNum > 0) finishedOnce = true;
    zn::SceneObject* menu = MenuObj.Get();
    if (!menu) return;
    if (zn::SceneObject* challenge = menu->FindChild(kChallengeEntry)) challenge->SetActive(finishedOnce);
    SetShown(TiaoZhanNew, !Settings().TiaoZhanIsOld);
    if (zn::SceneObject* option = menu->FindChild(kSettingsEntry)) {
        const SignalObjectManager* holder = SignalObjectManager::Instance.Get();
        option->SetActive(holder && holder->Owner().FindChild(kSettingsPage));
    }
}

// Touch reaches the entries through their buttons; keys reach them through the menu's navigation, when it has one.
void Page_Main::BindMenu() {
    zn::SceneObject* menu = MenuObj.Get();
    if (!menu) return;
    zn::Ref<Page_Main> self(this);
    auto handler = [self](zn::SceneObject& sender) {
        if (self) self->OnMenuItemClicked(sender);
    };
    for (zn::SceneObject* entry : menu->Children())
        if (auto* button = entry->GetComponent<Control_TouchTextButton>()) button->OnClicked = handler;
    if (auto* navigation = menu->GetComponent<Control_PressToMove>()) navigation->OnItemClicked = handler;
}

void Page_Main::ShowEditionExtras() {
    switch (PlatformSdk::PlatformType) {
        case kChinaEdition:
        case kGlobalEdition: {
            const bool china = PlatformSdk::PlatformType == kChinaEdition;
            SetShown(Health, china);
            if (zn::UiRect* row = LoginXY.Get()) row->Owner().SetActive(china);
            SetShown(MenuItemUser, china);
            SetShown(ChangeUser, china);
            break;
        }
        default:
            SetShown(Health, false);
            SetShown(MenuItemUser, false);
            break;
    }
}

void Page_Main::OnMenuItemClicked(zn::SceneObject& sender) {
    const std::string& name = sender.Name();
    if (name == "start") {
        FrontPageKit::ShowPage("Page_Archive", false);
    } else if (name == kChallengeEntry) {
        // Saved with the next save of the settings.
        Settings().TiaoZhanIsOld = true;
        FrontPageKit::ShowPage("Page_TiaoZhanArchive", false);
    } else if (name == "user") {
        FrontPageKit::ShowPage("Page_User", false);
    } else if (name == "option") {
        FrontPageKit::ShowPage(kSettingsPage, false);
    } else if (name == "credits") {
        FrontPageKit::ShowPage("Page_Producer", false);
    } else if (name == "gamepv") {
        FrontPageKit::ShowPage("Page_Vedio", false);
    } else if (name == "exit") {
        zn::Runtime::RequestQuit();
    }
}
