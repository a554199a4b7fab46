#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::CameraFocus(const Event&) { NotBuilt("EventProcessor::CameraFocus"); }

void EventProcessor::PlayEffectBindObj(const Event&) { NotBuilt("EventProcessor::PlayEffectBindObj"); }

void EventProcessor::PlaySoundEffect(const Event&) { NotBuilt("EventProcessor::PlaySoundEffect"); }

void EventProcessor::CameraFocusObj(const Event&) { NotBuilt("EventProcessor::CameraFocusObj"); }

// Has no effect.
void EventProcessor::SetWeather(const Event&) {}

void EventProcessor::ScreenShake(const Event&) { NotBuilt("EventProcessor::ScreenShake"); }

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
