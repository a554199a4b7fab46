#pragma once
// The title page: the background and start effect first, the login step after 4 s, then the main menu, from
// which every game is started or loaded. The state outlives the page object, so that a title opened again after
// a logout starts at the login step; freeing the page starts it from the beginning again.
#include <optional>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"

class Page_Main : public ContentPage {
public:
    // 0: opening, 1: login step, 2: main menu (logged in).
    static inline int PageState = 0;
    static constexpr float kLoginDelay = 4;
    // Who logs in when a key is pressed in an edition without a login service.
    static constexpr const char* kLocalUser = "jsmrfanyjx";

    zn::Ref<zn::SceneObject> UIStartEffectObj;
    // The press-a-key title of editions without a login service.
    zn::Ref<zn::SceneObject> Title_Start;
    zn::Ref<zn::SceneObject> UserAuth;
    zn::Ref<zn::SceneObject> ProcessAnyKeyObj;
    // Its children are the menu entries, recognised by their object names.
    zn::Ref<zn::SceneObject> MenuObj;
    zn::Ref<zn::UiRect> HorizontalLayoutGroup;
    zn::Ref<zn::SceneObject> TiaoZhanNew;
    zn::Ref<zn::Text> Version;
    // The user has agreed to the user agreement and the privacy policy.
    zn::Ref<zn::Toggle> ToggleXY;
    zn::Ref<zn::UiRect> LoginXY;
    zn::Ref<zn::SceneObject> Health;
    zn::Ref<zn::SceneObject> MenuItemUser;
    zn::Ref<zn::SceneObject> ChangeUser;
    zn::Ref<zn::SceneObject> LoginBtn;
    zn::Ref<zn::SceneObject> LoginLoading;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_Main;
        f("UIStartEffectObj", &P::UIStartEffectObj)("Title_Start", &P::Title_Start)("UserAuth", &P::UserAuth);
        f("ProcessAnyKeyObj", &P::ProcessAnyKeyObj)("MenuObj", &P::MenuObj);
        f("HorizontalLayoutGroup", &P::HorizontalLayoutGroup)("TiaoZhanNew", &P::TiaoZhanNew);
        f("Version", &P::Version)("ToggleXY", &P::ToggleXY)("LoginXY", &P::LoginXY)("Health", &P::Health);
        f("MenuItemUser", &P::MenuItemUser)("ChangeUser", &P::ChangeUser)("LoginBtn", &P::LoginBtn);
        f("LoginLoading", &P::LoginLoading);
    }

    void Init() override;
    void Free() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // Ends the opening: the login step shows.
    void CanPressKey();
    // The next title page opens at the login step; called when the account logs out.
    static void ClearState();

    void LoginBtnClicked();
    void ReLoginBtnClicked();
    // The China edition's agreement, privacy policy and help pages.
    void LicenseBtnClicked();
    void PrivacyBtnClicked();
    void HelpBtnClicked();
    void LoginFinished(bool issucceed, const std::optional<std::string>& userid);

    void OnMenuItemClicked(zn::SceneObject& sender);

private:
    void ShowVersion();
    void ShowLogin();
    void ShowMainMenu();
    void ShowChallengeEntry();
    void BindMenu();
    void ShowEditionExtras();
    void ShowLoginButton(bool show);
    void AnyKeyLogin();
    // After the cloud copies are in: the records of this device are read and the login is reported.
    static void AdoptLoggedInUser(const std::string& userid);
};
