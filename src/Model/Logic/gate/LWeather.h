#pragma once
// The weather and light of the gate being played. This part holds the gameplay camera's object.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class LWeather {
public:
    // The loaded gate's camera object; empty while no gate is loaded.
    static inline zn::Ref<zn::SceneObject> GateCameraObj;
};

}  // namespace Model::Logic
