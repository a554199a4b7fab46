/*
 * Moves the game through its start-up scenes and runs the opening. The logo and notice scripts
 * only load their successor. The opening hides the UI root and the weather object, then ends by
 * its timer or by the skip button; both ways lead through OnComplated, which restores what was
 * hidden and enters the first gate. Key input takes the button's own callback, so touch and keys
 * share one path.
 */
#include "app/SceneFlow.h"

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/input/InputManager.h"
#include "app/App.h"
#include "engine/core/Check.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "platform/TorvaneSdk.h"
#include "ui/AppUI.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "utility/ZkrvResource.h"

void LogoScene::OnComplated() { ZkrvResource::LoadScene("Logo_jt"); }
void LogoJTScene::OnComplated() { ZkrvResource::LoadScene("GateLoading"); }
void AntiAddictionSence::OnComplated() { ZkrvResource::LoadScene("GateLoading"); }

void GameStart::OnFirstFrame() { TorvaneSdk::Instance().Init(); }

namespace {
// Gives null both when there is no application object and when it has no weather object; the
// callers check the result through Deref.
zn::SceneObject* WeatherObject() {
    App* app = App::Instance.Get();
    return app ? app->WeatherObj.Get() : nullptr;
}
}  // namespace

void StartOPScene::OnFirstFrame() {
    zn::Deref(WeatherObject(), "weather object").SetActive(false);
    zn::Deref(AppUI::Instance.Get(), "UI root").Hide();
    SkipTips->OnClicked = [this](zn::SceneObject& sender) { OnSkipClicked(sender); };
    // The name is the one under which RegisterAppComponents registers this method as an operation,
    // so the two strings must stay equal.
    Invoke("OnComplated", kOpeningSeconds);
}

void StartOPScene::OnFrame() {
    if (!listening_) {
        listening_ = true;
        return;
    }
    Control_TouchTextButton* skip = SkipTips.Get();
    if (!skip || !skip->Owner().ActiveInHierarchy() || !skip->OnClicked) return;
    using Model::Entity::InputCode;
    using Model::Entity::KeyPressType;
    using Model::Logic::InputManager;
    // Both inputs are queried before either is tested, so a cancel press does not keep the enter
    // query from running.
    const bool cancel = InputManager::HaveInput(InputCode::UICancel, KeyPressType::Down, true);
    const bool enter = InputManager::HaveInput(InputCode::UIEnter, KeyPressType::Down, true);
    if (!cancel && !enter) return;
    // The callback is copied so that it stays alive while it runs, even if the click handler
    // replaces or clears the button's own.
    auto press = skip->OnClicked;
    press(skip->Owner());
}

void StartOPScene::OnSkipClicked(zn::SceneObject&) {
    Owner().SetActive(false);
    // Without this the timed call could still be pending after a skip and enter the gate a second
    // time.
    CancelInvoke();
    OnComplated();
}

// The opening's own object goes too, with the film, its sound and its lines, also when the film ran to its end.
void StartOPScene::OnComplated() {
    SkipTips->Owner().SetActive(false);
    Owner().SetActive(false);
    // The UI and weather come back before the gate is entered, undoing what OnFirstFrame did.
    zn::Deref(AppUI::Instance.Get(), "UI root").Show();
    zn::Deref(WeatherObject(), "weather object").SetActive(true);
    const auto& game = zn::Deref(Model::DAL::StatusManager::Instance().GStatus.get(), "game status");
    Model::Logic::LMapStatus::EnterGate(game.ReStart ? "StarRiver town" : "Silent_Creek", zn::Vec3(0), std::nullopt,
                                        false, false, false);
}

void RegisterAppComponents() {
    zn::ComponentType::Register<App>("App");
    zn::ComponentType::Register<GameApp>("GameApp");
    zn::ComponentType::Register<LogoScene>("LogoScene").Operation("OnComplated", &LogoScene::OnComplated);
    zn::ComponentType::Register<LogoJTScene>("LogoJTScene").Operation("OnComplated", &LogoJTScene::OnComplated);
    zn::ComponentType::Register<AntiAddictionSence>("AntiAddictionSence")
        .Operation("OnComplated", &AntiAddictionSence::OnComplated);
    zn::ComponentType::Register<GameStart>("GameStart");
    zn::ComponentType::Register<StartOPScene>("StartOPScene").Operation("OnComplated", &StartOPScene::OnComplated);
    zn::ComponentType::Register<OpeningScene>("OpeningScene");
}
