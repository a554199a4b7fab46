#include "ui/PlayTime/AntiAddictionTipsWindows.h"

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "platform/LAntiAddictionSystem.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/controls/MenuHold.h"

namespace {

// Minutes and the seconds left over, without padding; a time below 0 shows as it is.
std::vector<std::string> MinutesAndSeconds(int seconds) {
    return {std::to_string(seconds / 60), std::to_string(seconds % 60)};
}

void Write(const zn::Ref<zn::Text>& label, const std::string& text) {
    if (zn::Text* t = label.Get()) t->text = text;
}

}  // namespace

void AntiAddictionTipsWindowBase::OnCreate() {
    if (Control_TouchTextButton* sure = SureBtn.Get()) {
        zn::Ref<AntiAddictionTipsWindowBase> self(this);
        sure->OnClicked = [self](zn::SceneObject&) {
            if (self) self->OnSure();
        };
    }
}

void AntiAddictionTipsWindowBase::Open() {
    MenuHold::byNotice = true;
    releaseAfterFrame_ = -1;
    LAntiAddictionSystem::InShowTipsWindows = true;
    Owner().SetActive(true);
    ExcuteInit(true);
    shownFrame_ = zn::Time::FrameCount();
}

void AntiAddictionTipsWindowBase::OnFrame() {
    // A page closed behind a notice with no time left runs the game again; it stays still until the notice ends it.
    if (LevelTime == 0 && !Model::Logic::LGame::IsStop) Model::Logic::LGame::Stop();
    if (zn::Time::FrameCount() == shownFrame_) return;
    if (Model::Logic::InputManager::EnterPressed()) OnSure();
}

void AntiAddictionTipsWindowBase::OnSure() {
    if (LevelTime == 0) {
        zn::Runtime::RequestQuit();
        return;
    }
    Hide();
}

void AntiAddictionTipsWindowBase::Hide() {
    ExcuteFree();
    Owner().SetActive(false);
    LAntiAddictionSystem::InShowTipsWindows = false;
    releaseAfterFrame_ = zn::Time::FrameCount();
}

void AntiAddictionTipsWindowBase::ReleaseKeysWhenDue() {
    if (!MenuHold::byNotice || releaseAfterFrame_ < 0 || zn::Time::FrameCount() <= releaseAfterFrame_) return;
    // The menus read the enter input a frame after the key went down; they wait until it is no longer new.
    using Model::Entity::InputCode;
    using Model::Entity::KeyPressType;
    if (Model::Logic::InputManager::HaveInput(InputCode::UIEnter, KeyPressType::Down, false)) return;
    MenuHold::byNotice = false;
    releaseAfterFrame_ = -1;
}

// Play that has no time left stands still until the notice ends it; otherwise the game would go on behind the
// notice, uncounted, for as long as it stays open.
void AntiAddictionGuestTipsWindow::Show(int time) {
    Open();
    LevelTime = time;
    Write(LevelTimeText, FrontPageKit::Format(PlayTimeTexts::kGuestTimeLeft, MinutesAndSeconds(time)));
    if (time == 0) Model::Logic::LGame::Stop();
}

void AntiAddictionMinorTipsWindow::ShowContent(int age) {
    Open();
    Write(CZText, FrontPageKit::Text(age > 7 ? PlayTimeTexts::kPayRuleUnder16 : PlayTimeTexts::kPayRuleUnder8));
}

void AntiAddictionMinorTipsWindow::Show(int time, int age) {
    ShowContent(age);
    LevelTime = time;
    auto args = MinutesAndSeconds(time);
    args.insert(args.begin(), std::to_string(age));
    Write(LevelTimeText, FrontPageKit::Format(PlayTimeTexts::kMinorTimeLeft, args));
    if (time == 0) Model::Logic::LGame::Stop();
}

void AntiAddictionMinorTipsWindow::ShowNoLogin(int age) {
    ShowContent(age);
    LevelTime = 0;
    Write(LevelTimeText, FrontPageKit::Format(PlayTimeTexts::kMinorNotNow, {std::to_string(age)}));
    Model::Logic::LGame::Stop();
}

void RegisterPlayTimeComponents() {
    zn::ComponentType::Register<AntiAddictionGuestTipsWindow>("AntiAddictionGuestTipsWindow")
        .Operation("OnSure", &AntiAddictionGuestTipsWindow::OnSure);
    zn::ComponentType::Register<AntiAddictionMinorTipsWindow>("AntiAddictionMinorTipsWindow")
        .Operation("OnSure", &AntiAddictionMinorTipsWindow::OnSure);
    zn::ComponentType::Register<AntiAddictionObj>("AntiAddictionObj");
}
