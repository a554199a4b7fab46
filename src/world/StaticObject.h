#pragma once
// A scene object with a position taken once: the distance culling measures from it rather than from where the
// object has wandered to.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

struct StaticObject {
    zn::Ref<zn::SceneObject> obj;
    zn::Vec3 position{0};
};
