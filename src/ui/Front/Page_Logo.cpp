#include "ui/Front/Page_Logo.h"

#include "Model/DAL/GameSettingManager.h"
#include "Model/Logic/gate/LGame.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformSdk.h"
#include "ui/Front/FrontPageKit.h"

namespace {
constexpr auto kChinaEdition = Model::Entity::PlatformType::torvane;
}  // namespace

void Page_Logo::Init() {
    auto& settings = Model::DAL::GameSettingManager::Instance();
    if (PlatformSdk::IsDebug) settings.AutoCreate(OwnerRef());
    settings.AutoCopyFacebookShareImage(OwnerRef());
    Model::Logic::LGame::Start();
    LAntiAddictionSystem::Load();
    Invoke("StartApp", kStartDelay);
}

// Assets load by address on demand, so there is no asset system to start before the first page.
void Page_Logo::StartApp() {
    FrontPageKit::ShowPage(PlatformSdk::PlatformType == kChinaEdition ? "Page_Health" : "Page_Main", true);
}

void Page_Health::Init() { Invoke("OpenLogin", kNoticeSeconds); }

void Page_Health::OpenLogin() { FrontPageKit::ShowPage("Page_Main", true); }
