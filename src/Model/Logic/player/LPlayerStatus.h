#pragma once
// The player's state, reached from everywhere. This part holds the lookup of the player's scene object that
// table rows make; the rest comes with its own part.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class LPlayerStatus {
public:
    // The player's scene object, or none while there is no player.
    static zn::Ref<zn::SceneObject> GetCurrentPlayer();
};

}  // namespace Model::Logic
