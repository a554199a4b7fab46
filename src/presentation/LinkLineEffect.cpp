/*
 * Rebuilds a jagged line between two objects each late frame, spacing points evenly and pushing
 * the inner ones sideways by a sine wave.
 */
#include "presentation/LinkLineEffect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Renderers.h"

// The wobble follows the frame count, not the random source, so that drawing a line never changes a fight.
void LinkLineEffect::OnLateFrame() {
    auto* line = GetComponent<zn::LineRenderer>();
    if (!line) return;
    const float width = std::max(LineScale, 0.f) * Width;
    line->SetWidth(width, width);
    const zn::SceneObject* target = Target.Get();
    if (!target || width <= 0) {
        // An empty list clears the points of earlier frames.
        line->SetPositions({});
        return;
    }
    line->useWorldSpace = true;
    const zn::Vec3 from = Owner().Position();
    const zn::Vec3 to = target->Position();
    const zn::Vec3 along = to - from;
    // Perpendicular in the XY plane: an offset of (3, 4, 0) gives (-0.8, 0.6, 0).
    const zn::Vec3 side = glm::length(along) > 0 ? glm::normalize(zn::Vec3(-along.y, along.x, 0)) : zn::Vec3(0, 1, 0);
    const int pieces = std::max(Segments, 1);
    // The modulo keeps the float small enough for a precise sine.
    const float phase = static_cast<float>(zn::Time::FrameCount() % 100000) * 0.9f;
    std::vector<zn::Vec3> points;
    points.reserve(static_cast<size_t>(pieces) + 1);
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        // The end points never stray, so the line meets both objects.
        const float stray = (i == 0 || i == pieces) ? 0.f : Jitter * std::sin(phase + 2.3f * static_cast<float>(i));
        points.push_back(from + along * t + side * stray);
    }
    line->SetPositions(std::move(points));
}
