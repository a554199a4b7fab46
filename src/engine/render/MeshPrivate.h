#pragma once
// Private to the drawing module: the triangles of the built-in shapes, flat-shaded (one normal a face).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderers.h"

namespace zn::render {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// `coarse` gives fewer segments to the round shapes, for shapes that are small on the screen.
std::vector<MeshVertex> BuildShape(MeshShape shape, bool coarse = false);

}  // namespace zn::render
