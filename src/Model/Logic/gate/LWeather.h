#pragma once
// The weather holder. This part holds the object that carries the music's audio source.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class LWeather {
public:
    // Empty until the weather objects are loaded.
    static inline zn::Ref<zn::SceneObject> SoundListener;
};

}  // namespace Model::Logic
