/*
 * Runs the account page and its menu entries. The page itself handles only leaving, by the back
 * button or Escape, while an entry acts by its object name: the account centre, the help page or a
 * logout. A logout ends in OnLoggedOut, which resets the login state and opens the title as the
 * main page.
 */
#include "ui/Front/Page_User.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformSdk.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Front/Page_Main.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"

namespace {
constexpr float kMarkGrowSeconds = 0.2f;
}  // namespace

void Page_User::Init() {
    if (auto* back = BackObj.Get()) {
        zn::Ref<Page_User> self(this);
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    }
}

// An open message box takes the back key first.
void Page_User::OnFrame() {
    if (zn::Input::GetKeyDown(zn::Key::Escape) && !DialogBoxWindow::IsShow) Close();
}

void Page_User::Close() { FrontPageKit::ClosePage(); }

// A tap reaches the entry twice, as its own click and through the menu's navigation; it acts once a frame.
void Control_UserMenuItem::OnClicked() {
    // The first call stores the frame and the second returns: a tap in frame 120 sets actedFrame_
    // to 120, so the other call in frame 120 stops here.
    if (actedFrame_ == zn::Time::FrameCount()) return;
    actedFrame_ = zn::Time::FrameCount();
    const std::string& name = Owner().Name();
    if (name == "user") {
        PlatformSdk::UserCenter();
    } else if (name == "service") {
        PlatformSdk::Helper();
    } else if (name == "exit") {
        PlatformSdk::LoginOut(&Control_UserMenuItem::OnLoggedOut);
    }
}

void Control_UserMenuItem::OnLoggedOut(const std::string&) {
    // PageState becomes 1 before the title opens, as Page_Main::Init chooses what to show from it.
    Page_Main::ClearState();
    LAntiAddictionSystem::LoginState = nullptr;
    FrontPageKit::ShowPage("Page_Main", true);
}

void Control_UserMenuItem::SetSelected(bool isSelected) {
    Control_ListViewItem::SetSelected(isSelected);
    zn::Image* image = SelectedImage.Get();
    if (!image) return;
    zn::SceneObject& mark = image->Owner();
    mark.SetActive(isSelected);
    if (isSelected) GrowMark(mark, kMarkGrowSeconds, 0);
}
