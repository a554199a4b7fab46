/*
 * Registers the front pages, the credits roll and two menu entry types under their names, together
 * with the methods that can be called by name. The strings matter as much as the methods: the
 * pages' delayed calls use the same ones, so a rename has to reach both sides.
 */
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"

#include "engine/scene/ComponentType.h"
#include "ui/Front/Control_StartMenuItem.h"
#include "ui/Front/Page_Gift.h"
#include "ui/Front/Page_Logo.h"
#include "ui/Front/Page_Main.h"
#include "ui/Front/Page_Producer.h"
#include "ui/Front/Page_User.h"
#include "ui/Front/Page_Vedio.h"

void RegisterFrontPageComponents() {
    using zn::ComponentType;
    // Both play operations lead to PlayRoll, which takes no argument, while AboutMeCtr::Play needs
    // a callback.
    ComponentType::Register<AboutMeCtr>("AboutMeCtr")
        .Operation("Play", &AboutMeCtr::PlayRoll)
        // The name a page's animation event uses: "Play" would reach the page's own animator as well.
        .Operation("PlayRoll", &AboutMeCtr::PlayRoll)
        .Operation("Stop", &AboutMeCtr::Stop);
    RegisterListItem<Control_StartMenuItem>("Control_StartMenuItem");
    RegisterListItem<Control_UserMenuItem>("Control_UserMenuItem");
    // Buy needs no name here, because Init binds the buy button in code.
    ComponentType::Register<Page_Gift>("Page_Gift").Operation("Close", &Page_Gift::Close);
    // OpenLogin is the string that Page_Health::Init hands to Invoke; StartApp below matches
    // Page_Logo::Init in the same way.
    ComponentType::Register<Page_Health>("Page_Health").Operation("OpenLogin", &Page_Health::OpenLogin);
    ComponentType::Register<Page_Logo>("Page_Logo").Operation("StartApp", &Page_Logo::StartApp);
    // CanPressKey must stay the string that Init invokes and Free cancels, or the opening would
    // not lead to the login step.
    ComponentType::Register<Page_Main>("Page_Main")
        .Operation("CanPressKey", &Page_Main::CanPressKey)
        .Operation("LoginBtnClicked", &Page_Main::LoginBtnClicked)
        .Operation("ReLoginBtnClicked", &Page_Main::ReLoginBtnClicked)
        .Operation("LicenseBtnClicked", &Page_Main::LicenseBtnClicked)
        .Operation("PrivacyBtnClicked", &Page_Main::PrivacyBtnClicked)
        .Operation("HelpBtnClicked", &Page_Main::HelpBtnClicked);
    ComponentType::Register<Page_Producer>("Page_Producer").Operation("Close", &Page_Producer::Close);
    ComponentType::Register<Page_User>("Page_User").Operation("Close", &Page_User::Close);
    ComponentType::Register<Page_Vedio>("Page_Vedio")
        .Operation("FinishedAndClosed", &Page_Vedio::FinishedAndClosed)
        .Operation("OpenStore", &Page_Vedio::OpenStore);
}
