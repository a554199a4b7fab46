#pragma once
// The weather holder. This part holds the object that carries the music's audio source and the gameplay camera's
// object.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class LWeather {
public:
    // Empty until the weather objects are loaded.
    static inline zn::Ref<zn::SceneObject> SoundListener;
    // The loaded gate's camera object; empty while no gate is loaded.
    static inline zn::Ref<zn::SceneObject> GateCameraObj;
};

}  // namespace Model::Logic
