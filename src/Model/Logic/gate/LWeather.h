#pragma once
// The weather and light of the gate being played. This part holds the gameplay camera's object and the object
// that carries the audio listener.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class LWeather {
public:
    // The loaded gate's camera object; empty while no gate is loaded.
    static inline zn::Ref<zn::SceneObject> GateCameraObj;
    // The camera's child "SoundListener": it carries the audio listener, and its audio source plays the music.
    static inline zn::Ref<zn::SceneObject> SoundListener;
};

}  // namespace Model::Logic
