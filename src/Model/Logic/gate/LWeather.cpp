/*
 * Moves the look of a gate between the scene and the weather state of the game status.
 * CaptureGateWeather copies scene to state; LoadWeather binds the weather object's children, then
 * pushes the saved state back through the Change methods, which can also be called alone. Those
 * methods reach the sun, the shafts and the camera through the bound static references, so binding
 * comes first. They differ in what they do when the state or an object is absent.
 */
#include "Model/Logic/gate/LWeather.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/tween/Tween.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/Sound.h"

namespace Model::Logic {

namespace {

using InstanceModel::IMStageWeather;

constexpr int kRobotLampSkill = 30;

std::shared_ptr<IMStageWeather> State() {
    auto* game = DAL::StatusManager::Instance().GStatus.get();
    return game ? game->WeatherStatus : nullptr;
}

zn::Light* SunLight() {
    zn::SceneObject* sun = LWeather::SunObj.Get();
    return sun ? sun->GetComponent<zn::Light>() : nullptr;
}

// Looks at direct children only and returns the first with that name. A null parent gives null,
// which lets LoadWeather look under a camera that was not found.
zn::SceneObject* FindChild(zn::SceneObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (zn::SceneObject* child : parent->Children())
        if (child && child->Name() == name) return child;
    return nullptr;
}

int Channel(float v) { return std::clamp(static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)), 0, 255); }

bool HasLampSkill(const InstanceModel::IMRole& player) {
    return std::find(player.PassiveSkillsList.begin(), player.PassiveSkillsList.end(), kRobotLampSkill) !=
           player.PassiveSkillsList.end();
}

bool LampSoundPlaying() {
    zn::SceneObject* sound = LWeather::LightSoundObj.Get();
    return sound && sound->ActiveInHierarchy();
}

// All three texts must be empty. CaptureScene fills the ambient and fog colours even when there is
// no sun, so after one capture this is false.
bool NotCaptured(const IMStageWeather& s) {
    return s.AmbientLightColor.empty() && s.SunLightColor.empty() && s.FogColor.empty();
}

// The ambient light, the sun and the fog as the scene shows them now.
void CaptureScene(IMStageWeather& state) {
    state.AmbientLightIntensity = zn::RenderSettings::AmbientIntensity();
    state.AmbientLightColor = LWeather::ColorToText(zn::RenderSettings::AmbientLight());
    // Without a sun both sun fields keep what the state held before.
    if (zn::Light* sun = SunLight()) {
        state.SunLightIntensity = sun->intensity;
        state.SunLightColor = LWeather::ColorToText(sun->color);
    }
    state.FogMode = static_cast<int>(zn::RenderSettings::GetFogMode());
    state.FogDensity = zn::RenderSettings::FogDensity();
    state.FogStartDistance = zn::RenderSettings::FogStart();
    state.FogEndDistance = zn::RenderSettings::FogEnd();
    state.FogColor = LWeather::ColorToText(zn::RenderSettings::FogColor());
}

}  // namespace

void LWeather::CaptureGateWeather() {
    auto* game = DAL::StatusManager::Instance().GStatus.get();
    if (!game) return;
    // An existing record is filled in place: what CaptureScene does not touch, such as the lamp,
    // the weather kind and the camera offset, stays as recorded.
    if (!game->WeatherStatus) game->WeatherStatus = std::make_shared<IMStageWeather>();
    CaptureScene(*game->WeatherStatus);
}

void LWeather::LoadWeather(const zn::Ref<zn::SceneObject>& weatherObj) {
    GateWeatherObj = weatherObj;
    zn::SceneObject* weather = weatherObj.Get();
    if (!weather) return;
    SunObj = FindChild(weather, "Sun");
    SunShaftsObj = FindChild(weather, "SunShafts");
    GateCameraObj = FindChild(weather, "Main Camera");
    SoundListener = FindChild(GateCameraObj.Get(), "SoundListener");

    auto* game = DAL::StatusManager::Instance().GStatus.get();
    if (!game) return;
    // A new archive, or one stored before its look was captured (no colours), takes the look the scene has now.
    if (!game->WeatherStatus || NotCaptured(*game->WeatherStatus)) {
        auto state = std::make_shared<IMStageWeather>();
        CaptureScene(*state);
        // Must be in place before the Change calls, since they fetch the state through State().
        game->WeatherStatus = state;
    }
    // A copy: the changes below write into the state as they apply it.
    const IMStageWeather s = *game->WeatherStatus;
    ChangeAmbientLightIntensity(static_cast<float>(s.AmbientLightIntensity), 0);
    ChangeSunLightIntensity(static_cast<float>(s.SunLightIntensity), 0);
    ChangeSunLightShadow(s.SunShadowType);
    OpenOrCloseRobotLamp(s.RobotLampIsOpen);
    ChangeSunLightColor(TextToColor(s.SunLightColor), 0);
    ChangeAmbientLightColor(TextToColor(s.AmbientLightColor), 0);
    ChangeWeatherType(s.WeatherType);
    ChangeSunTransform(TextToVector(s.SunPosition), TextToVector(s.SunRotation));
    ChangeSunShaftsPosition(TextToVector(s.SunShaftsPosition));
    ChangeFog(s.FogMode, static_cast<float>(s.FogDensity), static_cast<float>(s.FogStartDistance),
              static_cast<float>(s.FogEndDistance), TextToColor(s.FogColor), static_cast<float>(s.ShowStartDistance),
              0);
    ChangeCamera(s.CameraClearFlags, TextToColor(s.CameraBackground));
    ChangeCameraOffset(TextToVector(s.CameraOffset));
}

std::shared_ptr<InstanceModel::IMStageWeather> LWeather::GetWeatherState() { return State(); }

void LWeather::ChangeAmbientLightIntensity(float intensity, float duration) {
    if (zn::RenderSettings::AmbientIntensity() == intensity) return;
    // The target is recorded at once, even when the scene moves there over time, so a save during
    // the fade holds the end value and not one in between.
    if (auto state = State()) state->AmbientLightIntensity = intensity;
    // The ambient light is one flat colour here, so there is no other mode to leave.
    if (duration <= 0)
        zn::RenderSettings::SetAmbientIntensity(intensity);
    else
        zn::Tween::To([] { return zn::RenderSettings::AmbientIntensity(); },
                      [](float v) { zn::RenderSettings::SetAmbientIntensity(v); }, intensity, duration);
}

// Unlike the ambient intensity, a change without a sun is neither applied nor recorded.
void LWeather::ChangeSunLightIntensity(float intensity, float duration) {
    zn::Light* sun = SunLight();
    if (!sun || sun->intensity == intensity) return;
    if (auto state = State()) state->SunLightIntensity = intensity;
    if (duration <= 0) {
        sun->intensity = intensity;
        return;
    }
    // The tween runs on after this method returns, so its functions hold a reference and test it
    // at each step instead of keeping the bare pointer.
    zn::Ref<zn::Light> light = sun;
    zn::Tween::To([light] { return light ? light->intensity : 0.f; },
                  [light](float v) {
                      if (light) light->intensity = v;
                  },
                  intensity, duration, SunObj);
}

void LWeather::ChangeSunLightShadow(int shadowType) {
    zn::Light* sun = SunLight();
    if (!sun || static_cast<int>(sun->shadows) == shadowType) return;
    if (auto state = State()) state->SunShadowType = shadowType;
}

void LWeather::OpenOrCloseRobotLamp(bool isOpen) {
    auto state = State();
    if (!state) return;
    state->RobotLampIsOpen = isOpen;
    auto player = LPlayerStatus::GetCurrentPlayerStatus();
    // The skill lives on the heroine's object: without her (the title screens) only the state is recorded.
    if (!player || !LPlayerStatus::GetCurrentPlayer()) return;
    const bool had = HasLampSkill(*player);
    // Removing first and adding only for an open lamp makes this a setting, not a toggle: opening
    // an open lamp ends with had and has both true, and no sound.
    LPlayerStatus::RemovePassiveSkills(kRobotLampSkill, false);
    if (isOpen) LPlayerStatus::AddPassiveSkills(kRobotLampSkill, 0, false);
    // The switch sounds only when the lamp really changes.
    const bool has = HasLampSkill(*player);
    // A switch sound still running is not joined by a second one; the skill has already changed by
    // then.
    if (had == has || LampSoundPlaying()) return;
    LightSoundObj = Sound::PlayUISoundClip(has ? "AlphaOpenLight" : "AlphaCloseLight", 0, "SoundClips/", false);
}

void LWeather::ChangeSunLightColor(zn::Color color, float duration) {
    zn::Light* sun = SunLight();
    if (!sun || sun->color == color) return;
    // The text keeps eight bits a channel while the light gets the exact colour: a red of 0.5 is
    // stored as hexadecimal 80, which is 128 of 255 and so slightly more than a half.
    if (auto state = State()) state->SunLightColor = ColorToText(color);
    if (duration <= 0) {
        sun->color = color;
        return;
    }
    zn::Ref<zn::Light> light = sun;
    zn::Tween::To([light] { return light ? light->color : zn::Color(0, 0, 0, 0); },
                  [light](zn::Color c) {
                      if (light) light->color = c;
                  },
                  color, duration, SunObj);
}

void LWeather::ChangeAmbientLightColor(zn::Color color, float duration) {
    if (zn::RenderSettings::AmbientLight() == color) return;
    if (auto state = State()) state->AmbientLightColor = ColorToText(color);
    if (duration <= 0)
        zn::RenderSettings::SetAmbientLight(color);
    else
        zn::Tween::To([] { return zn::RenderSettings::AmbientLight(); },
                      [](zn::Color c) { zn::RenderSettings::SetAmbientLight(c); }, color, duration);
}

void LWeather::ChangeWeatherType(Entity::WeatherType type) {
    zn::SceneObject* kinds = FindChild(GateCameraObj.Get(), "Player");
    auto state = State();
    // Both are needed: without the "Player" child or the state, the kind is neither shown nor
    // recorded.
    if (!kinds || !state) return;
    state->WeatherType = type;
    // The enum's name is the link to the scene: renaming a weather kind or a child breaks the
    // match, and a kind without a child of its name hides them all.
    const std::string name = zn::EnumName(type);
    for (zn::SceneObject* child : kinds->Children())
        if (child) child->SetActive(child->Name() == name);
}

void LWeather::ChangeSunTransform(zn::Vec3 position, zn::Vec3 rotation) {
    if (auto state = State()) {
        state->SunPosition = VectorToText(position);
        state->SunRotation = VectorToText(rotation);
    }
    if (zn::SceneObject* sun = SunObj.Get()) {
        sun->SetLocalPosition(position);
        sun->SetLocalEuler(rotation);
    }
}

void LWeather::ChangeSunShaftsPosition(zn::Vec3 position) {
    // A zero vector stands for no position. TextToVector returns it when it gets no vector, and
    // the shafts then stay where the scene has them; the exact origin therefore cannot be set
    // here.
    if (position == zn::Vec3(0)) return;
    if (auto state = State()) state->SunShaftsPosition = VectorToText(position);
    if (zn::SceneObject* shafts = SunShaftsObj.Get()) shafts->SetPosition(position);
}

void LWeather::ChangeFog(int fogMode, float density, float startDistance, float endDistance, zn::Color color,
                         float showStartDistance, float duration) {
    // Nothing is compared with the current fog, so each call overwrites the record.
    // ShowStartDistance is a value that CaptureScene does not fill.
    if (auto state = State()) {
        state->FogMode = fogMode;
        state->FogDensity = density;
        state->FogStartDistance = startDistance;
        state->FogEndDistance = endDistance;
        state->FogColor = ColorToText(color);
        state->ShowStartDistance = showStartDistance;
    }
    if (duration <= 0)
        zn::RenderSettings::SetFogColor(color);
    else
        zn::Tween::To([] { return zn::RenderSettings::FogColor(); },
                      [](zn::Color c) { zn::RenderSettings::SetFogColor(c); }, color, duration);
}

void LWeather::ChangeCamera(int clearFlags, zn::Color background) {
    // The number is recorded as given, even outside 1 to 4. With 0, the state holds 0, the camera
    // keeps its mode and only the background changes.
    if (auto state = State()) {
        state->CameraClearFlags = clearFlags;
        state->CameraBackground = ColorToText(background);
    }
    zn::SceneObject* cameraObj = GateCameraObj.Get();
    zn::Camera* camera = cameraObj ? cameraObj->GetComponent<zn::Camera>() : nullptr;
    if (!camera) return;
    // A number outside the known modes keeps the camera's own.
    if (clearFlags >= 1 && clearFlags <= 4) camera->clearMode = static_cast<zn::CameraClear>(clearFlags);
    camera->background = background;
}

void LWeather::ChangeCameraOffset(zn::Vec3 offset) {
    auto state = State();
    // Unlike ChangeCamera, this leaves the camera alone when there is no state to record in.
    if (!state) return;
    state->CameraOffset = VectorToText(offset);
    zn::SceneObject* cameraObj = GateCameraObj.Get();
    if (auto* rig = cameraObj ? cameraObj->GetComponent<GamePlayCameraCtr>() : nullptr) rig->SetMiddleOffset(offset);
}

// Red 1, green 0.5, blue 0 and alpha 1 give "#FF8000FF". The text is never empty, which
// NotCaptured relies on to recognise a captured state.
std::string LWeather::ColorToText(zn::Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b),
                       Channel(color.a));
}

zn::Color LWeather::TextToColor(const std::string& text) {
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; anything else reads as clear black.
    zn::Color color = zn::Color::Clear();
    // The result of the parse is not looked at, so the colour has to hold its fallback before the
    // call.
    zn::ParseHexColor(text, color);
    return color;
}

std::string LWeather::VectorToText(zn::Vec3 v) { return fmt::format("{}*{}*{}", v.x, v.y, v.z); }

zn::Vec3 LWeather::TextToVector(const std::string& text) {
    // The value can be of several types; one that is not a vector ends as the zero vector instead
    // of throwing, as std::get would.
    const auto value = OneParamet::GetParametValue(text, ParametType::Vector3, zn::Vec3(0));
    const auto* v = std::get_if<zn::Vec3>(&value);
    return v ? *v : zn::Vec3(0);
}

}  // namespace Model::Logic
