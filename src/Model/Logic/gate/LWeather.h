#pragma once
// The light and weather of the gates: the persistent weather object with its sun, sun shafts, gate camera and
// music listener, and the changes of ambient light, sun, fog, weather kind, camera background and middle offset
// and the robot lamp. Every change is recorded in the game status's weather state, so that a loaded archive
// looks as it was left. Colours are red, green, blue and alpha from 0 to 1; a duration of 0 means at once.
#include <memory>
#include <string>

#include "Model/Entity/WeatherType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::InstanceModel {
class IMStageWeather;
}

namespace Model::Logic {

class LWeather {
public:
    // The name of the weather template object.
    static inline std::string GateWeatherName = "Weather";
    static inline zn::Ref<zn::SceneObject> GateWeatherObj;
    static inline zn::Ref<zn::SceneObject> SunObj;
    static inline zn::Ref<zn::SceneObject> SunShaftsObj;
    // The loaded gate's camera object ("Main Camera"); empty while no weather object is bound.
    static inline zn::Ref<zn::SceneObject> GateCameraObj;
    // The camera's child "SoundListener": it carries the audio listener, and its audio source plays the music.
    static inline zn::Ref<zn::SceneObject> SoundListener;
    // The sound of the last robot-lamp switch, while it plays.
    static inline zn::Ref<zn::SceneObject> LightSoundObj;

    // Binds the objects and applies the saved state; a new archive's state is first captured from the scene.
    static void LoadWeather(const zn::Ref<zn::SceneObject>& weatherObj);
    // Records the ambient light, sun and fog that the scene shows now into the state (made when there is none):
    // a gate entered without loading an archive keeps its own look in the archive's next save.
    static void CaptureGateWeather();
    // May be none before the first LoadWeather.
    static std::shared_ptr<InstanceModel::IMStageWeather> GetWeatherState();
    static zn::Ref<zn::SceneObject> GetGateWeatherObj() { return GateWeatherObj; }
    static zn::Ref<zn::SceneObject> GetGateCamera() { return GateCameraObj; }
    static zn::Ref<zn::SceneObject> GetSoundListener() { return SoundListener; }
    static zn::Ref<zn::SceneObject> GetSunObj() { return SunObj; }

    static void ChangeAmbientLightIntensity(float intensity, float duration);
    static void ChangeSunLightIntensity(float intensity, float duration);
    // Recorded only: the sun keeps its own shadow kind.
    static void ChangeSunLightShadow(int shadowType);
    // The lamp is the player's passive skill 30.
    static void OpenOrCloseRobotLamp(bool isOpen);
    static void ChangeSunLightColor(zn::Color color, float duration);
    static void ChangeAmbientLightColor(zn::Color color, float duration);
    // Shows the camera's "Player" child named after the kind and hides the others.
    static void ChangeWeatherType(Entity::WeatherType type);
    static void ChangeSunTransform(zn::Vec3 position, zn::Vec3 rotation);
    static void ChangeSunShaftsPosition(zn::Vec3 position);
    // Records the whole fog but applies only its colour.
    static void ChangeFog(int fogMode, float density, float startDistance, float endDistance, zn::Color color,
                          float showStartDistance, float duration);
    static void ChangeCamera(int clearFlags, zn::Color background);
    static void ChangeCameraOffset(zn::Vec3 offset);
    // Hooks without effect.
    static void UnLoadGateWeatherObj() {}
    static void OpenOrCloseSoundListener(bool) {}

    // The saved text forms: "#" and eight upper-case hexadecimal digits; three numbers joined by "*".
    static std::string ColorToText(zn::Color color);
    static zn::Color TextToColor(const std::string& text);
    static std::string VectorToText(zn::Vec3 v);
    static zn::Vec3 TextToVector(const std::string& text);
};

}  // namespace Model::Logic
