/*
 * Small start-scene components that share no state with each other and act mostly from their frame
 * callbacks. The first frame fills the version label, logs the device's properties and looks up
 * the button holder; later frames watch for the enter input. StartLoading is separate: a coroutine
 * that its caller starts with a scene name.
 */
#include "presentation/StartSceneHelpers.h"

#include <fmt/format.h>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using Model::Logic::LGame;

std::string GameVersionNumber::VersionText() { return "Version  (" + Model::Logic::LConfig::Version + ")"; }

void GameVersionNumber::OnFirstFrame() {
    if (zn::TextLabel* label = VersionNumber.Get()) label->text = VersionText();
}

std::vector<std::string> GameControllerScript::DeviceLines() {
    using zn::Device;
    const auto line = [](const char* label, const std::string& value) { return std::string(label) + ":" + value; };
    return {
        line("设备模型", Device::DeviceModel()),
        line("设备名称", Device::DeviceName()),
        line("设备类型（PC电脑，掌上型）", Device::DeviceType()),
        line("系统内存大小MB", std::to_string(Device::SystemMemoryMB())),
        line("操作系统", Device::OperatingSystem()),
        line("设备唯一标识符", Device::DeviceUniqueIdentifier()),
        line("显卡ID", std::to_string(Device::GraphicsDeviceID())),
        line("显卡名称", Device::GraphicsDeviceName()),
        line("显卡类型", Device::GraphicsDeviceType()),
        line("显卡供应商", Device::GraphicsDeviceVendor()),
        line("显卡供应唯一ID", std::to_string(Device::GraphicsDeviceVendorID())),
        line("显卡版本号", Device::GraphicsDeviceVersion()),
        line("显存大小MB", std::to_string(Device::GraphicsMemoryMB())),
        line("显卡是否支持多线程渲染", Device::GraphicsMultiThreaded() ? "True" : "False"),
        line("支持的渲染目标数量", std::to_string(Device::SupportedRenderTargetCount())),
    };
}

void GameControllerScript::GetMessage(const std::vector<std::string>& message) {
    // Both indexes below rely on this length.
    if (message.size() != 2) return;
    zn::Log::Info("{}:{}", message[0], message[1]);
}

void GameControllerScript::OnFirstFrame() {
    // The heading is added even when logging is off; the device lines go to the log alone and
    // never into info.
    info += "设备与系统信息:\n";
    if (!LGame::ShowLogInfo) return;
    // The line is passed as an argument, so braces in a device name are not read as format fields.
    for (const std::string& line : DeviceLines()) zn::Log::Info("{}", line);
}

void GO::OnFirstFrame() {
    zn::SceneObject* holder = zn::Scene::Find("StartSceneUIMgr");
    // Replaces whatever the field held before, with null when the search finds nothing.
    m_DataObj = holder;
    if (!holder && LGame::ShowLogInfo) zn::Log::Info("No DataObj For Button CallBacks");
}

void GO::OnFrame() {
    // The input is not read while the game is stopped, so a press made then leaves cango as it
    // was.
    if (LGame::IsStop) return;
    if (Model::Logic::InputManager::HaveInput(Model::Entity::InputCode::UIEnter, Model::Entity::KeyPressType::Down,
                                              true))
        cango = false;
}

// Taking the name by value gives the coroutine its own copy, which outlives the caller's string
// across the waits.
zn::Routine GO::StartLoading(std::string s) {
    auto load = zn::Scene::LoadAsync(s, false);
    while (load->Progress() < 0.9f) co_await zn::WaitFrame();
    // Until this is set the loaded scene is held back; the loop above yields once a frame while
    // progress is below 0.9.
    load->allowSceneActivation = true;
}
