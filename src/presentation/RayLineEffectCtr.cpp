/*
 * Runs a beam through its life each frame: advance the clocks, scroll the texture, measure the
 * free length, then apply that one length to the line, the end effect, the emitter and the attack
 * areas. OnCreate finds the parts and then calls Init, which can be called again to replay the
 * beam. When the shrink phase ends the parent is switched off, and Init switches it back on.
 */
#include "presentation/RayLineEffectCtr.h"

#include <cfloat>
#include <cmath>

#include "combat/AreaDetectionCtr.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"

void RayLineEffectCtr::OnCreate() {
    if (auto* line = GetComponent<zn::LineRenderer>()) {
        LineRenderer = zn::Ref<zn::LineRenderer>(line);
        line->SetWidth(0, 0);
    }
    StartPoint = zn::Ref<zn::SceneObject>(Owner().FindChild("StartPoint"));
    EndPoint = zn::Ref<zn::SceneObject>(Owner().FindChild("EndPoint"));
    EffectPoint = zn::Ref<zn::SceneObject>(Owner().FindChild("EffectPoint"));
    if (zn::SceneObject* parent = Owner().Parent())
        ParticleEmitter = zn::Ref<zn::SceneObject>(parent->FindChild("ParticleEmitter"));
    Init();
}

// IsFirstSetArea is deliberately left alone: the areas have been resized by then, and their
// margins must come from the untouched layout.
void RayLineEffectCtr::Init() {
    CurStartLastTime = CurRunLastTime = CurStopLastTime = 0;
    PreFrame = 0;
    CurOffsetX = CurOffsetY = 0;
    // A pooled effect played once in real time must not stay on real time: the effect manager marks the beams of
    // each real-time use again.
    IsNegativeRealTime = false;
    if (zn::LineRenderer* line = LineRenderer.Get()) line->SetWidth(0, 0);
    if (zn::SceneObject* parent = Owner().Parent()) parent->SetActive(true);
}

bool RayLineEffectCtr::RaycastHit(zn::Vec3 startpos, zn::Vec3 endPos, zn::RaycastHit& hit) {
    const zn::Vec3 way = endPos - startpos;
    const float distance = glm::length(way);
    // Coinciding points give no direction, and dividing by the zero distance below would yield
    // NaN. This counts as no hit.
    if (!(distance > 0)) return false;
    return zn::Physics::Raycast(startpos, way / distance, hit, distance, kBlockMask);
}

void RayLineEffectCtr::OnFrame() {
    const float dt = IsNegativeRealTime ? zn::Time::UnscaledDelta() : zn::Time::Delta();
    CurStartLastTime += dt;
    ScrollTexture();
    const float length = CutLength();
    PlaceParts(length);
    UpdateWidths(dt);
    FitAreas(length);
}

void RayLineEffectCtr::ScrollTexture() {
    const float frame = static_cast<float>(zn::Time::FrameCount());
    // With an interval of 0 the texture moves every frame; with 3 it moves every fourth frame.
    if (!(frame - PreFrame > TextureOffsetIntervalFrame)) return;
    PreFrame = frame;
    CurOffsetX += TextureOffsetIntervalX;
    CurOffsetY += TextureOffsetIntervalY;
    if (CurOffsetX >= FLT_MAX) CurOffsetX = 0;
    if (CurOffsetY >= FLT_MAX) CurOffsetY = 0;
    std::shared_ptr<zn::Material> material = Material;
    if (!material)
        if (zn::LineRenderer* line = LineRenderer.Get()) material = line->GetMaterial();
    if (material) material->SetTextureOffset("_MainTex", {CurOffsetX, CurOffsetY});
}

// The second ray, cast back from the far end, finds an obstacle that the start point lies inside.
float RayLineEffectCtr::CutLength() const {
    // RawLineLength is the upper limit, and the result when either end point is absent. With 10
    // and a first hit 6 units away the length becomes 6; a return hit 2 units from the start
    // lowers it to 2.
    float length = RawLineLength;
    const zn::SceneObject* start = StartPoint.Get();
    const zn::SceneObject* end = EndPoint.Get();
    if (!start || !end) return length;
    const zn::Vec3 from = start->Position();
    zn::Vec3 back = end->Position();
    zn::RaycastHit hit;
    if (RaycastHit(from, back, hit)) {
        length = std::min(length, glm::length(hit.point - from));
        // The return ray starts at the first hit, so it searches only the part of the beam that is
        // still visible.
        back = hit.point;
    }
    if (RaycastHit(back, from, hit)) length = std::min(length, glm::length(hit.point - from));
    return length;
}

void RayLineEffectCtr::PlaceParts(float length) {
    if (zn::LineRenderer* line = LineRenderer.Get()) {
        // Index 1 must exist before it is set.
        if (line->PositionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(1, {length, 0, 0});
    }
    if (zn::SceneObject* point = EffectPoint.Get()) point->SetLocalPosition({length, 0, 0});
    if (zn::SceneObject* emitter = ParticleEmitter.Get()) {
        emitter->SetLocalScale({length, 1, 1});
        // The emitter is centred on the beam: a length of 6 gives an x scale of 6 and a position
        // of 3.
        emitter->SetLocalPosition({length / 2, 0, 0});
    }
}

// Growth, full width and shrinking follow each other; only after the first two does the beam shrink or hide,
// whatever their lengths.
void RayLineEffectCtr::UpdateWidths(float dt) {
    // The growth clock was already advanced in OnFrame. With StartLastTime 0.4 and 0.1 seconds
    // elapsed the factor is 0.25, and the early return keeps the other two clocks at 0.
    if (CurStartLastTime < StartLastTime) {
        SetWidths(CurStartLastTime / StartLastTime);
        return;
    }
    // A beam without growth shows its full width at once.
    if (StartLastTime <= 0 && CurStopLastTime <= 0) SetWidths(1);
    CurRunLastTime += dt;
    if (CurRunLastTime < RunLastTime) return;
    CurStopLastTime += dt;
    // A frame with zero dt leaves a beam that is about to shrink unchanged, unless StopLastTime is
    // 0, when it hides at once. With StopLastTime 0.5 and 0.1 elapsed the factor is 0.8.
    if (CurStopLastTime > 0 && CurStopLastTime < StopLastTime) {
        SetWidths((StopLastTime - CurStopLastTime) / StopLastTime);
    } else if (CurStopLastTime >= StopLastTime) {
        SetWidths(0);
        if (zn::SceneObject* parent = Owner().Parent()) parent->SetActive(false);
    }
}

void RayLineEffectCtr::SetWidths(float factor) {
    if (zn::LineRenderer* line = LineRenderer.Get()) line->SetWidth(RawStartWidth * factor, RawEndWidth * factor);
}

void RayLineEffectCtr::FitAreas(float length) {
    zn::SceneObject* parent = Owner().Parent();
    if (!parent) return;
    bool any = false;
    for (AreaDetectionCtr* area : parent->GetComponentsInChildren<AreaDetectionCtr>(false)) {
        zn::SceneObject& o = area->Owner();
        zn::Vec3 position = o.LocalPosition();
        zn::Vec3 scale = o.LocalScale();
        // Margins are how far an area reaches past the full beam at each end, measured once
        // because the lines below overwrite the scale and position they derive from. Centre 5,
        // width 12 and a full length of 10 give 1 on both sides.
        if (IsFirstSetArea) {
            area->LeftLength = std::abs(position.x - scale.x / 2);
            area->RightLength = std::abs(position.x + scale.x / 2 - RawLineLength);
        }
        // Margins stay constant while the beam is cut: with 1 on each side, a length of 6 makes
        // the area 8 wide.
        scale.x = length + area->LeftLength + area->RightLength;
        position.x = length / 2 - area->LeftLength + area->RightLength;
        o.SetLocalScale(scale);
        o.SetLocalPosition(position);
        any = true;
    }
    // Stays set until at least one area has been found and measured.
    if (any) IsFirstSetArea = false;
}
