#pragma once
// The weather and light of the gate being played.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class LWeather {
public:
    // The loaded gate's camera object; empty while no gate is loaded.
    static inline zn::Ref<zn::SceneObject> GateCameraObj;
    // The camera's child "SoundListener": it carries the audio listener, and its audio source plays the music.
    static inline zn::Ref<zn::SceneObject> SoundListener;

    // Takes the weather objects held by the application's weather object.
    static void LoadWeather(const zn::Ref<zn::SceneObject>& weatherObj);
};

}  // namespace Model::Logic
