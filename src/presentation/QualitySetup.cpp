/*
 * Chooses between two camera objects by quality and shader level, and lends the gate camera a look
 * while a set-up is enabled. Enabling saves the camera's settings before overwriting them, and
 * disabling writes them back.
 */
#include "presentation/QualitySetup.h"

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/scene/ComponentType.h"

namespace {
constexpr int kShaderModel5 = 50;
}  // namespace

bool QualitySetup::WantsHighQuality(int qualityLevel, int shaderLevel) {
    // Both must hold: quality level 2 with shader level 45 still gets the low set-up.
    return qualityLevel >= 1 && shaderLevel >= kShaderModel5;
}

void QualitySetup::OnEnable() {
    zn::SceneObject* high = highQualityCamera.Get();
    zn::SceneObject* low = lowQualityCamera.Get();
    if (!high || !low) {
        if (Model::Logic::LGame::ShowLogError)
            zn::Log::Error("Cameras missing! Different cameras are needed for different performance profiles.");
        return;
    }
    // Both go off before one goes on, so a set-up being left restores the camera before the next
    // one saves its look.
    high->SetActive(false);
    low->SetActive(false);
    const bool fine = WantsHighQuality(zn::Device::QualityLevel(), zn::Device::GraphicsShaderLevel());
    (fine ? high : low)->SetActive(true);
}

zn::Camera* CameraSetup::GateCamera() {
    zn::SceneObject* rig = Model::Logic::LWeather::GateCameraObj.Get();
    return rig ? rig->GetComponent<zn::Camera>() : nullptr;
}

void CameraSetup::OnEnable() {
    zn::Camera* camera = GateCamera();
    // Remembered so that OnDisable restores this same camera, even if the gate's rig has changed
    // since.
    camera_ = camera;
    if (!camera) return;
    savedFog_ = camera->fog;
    savedClear_ = camera->clearMode;
    savedBackground_ = camera->background;
    camera->fog = fog;
    camera->clearMode = clearMode;
    camera->background = background;
}

void CameraSetup::OnDisable() {
    zn::Camera* camera = camera_.Get();
    camera_ = {};
    if (!camera) return;
    camera->fog = savedFog_;
    camera->clearMode = savedClear_;
    camera->background = savedBackground_;
}

void RegisterQualityComponents() {
    zn::ComponentType::Register<QualitySetup>("QualitySetup");
    zn::ComponentType::Register<CameraSetup>("CameraSetup");
}
