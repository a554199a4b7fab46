#include "Model/Logic/player/LPlayerStatus.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

zn::Ref<zn::SceneObject> LPlayerStatus::GetCurrentPlayer() {
    NotBuilt("LPlayerStatus::GetCurrentPlayer");
    return nullptr;
}

}  // namespace Model::Logic
