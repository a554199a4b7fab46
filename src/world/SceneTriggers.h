#pragma once
// Small volumes that a gate's scene carries to change the presentation where the heroine goes: the camera's
// offset, the music while an object lives, the whole weather and lighting, her position, and two hooks (bridge,
// transport) that do nothing yet. All their settings come from the scene.
#include <memory>
#include <string>

#include "Model/Entity/WeatherType.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class CameraTrigger : public zn::Component {
public:
    zn::Vec3 MiddleOffset{2.5f, 0.9f, 0};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MiddleOffset", &CameraTrigger::MiddleOffset);
    }
    void OnFirstFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
};

// Plays its music while the heroine is inside and the named object is active; then the gate's own music again.
class MusicTrigger : public zn::Component {
public:
    std::string MusicName;
    float ExcessiveTime = 0.5f;
    std::string LifeObjName;
    zn::Ref<zn::SceneObject> LifeObj;
    float LastTriggerStayFrame = 0;
    bool IsEnter = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MusicName", &MusicTrigger::MusicName)("ExcessiveTime", &MusicTrigger::ExcessiveTime);
        f("LifeObjName", &MusicTrigger::LifeObjName);
    }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerStay(const zn::Contact& contact) override;

private:
    void BackToGateMusic();
};

struct FogSetting {
    zn::FogMode FogMode = zn::FogMode::Linear;
    float FogDensity = 0, FogStartDistance = 0, FogEndDistance = 0, ShowStartDistance = 0;
    zn::Color FogColor{0, 0, 0, 0};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("FogMode", &FogSetting::FogMode)("FogDensity", &FogSetting::FogDensity);
        f("FogStartDistance", &FogSetting::FogStartDistance)("FogEndDistance", &FogSetting::FogEndDistance);
        f("ShowStartDistance", &FogSetting::ShowStartDistance)("FogColor", &FogSetting::FogColor);
    }
};

// Applies its whole weather and lighting once per entry of the heroine's weather-aware part.
class WeatherTrigger : public zn::Component {
public:
    float ChangeDuration = 0.5f;
    float AmbientIntensity = 0, SunIntensity = 0;
    zn::Color AmbientLightColor{0, 0, 0, 0}, SunLightColor{0, 0, 0, 0};
    zn::Vec3 SunPosition{0}, SunRotation{0};
    zn::ShadowKind SunShadowType = zn::ShadowKind::Soft;
    bool RobotLampIsOpen = false;
    Model::Entity::WeatherType WeatherType{};
    std::shared_ptr<::FogSetting> FogSetting;
    zn::CameraClear CameraClearFlags = zn::CameraClear::Sky;
    zn::Color CameraBackground{0, 0, 0, 1};
    zn::Vec3 SunShaftsPosition{0};
    bool IsOnTriggerEnter = false, OldIsOnTriggerEnter = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = WeatherTrigger;
        f("ChangeDuration", &T::ChangeDuration)("AmbientIntensity", &T::AmbientIntensity);
        f("SunIntensity", &T::SunIntensity)("AmbientLightColor", &T::AmbientLightColor);
        f("SunLightColor", &T::SunLightColor)("SunPosition", &T::SunPosition)("SunRotation", &T::SunRotation);
        f("SunShadowType", &T::SunShadowType)("RobotLampIsOpen", &T::RobotLampIsOpen)("WeatherType", &T::WeatherType);
        f("FogSetting", &T::FogSetting)("CameraClearFlags", &T::CameraClearFlags);
        f("CameraBackground", &T::CameraBackground)("SunShaftsPosition", &T::SunShaftsPosition);
    }
    void ChangeWeather();
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override { Touch(contact); }
    void OnTriggerStay(const zn::Contact& contact) override { Touch(contact); }
    void OnTriggerExit(const zn::Contact&) override { IsOnTriggerEnter = false; }

private:
    void Touch(const zn::Contact& contact);
};

// Puts the heroine at a fixed place when she walks in.
class TransformTrigger : public zn::Component {
public:
    zn::Ref<zn::SceneObject> player;
    zn::Vec3 playerTransformVect3{0};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("playerTransformVect3", &TransformTrigger::playerTransformVect3);
    }
    void OnFirstFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
};

// Tells the heroine's controller that she steps on or off a bridge.
class BridgeTrigger : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerExit(const zn::Contact& contact) override;
};

// A transport target; it reacts to nothing yet.
class TransportTrigger : public zn::Component {
public:
    std::string m_TargetMap = "DefalultMap:Defalut";
    zn::Vec3 m_TargetPos{0};
    bool m_SameStage = true;
    bool m_OnlyPlayer = true;
    zn::Ref<zn::SceneObject> m_TargetPoint;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_TargetMap", &TransportTrigger::m_TargetMap)("m_TargetPos", &TransportTrigger::m_TargetPos);
        f("m_SameStage", &TransportTrigger::m_SameStage)("m_OnlyPlayer", &TransportTrigger::m_OnlyPlayer);
    }
    void OnFirstFrame() override;
};
