#include "app/SceneFlow.h"

#include "Model/DAL/StatusManager.h"
#include "Model/Logic/gate/LMapStatus.h"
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
zn::SceneObject* WeatherObject() {
    App* app = App::Instance.Get();
    return app ? app->WeatherObj.Get() : nullptr;
}
}  // namespace

void StartOPScene::OnFirstFrame() {
    zn::Deref(WeatherObject(), "weather object").SetActive(false);
    zn::Deref(AppUI::Instance.Get(), "UI root").Hide();
    SkipTips->OnClicked = [this](zn::SceneObject& sender) { OnSkipClicked(sender); };
    Invoke("OnComplated", kOpeningSeconds);
}

void StartOPScene::OnSkipClicked(zn::SceneObject&) {
    Owner().SetActive(false);
    CancelInvoke();
    OnComplated();
}

void StartOPScene::OnComplated() {
    SkipTips->Owner().SetActive(false);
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
