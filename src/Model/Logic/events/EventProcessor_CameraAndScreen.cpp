#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::CameraFocus(const Event&) { NotBuilt("EventProcessor::CameraFocus"); }

void EventProcessor::PlayEffectBindObj(const Event&) { NotBuilt("EventProcessor::PlayEffectBindObj"); }

void EventProcessor::PlaySoundEffect(const Event&) { NotBuilt("EventProcessor::PlaySoundEffect"); }

void EventProcessor::CameraFocusObj(const Event&) { NotBuilt("EventProcessor::CameraFocusObj"); }

// Has no effect.
void EventProcessor::SetWeather(const Event&) {}

void EventProcessor::ScreenShake(const Event& oneEvent) {
    const OneEvent& e = *oneEvent;
    zn::SceneObject* camera = LWeather::GateCameraObj.Get();
    GamePlayCameraCtr* rig = camera ? camera->GetComponent<GamePlayCameraCtr>() : nullptr;
    if (!rig) {
        if (LGame::ShowLogInfo) zn::Log::Info("MainCamera does not have a CameraCtr Component!");
        return;
    }
    rig->SetCameraShake(e.GetParamsValue<float>(0), e.GetParamsValue<float>(1), e.GetParamsValue<float>(2),
                        e.GetParamsValue<float>(3));
}

void EventProcessor::RadialBlur(const Event&) { NotBuilt("EventProcessor::RadialBlur"); }

void EventProcessor::CameraPlay(const Event&) { NotBuilt("EventProcessor::CameraPlay"); }

void EventProcessor::PlayBackGroundMusic(const Event&) { NotBuilt("EventProcessor::PlayBackGroundMusic"); }

void EventProcessor::CameraMiddleOffset(const Event&) { NotBuilt("EventProcessor::CameraMiddleOffset"); }

void EventProcessor::BlackScreen(const Event&) { NotBuilt("EventProcessor::BlackScreen"); }

void EventProcessor::PlayEffectOnPosition(const Event&) { NotBuilt("EventProcessor::PlayEffectOnPosition"); }

void EventProcessor::TimeChange(const Event&) { NotBuilt("EventProcessor::TimeChange"); }

void EventProcessor::ColorCorrectionEff(const Event&) { NotBuilt("EventProcessor::ColorCorrectionEff"); }

void EventProcessor::WeatherTrigger(const Event&) { NotBuilt("EventProcessor::WeatherTrigger"); }

void EventProcessor::CameraNotPlayerYSpeed(const Event&) { NotBuilt("EventProcessor::CameraNotPlayerYSpeed"); }

void EventProcessor::CancelCameraFocus(const Event&) { NotBuilt("EventProcessor::CancelCameraFocus"); }

void EventProcessor::CancelCameraPlay(const Event&) { NotBuilt("EventProcessor::CancelCameraPlay"); }

}  // namespace Model::Logic
