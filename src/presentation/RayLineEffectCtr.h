#pragma once
// A beam inside an effect object, such as a laser. It draws its line from its start point toward its end point,
// cuts it where level geometry or a barrier blocks it, lets the width grow, hold and shrink over three timed
// phases, scrolls the texture, stretches the particle emitter and the end effect to the cut length and resizes
// the attack areas beside it so that they cover the visible beam. Once it has shrunk it hides the effect object.
//
// The beam object carries the line renderer and has the children "StartPoint", "EndPoint" and "EffectPoint";
// its parent holds a child "ParticleEmitter" and, anywhere below, the beam's attack areas. The line is drawn in
// the beam object's local space along its x axis.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/AssetField.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zn {
class LineRenderer;
class Material;
struct RaycastHit;
}  // namespace zn

class RayLineEffectCtr : public zn::Component {
public:
    // ---- Settings of the template ----
    // Full length when nothing blocks the beam, in world units.
    float RawLineLength = 10;
    // Texture offset added at each scroll step.
    float TextureOffsetIntervalX = 0;
    float TextureOffsetIntervalY = 0;
    // Rendered frames between two scroll steps.
    float TextureOffsetIntervalFrame = 0;
    // Seconds of growth, then of full width, then of shrinking.
    float StartLastTime = 0;
    float RunLastTime = 0;
    float StopLastTime = 0;
    // Full widths at the start and at the end of the line.
    float RawStartWidth = 0;
    float RawEndWidth = 0;
    // The line's material, whose main texture scrolls; without one the line's own material scrolls.
    std::shared_ptr<zn::Material> Material;

    // ---- Working state ----
    // The frame count of the last scroll step.
    float PreFrame = 0;
    float CurOffsetX = 0;
    float CurOffsetY = 0;
    zn::Ref<zn::LineRenderer> LineRenderer;
    zn::Ref<zn::SceneObject> StartPoint;
    zn::Ref<zn::SceneObject> EndPoint;
    zn::Ref<zn::SceneObject> EffectPoint;
    zn::Ref<zn::SceneObject> ParticleEmitter;
    // The phase clocks, seconds.
    float CurStartLastTime = 0;
    float CurRunLastTime = 0;
    float CurStopLastTime = 0;
    // The areas' margins have not been measured yet.
    bool IsFirstSetArea = true;
    // Set by the effect manager while the effect plays in real time.
    bool IsNegativeRealTime = false;

    // What a beam's ray stops at: level geometry, breakable objects, walls, moving platforms, side barriers and
    // blockers of the heroine's attacks.
    static constexpr int kBlockMask = 104898561;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("RawLineLength", &RayLineEffectCtr::RawLineLength);
        f("TextureOffsetIntervalX", &RayLineEffectCtr::TextureOffsetIntervalX);
        f("TextureOffsetIntervalY", &RayLineEffectCtr::TextureOffsetIntervalY);
        f("TextureOffsetIntervalFrame", &RayLineEffectCtr::TextureOffsetIntervalFrame);
        f("StartLastTime", &RayLineEffectCtr::StartLastTime)("RunLastTime", &RayLineEffectCtr::RunLastTime);
        f("StopLastTime", &RayLineEffectCtr::StopLastTime);
        f("RawStartWidth", &RayLineEffectCtr::RawStartWidth)("RawEndWidth", &RayLineEffectCtr::RawEndWidth);
        f("Material", &RayLineEffectCtr::Material);
    }

    // Restarts the beam: clocks and scrolling back to 0, no width, the effect object shown again.
    void Init();
    // A ray from startpos toward endPos, no farther than their distance, against what blocks a beam.
    static bool RaycastHit(zn::Vec3 startpos, zn::Vec3 endPos, zn::RaycastHit& hit);

    // Engine callbacks: finding its parts, then each frame's length, width, scrolling and areas.
    void OnCreate() override;
    void OnFrame() override;

private:
    void ScrollTexture();
    float CutLength() const;
    void PlaceParts(float length);
    void UpdateWidths(float dt);
    void SetWidths(float factor);
    void FitAreas(float length);
};
