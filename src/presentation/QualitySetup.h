#pragma once
// How much the gate camera draws. A gate scene holds two camera set-ups, a high-quality and a low-quality one;
// its quality set-up switches on one of them each time it becomes active, from the quality level the player chose
// and the graphics device's shader level. A camera set-up, while it is on, gives the gate camera its look.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class QualitySetup : public zn::Component {
public:
    zn::Ref<zn::SceneObject> highQualityCamera;
    zn::Ref<zn::SceneObject> lowQualityCamera;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("highQualityCamera", &QualitySetup::highQualityCamera)("lowQualityCamera", &QualitySetup::lowQualityCamera);
    }

    // The high-quality set-up needs a quality level of 1 or more and shader model 5.0 (level 50).
    static bool WantsHighQuality(int qualityLevel, int shaderLevel);

    void OnEnable() override;
};

// One camera set-up: while on, the gate camera draws with this fog, clearing and background; switched off (or
// unloaded with its gate) it gives the camera back the look it had before. A scene keeps its set-ups inactive and
// leaves the switching to its quality set-up, so that at most one is on.
class CameraSetup : public zn::Component {
public:
    // The scene's fog shades the gate; without it distant things stand sharp against the background.
    bool fog = true;
    zn::CameraClear clearMode = zn::CameraClear::Sky;
    zn::Color background{0.06f, 0.06f, 0.09f, 1};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("fog", &CameraSetup::fog)("clearMode", &CameraSetup::clearMode)("background", &CameraSetup::background);
    }

    // The camera of the gate's camera rig; none outside a gate.
    static zn::Camera* GateCamera();

    void OnEnable() override;
    void OnDisable() override;

private:
    zn::Ref<zn::Camera> camera_;
    bool savedFog_ = true;
    zn::CameraClear savedClear_ = zn::CameraClear::Sky;
    zn::Color savedBackground_{0, 0, 0, 1};
};

void RegisterQualityComponents();
