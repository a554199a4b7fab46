#pragma once
// Small camera and sky components of the gate scenes: drawing the world at a reduced resolution into one shared
// image shown on a quad, a material pass over the camera's image, and the slowly turning sky.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zn {
class Material;
class Texture;
class Camera;
}  // namespace zn

// On a camera: picks the pixel scale from the screen height and makes the shared image it and the UI camera
// draw into.
class SetRes : public zn::Component {
public:
    static inline int pixelScale = 1;
    static inline std::shared_ptr<zn::Texture> SceneBuffer;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override;
    void OnFrame() override;
};

// On another camera: draws into the shared image while enabled.
class SetChild : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnEnable() override;
    void OnFrame() override;
};

class SetSceneBuffer : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFrame() override;
};

// On a quad in front of the main camera: shows the shared image and fits the quad to the view once.
class GetRes : public zn::Component {
public:
    bool resSet = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override;
    void OnFrame() override;
};

// A pass of the material "Materials/Mat" over the camera's image, added when a mission is accomplished.
class CameraEffect : public zn::Component {
public:
    std::shared_ptr<zn::Material> mat;
    zn::Ref<zn::Camera> cam;
    std::shared_ptr<zn::Texture> texture;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override;
    // Lets go of the image; an operation of its own, not the engine's disable callback.
    void OnDisabled();  // NOLINT(bugprone-virtual-near-miss)
};

// Turns the sky by Frequency degrees a frame.
class SkyBoxCtr : public zn::Component {
public:
    float Frequency = 0.002f;
    float CurrentRotation = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Frequency", &SkyBoxCtr::Frequency);
    }
    void OnFrame() override;
};

// A plain record that nothing makes yet.
struct SrceenEffect {
    zn::Ref<zn::SceneObject> Obj;
    zn::Vec3 SrceenPosition{0};
};

// Holds a rotation constraint of the scene and does nothing.
class ViewPanOffset : public zn::Component {
public:
    zn::Ref<zn::Component> refConstraint;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};

// The radial blur of the gate camera as the gate hub drives it: sample distance, sample strength, centre offset
// and a switch, handed to the camera's screen effects.
class RadialBlurEffect : public zn::Component {
public:
    float SampleDist = 0;
    float SampleStrength = 0;
    zn::Vec2 CenterOffset{0};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SampleDist", &RadialBlurEffect::SampleDist)("SampleStrength", &RadialBlurEffect::SampleStrength);
    }
    void OnLateFrame() override;
    // A switched-off effect leaves the camera's picture alone.
    void OnDisable() override;
};
