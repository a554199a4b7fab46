#pragma once
// Sounds by name from the audio pool. This part holds the two ways the inventory plays its sounds.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class Sound {
public:
    // A pooled sound at a world position; the audio object, or none.
    static zn::Ref<zn::SceneObject> PlaySoundEffect(std::string_view ResName, zn::Vec3 worldpos, bool repeatPlay,
                                                    std::string_view lodeAddress, float volumeRatio, float maxDistance,
                                                    float minDistance);
    // An interface sound, heard the same everywhere; `soundTime` is not used. The audio object, or none.
    static zn::Ref<zn::SceneObject> PlayUISoundClip(std::string_view soundName, float soundTime,
                                                    std::string_view address, bool isLoop);
};
