/*
 * Passes the engine's frame and lifetime calls on to the game's services and keeps the input plan
 * in step with the connected gamepads. Each frame updates the platform service, then counts down
 * to the next gamepad check; touch states are updated in the late frame. The check compares the
 * pad's name with the last one seen, so a plan is set only when something changed or no pad is
 * there.
 */
#include "app/App.h"

#include <algorithm>
#include <cctype>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/BuildSettings.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/LOperationalEvent.h"
#include "platform/PlatformSdk.h"

void App::OnCreate() {
    Instance = this;
    // The sink captures this object, so OnDestroy has to remove it before the object is gone.
    logSink_ = zn::Log::AddSink([this](zn::LogLevel level, std::string_view text) {
        Application_logMessageReceived(std::string(text), "", static_cast<int>(level));
    });
    BuildSettings::LoadOnce();
    Model::Logic::LConfig::LoadAll();
}

void App::OnDestroy() {
    if (logSink_ >= 0) zn::Log::RemoveSink(logSink_);
    logSink_ = -1;
}

void App::Application_logMessageReceived(const std::string&, const std::string&, int) {}

void App::OnFrame() {
    PlatformSdk::Update();
    FollowGamepads();
}

// Once a second after the login chose a plan: a pad plugged in or out changes it. The login sets the keyboard plan;
// a pad that is still connected then takes its plan back.
void App::FollowGamepads() {
    // Unscaled time keeps the check running while game time is slowed or stopped.
    padCheckLeft_ -= zn::Time::UnscaledDelta();
    if (padCheckLeft_ > 0) return;
    padCheckLeft_ = 1;
    const auto& status = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    if (!status || status->HandlePlan < 0) return;
    // Forgetting the name makes CheckJoystick treat a pad that stayed connected as new; otherwise
    // the equal name would end the check early and the keyboard plan would stay.
    if (status->HandlePlan == 0) curJoystickName.clear();
    CheckJoystick();
}

void App::OnLateFrame() { Model::Logic::TouchManager::UpdateTouchState(); }

void App::OnQuit() {
    PlatformSdk::Quit();
    LAntiAddictionSystem::Save();
    LOperationalEvent::LoginOut();
}

void App::CheckJoystick() {
    std::string name;
    for (const auto& n : zn::Input::PadNames())
        if (!n.empty()) {
            name = n;
            break;
        }
    auto& status = zn::Deref(Model::DAL::OtherStatusManager::Instance().OtherStatus.get(), "input settings record");
    // A name of white space alone counts as no pad. The unsigned char matters because isspace is
    // undefined for negative values.
    const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) {
        status.SetHandlePlan(0);
        return;
    }
    if (name == curJoystickName) return;
    curJoystickName = name;
    status.SetHandlePlan(name == "Wireless Controller" ? 1 : 2);
}

void GameApp::OnCreate() {
    Instance = this;
    Owner().KeepOnLoad();
    BuildSettings::LoadOnce();
    PlatformSdk::HideSplash();
}
