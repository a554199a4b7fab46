#include "Model/Logic/gate/LWeather.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void LWeather::LoadWeather(const zn::Ref<zn::SceneObject>&) { NotBuilt("LWeather::LoadWeather"); }

std::shared_ptr<InstanceModel::IMStageWeather> LWeather::GetWeatherState() {
    NotBuilt("LWeather::GetWeatherState");
    return {};
}

void LWeather::ChangeAmbientLightIntensity(float, float) { NotBuilt("LWeather::ChangeAmbientLightIntensity"); }

void LWeather::ChangeSunLightIntensity(float, float) { NotBuilt("LWeather::ChangeSunLightIntensity"); }

void LWeather::ChangeSunLightShadow(int) { NotBuilt("LWeather::ChangeSunLightShadow"); }

void LWeather::OpenOrCloseRobotLamp(bool) { NotBuilt("LWeather::OpenOrCloseRobotLamp"); }

void LWeather::ChangeSunLightColor(zn::Color, float) { NotBuilt("LWeather::ChangeSunLightColor"); }

void LWeather::ChangeAmbientLightColor(zn::Color, float) { NotBuilt("LWeather::ChangeAmbientLightColor"); }

void LWeather::ChangeWeatherType(Entity::WeatherType) { NotBuilt("LWeather::ChangeWeatherType"); }

void LWeather::ChangeSunTransform(zn::Vec3, zn::Vec3) { NotBuilt("LWeather::ChangeSunTransform"); }

void LWeather::ChangeSunShaftsPosition(zn::Vec3) { NotBuilt("LWeather::ChangeSunShaftsPosition"); }

void LWeather::ChangeFog(int, float, float, float, zn::Color, float, float) { NotBuilt("LWeather::ChangeFog"); }

void LWeather::ChangeCamera(int, zn::Color) { NotBuilt("LWeather::ChangeCamera"); }

void LWeather::ChangeCameraOffset(zn::Vec3) { NotBuilt("LWeather::ChangeCameraOffset"); }

std::string LWeather::ColorToText(zn::Color) {
    NotBuilt("LWeather::ColorToText");
    return {};
}

zn::Color LWeather::TextToColor(const std::string&) {
    NotBuilt("LWeather::TextToColor");
    return {};
}

std::string LWeather::VectorToText(zn::Vec3) {
    NotBuilt("LWeather::VectorToText");
    return {};
}

zn::Vec3 LWeather::TextToVector(const std::string&) {
    NotBuilt("LWeather::TextToVector");
    return {};
}

}  // namespace Model::Logic
